#!/usr/bin/env python3
"""The stand-in's prey and hunting tasks, imbuing, daily rewards, quest log,
exiva options, outfit memorial and outfit dialog: what follows the world
entry, the answers to the area's requests and what they change (prey
slots, tasks, imbued slots, collected rewards, tracked quest flags, exiva
lists, the chosen outfit). Scenario "prey-edge" lives here too. Written
from the documented byte layouts. Standard library only.
"""

import threading
import time

import protocol
import servermessages as sm

REQ_TRACK_IMBUEMENTS = 96
REQ_PREY_HUNTING_TASK_ACTION = 186
REQ_UPDATE_EXIVA_OPTIONS = 202
REQ_TRACK_QUESTFLAGS = 208
REQ_GET_OUTFIT = 210
REQ_SET_OUTFIT = 211
REQ_MOUNT = 212
REQ_APPLY_IMBUEMENT = 213
REQ_APPLY_CLEARING_CHARM = 214
REQ_CLOSE_IMBUING_DIALOG = 215
REQ_OPEN_REWARD_WALL = 216
REQ_DAILY_REWARD_HISTORY = 217
REQ_COLLECT_DAILY_REWARD = 218
REQ_PREY_ACTION = 235
REQ_GET_QUEST_LOG = 240
REQ_GET_QUEST_LINE = 241

REQUEST_NAMES = {
    REQ_PREY_HUNTING_TASK_ACTION: "PreyHuntingTaskAction", REQ_UPDATE_EXIVA_OPTIONS: "UpdateExivaOptions",
    REQ_TRACK_QUESTFLAGS: "TrackQuestflags", REQ_GET_OUTFIT: "GetOutfit", REQ_SET_OUTFIT: "SetOutfit",
    REQ_MOUNT: "Mount", REQ_APPLY_IMBUEMENT: "ApplyImbuement", REQ_APPLY_CLEARING_CHARM: "ApplyClearingCharm",
    REQ_CLOSE_IMBUING_DIALOG: "CloseImbuingDialog", REQ_OPEN_REWARD_WALL: "OpenRewardWall",
    REQ_DAILY_REWARD_HISTORY: "DailyRewardHistory", REQ_COLLECT_DAILY_REWARD: "CollectDailyReward",
    REQ_PREY_ACTION: "PreyAction", REQ_GET_QUEST_LOG: "GetQuestLog", REQ_GET_QUEST_LINE: "GetQuestLine",
    REQ_TRACK_IMBUEMENTS: "TrackImbuements",
}
PREY_REQUESTS = frozenset(REQUEST_NAMES)


def _names(r):
    return [r.text() for _ in range(r.u16())]


def parse(message):
    """A request of the area from its type byte on -> its fields; raises
    ProtocolError on anything else or trailing bytes."""
    r, fields = protocol.begin_request(message, REQUEST_NAMES, "prey, reward, quest or outfit")
    request = fields["type"]
    if request == REQ_PREY_HUNTING_TASK_ACTION:
        fields["slot"], fields["action"] = r.u8(), r.u8()
        if fields["action"] == 3:
            fields["big"], fields["race"] = bool(r.u8()), r.u16()
    elif request == REQ_PREY_ACTION:
        fields["slot"], fields["action"] = r.u8(), r.u8()
        if fields["action"] == 2:
            fields["index"] = r.u8()
        elif fields["action"] == 4:
            fields["race"] = r.u16()
        elif fields["action"] == 5:
            fields["extend"] = r.u8()
    elif request == REQ_UPDATE_EXIVA_OPTIONS:
        fields["flags"] = [bool(r.u8()) for _ in range(6)]
        fields["lists"] = [_names(r) for _ in range(4)]
    elif request == REQ_TRACK_QUESTFLAGS:
        fields["flags"] = [r.u16() for _ in range(r.u8())]
    elif request == REQ_GET_OUTFIT:
        mode = fields["mode"] = r.u8()
        if mode in (1, 3):
            fields["look"] = r.u16()
        elif mode == 2:
            fields["hireling"] = r.u32()
    elif request == REQ_SET_OUTFIT:
        mode = fields["mode"] = r.u8()
        fields["outfit"] = [r.u16(), [r.u8() for _ in range(4)], r.u8()]
        if mode == 0:
            fields["mount"] = [r.u16(), [r.u8() for _ in range(4)]]
            fields["random_mount"], fields["summon"], fields["summon_flag"] = bool(r.u8()), r.u16(), bool(r.u8())
        elif mode == 1:
            fields["hireling"] = r.u32()
        elif mode == 2:
            fields["socket"] = {"position": (r.u16(), r.u16(), r.u8()), "type_id": r.u16(), "stack": r.u8(),
                                "mount": [r.u16(), [r.u8() for _ in range(4)]], "direction": r.u8(),
                                "show": r.u8()}
    elif request == REQ_MOUNT:
        fields["mounted"] = bool(r.u8())
    elif request == REQ_APPLY_IMBUEMENT:
        fields["slot"], fields["imbuement"], fields["protection"] = r.u8(), r.u32(), bool(r.u8())
    elif request == REQ_APPLY_CLEARING_CHARM:
        fields["slot"] = r.u8()
    elif request == REQ_TRACK_IMBUEMENTS:
        fields["enabled"] = bool(r.u8())
    elif request == REQ_COLLECT_DAILY_REWARD:
        fields["shrine"] = bool(r.u8())
        fields["objects"] = [[r.u16(), r.u8()] for _ in range(r.u8())]
    elif request == REQ_GET_QUEST_LINE:
        fields["line"] = r.u16()
    return protocol.end_request(r, fields)


