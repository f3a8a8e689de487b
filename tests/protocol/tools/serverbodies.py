#!/usr/bin/env python3
"""Golden cases of the client's server-message translator: each case is a
sequence of server messages (opcode byte and body, little-endian) together
with the envelope the reader must produce for each.

The wire bytes come from the stand-in's message writer
(tools/standin/servermessages.py): its primitives and elements for every
message, and its own message functions and world (tools/standin/world.py) for
the messages the stand-in sends, so these cases also check what the stand-in
sends. The expected envelopes are encoded here by hand in the proto2 wire
format (fields in ascending number, repeated fields in order, as a canonical
serialiser writes them). Neither side shares code with the client's C++
code; standard library only. The client's test translates the bytes,
serialises its message and compares.

Prints one JSON document: {"categories": {...}, "cases": [{"name", "steps":
[{"wire": hex, "expected": hex}]}]}.
Run with --corpus DIR to write each case's wire bytes as a fuzzing seed of
the translator's fuzz target (a mode byte 0, then the messages).
"""

import inspect
import json
import os
import struct
import sys

_HERE = os.path.dirname(os.path.abspath(__file__))
_ROOT = os.path.join(_HERE, "..", "..", "..")
# The proto2 varint rule, shared with the other golden writers.
sys.path.insert(0, os.path.join(_ROOT, "tests", "protobuf", "tools"))
# The stand-in's message writer, world and characters.
sys.path.insert(0, os.path.join(_ROOT, "tools", "standin"))
from protowire import varint as _varint  # noqa: E402
import protocol as standin_protocol  # noqa: E402
import scenario as standin_scenario  # noqa: E402
import servermessages as sm  # noqa: E402
import walking as standin_walking  # noqa: E402
import world as standin_world_data  # noqa: E402
# The wire primitives, re-exported for featurebodies.py.
from servermessages import boolean, s8, s16, s32, s64, text, u8, u16, u32, u64  # noqa: E402,F401

coord = sm.coordinate

# ---------------------------------------------------------------------------
# Object type categories shared with the C++ side (sent in the JSON).

CATEGORIES = {
    "cumulative": [3031, 3035],
    "liquid": [2874],
    "container": [2854],
    "showOffSocket": [35973],
    "upgradeable": [3079],
    "wearout": [3097],
    "expire": [3049],
    "expireStop": [3051],
    "decoItemKit": [23398],
}
# The stand-in's id table names the classes of its own world's objects.
for _entry in standin_protocol.load_ids()["objects"].values():
    if _entry.get("class") and _entry["id"] not in CATEGORIES[_entry["class"]]:
        CATEGORIES[_entry["class"]].append(_entry["id"])


def category_of(type_id):
    for name in ("cumulative", "liquid", "container", "showOffSocket", "upgradeable",
                 "wearout", "expireStop", "expire", "decoItemKit"):
        if type_id in CATEGORIES[name]:
            return name
    return None


def decimal(precision, raw):
    """Returns (wire bytes, value) of a scaled decimal."""
    return sm.decimal_raw(raw, precision), (raw - sm.DECIMAL_OFFSET) / (10 ** precision)

# ---------------------------------------------------------------------------
# Expected side: a proto2 message as a list of (number, kind, value).


def encode(fields):
    out = b""
    for number, kind, value in sorted(fields, key=lambda f: f[0]):
        if kind == "v":
            out += _varint(number << 3) + _varint(value)
        elif kind == "b":
            out += _varint(number << 3) + _varint(1 if value else 0)
        elif kind == "d":
            out += _varint((number << 3) | 1) + struct.pack("<d", value)
        elif kind == "f":
            out += _varint((number << 3) | 5) + struct.pack("<f", value)
        elif kind in ("s", "m"):
            payload = value.encode("utf-8") if kind == "s" else encode(value)
            out += _varint((number << 3) | 2) + _varint(len(payload)) + payload
        else:
            raise ValueError(kind)
    return out


def V(n, v):
    return (n, "v", v)


def B(n, v):
    return (n, "b", v)


def S(n, v):
    return (n, "s", v)


def M(n, fields):
    return (n, "m", fields)


def D(n, v):
    return (n, "d", v)


def F(n, v):
    return (n, "f", v)


def C(n, x, y, z):
    return M(n, [V(1, x), V(2, y), V(3, z)])


def envelope(opcode, body_fields, extension=None):
    return encode([V(1, opcode), M(extension or opcode, body_fields)])

# ---------------------------------------------------------------------------
# Elements: objects, outfits, creatures. Wire bytes from the stand-in's
# writer, expected fields from here.


class Element(tuple):
    """(type id or creature marker, wire bytes after it, expected
    AppearanceInstance fields); encode() gives its bytes in a field's list."""

    def encode(self):
        return u16(self[0]) + self[1]


def outfit(look, colours=None, addons=0, object_look=0, with_colours=True, with_addons=True,
           with_object_look=True):
    """Wire bytes and expected Outfit fields."""
    wire = sm.outfit(look, colours, addons, object_look, with_colours, with_addons, with_object_look)
    fields = []
    if look != 0:
        fields.append(V(1, look))
        if with_colours:
            colours = colours or (0, 0, 0, 0)
            if any(colours):
                fields.append(M(2, [V(i + 1, c) for i, c in enumerate(colours)]))
        if with_addons and addons:
            fields.append(V(3, addons))
    elif with_object_look:
        fields.append(V(4, object_look) if object_look else V(1, 0))
    return wire, fields


def mount(look, colours=None):
    return outfit(look, colours, with_addons=False, with_object_look=False)


def object_fields(type_id, category, extra):
    """The expected AppearanceInstance fields of an object."""
    fields = [V(1, type_id)]
    if category == "cumulative":
        fields.append(M(101, [V(2, extra["count"])]))
    elif category == "liquid":
        fields.append(M(102, [V(2, extra["liquid"])]))
    elif category == "container":
        flags = extra.get("flags", 0)
        if flags:
            sub = [V(1, flags)]
            if flags & 1:
                sub.append(V(2, extra["loot"]))
            if flags & 2:
                sub.append(V(3, extra["content"]))
            if flags & 8:
                sub.append(V(4, extra["obtain"]))
            fields.append(M(106, sub))
    elif category == "upgradeable":
        fields.append(M(108, [V(1, extra["tier"])]))
    elif category == "wearout":
        fields.append(M(109, [V(1, extra["wear"]), B(2, extra["flag"])]))
    elif category in ("expire", "expireStop"):
        fields.append(M(110, [V(1, extra["seconds"]), B(2, extra["flag"]),
                              B(3, category == "expireStop")]))
    elif category == "decoItemKit":
        fields.append(M(112, [V(1, extra["deco"])]))
    elif category == "showOffSocket":
        _, f1 = outfit(extra["look"], extra.get("colours"), extra.get("addons", 0), extra.get("object_look", 0))
        f1 = [f for f in f1 if not (f[0] == 1 and f[2] == 0)]
        _, f2 = mount(extra.get("mount", 0), extra.get("mount_colours"))
        fields.append(M(107, [M(1, f1), M(2, f2), V(3, extra["direction"]), B(4, extra["display"])]))
    return fields


def obj(type_id, **extra):
    """An object: wire bytes after its type id, and AppearanceInstance fields."""
    category = category_of(type_id)
    return sm.object_data(category, **extra), object_fields(type_id, category, extra)


def with_type(item):
    """An element read with its own type id: (wire incl. type id, fields)."""
    type_id, wire, fields = item
    return u16(type_id) + wire, fields


def item(type_id, **extra):
    wire, fields = obj(type_id, **extra)
    return Element((type_id, wire, fields))


def creature_fields(thing):
    """The expected AppearanceInstance fields of a stand-in Creature."""
    d = thing.details
    marker = thing.marker
    cd = []
    if marker == 97 and d["replaced"]:
        cd.append(V(1, d["replaced"]))
    cd.append(V(2, thing.creature_id))
    if marker != 97:
        cd.append(V(1, thing.creature_id))
    if marker == 97:
        cd.append(S(6, d["name"]))
    if marker in (97, 98):
        cd.append(V(7, d["health"]))
    cd.append(V(8, d["direction"]))
    if marker in (97, 98):
        cd.append(M(9, outfit(d["look"], d["colours"], d["addons"], d["object_look"])[1]))
        cd.append(M(10, mount(d["mount"], d["mount_colours"])[1]))
        cd += [V(11, d["light"][0]), V(12, d["light"][1])]
        cd += [V(13, d["speed"]), B(23, True)]
        for icon, kind, number in d["icons"]:
            sub = []
            if kind == 0:
                sub.append(V(1, icon))
            elif kind == 1:
                sub.append(V(2, icon))
            sub.append(V(3, number))
            cd.append(M(24, sub))
        cd += [V(14, d["skull"]), V(15, d["party"])]
        if marker == 97:
            cd.append(V(16, d["guild"]))
        second = d["second_type"]
        cd.append(V(3, second))
        if second == 3:
            cd.append(V(4, d["second_master"]))
        elif second == 0:
            cd.append(V(5, d["vocation"] % 10))
        cd += [V(17, d["npc_category"]), V(18, d["mark"]), V(20, d["inspection"])]
    cd.append(B(19, d["unpassable"]))
    if marker == 97 and d["creature_type"] == 3 and d["second_type"] != 3:
        cd.append(V(4, d["master"]))
    return [V(1, marker), M(100, cd)]


# What the golden creatures are unless a case says otherwise.
GOLDEN_CREATURE = {"creature_type": 1, "look": 128, "colours": (78, 69, 58, 76), "addons": 3, "mark": 255}


def creature(marker, creature_id, **details):
    """A creature after its marker: (marker, wire, AppearanceInstance fields)."""
    return element(sm.Creature(marker, creature_id, **dict(GOLDEN_CREATURE, **details)))


def element(thing):
    """An Element of a stand-in thing (Object or Creature)."""
    if isinstance(thing, sm.Creature):
        return Element((thing.marker, thing.data(), creature_fields(thing)))
    if thing.category != category_of(thing.type_id):
        raise ValueError("object type %d is of category %r here, %r in CATEGORIES" % (
            thing.type_id, thing.category, category_of(thing.type_id)))
    return Element((thing.type_id, thing.data(), object_fields(thing.type_id, thing.category, thing.extra)))

# ---------------------------------------------------------------------------
# Map geometry and fields.


def full_area(p):
    return sm.map_area(*p)


def slice_area(kind, p):
    return sm.slice_area(kind, *p)


area_fields = sm.area_field_order


