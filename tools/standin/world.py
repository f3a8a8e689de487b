#!/usr/bin/env python3
"""The small world the stand-in game server sends when a character enters
it: the map around the character, the character's own data and the light.

Described as data (which things stand on which field, which values the player
data carries) and written by servermessages.py, so the client's golden test
can build the messages it expects from the same description. Object types
come from ids.json by name; an entry with a "class" there carries the data of
that category on the wire (see servermessages.OBJECT_CATEGORIES).
"""

import random

import servermessages as sm

PLAYER_POSITION = (1000, 1000, 7)
SPAWN = PLAYER_POSITION
AMBIENT_LIGHT = (250, 215)
# The world spans 64 x 48 fields around the spawn on floors 7 and 6;
# outside it there are no fields (and nothing to walk on).
WORLD_WEST, WORLD_EAST = -32, 31
WORLD_NORTH, WORLD_SOUTH = -24, 23
FLOORS = (6, 7)
PLAYER_SPEED = 220


def object_of(ids, name, **extra):
    entry = ids["objects"][name]
    return sm.Object(entry["id"], entry.get("class"), **extra)


def player_creature(character):
    """The character as it stands on its own field, in the outfit it plays
    with (not the one of the web list)."""
    look, (head, body, legs, feet), addons = character["game_outfit"]
    return sm.new_creature(character["creature_id"], character["name"], look, head=head, body=body, legs=legs,
                           feet=feet, addons=addons, vocation=character["vocation_id"], speed=PLAYER_SPEED)


# --- the land, as offsets (dx, dy) from the spawn on floor 7 ----------------------------
# Grounds: paths along the spawn's row and column, a lake to the south-east
# with a shore border (bank and clip) on the grass around it, sand to the
# west, grass elsewhere; inside the house a wooden floor, and its roof on
# floor 6 above it.
LAKE = ((5, 14), (3, 12))                   # dx range, dy range (inclusive)
SAND_WEST_OF = -5
HOUSE = ((12, 18), (-4, -1))                # walls around, floor inside, door below
HOUSE_DOOR = (15, -1)
WALL_ROW = -5                               # a wall row north of the spawn, open on the path
CORRIDOR = (0, (-20, -6))                   # the path north: a straight walled corridor
MAZE = ((-20, -2), (-22, -7))               # a maze west of the corridor, open to it at MAZE_DOOR
MAZE_DOOR = (-1, -13)
CLOSED_ROOM = ((3, 7), (-12, -9))           # walls around, no door
# Single things beside the paths, bottom to top after the ground.
PLACED = {
    (1, 1): [("gold_coin", {"count": 25})],
    (-1, 1): [("vial", {"liquid": 10})],
    (1, -1): [("bag", {"flags": 2, "content": 3})],
    (2, 2): [("flowers", {})], (-3, 1): [("flowers", {})], (3, -2): [("flowers", {})],
    (-1, -1): [("pillar", {})],             # bottom, unpassable: the step north-west is blocked
    (2, -3): [("canopy", {})],              # top
    (3, -3): [("pillar", {})],
    (4, -3): [("glass_pane", {})],          # translucent
    (5, -3): [("ivy", {})],                 # dont_hide
    (6, -3): [("hedge", {})],               # unsight
    (7, -3): [("lamp", {})],                # light
    (2, -1): [("action_none", {})], (3, -1): [("action_look", {})], (4, -1): [("action_use", {})],
    (5, -1): [("action_open", {})], (6, -1): [("action_autowalk", {})],
    (2, -4): [("signpost", {})], (3, -4): [("lever", {})],                  # lens-help ids
    (4, -4): [("corpse", {"flags": 2, "content": 2})],                      # a corpse that is a container
    (-2, 4): [("rug", {})],                 # a 64 x 64 lying object
    (-4, 2): [("depot", {"flags": 2, "content": 4})],                       # the depot, its four objects
    (-5, 2): [("stash", {})],                                               # the supply stash beside it
}
# The map's containers (containers.py opens them) and the stash.
BAG_AT, CORPSE_AT, DEPOT_AT, STASH_AT = (1, -1), (4, -4), (-4, 2), (-5, 2)
# The monster's loop around the rug: it crosses the rug's northern (-2, 3)
# and western (-3, 4) neighbours.
MONSTER_LOOP = ((-3, 3), (-2, 3), (-1, 3), (-1, 4), (-1, 5), (-2, 5), (-3, 5), (-3, 4))
MONSTER_STEP_MS = 1200