# --- the world ----------------------------------------------------------------------------
RAT, BOAR, WOLF = ("Loop Rat", (1102, (0, 0, 0, 0), 0, 0)), ("Fiendish Boar", (1103, (1, 2, 3, 4), 0, 0)), \
    ("Grey Wolf", (129, (10, 20, 30, 40), 1, 0))
GRID = [("Grid Creature %d" % n, (128, (n, n, n, n), n % 4, 0)) for n in range(9)]
PRICES = (1500, 1, 5, 2000, 100000, 1, 5)
PREY_SECONDS = 7200
TIME_LEFT = ((0, 3600), (1, 0), (2, 0))
# Races every generated static data set names ("creature 1" to "creature 6").
HUNTING_RACES = [(race, race % 3) for race in (1, 2, 3, 4, 5, 6)]
# Every difficulty with every rating 1 to 5 (the client reads the kill amounts under rating 1 and the
# rewards of ratings 1 and 5): (difficulty, rating, (amount, reward), (big amount, big reward)).
# Rewards grow with the rating; difficulty d at rating 2 d + 1 pays 10 << d (25 << d for the big hunt).
HUNTING_RATINGS = [(d, r, (50 << d, (10 << d) + 5 * (r - 2 * d - 1)), (100 << d, (25 << d) + 10 * (r - 2 * d - 1)))
                   for d in range(3) for r in range(1, 6)]

# The resting area: the stone path south of the spawn (offsets); the reward shrine beside the spawn
# (world: action_none at (2, -1)) opens the reward wall as a shrine does.
RESTING_AREA = frozenset((0, dy) for dy in range(2, 5))
SHRINE_OBJECT = "action_none"
SHRINE_AT = (2, -1)
RESTING_TEXT = "You are within a resting area."
LEFT_RESTING_TEXT = "You left the resting area."

# The imbuing station beside the spawn (world: action_autowalk at (6, -1)) and the imbuable object on it.
STATION_OBJECT = "action_autowalk"
STATION_AT = (6, -1)
IMBUABLE = 183          # the short sword


def _imbuement(number, name, sources, duration=72000):
    return {"id": number, "name": name, "description": "%s for twenty hours." % name, "group": "Strike",
            "icon": number, "duration": duration, "premium": number > 2, "sources": sources, "price": 5000 * number,
            "chance": 100 if number < 3 else 50, "protection": 10000}


ASTRAL = 140            # vials stand for the astral sources
IMBUEMENTS = [_imbuement(1, "Basic Strike", [(ASTRAL, "vial", 5)]),
              _imbuement(2, "Intricate Strike", [(ASTRAL, "vial", 5), (189, "light rune", 20)]),
              _imbuement(3, "Powerful Strike", [(ASTRAL, "vial", 50)])]
HELD_SOURCES = {ASTRAL: 10, 189: 273}
IMBUED_SLOT = (IMBUEMENTS[0], 90 * 60, 15000)      # 90 of 200 minutes left