def map_expected(coordinates, content):
    """Expected MapArea fields of the fields at coordinates (in wire order):
    one field per non-empty field or run of at most 256 empty ones, with the
    count of empty fields folded into it."""
    map_fields = []
    i = 0
    n = len(coordinates)
    while i < n:
        j = i + 1
        while j < n and not content.get(coordinates[j]) and j - i - 1 < 255:
            j += 1
        skip = j - i - 1
        field = [M(1, fields) for _, _, fields in content.get(coordinates[i], [])]
        if skip:
            field.append(V(2, skip))
        field.append(M(100, [C(1, *coordinates[i])]))
        map_fields.append(M(3, field))
        i = j
    if not coordinates:
        return []
    return [M(3, [M(1, map_fields)])]


def map_data(area, reference_z, content):
    """content: {coordinate: [Elements]}. Returns (wire, expected MapArea fields)."""
    wire = sm.area_data(area, reference_z, lambda *where: content.get(where, []))
    return wire, map_expected(area_fields(area, reference_z), content)

# ---------------------------------------------------------------------------
# Cases.

cases = []


def case(name, *steps):
    cases.append({"name": name, "steps": [{"wire": w.hex(), "expected": e.hex()} for w, e in steps]})


def msg(opcode, wire, fields, extension=None):
    return u8(opcode) + wire, envelope(opcode, fields, extension)


def sent(message, fields):
    """A message written by one of the stand-in's message functions."""
    return message, envelope(message[0], fields)


def skill_info(a, b, c, h):
    """Wire and expected fields of a skill: level, base level, base level
    with loyalty (16 bits each) and the progress in hundredths."""
    return u16(a) + u16(b) + u16(c) + u16(h), [V(1, a), V(2, b), V(3, c), F(4, h / 100)]


def percent_info(a, b):
    """Wire and expected fields of a percent skill: two values in hundredths."""
    return u16(a) + u16(b), [F(1, a / 100), F(2, b / 100)]


def player_data_basic(**arguments):
    """The stand-in's basic player data and its expected fields; arguments
    left out take the stand-in's defaults."""
    a = inspect.signature(sm.player_data_basic).bind(**arguments)
    a.apply_defaults()
    a = a.arguments
    fields = ([B(1, a["premium"]), V(2, a["premium_until"]), V(3, a["vocation"]), B(4, a["flag"])]
              + [V(5, spell) for spell in a["spells"]] + [B(6, a["promoted"]), B(7, a["last_flag"])])
    return sent(sm.player_data_basic(**arguments), fields)


def player_data_current(values):
    """The stand-in's current player data (missing values 0), fields 1-21 in layout order."""
    fields = [(B if width == "bool" else V)(number, values.get(name, 0))
              for number, (name, width) in enumerate(sm.PLAYER_DATA_CURRENT_LAYOUT, start=1)]
    return sent(sm.player_data_current(values), fields)


def login_and_connection():
    steps = [sent(sm.ready_for_secondary_connection("token-1f2e"), [S(1, "token-1f2e")]),
             sent(sm.login_error("Your account is locked."), [S(1, "Your account is locked.")]),
             sent(sm.login_advice("Your account is locked."), [S(1, "Your account is locked.")]),
             sent(sm.login_wait("Too many players online.", 12), [S(1, "Too many players online."), V(2, 12)]),
             sent(sm.login_wait("", 0), [S(1, ""), V(2, 0)]),
             sent(sm.login_challenge(0xDEADBEEF, 7), [V(1, 0xDEADBEEF), V(2, 7)]),
             msg(40, u8(0) + u8(60) + boolean(True), [V(1, 0), V(2, 60), B(3, True)]),
             msg(40, u8(1) + boolean(False), [V(1, 1), B(3, False)]),
             sent(sm.single(sm.OP_PENDING_STATE_ENTERED), []),
             sent(sm.single(sm.OP_WORLD_ENTERED), []),
             sent(sm.single(sm.OP_PING), []),
             sent(sm.single(sm.OP_PING_BACK), []),
             msg(182, u16(450), [V(1, 450)]),
             sent(sm.session_end_information(99), [V(1, 99)]),
             msg(26, u8(2), [V(1, 2)])]
    case("login and connection", *steps)

    # The client reads the speeds back as raw / 10^3.
    a_wire, a = decimal(3, sm.decimal_raw_value(857.36, 3))
    b_wire, b = decimal(3, sm.decimal_raw_value(261.29, 3))
    c_wire, c = decimal(3, sm.decimal_raw_value(-4795.0, 3))
    success = sm.login_success(0x10000123, beat=50, speed_a=857.36, speed_b=261.29, speed_c=-4795.0,
                               can_change_pvp_frame=True, expert_mode_button=False,
                               store_image_url="https://static.example/store/", credit_packet_size=25,
                               world_type=1)
    fields = [V(1, 0x10000123), V(2, 50), D(3, a), D(4, b), D(5, c), B(7, True), B(8, False),
              S(9, "https://static.example/store/"), V(10, 25), V(12, 1)]
    dump = u32(0x10000123) + u16(50) + a_wire + b_wire + c_wire
    case("login success and session start", sent(success, fields),
         msg(4, dump, [V(1, 0x10000123), V(2, 50), D(3, a), D(4, b), D(5, c)]))


def map_messages():
    p = (100, 100, 7)
    player = creature(98, 0x10000123, direction=2, speed=220, second_type=0, vocation=13)
    rat = creature(97, 0x40000011, name="Rat", direction=3, look=21, colours=(0, 0, 0, 0), addons=0,
                   speed=130, icons=[(5, 1, 2)])
    content = {
        (92, 94, 7): [item(4526), item(3031, count=37)],
        (100, 100, 7): [item(4526), player],
        (101, 100, 7): [item(4526), item(2854, flags=3, loot=0x22, content=4), rat],
        (99, 101, 0): [item(1000)],
        (105, 103, 6): [item(3079, tier=2), item(2874, liquid=5), item(3097, wear=1800, flag=True)],
        (109, 106, 7): [item(3049, seconds=600, flag=False), item(3051, seconds=60, flag=True),
                        item(23398, deco=1234)],
    }
    area = full_area(p)
    wire, area_fields_ = map_data(area, p[2], content)
    full = sent(sm.full_map(*p, lambda *where: content.get(where, [])), [M(1, area_fields_), C(2, *p)])
    assert full[0] == u8(100) + coord(*p) + wire

    # Scroll east, south, west, north, then up and down.
    steps = [full]
    position = list(p)
    for opcode, kind, move in ((102, "right", (1, 0, 0)), (103, "bottom", (0, 1, 0)),
                               (104, "left", (-1, 0, 0)), (101, "top", (0, -1, 0))):
        position = [position[i] + move[i] for i in range(3)]
        slice_ = slice_area(kind, position)
        coords = area_fields(slice_, position[2])
        slice_content = {coords[0]: [item(4526)], coords[-1]: [item(3031, count=1)]}
        w, f = map_data(slice_, position[2], slice_content)
        steps.append(msg(opcode, w, [M(1, f)]))
    case("full map and map slices above ground", *steps)

    # Underground: full map on floor 8, then down to 9 and up to 8 and 7.
    p = (200, 300, 8)
    steps = []
    area = full_area(p)
    coords = area_fields(area, p[2])
    content = {coords[0]: [item(4526)], coords[300]: [item(1000)], coords[-1]: [item(1001)]}
    _, f = map_data(area, p[2], content)
    steps.append(sent(sm.full_map(*p, lambda *where: content.get(where, [])), [M(1, f), C(2, *p)]))
    position = [199, 299, 9]
    slice_ = slice_area("bottomfloor", position)
    coords = area_fields(slice_, position[2])
    w, f = map_data(slice_, position[2], {coords[5]: [item(4526)]})
    steps.append(msg(191, w, [M(1, f)]))
    for target in ((200, 300, 8), (201, 301, 7)):
        slice_ = slice_area("topfloor", target)
        coords = area_fields(slice_, target[2])
        w, f = map_data(slice_, target[2], {coords[0]: [item(4526)], coords[-1]: [item(4527)]})
        steps.append(msg(190, w, [M(1, f)]))
    case("underground full map and floor changes", *steps)

    # Single fields and things on the map.
    t, w, f = item(3031, count=100)
    steps = [msg(105, coord(300, 400, 7) + u16(4526) + u16(t) + w + u16(0xFF00),
                 [M(1, [M(3, [M(1, [M(3, [M(1, [V(1, 4526)]), M(1, f), M(100, [C(1, 300, 400, 7)])])])])]),
                  C(2, 300, 400, 7)])]
    w, f = with_type(item(2854, flags=4))
    steps.append(msg(106, coord(300, 400, 7) + u8(255) + w, [C(1, 300, 400, 7), V(2, 255), M(3, f)]))
    w, f = with_type(creature(99, 0x40000011, direction=1, unpassable=False))
    steps.append(msg(106, coord(301, 400, 7) + u8(2) + w, [C(1, 301, 400, 7), V(2, 2), M(3, f)]))
    w, f = with_type(item(3031, count=9))
    steps.append(msg(107, coord(300, 400, 7) + u8(1) + w, [C(1, 300, 400, 7), V(2, 1), M(3, f)]))
    # The creature data names one creature, the prefix another: the prefix
    # wins field 2, field 1 keeps the id from the creature data.
    w, f = with_type(creature(99, 0x40000011, direction=0, unpassable=True))
    steps.append(msg(107, u16(0xFFFF) + u32(0x40000012) + w,
                     [M(3, [V(1, 99), M(100, [V(1, 0x40000011), V(2, 0x40000012), V(8, 0), B(19, True)])])]))
    # An object in place of a creature still carries the creature id.
    w, f = with_type(item(4526))
    steps.append(msg(107, u16(0xFFFF) + u32(0x40000013) + w, [M(3, f + [M(100, [V(2, 0x40000013)])])]))
    steps.append(msg(108, coord(300, 400, 7) + u8(3), [M(1, [C(1, 300, 400, 7), V(2, 3)])]))
    steps.append(msg(108, u16(0xFFFF) + u32(0x40000011), [V(2, 0x40000011)]))
    steps.append(msg(109, coord(300, 400, 7) + u8(1) + coord(301, 400, 7),
                     [C(1, 300, 400, 7), V(2, 1), C(4, 301, 400, 7)]))
    steps.append(msg(109, u16(0xFFFF) + u32(0x40000011) + coord(299, 401, 6),
                     [V(3, 0x40000011), C(4, 299, 401, 6)]))
    case("fields, objects and creatures on the map", *steps)


