#!/usr/bin/env python3
"""The stand-in's cyclopedia: the bestiary with its charms, the character
pages of the own character and of the second player, the houses of two
towns, the bosstiary with boss slots and tracking, and inspection. It decodes
the area's requests for the transcript, answers them with the messages the
client reads and keeps what they change (charm points and assignments,
houses, boss slots, tracked races). Scenarios "cyclopedia-edge" and
"bestiary-2000" live here too. Written from the documented byte layouts.
Standard library only.
"""

import time

import protocol
import servermessages as sm

REQ_TRACK_BESTIARY_RACE = 42
REQ_HOUSE_ACTION = 173
REQ_OPEN_BOSSTIARY = 174
REQ_OPEN_BOSS_SLOTS = 175
REQ_EDIT_BOSS_SLOT = 176
REQ_INSPECT_OBJECT = 205
REQ_INSPECT_PLAYER = 206
REQ_OPEN_MONSTER_CYCLOPEDIA = 225
REQ_OPEN_MONSTER_CYCLOPEDIA_MONSTERS = 226
REQ_OPEN_MONSTER_CYCLOPEDIA_RACE = 227
REQ_MONSTER_BONUS_EFFECT_ACTION = 228
REQ_OPEN_CYCLOPEDIA_CHARACTER_INFO = 229

REQUEST_NAMES = {
    REQ_TRACK_BESTIARY_RACE: "TrackBestiaryRace",
    REQ_HOUSE_ACTION: "CyclopediaHouseAction",
    REQ_OPEN_BOSSTIARY: "OpenBosstiary",
    REQ_OPEN_BOSS_SLOTS: "OpenBossSlots",
    REQ_EDIT_BOSS_SLOT: "EditBossSlot",
    REQ_INSPECT_OBJECT: "InspectObject",
    REQ_INSPECT_PLAYER: "InspectPlayer",
    REQ_OPEN_MONSTER_CYCLOPEDIA: "OpenMonsterCyclopedia",
    REQ_OPEN_MONSTER_CYCLOPEDIA_MONSTERS: "OpenMonsterCyclopediaMonsters",
    REQ_OPEN_MONSTER_CYCLOPEDIA_RACE: "OpenMonsterCyclopediaRace",
    REQ_MONSTER_BONUS_EFFECT_ACTION: "MonsterBonusEffectAction",
    REQ_OPEN_CYCLOPEDIA_CHARACTER_INFO: "OpenCyclopediaCharacterInfo",
}
CYCLOPEDIA_REQUESTS = frozenset(REQUEST_NAMES)

HOUSE_ACTIONS = ("RequestHouseData", "Bid", "MoveOut", "Transfer", "CancelMoveOut", "CancelTransfer",
                 "AcceptTransfer", "RejectTransfer")
LOCATION_POSITION, LOCATION_NPC_TRADE, LOCATION_SAFE_TRADE, LOCATION_ITEM_INFO = 0, 1, 2, 3
PAGE_DEATHS, PAGE_KILLS = 3, 4
INSPECT_COMMAND_ASK, INSPECT_COMMAND_INSPECT = 2, 4
INSPECTION_STATE_ALLOWS_ME = 4
INSPECT_COMMANDS_WITHOUT_PLAYER = (6, 7)
RESOURCE_CHARM_POINTS = 30
DIALOG_PODIUM_RECEIVED = 60
DIALOG_OTHER = 20


def _position(reader):
    return (reader.u16(), reader.u16(), reader.u8())