def monster_loop():
    """The monster's loop as fields of the world."""
    return [(SPAWN[0] + dx, SPAWN[1] + dy, SPAWN[2]) for dx, dy in MONSTER_LOOP]


def _maze_walls(seed=40):
    """A maze of 9 x 7 cells carved by a seeded walk, as the set of its wall
    offsets; the door to the corridor and the fields of the cells stay open."""
    (x0, x1), (y0, y1) = MAZE
    cells_x, cells_y = (x1 - x0) // 2, (y1 - y0) // 2
    open_fields = set()
    rng = random.Random(seed)
    stack = [(0, 0)]
    seen = {(0, 0)}
    while stack:
        cx, cy = stack[-1]
        open_fields.add((x0 + 1 + 2 * cx, y0 + 1 + 2 * cy))
        options = [(cx + ox, cy + oy) for ox, oy in ((1, 0), (-1, 0), (0, 1), (0, -1))
                   if 0 <= cx + ox < cells_x and 0 <= cy + oy < cells_y and (cx + ox, cy + oy) not in seen]
        if not options:
            stack.pop()
            continue
        nx, ny = rng.choice(options)
        open_fields.add((x0 + 1 + cx + nx, y0 + 1 + cy + ny))
        seen.add((nx, ny))
        stack.append((nx, ny))
    open_fields.add(MAZE_DOOR)
    open_fields.add((MAZE_DOOR[0] - 1, MAZE_DOOR[1]))
    return {(x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1) if (x, y) not in open_fields}


def _inside(dx, dy, box):
    (x0, x1), (y0, y1) = box
    return x0 <= dx <= x1 and y0 <= dy <= y1


def _border(dx, dy, box):
    (x0, x1), (y0, y1) = box
    return _inside(dx, dy, box) and (dx in (x0, x1) or dy in (y0, y1))


MAZE_WALLS = _maze_walls()


def land(dx, dy, z):
    """The names of the things on a field, bottom first, without creatures
    and the placed single things; [] where there is no field."""
    if not (WORLD_WEST <= dx <= WORLD_EAST and WORLD_NORTH <= dy <= WORLD_SOUTH):
        return []
    if z == 6:
        return ["roof"] if _inside(dx, dy, HOUSE) else []
    if z != 7:
        return []
    if _inside(dx, dy, HOUSE):
        names = ["wooden_floor"]
        if _border(dx, dy, HOUSE) and (dx, dy) != HOUSE_DOOR:
            names.append("stone_wall")
        return names
    if _inside(dx, dy, LAKE):
        return ["water"]
    if dy == 0 or dx == 0:
        names = ["stone_path"]
    elif dx <= SAND_WEST_OF:
        names = ["sand"]
    else:
        names = ["grass"]
        (lx0, lx1), (ly0, ly1) = LAKE
        if lx0 - 1 <= dx <= lx1 + 1 and ly0 - 1 <= dy <= ly1 + 1:
            names.append("shore")
    if dy == WALL_ROW and dx != 0:
        names.append("stone_wall")
    corridor_x, (cy0, cy1) = CORRIDOR
    if abs(dx - corridor_x) == 1 and cy0 <= dy <= cy1 and (dx, dy) != MAZE_DOOR:
        names.append("stone_wall")
    if (dx, dy) in MAZE_WALLS or _border(dx, dy, CLOSED_ROOM):
        names.append("stone_wall")
    return names