def distinctive_map():
    """The map messages with every field its own value: positions above 255
    on both axes and apart from each other, a floor no other field shares,
    object ids above 0xFF, each count and each run of empty fields its own
    length, so that a swapped axis, a cut width or a slip of one field in
    the order shows."""
    p = (0x1234, 0x2345, 7)
    area = full_area(p)
    coords = area_fields(area, p[2])
    # Runs of 0x11, 0x2E, 0xA3 and 0xFE empty fields between the things.
    content = {coords[0]: [item(0x1357), item(3031, count=0x63)],
               coords[0x12]: [item(0x2468)],
               coords[0x12 + 0x2F]: [item(2874, liquid=0x0D), item(0x1ABC)],
               coords[0x12 + 0x2F + 0xA4]: [item(0x3579)],
               coords[0x12 + 0x2F + 0xA4 + 0xFF]: [item(3035, count=0x4E)]}
    _, f = map_data(area, p[2], content)
    steps = [sent(sm.full_map(*p, lambda *where: content.get(where, [])), [M(1, f), C(2, *p)])]
    position = list(p)
    ids = iter(range(0x1601, 0x10000, 0x111))
    for opcode, kind, move, at in ((102, "right", (1, 0, 0), 0x05), (103, "bottom", (0, 1, 0), 0x13),
                                   (104, "left", (-1, 0, 0), 0x29), (101, "top", (0, -1, 0), 0x37),
                                   (191, "bottomfloor", (-1, -1, 1), 0x16B), (190, "topfloor", (1, 1, -1), 0x1C9)):
        position = [position[i] + move[i] for i in range(3)]
        slice_ = slice_area(kind, position)
        slice_coords = area_fields(slice_, position[2])
        slice_content = {slice_coords[1]: [item(next(ids))], slice_coords[at]: [item(next(ids)), item(next(ids))]}
        w, f = map_data(slice_, position[2], slice_content)
        steps.append(msg(opcode, w, [M(1, f)]))
    # One field away from the current position, on its own floor.
    things = [item(0x4681), item(3031, count=0x5A), item(0x4792)]
    w, f = map_data(((0x1357, 0x2468, 0x0B), (1, 1, 1)), position[2], {(0x1357, 0x2468, 0x0B): things})
    steps.append(sent(sm.field_data(0x1357, 0x2468, 0x0B, things), [M(1, f), C(2, 0x1357, 0x2468, 0x0B)]))
    # The field data left the position where it was: a column still moves
    # from there.
    position[0] += 1
    slice_ = slice_area("right", position)
    slice_coords = area_fields(slice_, position[2])
    w, f = map_data(slice_, position[2], {slice_coords[0x21]: [item(0x48A3)]})
    steps.append(msg(102, w, [M(1, f)]))
    case("map messages, every field its own value", *steps)


def effects():
    wire = coord(50, 50, 7)
    fields = []
    wire += u8(2) + u16(300)            # delay for the next effect
    wire += u8(3) + u16(14)             # effect at the start, delayed
    fields.append(M(1, [V(1, 14), M(104, [C(1, 50, 50, 7), V(2, 300)])]))
    wire += u8(1) + u8(20)              # 20 fields on: (52, 51)
    wire += u8(2) + u16(120)            # used up by the missile, not the later effect
    wire += u8(4) + u16(7) + s8(-3) + s8(2)
    fields.append(M(1, [V(1, 7), M(105, [C(1, 52, 51, 7), C(2, 49, 53, 7)])]))
    wire += u8(5) + u16(8) + s8(1) + s8(-1)
    fields.append(M(1, [V(1, 8), M(105, [C(1, 53, 50, 7), C(2, 52, 51, 7)])]))
    wire += u8(9)                       # unknown record kinds are skipped
    wire += u8(6) + u8(2) + u16(2500)
    fields.append(M(1, [M(111, [C(1, 52, 51, 7), V(2, 2500), V(3, 0), V(4, 2)])]))
    wire += u8(7) + u8(1) + u8(3) + u16(2501)
    fields.append(M(1, [M(111, [C(1, 52, 51, 7), V(2, 2501), V(3, 1), V(4, 3)])]))
    wire += u8(3) + u16(15)
    fields.append(M(1, [V(1, 15), M(104, [C(1, 52, 51, 7), V(2, 0)])]))
    wire += u8(0)
    case("effects, light and time",
         msg(131, wire, fields),
         msg(132, coord(60, 61, 7) + u16(40), [M(1, [V(1, 40), M(104, [C(1, 60, 61, 7)])])]),
         sent(sm.ambient_light(250, 215), [V(1, 250), V(2, 215)]),
         msg(239, u8(13) + u8(45), [V(1, 13), V(2, 45)]))


def creatures():
    steps = []
    summon = creature(97, 0x40000020, replaced=0x40000001, creature_type=3, master=0x10000123,
                      name="Fire Elemental", health=90, direction=1, look=0, object_look=0,
                      light=(6, 199), speed=300, icons=[(3, 0, 0), (2, 1, 5), (9, 7, 1), (4, 2, 3)],
                      second_type=3, second_master=0x10000123)
    marker, w, f = summon
    steps.append(msg(3, w, [M(1, f[1][2])]))
    player = creature(97, 0x10000124, creature_type=0, name="Hyléa", health=100, direction=2,
                      look=136, colours=(114, 94, 0, 79), addons=1, mount=368, mount_colours=(1, 2, 3, 4),
                      light=(0, 0), speed=260, skull=3, party=2, guild=4, vocation=14)
    marker, w, f = player
    steps.append(msg(3, w, [M(1, f[1][2])]))
    npc = creature(97, 0x80000001, creature_type=2, name="Trader", look=0, object_look=2148, npc_category=2)
    marker, w, f = npc
    steps.append(msg(3, w, [M(1, f[1][2])]))

    cid = 0x40000011
    both = [V(1, cid), V(2, cid)]
    marker, w, f = creature(98, cid, direction=2, speed=150)
    steps.append(msg(139, u32(cid) + u8(0) + u16(98) + w, [M(1, f[1][2])]))
    steps.append(msg(139, u32(cid) + u8(0) + u16(5), [M(1, [V(2, cid)])]))
    steps.append(msg(139, u32(cid) + u8(7), [M(1, both)]))
    steps.append(msg(139, u32(cid) + u8(11) + u8(40), [M(1, both + [V(21, 40)])]))
    steps.append(msg(139, u32(cid) + u8(12) + boolean(True), [M(1, both + [B(22, True)])]))
    steps.append(msg(139, u32(cid) + u8(13) + u8(12), [M(1, both + [V(5, 2)])]))
    steps.append(msg(139, u32(cid) + u8(14) + u8(2) + u8(1) + u8(0) + u16(3) + u8(4) + u8(1) + u16(0),
                     [M(1, both + [B(23, True), M(24, [V(1, 1), V(3, 3)]), M(24, [V(2, 4), V(3, 0)])])]))
    steps.append(msg(140, u32(cid) + u8(33), [M(1, both + [V(7, 33)])]))
    w1, f1 = outfit(130, (1, 2, 3, 4), 2)
    w2, f2 = mount(0)
    steps.append(msg(142, u32(cid) + w1 + w2, [M(1, both + [M(9, f1), M(10, f2)])]))
    steps.append(msg(143, u32(cid) + u16(220) + u16(260), [M(1, both + [V(13, 260)]), V(2, 220)]))
    steps.append(msg(144, u32(cid) + u8(4), [M(1, both + [V(14, 4)])]))
    steps.append(msg(145, u32(cid) + u8(1), [M(1, both + [V(15, 1)])]))
    steps.append(msg(146, u32(cid) + boolean(False), [M(1, both + [B(19, False)])]))
    steps.append(msg(147, u32(cid) + u8(1) + u8(180), [V(1, cid), V(2, 1), V(3, 180)]))
    steps.append(msg(141, u32(cid) + u8(7) + u8(215), [M(1, both + [V(11, 7), V(12, 215)])]))
    steps.append(msg(149, u32(cid) + u8(2), [V(1, cid), V(2, 2)]))
    steps.append(msg(149, u32(cid) + u8(3) + u32(0x10000123), [V(1, cid), V(2, 3), V(3, 0x10000123)]))
    steps.append(msg(163, u32(cid), [V(1, cid)]))
    case("creature data and updates", *steps)


def player():
    values = [1850, 1905, 123456, 98765432101, 254, 37, 100, 0, 150, 150, 3900, 4425, 100,
              2520, 219, 3600, 720, 0, True, 50, 300]
    steps = [player_data_current({name: value for (name, _), value in zip(sm.PLAYER_DATA_CURRENT_LAYOUT, values)})]

    steps.append(player_data_basic(premium=True, premium_until=1767225600, vocation=3, promoted=True, flag=True,
                                   spells=(1, 65, 244), last_flag=False))

    wire = b""
    fields = []
    for number, values_ in enumerate([(80, 78, 79, 12345), (10, 10, 10, 0), (12, 12, 12, 50),
                                      (104, 100, 101, 9999), (11, 11, 11, 1), (20, 20, 20, 70),
                                      (95, 92, 93, 4410), (10, 10, 10, 3)], start=1):
        w, f = skill_info(*values_)
        wire += w
        fields.append(M(number, f))
    for number, values_ in zip((9, 10, 12, 14), [(1000, 0), (5000, 2500), (125, 125), (333, 1)]):
        w, f = percent_info(*values_)
        wire += w
        fields.append(M(number, f))
    wire += u8(2) + u8(1) + s16(150) + u8(11) + s16(-1)
    fields += [M(20, [V(1, 1), V(2, 150)]), M(20, [V(1, 11), V(2, -1)])]
    for number, values_ in zip((16, 17, 18, 19), [(1, 2), (3, 4), (5, 6), (70, 80)]):
        w, f = percent_info(*values_)
        wire += w
        fields.append(M(number, f))
    wire += u32(610000) + u32(470000)
    fields.append(M(15, [V(1, 610000), V(2, 470000)]))
    steps.append(msg(161, wire, fields))

    steps.append(msg(162, u32((1 << 0) | (1 << 7) | (1 << 27) | (1 << 31)) + u8(9),
                     [V(1, 0), V(1, 7), V(1, 27), V(1, 111)]))
    steps.append(msg(162, u32(0) + u8(0), []))
    steps.append(msg(164, u16(23) + u32(2000), [V(1, 23), V(2, 2000)]))
    steps.append(msg(165, u8(2) + u32(1000), [V(1, 2), V(2, 1000)]))
    steps.append(msg(166, u32(1000), [V(1, 1000)]))
    steps.append(msg(167, u8(2) + boolean(True) + boolean(False) + u8(3),
                     [V(1, 2), B(2, True), B(3, False), V(4, 3)]))
    steps.append(msg(175, s64(-5) + s64(1 << 40), [V(1, -5), V(2, 1 << 40)]))
    steps.append(msg(183, u8(1) + u8(2) + u8(3) + u8(4) + u8(5) + u8(6) + u8(7),
                     [M(1, [V(1, 1), V(2, 2)]), M(2, [V(1, 3), V(2, 4)]), M(3, [V(1, 5), V(2, 6)]), V(4, 7)]))
    steps.append(msg(94, u8(1) + u8(0) + u32(30) + u32(1800) + boolean(True),
                     [V(1, 1), V(2, 0), V(3, 30), V(4, 1800), B(5, True)]))
    steps.append(msg(94, u8(1) + u8(1) + u8(2) + u8(3), [V(1, 1), V(2, 1), V(6, 2), V(7, 3)]))
    steps.append(msg(96, u16(2) + u16(23) + u8(0) + s32(-20) + u16(24) + u8(1) + s32(4000),
                     [M(1, [V(1, 23), V(2, 0), V(3, -20)]), M(1, [V(1, 24), V(2, 1), V(3, 4000)])]))
    steps.append(msg(157, u32(4), [V(1, 4)]))
    steps.append(msg(158, u8(3) + u8(0) + u8(8) + u8(39), [V(1, 0), V(1, 8), V(1, 39)]))
    steps.append(msg(181, u8(3), [V(1, 3)]))
    steps.append(msg(184, u8(200), [V(1, 200)]))
    case("player data and character state", *steps)


