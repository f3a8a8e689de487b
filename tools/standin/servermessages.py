#!/usr/bin/env python3
"""The one writer of game-server message bytes: the primitives, the elements
(outfits, objects, creatures), the map geometry with its field encoding, and
the messages the stand-in game server sends.

The stand-in sends what this module writes, and the client's golden tests
(tests/protocol/tools/serverbodies.py and featurebodies.py) build their wire
bytes from it too, so those tests also check what the stand-in sends. Written
from the documented byte layouts, sharing nothing with the client's C++ code.
All numbers little-endian. Standard library only.
"""

import struct

# Server message opcodes the stand-in sends.
OP_PENDING_STATE_ENTERED = 10
OP_READY_FOR_SECONDARY_CONNECTION = 11
OP_WORLD_ENTERED = 15
OP_LOGIN_ERROR = 20
OP_LOGIN_ADVICE = 21
OP_LOGIN_WAIT = 22
OP_LOGIN_SUCCESS = 23
OP_SESSION_END_INFORMATION = 24
OP_PING = 29
OP_PING_BACK = 30
OP_LOGIN_CHALLENGE = 31
OP_STASH = 41
OP_SPECIAL_CONTAINERS_AVAILABLE = 42
OP_DEAD = 40
OP_PASSIVE_ABILITY_DATA = 94
OP_SPELL_DATA_MODIFICATION = 96
OP_FULL_MAP = 100
OP_TOP_ROW = 101
OP_RIGHT_COLUMN = 102
OP_BOTTOM_ROW = 103
OP_LEFT_COLUMN = 104
OP_FIELD_DATA = 105
OP_CREATE_ON_MAP = 106
OP_CHANGE_ON_MAP = 107
OP_DELETE_ON_MAP = 108
OP_MOVE_CREATURE = 109
OP_CONTAINER = 110
OP_CLOSE_CONTAINER = 111
OP_CREATE_IN_CONTAINER = 112
OP_CHANGE_IN_CONTAINER = 113
OP_DELETE_IN_CONTAINER = 114
OP_SET_INVENTORY = 120
OP_DELETE_INVENTORY = 121
OP_AMBIENT_LIGHT = 130
OP_GRAPHICAL_EFFECTS = 131
OP_REMOVE_GRAPHICAL_EFFECT = 132
OP_SOUND_TRIGGER = 133
OP_CREATURE_OUTFIT = 142
OP_CREATURE_SPEED = 143
OP_DEPOT_SEARCH_RESULT = 148
OP_DEPOT_SEARCH_DETAIL_LIST = 153
OP_CLOSE_DEPOT_SEARCH = 154
OP_BLESSINGS_DIALOG = 155
OP_BLESSINGS = 156
OP_SWITCH_PRESET = 157
OP_PREMIUM_TRIGGER = 158
OP_PLAYER_DATA_BASIC = 159
OP_PLAYER_DATA_CURRENT = 160
OP_PLAYER_SKILLS = 161
OP_PLAYER_STATE = 162
OP_SPELL_DELAY = 164
OP_SPELL_GROUP_DELAY = 165
OP_MULTI_USE_DELAY = 166
OP_SET_TACTICS = 167
OP_TALK = 170
OP_CHANNELS = 171
OP_OPEN_CHANNEL = 172
OP_PRIVATE_CHANNEL = 173
OP_OPEN_OWN_CHANNEL = 178
OP_CLOSE_CHANNEL = 179
OP_MESSAGE = 180
OP_SNAP_BACK = 181
OP_UNJUSTIFIED_POINTS = 183
OP_STOP = 188
OP_LOOT_CONTAINERS = 192
OP_TOP_FLOOR = 190
OP_BOTTOM_FLOOR = 191
OP_CONFIGURE_CREATURE_PODIUM = 194
OP_OUTFIT = 200
OP_HIRELING_NAME_CHANGE = 219
OP_TUTORIAL_HINT = 220
OP_CYCLOPEDIA_MAP_DATA = 221
OP_RESOURCE_BALANCE = 238
OP_CHANNEL_EVENT = 243
OP_OBJECT_INFO = 244
OP_PLAYER_INVENTORY = 245
OP_SHOW_MODAL_DIALOG = 250

# Creature markers in a field's object list; never object type ids.
CREATURE_UNKNOWN = 97
CREATURE_KNOWN = 98
CREATURE_TURN = 99

# The offset of a scaled decimal's raw value.
DECIMAL_OFFSET = 2147483647


# --- primitives -------------------------------------------------------------------
# Unsigned values are cut to their width: the wire field is that wide, whatever
# the caller holds. Signed values must fit.

def u8(value):
    return struct.pack("<B", value & 0xFF)


def u16(value):
    return struct.pack("<H", value & 0xFFFF)


def u32(value):
    return struct.pack("<I", value & 0xFFFFFFFF)


def u64(value):
    return struct.pack("<Q", value & 0xFFFFFFFFFFFFFFFF)


def s8(value):
    return struct.pack("<b", value)


def s16(value):
    return struct.pack("<h", value)


def s32(value):
    return struct.pack("<i", value)


def s64(value):
    return struct.pack("<q", value)


def boolean(value):
    return u8(1 if value else 0)


def text(value):
    """u16 count, then Latin-1 bytes; characters Latin-1 lacks become '?'."""
    data = value.encode("latin-1", errors="replace")
    if len(data) > 0xFFFF:
        raise ValueError("text of %d characters does not fit a 16-bit count" % len(data))
    return u16(len(data)) + data


def decimal_raw(raw, precision):
    """u8 precision p, u32 raw value (the value * 10^p + 2147483647)."""
    return u8(precision) + u32(raw)


def decimal_raw_value(value, precision):
    return int(round(value * 10 ** precision)) + DECIMAL_OFFSET


def decimal(value, precision):
    return decimal_raw(decimal_raw_value(value, precision), precision)


def coordinate(x, y, z):
    return u16(x) + u16(y) + u8(z)


# --- elements -------------------------------------------------------------------------

def outfit(look, colours=(0, 0, 0, 0), addons=0, object_look=0, with_colours=True, with_addons=True,
           with_object_look=True):
    """u16 look; a look other than 0 is followed by its four colours and its
    add-ons, look 0 by the object look. The with_ flags drop members for the
    shorter forms (a mount has colours only)."""
    data = u16(look)
    if look != 0:
        if with_colours:
            data += b"".join(u8(c) for c in (colours or (0, 0, 0, 0)))
        if with_addons:
            data += u8(addons)
    elif with_object_look:
        data += u16(object_look)
    return data


def mount(look, colours=(0, 0, 0, 0)):
    return outfit(look, colours, with_addons=False, with_object_look=False)


# The categories of object types that carry data after their type id.
OBJECT_CATEGORIES = ("cumulative", "liquid", "container", "showOffSocket", "upgradeable", "wearout", "expire",
                     "expireStop", "decoItemKit")


def object_data(category, **extra):
    """The bytes after an object's type id, as its type's category asks."""
    if category is None:
        return b""
    if category == "cumulative":
        return u8(extra["count"])
    if category == "liquid":
        return u8(extra["liquid"])
    if category == "container":
        flags = extra.get("flags", 0)
        data = u8(flags)
        if flags & 1:
            data += u32(extra["loot"])
        if flags & 2:
            data += u32(extra["content"])
        if flags & 8:
            data += u32(extra["obtain"])
        return data
    if category == "upgradeable":
        return u8(extra["tier"])
    if category == "wearout":
        return u32(extra["wear"]) + boolean(extra["flag"])
    if category in ("expire", "expireStop"):
        return u32(extra["seconds"]) + boolean(extra["flag"])
    if category == "decoItemKit":
        return u16(extra["deco"])
    if category == "showOffSocket":
        return (outfit(extra["look"], extra.get("colours"), extra.get("addons", 0), extra.get("object_look", 0))
                + mount(extra.get("mount", 0), extra.get("mount_colours")) + u8(extra["direction"])
                + boolean(extra["display"]))
    raise ValueError("unknown object category %r" % (category,))


# Everything a creature record can say; a Creature fills the rest from here.
CREATURE_DEFAULTS = {
    "replaced": 0,           # marker 97: the creature this one replaces
    "creature_type": 0,      # marker 97: 0 player, 1 monster, 2 NPC, 3 summon
    "master": 0,             # marker 97 with creature_type 3
    "name": "",
    "health": 100,
    "direction": 2,
    "look": 0, "colours": (0, 0, 0, 0), "addons": 0, "object_look": 0,
    "mount": 0, "mount_colours": (0, 0, 0, 0),
    "light": (0, 0),
    "speed": 220,
    "icons": (),             # (icon, kind, number) triples
    "skull": 0, "party": 0, "guild": 0,
    "second_type": None,     # the type byte after the guild; None repeats creature_type
    "second_master": 0,      # after a second type 3
    "vocation": 0,           # after a second type 0
    "npc_category": 0, "inspection": 0,
    "mark": 255,             # PvP frame colour; 255 draws no frame
    "unpassable": True,
}


class Object:
    """An object on a field or in a message: its type id and the data its
    category adds."""

    def __init__(self, type_id, category=None, **extra):
        if category is not None and category not in OBJECT_CATEGORIES:
            raise ValueError("unknown object category %r" % (category,))
        self.type_id = type_id
        self.category = category
        self.extra = extra

    def data(self):
        """The bytes after the type id."""
        return object_data(self.category, **self.extra)

    def encode(self):
        return u16(self.type_id) + self.data()


class Creature:
    """A creature in a field's object list: the marker (97 unknown, 98 known,
    99 turn only) and the creature data that marker introduces."""

    def __init__(self, marker, creature_id, **details):
        if marker not in (CREATURE_UNKNOWN, CREATURE_KNOWN, CREATURE_TURN):
            raise ValueError("%d is no creature marker" % marker)
        unknown = set(details) - set(CREATURE_DEFAULTS)
        if unknown:
            raise TypeError("unknown creature details: %s" % ", ".join(sorted(unknown)))
        self.marker = marker
        self.type_id = marker
        self.creature_id = creature_id
        self.details = dict(CREATURE_DEFAULTS, **details)
        if self.details["second_type"] is None:
            self.details["second_type"] = self.details["creature_type"]

    def data(self):
        """The bytes after the marker."""
        d = self.details
        marker = self.marker
        data = b""
        if marker == CREATURE_UNKNOWN:
            data += u32(d["replaced"])
        data += u32(self.creature_id)
        if marker == CREATURE_UNKNOWN:
            data += u8(d["creature_type"])
            if d["creature_type"] == 3:
                data += u32(d["master"])
            data += text(d["name"])
        if marker != CREATURE_TURN:
            data += u8(d["health"])
        data += u8(d["direction"])
        if marker != CREATURE_TURN:
            data += outfit(d["look"], d["colours"], d["addons"], d["object_look"])
            data += mount(d["mount"], d["mount_colours"])
            data += u8(d["light"][0]) + u8(d["light"][1]) + u16(d["speed"])
            data += u8(len(d["icons"]))
            for icon, kind, number in d["icons"]:
                data += u8(icon) + u8(kind) + u16(number)
            data += u8(d["skull"]) + u8(d["party"])
            if marker == CREATURE_UNKNOWN:
                data += u8(d["guild"])
            data += u8(d["second_type"])
            if d["second_type"] == 3:
                data += u32(d["second_master"])
            elif d["second_type"] == 0:
                data += u8(d["vocation"])
            data += u8(d["npc_category"]) + u8(d["mark"]) + u8(d["inspection"])
        data += boolean(d["unpassable"])
        return data

    def encode(self):
        return u16(self.marker) + self.data()


def new_creature(creature_id, name, outfit_look, creature_type=0, health=100, direction=2,
                 head=0, body=0, legs=0, feet=0, addons=0, light=(0, 0), speed=220,
                 vocation=1, unpassable=True):
    """An unknown creature (marker 97) as the stand-in places its players,
    monsters and NPCs: no mount, icons, skull, party or guild."""
    return Creature(CREATURE_UNKNOWN, creature_id, creature_type=creature_type, name=name, health=health,
                    direction=direction, look=outfit_look, colours=(head, body, legs, feet), addons=addons,
                    light=light, speed=speed, vocation=vocation, unpassable=unpassable)


# --- the map ----------------------------------------------------------------------------

def map_area(x, y, z):
    """Origin and extent of the volume the client keeps around (x, y, z)."""
    first_floor = 0 if z <= 7 else z - 2
    if z <= 7:
        floors = 8
    elif z >= 14:
        floors = 18 - z
    else:
        floors = 5
    shift = z - first_floor
    return (x - 8 + shift, y - 6 + shift, first_floor), (18, 14, floors)


