"""The stand-in's loopback web services besides the login: the client web
service, account creation (an account created there logs in), the challenge
pages, the store images and the "web-services-edge" scenario, with what the
transcript records of them and the passwords it masks."""
import datetime
import http.client
import json
import struct
import time
import unittest
import urllib.parse
import urllib.request
import zlib
from zoneinfo import ZoneInfo

import commerce
import scenario
import webcontent
from test_standin import Running, enter_world, login_document
from testclient import post_json

BERLIN = ZoneInfo("Europe/Berlin")


def get(url, timeout=10.0):
    """(status, body bytes, seconds taken)."""
    started = time.monotonic()
    try:
        with urllib.request.urlopen(url, timeout=timeout) as reply:
            return reply.status, reply.read(), time.monotonic() - started
    except urllib.error.HTTPError as failure:
        return failure.code, failure.read(), time.monotonic() - started


def png_size_and_colours(data):
    """(width, height, set of RGB colours) of an 8-bit RGB PNG of unfiltered rows."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("no PNG")
    position, idat, header = 8, b"", None
    while position < len(data):
        length, kind = struct.unpack_from(">I4s", data, position)
        body = data[position + 8:position + 8 + length]
        if position + 12 + length > len(data) or \
                struct.unpack_from(">I", data, position + 8 + length)[0] != zlib.crc32(kind + body):
            raise ValueError("bad chunk")
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        position += 12 + length
    width, height, depth, colour_type = header[:4]
    if (depth, colour_type) != (8, 2):
        raise ValueError("not 8-bit RGB")
    rows = zlib.decompress(idat)
    stride = 1 + 3 * width
    colours = set()
    for row in range(height):
        line = rows[row * stride:(row + 1) * stride]
        if line[0] != 0:
            raise ValueError("filtered row")
        colours |= {line[1 + 3 * x:4 + 3 * x] for x in range(width)}
    return width, height, {"#" + colour.hex() for colour in colours}


class WebServices(unittest.TestCase):
    def start(self, name="normal"):
        running = Running(name)
        self.addCleanup(running.close)
        announcement = running.standin.announcement()
        return running, announcement

    def post(self, url, document):
        status, body = post_json(url, document)
        return status, (json.loads(body) if status == 200 else body)

    def test_client_web_service_news_pages_views_events_boosted_and_live_numbers(self):
        running, urls = self.start()
        url = urls["client_web_service_url"]
        pages = {}
        for offset, count in ((0, 0), (0, 10), (10, 10), (20, 10)):
            status, reply = self.post(url, {"type": "news", "offset": offset, "count": count, "isreturner": False,
                                            "showrewardnews": True})
            self.assertEqual(status, 200)
            pages[offset, count] = reply
        self.assertEqual(pages[0, 0], pages[0, 10])
        main = [[e["id"] for e in pages[key]["gamenews"] if e["category"] == "GAME CONTENTS"]
                for key in ((0, 10), (10, 10), (20, 10))]
        self.assertEqual(main, [list(range(1, 11)), list(range(11, 21)), list(range(21, 26))])
        first = pages[0, 10]
        self.assertEqual(sorted(e["id"] for e in first["gamenews"] if e["category"] != "GAME CONTENTS"),
                         [26, 27, 28, 29])
        self.assertEqual(first["categorycounts"], {"GAME CONTENTS": 25, "CLIENT FEATURES": 1, "USEFUL INFO": 1,
                                                   "MAJOR UPDATES": 1, "SUPPORT": 1})
        self.assertEqual((first["maxeditdate"], first["idOfNewestReadEntry"], first["showrewardnews"]),
                         (1767225600, 0, True))
        special = next(e for e in first["gamenews"] if e["id"] == 3)
        self.assertIn('<img src="http:', special["message"])
        self.assertIn("<a href=", special["message"])
        self.assertEqual(self.post(url, {"type": "newsviewed", "viewedid": 7}), (200, {}))

        status, schedule = self.post(url, {"type": "eventschedule"})
        events = {event["name"]: event for event in schedule["eventlist"]}

        def berlin_day(seconds):
            return datetime.datetime.fromtimestamp(seconds, BERLIN).date().isoformat()
        self.assertEqual(berlin_day(events["Spring Fair"]["startdate"]), "2026-03-28")
        self.assertEqual(berlin_day(events["Spring Fair Encore"]["startdate"]), "2026-03-30")
        self.assertEqual(berlin_day(events["Harvest Moon"]["startdate"]), "2026-10-25")  # still summer time
        self.assertEqual([n for n, e in events.items() if e["isseasonal"]], ["Winter Lights"])
        now = time.time()
        self.assertLess(events["Double Loot Week"]["startdate"], now)
        self.assertGreater(events["Double Loot Week"]["enddate"], now)
        self.assertGreater(events["Bounty Days"]["startdate"], now)
        for event in events.values():
            self.assertEqual(set(event), {"name", "description", "startdate", "enddate", "colorlight", "colordark",
                                          "displaypriority", "isseasonal"})
        self.assertEqual(self.post(url, {"type": "boostedcreature"})[1],
                         {"creatureraceid": 1003, "bossraceid": 5000})
        self.assertEqual(self.post(url, {"type": "cacheinfo"})[1],
                         {"playersonline": 1234, "twitchstreams": 3, "twitchviewer": 456, "gamingyoutubestreams": 2,
                          "gamingyoutubeviewer": 78})
        self.assertEqual(self.post(url, {"type": "what"})[1]["errorCode"], 2)
        recorded = running.events("client_web_service")
        self.assertEqual([e["body"]["type"] for e in recorded],
                         ["news"] * 4 + ["newsviewed", "eventschedule", "boostedcreature", "cacheinfo", "what"])
        self.assertEqual(recorded[4]["reply"], "viewed 7")

    def test_account_creation_checks_and_a_created_account_logs_in_and_plays(self):
        running, urls = self.start()
        url = urls["account_creation_url"]
        status, reply = self.post(url, {"type": "getaccountcreationstatus"})
        self.assertEqual(([w["Name"] for w in reply["Worlds"]], reply["RecommendedWorld"],
                          reply["IsCaptchaDeactivated"]), (["Standin", "Standin Preview", "Standin West"],
                                                           "Standin", False))
        self.assertEqual(len({w["Region"] for w in reply["Worlds"]}), 2)
        for email, valid in ((scenario.DEMO_EMAIL, False), ("new@standin.invalid", True), ("no-at-sign", False)):
            self.assertEqual(self.post(url, {"type": "CheckEMail", "Email": email})[1],
                             {"IsValid": valid, "EMail": email})
        for password, strength, colour in (("  ", 0, "#e04040"), ("!", 1, "#e04040"), ("abc", 2, "#e08040"),
                                           ("abcdefghij", 3, "#e0c020"), ("Abc defghi1", 4, "#80c040"),
                                           ("Abcdefghi1", 5, "#30c030")):
            reply = self.post(url, {"Type": "checkpassword", "Password1": password})[1]
            self.assertEqual((reply["Password1"], reply["PasswordStrength"], reply["PasswordStrengthColor"],
                              reply["PasswordValid"]), (password, strength, colour, strength == 5), password)
            self.assertEqual(sorted(reply["PasswordRequirements"]), sorted(webcontent.PASSWORD_RULES))
        for name, available, error in (("Aldo vance", False, "create_account_dialog_name_taken"),
                                       ("X", False, "create_account_dialog_name_invalid"),
                                       ("Two  Spaces", False, "create_account_dialog_name_invalid"),
                                       ("Nova Quill", True, None)):
            reply = self.post(url, {"Type": "CheckCharacterName", "CharacterName": name})[1]
            self.assertEqual((reply["CharacterName"], reply["IsAvailable"], reply.get("errorMessage")),
                             (name, available, error), name)
        self.assertEqual(self.post(url, {"Type": "GenerateCharacterName"})[1], {"GeneratedName": "Mira Stonebrook"})
        creation = {"Type": "CreateAccountAndCharacter", "ReCaptcha2Token": "", "ReCaptcha3Token": "",
                    "EMail": "new@standin.invalid", "Password": "Secret12345", "CharacterName": "Nova Quill",
                    "CharacterSex": "female", "SelectedWorld": "Standin", "ClientType": "Client"}
        cases = (({}, {"errorCode": 5, "Success": False, "IsRecaptcha2Requested": True}),
                 ({"ReCaptcha2Token": "guess"}, {"errorCode": 1, "Success": False}),
                 ({"ReCaptcha3Token": webcontent.V3_TOKEN, "CharacterName": "Aldo Vance"},
                  {"errorCode": 2, "Success": False}),
                 ({"ReCaptcha3Token": webcontent.V3_TOKEN, "SelectedWorld": "Standin West"},
                  {"errorCode": 4, "Success": False}),
                 ({"ReCaptcha2Token": webcontent.V2_TOKEN}, {"Success": True}))
        for change, expected in cases:
            reply = self.post(url, dict(creation, **change))[1]
            self.assertEqual({key: reply.get(key) for key in expected}, expected, change)
        # The same account again is refused; the new one logs in and plays.
        self.assertEqual(self.post(url, dict(creation, ReCaptcha3Token=webcontent.V3_TOKEN))[1]["errorCode"], 2)
        status, body = post_json(running.url, login_document(email="new@standin.invalid", password="Secret12345"))
        characters = json.loads(body)["playdata"]["characters"]
        self.assertEqual([(c["name"], c["ismale"], c["worldid"]) for c in characters], [("Nova Quill", False, 1)])
        created = scenario.account("new@standin.invalid", "Secret12345")["characters"][0]
        connection, _ = enter_world(self, running, created)
        self.assertEqual(running.events("login_accepted")[-1]["character"], "Nova Quill")
        connection.close()
        # Every password in the transcript is masked.
        text = json.dumps(running.events())
        for secret in ("Secret12345", "Abcdefghi1", "abcdefghij", scenario.DEMO_PASSWORD):
            self.assertNotIn(secret, text)
        self.assertEqual({e["body"].get("Password", e["body"].get("Password1")) for e in running.events("account_creation")
                          if "Password" in e["body"] or "Password1" in e["body"]}, {"***"})
        running.close()
        self.assertIsNone(scenario.account("new@standin.invalid", "Secret12345"))

    def test_challenge_pages_hand_over_fixed_tokens(self):
        running, urls = self.start()
        status, page, _ = get(urls["recaptcha_v2_url"])
        self.assertEqual(status, 200)
        page = page.decode()
        self.assertIn("callbackObject.imnotarobotCallback(token)", page)
        self.assertIn('var token = "%s"' % webcontent.V2_TOKEN, page)
        self.assertIn("qwebchannel.js", page)
        status, page, _ = get(urls["recaptcha_v3_url"])
        page = page.decode()
        self.assertIn('window.v3Token = "%s"' % webcontent.V3_TOKEN, page)
        self.assertIn("function execCreateAccount()", page)
        base = urls["recaptcha_v3_url"].rsplit("/challenge/", 1)[0]
        self.assertEqual(get(base + webcontent.CHALLENGE_V3_EXECUTED_PATH)[0], 200)
        self.assertEqual([e["reply"] for e in running.events("challenge")], ["v2 page", "v3 page", "v3 executed"])

    def test_store_images_and_their_variants(self):
        running, urls = self.start()
        base = urls["store_image_base"]
        for identifier, colour in webcontent.STORE_IMAGE_COLOURS.items():
            for size in (13, 32, 64, 48):
                status, data, _ = get("%s/%d/%s" % (base, size, identifier))
                self.assertEqual(status, 200)
                self.assertEqual(png_size_and_colours(data), (size, size, {"#%02x%02x%02x" % colour}))
        # Every picture the game server's store names is served.
        named = {icon for _, _, icons, _ in commerce.CATEGORIES for icon in icons}
        # A picture offer's visualisation is kind 0 and its name as a counted text.
        named |= {o["visualisation"][3:].decode() for offers in commerce.STORE_OFFERS.values() for o in offers
                  if o["visualisation"][0] == 0}
        self.assertIn("worldtransfer", named)
        self.assertLessEqual(named, set(webcontent.STORE_IMAGE_COLOURS))
        status, data, _ = get(base + "/64/wide")
        self.assertEqual(png_size_and_colours(data)[:2], (64, 32))
        self.assertEqual(get(base + "/32/empty")[:2], (200, b""))
        with self.assertRaises(ValueError):
            png_size_and_colours(get(base + "/32/corrupt")[1])
        status, data, _ = get(base + "/32/huge")
        self.assertEqual((status, len(data)), (200, 8 * 1024 * 1024))
        status, slow, seconds = get(base + "/32/slow-offer-blue-potion")
        self.assertEqual((status, slow), (200, get(base + "/32/offer-blue-potion")[1]))
        self.assertGreaterEqual(seconds, webcontent.SLOW_SECONDS * 0.75)
        for path in ("/32/unknown", "/0/offer-blue-potion", "/x/offer-blue-potion", "/32/" +
                     urllib.parse.quote("a/b", safe=""), "/32/..", "/32/" + urllib.parse.quote("../etc", safe="")):
            self.assertEqual(get(base + path)[0], 404, path)
        images = running.events("image")
        self.assertEqual([e["identifier"] for e in images[-3:]], ["a/b", "..", "../etc"])
        self.assertTrue(all(e["status"] == 404 for e in images[-6:]))
        self.assertEqual(next(e for e in images if e["identifier"] == "huge")["bytes"], 8 * 1024 * 1024)
        self.assertTrue(next(e for e in images if e["identifier"].startswith("slow-"))["slow"])
        # Featured banners stand right below the base, wide; another name is unknown.
        for identifier, colour in webcontent.STORE_BANNER_COLOURS.items():
            status, data, _ = get("%s/%s" % (base, urllib.parse.quote(identifier)))
            self.assertEqual(status, 200)
            self.assertEqual(png_size_and_colours(data), (webcontent.BANNER_WIDTH, webcontent.BANNER_HEIGHT,
                                                          {"#%02x%02x%02x" % colour}))
        self.assertEqual(get(base + "/no-such-banner")[0], 404)

    def test_edge_scenario_answers_garbage_http_500_and_error_codes(self):
        running, urls = self.start(webcontent.EDGE)
        web, account = urls["client_web_service_url"], urls["account_creation_url"]
        cases = ((web, {"type": "news", "offset": 0, "count": 0}, 500, None),
                 (web, {"type": "eventschedule"}, 200, "not json"),
                 (web, {"type": "boostedcreature"}, 200, 5),
                 (web, {"type": "newsviewed", "viewedid": 1}, 200, 2),
                 (account, {"type": "getaccountcreationstatus"}, 500, None),
                 (account, {"Type": "checkpassword", "Password1": "Secret12345"}, 200, "not json"),
                 (account, {"Type": "CheckCharacterName", "CharacterName": "Nova"}, 200, 3),
                 (account, {"Type": "GenerateCharacterName"}, 200, 5),
                 (account, {"Type": "CreateAccountAndCharacter"}, 200, 2))
        for url, document, status, outcome in cases:
            got, body = post_json(url, document)
            self.assertEqual(got, status, document)
            if outcome == "not json":
                with self.assertRaises(ValueError):
                    json.loads(body)
            elif outcome is not None:
                self.assertEqual(json.loads(body)["errorCode"], outcome, document)
        live = json.loads(post_json(web, {"type": "cacheinfo"})[1])
        self.assertEqual((live["playersonline"], live["twitchstreams"], live["twitchviewer"]), (-5, 12.5, "many"))
        self.assertEqual(json.loads(post_json(account, {"Type": "CheckCharacterName"})[1])["errorMessage"],
                         ["create_account_dialog_name_taken", "create_account_dialog_name_invalid"])
        self.assertEqual(get(urls["store_image_base"] + "/32/offer-gold-pouch")[0], 500)
        self.assertEqual(get(urls["recaptcha_v2_url"])[0], 500)
        status, body = post_json(running.url, login_document())
        self.assertEqual(status, 200)
        self.assertIn("playdata", json.loads(body))
        self.assertNotIn("Secret12345", json.dumps(running.events()))

    def test_login_passwords_are_masked_also_in_a_body_that_is_no_json(self):
        running, _ = self.start()
        post_json(running.url, login_document())
        connection = http.client.HTTPConnection("127.0.0.1", running.standin.web.port, timeout=5)
        connection.request("POST", "/login", body=b'{"password": "demo-password", "email": ',
                           headers={"Content-Type": "application/json"})
        connection.getresponse().read()
        connection.close()
        parsed, raw = running.events("request")
        self.assertEqual(parsed["body"]["password"], "***")
        self.assertEqual(raw["raw"], '{"password": "***", "email": ')


if __name__ == "__main__":
    unittest.main()