def distinctive_fields():
    """The player's data, skills and neighbours: each field with a value no
    other field holds and wider than the next smaller width, so that a
    swapped order or a cut width shows."""
    wide = {"u8": iter(range(0xB1, 0x100, 0x11)), "u16": iter(range(0x1201, 0x10000, 0x101)),
            "u32": iter(range(0x12340001, 0x100000000, 0x10001)), "u64": iter([0x123456789AB]),
            "bool": iter([True])}
    steps = [player_data_current({name: next(wide[width]) for name, width in sm.PLAYER_DATA_CURRENT_LAYOUT})]

    wire = b""
    fields = []
    for number in range(1, 9):
        w, f = skill_info(0x1000 * number + 0x101, 0x1000 * number + 0x202, 0x1000 * number + 0x303,
                     0x1000 * number + 0x404)
        wire += w
        fields.append(M(number, f))
    for number in (9, 10, 12, 14):
        w, f = percent_info(0x1000 * number + 0x505, 0x1000 * number + 0x606)
        wire += w
        fields.append(M(number, f))
    wire += u8(2) + u8(1) + s16(0x1234) + u8(11) + s16(-0x2345)
    fields += [M(20, [V(1, 1), V(2, 0x1234)]), M(20, [V(1, 11), V(2, -0x2345)])]
    for number in (16, 17, 18, 19):
        w, f = percent_info(0x1000 * (number - 6) + 0x707, 0x1000 * (number - 6) + 0x808)
        wire += w
        fields.append(M(number, f))
    wire += u32(0x12345678) + u32(0x23456789)
    fields.append(M(15, [V(1, 0x12345678), V(2, 0x23456789)]))
    steps.append(msg(161, wire, fields))
    steps.append(msg(164, u16(0x1234) + u32(0x23456789), [V(1, 0x1234), V(2, 0x23456789)]))
    steps.append(msg(94, u8(1) + u8(0) + u32(0x12345678) + u32(0x23456789) + boolean(True),
                     [V(1, 1), V(2, 0), V(3, 0x12345678), V(4, 0x23456789), B(5, True)]))
    steps.append(msg(96, u16(2) + u16(0x1234) + u8(0) + s32(-0x12345678) + u16(0x2345) + u8(1) + s32(0x23456789),
                     [M(1, [V(1, 0x1234), V(2, 0), V(3, -0x12345678)]),
                      M(1, [V(1, 0x2345), V(2, 1), V(3, 0x23456789)])]))
    case("every field its own value", *steps)


def distinctive_layouts():
    """The other laid-out main-road messages: each field with a value no
    other field of its message holds, each wider than the next smaller width
    (16-bit fields above 0xFF, 32-bit ones above 0xFFFF), and each branch of
    a conditional field, so that a swapped order or a cut width shows."""
    a_wire, a = decimal(2, sm.decimal_raw_value(-123.45, 2))
    b_wire, b = decimal(3, sm.decimal_raw_value(678.912, 3))
    c_wire, c = decimal(4, sm.decimal_raw_value(-3.1416, 4))
    start = [V(1, 0x12345678), V(2, 0x1234), D(3, a), D(4, b), D(5, c)]
    steps = [msg(4, u32(0x12345678) + u16(0x1234) + a_wire + b_wire + c_wire, start)]
    steps.append(msg(23, u32(0x12345678) + u16(0x1234) + a_wire + b_wire + c_wire + boolean(True) + boolean(False)
                     + text("https://images.example/") + u16(0x2345) + u8(3),
                     start + [B(7, True), B(8, False), S(9, "https://images.example/"), V(10, 0x2345), V(12, 3)]))
    steps.append(msg(23, u32(0x12345678) + u16(0x1234) + a_wire + b_wire + c_wire + boolean(False) + boolean(True)
                     + text("") + u16(0x3456) + u8(4),
                     start + [B(7, False), B(8, True), S(9, ""), V(10, 0x3456), V(12, 4)]))
    steps.append(msg(11, text("token-ab"), [S(1, "token-ab")]))
    steps.append(msg(22, text("Wait.") + u8(0xB7), [S(1, "Wait."), V(2, 0xB7)]))
    steps.append(msg(31, u32(0x12345678) + u8(0xC9), [V(1, 0x12345678), V(2, 0xC9)]))
    steps.append(msg(40, u8(0) + u8(0xA5) + boolean(True), [V(1, 0), V(2, 0xA5), B(3, True)]))
    steps.append(msg(40, u8(2) + boolean(True), [V(1, 2), B(3, True)]))
    steps.append(msg(25, boolean(True) + boolean(False), [B(1, True), B(2, False)]))
    steps.append(msg(42, boolean(False) + boolean(True), [B(1, False), B(2, True)]))
    case("login and session messages, every field its own value", *steps)

    steps = []
    # Creature data: a summon of a summon, a summoned player (its first
    # master stands), a known creature and a turn.
    icons = [(19, 0, 0x2345), (4, 1, 0x3456)]
    details = dict(replaced=0x12345678, creature_type=3, master=0x3456789A, name="Summon Ab", health=58,
                   direction=1, look=0x1234, colours=(0x81, 0x92, 0xA3, 0x94), addons=0x2B, mount=0x4567,
                   mount_colours=(0x71, 0x72, 0x73, 0x74), light=(0xB2, 0xC3), speed=0x5678, icons=icons,
                   skull=6, party=10, guild=5, npc_category=7, mark=0xD4, inspection=0xE5, unpassable=True)
    for second in (dict(second_type=3, second_master=0x456789AB), dict(second_type=0, vocation=13),
                   dict(second_type=1)):
        marker, w, f = creature(97, 0x23456789, **dict(details, **second))
        steps.append(msg(3, w, [M(1, f[1][2])]))
    marker, w, f = creature(98, 0x23456789, **dict(details, health=0x3B, direction=2, unpassable=False,
                                                   second_type=2))
    steps.append(msg(106, coord(0x1234, 0x2345, 7) + u8(9) + u16(98) + w,
                     [C(1, 0x1234, 0x2345, 7), V(2, 9), M(3, f)]))
    marker, w, f = creature(99, 0x23456789, direction=3, unpassable=True)
    steps.append(msg(106, coord(0x1345, 0x2456, 6) + u8(8) + u16(99) + w,
                     [C(1, 0x1345, 0x2456, 6), V(2, 8), M(3, f)]))
    w, f = with_type(item(3031, count=0x63))
    steps.append(msg(107, coord(0x1234, 0x2345, 7) + u8(9) + w, [C(1, 0x1234, 0x2345, 7), V(2, 9), M(3, f)]))
    steps.append(msg(108, coord(0x1234, 0x2345, 7) + u8(9), [M(1, [C(1, 0x1234, 0x2345, 7), V(2, 9)])]))
    steps.append(msg(108, u16(0xFFFF) + u32(0x23456789), [V(2, 0x23456789)]))
    steps.append(msg(109, coord(0x1234, 0x2345, 7) + u8(9) + coord(0x1345, 0x2456, 6),
                     [C(1, 0x1234, 0x2345, 7), V(2, 9), C(4, 0x1345, 0x2456, 6)]))
    steps.append(msg(109, u16(0xFFFF) + u32(0x23456789) + coord(0x1345, 0x2456, 6),
                     [V(3, 0x23456789), C(4, 0x1345, 0x2456, 6)]))
    cid = 0x23456789
    both = [V(1, cid), V(2, cid)]
    steps.append(msg(139, u32(cid) + u8(11) + u8(0xA7), [M(1, both + [V(21, 0xA7)])]))
    steps.append(msg(139, u32(cid) + u8(13) + u8(14), [M(1, both + [V(5, 4)])]))
    steps.append(msg(139, u32(cid) + u8(14) + u8(2) + u8(19) + u8(0) + u16(0x2345) + u8(4) + u8(1) + u16(0x3456),
                     [M(1, both + [B(23, True), M(24, [V(1, 19), V(3, 0x2345)]), M(24, [V(2, 4), V(3, 0x3456)])])]))
    w1, f1 = outfit(0x1234, (0x81, 0x92, 0xA3, 0x94), 0x2B)
    w2, f2 = mount(0x4567, (0x71, 0x72, 0x73, 0x74))
    steps.append(msg(142, u32(cid) + w1 + w2, [M(1, both + [M(9, f1), M(10, f2)])]))
    w1, f1 = outfit(0, object_look=0x5678)
    steps.append(msg(142, u32(cid) + w1 + w2, [M(1, both + [M(9, f1), M(10, f2)])]))
    steps.append(msg(143, u32(cid) + u16(0x1234) + u16(0x2345), [M(1, both + [V(13, 0x2345)]), V(2, 0x1234)]))
    steps.append(msg(147, u32(cid) + u8(0xB1) + u8(0xC2), [V(1, cid), V(2, 0xB1), V(3, 0xC2)]))
    steps.append(msg(141, u32(cid) + u8(0xB2) + u8(0xC3), [M(1, both + [V(11, 0xB2), V(12, 0xC3)])]))
    steps.append(msg(149, u32(cid) + u8(3) + u32(0x3456789A), [V(1, cid), V(2, 3), V(3, 0x3456789A)]))
    steps.append(msg(149, u32(cid) + u8(1), [V(1, cid), V(2, 1)]))
    case("creatures and things on the map, every field its own value", *steps)

    steps = []
    # Effects from (0x1234, 0x2345, 7): 20 fields on is (+2, +1).
    here = (0x1234 + 2, 0x2345 + 1, 7)
    wire = coord(0x1234, 0x2345, 7) + u8(1) + u8(20) + u8(2) + u16(0x3456) + u8(3) + u16(0x4567)
    fields = [M(1, [V(1, 0x4567), M(104, [C(1, *here), V(2, 0x3456)])])]
    wire += u8(4) + u16(0x5678) + s8(-3) + s8(5)
    fields.append(M(1, [V(1, 0x5678), M(105, [C(1, *here), C(2, here[0] - 3, here[1] + 5, 7)])]))
    wire += u8(5) + u16(0x6789) + s8(4) + s8(-2)
    fields.append(M(1, [V(1, 0x6789), M(105, [C(1, here[0] + 4, here[1] - 2, 7), C(2, *here)])]))
    # The sound's kind and source are enumerations of three and four values.
    wire += u8(6) + u8(3) + u16(0x789A)
    fields.append(M(1, [M(111, [C(1, *here), V(2, 0x789A), V(3, 0), V(4, 3)])]))
    wire += u8(7) + u8(2) + u8(1) + u16(0x89AB)
    fields.append(M(1, [M(111, [C(1, *here), V(2, 0x89AB), V(3, 2), V(4, 1)])]))
    steps.append(msg(131, wire + u8(0), fields))
    steps.append(msg(132, coord(0x1234, 0x2345, 7) + u16(0x3456),
                     [M(1, [V(1, 0x3456), M(104, [C(1, 0x1234, 0x2345, 7)])])]))
    steps.append(msg(130, u8(0xB4) + u8(0xC5), [V(1, 0xB4), V(2, 0xC5)]))
    steps.append(msg(239, u8(17) + u8(43), [V(1, 17), V(2, 43)]))
    case("effects, light and time, every field its own value", *steps)

    steps = []
    # Speech: a reportable statement said at a place, one in a channel, one
    # of another mode, and one that cannot be reported.
    head = u32(0x12345678) + text("Speaker Ab") + boolean(True) + u16(0x1234)
    head_fields = [V(1, 0x12345678), S(2, "Speaker Ab"), B(8, True), V(3, 0x1234)]
    steps.append(msg(170, head + u8(1) + coord(0x2345, 0x3456, 7) + text("said here"),
                     head_fields + [V(4, 1), C(5, 0x2345, 0x3456, 7), S(7, "said here")]))
    steps.append(msg(170, head + u8(7) + u16(0x4567) + text("in a channel"),
                     head_fields + [V(4, 7), V(6, 0x4567), S(7, "in a channel")]))
    steps.append(msg(170, head + u8(4) + text("private"), head_fields + [V(4, 4), S(7, "private")]))
    steps.append(msg(170, u32(0) + text("Speaker Cd") + u16(0x1345) + u8(37) + coord(0x2456, 0x3567, 6)
                     + text("bark"),
                     [V(1, 0), S(2, "Speaker Cd"), V(3, 0x1345), V(4, 37), C(5, 0x2456, 0x3567, 6), S(7, "bark")]))
    where = coord(0x1234, 0x2345, 7)
    steps.append(msg(180, u8(26) + where + s64(0x123456789AB) + u8(0xC7) + text("experience"),
                     [V(1, 26), C(2, 0x1234, 0x2345, 7), V(3, 0x123456789AB), V(4, 0xC7), S(8, "experience")]))
    steps.append(msg(180, u8(25) + where + s32(-0x12345678) + u8(0xC8) + text("healed"),
                     [V(1, 25), C(2, 0x1234, 0x2345, 7), V(3, -0x12345678), V(4, 0xC8), S(8, "healed")]))
    steps.append(msg(180, u8(24) + where + s32(0x12345678) + u8(0xC9) + s32(-0x23456789) + u8(0xDA)
                     + text("damage"),
                     [V(1, 24), C(2, 0x1234, 0x2345, 7), V(3, 0x12345678), V(4, 0xC9), V(5, -0x23456789),
                      V(6, 0xDA), S(8, "damage")]))
    steps.append(msg(180, u8(33) + u16(0x3456) + text("guild"), [V(1, 33), V(7, 0x3456), S(8, "guild")]))
    steps.append(msg(180, u8(17) + text("other"), [V(1, 17), S(8, "other")]))
    steps.append(msg(189, u16(2) + u32(0x12345678) + u64(0x123456789AB) + u32(0x23456789) + u64(0x23456789ABC),
                     [M(1, [V(1, 0x12345678), V(2, 0x123456789AB)]),
                      M(1, [V(1, 0x23456789), V(2, 0x23456789ABC)])]))
    for opcode, code in ((224, 3), (237, 60), (254, 1)):
        steps.append(msg(opcode, u8(code) + text("code text %d" % opcode), [V(1, code), S(2, "code text %d" % opcode)]))
    case("speech, messages and notices, every field its own value", *steps)

    steps = []
    spells = [0x1234, 0x2345]
    steps.append(msg(159, boolean(True) + u32(0x12345678) + u8(13) + boolean(False) + u16(2)
                     + b"".join(u16(s) for s in spells) + boolean(True),
                     [B(1, True), V(2, 0x12345678), V(3, 3), B(4, False)] + [V(5, s) for s in spells]
                     + [B(6, True), B(7, True)]))
    steps.append(msg(159, boolean(False) + u32(0x23456789) + u8(4) + boolean(True) + u16(0) + boolean(False),
                     [B(1, False), V(2, 0x23456789), V(3, 4), B(4, True), B(6, False), B(7, False)]))
    steps.append(msg(167, u8(2) + boolean(True) + boolean(False) + u8(3), [V(1, 2), B(2, True), B(3, False),
                                                                            V(4, 3)]))
    steps.append(msg(167, u8(3) + boolean(False) + boolean(True) + u8(1), [V(1, 3), B(2, False), B(3, True),
                                                                            V(4, 1)]))
    steps.append(msg(165, u8(9) + u32(0x12345678), [V(1, 9), V(2, 0x12345678)]))
    steps.append(msg(175, s64(0x123456789AB) + s64(-0x23456789ABC), [V(1, 0x123456789AB), V(2, -0x23456789ABC)]))
    steps.append(msg(183, u8(0xA1) + u8(0xB2) + u8(0xC3) + u8(0xD4) + u8(0xE5) + u8(0xF6) + u8(0x97),
                     [M(1, [V(1, 0xA1), V(2, 0xB2)]), M(2, [V(1, 0xC3), V(2, 0xD4)]),
                      M(3, [V(1, 0xE5), V(2, 0xF6)]), V(4, 0x97)]))
    steps.append(msg(162, u32((1 << 3) | (1 << 17) | (1 << 27)) + u8(5), [V(1, 3), V(1, 17), V(1, 27), V(1, 107)]))
    case("character state, every field its own value", *steps)