def parse(message):
    """A cyclopedia request from its type byte on -> its fields; raises
    ProtocolError on anything else or trailing bytes."""
    reader, fields = protocol.begin_request(message, REQUEST_NAMES, "cyclopedia")
    request = fields["type"]
    if request == REQ_TRACK_BESTIARY_RACE:
        fields["race"], fields["tracked"] = reader.u16(), bool(reader.u8())
    elif request == REQ_HOUSE_ACTION:
        action = reader.u8()
        fields["action"] = action
        if action == 0:
            fields["town"] = reader.text()
        else:
            fields["house"] = reader.u32()
            if action == 1:
                fields["amount"] = _u64(reader)
            elif action == 2:
                fields["date"] = reader.u32()
            elif action == 3:
                fields["date"], fields["new_owner"], fields["amount"] = reader.u32(), reader.text(), _u64(reader)
            elif action > 7:
                raise protocol.ProtocolError("house action %d is none" % action)
    elif request == REQ_EDIT_BOSS_SLOT:
        fields["slot"], fields["race"] = reader.u8(), reader.u32()
    elif request == REQ_INSPECT_OBJECT:
        location = reader.u8()
        fields["location"] = location
        if location == LOCATION_POSITION:
            fields["position"] = _position(reader)
        elif location in (LOCATION_NPC_TRADE, LOCATION_ITEM_INFO):
            fields["type_id"], fields["detail"] = reader.u16(), reader.u8()
        elif location == LOCATION_SAFE_TRADE:
            fields["side"], fields["index"] = reader.u8(), reader.u8()
        else:
            raise protocol.ProtocolError("inspection location %d is none" % location)
    elif request == REQ_INSPECT_PLAYER:
        fields["command"] = reader.u8()
        if 1 <= fields["command"] <= 5:
            fields["player"] = reader.u32()
    elif request == REQ_OPEN_MONSTER_CYCLOPEDIA_MONSTERS:
        fields["search"] = reader.u8()
        if fields["search"] == 0:
            fields["classification"] = reader.text()
        elif fields["search"] == 1:
            fields["races"] = [reader.u16() for _ in range(reader.u16())]
        else:
            raise protocol.ProtocolError("monster search %d is none" % fields["search"])
    elif request == REQ_OPEN_MONSTER_CYCLOPEDIA_RACE:
        fields["race"] = reader.u16()
    elif request == REQ_MONSTER_BONUS_EFFECT_ACTION:
        fields["charm"], fields["action"] = reader.u8(), reader.u8()
        if fields["action"] == 1:
            fields["race"] = reader.u16()
    elif request == REQ_OPEN_CYCLOPEDIA_CHARACTER_INFO:
        fields["character"], fields["page"] = reader.u32(), reader.u8()
        if fields["page"] in (PAGE_DEATHS, PAGE_KILLS):
            fields["entries_per_page"], fields["page_number"] = reader.u16(), reader.u16()
    return protocol.end_request(reader, fields)


def _u64(reader):
    low = reader.u32()
    return low | reader.u32() << 32


# --- the bestiary ------------------------------------------------------------------
# Race thresholds of the three knowledge grades (kills).
GRADES = (5, 25, 50)
# classification -> races (id, name, unlock state 0-4, kills); the unlock
# states 0 to 4 all occur.
CLASSIFICATIONS = (
    ("Beasts", ((1, "Loop Rat", 4, 260), (2, "Fiendish Boar", 3, 40), (3, "Grey Wolf", 2, 12),
                (4, "Cave Bear", 1, 2), (5, "Marsh Hare", 0, 0))),
    ("Undead", ((6, "Shade", 4, 51), (7, "Bone Walker", 0, 0))),
    ("Amphibics", ((8, "Pond Frog", 2, 9),)),
)
RACES = {race: (name, state, kills) for _, races in CLASSIFICATIONS for race, name, state, kills in races}
CLASSIFICATION_OF = {race[0]: name for name, races in CLASSIFICATIONS for race in races}
# The race whose details are new, announced once right after the world entry.
NEW_DETAILS_RACE = 2
GOLD_COIN = 130
LIGHT_RUNE = 189


def race_details(race):
    """What MonsterCyclopediaRace says of a race of the default world (its
    body cut at its unlock state); the text after the race id names the
    classification the client goes back to."""
    _, state, kills = RACES[race]
    return {"id": race, "name": CLASSIFICATION_OF[race], "progress": state, "kills": kills, "first": GRADES[0],
            "second": GRADES[1], "third": GRADES[2], "difficulty": race % 6, "rarity": race % 4,
            "loot": [(GOLD_COIN, 0, False, "gold coin", 1), (LIGHT_RUNE, 3, True, "light rune", 0),
                     (0, 4, False, "", 0)],
            "charm_points": 5 * race, "attack_range": race % 3, "flag": race % 2 == 1,
            "hit_points": 100 * race, "experience": 30 * race, "speed": 100 + race, "armour": race,
            "mitigation": (1.25, 2), "resistances": [(0, 100), (1, -10), (11, 50)],
            "locations": ["the lake shore", "the maze"], "bonus": None}


def classification_summary(classifications=CLASSIFICATIONS):
    return [(name, len(races), sum(1 for race in races if race[2] > 0)) for name, races in classifications]


# Charms: (id, name, description, kind, price); 0 and 1 are unlocked at the start,
# 0 assigned to race 1.
CHARMS = ((0, "Wound", "Wounds the creature.", 0, 600), (1, "Enflame", "Sets the creature on fire.", 0, 1000),
          (2, "Dodge", "Dodges an attack.", 1, 600), (3, "Gut", "More creature products.", 2, 800))
CHARM_POINTS = 1200
UNLOCKED_CHARMS = (0, 1)
ASSIGNED_CHARMS = {0: 1}
CHARM_REMOVAL_PRICE = 6000