REWARD_DAYS = [(("pick", 3, [(189, "light rune", 120), (140, "vial", 180), (130, "gold coin", 10)]),
                ("fixed", [("object", 189, "light rune", 5), ("wildcards", 2), ("xp", 30)])),
               (("fixed", [("wildcards", 1)]), ("fixed", [("wildcards", 3), ("other", 4)]))]
# Scenario "reward-pick": today is the first day, whose rewards are both the
# pick of 3.
PICK_DAYS = [(REWARD_DAYS[0][0], REWARD_DAYS[0][0])] + REWARD_DAYS[1:]
RESTING_BONUSES = [("Hit points regeneration", 1), ("Mana regeneration", 2), ("Soul regeneration", 3)]
NEXT_REWARD = 1800010000
COLLECTED_TEXT = "You collected your daily reward."
REWARD_HISTORY = [(1799971200 - 86400 * n, n % 3, "Reward %d" % n, n) for n in range(5)]

QUEST_LINES = [(1, "beta", False), (2, "Alpha", True), (3, "alpha", False)]
QUEST_FLAGS = {1: [(11, "Find the lake", "Walk to the lake."), (12, "Swim", "Do not.")],
               2: [(21, "Done", "All done.")], 3: []}
TRACK_LIMIT = 5
TRACK_UPDATE_SECONDS = 5.0

# The exiva options the world entry brings: the six switches, the character
# whitelist and the guild whitelist.
EXIVA = ([True, False, True, False, False, True], ["Party Lumen"], ["Standin Guild"])

MEMORIAL = ((500000000, 750000000, 1000000000), (["Aldo Vance"], [], ["Rider Quen", "Skull Marked"]),
            (100, 2, 150, 3, 200, 5), ([], ["Bryn Halloway"], []))

CURRENT_OUTFIT = (129, (95, 113, 21, 114), 1)
OUTFITS = [(128, "Citizen", 1, 0, 0), (129, "Wanderer", 3, 1, 4711), (1102, "Golden Crawler", 0, 2, 0),
           (1103, "Token Boar", 0, 3, 0)]
MOUNTS = [(1180, "Pony", 0, 0)]
SUMMONS = [(1102, "Familiar", 0, 0)]
BOTH_GENDERS = [(128, 129), (1173, 1174)]
HIRELING = 0x40000001