def distinctive_short_messages():
    """The one-value messages at their full width, and the short lists."""
    steps = []
    for opcode, width, value in ((182, u16, 0x1234), (179, u16, 0x2345), (206, u16, 0x3456), (217, u16, 0x4567),
                                 (163, u32, 0x23456789), (166, u32, 0x3456789A), (230, u32, 0x456789AB)):
        steps.append(msg(opcode, width(value), [V(1, value)]))
    # A vocation in four bytes and a direction: enumerations, so small values.
    steps.append(msg(157, u32(4), [V(1, 4)]))
    for opcode, value in ((20, "Error Ab"), (21, "Advice Cd"), (173, "Private Ef"), (174, "Guild Gh")):
        steps.append(msg(opcode, text(value), [S(1, value)]))
    steps.append(msg(184, u8(0xB1), [V(1, 0xB1)]))
    steps.append(msg(222, boolean(True), [B(1, True)]))
    steps.append(msg(242, u8(0), [B(1, True)]))
    steps.append(msg(181, u8(3), [V(1, 3)]))
    steps.append(msg(169, boolean(True) + boolean(False) + text("Resting Ab"), [B(1, True), B(2, False),
                                                                             S(3, "Resting Ab")]))
    steps.append(msg(158, u8(3) + u8(39) + u8(0) + u8(17), [V(1, 39), V(1, 0), V(1, 17)]))
    steps.append(msg(156, u16(0x1FF) + u8(3), [V(2, 3)] + [V(1, b) for b in (1, 32, 64, 16, 4, 8, 2, 128, 256)]))
    steps.append(msg(156, u16(0x41) + u8(2), [V(2, 2), V(1, 1), V(1, 64)]))
    case("short messages at their full width", *steps)