def slice_area(kind, x, y, z):
    """The part of the volume around (x, y, z) that a map slice carries after
    a step or a floor change: left, right, top, bottom, topfloor, bottomfloor.
    An empty extent means the slice carries no fields."""
    (ox, oy, oz), (ex, ey, ez) = map_area(x, y, z)
    if kind == "left":
        return (ox, oy, oz), (1, 14, ez)
    if kind == "right":
        return (ox + 17, oy, oz), (1, 14, ez)
    if kind == "top":
        return (ox, oy, oz), (18, 1, ez)
    if kind == "bottom":
        return (ox, oy + 13, oz), (18, 1, ez)
    if kind == "topfloor":
        if z >= 8:
            return (ox, oy, oz), (18, 14, 1)
        if z == 7:
            return (ox, oy, oz), (18, 14, 6)
        return (ox, oy, oz), (0, 0, 0)
    if kind == "bottomfloor":
        if 9 <= z <= 13:
            return (ox + 1 - ez, oy + 1 - ez, oz + ez - 1), (18, 14, 1)
        if z == 8:
            return (ox - 2, oy - 2, oz + 2), (18, 14, 3)
        return (ox + 1 - ez, oy + 1 - ez, oz + ez - 1), (0, 0, 0)
    raise ValueError("unknown map slice %r" % (kind,))


