"""What the stand-in's loopback web port answers besides the login: the
client web service (news, news views, event schedule, boosted creature and
boss, live numbers), the account-creation service, the two challenge pages
and the store images. Each answer is (HTTP status, content type, body bytes,
transcript fields); webservice.py routes the requests here and records them.

The values are the contract of scenario.py's "Web services" section.
"""
import calendar
import datetime
import json
import re
import struct
import threading
import zlib

import scenario

CLIENT_WEB_SERVICE_PATH = "/clientservices/clientwebservice"
ACCOUNT_CREATION_PATH = "/clientservices/accountcreation"
CHALLENGE_V2_PATH = "/challenge/recaptchav2.html"
CHALLENGE_V3_PATH = "/challenge/recaptchav3.html"
CHALLENGE_V3_EXECUTED_PATH = "/challenge/v3executed"
STORE_IMAGE_PREFIX = "/storeimages/"
EDGE = "web-services-edge"
MASK = "***"
PASSWORD_MEMBERS = ("password", "Password", "Password1")

# --- news ---------------------------------------------------------------------------------
NEWS_COUNT = 25
NEWS_EDIT_DATE = 1767225600                  # 2026-01-01 00:00 UTC
NEWS_CATEGORIES = ("CLIENT FEATURES", "USEFUL INFO", "GAME CONTENTS", "MAJOR UPDATES", "SUPPORT")
NEWS_TYPES = ("REGULAR", "TUTORIAL", "NEW CUSTOMER", "RETURNER")
NEWS_WITH_IMAGE_AND_LINK = 3
NEWS_MAIN_CATEGORY = "GAME CONTENTS"
NEWS_FIRST_PAGE = 10


def news_entries():
    """The 25 entries of GAME CONTENTS (ids 1 to 25, "index" 0 to 24: three
    pages of ten) and one entry in each other category (ids 26 to 29, index
    0); one hour apart back from the edit date; entry 3 holds an "http:"
    image and a link."""
    entries, counts = [], {}
    categories = [NEWS_MAIN_CATEGORY] * NEWS_COUNT + [c for c in NEWS_CATEGORIES if c != NEWS_MAIN_CATEGORY]
    for number, category in enumerate(categories, start=1):
        index = counts.get(category, 0)
        counts[category] = index + 1
        message = "<p>Stand-in news number %d.</p>" % number
        if number == NEWS_WITH_IMAGE_AND_LINK:
            message += ('<p><img src="http://127.0.0.1:9/news/picture.png"/> '
                        '<a href="https://www.orvan.example/news/3">Read more</a></p>')
        entries.append({"id": number, "index": index, "category": category,
                        "type": NEWS_TYPES[(number - 1) % len(NEWS_TYPES)], "headline": "Stand-in news %d" % number,
                        "message": message, "publishdate": NEWS_EDIT_DATE - 3600 * number, "campaignid": number % 3})
    return entries, counts


def news_reply(request):
    """Entries whose index within their category lies in [offset, offset +
    count); the refresh query (0, 0) gives the first page of each."""
    offset, count = request.get("offset", 0), request.get("count", 0)
    if not isinstance(offset, int) or not isinstance(count, int) or offset < 0 or count < 0:
        return {"errorCode": 2, "errorMessage": "Invalid news query."}
    if offset == 0 and count == 0:
        count = NEWS_FIRST_PAGE
    entries, counts = news_entries()
    return {"maxeditdate": NEWS_EDIT_DATE, "idOfNewestReadEntry": 0,
            "isreturner": bool(request.get("isreturner")), "showrewardnews": bool(request.get("showrewardnews")),
            "categorycounts": counts, "gamenews": [e for e in entries if offset <= e["index"] < offset + count]}


# --- event schedule -----------------------------------------------------------------------
def _utc(year, month, day, hour=0, minute=0):
    return calendar.timegm((year, month, day, hour, minute, 0))