def talk_and_channels():
    steps = []
    steps.append(msg(170, u32(0) + text("Rat") + u16(0) + u8(1) + coord(100, 100, 7) + text("Meep!"),
                     [V(1, 0), S(2, "Rat"), V(3, 0), V(4, 1), C(5, 100, 100, 7), S(7, "Meep!")]))
    steps.append(msg(170, u32(5) + text("Hyléa") + boolean(True) + u16(254) + u8(7) + u16(5) + text("hi all"),
                     [V(1, 5), S(2, "Hyléa"), V(3, 254), V(4, 7), V(6, 5), S(7, "hi all"), B(8, True)]))
    steps.append(msg(170, u32(6) + text("Björn") + boolean(False) + u16(8) + u8(4) + text("Grüße"),
                     [V(1, 6), S(2, "Björn"), V(3, 8), V(4, 4), S(7, "Grüße"), B(8, False)]))
    steps.append(msg(180, u8(26) + coord(10, 20, 7) + s64(123456789012) + u8(215) + text("You gained xp."),
                     [V(1, 26), C(2, 10, 20, 7), V(3, 123456789012), V(4, 215), S(8, "You gained xp.")]))
    steps.append(msg(180, u8(25) + coord(10, 20, 7) + s32(-1) + u8(30) + text("healed"),
                     [V(1, 25), C(2, 10, 20, 7), V(3, -1), V(4, 30), S(8, "healed")]))
    steps.append(msg(180, u8(23) + coord(11, 21, 7) + s32(55) + u8(180) + s32(12) + u8(5) + text("hit"),
                     [V(1, 23), C(2, 11, 21, 7), V(3, 55), V(4, 180), V(5, 12), V(6, 5), S(8, "hit")]))
    steps.append(msg(180, u8(33) + u16(0x2000) + text("guild news"), [V(1, 33), V(7, 0x2000), S(8, "guild news")]))
    steps.append(msg(180, u8(20) + text("Welcome!"), [V(1, 20), S(8, "Welcome!")]))
    steps.append(msg(171, u8(2) + u16(0) + text("Guild") + u16(5) + text("Trade"),
                     [M(1, [V(1, 0), S(2, "Guild")]), M(1, [V(1, 5), S(2, "Trade")])]))
    steps.append(msg(172, u16(0x10) + text("Party") + u16(2) + text("Anna") + text("Bo") + u16(1) + text("Cid"),
                     [V(1, 0x10), S(2, "Party"), M(3, [S(1, "Anna"), S(1, "Bo"), S(2, "Cid")])]))
    steps.append(msg(178, u16(0x11) + text("Own") + u16(0) + u16(0), [V(1, 0x11), S(2, "Own"), M(3, [])]))
    steps.append(msg(173, text("Björn"), [S(1, "Björn")]))
    steps.append(msg(174, text("Meeting at noon"), [S(1, "Meeting at noon")]))
    steps.append(msg(179, u16(0x10), [V(1, 0x10)]))
    steps.append(msg(243, u16(0x10) + text("Anna") + u8(1), [V(1, 0x10), S(2, "Anna"), V(3, 1)]))
    case("talk and channel messages", *steps)

    steps = []
    w, f = with_type(item(2854, flags=0))
    steps.append(msg(150, u32(77) + w + u16(1024) + text("Dear diary") + text("Anna") + boolean(True)
                     + text("2026-01-02"),
                     [V(1, 77), M(2, f), V(3, 1024), S(4, "Dear diary"), S(5, "Anna"), S(6, "2026-01-02"),
                      B(7, True)]))
    steps.append(msg(151, u8(1) + u32(88) + text("Anna\nBo"), [V(1, 1), V(2, 88), S(3, "Anna\nBo")]))
    steps.append(msg(152, u32(3) + boolean(True), [V(1, 3), B(2, True)]))
    steps.append(msg(129, u32(9) + text("bad words") + text("Bo"), [V(1, 9), S(2, "bad words"), S(3, "Bo")]))
    steps.append(msg(250, u32(4) + text("Title") + text("Choose") + u8(2) + text("Ok") + u8(1) + text("Cancel")
                     + u8(2) + u8(1) + text("Red") + u8(9) + u8(2) + u8(1) + boolean(True),
                     [V(1, 4), S(2, "Title"), S(3, "Choose"), M(4, [S(1, "Ok"), V(2, 1)]),
                      M(4, [S(1, "Cancel"), V(2, 2)]), M(5, [S(1, "Red"), V(2, 9)]), V(6, 2), V(7, 1),
                      B(8, True)]))
    steps.append(msg(133, u8(1) + u16(12), [V(1, 1), V(3, 12)]))
    # 3 is no trigger type: nothing more is read and the type stays unset.
    steps.append(msg(133, u8(3), []))
    steps.append(msg(117, u8(7), [V(1, 7)]))
    steps.append(msg(121, u8(5), [V(1, 5)]))
    steps.append(msg(111, u8(3), [V(1, 3)]))
    steps.append(msg(189, u16(2) + u32(1200) + u64(1767225600) + u32(1201) + u64(0),
                     [M(1, [V(1, 1200), V(2, 1767225600)]), M(1, [V(1, 1201), V(2, 0)])]))
    steps.append(msg(189, u16(0), []))
    steps.append(msg(197, u8(4), [V(1, 4)]))
    steps.append(msg(220, u8(17), [V(1, 17)]))
    steps.append(msg(224, u8(3) + text("Transfer failed."), [V(1, 3), S(2, "Transfer failed.")]))
    steps.append(msg(237, u8(21) + text("Prey error"), [V(1, 21), S(2, "Prey error")]))
    steps.append(msg(254, u8(0) + text("Thank you!"), [V(1, 0), S(2, "Thank you!")]))
    case("texts, dialogs, news, reports, sound and notices", *steps)


def standin_chat():
    """The stand-in's chat writers: each talk and text layout, channel lists,
    openings, closings and events, as the stand-in sends them."""
    at = (1000, 1000, 7)
    steps = [
        sent(sm.talk(0, "Ysolde", 0, 10, "Hello {trade}!", position=at),
             [V(1, 0), S(2, "Ysolde"), V(3, 0), V(4, 10), C(5, *at), S(7, "Hello {trade}!")]),
        sent(sm.talk(9, "Party Lumen", 30, 3, "HEY", position=at, flag=True),
             [V(1, 9), S(2, "Party Lumen"), V(3, 30), V(4, 3), C(5, *at), S(7, "HEY"), B(8, True)]),
        sent(sm.talk(0, "Party Lumen", 30, 4, "psst"), [V(1, 0), S(2, "Party Lumen"), V(3, 30), V(4, 4),
                                                         S(7, "psst")]),
        sent(sm.talk(0, "Anna", 5, 14, "gm", channel=65535),
             [V(1, 0), S(2, "Anna"), V(3, 5), V(4, 14), V(6, 65535), S(7, "gm")]),
        sent(sm.message(29, "xp", position=at, value=-(1 << 40), colour=215),
             [V(1, 29), C(2, *at), V(3, -(1 << 40)), V(4, 215), S(8, "xp")]),
        sent(sm.message(43, "mana", position=at, value=-7, colour=5),
             [V(1, 43), C(2, *at), V(3, -7), V(4, 5), S(8, "mana")]),
        sent(sm.message(24, "ouch", position=at, value=3, colour=180, second_value=-4, second_colour=1),
             [V(1, 24), C(2, *at), V(3, 3), V(4, 180), V(5, -4), V(6, 1), S(8, "ouch")]),
        sent(sm.message(6, "Anna invites you to Own.", channel=0x11),
             [V(1, 6), V(7, 0x11), S(8, "Anna invites you to Own.")]),
        sent(sm.message(31, "Loot: {3031|gold coin}, <img src=x>"),
             [V(1, 31), S(8, "Loot: {3031|gold coin}, <img src=x>")]),
        sent(sm.channels([(0, "Guild"), (65535, "Own")]),
             [M(1, [V(1, 0), S(2, "Guild")]), M(1, [V(1, 65535), S(2, "Own")])]),
        sent(sm.channels([]), []),
        sent(sm.open_channel(3, "Party", ["Anna"], ["Bo", "Cid"]),
             [V(1, 3), S(2, "Party"), M(3, [S(1, "Anna"), S(2, "Bo"), S(2, "Cid")])]),
        sent(sm.open_own_channel(65535, "Own", [], []), [V(1, 65535), S(2, "Own"), M(3, [])]),
        sent(sm.close_channel(3), [V(1, 3)]),
        sent(sm.private_channel("Party Lumen"), [S(1, "Party Lumen")]),
        sent(sm.channel_event(3, "Anna", 1), [V(1, 3), S(2, "Anna"), V(3, 1)]),
        # Outside the closed enumeration: the event is left unset.
        sent(sm.channel_event(3, "Anna", 5), [V(1, 3), S(2, "Anna")]),
    ]
    case("the stand-in's chat messages", *steps)

    pair = lambda n, p: M(n, [V(1, p[0]), V(2, p[1])])  # noqa: E731
    day, week, month, skull = standin_world_data.ENTRY_UNJUSTIFIED_POINTS
    steps = [sent(sm.unjustified_points(day, week, month, skull),
                  [pair(1, day), pair(2, week), pair(3, month), V(4, skull)])]
    # Kinds 0 to 2 fill their own member of the oneof; an id 0 is still set.
    for kind, sound_id in standin_world_data.SOUND_TRIGGERS:
        fields = [] if kind > 2 else [V(1, kind), V(2 + kind, sound_id & 0xFFFF)]
        steps.append(sent(sm.sound_trigger(kind, sound_id), fields))
    case("the stand-in's sound triggers and unjustified points", *steps)
    standin_map_data()
    steps = [sent(sm.tutorial_hint(hint), [V(1, hint)]) for hint in standin_world_data.TUTORIAL_HINTS]
    case("the stand-in's tutorial hints", *steps)
    standin_chat_edge()


def standin_map_data():
    """Scenario "map-data": each part of the cyclopedia map data in its own field."""
    d = standin_world_data.MAP_DATA
    sx, sy, sz = standin_world_data.PLAYER_POSITION

    def at(offset):
        return (sx + offset[0], sy + offset[1], sz)

    marker, icon, label = d["static_marker"]
    areas, second, third = d["area_unlock"]
    raid, change = d["raid"]
    area, value, found = d["viewpoints"]
    passage, passage_areas = d["passage"]
    total, donations = d["area_donations"]
    expected = [
        [M(1, [C(1, *at(marker)), V(2, icon), S(3, label)])],
        [M(2, [M(1, [V(1, a), V(2, g), F(3, p / 100)]) for a, g, p in areas]
           + [V(2, v) for v in second] + [V(3, v) for v in third])],
        [M(3, [C(1, *at(raid)), V(2, change)])],
    ]
    for kind, number, flag in d["imminent_raid"]:
        expected.append([M(4, [V(1 if kind == 3 else 2, number), V(3, flag)])])
    expected += [
        [M(5, [V(1, area), V(2, value)] + [M(3, [C(1, *at(where)), V(2, kind)]) for where, kind in found])],
        [M(6, [C(1, *at(passage))] + [V(2, a) for a in passage_areas])],
        [M(7, [V(1, sub)] + [M(2, [V(1, r), B(2, f), V(3, o)]) for r, f, o in races])
         for sub, races in d["sub_area_monsters"]],
        [M(8, [V(1, d["monster_knowledge"][0]), B(2, d["monster_knowledge"][1])])],
        [M(9, [V(1, total)] + [M(2, [V(1, a), B(2, f), V(3, n)]) for a, f, n in donations])],
        [M(10, [V(1, d["player_area"])])],
        [],
    ]
    messages = standin_world_data.map_data_messages()
    if len(messages) != len(expected):
        raise AssertionError("the map-data scenario changed: update this case")
    case("the stand-in's map-data scenario", *[sent(m, f) for m, f in zip(messages, expected)])