# --- character pages ---------------------------------------------------------------
SECOND_PLAYER = 0x10000010
SECOND_PLAYER_NAME = "Party Lumen"
DEATHS = [(1767225600 + 3600 * n, "Killed at level %d by a loop rat." % (9 - n % 3)) for n in range(30)]
KILLS = [(1767225600 + 7200 * n, "Victim %d" % n, n % 5) for n in range(7)]
ACHIEVEMENTS = [(1, 1767225600, False, "", "", 0), (4, 1767229200, True, "Lake Diver", "Swam across the lake.", 3),
                (9, 1767232800, True, "Rat Catcher", "Caught a rat.", 1)]
OUTFITS = [(128, "Citizen", 1, 0, 0), (129, "Wanderer", 3, 1, 4711), (1102, "Crawler", 0, 2, 0)]
MOUNTS = [(1180, "Pony", 0, 0)]
SKINS = [(1103, "Boar Skin", 0, 0)]
TITLES = [(1, "Lake Diver", "Swam across the lake.", True, False), (2, "Rat Catcher", "Caught a rat.", False, True)]
BADGES = [(3, "Loyal"), (7, "Veteran")]
# The second player's equipment, inventory slot -> object name.
SECOND_PLAYER_EQUIPMENT = ((1, "leather_helmet"), (4, "chain_armor"), (6, "short_sword"))


def _general_statistics(character):
    level = character.get("game_level", character["level"] + 1)
    return {"experience": 4200 * level, "level": level, "level_percent": 55, "boosts": (100, 50, 0, 2520, 60),
            "store_boost": False, "hit_points": 185, "max_hit_points": 185, "mana": 90, "max_mana": 90,
            "soul": 100, "stamina": 2520, "food": 600, "training": 720, "speed": (220, 220),
            "capacity": (470000, 450000), "free_capacity": 400000,
            "skills": [(1, 12, 10, 11, 4550), (8, 20, 20, 0, 1000)], "magic_boosts": [(1, 2), (7, -1)]}


def _combat_statistics():
    return {"percent_skills": [(100 * n + 1, 50 * n) for n in range(8)], "values": [3 * n for n in range(22, 31)],
            "critical_chance": 5, "critical_extra": 7, "attack": 45, "element": 1, "converted_percent": 10,
            "converted_element": 4, "armour": 30, "defence": 28, "mitigation": (15.5, 1),
            "reductions": [(6, -20), (0, 5)], "concoctions": [(LIGHT_RUNE, 600)]}


def _store_purchases():
    return {"xp_boost": 3600, "daily_bonus": 1800, "blessings": [("Spiritual Shielding", 2)],
            "values": (3, 5, 1, True, 2), "jobs": [1, 3], "hireling_outfits": [("Butler", 1)],
            "house_objects": [(GOLD_COIN, "Gold Heap", 4)]}