# --- the creatures ------------------------------------------------------------------------
# Offsets from the spawn, ids and records (see servermessages.CREATURE_DEFAULTS).
# The own character's summon is added per character (its master is the character).
CREATURES = (
    {"id": 0x80000001, "at": (-3, -2), "name": "Ysolde", "creature_type": 2, "look": 128,
     "colours": (10, 20, 30, 40), "npc_category": 2},                                   # speech flag
    {"id": 0x80000002, "at": (-4, -1), "name": "Hireling Tam", "creature_type": 2, "look": 129,
     "colours": (1, 2, 3, 4), "npc_category": 7},                                       # hireling
    {"id": 0x40000001, "at": MONSTER_LOOP[0], "name": "Loop Rat", "creature_type": 1, "look": 1102,
     "speed": 180, "walks": "loop"},
    {"id": 0x10000010, "at": (2, 3), "name": "Party Lumen", "creature_type": 0, "look": 128,
     "colours": (5, 6, 7, 8), "light": (6, 215), "party": 3, "vocation": 2},           # party member with light
    {"id": 0x10000011, "at": (3, 3), "name": "Skull Marked", "creature_type": 0, "look": 129,
     "colours": (9, 10, 11, 12), "addons": 3, "skull": 3, "party": 1, "guild": 2, "vocation": 4,
     "icons": ((3, 0, 12),)},                                                           # player icon 3, value 12
    {"id": 0x40000002, "at": (4, 2), "name": "Fiendish Boar", "creature_type": 1, "look": 1103,
     "icons": ((5, 1, 0),)},                                                            # fiendish creature icon
    {"id": 0x40000003, "at": (-6, -3), "name": "Shade", "creature_type": 1, "look": 1173},
    {"id": 0x10000012, "at": (-7, -3), "name": "Rider Quen", "creature_type": 0, "look": 1174,
     "colours": (20, 30, 40, 50), "mount": 1180, "mount_colours": (1, 2, 3, 4), "vocation": 1},  # mounted
)
SUMMON = {"id": 0x40000100, "at": (-2, -1), "name": "Familiar", "creature_type": 3, "look": 1102}


def creature_records(character):
    """{creature id: {"position", "direction", "creature", "walks"}} of the
    world's creatures at the start, the character's summon included."""
    px, py, pz = SPAWN
    records = {}
    for entry in CREATURES + (dict(SUMMON, master=character["creature_id"],
                                   second_master=character["creature_id"]),):
        details = {key: value for key, value in entry.items() if key not in ("id", "at", "walks")}
        records[entry["id"]] = {"position": (px + entry["at"][0], py + entry["at"][1], pz), "direction": 2,
                                "creature": sm.Creature(sm.CREATURE_UNKNOWN, entry["id"], **details),
                                "walks": entry.get("walks")}
    return records