def standin_chat_edge():
    """Scenario "chat-edge" as the stand-in sends it, message by message;
    the expected fields follow the talk and text layouts' mode rules."""
    import chat as standin_chat_data
    at = standin_world_data.PLAYER_POSITION
    expected = []
    for number, mode in enumerate(standin_chat_data.EDGE_TALK_MODES):
        fields = [V(1, 100 + number), S(2, "Edge Talker"), V(3, 12), V(4, mode)]
        if mode in (1, 2, 3, 9, 10, 36, 37, 52, 53):
            fields.append(C(5, *at))
        elif mode in (7, 8, 14):
            fields.append(V(6, standin_chat_data.EDGE_CHANNEL))
        expected.append(fields + [S(7, "talk in mode %d" % mode), B(8, number % 2 == 0)])

    def text_fields(mode, text, value=-12, colour=180, second=(7, 30)):
        fields = [V(1, mode)]
        if mode in (23, 24, 25, 26, 27, 28, 29, 43):
            fields += [C(2, *at), V(3, value), V(4, colour)]
            if mode in (23, 24, 27):
                fields += [V(5, second[0]), V(6, second[1])]
        elif mode in (6, 33, 34, 35):
            fields.append(V(7, standin_chat_data.EDGE_CHANNEL))
        return fields + [S(8, text)]

    expected += [text_fields(mode, "text in mode %d" % mode) for mode in standin_chat_data.EDGE_MESSAGE_MODES]
    expected.append(text_fields(23, "a blocked hit", value=0, second=(25, 30)))
    expected.append(text_fields(26, "a large gain", value=1 << 40, colour=215))
    expected += [[V(1, 31), S(8, loot)] for loot in standin_chat_data.EDGE_LOOT_TEXTS]
    expected.append([M(1, [V(1, number), S(2, name)]) for number, name in standin_chat_data.EDGE_CHANNELS])
    channel, name = standin_chat_data.EDGE_CHANNELS[0]
    expected.append([V(1, channel), S(2, name), M(3, [S(1, "Edge Talker"), S(2, "Invited")])])
    expected.append([V(1, 0x21), S(2, standin_chat_data.EDGE_CHANNELS[1][1]), M(3, [])])
    # Event 5 lies outside the closed enumeration: left unset.
    expected += [[V(1, channel), S(2, "Edge Talker")] + ([V(3, event)] if event < 5 else []) for event in range(6)]
    expected.append([V(1, 0x99), S(2, "Nobody"), V(3, 1)])
    messages = standin_chat_data.edge_message_list(at)
    if len(messages) != len(expected):
        raise AssertionError("the chat-edge scenario changed: update this case")
    case("the stand-in's chat-edge scenario", *[sent(m, f) for m, f in zip(messages, expected)])


def standin_containers():
    """The stand-in's inventory and container writers, with the objects of
    its own containers: every slot worn, the backpack's first page, the
    nested bag and the changes inside a container."""
    import containers as standin_containers_data
    sent_messages = []
    model = standin_containers_data.Containers(standin_protocol.load_ids(), standin_world_data.PLAYER_POSITION,
                                               sent_messages.append)

    def fields_of(thing):
        return element(thing)[2]

    steps = [sent(sm.set_inventory(slot, thing), [V(1, slot), M(2, fields_of(thing))])
             for slot, thing in sorted(model.inventory.items())]
    page = [entry.thing if isinstance(entry, standin_containers_data.Node) else entry
            for entry in model.backpack.contents[:8]]
    steps.append(sent(sm.container(2, model.backpack.thing, "backpack", 8, page, total=20, first=0, paginated=True,
                                   filters=[(0, "All"), (255, "../../conf/x")]),
                      [V(1, 2), M(2, fields_of(model.backpack.thing)), S(3, "backpack"), V(4, 8), B(5, False),
                       B(6, False), B(7, True), B(8, True), V(9, 20), V(10, 0)]
                      + [M(11, fields_of(thing)) for thing in page]
                      + [V(12, 0), M(13, [V(1, 0), S(2, "All")]), M(13, [V(1, 255), S(2, "../../conf/x")])]))
    bag = model.backpack.contents[0]
    steps.append(sent(sm.container(3, bag.thing, "bag", 2, bag.contents, has_parent=True, updatable=False),
                      [V(1, 3), M(2, fields_of(bag.thing)), S(3, "bag"), V(4, 2), B(5, True), B(6, False),
                       B(7, False), B(8, False), V(9, 2), V(10, 0)]
                      + [M(11, fields_of(thing)) for thing in bag.contents] + [V(12, 0)]))
    rune = bag.contents[0]
    steps += [
        sent(sm.close_container(3), [V(1, 3)]),
        sent(sm.create_in_container(2, 19, rune), [V(1, 2), V(2, 19), M(3, fields_of(rune))]),
        sent(sm.change_in_container(2, 0, rune), [V(1, 2), V(2, 0), M(3, fields_of(rune))]),
        sent(sm.delete_in_container(2, 7, rune), [V(1, 2), V(2, 7), M(3, fields_of(rune))]),
        sent(sm.delete_in_container(2, 7), [V(1, 2), V(2, 7)]),
        sent(sm.delete_inventory(10), [V(1, 10)]),
        sent(sm.object_info([(rune.type_id, 0, "light rune"), (2874, 5, "vial")]),
             [M(1, [M(1, [V(1, rune.type_id), V(2, 0)]), S(2, "light rune")]),
              M(1, [M(1, [V(1, 2874), V(2, 5)]), S(2, "vial")])]),
        sent(sm.stash([(rune.type_id, 65535), (3031, 70000)], 0),
             [M(1, [V(1, rune.type_id), V(2, 65535)]), M(1, [V(1, 3031), V(2, 70000)]), V(2, 0)]),
    ]
    case("the stand-in's inventory and containers", *steps)

    depot = model.depot
    gold = depot[0]
    steps = [
        sent(sm.special_containers_available(True, False), [B(1, True), B(2, False)]),
        sent(sm.depot_search_result([(gold.type_id, 3), (rune.type_id, 65535)]),
             [M(1, [M(1, [V(1, gold.type_id)]), V(2, 3)]), M(1, [M(1, [V(1, rune.type_id)]), V(2, 65535)])]),
        sent(sm.depot_search_detail_list(rune.type_id, 19, depot[1:2], 0, [], [(rune.type_id, 70000)]),
             [M(1, [V(1, rune.type_id)]), V(2, 19), M(3, fields_of(depot[1])), V(4, 0),
              M(6, [V(1, rune.type_id), V(2, 70000)])]),
        sent(sm.close_depot_search(), []),
        sent(sm.loot_containers(True, [(30, 2854, 0), (1, 0, 2854)]),
             [B(1, True), M(2, [V(1, 30), V(2, 2854), V(3, 0)]), M(2, [V(1, 1), V(2, 0), V(3, 2854)])]),
    ]
    case("the stand-in's depot search, stash and managed containers", *steps)

    ids = standin_protocol.load_ids()["objects"]
    rune_id, gold_id, vial_id = ids["light_rune"]["id"], ids["gold_coin"]["id"], ids["vial"]["id"]
    messages = standin_containers_data.edge_message_list(standin_protocol.load_ids(),
                                                         standin_world_data.PLAYER_POSITION)
    field = [item(gold_id, count=25), item(vial_id, liquid=10)]
    bag = item(ids["bag"]["id"], flags=0)
    hundred = item(rune_id, count=100)
    expected = [
        [M(1, [M(1, [V(1, t), V(2, d)]), V(2, n)]) for t, d, n in ((rune_id, 0, 300), (gold_id, 0, 65535),
                                                                    (vial_id, 10, 1))],
        [M(1, [V(1, rune_id), V(2, 65535)]), M(1, [V(1, gold_id), V(2, 70000)]), V(2, 65535)],
        [B(1, True), B(2, True)],
        [V(1, 9), M(2, bag[2]), S(3, "Browse Field"), V(4, 8), B(5, False), B(6, False), B(7, True), B(8, False),
         V(9, 2), V(10, 0)] + [M(11, thing[2]) for thing in field] + [V(12, 0)],
        [M(1, [M(1, [V(1, t)]), V(2, n)]) for t, n in ((rune_id, 65535), (gold_id, 300), (vial_id, 0))],
        [M(1, [V(1, rune_id)]), V(2, 70000)] + [M(3, hundred[2])] * 3
        + [V(4, 1), M(5, item(rune_id, count=1)[2]), M(6, [V(1, rune_id), V(2, 65535)])],
        [M(1, [M(1, [V(1, rune_id), V(2, 0)]), S(2, "light rune")]),
         M(1, [M(1, [V(1, vial_id), V(2, 10)]), S(2, "<b>vial</b> of {130|gold coin}")]),
         M(1, [M(1, [V(1, gold_id), V(2, 0)]), S(2, "\u00e9" * 300)])],
    ]
    if len(messages) != len(expected):
        raise AssertionError("the containers-edge scenario changed: update this case")
    case("the stand-in's containers-edge scenario", *[sent(m, f) for m, f in zip(messages, expected)])


def standin_world():
    """What the stand-in sends when a character enters its world, from its
    own world description: the map fields' things become the expected
    objects and creatures."""
    character = standin_scenario.CHARACTERS[1]
    ids = standin_protocol.load_ids()
    messages = standin_world_data.world_messages(character, ids)
    position = standin_world_data.PLAYER_POSITION
    things = standin_world_data.field_content(character, ids)
    area = full_area(position)
    content = {}
    for where in area_fields(area, position[2]):
        elements = [element(thing) for thing in things(*where)]
        if elements:
            content[where] = elements
    basic = player_data_basic(**standin_world_data.player_basic(character))
    current = player_data_current(standin_world_data.player_current(character))
    expected = [envelope(sm.OP_WORLD_ENTERED, []),
                envelope(sm.OP_FULL_MAP, [M(1, map_expected(area_fields(area, position[2]), content)),
                                          C(2, *position)]),
                basic[1], current[1],
                envelope(sm.OP_AMBIENT_LIGHT, [V(1, standin_world_data.AMBIENT_LIGHT[0]),
                                               V(2, standin_world_data.AMBIENT_LIGHT[1])])]
    if len(messages) != len(expected) or messages[2:4] != [basic[0], current[0]]:
        raise AssertionError("the stand-in's world messages changed: update this case")
    case("the stand-in's world", *zip(messages, expected))


