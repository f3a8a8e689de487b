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
OP_FULL_MAP = 100
OP_AMBIENT_LIGHT = 130
OP_PLAYER_DATA_BASIC = 159
OP_PLAYER_DATA_CURRENT = 160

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
    "npc_category": 0, "mark": 0, "inspection": 0,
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


def login_success(player_id, beat=50, speed_a=800.0, speed_b=200.0, speed_c=-4000.0,
                  can_change_pvp_frame=True, expert_mode_button=True,
                  store_image_url="http://127.0.0.1/store/", credit_packet_size=25, world_type=0):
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