class World:
    """The world one character enters: the land with its placed things as
    objects, its creatures and the own character, and what blocks a step.
    Scenarios change it (see scenario.py)."""

    def __init__(self, character, ids, scenario_name="normal"):
        self.character = character
        self.ids = ids
        self.scenario = scenario_name
        self.spawn = SPAWN
        self.player_id = character["creature_id"]
        self.creatures = creature_records(character)
        self._objects = {}
        self.extra = {}
        if scenario_name == "crowd":
            self._crowd()

    def player_record(self):
        return player_creature(self.character)

    def _object(self, name, **extra):
        key = (name, tuple(sorted(extra.items())))
        if key not in self._objects:
            self._objects[key] = object_of(self.ids, name, **extra)
        return self._objects[key]

    def terrain(self, x, y, z):
        """The objects on a field, bottom first, without creatures."""
        dx, dy = x - SPAWN[0], y - SPAWN[1]
        things = [self._object(name) for name in land(dx, dy, z)]
        if z == SPAWN[2]:
            things += [self._object(name, **extra) for name, extra in PLACED.get((dx, dy), ())]
            things += self.extra.get((dx, dy), [])
        return things

    def content(self, x, y, z):
        """The things on a field at the start, creatures included (each as
        an unknown creature)."""
        things = list(self.terrain(x, y, z))
        if (x, y, z) == SPAWN:
            things.append(player_creature(self.character))
        for entry in self.creatures.values():
            if entry["position"] == (x, y, z):
                things.append(entry["creature"])
        return things

    def blocked_by(self, position, things):
        """Why the own character or a creature cannot enter a field with these
        things, or None."""
        if not things:
            return "no field"
        if self.scenario == "hidden-wall" and position == (SPAWN[0] + 1, SPAWN[1], SPAWN[2]):
            return "hidden wall"
        for thing in things:
            entry = self._entry(thing.type_id)
            if entry.get("unpassable"):
                return "%s there" % entry["name"]
        return None

    def _entry(self, type_id):
        for name, entry in self.ids["objects"].items():
            if entry["id"] == type_id:
                return dict(entry, name=name)
        return {}

    def ground_speed(self, position):
        for thing in self.terrain(*position):
            entry = self._entry(thing.type_id)
            if entry.get("kind") == "ground":
                return entry.get("ground_speed", 0)
        return 0

    # --- scenario "crowd" ---------------------------------------------------------
    def _crowd(self):
        """50 creatures over the view, every third walking, and nine things on
        every field of grass, sand or path in view: with a creature, the ten a
        field holds at most."""
        px, py, pz = SPAWN
        rng = random.Random(50)
        free = [(dx, dy) for dx in range(-8, 10) for dy in range(-6, 8)
                if land(dx, dy, pz)[-1] in ("grass", "sand") and (dx, dy) not in PLACED
                and (dx, dy) not in MONSTER_LOOP]
        rng.shuffle(free)
        looks = (128, 129, 1102, 1103, 1173, 1174)
        taken = {entry["position"] for entry in self.creatures.values()}
        count = 0
        for dx, dy in free:
            if count == 50:
                break
            if (px + dx, py + dy, pz) in taken:
                continue
            cid = 0x40001000 + count
            self.creatures[cid] = {"position": (px + dx, py + dy, pz), "direction": count % 4,
                                   "creature": sm.Creature(sm.CREATURE_UNKNOWN, cid, creature_type=1,
                                                           name="Crowd %d" % count, look=looks[count % len(looks)],
                                                           speed=150 + count),
                                   "walks": "wander" if count % 3 == 0 else None}
            count += 1
        pile = ("flowers", "canopy", "glass_pane", "ivy", "action_none", "action_look", "signpost", "lever")
        for dx in range(-8, 10):
            for dy in range(-6, 8):
                if land(dx, dy, pz)[-1] in ("grass", "sand", "stone_path") and (dx, dy) not in PLACED:
                    things = [self._object(pile[(dx * 7 + dy * 3 + i) % len(pile)]) for i in range(7)]
                    things.append(self._object("gold_coin", count=1 + (dx + dy) % 100))
                    self.extra[(dx, dy)] = things


# --- scenario "effects" --------------------------------------------------------------------
# Right after the world packets, one packet: graphical effects at once and
# after 500 ms, a missile, a positioned sound, then the removal of an effect.
EFFECTS = {
    "start": (-2, -2),
    "effects": (((-2, -2), 13, 0), ((0, -1), 2, 500)),       # (offset, effect id, delay ms)
    "missile": ((0, -1), (3, 1), 1),                          # from, to, missile id
    "sound": ((1, 0), 101, 2),                                # where, sound effect id, source
    "removed": ((-2, -2), 13),
}


# What the world sends at its entry in scenario "normal", after the map and
# player data: sound triggers, the player's states, unjustified points and
# premium features.
ENTRY_SOUND_TRIGGERS = ((0, 1), (1, 1))           # (kind, id): ambience stream 1, music template 1
ENTRY_PLAYER_STATE = ((1, 4), 0)                  # states, level
ENTRY_UNJUSTIFIED_POINTS = ((20, 3), (45, 9), (10, 25), 7)
ENTRY_PREMIUM_TRIGGER = (2, 5)