# Fixed events around the 2026 changes of Berlin's clocks (29 March and 25
# October, 01:00 UTC): each starts at 22:30 UTC, the Berlin day before the
# change and the Berlin day after it.
FIXED_EVENTS = (
    {"name": "Spring Fair", "description": "Starts the evening before the clocks go forward.",
     "startdate": _utc(2026, 3, 28, 22, 30), "enddate": _utc(2026, 3, 29, 21, 30), "colorlight": "#80e080",
     "colordark": "#206020", "displaypriority": 2, "isseasonal": False},
    {"name": "Spring Fair Encore", "description": "Starts the evening after the clocks went forward.",
     "startdate": _utc(2026, 3, 29, 22, 30), "enddate": _utc(2026, 3, 31, 21, 30), "colorlight": "#a0f0a0",
     "colordark": "#307030", "displaypriority": 2, "isseasonal": False},
    {"name": "Harvest Moon", "description": "Starts the evening before the clocks go back.",
     "startdate": _utc(2026, 10, 24, 22, 30), "enddate": _utc(2026, 10, 26, 22, 30), "colorlight": "orange",
     "colordark": "#804000", "displaypriority": 1, "isseasonal": False},
    {"name": "Winter Lights", "description": "The season of lights.", "startdate": _utc(2026, 12, 1, 9),
     "enddate": _utc(2027, 1, 6, 9), "colorlight": "#c0e0ff", "colordark": "#204080", "displaypriority": 0,
     "isseasonal": True},
)


def current_events(today):
    """Two events around the given UTC date: one running (two days ago to
    five days ahead), one upcoming (three to six days ahead), at 10:00 UTC."""
    def at(days):
        day = today + datetime.timedelta(days=days)
        return _utc(day.year, day.month, day.day, 10)
    return [{"name": "Double Loot Week", "description": "Everything drops twice.", "startdate": at(-2),
             "enddate": at(5), "colorlight": "#ffe080", "colordark": "#806000", "displaypriority": 1,
             "isseasonal": False},
            {"name": "Bounty Days", "description": "Hunting tasks give more.", "startdate": at(3), "enddate": at(6),
             "colorlight": "#ff9090", "colordark": "#802020", "displaypriority": 3, "isseasonal": False}]


def event_schedule(today=None):
    today = today or datetime.datetime.utcnow().date()
    return {"eventlist": [dict(event) for event in FIXED_EVENTS] + current_events(today)}


# --- boosted creature and live numbers ----------------------------------------------------
BOOSTED_CREATURE = 1003                      # a generated race of the static data
BOOSTED_BOSS = 5000                          # a boss of the static data ("Warden of Ash")
LIVE_NUMBERS = {"playersonline": 1234, "twitchstreams": 3, "twitchviewer": 456, "gamingyoutubestreams": 2,
                "gamingyoutubeviewer": 78}


def client_web_service(request, edge):
    """(status, reply document or raw bytes, what) of one client web service request."""
    kind = request.get("type") if isinstance(request, dict) else None
    if edge:
        if kind == "news":
            return 500, b"Internal Server Error", "http 500"
        if kind == "eventschedule":
            return 200, b"<html>no JSON here</html>", "garbage"
        if kind == "boostedcreature":
            return 200, {"errorCode": 5, "errorMessage": "The boosted creature is not known yet."}, "error 5"
        if kind == "cacheinfo":
            return 200, {"playersonline": -5, "twitchstreams": 12.5, "twitchviewer": "many",
                         "gamingyoutubestreams": None}, "mistyped"
        return 200, {"errorCode": 2, "errorMessage": ["Request refused", "try again later"]}, "error 2"
    if kind == "news":
        return 200, news_reply(request), "news"
    if kind == "newsviewed":
        viewed = request.get("viewedid")
        if not isinstance(viewed, int):
            return 200, {"errorCode": 2, "errorMessage": "Invalid viewed id."}, "error 2"
        return 200, {}, "viewed %d" % viewed
    if kind == "eventschedule":
        return 200, event_schedule(), "eventschedule"
    if kind == "boostedcreature":
        return 200, {"creatureraceid": BOOSTED_CREATURE, "bossraceid": BOOSTED_BOSS}, "boostedcreature"
    if kind == "cacheinfo":
        return 200, dict(LIVE_NUMBERS), "cacheinfo"
    return 200, {"errorCode": 2, "errorMessage": "Invalid request type."}, "error 2"


# --- account creation ---------------------------------------------------------------------
V2_TOKEN = "standin-v2-token"
V3_TOKEN = "standin-v3-token"
CREATION_WORLDS = (
    {"Name": "Standin", "Region": "Europe", "PvPType": "Open PvP", "PlayersOnline": 120,
     "CreationDate": 1704067200, "PremiumOnly": 0, "TransferType": "regular"},
    {"Name": "Standin Preview", "Region": "North America", "PvPType": "Optional PvP", "PlayersOnline": 7,
     "CreationDate": 1735689600, "PremiumOnly": 1, "TransferType": "blocked"},
    {"Name": "Standin West", "Region": "North America", "PvPType": "Retro Hardcore PvP", "PlayersOnline": 0,
     "CreationDate": 1751328000, "PremiumOnly": 0, "TransferType": "locked"},
)
RECOMMENDED_WORLD = "Standin"
SUGGESTED_NAMES = ("Mira Stonebrook", "Tovan Reed", "Ilsa Marrow", "Pell Dunmore")
PASSWORD_RULES = ("PasswordLength", "InvalidCharacters", "HasLowerCase", "HasUpperCase", "HasNumber")
STRENGTH_COLOURS = ("#e04040", "#e04040", "#e08040", "#e0c020", "#80c040", "#30c030")
FIRST_CREATED_ID = 0x10000100
EMAIL_PATTERN = re.compile(r"^[^@\s]+@[^@\s]+\.[^@\s]+$")
NAME_PATTERN = re.compile(r"^[A-Za-z][A-Za-z ]{1,28}$")