class Prey:
    """One session's prey, rewards, quests and outfits; answers through send."""

    def __init__(self, character, send, closed=None, scenario="normal", clock=time.time):
        self.character = character
        self.send = send
        self.closed = closed or threading.Event()
        self.scenario = scenario
        self.clock = clock
        self.slots = {0: {"state": 2, "creature": RAT, "bonus": [0, 20, 5, PREY_SECONDS]},
                      1: {"state": 3, "grid": list(GRID)},
                      2: {"state": 0}}
        self.tasks = {0: {"state": 2}, 1: {"state": 4, "task": (6, True, 200, 40, 2)}, 2: {"state": 1}}
        self.imbued = [IMBUED_SLOT, None, None]
        self.sources = dict(HELD_SOURCES)
        self.collected = False
        self.jokers = 2
        self.tracked = []
        self.exiva_flags = list(EXIVA[0])
        self.exiva_characters, self.exiva_guilds = set(EXIVA[1]), set(EXIVA[2])
        self.outfit = CURRENT_OUTFIT
        self.mounted = False
        self.resting = False

    def handle(self, fields):
        return getattr(self, "_" + fields["request"])(fields)

    # --- prey ---------------------------------------------------------------------------------

    def prey_slot(self, slot):
        s = self.slots[slot]
        if s["state"] == 0:
            return sm.prey_data(slot, 0, unlock_option=1, reroll=0)
        if s["state"] == 2:
            return sm.prey_data(slot, 2, creature=s["creature"], bonus=s["bonus"], reroll=1200)
        return sm.prey_data(slot, 3, grid=s["grid"], reroll=0)

    def hunting_task(self, slot):
        t = self.tasks[slot]
        if t["state"] == 2:
            return sm.prey_hunting_task_data(slot, 2, races=[(race, race % 2 == 1) for race, _ in HUNTING_RACES])
        if t["state"] == 4:
            return sm.prey_hunting_task_data(slot, 4, task=t["task"], reroll=600)
        return sm.prey_hunting_task_data(slot, t["state"])

    def entry_messages(self):
        """What the world entry brings of this area."""
        return (b"".join(self.prey_slot(s) for s in range(3)) + sm.prey_prices(*PRICES)
                + b"".join(sm.prey_time_left(s, t) for s, t in TIME_LEFT)
                + sm.prey_hunting_task_base_data(HUNTING_RACES, HUNTING_RATINGS)
                + b"".join(self.hunting_task(s) for s in range(3))
                + sm.daily_reward_collection_state(self.collected)
                + sm.resting_area_state(False, False, LEFT_RESTING_TEXT)
                + sm.imbuement_durations(self.durations()) + self.exiva_options())

    def exiva_options(self):
        """The exiva options as kept: the switches and both whitelists as added names."""
        return sm.update_exiva_options(self.exiva_flags, [sorted(self.exiva_characters), [],
                                                          sorted(self.exiva_guilds), []])

    def _PreyAction(self, fields):
        slot, action = fields["slot"], fields["action"]
        s = self.slots.get(slot)
        if s is None or s["state"] == 0:
            return {"refused": "slot locked"}
        if action == 0:
            self.slots[slot] = {"state": 3, "grid": list(reversed(GRID))}
        elif action == 1 and s["state"] == 2:
            s["bonus"] = [(s["bonus"][0] + 1) % 4, s["bonus"][1] + 5, min(10, s["bonus"][2] + 1), s["bonus"][3]]
        elif action == 2 and s["state"] == 3 and fields["index"] < len(s["grid"]):
            self.slots[slot] = {"state": 2, "creature": s["grid"][fields["index"]], "bonus": [1, 15, 3, PREY_SECONDS]}
        elif action == 4:
            self.slots[slot] = {"state": 2, "creature": WOLF, "bonus": [2, 25, 4, PREY_SECONDS]}
        elif action in (3, 5):
            pass
        else:
            return {"refused": "not in this state"}
        self.send(self.prey_slot(slot))
        return {"state": self.slots[slot]["state"], "bonus": self.slots[slot].get("bonus")}

    def _PreyHuntingTaskAction(self, fields):
        slot, action = fields["slot"], fields["action"]
        t = self.tasks.get(slot)
        if t is None:
            return {"refused": "no such slot"}
        if action == 3 and t["state"] in (2, 3):
            # Amount to hunt first, then the amount hunted so far.
            self.tasks[slot] = {"state": 4, "task": (fields["race"], fields["big"], 400 if fields["big"] else 200, 0,
                                                     1)}
        elif action == 4 and t["state"] == 4:
            self.tasks[slot] = {"state": 2}
        elif action == 5 and t["state"] in (4, 5):
            self.tasks[slot] = {"state": 1}
        elif action in (0, 1, 2) and t["state"] != 1:
            self.tasks[slot] = {"state": 3 if action == 2 else 2}
        else:
            return {"refused": "not in this state"}
        self.send(self.hunting_task(slot))
        return {"state": self.tasks[slot]["state"]}

    # --- imbuing ---------------------------------------------------------------------------------

    def durations(self):
        slots = [None if s is None else (s[0]["name"], s[0]["icon"], s[1], False) for s in self.imbued]
        return [(6, sm.Object(IMBUABLE), slots)]

    def imbuing_dialog(self):
        return sm.imbuing_dialog_refresh(IMBUABLE, self.imbued, IMBUEMENTS, sorted(self.sources.items()))

    def open_station(self):
        self.send(self.imbuing_dialog())
        return {"imbuing": "opened"}

    def _ApplyImbuement(self, fields):
        slot = fields["slot"]
        chosen = next((i for i in IMBUEMENTS if i["id"] == fields["imbuement"]), None)
        if chosen is None or slot >= len(self.imbued) or self.imbued[slot] is not None:
            return self._imbuing_refusal("slot taken or no such imbuement")
        if any(self.sources.get(t, 0) < n for t, _, n in chosen["sources"]):
            return self._imbuing_refusal("too few astral sources")
        for t, _, n in chosen["sources"]:
            self.sources[t] -= n
        self.imbued[slot] = (chosen, chosen["duration"], 15000)
        self.send(self.imbuing_dialog() + sm.imbuement_durations(self.durations()))
        return {"imbued": [s[0]["id"] if s else None for s in self.imbued]}

    def _imbuing_refusal(self, why):
        self.send(sm.message(21, "Imbuing failed: %s." % why))
        return {"refused": why}

    def _ApplyClearingCharm(self, fields):
        slot = fields["slot"]
        if slot >= len(self.imbued) or self.imbued[slot] is None:
            return self._imbuing_refusal("slot empty")
        self.imbued[slot] = None
        self.send(self.imbuing_dialog() + sm.imbuement_durations(self.durations()))
        return {"imbued": [s[0]["id"] if s else None for s in self.imbued]}

    def _TrackImbuements(self, fields):
        """While the client's tracker is shown it gets the durations at once."""
        if fields["enabled"]:
            self.send(sm.imbuement_durations(self.durations()))
        return {"tracking": fields["enabled"]}

    def _CloseImbuingDialog(self, fields):
        self.send(sm.close_imbuing_dialog())

    # --- daily rewards ---------------------------------------------------------------------------

    def moved(self, offset):
        """The character stands at this offset from the spawn: entering or
        leaving the resting area answers RestingAreaState."""
        inside = offset in RESTING_AREA
        if inside != self.resting:
            self.resting = inside
            self.send(sm.resting_area_state(inside, inside, RESTING_TEXT if inside else LEFT_RESTING_TEXT))
            return {"resting": inside}
        return None

    def open_shrine(self):
        self._open_wall(True)
        return {"reward_wall": "shrine"}

    def _OpenRewardWall(self, fields):
        self._open_wall(False)

    def _open_wall(self, shrine):
        collectable = 2 if self.collected else 0
        # Today's reward unlocked a minute ago; once collected, the next one unlocks in a day.
        unlock = int(self.clock()) + (86400 if self.collected else -60)
        first_day = self.scenario == "reward-pick"
        day = 0 if first_day else 1
        self.send(sm.open_reward_wall(shrine, unlock, day, collectable, "Already collected today.", 2,
                                      NEXT_REWARD + 86400, self.jokers, 3)
                  + sm.daily_reward_basic(PICK_DAYS if first_day else REWARD_DAYS, RESTING_BONUSES, day))

    def _DailyRewardHistory(self, fields):
        self.send(sm.daily_reward_history(REWARD_HISTORY))

    def _CollectDailyReward(self, fields):
        if self.collected:
            self.send(sm.message(21, "You have already collected today's reward."))
            return {"refused": "already collected"}
        if len(fields["objects"]) > 3:
            self.send(sm.message(21, "Pick at most 3 objects."))
            return {"refused": "too many objects"}
        self.collected = True
        # The wall closes with a word of what happened (19: a status message).
        self.send(sm.daily_reward_collection_state(True) + sm.message(19, COLLECTED_TEXT) + sm.close_reward_wall())
        return {"collected": True}

    # --- quests ---------------------------------------------------------------------------------

    def _GetQuestLog(self, fields):
        self.send(sm.quest_log(QUEST_LINES))

    def _GetQuestLine(self, fields):
        if fields["line"] not in QUEST_FLAGS:
            return {"refused": "no such quest line"}
        self.send(sm.quest_line(fields["line"], QUEST_FLAGS[fields["line"]]))

    def _flag(self, flag):
        for line, flags in QUEST_FLAGS.items():
            for number, name, description in flags:
                if number == flag:
                    return line, name, description
        return None

    def _TrackQuestflags(self, fields):
        self.tracked = [f for f in fields["flags"] if self._flag(f)][:TRACK_LIMIT]
        entries = []
        for flag in self.tracked:
            line, name, description = self._flag(flag)
            entries.append((flag, dict((i, n) for i, n, _ in QUEST_LINES)[line], name, description))
        self.send(sm.track_questflags(entries, TRACK_LIMIT))
        if self.tracked:
            first = self.tracked[0]

            def update():
                if not self.closed.wait(TRACK_UPDATE_SECONDS) and first in self.tracked:
                    _, name, _ = self._flag(first)
                    self.send(sm.track_questflags([(first, name, "Updated after %d s." % TRACK_UPDATE_SECONDS)]))
            threading.Thread(target=update, daemon=True).start()
        return {"tracked": self.tracked}

    # --- exiva options --------------------------------------------------------------------------

    def _UpdateExivaOptions(self, fields):
        """Stores the switches and applies the whitelists' differences; the
        answer carries the switches and the differences as applied, which the
        client applies to its copy."""
        self.exiva_flags = list(fields["flags"])
        added_characters, removed_characters, added_guilds, removed_guilds = fields["lists"]
        applied = []
        for whitelist, added, removed in ((self.exiva_characters, added_characters, removed_characters),
                                          (self.exiva_guilds, added_guilds, removed_guilds)):
            new = sorted(set(added) - whitelist)
            gone = sorted(whitelist & set(removed) - set(added))
            whitelist.update(new)
            whitelist.difference_update(gone)
            applied += [new, gone]
        self.send(sm.update_exiva_options(self.exiva_flags, applied))
        return {"flags": self.exiva_flags, "characters": sorted(self.exiva_characters),
                "guilds": sorted(self.exiva_guilds)}

    # --- outfits ----------------------------------------------------------------------------------

    def outfit_dialog(self, mode=0, **extra):
        return sm.outfit_dialog_of_mode(self.outfit, 1180, (1, 2, 3, 4), 1102, OUTFITS, MOUNTS, SUMMONS, mode,
                                        self.mounted, True, **extra)

    def _GetOutfit(self, fields):
        mode = fields["mode"]
        if mode == 0:
            self.send(self.outfit_dialog(0))
        elif mode == 1:
            self.send(self.outfit_dialog(1))
        elif mode == 2:
            self.send(self.outfit_dialog(3, hireling=fields["hireling"]))
        else:
            self.send(self.outfit_dialog(4, both_genders=BOTH_GENDERS))
        return {}

    def _SetOutfit(self, fields):
        if fields["mode"] == 0:
            look, colours, addons = fields["outfit"]
            self.outfit = (look, tuple(colours), addons)
            # The character wears it at once, on its mount while mounted.
            mount_look, mount_colours = fields["mount"]
            self.send(sm.creature_outfit(self.character["creature_id"], look, colours, addons,
                                         mount_look if self.mounted else 0, mount_colours))
        return {"outfit": [self.outfit[0], list(self.outfit[1]), self.outfit[2]]}

    def _Mount(self, fields):
        self.mounted = fields["mounted"]
        return {"mounted": self.mounted}

    def memorial(self):
        return sm.outfit_memorial(*MEMORIAL)