# Scenario "sound-triggers": every trigger kind, id 0, a kind without id
# (3), an id above 65,535 (sent as its low 16 bits), then positioned sounds
# of the kinds 0 to 2 at (1, 0), (2, 0) and (3, 0), with and without a source.
SOUND_TRIGGERS = ((0, 1), (1, 3), (2, 101), (0, 0), (1, 0), (2, 0), (3, None), (2, 0x10000 + 50),
                  (1, 0x10000 + 1))
POSITIONED_SOUNDS = (((1, 0), 101, None, 0), ((2, 0), 102, 2, 1), ((3, 0), 100, 1, 2))  # where, id, source, kind


# Scenario "tutorial-hints": every hint id the client knows.
TUTORIAL_HINTS = tuple(range(12))


# Scenario "map-data": one CyclopediaMapData message of every part, and one
# of a kind (11) that has none. Offsets are from the spawn.
MAP_DATA = {
    "static_marker": ((3, -4), 7, "Lever"),
    "area_unlock": (((12, 0, 0), (13, 2, 55), (14, 3, 100)), (12, 13), (99,)),
    "raid": ((-6, -3), 0),
    "imminent_raid": ((3, 21, 1), (4, 22, 0)),
    "viewpoints": (12, 3, (((0, -20), 0), ((-1, -13), 1))),
    "passage": ((15, -1), (12, 14)),
    "sub_area_monsters": ((120, ((1, True, 0), (2, False, 1), (3, True, 2))), (121, ())),
    "monster_knowledge": (3, True),
    "area_donations": (1 << 40, ((12, True, 5000), (13, False, 0))),
    "player_area": 12,
}


def map_data_messages():
    d = MAP_DATA
    at = _spawn_offset
    marker, icon, label = d["static_marker"]
    raid, change = d["raid"]
    area, value, found = d["viewpoints"]
    passage, areas = d["passage"]
    messages = [sm.map_static_marker(at(marker), icon, label), sm.map_area_unlock(*d["area_unlock"]),
                sm.map_raid(at(raid), change)]
    messages += [sm.map_imminent_raid(*entry) for entry in d["imminent_raid"]]
    messages += [sm.map_viewpoints(area, value, [(at(where), kind) for where, kind in found]),
                 sm.map_passage(at(passage), areas), sm.map_sub_area_monsters(d["sub_area_monsters"]),
                 sm.map_monster_knowledge(*d["monster_knowledge"]), sm.map_area_donations(*d["area_donations"]),
                 sm.map_player_area(d["player_area"]), sm.map_data_of_no_kind(11)]
    return messages


# The character's cyclopedia map at entry, so that the map names where it
# stands: area 1 of the generated map ("Oakford Vale", around the spawn) 40 %
# explored, its sub-area 10 fully explored and 11 (under the spawn)
# unlockable.
ENTRY_MAP_DATA = {"area_unlock": (((1, 1, 40),), (10,), (11,)), "player_area": 1}


def entry_map_messages():
    """The cyclopedia map's data at entry (ENTRY_MAP_DATA)."""
    return sm.map_area_unlock(*ENTRY_MAP_DATA["area_unlock"]) + sm.map_player_area(ENTRY_MAP_DATA["player_area"])


def entry_sound_messages():
    """The entry's sound triggers (ENTRY_SOUND_TRIGGERS)."""
    return b"".join(sm.sound_trigger(kind, sound_id) for kind, sound_id in ENTRY_SOUND_TRIGGERS)


def entry_messages():
    return (entry_sound_messages() + sm.player_state(*ENTRY_PLAYER_STATE) + sm.unjustified_points(*ENTRY_UNJUSTIFIED_POINTS)
            + sm.premium_trigger(ENTRY_PREMIUM_TRIGGER) + entry_map_messages())


def sound_trigger_messages():
    data = b"".join(sm.sound_trigger(kind, sound_id) for kind, sound_id in SOUND_TRIGGERS)
    effects = sm.Effects(_spawn_offset((1, 0)))
    for where, sound_id, source, kind in POSITIONED_SOUNDS:
        effects.sound(_spawn_offset(where), sound_id, source=source, kind=kind)
    return data + effects.message()


