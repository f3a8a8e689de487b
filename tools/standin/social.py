#!/usr/bin/env python3
"""The stand-in's social features: the VIP list (groups and entries, the
second player coming online 5 s after the entry and going offline after
20 s), the friend system, the team finder, highscores and game news. It
decodes the area's requests for the transcript, answers them and keeps what
they change. Scenario "social-edge" lives here too. Written from the
documented byte layouts. Standard library only.
"""

import threading

import protocol
import servermessages as sm

REQ_TEAM_FINDER_ASSEMBLE_TEAM = 44
REQ_TEAM_FINDER_JOIN_TEAM = 45
REQ_FRIEND_SYSTEM_ACTION = 129
REQ_HIGHSCORES = 177
REQ_ADD_BUDDY = 220
REQ_REMOVE_BUDDY = 221
REQ_EDIT_BUDDY = 222
REQ_BUDDY_GROUP = 223
REQ_MARK_GAME_NEWS_AS_READ = 224

REQUEST_NAMES = {REQ_TEAM_FINDER_ASSEMBLE_TEAM: "TeamFinderAssembleTeam", REQ_TEAM_FINDER_JOIN_TEAM: "TeamFinderJoinTeam",
                 REQ_FRIEND_SYSTEM_ACTION: "FriendSystemAction", REQ_HIGHSCORES: "Highscores",
                 REQ_ADD_BUDDY: "AddBuddy", REQ_REMOVE_BUDDY: "RemoveBuddy", REQ_EDIT_BUDDY: "EditBuddy",
                 REQ_BUDDY_GROUP: "BuddyGroup", REQ_MARK_GAME_NEWS_AS_READ: "MarkGameNewsAsRead"}
SOCIAL_REQUESTS = frozenset(REQUEST_NAMES)


def _settings(r):
    values = [r.u16(), r.u16(), r.u8(), r.u16(), r.u16()]
    flag, sixth, kind = bool(r.u8()), r.u32(), r.u8()
    extra = [r.u16() for _ in range({1: 1, 2: 2, 3: 1}.get(kind, 0))]
    return {"values": values, "flag": flag, "sixth": sixth, "activity": [kind] + extra}


def parse(message):
    """A social request from its type byte on -> its fields; raises
    ProtocolError on anything else or trailing bytes."""
    r, fields = protocol.begin_request(message, REQUEST_NAMES, "social")
    request = fields["type"]
    if request == REQ_TEAM_FINDER_ASSEMBLE_TEAM:
        action = fields["action"] = r.u8()
        if action == 2:
            fields["member"], fields["status"] = r.u32(), r.u8()
        elif action == 3:
            fields["settings"] = _settings(r)
    elif request == REQ_TEAM_FINDER_JOIN_TEAM:
        action = fields["action"] = r.u8()
        if action in (1, 2):
            fields["team"] = r.u32()
    elif request == REQ_FRIEND_SYSTEM_ACTION:
        action = fields["action"] = r.u8()
        if action in (3, 5, 6, 7, 8, 9):
            fields["target"] = r.u32()
        elif action in (4, 10):
            fields["target"], fields["group"] = r.u32(), r.u8()
        elif action == 11:
            fields["search"] = r.text()
        elif action == 13:
            fields["badge"], fields["visible"] = r.u32(), bool(r.u8())
        elif action == 14:
            fields["title"] = r.u8()
        elif action == 16:
            fields["setting"] = [r.u8(), bool(r.u8()), bool(r.u8()), bool(r.u8())]
        elif action > 16:
            raise protocol.ProtocolError("friend-system action %d is none" % action)
    elif request == REQ_HIGHSCORES:
        fields["request_kind"], fields["category"] = r.u8(), r.u8()
        vocation = r.u32()
        fields["vocation"] = vocation - (1 << 32) if vocation >= 1 << 31 else vocation
        fields["world"] = r.text()
        fields["world_types"] = [r.u8() for _ in range(r.u8())]
        if fields["request_kind"] == 0:
            fields["page"] = r.u16()
        fields["entries_per_page"] = r.u8()
    elif request == REQ_ADD_BUDDY:
        fields["name"] = r.text()
    elif request == REQ_REMOVE_BUDDY:
        fields["buddy"] = r.u32()
    elif request == REQ_EDIT_BUDDY:
        fields["buddy"], fields["description"], fields["icon"] = r.u32(), r.text(), r.u32()
        fields["notify"] = bool(r.u8())
        fields["groups"] = [r.u8() for _ in range(r.u8())]
    elif request == REQ_BUDDY_GROUP:
        if r.remaining():
            action = fields["action"] = r.u8()
            if action == 1:
                fields["name"] = r.text()
            elif action == 2:
                fields["group"], fields["name"] = r.u8(), r.text()
            elif action == 3:
                fields["group"] = r.u8()
            else:
                raise protocol.ProtocolError("buddy-group action %d is none" % action)
    elif request == REQ_MARK_GAME_NEWS_AS_READ:
        fields["news"], fields["notification_only"] = r.u32(), bool(r.u8())
    return protocol.end_request(r, fields)