# The plaque beside the spawn that shows the outfit memorial (world: action_look at (3, -1)).
MEMORIAL_OBJECT = "action_look"
MEMORIAL_AT = (3, -1)


# --- scenario "prey-edge" ------------------------------------------------------------------------
def edge_message_list():
    """Scenario "prey-edge", message by message: a state-2 slot without a
    monster and values outside their tables."""
    return [
        sm.prey_data(0, 2, creature=("", (0, None, 0, 0)), bonus=(7, 0xFFFF, 11, 0)),
        sm.prey_data(1, 9, reroll=0xFFFFFFFF, extend=3),
        sm.prey_data(2, 0, unlock_option=2),
        sm.prey_data(0, 6, bonus=(4, 1, 0), races=[0xFFFF, 1]),
        sm.prey_hunting_task_data(0, 7),
        sm.prey_hunting_task_data(1, 0, unlock_option=5),
        sm.open_reward_wall(True, 0, 255, 3, "Odd", 5, last=0xFFFF),
        sm.open_reward_wall(False, 0, 1, 0, "", 1, jokers=70000),
        # Next position 300 (sent as 44), fixed lists of unequal length, a liquid pool as a reward object.
        sm.daily_reward_basic([(("fixed", [("object", 189, "light rune", 255), ("object", 140, "vial", 7)]),
                                ("fixed", [("wildcards", 1)])), (("pick", 3, []), ("pick", 0, []))],
                              [("", 255)], 300),
        sm.daily_reward_history([(0, 3, "", 0xFFFF)]),
        sm.outfit_dialog_of_mode(CURRENT_OUTFIT, 0, (0, 0, 0, 0), 0, [(128, "Odd", 0, 9, 0)], mode=7),
        sm.track_questflags([(0xFFFF, "", "")]),
    ]


def edge_messages():
    return b"".join(edge_message_list())