def _spawn_offset(offset):
    return (SPAWN[0] + offset[0], SPAWN[1] + offset[1], SPAWN[2])


def effect_messages():
    effects = sm.Effects(_spawn_offset(EFFECTS["start"]))
    for offset, effect_id, delay in EFFECTS["effects"]:
        effects.effect(_spawn_offset(offset), effect_id, delay)
    origin, target, missile = EFFECTS["missile"]
    effects.missile(_spawn_offset(origin), _spawn_offset(target), missile)
    where, sound, source = EFFECTS["sound"]
    effects.sound(_spawn_offset(where), sound, source=source)
    where, effect_id = EFFECTS["removed"]
    return effects.message() + sm.remove_graphical_effect(_spawn_offset(where), effect_id)


def field_content(character, ids):
    """Function (x, y, z) -> the things on that field at the start, bottom
    first: see World and the land above."""
    return World(character, ids).content


def player_basic(character):
    """Arguments of servermessages.player_data_basic. A character past the
    tutorial has reached the main land (the prey dialog and the reward wall
    need it); one still to play the tutorial has not. The known spells are
    the character's "game_spells", none without."""
    return {"premium": character.get("game_premium", True), "vocation": character["vocation_id"] % 10,
            "promoted": character["game_promoted"], "flag": not character.get("tutorial", False),
            "spells": tuple(character.get("game_spells", ()))}


def player_current(character):
    """Values of servermessages.player_data_current."""
    return {"hitpoints": 185, "max_hitpoints": 185, "capacity": 47000, "experience": 4200,
            "level": character["game_level"], "level_percent": 30, "experience_rate_1": 100,
            "experience_rate_2": 100, "experience_rate_3": 100, "experience_rate_4": 100,
            "mana": 90, "max_mana": 90, "soul": 100, "value_14": 2520, "value_15": 220,
            "value_16": 220, "value_17": 0, "value_18": 0, "flag_19": False}


def world_messages(character, ids, full_map=None, light=AMBIENT_LIGHT):
    """The messages of entering the world, one bytes object each: world
    entered, the full map with the own character, basic and current player
    data, ambient light. full_map: the map message of a running session's
    world (by default the world at the start)."""
    return [sm.single(sm.OP_WORLD_ENTERED),
            full_map or sm.full_map(*PLAYER_POSITION, field_content(character, ids)),
            sm.player_data_basic(**player_basic(character)),
            sm.player_data_current(player_current(character)),
            sm.ambient_light(*light)]


def build_world_packets(character, ids, full_map=None, light=AMBIENT_LIGHT):
    """The packets of entering the world: the map in one, the player data and
    the light in the other."""
    messages = world_messages(character, ids, full_map, light)
    return [b"".join(messages[:2]), b"".join(messages[2:])]


# --- scenario "player-state" -----------------------------------------------------------
# After the world packets one more packet carries, in this order, one message
# of each own-character kind not sent yet (login success, world entered and
# both player-data messages came before), the spell modifications, a premium
# trigger and a modal dialog. The values are the stand-in's contract with the
# client's live-session test.