# --- the world ------------------------------------------------------------------------------
SECOND_PLAYER = 0x10000010
SECOND_PLAYER_NAME = "Party Lumen"
ONLINE_AFTER, OFFLINE_AFTER = 5.0, 20.0
OFFLINE, ONLINE = 0, 1
# The second player's timed login and logout, as a fresh login sends them.
INITIAL_LOGIN, LOGOUT = 4, 5
GROUPS = [(1, "Friends", False), (2, "Enemies", False), (255, "Hunting Mates", True)]
GROUP_LIMIT = 5
BUDDIES = {SECOND_PLAYER: [SECOND_PLAYER_NAME, "Met at the lake", 3, True, OFFLINE, [1, 255]],
           0x10000011: ["Skull Marked", "", 0, False, ONLINE, [2]]}
# Characters that exist besides the ones of the accounts (others are refused).
KNOWN_NAMES = {"Rider Quen": 0x10000012, "Skull Marked": 0x10000011, SECOND_PLAYER_NAME: SECOND_PLAYER}

LOOK = (128, (1, 2, 3, 4), 0, 0)
# Friends: account, character, name, title, world, vocation, level, look, group, since (the wire's order).
FRIENDS = [(SECOND_PLAYER, 7, SECOND_PLAYER_NAME, "Lumen's title", "Standin", "Druid", 30, LOOK, 3, 1799971200),
           (0x10000012, 8, "Rider Quen", "", "Standin", "Knight", 55, (1174, (5, 6, 7, 8), 3, 0), 1, 1799000000)]
# Invitations: sent flag, account, main character, title, inviting character, date.
INVITATIONS = [(False, 0x10000013, "Incoming Ina", "", "Incoming Ina", 1799971200),
               (True, 0x10000014, "Outgoing Oto", "", "Aldo Vance", 1799971300)]
BLACKLIST = [(0x10000011, "Skull Marked", 1799000000)]
BADGES = [(1, "Loyal", "Ten years.", True, True), (2, "Explorer", "Saw the lake.", False, True)]
SETTINGS = [(0, True, False, True), (1, False, False, False)]
SEARCH = {"value": 7, "flags": (True, False),
          "account": (True, 42, False, "Standin account", [(1, "Loyal"), (2, "Explorer")]),
          "characters": [(SECOND_PLAYER, SECOND_PLAYER_NAME, True, "Lumen's title", "Standin", "Druid", 30, True, LOOK)]}

# Kinds 0 to 3 name what the static data holds (boss 5000, the sub-area
# Meadow of Oakford Vale, quest 2); kind 4 is none the client knows.
ACTIVITIES = [(0, ()), (1, (5000,)), (2, (1, 10)), (3, (2,)), (4, ())]


def _team_settings(n):
    return (20 + n, 200, 1 + n % 4, 3, 5, 1799971200 + n, ACTIVITIES[n % 5])