class Cyclopedia:
    """One session's cyclopedia: answers the requests through send and keeps
    what they change."""

    def __init__(self, character, ids, send, scenario="normal", clock=time.time):
        self.character = character
        self.ids = ids
        self.send = send
        self.scenario = scenario
        self.clock = clock
        self.charm_points = CHARM_POINTS
        self.unlocked = set(UNLOCKED_CHARMS)
        self.assigned = dict(ASSIGNED_CHARMS)
        self.houses = {house["id"]: dict(house) for house in initial_houses(character["name"])}
        self.boss_kills = {boss: kills for boss, _, kills, _ in BOSSES}
        self.tracked = {boss for boss, _, _, tracked in BOSSES if tracked}
        self.tracked_races = {1}
        self.slots = [SLOT_FIRST, ("empty",), SLOT_BOOSTED]
        self.podium_sent = False
        self.names = {entry["id"]: name for name, entry in ids["objects"].items()}

    # --- answers ----------------------------------------------------------------------

    def entry_messages(self):
        """What follows the world entry: the race with new details and the highlight."""
        return sm.monster_cyclopedia_new_details(NEW_DETAILS_RACE) + sm.bosstiary_highlight(HIGHLIGHT_BOSS)

    def handle(self, fields):
        """Answers one decoded request; returns what it changed, for the transcript."""
        handler = getattr(self, "_" + fields["request"])
        return handler(fields)

    def _classifications(self):
        if self.scenario == "bestiary-2000":
            return HORDE
        return CLASSIFICATIONS

    def _OpenMonsterCyclopedia(self, fields):
        self.send(sm.monster_cyclopedia(classification_summary(self._classifications()))
                  + self.bonus_effects() + sm.resource_balance(RESOURCE_CHARM_POINTS, self.charm_points))

    def _OpenMonsterCyclopediaMonsters(self, fields):
        every = {race[0]: race for _, races in self._classifications() for race in races}
        if fields["search"] == 0:
            races = next((races for name, races in self._classifications() if name == fields["classification"]), ())
            title = fields["classification"]
        else:
            races = [every[race] for race in fields["races"] if race in every]
            title = ""
        self.send(sm.monster_cyclopedia_monsters(title, [(race, state, state % 3) for race, _, state, _ in races]))

    def _OpenMonsterCyclopediaRace(self, fields):
        if fields["race"] not in RACES:
            return {"refused": "no such race"}
        details = race_details(fields["race"])
        charm = next((charm for charm, race in self.assigned.items() if race == fields["race"]), None)
        details["bonus"] = ("assigned", charm, CHARM_REMOVAL_PRICE) if charm is not None else ("free", True)
        self.send(sm.monster_cyclopedia_race(details))

    def bonus_effects(self):
        effects = [(charm, name, description, kind, price, charm in self.unlocked,
                    (self.assigned[charm], CHARM_REMOVAL_PRICE) if charm in self.assigned else None)
                   for charm, name, description, kind, price in CHARMS]
        completed = [race for race, (_, state, _) in sorted(RACES.items()) if state == 4]
        return sm.monster_cyclopedia_bonus_effects(self.charm_points, effects, 255, completed)

    def _MonsterBonusEffectAction(self, fields):
        charm, action = fields["charm"], fields["action"]
        prices = {c[0]: c[4] for c in CHARMS}
        refused = None
        if charm not in prices:
            refused = "no such charm"
        elif action == 0:
            if charm in self.unlocked:
                refused = "already unlocked"
            elif self.charm_points < prices[charm]:
                refused = "too few charm points"
            else:
                self.charm_points -= prices[charm]
                self.unlocked.add(charm)
        elif action == 1:
            if charm not in self.unlocked or RACES.get(fields["race"], (None, 0))[1] != 4:
                refused = "charm locked or race not completed"
            elif fields["race"] in self.assigned.values():
                refused = "race has a charm"
            else:
                self.assigned[charm] = fields["race"]
        elif action == 2:
            if self.assigned.pop(charm, None) is None:
                refused = "charm not assigned"
        else:
            refused = "no such action"
        self.send(self.bonus_effects() + sm.resource_balance(RESOURCE_CHARM_POINTS, self.charm_points))
        return {"refused": refused, "charm_points": self.charm_points, "unlocked": sorted(self.unlocked),
                "assigned": {str(c): r for c, r in sorted(self.assigned.items())}}

    def _TrackBestiaryRace(self, fields):
        race, tracked = fields["race"], fields["tracked"]
        if race in self.boss_kills:
            (self.tracked.add if tracked else self.tracked.discard)(race)
            self.send(self.boss_tracker() + self.boss_tracking())
            return {"tracked_bosses": sorted(self.tracked)}
        if race not in RACES:
            return {"refused": "no such race"}
        (self.tracked_races.add if tracked else self.tracked_races.discard)(race)
        self.send(self.bestiary_tracker())
        return {"tracked_races": sorted(self.tracked_races)}

    def bestiary_tracker(self):
        return sm.bestiary_tracker(0, [(race, RACES[race][2], *GRADES, RACES[race][1] == 4)
                                       for race in sorted(self.tracked_races)])

    def boss_tracker(self):
        rarities = {boss: rarity for boss, rarity, _, _ in BOSSES}
        return sm.bestiary_tracker(1, [(boss, self.boss_kills[boss], *BOSS_UNLOCK_KILLS[rarities[boss]],
                                        self.boss_kills[boss] >= BOSS_UNLOCK_KILLS[rarities[boss]][2])
                                       for boss in sorted(self.tracked)])

    def boss_tracking(self):
        """The tracked bosses with their cooldowns: one running an hour
        from now, one that has run out, the rest without."""
        now = int(self.clock())
        ends = {BOSS_COOLDOWN_RUNNING: now + 3600, BOSS_COOLDOWN_OVER: now - 60}
        return sm.boss_tracking([(boss, ends.get(boss, 0)) for boss in sorted(self.tracked)])

    # --- character pages ----------------------------------------------------------------

    def _OpenCyclopediaCharacterInfo(self, fields):
        character, page = fields["character"], fields["page"]
        own = character in (0, self.character["creature_id"])
        if not own and character != SECOND_PLAYER:
            self.send(sm.cyclopedia_character_info(page, 1))
            return {"result": 1}
        if not own and page not in (0, 9):
            self.send(sm.cyclopedia_character_info(page, 2))
            return {"result": 2}
        if page > 11:
            self.send(sm.cyclopedia_character_info(page, 0))
            return {"result": 0}
        self.send(sm.cyclopedia_character_info(page, 0, self.page_body(page, own, fields)))
        return {"result": 0}

    def page_body(self, page, own, fields):
        c = self.character
        if page == 0:
            if own:
                look, colours, addons = c.get("game_outfit", (129, (5, 6, 7, 8), 3))
                return sm.character_page_base(c["name"], c["vocation"], c.get("game_level", c["level"] + 1),
                                              (look, colours, addons), True, "Lake Diver")
            return sm.character_page_base(SECOND_PLAYER_NAME, "Druid", 30, (128, (1, 2, 3, 4), 0), False, "")
        if page == 1:
            return sm.character_page_general(_general_statistics(c))
        if page == 2:
            return sm.character_page_combat(_combat_statistics())
        if page in (PAGE_DEATHS, PAGE_KILLS):
            entries = DEATHS if page == PAGE_DEATHS else KILLS
            per_page = max(1, fields["entries_per_page"])
            number = max(1, fields["page_number"])
            pages = max(1, -(-len(entries) // per_page))
            shown = entries[(number - 1) * per_page:number * per_page]
            writer = sm.character_page_deaths if page == PAGE_DEATHS else sm.character_page_kills
            return writer(number, pages, shown)
        if page == 5:
            return sm.character_page_achievements(35, 2, ACHIEVEMENTS)
        if page == 6:
            return sm.character_page_items([[(GOLD_COIN, 0, 1234)], [], [(LIGHT_RUNE, 0, 273)],
                                            [(self.ids["objects"]["backpack"]["id"], 0, 1)], []])
        if page == 7:
            return sm.character_page_appearances(OUTFITS, (10, 20, 30, 40), MOUNTS, (1, 2, 3, 4), SKINS)
        if page == 8:
            return sm.character_page_store(_store_purchases())
        if page == 9:
            return self.inspection_page(own)
        if page == 10:
            return sm.character_page_account((True, False, "Standin account", BADGES))
        return sm.character_page_titles(1, TITLES)

    def _equipment(self, own):
        if own:
            import containers
            slots = [(slot, name) for slot, (name, _) in sorted(containers.INVENTORY.items()) if slot != 3][:4]
        else:
            slots = SECOND_PLAYER_EQUIPMENT
        objects = []
        for slot, name in slots:
            entry = self.ids["objects"][name]
            thing = sm.Object(entry["id"], entry.get("class"), **({"count": 75} if entry.get("class") else {}))
            objects.append(sm.inspected_object(name.replace("_", " "), thing, [0, 0] if slot == 1 else [],
                                               [("Weight", "%d oz" % (10 * slot))], position=slot))
        return objects

    def inspection_page(self, own):
        if own:
            c = self.character
            look, colours, addons = c.get("game_outfit", (129, (5, 6, 7, 8), 3))
            player = (c["name"], (look, colours, addons), [("Level", str(c.get("game_level", c["level"] + 1)))])
        else:
            player = (SECOND_PLAYER_NAME, (128, (1, 2, 3, 4), 0), [("Level", "30"), ("Vocation", "Druid")])
        return sm.character_page_inspection(self._equipment(own), player)

    # --- inspection -----------------------------------------------------------------------

    def _InspectObject(self, fields):
        location = fields["location"]
        if location == LOCATION_POSITION:
            x, y, z = fields["position"]
            import containers
            if x != 0xFFFF:
                # A field of the world: its topmost object as it lay at the start.
                import world
                things = [thing for thing in world.World(self.character, self.ids).content(x, y, z)
                          if getattr(thing, "type_id", None) in self.names]
                if not things:
                    return {"refused": "nothing to inspect there"}
                type_id, window = things[-1].type_id, 0
                name, extra = self.names[type_id], {}
            elif y not in containers.INVENTORY:
                return {"refused": "nothing to inspect there"}
            else:
                name, extra = containers.INVENTORY[y]
                type_id, window = self.ids["objects"][name]["id"], 0
        elif location in (LOCATION_NPC_TRADE, LOCATION_ITEM_INFO):
            type_id, window = fields["type_id"], 1 if location == LOCATION_ITEM_INFO else 0
            if type_id not in self.names:
                return {"refused": "no such object type"}
            name, extra = self.names[type_id], {}
        else:
            return {"refused": "no trade open"}
        entry = self.ids["objects"][name]
        category = entry.get("class")
        extra = dict(extra)
        if category == "cumulative":
            extra.setdefault("count", 1)
        elif category == "liquid":
            extra.setdefault("liquid", 0)
        elif category == "container":
            extra.setdefault("flags", 0)
        thing = sm.Object(type_id, category, **extra)
        self.send(sm.inspection_list(0, window, 0, [sm.inspected_object(
            name.replace("_", " "), thing, [], [("Type", entry["kind"]), ("Id", str(type_id))])]))
        return {"window": window}

    def _InspectPlayer(self, fields):
        command = fields["command"]
        if command in INSPECT_COMMANDS_WITHOUT_PLAYER:
            return {}
        if fields.get("player") != SECOND_PLAYER:
            return {"refused": "no such player"}
        if command == INSPECT_COMMAND_INSPECT:
            player = (SECOND_PLAYER_NAME, (128, (1, 2, 3, 4), 0), [("Level", "30"), ("Vocation", "Druid")])
            self.send(sm.inspection_list(1, 0, SECOND_PLAYER, self._equipment(False), player))
        elif command == INSPECT_COMMAND_ASK:
            # The second player allows it at once.
            self.send(sm.inspection_state(SECOND_PLAYER, INSPECTION_STATE_ALLOWS_ME))
        else:
            self.send(sm.inspection_state(SECOND_PLAYER, command))
        return {}

    # --- houses -------------------------------------------------------------------------------

    def _CyclopediaHouseAction(self, fields):
        action = fields["action"]
        if action == 0:
            town = fields["town"]
            if town == "":
                shown = [h for h in self.houses.values()
                         if h.get("own") or h.get("offered_to_me") or h.get("own_bid")]
            else:
                shown = [h for h in self.houses.values() if h["town"] == town]
            own = next(iter(sorted(h["id"] for h in self.houses.values() if h.get("own"))), 0)
            self.send(sm.cyclopedia_static_house_data(own, (1, 0, 1, 3, 1, 2), [GUILD_HALL], [SHOP])
                      + sm.cyclopedia_current_house_data(sorted(shown, key=lambda h: h["id"])))
            return {"town": town, "houses": len(shown)}
        house = self.houses.get(fields["house"])
        result, outbid = self._house_action(house, fields)
        self.send(sm.cyclopedia_house_action_result(fields["house"], action, result, outbid)
                  + (sm.cyclopedia_current_house_data([house]) if house is not None and result == 0 else b""))
        return {"result": result, "state": house["state"] if house else None}

    def _house_action(self, house, fields):
        """Changes the house; returns the result code (0 done, else the
        reason the client names) and whether a bid was outbidden at once."""
        action = fields["action"]
        if action == 1:
            return self._bid(house, fields["amount"])
        state = house["state"] if house is not None else None
        if action in (2, 3, 4, 5) and not (house is not None and house.get("own")):
            return OWN_NOT_RENTED, False
        if action in (6, 7) and (state != 3 or not house.get("offered_to_me")):
            return INCOMING_NOT_OFFERED, False
        if action in (2, 3) and state != 2:
            return (OWN_MOVE_OUT_SCHEDULED if state == 4 else OWN_TRANSFER_SCHEDULED), False
        if action == 2:
            house.update(state=4, move_out_date=fields["date"], own_flag=0)
        elif action == 3:
            house.update(state=3, transfer_date=fields["date"], new_owner=fields["new_owner"], accepted=False,
                         price=fields["amount"], offered_to_me=False, offered_values=(0, 0), own_flag=0)
        elif action == 4:
            if state != 4:
                return OWN_NO_MOVE_OUT, False
            house["state"] = 2
        elif action == 5:
            if state != 3:
                return OWN_NO_TRANSFER, False
            house["state"] = 2
        elif action == 6:
            if house.get("accepted"):
                return INCOMING_ACCEPTED, False
            house["accepted"] = True
        elif action == 7:
            house.update(state=2, offered_to_me=False)
        return 0, False

    def _bid(self, house, amount):
        """A bid is a limit: the highest bid rises only as far as the rival's
        limit demands. A limit the rival's covers is outbidden at once; the
        player then holds the limit but not the auction."""
        if house is None or house["state"] != 0:
            return BID_NOT_AUCTIONED, False
        if house["bid_flags"]:
            return house["bid_flags"], False
        if house.get("own_bid") and amount <= house["limit"]:
            return BID_NOT_ABOVE_LIMIT, False
        held = house["bidder"] == self.character["name"]
        rival = house["bidder"] and not held
        if amount < HOUSE_MINIMUM_BID or (rival and amount <= house["bid"]):
            return BID_TOO_LOW, False
        if rival and amount <= house.get("rival_limit", 0):
            house.update(own_bid=True, limit=amount, bid=amount)
            return 0, True
        if not held:
            rising = max(house.get("rival_limit", 0), house["bid"]) + 1 if rival else HOUSE_MINIMUM_BID
            house.update(bidder=self.character["name"], bid=rising, rival_limit=0,
                         bid_end=house.get("bid_end") or AUCTION_END)
        house.update(own_bid=True, limit=amount)
        return 0, False

    # --- bosstiary -------------------------------------------------------------------------------

    def _OpenBosstiary(self, fields):
        entries = [(boss, rarity, self.boss_kills[boss], self.grade(boss), boss in self.tracked)
                   for boss, rarity, _, _ in BOSSES]
        data = sm.bosstiary_static_data(BOSS_UNLOCK_KILLS, BOSS_POINTS) + sm.bosstiary(entries)
        if not self.podium_sent:
            # Once per session: a podium notice the bosstiary shows and one of another kind.
            self.podium_sent = True
            data += sm.show_message_dialog(DIALOG_PODIUM_RECEIVED, PODIUM_TEXT)
            data += sm.show_message_dialog(DIALOG_OTHER, OTHER_DIALOG_TEXT)
        self.send(data)

    def grade(self, boss):
        rarity = next(r for b, r, _, _ in BOSSES if b == boss)
        return sum(1 for needed in BOSS_UNLOCK_KILLS[rarity] if self.boss_kills[boss] >= needed)

    def selectable(self):
        placed = {slot[1] for slot in self.slots if slot[0] == "boss"}
        return [(boss, rarity) for boss, rarity, _, _ in BOSSES if self.grade(boss) >= 1 and boss not in placed]

    def boss_slots(self):
        return sm.boss_slots(*BOSS_SLOT_POINTS, self.slots, self.selectable())

    def _OpenBossSlots(self, fields):
        self.send(self.boss_slots())

    def _EditBossSlot(self, fields):
        slot, race = fields["slot"], fields["race"]
        refused = None
        if slot not in (1, 2):
            refused = "no such slot"
        elif self.slots[slot - 1][0] == "locked":
            refused = "slot locked"
        elif race not in dict(self.selectable()):
            refused = "boss not selectable"
        else:
            rarity = next(r for b, r, _, _ in BOSSES if b == race)
            self.slots[slot - 1] = ("boss", race, rarity, self.boss_kills[race], 25, 1, self.grade(race), 50000,
                                    False)
        self.send(self.boss_slots())
        return {"refused": refused, "slots": [list(s[:2]) for s in self.slots]}


# --- houses ---------------------------------------------------------------------------------------
# The houses and towns of the generated static data, every one of them, so
# that the client lists none as still updating: Oakford's three houses and
# the world's house (200, the player's own, east of the spawn); Saltmere's
# eight houses (410 on), its keep (300) and its cellar (301).
TOWNS = ("Oakford", "Saltmere")
GUILD_HALL = 300
SHOP = 102
HOUSE_MINIMUM_BID = 1000
AUCTION_END = 1799971200
AUCTION_BIDDER = "Rider Quen"
# The rival's hidden limit on house 100: a limit up to it is outbidden at once.
AUCTION_BIDDER_LIMIT = 8000
# Result codes as the client words them: a bid lower than the highest bid or
# the minimum, a limit not above the own one, a house not up for auction; a
# house the player does not rent, a move-out or transfer already scheduled,
# none to cancel; a transfer not offered to the player, or already accepted.
BID_TOO_LOW, BID_NOT_ABOVE_LIMIT, BID_NOT_AUCTIONED = 5, 6, 9
OWN_NOT_RENTED, OWN_MOVE_OUT_SCHEDULED, OWN_TRANSFER_SCHEDULED = 1, 2, 3
OWN_NO_MOVE_OUT, OWN_NO_TRANSFER = 18, 19
INCOMING_NOT_OFFERED, INCOMING_ACCEPTED = 1, 2
# House 415's disable-bid reason: the player already bids in that town.
BID_ELSEWHERE_IN_TOWN = 17


def initial_houses(player):
    """The two towns' houses in every state; one is the player's own, one is
    offered to the player by transfer, one is a guild hall."""
    base = {"rentable": True}
    return [
        dict(base, id=100, town="Oakford", state=0, bidder=AUCTION_BIDDER, own_bid=False, bid_flags=0,
             bid_end=AUCTION_END, bid=5000, rival_limit=AUCTION_BIDDER_LIMIT),
        dict(base, id=101, town="Oakford", state=0, bidder="", own_bid=False, bid_flags=0),
        dict(base, id=102, town="Oakford", state=1),
        dict(base, id=200, town="Oakford", state=2, tenant=player, paid_until=1799971200, own=True,
             own_values=(1, 0)),
        dict(base, id=410, town="Saltmere", state=3, tenant="Rider Quen", paid_until=1801440000, own=False,
             transfer_date=1801440000, new_owner=player, accepted=False, price=250000, offered_to_me=True,
             offered_values=(1, 1)),
        dict(base, id=411, town="Saltmere", state=4, tenant="Party Lumen", paid_until=1801440000, own=False,
             move_out_date=1801440000),
        dict(base, id=412, town="Saltmere", state=1, rentable=False),
        dict(base, id=413, town="Saltmere", state=2, tenant="Skull Marked", paid_until=1799971200, own=False),
        dict(base, id=GUILD_HALL, town="Saltmere", state=2, tenant="Standin Guild", paid_until=1801440000,
             own=False),
        dict(base, id=301, town="Saltmere", state=1),
        dict(base, id=414, town="Saltmere", state=0, bidder="Party Lumen", own_bid=False, bid_flags=0,
             bid_end=AUCTION_END + 86400, bid=2500),
        dict(base, id=415, town="Saltmere", state=0, bidder="", own_bid=False, bid_flags=BID_ELSEWHERE_IN_TOWN),
        dict(base, id=416, town="Saltmere", state=2, tenant="Rider Quen", paid_until=1801440000, own=False),
        dict(base, id=417, town="Saltmere", state=1),
    ]


# --- bosstiary ------------------------------------------------------------------------------------
# (grade 1, 2, 3) kills and boss points for banes, archfoes and nemeses.
BOSS_UNLOCK_KILLS = ((5, 15, 30), (2, 4, 8), (1, 2, 3))
BOSS_POINTS = ((5, 15, 60), (10, 30, 120), (40, 120, 480))
# 17 bosses (race, rarity, kills, tracked): every rarity and grade; the races are the generated
# boss table's (5000 on), so the client finds their names and outfits.
BOSSES = tuple((5000 + n, n % 3, (0, 1, 2, 5, 16, 31)[n % 6], n in (0, 4)) for n in range(17))
HIGHLIGHT_BOSS = 5004
BOSS_COOLDOWN_RUNNING, BOSS_COOLDOWN_OVER = 5000, 5004
BOSS_SLOT_POINTS = (1500, 2500, 25, 30)
SLOT_FIRST = ("boss", 5003, 0, 5, 25, 1, 1, 50000, False)
SLOT_BOOSTED = ("boss", 5016, 1, 16, 50, 2, 3, 0, True)
PODIUM_TEXT = "You received a free podium for your first boss of mastery grade."
OTHER_DIALOG_TEXT = "A notice of another kind."


# --- scenarios ------------------------------------------------------------------------------------
HORDE = (("Horde", tuple((10000 + n, "Horde %04d" % n, n % 5, n) for n in range(2000))),)


def horde_messages():
    """Scenario "bestiary-2000": the cyclopedia of one classification of 2,000 races."""
    return sm.monster_cyclopedia(classification_summary(HORDE))


def edge_message_list(character, ids):
    """Scenario "cyclopedia-edge", message by message: each value outside
    its table, pages past the end and counts over 8 and 16 bits."""
    name = character["name"]
    general = _general_statistics(character)
    general["magic_boosts"] = [(12, 3)]
    combat = _combat_statistics()
    combat["element"], combat["converted_element"] = 12, 12
    combat["reductions"] = [(12, 7)]
    rune = sm.Object(LIGHT_RUNE, "cumulative", count=3)
    house = {"id": 9009, "rentable": True, "state": 9, "town": "Standin"}
    return [
        sm.cyclopedia_character_info(13, 0),
        sm.cyclopedia_character_info(0, 4),
        sm.cyclopedia_character_info(1, 0, sm.character_page_general(general)),
        sm.cyclopedia_character_info(2, 0, sm.character_page_combat(combat)),
        sm.cyclopedia_character_info(PAGE_KILLS, 0, sm.character_page_kills(1, 1, [(1767225600, "Edge Victim", 7)])),
        sm.cyclopedia_character_info(PAGE_DEATHS, 0, sm.character_page_deaths(5, 2, [])),
        sm.cyclopedia_character_info(7, 0, sm.character_page_appearances([(128, "Citizen", 0, 9, 0)], (1, 2, 3, 4),
                                                                          [], (0, 0, 0, 0), [])),
        sm.cyclopedia_character_info(5, 0, sm.character_page_achievements(
            70000 & 0xFFFF, 300, [(n, 1767225600, False, "", "", 0) for n in range(300)])),
        sm.cyclopedia_character_info(9, 0, sm.character_page_inspection(
            [sm.inspected_object("light rune", rune, [], [], position=0)], (name, (128, (1, 2, 3, 4), 0), []))),
        sm.inspection_list(1, 1, 0, [sm.inspected_object("light rune", rune, [], [], position=0)],
                           (name, (128, (1, 2, 3, 4), 0), [])),
        sm.cyclopedia_current_house_data([house]),
        sm.bosstiary([(5000, 3, 70000, 5, True), (5001, 255, 0, 0, False)]),
        sm.monster_cyclopedia_monsters("Beasts", [(n + 1, n % 5, 3) for n in range(300)]),
        sm.bestiary_tracker(7, [(1, 70000, 5, 25, 50, True)]),
    ]


def edge_messages(character, ids):
    return b"".join(edge_message_list(character, ids))