def password_check(password):
    rules = {"PasswordLength": 10 <= len(password) <= 29,
             "InvalidCharacters": all(33 <= ord(c) <= 126 for c in password),
             "HasLowerCase": any(c.islower() for c in password),
             "HasUpperCase": any(c.isupper() for c in password),
             "HasNumber": any(c.isdigit() for c in password)}
    strength = sum(rules.values())
    return {"Password1": password, "PasswordValid": strength == len(rules), "PasswordStrength": strength,
            "PasswordStrengthColor": STRENGTH_COLOURS[strength], "PasswordRequirements": rules}


class AccountStore:
    """Accounts created through the service: added to the stand-in's account
    list, so that they log in like the others, and taken out again when the
    web service stops (several stand-ins may share one process in tests)."""

    def __init__(self):
        self._lock = threading.Lock()
        self.created = []
        self._suggestion = 0

    def email_taken(self, email):
        return any(entry["email"].lower() == email.lower() for entry in scenario.ACCOUNTS)

    def name_taken(self, name):
        return any(c["name"].lower() == name.lower() for c in scenario.all_characters())

    def suggest(self):
        with self._lock:
            for _ in SUGGESTED_NAMES:
                name = SUGGESTED_NAMES[self._suggestion % len(SUGGESTED_NAMES)]
                self._suggestion += 1
                if not self.name_taken(name):
                    return name
        return None

    def create(self, email, password, name, male, world_id):
        with self._lock:
            if self.email_taken(email) or self.name_taken(name):
                return None
            creature_id = max([FIRST_CREATED_ID - 1] + [c["creature_id"] for c in scenario.all_characters()]) + 1
            character = scenario._single(name, 1, "None", 0, creature_id, male=male)
            character["worldid"] = world_id
            account = {"email": email, "password": password, "characters": [character], "session": {}}
            scenario.ACCOUNTS.append(account)
            self.created.append(account)
            return account

    def remove_created(self):
        with self._lock:
            for account in self.created:
                if account in scenario.ACCOUNTS:
                    scenario.ACCOUNTS.remove(account)
            self.created = []


def _text(request, key):
    value = request.get(key)
    return value if isinstance(value, str) else ""


def account_creation(request, store, edge):
    """(status, reply document or raw bytes, what) of one account-creation request."""
    if not isinstance(request, dict):
        return 200, {"errorCode": 2, "errorMessage": "Invalid request."}, "error 2"
    kind = request.get("type") or request.get("Type")
    if edge:
        if kind == "getaccountcreationstatus":
            return 500, b"Internal Server Error", "http 500"
        if kind == "checkpassword":
            return 200, b"{\"Password1\": ", "garbage"
        if kind == "CheckCharacterName":
            return 200, {"errorCode": 3, "CharacterName": _text(request, "CharacterName"), "IsAvailable": False,
                         "errorMessage": ["create_account_dialog_name_taken", "create_account_dialog_name_invalid"]}, \
                "error 3"
        if kind == "GenerateCharacterName":
            return 200, {"errorCode": 5, "errorMessage": "No names left."}, "error 5"
        return 200, {"errorCode": 2, "errorMessage": ["Service busy", "try again later"]}, "error 2"
    if kind == "getaccountcreationstatus":
        return 200, {"Worlds": [dict(world) for world in CREATION_WORLDS], "IsCaptchaDeactivated": False,
                     "RecommendedWorld": RECOMMENDED_WORLD}, "status"
    if kind == "CheckEMail":
        email = _text(request, "Email")
        valid = bool(EMAIL_PATTERN.match(email)) and not store.email_taken(email)
        return 200, {"IsValid": valid, "EMail": email}, "email %s" % ("valid" if valid else "invalid")
    if kind == "checkpassword":
        reply = password_check(_text(request, "Password1"))
        return 200, reply, "password strength %d" % reply["PasswordStrength"]
    if kind == "CheckCharacterName":
        name = _text(request, "CharacterName")
        if not NAME_PATTERN.match(name) or name != name.strip() or "  " in name:
            return 200, {"CharacterName": name, "IsAvailable": False,
                         "errorMessage": "create_account_dialog_name_invalid"}, "name invalid"
        if store.name_taken(name):
            return 200, {"CharacterName": name, "IsAvailable": False,
                         "errorMessage": "create_account_dialog_name_taken"}, "name taken"
        return 200, {"CharacterName": name, "IsAvailable": True}, "name available"
    if kind == "GenerateCharacterName":
        name = store.suggest()
        if name is None:
            return 200, {"errorCode": 5, "errorMessage": "No names left."}, "error 5"
        return 200, {"GeneratedName": name}, "suggested %s" % name
    if kind == "CreateAccountAndCharacter":
        return _create(request, store)
    return 200, {"errorCode": 2, "errorMessage": "Invalid request type."}, "error 2"