TEAMS = [(5000 + n, "Team %d" % n, _team_settings(n), n % 5) for n in range(20)]
OWN_TEAM_MEMBERS = [(0x10000001, "Aldo Vance", 9, 1, 3), (SECOND_PLAYER, SECOND_PLAYER_NAME, 30, 4, 1),
                    (0x10000011, "Skull Marked", 40, 2, 1)]       # Skull Marked is on the black list

WORLDS = ["Standin", "Standin Preview"]
CATEGORIES = [(0, "Experience"), (1, "Magic"), (2, "Achievements")]
# What a category's values are, which titles its value column: 0 skill
# levels, 1 points (experience and achievement points alike).
SCORE_TYPES = {0: 1, 1: 0, 2: 1}
VOCATIONS = [(-1, "All"), (1, "Knights"), (4, "Druids")]
HIGHSCORE_ENTRIES = [(n + 1, "Player %02d" % (n + 1), "", n % 5 + (10 if n % 2 else 0), "Standin", 100 - n,
                     n == 4, 10 ** 9 - 1000 * n) for n in range(40)]
# ShowGameNews: news type 0 (no particular category), the button only lights.
NEWS = 0


class Social:
    """One session's social state; answers through send."""

    def __init__(self, character, send, closed=None, scenario="normal"):
        self.character = character
        self.send = send
        self.closed = closed or threading.Event()
        self.scenario = scenario
        self.groups = list(GROUPS)
        self.buddies = {b: list(v) for b, v in BUDDIES.items()}
        self.blacklist = list(BLACKLIST)
        self.friends = list(FRIENDS)
        self.invitations = list(INVITATIONS)
        self.team = None
        self.joined = set()
        self.news_read = []
        self.login_asked = False

    def handle(self, fields):
        return getattr(self, "_" + fields["request"])(fields)

    # --- VIP list --------------------------------------------------------------------------------

    def buddy(self, buddy_id):
        name, description, icon, notify, status, groups = self.buddies[buddy_id]
        return sm.buddy_data(buddy_id, name, description, icon, notify, status, groups)

    def entry_messages(self):
        return (sm.buddy_group_data(self.groups, GROUP_LIMIT) + b"".join(self.buddy(b) for b in sorted(self.buddies))
                + sm.show_game_news(NEWS, True))

    def start_status_changes(self, delays=(ONLINE_AFTER, OFFLINE_AFTER)):
        """The second player logs in after the first delay and logs out after the second."""
        def run():
            started = 0.0
            for delay, status in zip(delays, (INITIAL_LOGIN, LOGOUT)):
                if self.closed.wait(delay - started):
                    return
                started = delay
                # A login asked for by a chat line takes over: the timed
                # changes would otherwise log him out under the watcher.
                if SECOND_PLAYER in self.buddies and not self.login_asked:
                    self.buddies[SECOND_PLAYER][4] = status
                    self.send(sm.buddy_status_change(SECOND_PLAYER, status))
        threading.Thread(target=run, daemon=True).start()

    def log_in_second_player(self):
        """The second player logs in now, as a fresh login sends it; one
        already online logs out first, so that the login is a change."""
        self.login_asked = True
        if SECOND_PLAYER in self.buddies:
            if self.buddies[SECOND_PLAYER][4] not in (OFFLINE, LOGOUT):
                self.send(sm.buddy_status_change(SECOND_PLAYER, LOGOUT))
            self.buddies[SECOND_PLAYER][4] = INITIAL_LOGIN
            self.send(sm.buddy_status_change(SECOND_PLAYER, INITIAL_LOGIN))

    def _AddBuddy(self, fields):
        buddy_id = KNOWN_NAMES.get(fields["name"])
        if buddy_id is None:
            self.send(sm.message(21, "A player with this name does not exist."))
            return {"refused": "no such player"}
        if buddy_id not in self.buddies:
            self.buddies[buddy_id] = [fields["name"], "", 0, False, OFFLINE, []]
        self.send(self.buddy(buddy_id))
        return {"buddies": sorted(self.buddies)}

    def _RemoveBuddy(self, fields):
        if self.buddies.pop(fields["buddy"], None) is None:
            return {"refused": "no such buddy"}
        return {"buddies": sorted(self.buddies)}

    def _EditBuddy(self, fields):
        entry = self.buddies.get(fields["buddy"])
        if entry is None:
            return {"refused": "no such buddy"}
        known = {g for g, _, _ in self.groups}
        entry[1:4] = [fields["description"], fields["icon"] & 0xFF, fields["notify"]]
        entry[5] = [g for g in fields["groups"] if g in known]
        self.send(self.buddy(fields["buddy"]))
        return {"groups": entry[5]}

    def _BuddyGroup(self, fields):
        action = fields.get("action")
        if action == 1:
            if len(self.groups) >= GROUP_LIMIT:
                return {"refused": "too many groups"}
            number = max(g for g, _, _ in self.groups if g < 255) + 1
            self.groups.append((number, fields["name"], True))
        elif action == 2:
            self.groups = [(g, fields["name"] if g == fields["group"] and e else n, e) for g, n, e in self.groups]
        elif action == 3:
            self.groups = [(g, n, e) for g, n, e in self.groups if g != fields["group"] or not e]
        self.send(sm.buddy_group_data(self.groups, GROUP_LIMIT))
        return {"groups": [g for g, _, _ in self.groups]}

    def _MarkGameNewsAsRead(self, fields):
        self.news_read.append(fields["news"])
        return {"read": self.news_read}

    # --- friends ------------------------------------------------------------------------------------

    def _FriendSystemAction(self, fields):
        action = fields["action"]
        if action == 0:
            self.send(sm.friend_list(self.friends))
        elif action == 1:
            self.send(sm.friend_invitations(self.invitations))
        elif action == 2:
            self.send(sm.friend_blacklist(self.blacklist))
        elif action in (3, 4, 5, 6):
            return self._invitation(action, fields)
        elif action == 7:
            name = next((n for n, i in KNOWN_NAMES.items() if i == fields["target"]), None)
            if name is None:
                self.send(sm.friend_system_error(1, "No such character."))
                return {"refused": "no such character"}
            self.blacklist = [b for b in self.blacklist if b[0] != fields["target"]] + [(fields["target"], name, 0)]
            self.send(sm.friend_blacklist(self.blacklist))
        elif action == 8:
            self.blacklist = [b for b in self.blacklist if b[0] != fields["target"]]
            self.send(sm.friend_blacklist(self.blacklist))
        elif action == 9:
            self.friends = [f for f in self.friends if f[0] != fields["target"]]
            self.send(sm.friend_list(self.friends))
        elif action == 10:
            self.friends = [f[:8] + (fields["group"],) + f[9:] if f[0] == fields["target"] else f for f in self.friends]
            self.send(sm.friend_list(self.friends))
        elif action == 11:
            if fields["search"].lower() not in ("party lumen", "lumen"):
                self.send(sm.friend_system_error(2))
                return {"refused": "no results"}
            self.send(sm.friend_account_search(SEARCH))
        elif action in (12, 13):
            self.send(sm.friend_badges(BADGES))
        elif action == 14:
            return {}
        else:
            self.send(sm.friend_settings(SETTINGS))
        return {"friends": [f[0] for f in self.friends], "blacklist": [b[0] for b in self.blacklist]}

    def _invitation(self, action, fields):
        target = fields["target"]
        if action == 3:
            self.invitations.append((True, target, "Invited %d" % target, "", "Aldo Vance", 0))
            self.send(sm.friend_notice(1) + sm.friend_invitations(self.invitations))
            return {"invitations": len(self.invitations)}
        found = next((i for i in self.invitations if i[1] == target), None)
        if found is None:
            self.send(sm.friend_system_error(1, "No such invitation."))
            return {"refused": "no such invitation"}
        self.invitations.remove(found)
        if action == 4:
            self.friends.append((target, 9, found[2], found[3], "Standin", "", 12, LOOK, fields["group"], 0))
            self.send(sm.friend_notice(7) + sm.friend_list(self.friends))
        else:
            self.send(sm.friend_invitations(self.invitations))
        return {"friends": [f[0] for f in self.friends], "invitations": len(self.invitations)}

    # --- team finder --------------------------------------------------------------------------------

    def _TeamFinderAssembleTeam(self, fields):
        action = fields["action"]
        if action == 0:
            if self.team is None:
                self.send(sm.team_finder_leader(1))
                return {"team": None}
        elif action == 1:
            self.team = None
            self.send(sm.team_finder_leader(1))
            return {"team": None}
        elif action == 2:
            if self.team is None:
                return {"refused": "no team"}
            self.team["members"] = [m[:4] + (fields["status"],) if m[0] == fields["member"] else m
                                    for m in self.team["members"]]
        else:
            s = fields["settings"]
            kind, *values = s["activity"]
            self.team = {"settings": tuple(s["values"]) + (s["sixth"], (kind, values)),
                         "members": list(OWN_TEAM_MEMBERS)}
        self.send(sm.team_finder_leader(0, self.team["settings"], self.team["members"]))
        return {"members": [list(m[::4]) for m in self.team["members"]]}

    def _TeamFinderJoinTeam(self, fields):
        action = fields["action"]
        if action == 1:
            self.joined.add(fields["team"])
        elif action == 2:
            self.joined.discard(fields["team"])
        teams = [(i, n, s, 1 if i in self.joined else status) for i, n, s, status in TEAMS]
        self.send(sm.team_finder_member(0, teams))
        return {"joined": sorted(self.joined)}

    # --- highscores -----------------------------------------------------------------------------------

    def _Highscores(self, fields):
        per_page = max(1, fields["entries_per_page"])
        pages = -(-len(HIGHSCORE_ENTRIES) // per_page)
        # "OWN" is the demo character's world; an empty name asks for all worlds.
        world = WORLDS[0] if fields["world"] == "OWN" else fields["world"]
        if world not in WORLDS and world != "":
            self.send(sm.highscores(1))
            return {"error": 1}
        if fields["request_kind"] == 1:
            own = next((e for e in HIGHSCORE_ENTRIES if e[1] == self.character["name"]), None)
            if own is None:
                self.send(sm.highscores(2))
                return {"error": 2}
        page = min(max(1, fields.get("page", 1)), pages)
        self.send(sm.highscores(0, {
            "worlds": WORLDS, "world": world, "world_types": [0, 1], "filter": -1,
            "vocations": VOCATIONS, "vocation": fields["vocation"], "categories": CATEGORIES,
            "category": fields["category"], "page": page, "pages": pages,
            "entries": HIGHSCORE_ENTRIES[(page - 1) * per_page:page * per_page], "own": -1, "flag": False,
            "byte": SCORE_TYPES.get(fields["category"], 1), "time": 1799971200}))
        return {"page": page, "pages": pages}


# --- scenario "social-edge" -------------------------------------------------------------------------
def edge_message_list():
    """Scenario "social-edge": messages sent at once after the entry."""
    return [
        sm.highscores(2),
        sm.buddy_data(0x10000099, "Nobody Grouped", "", 300, False, 9, [77, 200]),
        sm.buddy_group_data([], 0),
        sm.team_finder_member(0, []),
        sm.team_finder_leader(0, (0, 0, 0, 0, 0, 0, (9, ())), []),
        sm.friend_system_error(2),
        sm.friend_notice(9),
    ]


def edge_messages():
    return b"".join(edge_message_list())


FLICKER = 5           # times the second player goes on and off line within a second
FLICKER_SECONDS = 1.0


def flicker(social):
    """Scenario "social-edge": the second player on and off line five times within a second."""
    def run():
        step = FLICKER_SECONDS / (2 * FLICKER)
        for n in range(2 * FLICKER):
            if social.closed.wait(step):
                return
            social.send(sm.buddy_status_change(SECOND_PLAYER, ONLINE if n % 2 == 0 else OFFLINE))
    threading.Thread(target=run, daemon=True).start()