def area_field_order(area, reference_z):
    """The coordinates of an area's fields in wire order: y fastest, then x,
    then the floors (deepest first above ground, highest first below it);
    each floor is shifted by its distance to the area's first floor."""
    (ox, oy, oz), (ex, ey, ez) = area
    if ex <= 0 or ey <= 0 or ez <= 0:
        return []
    order = []
    for index in range(ex * ey * ez):
        dx = (index // ey) % ex
        dy = index % ey
        layer = (index // (ex * ey)) % ez
        dz = ez - 1 - layer if reference_z < 8 else layer
        floor = oz + dz
        order.append((ox + dx + (oz - floor), oy + dy + (oz - floor), floor))
    return order


def map_field_order(x, y, z):
    """The coordinates of the full-map fields around (x, y, z) in wire order."""
    return area_field_order(map_area(x, y, z), z)


def encode_fields(fields):
    """fields: one bytes object per field in wire order, holding its encoded
    objects (empty for an empty field). Empty fields after a field are folded
    into its end marker's skip count (at most 255 each)."""
    out = bytearray()
    index = 0
    total = len(fields)
    while index < total:
        out += fields[index]
        skip = 0
        while skip < 255 and index + 1 + skip < total and not fields[index + 1 + skip]:
            skip += 1
        out += u16(0xFF00 | skip)
        index += 1 + skip
    return bytes(out)


def area_data(area, reference_z, content):
    """The field data of an area. content: function (x, y, z) -> the things
    on that field (Object, Creature), bottom first."""
    return encode_fields([b"".join(thing.encode() for thing in content(*where))
                          for where in area_field_order(area, reference_z)])


# --- messages the stand-in sends ------------------------------------------------------

def single(opcode):
    """The messages without a body: pending state, world entered, ping, ping-back."""
    return u8(opcode)


def login_challenge(challenge_value, challenge_byte):
    return u8(OP_LOGIN_CHALLENGE) + u32(challenge_value) + u8(challenge_byte)


def login_error(message):
    return u8(OP_LOGIN_ERROR) + text(message)


def login_advice(message):
    return u8(OP_LOGIN_ADVICE) + text(message)


def login_wait(message, retry_seconds):
    return u8(OP_LOGIN_WAIT) + text(message) + u8(retry_seconds)


# The step-duration parameters of every login success the stand-in sends
# (A, B, C of the effective speed, and the beat).
SPEED_PARAMETERS = (800.0, 200.0, -4000.0)
BEAT = 50


STORE_IMAGE_URL = "http://127.0.0.1/store/"


def login_success(player_id, beat=BEAT, speed_a=SPEED_PARAMETERS[0], speed_b=SPEED_PARAMETERS[1],
                  speed_c=SPEED_PARAMETERS[2],
                  can_change_pvp_frame=True, expert_mode_button=True,
                  store_image_url=STORE_IMAGE_URL, credit_packet_size=25, world_type=0):
    return (u8(OP_LOGIN_SUCCESS) + u32(player_id) + u16(beat)
            + decimal(speed_a, 3) + decimal(speed_b, 3) + decimal(speed_c, 3)
            + boolean(can_change_pvp_frame) + boolean(expert_mode_button)
            + text(store_image_url) + u16(credit_packet_size) + u8(world_type))


def ready_for_secondary_connection(token):
    return u8(OP_READY_FOR_SECONDARY_CONNECTION) + text(token)


def session_end_information(reason):
    return u8(OP_SESSION_END_INFORMATION) + u8(reason)


def ambient_light(intensity, colour):
    return u8(OP_AMBIENT_LIGHT) + u8(intensity) + u8(colour)


def player_data_basic(premium=True, premium_until=0, vocation=1, promoted=False,
                      flag=False, spells=(), last_flag=False):
    return (u8(OP_PLAYER_DATA_BASIC) + boolean(premium) + u32(premium_until)
            + u8(vocation + (10 if promoted else 0)) + boolean(flag) + u16(len(spells))
            + b"".join(u16(spell) for spell in spells) + boolean(last_flag))


PLAYER_DATA_CURRENT_LAYOUT = (
    ("hitpoints", "u32"), ("max_hitpoints", "u32"), ("capacity", "u32"),
    ("experience", "u64"), ("level", "u16"), ("level_percent", "u8"),
    ("experience_rate_1", "u16"), ("experience_rate_2", "u16"),
    ("experience_rate_3", "u16"), ("experience_rate_4", "u16"),
    ("mana", "u32"), ("max_mana", "u32"), ("soul", "u8"),
    ("value_14", "u16"), ("value_15", "u16"), ("value_16", "u16"),
    ("value_17", "u16"), ("value_18", "u16"), ("flag_19", "bool"),
    ("mana_shield", "u32"), ("max_mana_shield", "u32"),
)

_WIDTHS = {"u8": u8, "u16": u16, "u32": u32, "u64": u64, "bool": boolean}


def player_data_current(values):
    """values: dict of the 21 fields by name (see PLAYER_DATA_CURRENT_LAYOUT);
    missing ones are 0."""
    unknown = set(values) - {name for name, _ in PLAYER_DATA_CURRENT_LAYOUT}
    if unknown:
        raise KeyError("unknown player data: %s" % ", ".join(sorted(unknown)))
    return u8(OP_PLAYER_DATA_CURRENT) + b"".join(_WIDTHS[width](values.get(name, 0))
                                                 for name, width in PLAYER_DATA_CURRENT_LAYOUT)


def full_map(x, y, z, content):
    """content: function (x, y, z) -> the things on that field (Object, Creature)."""
    return u8(OP_FULL_MAP) + coordinate(x, y, z) + area_data(map_area(x, y, z), z, content)


# --- the own character's state, death, premium and dialogs ---------------------------

def dead(kind, fair_fight=None, flag=False):
    """u8 death kind (0 regular, 1 with blessing, 2 no-penalty zone); only a
    regular death carries the u8 fair-fight number; then the flag."""
    data = u8(OP_DEAD) + u8(kind)
    if kind == 0:
        data += u8(fair_fight if fair_fight is not None else 100)
    return data + boolean(flag)


def player_state(states=(), level=0):
    """u32 mask of the states 0..27, u8 level (1..9 add the state 102 + level)."""
    mask = 0
    for state in states:
        if not 0 <= state <= 27:
            raise ValueError("player state %d has no bit" % state)
        mask |= 1 << state
    return u8(OP_PLAYER_STATE) + u32(mask) + u8(level)


def creature_outfit(creature_id, look, colours=(0, 0, 0, 0), addons=0, mount_look=0, mount_colours=(0, 0, 0, 0)):
    """u32 id, the outfit (look 0: the object look) and the mount."""
    return u8(OP_CREATURE_OUTFIT) + u32(creature_id) + outfit(look, colours, addons) + mount(mount_look, mount_colours)


def creature_speed(creature_id, base_speed, speed):
    """u32 id, u16 base speed (the message's own field), u16 current speed."""
    return u8(OP_CREATURE_SPEED) + u32(creature_id) + u16(base_speed) + u16(speed)


def snap_back(direction):
    return u8(OP_SNAP_BACK) + u8(direction)


def set_tactics(attack_mode, chase, secure, pvp_mode):
    return u8(OP_SET_TACTICS) + u8(attack_mode) + boolean(chase) + boolean(secure) + u8(pvp_mode)


def available_outfit(look, name, state=0, store_offer=0, addons=None):
    """One entry of the outfit dialog's lists; addons only in the outfit list."""
    data = u16(look) + text(name)
    if addons is not None:
        data += u8(addons)
    data += u8(state)
    if state == 1:
        data += u32(store_offer)
    return data


def outfit_dialog(current, mount_look, mount_colours, summon, outfits, mounts=(), summons=(), mode=0,
                  mounted=False, random_mount=False):
    """Regular selection (mode 0) of the outfit dialog. current: (look,
    colours, addons); outfits: (look, name, addons, state, store offer);
    mounts and summons: (look, name, state, store offer)."""
    if mode != 0:
        raise ValueError("the stand-in offers the regular selection only")
    look, colours, addons = current
    data = u8(OP_OUTFIT) + outfit(look, colours, addons, with_object_look=False)
    data += u16(mount_look) + b"".join(u8(c) for c in mount_colours) + u16(summon)
    data += u16(len(outfits)) + b"".join(available_outfit(o_look, name, state, offer, addons=o_addons)
                                         for o_look, name, o_addons, state, offer in outfits)
    for entries in (mounts, summons):
        data += u16(len(entries)) + b"".join(available_outfit(*entry) for entry in entries)
    return data + u8(mode) + boolean(mounted) + boolean(random_mount)


def show_off_socket(position, target_2, target_3, show_socket, show_outfit, direction):
    """Coordinate, u16 (target field 3), u8 (target field 2), two bools, u8 direction."""
    return coordinate(*position) + u16(target_3) + u8(target_2) + boolean(show_socket) + boolean(show_outfit) \
        + u8(direction)


def configure_creature_podium(podium, podium_value, skins, socket):
    """podium: the arguments of outfit (look, colours, addons, object look);
    skins: (race id, name, look, colours, addons), sent with names and
    outfits; socket: the arguments of show_off_socket."""
    data = u8(OP_CONFIGURE_CREATURE_PODIUM) + outfit(*podium) + u16(podium_value) + boolean(True)
    data += u16(len(skins))
    for race, name, look, colours, addons in skins:
        data += u16(race) + text(name) + outfit(look, colours, addons)
    return data + show_off_socket(*socket)


def skill_info(level, base, loyalty, percent_hundredths):
    return u16(level) + u16(base) + u16(loyalty) + u16(percent_hundredths)


def percent_skill_info(current_hundredths, base_hundredths):
    return u16(current_hundredths) + u16(base_hundredths)


def player_skills(skills, percent_skills, boosts, forge_skills, total_capacity, base_capacity):
    """skills: 8 skill_info argument tuples (fields 1..8); percent_skills: 4
    (fields 9, 10, 12, 14); boosts: (damage type, s16 value); forge_skills: 4
    (fields 16..19); then the two capacities (field 15)."""
    if len(skills) != 8 or len(percent_skills) != 4 or len(forge_skills) != 4:
        raise ValueError("8 skills and twice 4 percent skills")
    data = u8(OP_PLAYER_SKILLS) + b"".join(skill_info(*skill) for skill in skills)
    data += b"".join(percent_skill_info(*skill) for skill in percent_skills)
    data += u8(len(boosts)) + b"".join(u8(kind) + s16(value) for kind, value in boosts)
    data += b"".join(percent_skill_info(*skill) for skill in forge_skills)
    return data + u32(total_capacity) + u32(base_capacity)


def spell_delay(spell, delay):
    return u8(OP_SPELL_DELAY) + u16(spell) + u32(delay)


def spell_group_delay(group, delay):
    return u8(OP_SPELL_GROUP_DELAY) + u8(group) + u32(delay)


def multi_use_delay(delay):
    return u8(OP_MULTI_USE_DELAY) + u32(delay)


# The fixed order in which the blessings message lists the bits of its mask.
BLESSING_ORDER = (1, 32, 64, 16, 4, 8, 2, 128, 256)


def blessings(values, completion):
    """u16 mask of the blessing values, u8 completion (1 none, 2 partial, 3 full)."""
    mask = 0
    for value in values:
        if value not in BLESSING_ORDER:
            raise ValueError("%d is no blessing" % value)
        mask |= value
    return u8(OP_BLESSINGS) + u16(mask) + u8(completion)


def switch_preset(preset):
    return u8(OP_SWITCH_PRESET) + u32(preset)


# Resource kinds whose amount is an s32 instead of a u64.
RESOURCES_WITH_S32 = (30, 60, 80)


def resource_balance(kind, amount):
    body = s32(amount) if kind in RESOURCES_WITH_S32 else u64(amount)
    return u8(OP_RESOURCE_BALANCE) + u8(kind) + body


def hireling_name_change(creature_id, object_id):
    return u8(OP_HIRELING_NAME_CHANGE) + u32(creature_id) + u32(object_id)


def passive_ability_cooldown(ability, first, second, flag):
    """Kind 0: two u32 numbers and a flag."""
    return u8(OP_PASSIVE_ABILITY_DATA) + u8(ability) + u8(0) + u32(first) + u32(second) + boolean(flag)


def passive_ability_counter(ability, first, second):
    """Kind 1: two u8 numbers."""
    return u8(OP_PASSIVE_ABILITY_DATA) + u8(ability) + u8(1) + u8(first) + u8(second)


def spell_data_modification(modifications):
    """modifications: (spell id, kind 0 mana / 1 cooldown / 2 secondary group
    cooldown, signed value), in message order."""
    return u8(OP_SPELL_DATA_MODIFICATION) + u16(len(modifications)) + b"".join(
        u16(spell) + u8(kind) + s32(value) for spell, kind, value in modifications)


def premium_trigger(features):
    return u8(OP_PREMIUM_TRIGGER) + u8(len(features)) + b"".join(u8(feature) for feature in features)


def show_modal_dialog(dialog_id, title, message, buttons, choices, escape_button, enter_button, flag=False):
    """buttons and choices: (label, u8 value) pairs."""
    data = u8(OP_SHOW_MODAL_DIALOG) + u32(dialog_id) + text(title) + text(message)
    for entries in (buttons, choices):
        data += u8(len(entries)) + b"".join(text(label) + u8(value) for label, value in entries)
    return data + u8(escape_button) + u8(enter_button) + boolean(flag)


def blessings_dialog(charges, promoted, promotion_reduction, pvp_minimum, pvp_maximum, pve_loss,
                     backpack_byte, items_byte, skull, amulet, history):
    """charges: (blessing, charges, store charges); the backpack and items
    bytes carry both of their pairs (255 means 100 for both); history:
    (seconds, usage kind, text)."""
    data = u8(OP_BLESSINGS_DIALOG) + u8(len(charges))
    data += b"".join(u16(blessing) + u8(count) + u8(store) for blessing, count, store in charges)
    data += boolean(promoted) + u8(promotion_reduction) + u8(pvp_minimum) + u8(pvp_maximum) + u8(pve_loss)
    data += u8(backpack_byte) + u8(items_byte) + boolean(skull) + boolean(amulet)
    data += u8(len(history)) + b"".join(u32(when) + u8(kind) + text(what) for when, kind, what in history)
    return data


# --- movement and things on the map ------------------------------------------------

# The view moves by one field; the slice of that kind comes into view.
SLICE_OPCODES = {"top": OP_TOP_ROW, "right": OP_RIGHT_COLUMN, "bottom": OP_BOTTOM_ROW, "left": OP_LEFT_COLUMN,
                 "topfloor": OP_TOP_FLOOR, "bottomfloor": OP_BOTTOM_FLOOR}
SLICE_MOVES = {"top": (0, -1, 0), "right": (1, 0, 0), "bottom": (0, 1, 0), "left": (-1, 0, 0),
               "topfloor": (1, 1, -1), "bottomfloor": (-1, -1, 1)}


def view_moves(dx, dy):
    """The slices, in sending order, that a step of (dx, dy) brings into
    view: the row first, then the column."""
    kinds = []
    if dy:
        kinds.append("top" if dy < 0 else "bottom")
    if dx:
        kinds.append("left" if dx < 0 else "right")
    return kinds


def map_slice(kind, x, y, z, content):
    """The slice message of a view that moved to (x, y, z) (the position
    after the move); content as for full_map."""
    return u8(SLICE_OPCODES[kind]) + area_data(slice_area(kind, x, y, z), z, content)


def field_data(x, y, z, things):
    return u8(OP_FIELD_DATA) + coordinate(x, y, z) + area_data(((x, y, z), (1, 1, 1)), z, lambda *_: things)


def create_on_map(position, thing, stack_position=255):
    """255 places the thing where its stacking order puts it."""
    return u8(OP_CREATE_ON_MAP) + coordinate(*position) + u8(stack_position) + thing.encode()


def change_on_map(position, stack_position, thing):
    return u8(OP_CHANGE_ON_MAP) + coordinate(*position) + u8(stack_position) + thing.encode()


def change_creature(creature_id, thing):
    """Changes the creature named by its id wherever it stands."""
    return u8(OP_CHANGE_ON_MAP) + u16(0xFFFF) + u32(creature_id) + thing.encode()


def turn_creature(creature_id, direction, unpassable=True):
    """A creature that turns on its field: the short creature record (marker 99)."""
    return change_creature(creature_id, Creature(CREATURE_TURN, creature_id, direction=direction,
                                                 unpassable=unpassable))


def delete_on_map(position, stack_position):
    return u8(OP_DELETE_ON_MAP) + coordinate(*position) + u8(stack_position)


def delete_creature(creature_id):
    return u8(OP_DELETE_ON_MAP) + u16(0xFFFF) + u32(creature_id)


def move_creature(to, creature_id=None, origin=None, stack_position=None):
    """A creature walks to `to`, named by its id or by its place (origin
    and stack position)."""
    if creature_id is not None:
        return u8(OP_MOVE_CREATURE) + u16(0xFFFF) + u32(creature_id) + coordinate(*to)
    return u8(OP_MOVE_CREATURE) + coordinate(*origin) + u8(stack_position) + coordinate(*to)


# --- graphical effects -------------------------------------------------------------

class Effects:
    """Builds a graphical-effects message: records relative to a start
    field, each moving a cursor forward in the 18-wide grid that starts
    there (offsets only grow)."""

    def __init__(self, start):
        self.start = start
        self._offset = 0
        self._data = bytearray(u8(OP_GRAPHICAL_EFFECTS) + coordinate(*start))

    def _move_to(self, position):
        sx, sy, sz = self.start
        x, y, z = position
        if z != sz:
            raise ValueError("effects of one message stay on the start's floor")
        target = (y - sy) * 18 + (x - sx)
        if target < self._offset or not 0 <= x - sx < 18:
            raise ValueError("effect at %r lies before the cursor of the 18-wide grid" % (position,))
        while target > self._offset:
            step = min(255, target - self._offset)
            self._data += u8(1) + u8(step)
            self._offset += step

    def effect(self, position, effect_id, delay=0):
        self._move_to(position)
        if delay:
            self._data += u8(2) + u16(delay)
        self._data += u8(3) + u16(effect_id)
        return self

    def missile(self, origin, target, missile_id):
        self._move_to(origin)
        self._data += u8(4) + u16(missile_id) + s8(target[0] - origin[0]) + s8(target[1] - origin[1])
        return self

    def sound(self, position, sound_id, source=None, kind=0):
        """A positioned sound: record 6 (one byte) or, with a source, 7."""
        self._move_to(position)
        if source is None:
            self._data += u8(6) + u8(kind) + u16(sound_id)
        else:
            self._data += u8(7) + u8(source) + u8(kind) + u16(sound_id)
        return self

    def message(self):
        return bytes(self._data) + u8(0)


def remove_graphical_effect(position, effect_id):
    return u8(OP_REMOVE_GRAPHICAL_EFFECT) + coordinate(*position) + u16(effect_id)


# --- chat ---------------------------------------------------------------------------
# Talk modes that carry where it was said, and those that carry a channel.
TALK_POSITION_MODES = frozenset((1, 2, 3, 9, 10, 36, 37, 52, 53))
TALK_CHANNEL_MODES = frozenset((7, 8, 14))
# Server-text modes and the values that follow their mode byte.
MESSAGE_S64_MODES = frozenset((26, 29))
MESSAGE_S32_MODES = frozenset((25, 28, 43))
MESSAGE_DAMAGE_MODES = frozenset((23, 24, 27))
MESSAGE_CHANNEL_MODES = frozenset((6, 33, 34, 35))


def talk(statement_id, speaker, level, mode, message, position=None, channel=0, flag=False):
    """A creature speaks. The flag byte only follows a statement id that is
    not 0; position and channel only for the modes that carry them."""
    data = u8(OP_TALK) + u32(statement_id) + text(speaker)
    if statement_id:
        data += boolean(flag)
    data += u16(level) + u8(mode)
    if mode in TALK_POSITION_MODES:
        if position is None:
            raise ValueError("talk mode %d needs a position" % mode)
        data += coordinate(*position)
    elif mode in TALK_CHANNEL_MODES:
        data += u16(channel)
    return data + text(message)


def message(mode, message_text, position=(0, 0, 0), value=0, colour=0, second_value=0, second_colour=0,
            channel=0):
    """A server text; the values between mode and text depend on the mode."""
    data = u8(OP_MESSAGE) + u8(mode)
    if mode in MESSAGE_S64_MODES:
        data += coordinate(*position) + s64(value) + u8(colour)
    elif mode in MESSAGE_S32_MODES:
        data += coordinate(*position) + s32(value) + u8(colour)
    elif mode in MESSAGE_DAMAGE_MODES:
        data += coordinate(*position) + s32(value) + u8(colour) + s32(second_value) + u8(second_colour)
    elif mode in MESSAGE_CHANNEL_MODES:
        data += u16(channel)
    return data + text(message_text)


def channels(entries):
    """entries: (channel id, name) pairs; at most 255."""
    if len(entries) > 0xFF:
        raise ValueError("%d channels do not fit an 8-bit count" % len(entries))
    return u8(OP_CHANNELS) + u8(len(entries)) + b"".join(u16(number) + text(name) for number, name in entries)


def _channel_opening(opcode, channel_id, name, users, invited):
    data = u8(opcode) + u16(channel_id) + text(name)
    for names in (users, invited):
        data += u16(len(names)) + b"".join(text(entry) for entry in names)
    return data


def open_channel(channel_id, name, users=(), invited=()):
    return _channel_opening(OP_OPEN_CHANNEL, channel_id, name, users, invited)


def open_own_channel(channel_id, name, users=(), invited=()):
    return _channel_opening(OP_OPEN_OWN_CHANNEL, channel_id, name, users, invited)


def close_channel(channel_id):
    return u8(OP_CLOSE_CHANNEL) + u16(channel_id)


def private_channel(name):
    return u8(OP_PRIVATE_CHANNEL) + text(name)


def channel_event(channel_id, name, event):
    """event: 0 join, 1 leave, 2 invite, 3 exclude, 4 pending; any byte goes."""
    return u8(OP_CHANNEL_EVENT) + u16(channel_id) + text(name) + u8(event)


# --- sound and character state ------------------------------------------------------
SOUND_TRIGGER_AMBIENCE_STREAM = 0
SOUND_TRIGGER_MUSIC_TEMPLATE = 1
SOUND_TRIGGER_NUMERIC_SOUND = 2


def sound_trigger(kind, sound_id=None):
    """Kinds 0 to 2 carry a u16 id (a wider id keeps its low 16 bits); any
    other kind is the kind byte alone."""
    data = u8(OP_SOUND_TRIGGER) + u8(kind)
    if kind in (SOUND_TRIGGER_AMBIENCE_STREAM, SOUND_TRIGGER_MUSIC_TEMPLATE, SOUND_TRIGGER_NUMERIC_SOUND):
        data += u16(sound_id)
    return data


def unjustified_points(day, week, month, skull_days):
    """day, week, month: (progress, kills remaining) byte pairs."""
    return u8(OP_UNJUSTIFIED_POINTS) + b"".join(u8(a) + u8(b) for a, b in (day, week, month)) + u8(skull_days)


# --- containers and inventory -------------------------------------------------------

def set_inventory(slot, thing):
    """thing: an Object worn in the slot (1 to 13)."""
    return u8(OP_SET_INVENTORY) + u8(slot) + thing.encode()


def delete_inventory(slot):
    return u8(OP_DELETE_INVENTORY) + u8(slot)


def container(container_id, thing, name, slots, objects, total=None, first=0, has_parent=False,
              depot_search=False, updatable=True, paginated=False, view_filter=0, filters=()):
    """One page of an open container: thing its own object, objects those
    of the page (at most 255); filters: (id, name) pairs."""
    if len(objects) > 0xFF or len(filters) > 0xFF:
        raise ValueError("a container page holds at most 255 objects and filters")
    total = len(objects) if total is None else total
    data = (u8(OP_CONTAINER) + u8(container_id) + thing.encode() + text(name) + u8(slots) + boolean(has_parent)
            + boolean(depot_search) + boolean(updatable) + boolean(paginated) + u16(total) + u16(first)
            + u8(len(objects)) + b"".join(entry.encode() for entry in objects) + u8(view_filter))
    return data + u8(len(filters)) + b"".join(u8(number) + text(label) for number, label in filters)


def close_container(container_id):
    return u8(OP_CLOSE_CONTAINER) + u8(container_id)


def create_in_container(container_id, index, thing):
    return u8(OP_CREATE_IN_CONTAINER) + u8(container_id) + u16(index) + thing.encode()


def change_in_container(container_id, index, thing):
    return u8(OP_CHANGE_IN_CONTAINER) + u8(container_id) + u16(index) + thing.encode()


def delete_in_container(container_id, index, moved_up=None):
    """moved_up: the object that moves up into the last slot of the page, if any."""
    return (u8(OP_DELETE_IN_CONTAINER) + u8(container_id) + u16(index)
            + (moved_up.encode() if moved_up is not None else u16(0)))


def object_info(entries):
    """entries: (type id, detail byte, name)."""
    return u8(OP_OBJECT_INFO) + u8(len(entries)) + b"".join(
        u16(type_id) + u8(detail) + text(name) for type_id, detail, name in entries)


def stash(counts, free_slots):
    """counts: (type id, u32 count) pairs."""
    return u8(OP_STASH) + u16(len(counts)) + b"".join(u16(t) + u32(n) for t, n in counts) + u16(free_slots)


def tutorial_hint(hint_id):
    return u8(OP_TUTORIAL_HINT) + u8(hint_id)


def special_containers_available(stash, market):
    return u8(OP_SPECIAL_CONTAINERS_AVAILABLE) + boolean(stash) + boolean(market)


def depot_search_result(entries):
    """entries: (type id, u16 count); no upgradeable types."""
    return u8(OP_DEPOT_SEARCH_RESULT) + u16(len(entries)) + b"".join(u16(t) + u16(n) for t, n in entries)


def depot_search_detail_list(type_id, depot_count, depot, inbox_count, inbox, stash_counts):
    """depot, inbox: Objects; stash_counts: (type id, u32 count)."""
    return (u8(OP_DEPOT_SEARCH_DETAIL_LIST) + u16(type_id) + u32(depot_count) + u8(len(depot))
            + b"".join(entry.encode() for entry in depot) + u32(inbox_count) + u8(len(inbox))
            + b"".join(entry.encode() for entry in inbox) + u8(len(stash_counts))
            + b"".join(u16(t) + u32(n) for t, n in stash_counts))


def close_depot_search():
    return u8(OP_CLOSE_DEPOT_SEARCH)


def loot_containers(fallback, entries):
    """entries: (category, loot container type id, obtain container type id)."""
    return u8(OP_LOOT_CONTAINERS) + boolean(fallback) + u8(len(entries)) + b"".join(
        u8(category) + u16(loot) + u16(obtain) for category, loot, obtain in entries)


def player_inventory(entries):
    """entries: (type id, detail byte, u16 count): what the character owns by type."""
    return u8(OP_PLAYER_INVENTORY) + u16(len(entries)) + b"".join(
        u16(type_id) + u8(detail) + u16(count) for type_id, detail, count in entries)


# --- cyclopedia map data: one part per message, chosen by its kind byte ---------------

def _map_data(kind, data=b""):
    return u8(OP_CYCLOPEDIA_MAP_DATA) + u8(kind) + data


def map_static_marker(position, icon, label):
    return _map_data(0, coordinate(*position) + u8(icon) + text(label))


def map_area_unlock(areas, second, third):
    """areas: (area id, explore grade, percent byte)."""
    data = u16(len(areas)) + b"".join(u16(a) + u8(g) + u8(p) for a, g, p in areas)
    for values in (second, third):
        data += u16(len(values)) + b"".join(u16(v) for v in values)
    return _map_data(1, data)


def map_raid(position, change):
    return _map_data(2, coordinate(*position) + u8(change))


def map_imminent_raid(kind, value, flag):
    """kind 3 fills the first number, kind 4 the second."""
    return _map_data(kind, u16(value) + u8(flag))


def map_viewpoints(area, value, found):
    """found: (position, viewpoint type)."""
    return _map_data(5, u16(area) + u8(value) + u8(len(found))
                     + b"".join(coordinate(*where) + u8(kind) for where, kind in found))


def map_passage(position, area_ids):
    return _map_data(6, coordinate(*position) + u8(len(area_ids)) + b"".join(u16(a) for a in area_ids))


def map_sub_area_monsters(sub_areas):
    """sub_areas: (sub-area id, [(race id, flag, occurrence)])."""
    data = u8(len(sub_areas))
    for sub_area, races in sub_areas:
        data += u16(sub_area) + u8(len(races)) + b"".join(u16(r) + boolean(f) + u8(o) for r, f, o in races)
    return _map_data(7, data)


def map_monster_knowledge(race, known):
    return _map_data(8, u16(race) + boolean(known))


def map_area_donations(total, donations):
    """donations: (area id, flag, u64 amount)."""
    return _map_data(9, u64(total) + u8(len(donations)) + b"".join(u16(a) + boolean(f) + u64(n)
                                                                   for a, f, n in donations))


def map_player_area(area):
    return _map_data(10, u16(area))


def map_data_of_no_kind(kind):
    return _map_data(kind)


# --- cyclopedia: bestiary, charms, bosstiary, inspection, character pages, houses ----
OP_BOSSTIARY_STATIC_DATA = 97
OP_BOSS_SLOTS = 98
OP_BOSSTIARY = 115
OP_INSPECTION_LIST = 118
OP_INSPECTION_STATE = 119
OP_BESTIARY_TRACKER = 185
OP_BOSS_TRACKING = 189
OP_CYCLOPEDIA_HOUSE_ACTION_RESULT = 195
OP_CYCLOPEDIA_STATIC_HOUSE_DATA = 198
OP_CYCLOPEDIA_CURRENT_HOUSE_DATA = 199
OP_MONSTER_CYCLOPEDIA = 213
OP_MONSTER_CYCLOPEDIA_MONSTERS = 214
OP_MONSTER_CYCLOPEDIA_RACE = 215
OP_MONSTER_CYCLOPEDIA_BONUS_EFFECTS = 216
OP_MONSTER_CYCLOPEDIA_NEW_DETAILS = 217
OP_CYCLOPEDIA_CHARACTER_INFO = 218
OP_BOSSTIARY_HIGHLIGHT = 230
OP_SHOW_MESSAGE_DIALOG = 237


def _counted(count_writer, entries, limit, what):
    """A count of the width count_writer writes, then the entries' bytes."""
    if len(entries) > limit:
        raise ValueError("%d %s do not fit their count" % (len(entries), what))
    return count_writer(len(entries)) + b"".join(entries)


def monster_cyclopedia(classifications):
    """classifications: (name, races in all, races known)."""
    return u8(OP_MONSTER_CYCLOPEDIA) + _counted(u16, [text(name) + u16(total) + u16(known)
                                                      for name, total, known in classifications],
                                                0xFFFF, "classifications")


def monster_cyclopedia_monsters(classification, races):
    """races: (race id, unlock state 0-4, occurrence); the occurrence byte
    follows only a state other than 0."""
    entries = [u16(race) + u8(state) + (u8(occurrence) if state else b"") for race, state, occurrence in races]
    return u8(OP_MONSTER_CYCLOPEDIA_MONSTERS) + text(classification) + _counted(u16, entries, 0xFFFF, "races")


def monster_cyclopedia_race(race):
    """race: a dict; the body stops after the block its "progress" (0-4)
    reaches. Members: id, name, progress, kills, first, second, third;
    difficulty, rarity, loot ((type, rarity, flag, name, drop); type 0 has no
    name nor drop); charm_points, attack_range, flag, hit_points, experience,
    speed, armour, mitigation (value, precision); resistances (element,
    signed percent), locations; bonus: ("assigned", charm, u32) or ("free", flag)."""
    g = race["progress"]
    data = (u8(OP_MONSTER_CYCLOPEDIA_RACE) + u16(race["id"]) + text(race["name"]) + u8(g) + u32(race["kills"])
            + u16(race["first"]) + u16(race["second"]) + u16(race["third"]))
    if g == 0:
        return data
    loot = []
    for type_id, rarity, flag, name, drop in race["loot"]:
        entry = u16(type_id) + u8(rarity) + boolean(flag)
        if type_id:
            entry += text(name) + u8(drop)
        loot.append(entry)
    data += u8(race["difficulty"]) + u8(race["rarity"]) + _counted(u8, loot, 0xFF, "loot entries")
    if g == 1:
        return data
    data += (u16(race["charm_points"]) + u8(race["attack_range"]) + boolean(race["flag"]) + u32(race["hit_points"])
             + u32(race["experience"]) + u16(race["speed"]) + u16(race["armour"]) + decimal(*race["mitigation"]))
    if g == 2:
        return data
    data += _counted(u8, [u8(element) + s16(value) for element, value in race["resistances"]], 0xFF, "resistances")
    data += _counted(u16, [text(place) for place in race["locations"]], 0xFFFF, "locations")
    if g == 3:
        return data
    kind, *values = race["bonus"]
    if kind == "assigned":
        return data + boolean(True) + u8(values[0]) + u32(values[1])
    return data + boolean(False) + boolean(values[0])


def monster_cyclopedia_bonus_effects(points, effects, assignable, races):
    """effects: (id, name, description, type, price, unlocked, assignment
    (race, u32) or None); assignable: the count byte (255: no limit sent);
    races: the races charms may be assigned to."""
    entries = []
    for effect_id, name, description, kind, price, unlocked, assignment in effects:
        entry = (u8(effect_id) + text(name) + text(description) + u8(kind) + u16(price) + boolean(unlocked)
                 + boolean(assignment is not None))
        if assignment is not None:
            entry += u16(assignment[0]) + u32(assignment[1])
        entries.append(entry)
    return (u8(OP_MONSTER_CYCLOPEDIA_BONUS_EFFECTS) + s32(points) + _counted(u8, entries, 0xFF, "charms")
            + u8(assignable) + _counted(u16, [u16(race) for race in races], 0xFFFF, "races"))


def monster_cyclopedia_new_details(race):
    return u8(OP_MONSTER_CYCLOPEDIA_NEW_DETAILS) + u16(race)


def bestiary_tracker(kind, entries):
    """kind 0 bestiary, 1 bosstiary; entries: (race, kills, first, second, third, completed)."""
    return u8(OP_BESTIARY_TRACKER) + u8(kind) + _counted(u8, [
        u16(race) + u32(kills) + u16(a) + u16(b) + u16(c) + boolean(done) for race, kills, a, b, c, done in entries],
        0xFF, "tracked races")


def boss_tracking(entries):
    """entries: (race, end of its cooldown in seconds since 1970; 0 none)."""
    return u8(OP_BOSS_TRACKING) + _counted(u16, [u32(race) + u64(end) for race, end in entries], 0xFFFF, "bosses")


def bosstiary_static_data(unlock_kills, boss_points):
    """Three (grade 1, 2, 3) triples each, for banes, archfoes and nemeses."""
    values = [v for triple in tuple(unlock_kills) + tuple(boss_points) for v in triple]
    if len(values) != 18:
        raise ValueError("bosstiary static data holds 18 values")
    return u8(OP_BOSSTIARY_STATIC_DATA) + b"".join(u16(v) for v in values)


def bosstiary(entries):
    """entries: (boss race, rarity, kills, grade, tracked)."""
    return u8(OP_BOSSTIARY) + _counted(u16, [u32(boss) + u8(rarity) + u32(kills) + u8(grade) + boolean(tracked)
                                             for boss, rarity, kills, grade, tracked in entries], 0xFFFF, "bosses")


def boss_slot(slot):
    """slot: ("locked", points to unlock), ("empty",) or ("boss", race,
    rarity, kills, loot bonus, kill bonus, grade, reset price, boosted)."""
    if slot[0] == "locked":
        return boolean(False) + u32(slot[1])
    if slot[0] == "empty":
        return boolean(True) + u32(0)
    _, race, rarity, kills, loot, kill_bonus, grade, price, boosted = slot
    return (boolean(True) + u32(race) + u8(rarity) + u32(kills) + u16(loot) + u8(kill_bonus) + u8(grade)
            + u32(price) + boolean(boosted))


def boss_slots(points, next_points, bonus, next_bonus, slots, selectable=None):
    """slots: the first, second and boosted slot; selectable: (race,
    rarity) pairs, or None for no selection list."""
    data = (u8(OP_BOSS_SLOTS) + u32(points) + u32(next_points) + u16(bonus) + u16(next_bonus)
            + b"".join(boss_slot(slot) for slot in slots))
    if selectable is None:
        return data + boolean(False)
    return data + boolean(True) + _counted(u16, [u32(race) + u8(rarity) for race, rarity in selectable],
                                           0xFFFF, "selectable bosses")


def bosstiary_highlight(race):
    return u8(OP_BOSSTIARY_HIGHLIGHT) + u32(race)


def show_message_dialog(kind, message_text):
    return u8(OP_SHOW_MESSAGE_DIALOG) + u8(kind) + text(message_text)


def inspection_state(creature_id, state):
    return u8(OP_INSPECTION_STATE) + u32(creature_id) + u8(state)


def _pairs(pairs):
    return _counted(u8, [text(key) + text(value) for key, value in pairs], 0xFF, "details")


def inspected_object(name, thing, imbuements, details, position=None):
    """One inspected object: its inventory position first when inspecting
    a player (position not None)."""
    return ((u8(position) if position is not None else b"") + text(name) + thing.encode()
            + _counted(u8, [u16(i) for i in imbuements], 0xFF, "imbuement slots") + _pairs(details))


def inspected_player(name, look, details):
    """The inspected player: name, outfit (look, colours, add-ons, object look) and details."""
    return text(name) + outfit(*look) + _pairs(details)


def inspection_list(kind, window, value, objects, player=None):
    """kind 0 an object, 1 a player (objects then carry positions and the
    player record follows); objects: inspected_object bytes."""
    data = u8(OP_INSPECTION_LIST) + u8(kind) + u8(window) + u32(value) + _counted(u8, objects, 0xFF, "objects")
    if kind == 1:
        data += inspected_player(*player)
    return data


# Character information: the page byte, the result, then the page's bytes.
def cyclopedia_character_info(page, result=0, body=b""):
    return u8(OP_CYCLOPEDIA_CHARACTER_INFO) + u8(page) + u8(result) + (body if result == 0 else b"")


def character_page_base(name, vocation, level, look, flag, title):
    return text(name) + text(vocation) + u16(level) + outfit(*look) + boolean(flag) + text(title)


def character_page_general(s):
    """s: experience, level, level percent, the five u16 values (xp boost
    and stamina figures), store boost flag, hit points, maximum, mana,
    maximum, soul, stamina, food, offline training, speed (u16 pair),
    capacity (u32 pair), free capacity, skills (type, level, base, loyalty,
    percent hundredths), magic boosts (element, s16)."""
    data = u64(s["experience"]) + u16(s["level"]) + u8(s["level_percent"])
    data += b"".join(u16(v) for v in s["boosts"]) + boolean(s["store_boost"])
    data += b"".join(u32(v) for v in (s["hit_points"], s["max_hit_points"], s["mana"], s["max_mana"]))
    data += u8(s["soul"]) + u16(s["stamina"]) + u16(s["food"]) + u16(s["training"])
    data += u16(s["speed"][0]) + u16(s["speed"][1]) + u32(s["capacity"][0]) + u32(s["capacity"][1])
    data += u32(s["free_capacity"])
    data += _counted(u8, [u8(kind) + skill_info(*values) for kind, *values in s["skills"]], 0xFF, "skills")
    return data + _counted(u8, [u8(e) + s16(v) for e, v in s["magic_boosts"]], 0xFF, "boosts")


def character_page_combat(c):
    """c: eight (current, base) hundredths pairs, nine u16 values, critical
    chance u8, critical extra u8, u16, damage element u8, u8, converted
    element u8, u16, u16, mitigation (value, precision), reductions
    (element, s16), concoctions (u16, u16)."""
    data = b"".join(percent_skill_info(*pair) for pair in c["percent_skills"])
    data += b"".join(u16(v) for v in c["values"])
    data += (u8(c["critical_chance"]) + u8(c["critical_extra"]) + u16(c["attack"]) + u8(c["element"])
             + u8(c["converted_percent"]) + u8(c["converted_element"]) + u16(c["armour"]) + u16(c["defence"])
             + decimal(*c["mitigation"]))
    data += _counted(u8, [u8(e) + s16(v) for e, v in c["reductions"]], 0xFF, "reductions")
    return data + _counted(u8, [u16(a) + u16(b) for a, b in c["concoctions"]], 0xFF, "concoctions")


def character_page_deaths(page, pages, deaths):
    """deaths: (time, cause)."""
    return u16(page) + u16(pages) + _counted(u16, [u32(when) + text(cause) for when, cause in deaths], 0xFFFF, "deaths")


def character_page_kills(page, pages, kills):
    """kills: (time, victim, kind)."""
    return u16(page) + u16(pages) + _counted(u16, [u32(when) + text(who) + u8(kind) for when, who, kind in kills],
                                             0xFFFF, "kills")


def character_page_achievements(points, secrets, achievements):
    """achievements: (id, time, secret, name, description, grade)."""
    entries = []
    for number, when, secret, name, description, grade in achievements:
        entry = u16(number) + u32(when) + boolean(secret)
        if secret:
            entry += text(name) + text(description) + u8(grade)
        entries.append(entry)
    return u16(points) + u16(secrets) + _counted(u16, entries, 0xFFFF, "achievements")


def character_page_items(lists, upgradeable=frozenset()):
    """lists: five lists of (type id, tier, count); the tier byte only for upgradeable types."""
    data = b""
    for entries in lists:
        data += _counted(u16, [u16(t) + (u8(tier) if t in upgradeable else b"") + u32(n) for t, tier, n in entries],
                         0xFFFF, "object details")
    return data


def character_page_appearances(outfits, outfit_colours, mounts, mount_colours, skins):
    """outfits: (look, name, add-ons, source, store offer); mounts and
    skins: (look, name, source, store offer)."""
    data = _counted(u16, [u16(look) + text(name) + u8(addons) + u8(source) + u32(offer)
                          for look, name, addons, source, offer in outfits], 0xFFFF, "outfits")
    if outfits:
        data += b"".join(u8(c) for c in outfit_colours)
    data += _counted(u16, [u16(look) + text(name) + u8(source) + u32(offer) for look, name, source, offer in mounts],
                     0xFFFF, "mounts")
    if mounts:
        data += b"".join(u8(c) for c in mount_colours)
    return data + _counted(u16, [u16(look) + text(name) + u8(source) + u32(offer)
                                 for look, name, source, offer in skins], 0xFFFF, "summon skins")


def character_page_store(p):
    """p: xp boost seconds, daily bonus seconds, blessings (name, count),
    five single values (u8 prey slots, u8, u8, bool, u8), u8 list of
    hireling jobs, hireling outfits (name, u8), house objects (type, name, count)."""
    data = u32(p["xp_boost"]) + u32(p["daily_bonus"])
    data += _counted(u8, [text(name) + u8(n) for name, n in p["blessings"]], 0xFF, "blessings")
    a, b, c, flag, d = p["values"]
    data += u8(a) + u8(b) + u8(c) + boolean(flag) + u8(d)
    data += _counted(u8, [u8(v) for v in p["jobs"]], 0xFF, "jobs")
    data += _counted(u8, [text(name) + u8(n) for name, n in p["hireling_outfits"]], 0xFF, "hireling outfits")
    return data + _counted(u16, [u16(t) + text(name) + u8(n) for t, name, n in p["house_objects"]], 0xFFFF,
                           "house objects")


def character_page_inspection(objects, player):
    """objects: inspected_object bytes with positions; player: (name, look, details)."""
    return _counted(u8, objects, 0xFF, "objects") + inspected_player(*player)


def character_page_account(account):
    """account: None (no account data), or (flag, flag, text, badges (id, name))."""
    if account is None:
        return boolean(False)
    first, second, label, badges = account
    return (boolean(True) + boolean(first) + boolean(second) + text(label)
            + _counted(u8, [u32(b) + text(name) for b, name in badges], 0xFF, "badges"))


def character_page_titles(current, titles):
    """titles: (id, name, description, flag, flag)."""
    return u8(current) + _counted(u8, [u8(t) + text(name) + text(description) + boolean(a) + boolean(b)
                                       for t, name, description, a, b in titles], 0xFF, "titles")


def cyclopedia_static_house_data(house, values, first_list, second_list):
    """values: six bytes; first_list (u8 count) and second_list (u16 count) of u32."""
    return (u8(OP_CYCLOPEDIA_STATIC_HOUSE_DATA) + u32(house) + b"".join(u8(v) for v in values)
            + _counted(u8, [u32(v) for v in first_list], 0xFF, "values")
            + _counted(u16, [u32(v) for v in second_list], 0xFFFF, "values"))


def house_record(h):
    """One house: a dict with id, rentable, state and what the state carries
    (auctioned 0: bidder, own_bid, bid_flags, bid_end, bid, limit;
    rented 2-4: tenant, paid_until, own, own_values (2 bytes); transfer 3:
    transfer_date, new_owner, accepted, price, offered_to_me,
    offered_values (2 bytes), own_flag; move-out 4: move_out_date, own_flag).
    A state above 4 ends after the state."""
    s = h["state"]
    data = u32(h["id"]) + boolean(h["rentable"]) + u8(s)
    if s == 0:
        data += text(h["bidder"]) + boolean(h["own_bid"]) + u8(h["bid_flags"])
        if h["bidder"]:
            data += u32(h["bid_end"]) + u64(h["bid"])
        if h["own_bid"]:
            data += u64(h["limit"])
        return data
    if s not in (2, 3, 4):
        return data
    data += text(h["tenant"]) + u32(h["paid_until"]) + boolean(h["own"])
    if h["own"]:
        data += u8(h["own_values"][0]) + u8(h["own_values"][1])
    if s == 3:
        data += (u32(h["transfer_date"]) + text(h["new_owner"]) + boolean(h["accepted"]) + u64(h["price"])
                 + boolean(h["offered_to_me"]))
        if h["offered_to_me"]:
            data += u8(h["offered_values"][0]) + u8(h["offered_values"][1])
        if h["own"]:
            data += u8(h["own_flag"])
    elif s == 4:
        data += u32(h["move_out_date"])
        if h["own"]:
            data += u8(h["own_flag"])
    return data


def cyclopedia_current_house_data(houses):
    return u8(OP_CYCLOPEDIA_CURRENT_HOUSE_DATA) + _counted(u16, [house_record(h) for h in houses], 0xFFFF, "houses")


def cyclopedia_house_action_result(house, action, result, outbid=False):
    """The outbid flag follows only a bid (action 1) that succeeded (result 0)."""
    data = u8(OP_CYCLOPEDIA_HOUSE_ACTION_RESULT) + u32(house) + u8(action) + u8(result)
    if action == 1 and result == 0:
        data += boolean(outbid)
    return data


# --- commerce: NPC trade, player trade, character trade, market, store --------------
OP_STORE_BUTTON_INDICATORS = 25
OP_NPC_OFFER = 122
OP_PLAYER_GOODS = 123
OP_CLOSE_NPC_TRADE = 124
OP_OWN_OFFER = 125
OP_COUNTER_OFFER = 126
OP_CLOSE_TRADE = 127
OP_CHARACTER_TRADE_CONFIGURATION = 128
OP_SET_STORE_BUTTON_DEEPLINK = 168
OP_TRANSACTION_DETAILS = 203
OP_MARKET_STATISTICS = 205
OP_CREDIT_BALANCE = 223
OP_STORE_ERROR = 224
OP_REQUEST_PURCHASE_DATA = 225
OP_OFFER_DESCRIPTION = 234
OP_UPDATING_SHOP_BALANCE = 242
OP_MARKET_ENTER = 246
OP_MARKET_LEAVE = 247
OP_MARKET_DETAIL = 248
OP_MARKET_BROWSE = 249
OP_STORE_CATEGORIES = 251
OP_STORE_OFFERS = 252
OP_TRANSACTION_HISTORY = 253
OP_STORE_SUCCESS = 254

MARKET_HISTORY, MARKET_OWN, MARKET_OBJECT = 1, 2, 3


def upgradeable_type(type_id, tier=None):
    """A type id, then its tier byte for an upgradeable type (tier not None)."""
    return u16(type_id) + (u8(tier) if tier is not None else b"")


def npc_offer(trader, offers, currency=0, quest_flag=""):
    """offers: (type id, value byte (count or liquid), name, weight, sale
    price, purchase price); currency: the object type paid with (0 gold)."""
    return (u8(OP_NPC_OFFER) + text(trader) + u16(currency) + text(quest_flag)
            + _counted(u16, [u16(t) + u8(v) + text(name) + u32(weight) + u32(sale) + u32(purchase)
                             for t, v, name, weight, sale, purchase in offers], 0xFFFF, "offers"))


def player_goods(goods):
    """goods: (type id, amount) pairs; amounts above 65,535 keep their low bits."""
    return u8(OP_PLAYER_GOODS) + _counted(u16, [u16(t) + u16(n) for t, n in goods], 0xFFFF, "goods")


def close_npc_trade():
    return u8(OP_CLOSE_NPC_TRADE)


def trade_offer(own, name, things):
    """The own (125) or the other side's (126) offer in a player trade."""
    return (u8(OP_OWN_OFFER if own else OP_COUNTER_OFFER) + text(name)
            + _counted(u8, [thing.encode() for thing in things], 0xFF, "objects"))


def close_trade():
    return u8(OP_CLOSE_TRADE)


def character_trade_base(name, level, vocation_byte, look, world_kind, first, second, number, conditions):
    """Kind 0: name, level, vocation byte (vocation + 10 when promoted),
    outfit (look, colours, add-ons, object look), a u8, two u32, a u16 and
    (text, flag) sell conditions."""
    return (u8(OP_CHARACTER_TRADE_CONFIGURATION) + u8(0) + text(name) + u16(level) + u8(vocation_byte)
            + outfit(*look) + u8(world_kind) + u32(first) + u32(second) + u16(number)
            + _counted(u8, [text(t) + boolean(f) for t, f in conditions], 0xFF, "conditions"))


def character_trade_items(kind, items, upgradeable=frozenset()):
    """Kinds 1 and 2: (type id, tier, amount); the tier only for upgradeable types."""
    return (u8(OP_CHARACTER_TRADE_CONFIGURATION) + u8(kind)
            + _counted(u16, [u16(t) + (u8(tier) if t in upgradeable else b"") + u32(n) for t, tier, n in items],
                       0xFFFF, "items"))


def character_trade_textual(categories):
    """Kind 3: (category, name, [(u16 id, text)])."""
    return (u8(OP_CHARACTER_TRADE_CONFIGURATION) + u8(3)
            + _counted(u8, [u8(c) + text(name) + _counted(u16, [u16(i) + text(t) for i, t in entries], 0xFFFF,
                                                             "entries")
                            for c, name, entries in categories], 0xFF, "categories"))


def character_trade_summary(number, texts):
    return (u8(OP_CHARACTER_TRADE_CONFIGURATION) + u8(4) + u16(number)
            + _counted(u8, [text(t) for t in texts], 0xFF, "texts"))


def character_trade_kind_only(kind):
    """A kind above 4: the body ends after it."""
    return u8(OP_CHARACTER_TRADE_CONFIGURATION) + u8(kind)


def market_enter(active_offers, counts):
    """counts: (type id, tier or None, amount)."""
    return (u8(OP_MARKET_ENTER) + u8(active_offers)
            + _counted(u16, [upgradeable_type(t, tier) + u16(n) for t, tier, n in counts], 0xFFFF, "counts"))


def market_leave():
    return u8(OP_MARKET_LEAVE)


def market_detail(type_id, tier, texts, buy_days, sell_days):
    """texts: the 23 detail texts in wire order; days: (transactions, total,
    highest, lowest)."""
    if len(texts) != 23:
        raise ValueError("market details hold 23 texts")

    def days(entries):
        return _counted(u8, [u32(n) + u64(total) + u64(high) + u64(low) for n, total, high, low in entries], 0xFF,
                        "days")
    return (u8(OP_MARKET_DETAIL) + upgradeable_type(type_id, tier) + b"".join(text(t) for t in texts)
            + days(buy_days) + days(sell_days))


def market_offer(kind, offer):
    """offer: dict with end, counter, type_id, tier, amount, price, state, name."""
    data = u32(offer["end"]) + u16(offer["counter"])
    if kind in (MARKET_HISTORY, MARKET_OWN):
        data += upgradeable_type(offer["type_id"], offer.get("tier"))
    data += u16(offer["amount"]) + u64(offer["price"])
    if kind == MARKET_HISTORY:
        data += u8(offer["state"])
    elif kind != MARKET_OWN:
        data += text(offer["name"])
    return data


def market_browse(kind, buy, sell, type_id=0, tier=None, buy_count=None, sell_count=None):
    """kind 1 history, 2 own offers, 3 the offers of one type; the counts
    default to the lists' lengths (a count may say more or less)."""
    data = u8(OP_MARKET_BROWSE) + u8(kind)
    if kind == MARKET_OBJECT:
        data += upgradeable_type(type_id, tier)
    for offers, count in ((buy, buy_count), (sell, sell_count)):
        data += u32(len(offers) if count is None else count) + b"".join(market_offer(kind, o) for o in offers)
    return data


def market_statistics(prices, upgradeable=frozenset()):
    """prices: (type id, tier, average price)."""
    return u8(OP_MARKET_STATISTICS) + _counted(u16, [
        u16(t) + (u8(tier) if t in upgradeable else b"") + u64(price) for t, tier, price in prices], 0xFFFF, "prices")


def store_button_indicators(first, second):
    return u8(OP_STORE_BUTTON_INDICATORS) + boolean(first) + boolean(second)


def store_open_parameters(kind, value=None, sort_order=0, source=0):
    """kind 1 category number, 2 (category name, filter), 3 offer number,
    4 offer id, 5 search text; other kinds carry no value."""
    data = u8(kind)
    if kind in (1, 3):
        data += u8(value)
    elif kind == 2:
        data += text(value[0]) + text(value[1])
    elif kind == 4:
        data += u32(value)
    elif kind == 5:
        data += text(value)
    return data + u8(sort_order) + u8(source)


def set_store_button_deeplink(parameters):
    return u8(OP_SET_STORE_BUTTON_DEEPLINK) + parameters


def store_visualisation(kind, value=None):
    """kind 0 image name, 1 mount look, 2 outfit (look, (head, body, legs,
    feet)), 3 object type, 4 (gender, male look, female look, colours)."""
    data = u8(kind)
    if kind == 0:
        data += text(value)
    elif kind in (1, 3):
        data += u16(value)
    elif kind == 2:
        look, colours = value
        data += u16(look) + b"".join(u8(c) for c in colours)
    elif kind == 4:
        gender, male, female, colours = value
        data += u8(gender) + u16(male) + u16(female) + b"".join(u8(c) for c in colours)
    return data


def credit_balance(balances=None):
    """balances: (total, transferable, reserved) or None for no balance."""
    if balances is None:
        return u8(OP_CREDIT_BALANCE) + boolean(False)
    return u8(OP_CREDIT_BALANCE) + boolean(True) + b"".join(s32(v) for v in balances)


def updating_shop_balance(updating):
    """The wire byte is 0 while the balance is updating."""
    return u8(OP_UPDATING_SHOP_BALANCE) + boolean(not updating)


def store_error(kind, message_text):
    return u8(OP_STORE_ERROR) + u8(kind) + text(message_text)


def store_success(kind, message_text):
    return u8(OP_STORE_SUCCESS) + u8(kind) + text(message_text)


def offer_description(offer_id, description):
    return u8(OP_OFFER_DESCRIPTION) + u32(offer_id) + text(description)


def store_categories(categories):
    """categories: (name, state, icons, parent name)."""
    return u8(OP_STORE_CATEGORIES) + _counted(u16, [
        text(name) + u8(state) + _counted(u8, [text(i) for i in icons], 0xFF, "icons") + text(parent)
        for name, state, icons, parent in categories], 0xFFFF, "categories")


def store_offer(o):
    """o: dict with name, quantities (id, amount, price, coin kind,
    disabled reasons or None, state, (old price, sale end) for state 2),
    visualisation bytes, try_on, description, a u16, a u32, a flag and
    products (name, visualisation bytes)."""
    quantities = []
    for q in o["quantities"]:
        entry = u32(q["id"]) + u16(q["amount"]) + u32(q["price"]) + u8(q["coin"])
        reasons = q.get("disabled")
        entry += boolean(reasons is not None)
        if reasons is not None:
            entry += _counted(u8, [u16(r) for r in reasons], 0xFF, "reasons")
        entry += u8(q["state"])
        if q["state"] == 2:
            # The sale's end comes first on the wire, then the price before it.
            entry += u32(q["sale"][1]) + u32(q["sale"][0])
        quantities.append(entry)
    return (text(o["name"]) + _counted(u8, quantities, 0xFF, "quantities") + o["visualisation"] + u8(o["try_on"])
            + text(o["description"]) + u16(o["number"]) + u32(o["value"]) + boolean(o["flag"])
            + _counted(u16, [text(name) + look for name, look in o["products"]], 0xFFFF, "products"))


def store_offers(category, offers, selected=0, sort=0, filter_tags=(), active_tag="", disabled_reasons=(),
                 featured=None, featured_byte=0, more=False):
    """One page of store offers: the page's filter tags, the tag to make
    active ("" leaves the client's choice) and the texts the offers'
    disabled-reason indexes point into; "Home" ends with its featured offers
    ((name, open parameter bytes)) and a byte, "Search" with whether more
    results exist."""
    data = (u8(OP_STORE_OFFERS) + text(category) + u32(selected) + u8(sort)
            + _counted(u8, [text(t) for t in filter_tags], 0xFF, "filter tags") + text(active_tag)
            + _counted(u16, [text(r) for r in disabled_reasons], 0xFFFF, "disabled reasons")
            + _counted(u16, [store_offer(o) for o in offers], 0xFFFF, "offers"))
    if category == "Home":
        data += _counted(u8, [text(name) + parameters for name, parameters in (featured or ())], 0xFF,
                         "featured offers") + u8(featured_byte)
    elif category == "Search":
        data += boolean(more)
    return data


def request_purchase_data(offer_id, kind, worlds=None, conditions=(False,) * 5, candidates=(), question=""):
    """kind 2 world transfer (worlds: (flag, [(name, premium, locked, kind)])),
    4 main-character candidates (four values each), 6 a question."""
    data = u8(OP_REQUEST_PURCHASE_DATA) + u32(offer_id) + u8(kind)
    if kind == 2:
        flag, targets = worlds
        data += boolean(flag) + _counted(u8, [text(n) + boolean(a) + boolean(b) + u8(k) for n, a, b, k in targets],
                                         0xFF, "worlds") + b"".join(boolean(c) for c in conditions)
    elif kind == 4:
        data += _counted(u8, [text(a) + text(b) + text(c) + u16(n) for a, b, c, n in candidates], 0xFF, "candidates")
    elif kind == 6:
        data += text(question)
    return data


def transaction_history(page, pages, entries):
    """entries: (id, time, kind, signed change, coin kind, description, flag)."""
    return (u8(OP_TRANSACTION_HISTORY) + u32(page) + u32(pages)
            + _counted(u8, [u32(i) + u32(t) + u8(k) + s32(change) + u8(coin) + text(d) + boolean(f)
                            for i, t, k, change, coin, d, f in entries], 0xFF, "entries"))


def transaction_details_single(transaction, values):
    """values: u32, text, text, s32, u64, s64."""
    a, b, c, d, e, f = values
    return (u8(OP_TRANSACTION_DETAILS) + u32(transaction) + u8(0) + u32(a) + text(b) + text(c) + s32(d) + u64(e)
            + s64(f))


def transaction_details_multi(transaction, head, children):
    """head: text, three u32, two u64; children: (u32, text, u8, s64)."""
    name, a, b, c, d, e = head
    return (u8(OP_TRANSACTION_DETAILS) + u32(transaction) + u8(1) + text(name) + u32(a) + u32(b) + u32(c) + u64(d)
            + u64(e) + _counted(u16, [u32(i) + text(t) + u8(k) + s64(v) for i, t, k, v in children], 0xFFFF,
                                "children"))


# --- skill wheel, gem atelier and exaltation forge ------------------------------------
OP_SKILL_WHEEL = 95
OP_EXALTATION_BASE_DATA = 134
OP_EXALTATION_DIALOG_REFRESH = 135
OP_EXALTATION_HISTORY = 136
OP_CLOSE_EXALTATION_DIALOG = 137
OP_EXALTATION_RESULT = 138
OP_GEM_ATELIER_GEM_REVEALED = 197


def gem(gem_id, locked, domain, quality, modifiers):
    """modifiers: one for a lesser gem (quality 0), two for a regular, three for a greater one."""
    wanted = {0: 1, 1: 2}.get(quality, 3)
    if len(modifiers) != wanted:
        raise ValueError("a gem of quality %d carries %d modifiers" % (quality, wanted))
    return u8(gem_id) + boolean(locked) + u8(domain) + u8(quality) + b"".join(u8(m) for m in modifiers)


def skill_wheel(character_id, wheel=None):
    """wheel: None (no wheel: the id alone) or a dict with mode, vocation,
    points (regular, special), tiles (36 values), bonus_objects, socketed,
    gems ((id, locked, domain, quality, modifiers))."""
    data = u8(OP_SKILL_WHEEL) + u32(character_id)
    if wheel is None:
        return data + boolean(False)
    if len(wheel["tiles"]) != 36:
        raise ValueError("the wheel has 36 tiles")
    return (data + boolean(True) + u8(wheel["mode"]) + u8(wheel["vocation"]) + u16(wheel["points"][0])
            + u16(wheel["points"][1]) + b"".join(u16(v) for v in wheel["tiles"])
            + _counted(u16, [u16(t) for t in wheel["bonus_objects"]], 0xFFFF, "bonus objects")
            + _counted(u8, [u8(g) for g in wheel["socketed"]], 0xFF, "socketed gems")
            + _counted(u8, [gem(*g) for g in wheel["gems"]], 0xFF, "gems"))


def gem_atelier_gem_revealed(gem_id):
    return u8(OP_GEM_ATELIER_GEM_REVEALED) + u8(gem_id)


def exaltation_base_data(gold_costs, core_costs, convergence_fusion, convergence_transfer, values):
    """gold_costs: (classification, [(tier, u64 price)]); core_costs:
    (tier, cores); convergence lists: (tier, u64 price); values: the
    thirteen numbers of fields 2 to 14 (fields 6 and 7 are u16)."""
    data = u8(OP_EXALTATION_BASE_DATA) + _counted(u8, [
        u8(classification) + _counted(u8, [u8(tier) + u64(price) for tier, price in prices], 0xFF, "prices")
        for classification, prices in gold_costs], 0xFF, "price groups")
    data += _counted(u8, [u8(tier) + u8(cores) for tier, cores in core_costs], 0xFF, "core costs")
    for prices in (convergence_fusion, convergence_transfer):
        data += _counted(u8, [u8(tier) + u64(price) for tier, price in prices], 0xFF, "prices")
    if len(values) != 13:
        raise ValueError("the base data ends in 13 values")
    return data + b"".join(u16(v) if n in (4, 5) else u8(v) for n, v in enumerate(values))


def _fusion_group(entries):
    """entries: (type id, tier or None, count)."""
    return _counted(u8, [upgradeable_type(t, tier) + u16(n) for t, tier, n in entries], 0xFF, "objects")


def _transfer_group(group):
    sources, targets = group
    return (_counted(u16, [upgradeable_type(t, tier) + u16(n) for t, tier, n in sources], 0xFFFF, "sources")
            + _counted(u16, [u16(t) + u16(n) for t, n in targets], 0xFFFF, "targets"))


def exaltation_dialog_refresh(fusion, convergence_fusion, transfer, convergence_transfer, dust_limit):
    return (u8(OP_EXALTATION_DIALOG_REFRESH)
            + _counted(u16, [_fusion_group(g) for g in fusion], 0xFFFF, "fusion groups")
            + _counted(u16, [_fusion_group(g) for g in convergence_fusion], 0xFFFF, "fusion groups")
            + _counted(u8, [_transfer_group(g) for g in transfer], 0xFF, "transfer groups")
            + _counted(u8, [_transfer_group(g) for g in convergence_transfer], 0xFF, "transfer groups")
            + u16(dust_limit))


def exaltation_history(page, pages, entries):
    """entries: (time, kind, description, flag)."""
    return (u8(OP_EXALTATION_HISTORY) + u16(page) + u16(pages)
            + _counted(u8, [u32(t) + u8(k) + text(d) + boolean(f) for t, k, d, f in entries], 0xFF, "entries"))


def close_exaltation_dialog():
    return u8(OP_CLOSE_EXALTATION_DIALOG)


def exaltation_result(action, convergence, success, source, result, bonus, extra=None):
    """source, result: (type id, tier or None); extra: the saved cores
    for bonus 2, the bonus object (type id, tier) for bonuses 4 to 8."""
    data = (u8(OP_EXALTATION_RESULT) + u8(action) + boolean(convergence) + boolean(success)
            + upgradeable_type(*source) + upgradeable_type(*result) + u8(bonus))
    if bonus == 2:
        data += u8(extra)
    elif 4 <= bonus <= 8:
        data += upgradeable_type(*extra)
    return data


# --- prey, hunting tasks, imbuing, daily rewards, quests, exiva options, outfits ----
OP_IMBUEMENT_DURATIONS = 93
OP_RESTING_AREA_STATE = 169
OP_OUTFIT_MEMORIAL = 176
OP_PREY_HUNTING_TASK_BASE_DATA = 186
OP_PREY_HUNTING_TASK_DATA = 187
OP_EXIVA_SUPPRESSED = 201
OP_UPDATE_EXIVA_OPTIONS = 202
OP_TRACK_QUESTFLAGS = 208
OP_DAILY_REWARD_COLLECTION_STATE = 222
OP_OPEN_REWARD_WALL = 226
OP_CLOSE_REWARD_WALL = 227
OP_DAILY_REWARD_BASIC = 228
OP_DAILY_REWARD_HISTORY = 229
OP_PREY_TIME_LEFT = 231
OP_PREY_DATA = 232
OP_PREY_PRICES = 233
OP_IMBUING_DIALOG_REFRESH = 235
OP_CLOSE_IMBUING_DIALOG = 236
OP_QUEST_LOG = 240
OP_QUEST_LINE = 241


def name_and_outfit(name, look):
    """look: (look type, colours, add-ons, object look)."""
    return text(name) + outfit(*look)


def prey_data(slot, state, unlock_option=0, creature=None, bonus=(0, 0, 0, 0), grid=(), races=(), reroll=0,
              extend=0):
    """creature: (name, look) of an active slot; bonus: (type, value,
    grade, time left); grid: (name, look) for states 3 and 4; races: race
    ids for states 5 and 6."""
    data = u8(OP_PREY_DATA) + u8(slot) + u8(state)
    if state == 0:
        data += u8(unlock_option)
    elif state == 2:
        data += name_and_outfit(*creature) + u8(bonus[0]) + u16(bonus[1]) + u8(bonus[2]) + u16(bonus[3])
    elif state in (4, 6):
        data += u8(bonus[0]) + u16(bonus[1]) + u8(bonus[2])
    if state in (3, 4):
        data += _counted(u8, [name_and_outfit(*entry) for entry in grid], 0xFF, "creatures")
    elif state in (5, 6):
        data += _counted(u16, [u16(r) for r in races], 0xFFFF, "races")
    return data + u32(reroll) + u8(extend)


def prey_time_left(slot, seconds):
    return u8(OP_PREY_TIME_LEFT) + u8(slot) + u16(seconds)


def prey_prices(reroll, bonus_reroll, select, task_reroll, task_unlock, wildcard_a, wildcard_b):
    return (u8(OP_PREY_PRICES) + u32(reroll) + u8(bonus_reroll) + u8(select) + u32(task_reroll) + u32(task_unlock)
            + u8(wildcard_a) + u8(wildcard_b))


def prey_hunting_task_base_data(races, ratings):
    """races: (race, difficulty); ratings: (difficulty, rating, (amount,
    reward), (amount, reward))."""
    return (u8(OP_PREY_HUNTING_TASK_BASE_DATA)
            + _counted(u16, [u16(r) + u8(d) for r, d in races], 0xFFFF, "races")
            + _counted(u8, [u8(d) + u8(r) + u16(a[0]) + u16(a[1]) + u16(b[0]) + u16(b[1]) for d, r, a, b in ratings],
                       0xFF, "ratings"))


def prey_hunting_task_data(slot, state, unlock_option=0, races=(), task=None, reroll=0):
    """races: (race, unlocked) for states 2 and 3; task: (race, big,
    field 7, field 6, rarity) for states 4 and 5."""
    data = u8(OP_PREY_HUNTING_TASK_DATA) + u8(slot) + u8(state)
    if state == 0:
        data += u8(unlock_option)
    elif state in (2, 3):
        data += _counted(u16, [u16(r) + boolean(unlocked) for r, unlocked in races], 0xFFFF, "races")
    elif state in (4, 5):
        race, big, seventh, sixth, rarity = task
        data += u16(race) + boolean(big) + u16(seventh) + u16(sixth) + u8(rarity)
    return data + u32(reroll)


def imbuement(i):
    """i: dict with id, name, description, group, icon, duration, premium,
    sources ((type, name, count)), price, chance, protection price."""
    return (u32(i["id"]) + text(i["name"]) + text(i["description"]) + text(i["group"]) + u16(i["icon"])
            + u32(i["duration"]) + boolean(i["premium"])
            + _counted(u8, [u16(t) + text(n) + u16(c) for t, n, c in i["sources"]], 0xFF, "sources")
            + u32(i["price"]) + u8(i["chance"]) + u32(i["protection"]))


def imbuing_dialog_refresh(type_id, slots, available, needed, tier=None):
    """slots: None (empty) or (imbuement, seconds left, clearing price);
    needed: (type id, count) the character holds."""
    data = u8(OP_IMBUING_DIALOG_REFRESH) + upgradeable_type(type_id, tier)
    data += _counted(u8, [boolean(False) if s is None else boolean(True) + imbuement(s[0]) + u32(s[1]) + u32(s[2])
                          for s in slots], 0xFF, "slots")
    data += _counted(u16, [imbuement(i) for i in available], 0xFFFF, "imbuements")
    return data + u32(len(needed)) + b"".join(u16(t) + u16(n) for t, n in needed)


def close_imbuing_dialog():
    return u8(OP_CLOSE_IMBUING_DIALOG)


def imbuement_durations(items):
    """items: (inventory position, Object, slots: None or (name, icon, seconds, flag))."""
    return u8(OP_IMBUEMENT_DURATIONS) + _counted(u8, [
        u8(position) + thing.encode() + _counted(u8, [
            boolean(False) if s is None else boolean(True) + text(s[0]) + u16(s[1]) + u32(s[2]) + boolean(s[3])
            for s in slots], 0xFF, "slots")
        for position, thing, slots in items], 0xFF, "objects")


def open_reward_wall(from_shrine, next_time, day, collectable, message_text, streak, streak_end=0, jokers=0,
                     last=0):
    data = u8(OP_OPEN_REWARD_WALL) + boolean(from_shrine) + u32(next_time) + u8(day) + u8(collectable)
    if collectable != 0:
        data += text(message_text)
    data += u8(streak)
    if streak == 2:
        data += u32(streak_end)
    if streak in (1, 2):
        data += u16(jokers)
    return data + u16(last)


def close_reward_wall():
    return u8(OP_CLOSE_REWARD_WALL)


def daily_reward(reward):
    """("pick", count, [(type, name, weight)]) or ("fixed", [entries]):
    entries ("object", type, name, count), ("wildcards", n), ("xp", minutes)
    or ("other", kind byte)."""
    if reward[0] == "pick":
        _, count, objects = reward
        return u8(1) + u8(count) + _counted(u8, [u16(t) + text(n) + u32(w) for t, n, w in objects], 0xFF, "objects")
    entries = []
    for entry in reward[1]:
        if entry[0] == "object":
            entries.append(u8(1) + u16(entry[1]) + text(entry[2]) + u8(entry[3]))
        elif entry[0] == "wildcards":
            entries.append(u8(2) + u8(entry[1]))
        elif entry[0] == "xp":
            entries.append(u8(3) + u16(entry[1]))
        else:
            entries.append(u8(entry[1]))
    return u8(2) + _counted(u8, entries, 0xFF, "entries")


def daily_reward_basic(days, bonuses, next_position):
    """days: (free reward, premium reward); bonuses: (text, u8)."""
    return (u8(OP_DAILY_REWARD_BASIC)
            + _counted(u8, [daily_reward(a) + daily_reward(b) for a, b in days], 0xFF, "days")
            + _counted(u8, [text(t) + u8(n) for t, n in bonuses], 0xFF, "bonuses") + u8(next_position))


def daily_reward_history(entries):
    """entries: (time, kind, text, u16)."""
    return u8(OP_DAILY_REWARD_HISTORY) + _counted(u8, [u32(t) + u8(k) + text(d) + u16(n) for t, k, d, n in entries],
                                                  0xFF, "entries")


def daily_reward_collection_state(collected):
    return u8(OP_DAILY_REWARD_COLLECTION_STATE) + boolean(collected)


def resting_area_state(inside, active, message_text):
    return u8(OP_RESTING_AREA_STATE) + boolean(inside) + boolean(active) + text(message_text)


def quest_log(lines):
    """lines: (id, name, completed)."""
    return u8(OP_QUEST_LOG) + _counted(u16, [u16(i) + text(n) + boolean(c) for i, n, c in lines], 0xFFFF, "lines")


def quest_line(line_id, flags):
    """flags: (id, name, description)."""
    return u8(OP_QUEST_LINE) + u16(line_id) + _counted(u8, [u16(i) + text(n) + text(d) for i, n, d in flags], 0xFF,
                                                       "flags")


def track_questflags(entries, limit=None):
    """limit None: a single update of one entry (id, name, description);
    else the full list (id, line name, name, description) with the limit."""
    if limit is None:
        (flag, name, description), = entries
        return u8(OP_TRACK_QUESTFLAGS) + boolean(False) + u16(flag) + text(name) + text(description)
    return (u8(OP_TRACK_QUESTFLAGS) + boolean(True) + u8(limit)
            + _counted(u8, [u16(i) + text(line) + text(n) + text(d) for i, line, n, d in entries], 0xFF, "flags"))


def update_exiva_options(flags, lists):
    """flags: six bools; lists: four lists of names."""
    return (u8(OP_UPDATE_EXIVA_OPTIONS) + b"".join(boolean(f) for f in flags)
            + b"".join(_counted(u16, [text(n) for n in names], 0xFFFF, "names") for names in lists))


def exiva_suppressed():
    return u8(OP_EXIVA_SUPPRESSED)


def outfit_memorial(golden_costs, golden_owners, token_prices, token_owners):
    """Three costs, three owner lists, six prices, three owner lists."""
    data = u8(OP_OUTFIT_MEMORIAL) + b"".join(u32(c) for c in golden_costs)
    data += b"".join(_counted(u16, [text(n) for n in names], 0xFFFF, "owners") for names in golden_owners)
    data += b"".join(u16(p) for p in token_prices)
    return data + b"".join(_counted(u16, [text(n) for n in names], 0xFFFF, "owners") for names in token_owners)


def outfit_dialog_of_mode(current, mount_look, mount_colours, summon, outfits, mounts=(), summons=(), mode=0,
                          mounted=False, random_mount=False, hireling=0, both_genders=(), socket=None):
    """The outfit dialog in any mode: 0 ends with the random-mount flag, 3
    with the hireling, 4 and 5 with (male, female) look pairs, 5 then with
    the show-off socket's bytes."""
    data = outfit_dialog(current, mount_look, mount_colours, summon, outfits, mounts, summons, 0, mounted,
                         random_mount)[:-3]
    data += u8(mode) + boolean(mounted)
    if mode == 0:
        data += boolean(random_mount)
    elif mode == 3:
        data += u32(hireling)
    elif mode in (4, 5):
        data += _counted(u16, [u16(m) + u16(f) for m, f in both_genders], 0xFFFF, "outfit pairs")
        if mode == 5:
            data += socket
    return data


# --- social: friends, VIP list, team finder, highscores, game news -------------------
OP_TEAM_FINDER_TEAM_LEADER = 44
OP_TEAM_FINDER_TEAM_MEMBER = 45
OP_FRIEND_SYSTEM_DATA = 116
OP_SHOW_GAME_NEWS = 152
OP_HIGHSCORES = 177
OP_BUDDY_DATA = 210
OP_BUDDY_STATUS_CHANGE = 211
OP_BUDDY_GROUP_DATA = 212


def buddy_data(buddy_id, name, description, icon, notify, status, groups):
    return (u8(OP_BUDDY_DATA) + u32(buddy_id) + text(name) + text(description) + u32(icon) + boolean(notify)
            + u8(status) + _counted(u8, [u8(g) for g in groups], 0xFF, "groups"))


def buddy_status_change(buddy_id, status):
    return u8(OP_BUDDY_STATUS_CHANGE) + u32(buddy_id) + u8(status)


def buddy_group_data(groups, limit):
    """groups: (id, name, editable)."""
    return (u8(OP_BUDDY_GROUP_DATA) + _counted(u8, [u8(g) + text(n) + boolean(e) for g, n, e in groups], 0xFF,
                                                "groups") + u8(limit))


def friend_system_error(error, message_text=""):
    return u8(OP_FRIEND_SYSTEM_DATA) + u8(0) + u8(error) + (text(message_text) if error == 1 else b"")


def friend_list(friends):
    """friends: (account, character, name, title, world, vocation, u16 level, look, group, u32)."""
    return u8(OP_FRIEND_SYSTEM_DATA) + u8(2) + _counted(u16, [
        u32(a) + u32(b) + text(n) + text(c) + text(d) + text(e) + u16(level) + outfit(*look) + u8(group) + u32(since)
        for a, b, n, c, d, e, level, look, group, since in friends], 0xFFFF, "friends")


def friend_invitations(invitations):
    """invitations: (sent flag, id, name, title, inviter, u32)."""
    return u8(OP_FRIEND_SYSTEM_DATA) + u8(3) + _counted(u16, [
        boolean(sent) + u32(i) + text(n) + text(c) + text(d) + u32(when)
        for sent, i, n, c, d, when in invitations], 0xFFFF, "invitations")


def friend_blacklist(entries):
    """entries: (id, name, u32)."""
    return u8(OP_FRIEND_SYSTEM_DATA) + u8(4) + _counted(u16, [u32(i) + text(n) + u32(when) for i, n, when in entries],
                                                        0xFFFF, "entries")


def friend_account_search(result):
    """result: dict with value (u32), flags (two bools), account (None or
    (flag, u32, flag, text, badges (id, name))), characters (u32, name,
    flag, title, world, vocation, u16, flag, look)."""
    data = u8(OP_FRIEND_SYSTEM_DATA) + u8(5) + u32(result["value"]) + boolean(result["flags"][0])
    data += boolean(result["flags"][1])
    account = result["account"]
    data += boolean(account is not None)
    if account is not None:
        a, b, c, label, badges = account
        data += boolean(a) + u32(b) + boolean(c) + text(label) + _counted(u8, [u32(i) + text(n) for i, n in badges],
                                                                          0xFF, "badges")
    return data + _counted(u8, [u32(i) + text(n) + boolean(f) + text(c) + text(d) + text(e) + u16(level) + boolean(g)
                                + outfit(*look) for i, n, f, c, d, e, level, g, look in result["characters"]], 0xFF,
                           "characters")


def friend_badges(badges):
    """badges: (id, name, description, flag, flag)."""
    return u8(OP_FRIEND_SYSTEM_DATA) + u8(6) + _counted(u8, [u32(i) + text(n) + text(d) + boolean(a) + boolean(b)
                                                             for i, n, d, a, b in badges], 0xFF, "badges")


def friend_settings(settings):
    """settings: (kind, three flags)."""
    return u8(OP_FRIEND_SYSTEM_DATA) + u8(8) + _counted(u8, [u8(k) + boolean(a) + boolean(b) + boolean(c)
                                                             for k, a, b, c in settings], 0xFF, "settings")


def friend_notice(kind):
    """kinds 1 (an invitation) and 7 (a friendship) carry nothing more."""
    return u8(OP_FRIEND_SYSTEM_DATA) + u8(kind)


def team_finder_settings(s):
    """s: (u16, u16, u8, u16, u16, u32, activity); activity: (kind, values)
    with one value for a boss (1) or quest (3), two for a hunt (2)."""
    a, b, c, d, e, f, (kind, values) = s
    return (u16(a) + u16(b) + u8(c) + u16(d) + u16(e) + u32(f) + u8(kind)
            + b"".join(u16(v) for v in values[:{1: 1, 2: 2, 3: 1}.get(kind, 0)]))


def team_finder_leader(result, settings=None, members=()):
    """members: (id, name, u16, u8, status)."""
    data = u8(OP_TEAM_FINDER_TEAM_LEADER) + u8(result)
    if result:
        return data
    return data + team_finder_settings(settings) + _counted(u16, [
        u32(i) + text(n) + u16(level) + u8(v) + u8(status) for i, n, level, v, status in members], 0xFFFF, "members")


def team_finder_member(result, teams=()):
    """teams: (id, name, settings, status)."""
    data = u8(OP_TEAM_FINDER_TEAM_MEMBER) + u8(result)
    if result:
        return data
    return data + _counted(u16, [u32(i) + text(n) + team_finder_settings(s) + u8(status) for i, n, s, status in teams],
                           0xFFFF, "teams")


def highscores(error, page=None):
    """page: dict with worlds, world, world_types, filter (s8), vocations
    ((s32, name)), vocation (s32), categories ((u8, name)), category,
    page, pages, entries ((rank, name, title, vocation byte, world, level,
    flag, points)), own (s8), flag, u8, u32."""
    data = u8(OP_HIGHSCORES) + u8(error)
    if error:
        return data
    p = page
    data += _counted(u8, [text(w) for w in p["worlds"]], 0xFF, "worlds") + text(p["world"])
    data += _counted(u8, [u8(t) for t in p["world_types"]], 0xFF, "world types") + s8(p["filter"])
    data += _counted(u8, [s32(v) + text(n) for v, n in p["vocations"]], 0xFF, "vocations") + s32(p["vocation"])
    data += _counted(u8, [u8(c) + text(n) for c, n in p["categories"]], 0xFF, "categories") + u8(p["category"])
    data += u16(p["page"]) + u16(p["pages"])
    data += _counted(u8, [u32(rank) + text(n) + text(title) + u8(voc) + text(world) + u16(level) + boolean(flag)
                          + s64(points) for rank, n, title, voc, world, level, flag, points in p["entries"]], 0xFF,
                     "entries")
    return data + s8(p["own"]) + boolean(p["flag"]) + u8(p["byte"]) + u32(p["time"])


def show_game_news(news, flag):
    return u8(OP_SHOW_GAME_NEWS) + u32(news) + boolean(flag)


# --- hunting analysers ------------------------------------------------------------------
OP_PARTY_HUNT_ANALYSER = 43
OP_XP_CHANGED = 175
OP_IMPACT_TRACKING = 204
OP_ITEM_WASTED = 206
OP_ITEM_LOOTED = 207
OP_KILL_TRACKING = 209
IMPACT_HEALING, IMPACT_DAMAGE_DEALT, IMPACT_DAMAGE_TAKEN = 0, 1, 2


def impact_tracking(kind, value, element=0, source=""):
    """Healing carries the value alone; damage its element, damage taken also its source."""
    data = u8(OP_IMPACT_TRACKING) + u8(kind) + u32(value)
    if kind != IMPACT_HEALING:
        data += u8(element)
    if kind == IMPACT_DAMAGE_TAKEN:
        data += text(source)
    return data


def item_wasted(type_id):
    return u8(OP_ITEM_WASTED) + u16(type_id)


def item_looted(thing, name):
    return u8(OP_ITEM_LOOTED) + thing.encode() + text(name)


def kill_tracking(name, look, loot):
    """look: (look, colours, add-ons, object look); loot: Objects."""
    return (u8(OP_KILL_TRACKING) + text(name) + outfit(*look)
            + _counted(u8, [thing.encode() for thing in loot], 0xFF, "objects"))


def xp_changed(first, second):
    return u8(OP_XP_CHANGED) + s64(first) + s64(second)


def party_hunt_analyser(session_seconds, leader, price_mode, members, names=None):
    """session_seconds: how long the party's session has run; members: (id,
    leader flag, loot, supplies, damage, healing); names: (id, name) pairs, or
    None for no name list."""
    data = (u8(OP_PARTY_HUNT_ANALYSER) + u32(session_seconds) + u32(leader) + u8(price_mode)
            + _counted(u8, [u32(i) + boolean(f) + u64(a) + u64(b) + u64(c) + u64(d) for i, f, a, b, c, d in members],
                       0xFF, "members"))
    if names is None:
        return data + boolean(False)
    return data + boolean(True) + _counted(u8, [u32(i) + text(n) for i, n in names], 0xFF, "names")