def _create(request, store):
    email, password = _text(request, "EMail"), _text(request, "Password")
    name, world = _text(request, "CharacterName"), _text(request, "SelectedWorld")
    v2, v3 = _text(request, "ReCaptcha2Token"), _text(request, "ReCaptcha3Token")
    if v3 != V3_TOKEN and v2 != V2_TOKEN:
        if v2:
            return 200, {"errorCode": 1, "errorMessage": "The challenge was not solved.", "Success": False,
                         "IsRecaptcha2Requested": False}, "error 1"
        return 200, {"errorCode": 5, "errorMessage": "Please solve the challenge.", "Success": False,
                     "IsRecaptcha2Requested": True}, "challenge requested"
    if not EMAIL_PATTERN.match(email) or store.email_taken(email):
        return 200, {"errorCode": 2, "errorMessage": "The e-mail address cannot be used.", "Success": False}, "error 2"
    if not password_check(password)["PasswordValid"]:
        return 200, {"errorCode": 2, "errorMessage": "The password is too weak.", "Success": False}, "error 2"
    if not NAME_PATTERN.match(name) or store.name_taken(name):
        return 200, {"errorCode": 2, "errorMessage": "The character name is not available.", "Success": False}, \
            "error 2"
    target = next((w for w in scenario.WORLDS if w["name"] == world), None)
    if target is None:
        return 200, {"errorCode": 4, "errorMessage": "The world %s does not take new characters." % world,
                     "Success": False}, "error 4"
    account = store.create(email, password, name, _text(request, "CharacterSex") != "female", target["id"])
    if account is None:
        return 200, {"errorCode": 2, "errorMessage": "The account could not be created.", "Success": False}, "error 2"
    return 200, {"Success": True}, "created %s" % name


# --- challenge pages ----------------------------------------------------------------------
CHALLENGE_V2_PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Stand-in challenge</title>
<script src="qrc:///qtwebchannel/qwebchannel.js"></script></head>
<body style="background:#20242c;color:#e0e0e0;font-family:sans-serif">
<p id="status">Waiting for the client</p>
<button id="notarobot" onclick="solve()">I am not a robot</button>
<script>
var token = "%(token)s";
var callbackObject = null;
function solve() {
    if (callbackObject) {
        callbackObject.imnotarobotCallback(token);
        document.getElementById("status").textContent = "Solved";
    }
}
if (typeof qt !== "undefined" && qt.webChannelTransport) {
    new QWebChannel(qt.webChannelTransport, function (channel) {
        callbackObject = channel.objects.callbackObject;
        document.getElementById("status").textContent = "Ready";
        if (location.search.indexOf("manual=1") < 0) solve();
    });
}
</script></body></html>
"""
CHALLENGE_V3_PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Stand-in check</title></head>
<body>
<script>
window.v3Token = "%(token)s";
window.createAccountExecuted = false;
function execCreateAccount() {
    window.createAccountExecuted = true;
    var request = new XMLHttpRequest();
    request.open("GET", "%(executed)s");
    request.send();
    return true;
}
</script></body></html>
"""


def challenge_page(path, edge):
    if edge:
        return 500, "text/plain", b"Internal Server Error", "http 500"
    if path == CHALLENGE_V2_PATH:
        return 200, "text/html; charset=utf-8", (CHALLENGE_V2_PAGE % {"token": V2_TOKEN}).encode(), "v2 page"
    if path == CHALLENGE_V3_PATH:
        page = CHALLENGE_V3_PAGE % {"token": V3_TOKEN, "executed": CHALLENGE_V3_EXECUTED_PATH}
        return 200, "text/html; charset=utf-8", page.encode(), "v3 page"
    return 200, "text/plain", b"", "v3 executed"