def standin_walking_session():
    """What the stand-in sends while its character walks: the map, steps
    east, south-east and north-west with the slices they bring, a turn, a refused
    step, a stop, another creature's moves in and out of the view, and the
    effects of its scenario "effects". The wire bytes are what the stand-in's
    live world sends; the expected fields come from this file's encoders."""
    character = standin_scenario.CHARACTERS[0]
    description = standin_world_data.World(character, standin_protocol.load_ids())
    sent_messages = []
    state = standin_walking.WorldState(description, sent_messages.append)
    encoded = {}
    content = state.content

    def recording(x, y, z):
        things = content(x, y, z)
        encoded[(x, y, z)] = [element(thing) for thing in things]
        return things

    state.content = recording
    cid = character["creature_id"]
    steps = []

    def area_step(opcode, area, reference_z, data):
        expected = map_expected(area_fields(area, reference_z), encoded)
        steps.append((data, envelope(opcode, [M(1, expected)])))

    full = state.full_map()
    position = standin_world_data.SPAWN
    steps.append((full, envelope(sm.OP_FULL_MAP, [M(1, map_expected(area_fields(full_area(position), 7), encoded)),
                                                  C(2, *position)])))
    # North-west of the spawn stands a pillar: the step is refused, facing west.
    assert state.step(-1, -1)[0] is not None
    steps.append((sent_messages[-1], envelope(sm.OP_SNAP_BACK, [V(1, 3)])))
    for dx, dy in ((1, 0), (1, 1), (-1, -1)):
        encoded.clear()
        before = len(sent_messages)
        known_before = set(state.known)
        refusal, _ = state.step(dx, dy)
        known_after, state.known = state.known, known_before
        assert refusal is None and len(sent_messages) == before + 1
        position = (position[0] + dx, position[1] + dy, 7)
        move = sm.move_creature(position, creature_id=cid)
        steps.append((move, envelope(sm.OP_MOVE_CREATURE, [V(3, cid), C(4, *position)])))
        rest = sent_messages[-1][len(move):]
        view = [position[0] - dx, position[1] - dy, 7]
        for kind in sm.view_moves(dx, dy):
            view = [view[i] + sm.SLICE_MOVES[kind][i] for i in range(3)]
            area = slice_area(kind, view)
            data = sm.map_slice(kind, *view, state.content)
            assert rest.startswith(data), "the stand-in's slices changed"
            rest = rest[len(data):]
            area_step(sm.SLICE_OPCODES[kind], area, 7, data)
        assert not rest
        state.known = known_after
    state.turn(3)
    turn = sm.Creature(sm.CREATURE_TURN, cid, direction=3, unpassable=True)
    steps.append((sent_messages[-1], envelope(sm.OP_CHANGE_ON_MAP, [M(3, creature_fields(turn))])))
    state.stop()
    steps.append((sent_messages[-1], envelope(sm.OP_STOP, [])))
    # The monster on its loop, then out of the view and back into it.
    monster = next(entry["id"] for entry in standin_world_data.CREATURES if entry.get("walks") == "loop")
    loop = standin_world_data.monster_loop()
    assert state.move_creature(monster, loop[1])
    steps.append((sent_messages[-1], envelope(sm.OP_MOVE_CREATURE, [V(3, monster), C(4, *loop[1])])))
    far = (state.position[0] - 12, state.position[1], 7)
    assert state.move_creature(monster, far)
    steps.append((sent_messages[-1], envelope(sm.OP_DELETE_ON_MAP, [V(2, monster)])))
    assert state.move_creature(monster, loop[2])
    record = state.creatures[monster]["creature"]
    back = sm.Creature(sm.CREATURE_UNKNOWN, monster, **dict(record.details,
                                                           direction=state.creatures[monster]["direction"]))
    steps.append((sent_messages[-1], envelope(sm.OP_CREATE_ON_MAP, [C(1, *loop[2]), V(2, 255),
                                                                   M(3, creature_fields(back))])))
    case("the stand-in's walking", *steps)

    effects = standin_world_data.EFFECTS
    data = standin_world_data.effect_messages()
    spawn = standin_world_data.SPAWN

    def at(offset):
        return (spawn[0] + offset[0], spawn[1] + offset[1], 7)

    fields = [M(1, [V(1, effect_id), M(104, [C(1, *at(offset)), V(2, delay)])])
              for offset, effect_id, delay in effects["effects"]]
    origin, target, missile = effects["missile"]
    fields.append(M(1, [V(1, missile), M(105, [C(1, *at(origin)), C(2, *at(target))])]))
    where, sound, source = effects["sound"]
    fields.append(M(1, [M(111, [C(1, *at(where)), V(2, sound), V(3, source), V(4, 0)])]))
    where, effect_id = effects["removed"]
    removal = sm.remove_graphical_effect(at(where), effect_id)
    assert data.endswith(removal)
    case("the stand-in's effects", (data[:-len(removal)], envelope(sm.OP_GRAPHICAL_EFFECTS, fields)),
         (removal, envelope(sm.OP_REMOVE_GRAPHICAL_EFFECT, [M(1, [V(1, effect_id), M(104, [C(1, *at(where))])])])))


# ---------------------------------------------------------------------------
# Long cases: messages at the sizes real sessions reach (a full map with every
# field taken, bodies with long texts and long lists). Kept apart from the
# cases above because cutting each of them at every length would take long;
# they are checked whole, and seed the fuzz target with inputs of full size.

long_cases = []


def long_case(name, *steps):
    long_cases.append({"name": name, "steps": [{"wire": w.hex(), "expected": e.hex()} for w, e in steps]})


def full_field(index):
    """The stack of the index-th field of a busy map: a ground, then one of
    every kind of element in turn, and now and then a tall stack."""
    stack = [item(4526 + index % 7)]
    kind = index % 12
    if kind == 1:
        stack.append(item(3031, count=index % 100 + 1))
    elif kind == 2:
        stack.append(item(2854, flags=11, loot=index, content=index % 36, obtain=index * 3))
    elif kind == 3:
        stack += [item(2874, liquid=index % 10), item(3079, tier=index % 3)]
    elif kind == 4:
        stack += [item(3097, wear=index * 60, flag=index % 2 == 0), item(3049, seconds=index, flag=False)]
    elif kind == 5:
        stack += [item(3051, seconds=index + 5, flag=True), item(23398, deco=index)]
    elif kind == 6:
        stack.append(item(35973, look=128 + index % 20, colours=(index % 133, 2, 3, 4), addons=index % 4,
                          mount=368, mount_colours=(5, 6, 7, 8), direction=index % 4, display=True))
    elif kind == 7:
        stack.append(creature(97, 0x40001000 + index, creature_type=1, name="Creature %d of the busy map" % index,
                              health=index % 101, direction=index % 4, look=21 + index % 50, colours=(1, 2, 3, 4),
                              addons=1, object_look=0, speed=100 + index % 200, icons=[(5, 1, 2), (6, 0, 9)],
                              second_type=1))
    elif kind == 8:
        stack.append(creature(98, 0x40000800 + index, direction=index % 4, second_type=1, speed=150))
    elif kind == 9:
        stack.append(creature(99, 0x40000400 + index, direction=index % 4))
    elif kind == 10 and index % 5 == 0:
        stack += [item(1000 + i) for i in range(8)] + [item(3031, count=100)]
    return stack


def long_messages():
    p = (1000, 1000, 7)
    area = full_area(p)
    coordinates = area_fields(area, p[2])
    wire, fields = map_data(area, p[2], {c: full_field(i) for i, c in enumerate(coordinates)})
    full = msg(100, coord(*p) + wire, [M(1, fields), C(2, *p)])
    # One floor up from the first underground floor shows six floors at once.
    q = (2000, 2000, 8)
    area = full_area(q)
    coordinates = area_fields(area, q[2])
    wire, fields = map_data(area, q[2], {c: full_field(i) for i, c in enumerate(coordinates)})
    under = msg(100, coord(*q) + wire, [M(1, fields), C(2, *q)])
    slice_ = slice_area("topfloor", (2001, 2001, 7))
    coordinates = area_fields(slice_, 7)
    wire, fields = map_data(slice_, 7, {c: full_field(i + 5) for i, c in enumerate(coordinates)})
    long_case("full map with every field taken", full)
    long_case("full underground map and a floor up, every field taken", under, msg(190, wire, [M(1, fields)]))

    book = "".join("Line %d of a long book, written to its last page.\n" % i for i in range(80))
    news = "".join("Ünïcode news item %d. " % i for i in range(150))
    steps = []
    w, f = with_type(item(2854, flags=0))
    steps.append(msg(150, u32(78) + w + u16(4096) + text(book) + text("Anna") + boolean(False) + text(""),
                     [V(1, 78), M(2, f), V(3, 4096), S(4, book), S(5, "Anna"), S(6, ""), B(7, False)]))
    steps.append(msg(180, u8(20) + text(news), [V(1, 20), S(8, news)]))
    names = ["Channel %03d" % i for i in range(255)]
    steps.append(msg(171, u8(len(names)) + b"".join(u16(i) + text(n) for i, n in enumerate(names)),
                     [M(1, [V(1, i), S(2, n)]) for i, n in enumerate(names)]))
    users = ["Member %d" % i for i in range(400)]
    invited = ["Guest %d" % i for i in range(300)]
    steps.append(msg(172, u16(0x12) + text("Crowded") + u16(len(users)) + b"".join(text(n) for n in users)
                     + u16(len(invited)) + b"".join(text(n) for n in invited),
                     [V(1, 0x12), S(2, "Crowded"),
                      M(3, [S(1, n) for n in users] + [S(2, n) for n in invited])]))
    reports = [(5000 + i, 1767225600 + i * 60) for i in range(600)]
    steps.append(msg(189, u16(len(reports)) + b"".join(u32(a) + u64(b) for a, b in reports),
                     [M(1, [V(1, a), V(2, b)]) for a, b in reports]))
    buttons = [("Button %d" % i, i) for i in range(255)]
    choices = [("Choice %d" % i, 255 - i) for i in range(255)]
    steps.append(msg(250, u32(5) + text("Many") + text(news[:1000]) + u8(len(buttons))
                     + b"".join(text(n) + u8(v) for n, v in buttons) + u8(len(choices))
                     + b"".join(text(n) + u8(v) for n, v in choices) + u8(3) + u8(4) + boolean(False),
                     [V(1, 5), S(2, "Many"), S(3, news[:1000])] + [M(4, [S(1, n), V(2, v)]) for n, v in buttons]
                     + [M(5, [S(1, n), V(2, v)]) for n, v in choices] + [V(6, 3), V(7, 4), B(8, False)]))
    long_case("long texts and long lists", *steps)


login_and_connection()
map_messages()
distinctive_map()
effects()
creatures()
player()
distinctive_fields()
distinctive_layouts()
distinctive_short_messages()
talk_and_channels()
standin_chat()
standin_containers()
standin_world()
standin_walking_session()
long_messages()


def main(all_cases, seed_prefix, all_long_cases=()):
    """Prints the JSON document, or with --corpus DIR writes the seeds."""
    if len(sys.argv) == 3 and sys.argv[1] == "--corpus":
        os.makedirs(sys.argv[2], exist_ok=True)
        named = [("%s-%02d" % (seed_prefix, i), entry) for i, entry in enumerate(all_cases)]
        named += [("%s-long-%02d" % (seed_prefix, i), entry) for i, entry in enumerate(all_long_cases)]
        for name, entry in named:
            data = b"\x00" + b"".join(bytes.fromhex(step["wire"]) for step in entry["steps"])
            with open(os.path.join(sys.argv[2], name), "wb") as out:
                out.write(data)
    else:
        json.dump({"categories": CATEGORIES, "cases": all_cases, "longCases": list(all_long_cases)}, sys.stdout,
                  indent=1)
        sys.stdout.write("\n")


if __name__ == "__main__":
    main(cases, "golden", long_cases)