PLAYER_STATES = (0, 2, 14)                  # poisoned, electrified, protection zone
PLAYER_STATE_LEVEL = 3                      # adds the state 105
BASE_SPEED = 230
CURRENT_SPEED = 260
SNAP_BACK_DIRECTION = 3                     # west
TACTICS = (3, True, False, 2)               # defensive, chase, not secure, yellow hand
OUTFIT_DIALOG = {
    "current": (128, (10, 20, 30, 40), 1), "mount_look": 0, "mount_colours": (0, 0, 0, 0), "summon": 0,
    "outfits": ((128, "Citizen", 1, 0, 0), (129, "Wanderer", 3, 1, 4711)),
    "mounts": (), "summons": (), "mode": 0, "mounted": False, "random_mount": True,
}
PODIUM = {
    "podium": (0, (0, 0, 0, 0), 0, 150), "podium_value": 3,
    "skins": ((17, "Grey Wolf", 129, (1, 2, 3, 4), 0),),
    "socket": ((1001, 1000, 7), 5, 150, True, False, 2),
}
SKILLS = {
    "skills": ((12, 10, 11, 4550), (15, 14, 14, 1000), (16, 15, 15, 2000), (70, 68, 69, 3000),
               (17, 16, 16, 4000), (20, 19, 19, 5000), (65, 60, 61, 6000), (13, 12, 12, 7000)),
    "percent_skills": ((150, 100), (250, 200), (300, 300), (50, 25)),
    "boosts": ((1, 2), (7, -1)),
    "forge_skills": ((100, 100), (200, 150), (0, 0), (0, 0)),
    "total_capacity": 470000, "base_capacity": 450000,
}
SPELL_DELAY = (1, 2000)                     # exura, milliseconds
SPELL_GROUP_DELAY = (2, 1000)               # healing group, milliseconds
MULTI_USE_DELAY = 1500
BLESSINGS = ((1, 4), 2)                     # adventurer and wisdom of solitude, partial
SWITCH_PRESET = 4                           # the druid hotkey set
BANK_GOLD = (0, 1234567)                    # resource 0: bank gold
HIRELING_NAME_CHANGE = (0x40000001, 0x50000002)
PASSIVE_ABILITY = (1, 30, 120, True)        # ability 1, cooldown kind
SPELL_MODIFICATIONS = ((1, 0, 5), (6, 1, -1000), (1, 1, -500))
PREMIUM_FEATURES = (3, 6, 17)
# The default buttons are positions in the button list ("Go" and the second).
MODAL_DIALOG = {
    "dialog_id": 4242, "title": "Ferry", "message": "Where do you want to go?",
    "buttons": (("Go", 1), ("Cancel", 2)), "choices": (("North Harbour", 10), ("South Cove", 11)),
    "escape_button": 1, "enter_button": 0, "flag": True,
}
# The answer to a request for the blessings dialog (every scenario).
BLESSINGS_DIALOG = {
    "charges": ((1, 1, 0), (4, 2, 1)), "promoted": True, "promotion_reduction": 30,
    "pvp_minimum": 20, "pvp_maximum": 40, "pve_loss": 50, "backpack_byte": 255, "items_byte": 57,
    "skull": False, "amulet": True, "history": ((1767225600, 0, "Used on death."),),
}


def player_state_messages(character):
    """The messages of the scenario "player-state", one bytes object each."""
    return [sm.player_state(PLAYER_STATES, PLAYER_STATE_LEVEL),
            sm.creature_speed(character["creature_id"], BASE_SPEED, CURRENT_SPEED),
            sm.snap_back(SNAP_BACK_DIRECTION),
            sm.single(sm.OP_STOP),
            sm.set_tactics(*TACTICS),
            sm.outfit_dialog(**OUTFIT_DIALOG),
            sm.configure_creature_podium(**PODIUM),
            sm.player_skills(**SKILLS),
            sm.spell_delay(*SPELL_DELAY),
            sm.spell_group_delay(*SPELL_GROUP_DELAY),
            sm.multi_use_delay(MULTI_USE_DELAY),
            sm.blessings(*BLESSINGS),
            sm.switch_preset(SWITCH_PRESET),
            sm.resource_balance(*BANK_GOLD),
            sm.hireling_name_change(*HIRELING_NAME_CHANGE),
            sm.passive_ability_cooldown(*PASSIVE_ABILITY),
            sm.spell_data_modification(SPELL_MODIFICATIONS),
            sm.premium_trigger(PREMIUM_FEATURES),
            sm.show_modal_dialog(**MODAL_DIALOG)]


# --- scenario "death" ------------------------------------------------------------------
# A regular death with the fair-fight number 70 (the client shows an unfair
# death at 70 %) and the flag set, in one packet; the pending state follows in
# the next. The server then waits: a client that entered the world again
# before the player accepts the death is at fault.
DEATH = (0, 70, True)


def death_packets():
    return [sm.dead(*DEATH), sm.single(sm.OP_PENDING_STATE_ENTERED)]