# --- store images -------------------------------------------------------------------------
# Identifiers and their flat colours; "slow-<identifier>" is the same picture
# sent slowly (SLOW_SECONDS in all); the variants below stand alone.
STORE_IMAGE_COLOURS = {"offer-gold-pouch": (0xc8, 0xa0, 0x40), "offer-blue-potion": (0x20, 0x60, 0xd0),
                       "offer-green-tunic": (0x30, 0xa0, 0x50), "category-mounts": (0xc0, 0x30, 0x30),
                       "banner-home": (0x80, 0x40, 0xa0),
                       # The pictures the game server's store names: its category icons and offers.
                       "premium.png": (0xd0, 0xa0, 0x30), "runes.png": (0x50, 0x50, 0xd0),
                       "runes2.png": (0x70, 0x70, 0xe0), "extras.png": (0x30, 0xb0, 0xb0),
                       "services.png": (0x90, 0x90, 0x90), "namechange": (0xb0, 0x60, 0x30),
                       "worldtransfer": (0x30, 0x70, 0xb0), "maincharacter": (0xa0, 0x30, 0x90),
                       "hirelingnamechange": (0x60, 0x90, 0x40)}
STORE_IMAGE_VARIANTS = ("empty", "corrupt", "wide", "huge")
# The home page's featured banners: "<identifier>" right below the base, no
# size folder; wide flat pictures.
STORE_BANNER_COLOURS = {"Light Rune": (0xd0, 0xc0, 0x40), "Premium": (0x40, 0x80, 0xd0)}
BANNER_WIDTH, BANNER_HEIGHT = 320, 120
SLOW_PREFIX, SLOW_SECONDS = "slow-", 2.0
HUGE_BYTES = 8 * 1024 * 1024
MAX_IMAGE_SIZE = 512


def png(width, height, rgb):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\x00" + bytes(rgb) * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def store_banner(identifier, edge):
    """(status, body, what, slow): the featured banner named identifier."""
    if edge:
        return 500, b"Internal Server Error", "http 500", False
    if identifier in STORE_BANNER_COLOURS:
        return (200, png(BANNER_WIDTH, BANNER_HEIGHT, STORE_BANNER_COLOURS[identifier]),
                "banner %dx%d" % (BANNER_WIDTH, BANNER_HEIGHT), False)
    return 404, b"", "no such banner", False


def store_image(size_text, identifier, edge):
    """(status, body, what, slow): the picture at "<size>/<identifier>"."""
    if edge:
        return 500, b"Internal Server Error", "http 500", False
    if not size_text.isdigit() or not 0 < int(size_text) <= MAX_IMAGE_SIZE:
        return 404, b"", "no such size", False
    size = int(size_text)
    slow = identifier.startswith(SLOW_PREFIX)
    name = identifier[len(SLOW_PREFIX):] if slow else identifier
    if name in STORE_IMAGE_COLOURS:
        return 200, png(size, size, STORE_IMAGE_COLOURS[name]), "flat %dx%d" % (size, size), slow
    if name == "empty":
        return 200, b"", "empty", slow
    if name == "corrupt":
        return 200, b"\x89PNG\r\n\x1a\n" + bytes(range(256)) * 2, "corrupt", slow
    if name == "wide":
        return 200, png(64, 32, (0x40, 0xc0, 0xc0)), "64x32", slow
    if name == "huge":
        picture = png(size, size, (0x60, 0x60, 0x60))
        return 200, picture + b"\x00" * (HUGE_BYTES - len(picture)), "8 MiB", slow
    return 404, b"", "unknown identifier", False


# --- the transcript -----------------------------------------------------------------------
def masked(value):
    """A request document with every password member written MASK."""
    if isinstance(value, dict):
        return {key: (MASK if key in PASSWORD_MEMBERS and isinstance(item, str) else masked(item))
                for key, item in value.items()}
    if isinstance(value, list):
        return [masked(item) for item in value]
    return value


_RAW_PASSWORD = re.compile(r'("(?:%s)"\s*:\s*)"(?:[^"\\]|\\.)*"?' % "|".join(PASSWORD_MEMBERS))


def masked_raw(text):
    """A body that is no JSON, with what looks like a password member masked."""
    return _RAW_PASSWORD.sub(lambda match: match.group(1) + '"%s"' % MASK, text)


def body_bytes(document):
    return document if isinstance(document, bytes) else json.dumps(document).encode("utf-8")
