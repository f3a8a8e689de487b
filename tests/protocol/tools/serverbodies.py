#!/usr/bin/env python3
"""Independent writer of game-server message bodies and of the messages the
client's translator must make of them.

Written from the documented body layouts, standard library only and sharing
nothing with the client's C++ code: each case is a sequence of server messages
(opcode byte and body, little-endian) together with the envelope the reader
must produce for each, encoded here by hand in the proto2 wire format
(fields in ascending number, repeated fields in order, as a canonical
serialiser writes them). The client's test translates the bytes, serialises
its message and compares.

Prints one JSON document: {"categories": {...}, "cases": [{"name", "steps":
[{"wire": hex, "expected": hex}]}]}.
Run with --corpus DIR to write each case's wire bytes as a fuzzing seed of
the translator's fuzz target (a mode byte 0, then the messages).
"""

import json
import os
import struct
import sys

# The proto2 varint rule, shared with the other golden writers.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "protobuf", "tools"))
from protowire import varint as _varint  # noqa: E402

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


def category_of(type_id):
    for name in ("cumulative", "liquid", "container", "showOffSocket", "upgradeable",
                 "wearout", "expireStop", "expire", "decoItemKit"):
        if type_id in CATEGORIES[name]:
            return name
    return None

# ---------------------------------------------------------------------------
# Wire side: little-endian primitives of the game protocol.


def u8(v):
    return struct.pack("<B", v)


def u16(v):
    return struct.pack("<H", v)


def u32(v):
    return struct.pack("<I", v)


def u64(v):
    return struct.pack("<Q", v)


def s8(v):
    return struct.pack("<b", v)


def s16(v):
    return struct.pack("<h", v)


def s32(v):
    return struct.pack("<i", v)


def s64(v):
    return struct.pack("<q", v)


def boolean(v):
    return u8(1 if v else 0)


def text(s):
    raw = s.encode("latin-1")
    return u16(len(raw)) + raw


def decimal(precision, raw):
    """Returns (wire bytes, value) of a scaled decimal."""
    return u8(precision) + u32(raw), (raw - 2147483647) / (10 ** precision)


def coord(x, y, z):
    return u16(x) + u16(y) + u8(z)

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
# Elements: objects, outfits, creatures.


def outfit(look, colours=None, addons=0, object_look=0, with_colours=True, with_addons=True,
           with_object_look=True):
    """Wire bytes and expected Outfit fields."""
    wire = u16(look)
    fields = []
    if look != 0:
        fields.append(V(1, look))
        if with_colours:
            colours = colours or (0, 0, 0, 0)
            wire += b"".join(u8(c) for c in colours)
            if any(colours):
                fields.append(M(2, [V(i + 1, c) for i, c in enumerate(colours)]))
        if with_addons:
            wire += u8(addons)
            if addons:
                fields.append(V(3, addons))
    elif with_object_look:
        wire += u16(object_look)
        fields.append(V(4, object_look) if object_look else V(1, 0))
    return wire, fields


def mount(look, colours=None):
    return outfit(look, colours, with_addons=False, with_object_look=False)


def obj(type_id, **extra):
    """An object: wire bytes after its type id, and AppearanceInstance fields."""
    fields = [V(1, type_id)]
    wire = b""
    category = category_of(type_id)
    if category == "cumulative":
        wire += u8(extra["count"])
        fields.append(M(101, [V(2, extra["count"])]))
    elif category == "liquid":
        wire += u8(extra["liquid"])
        fields.append(M(102, [V(2, extra["liquid"])]))
    elif category == "container":
        flags = extra.get("flags", 0)
        wire += u8(flags)
        if flags:
            sub = [V(1, flags)]
            if flags & 1:
                wire += u32(extra["loot"])
                sub.append(V(2, extra["loot"]))
            if flags & 2:
                wire += u32(extra["content"])
                sub.append(V(3, extra["content"]))
            if flags & 8:
                wire += u32(extra["obtain"])
                sub.append(V(4, extra["obtain"]))
            fields.append(M(106, sub))
    elif category == "upgradeable":
        wire += u8(extra["tier"])
        fields.append(M(108, [V(1, extra["tier"])]))
    elif category == "wearout":
        wire += u32(extra["wear"]) + boolean(extra["flag"])
        fields.append(M(109, [V(1, extra["wear"]), B(2, extra["flag"])]))
    elif category in ("expire", "expireStop"):
        wire += u32(extra["seconds"]) + boolean(extra["flag"])
        fields.append(M(110, [V(1, extra["seconds"]), B(2, extra["flag"]),
                              B(3, category == "expireStop")]))
    elif category == "decoItemKit":
        wire += u16(extra["deco"])
        fields.append(M(112, [V(1, extra["deco"])]))
    elif category == "showOffSocket":
        w1, f1 = outfit(extra["look"], extra.get("colours"), extra.get("addons", 0), extra.get("object_look", 0))
        f1 = [f for f in f1 if not (f[0] == 1 and f[2] == 0)]
        w2, f2 = mount(extra.get("mount", 0), extra.get("mount_colours"))
        wire += w1 + w2 + u8(extra["direction"]) + boolean(extra["display"])
        fields.append(M(107, [M(1, f1), M(2, f2), V(3, extra["direction"]), B(4, extra["display"])]))
    return wire, fields


def with_type(item):
    """An element read with its own type id: (wire incl. type id, fields)."""
    type_id, wire, fields = item
    return u16(type_id) + wire, fields


def item(type_id, **extra):
    wire, fields = obj(type_id, **extra)
    return type_id, wire, fields


def creature(marker, cid, replaced=0, ctype=1, master=0, name="", health=100, direction=2,
             look=(128, (78, 69, 58, 76), 3, 0), mount_look=(0, None), light=(0, 0), speed=220,
             icons=(), skull=0, party=0, guild=0, type2=None, master2=0, vocation_byte=0,
             npc=0, mark=255, inspection=0, unpassable=True):
    """Creature data after its marker: (marker, wire, AppearanceInstance fields)."""
    wire = b""
    cd = []
    t2 = ctype if type2 is None else type2
    if marker == 97:
        wire += u32(replaced)
        if replaced:
            cd.append(V(1, replaced))
    wire += u32(cid)
    cd.append(V(2, cid))
    if marker != 97:
        cd.append(V(1, cid))
    if marker == 97:
        wire += u8(ctype)
        if ctype == 3:
            wire += u32(master)
        wire += text(name)
        cd.append(S(6, name))
    if marker in (97, 98):
        wire += u8(health)
        cd.append(V(7, health))
    wire += u8(direction)
    cd.append(V(8, direction))
    if marker in (97, 98):
        w, f = outfit(look[0], look[1], look[2], look[3])
        wire += w
        cd.append(M(9, f))
        w, f = mount(mount_look[0], mount_look[1])
        wire += w
        cd.append(M(10, f))
        wire += u8(light[0]) + u8(light[1])
        cd += [V(11, light[0]), V(12, light[1])]
        wire += u16(speed)
        cd += [V(13, speed), B(23, True)]
        wire += u8(len(icons))
        for icon, kind, number in icons:
            wire += u8(icon) + u8(kind) + u16(number)
            sub = []
            if kind == 0:
                sub.append(V(1, icon))
            elif kind == 1:
                sub.append(V(2, icon))
            sub.append(V(3, number))
            cd.append(M(24, sub))
        wire += u8(skull) + u8(party)
        cd += [V(14, skull), V(15, party)]
        if marker == 97:
            wire += u8(guild)
            cd.append(V(16, guild))
        wire += u8(t2)
        cd.append(V(3, t2))
        if t2 == 3:
            wire += u32(master2)
            cd.append(V(4, master2))
        elif t2 == 0:
            wire += u8(vocation_byte)
            cd.append(V(5, vocation_byte % 10))
        wire += u8(npc) + u8(mark) + u8(inspection)
        cd += [V(17, npc), V(18, mark), V(20, inspection)]
    wire += boolean(unpassable)
    cd.append(B(19, unpassable))
    if marker == 97 and ctype == 3 and t2 != 3:
        cd.append(V(4, master))
    return marker, wire, [V(1, marker), M(100, cd)]

# ---------------------------------------------------------------------------
# Map geometry and fields.


def full_area(p):
    x, y, z = p
    first = 0 if z <= 7 else z - 2
    floors = 8 if z <= 7 else (18 - z if z >= 14 else 5)
    shift = z - first
    return (x - 8 + shift, y - 6 + shift, first), (18, 14, floors)


def slice_area(kind, p):
    (ox, oy, oz), (ex, ey, ez) = full_area(p)
    z = p[2]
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
    raise ValueError(kind)


def area_fields(area, reference_z):
    (ox, oy, oz), (ex, ey, ez) = area
    if ex <= 0 or ey <= 0 or ez <= 0:
        return []
    result = []
    for i in range(ex * ey * ez):
        dx = (i // ey) % ex
        dy = i % ey
        layer = (i // (ex * ey)) % ez
        dz = ez - 1 - layer if reference_z < 8 else layer
        f = oz + dz
        result.append((ox + dx + (oz - f), oy + dy + (oz - f), f))
    return result


def map_data(area, reference_z, content):
    """content: {coordinate: [elements (type_id, wire, fields)]}.
    Returns (wire, expected MapArea fields)."""
    coordinates = area_fields(area, reference_z)
    wire = b""
    map_fields = []
    i = 0
    n = len(coordinates)
    while i < n:
        stack = content.get(coordinates[i], [])
        j = i + 1
        while j < n and not content.get(coordinates[j]) and j - i - 1 < 255:
            j += 1
        skip = j - i - 1
        field = []
        for type_id, body, fields in stack:
            wire += u16(type_id) + body
            field.append(M(1, fields))
        wire += u16(0xFF00 | skip)
        if skip:
            field.append(V(2, skip))
        field.append(M(100, [C(1, *coordinates[i])]))
        map_fields.append(M(3, field))
        i = j
    if not coordinates:
        return wire, []
    return wire, [M(3, [M(1, map_fields)])]

# ---------------------------------------------------------------------------
# Cases.

cases = []


def case(name, *steps):
    cases.append({"name": name, "steps": [{"wire": w.hex(), "expected": e.hex()} for w, e in steps]})


def msg(opcode, wire, fields, extension=None):
    return u8(opcode) + wire, envelope(opcode, fields, extension)


def login_and_connection():
    steps = [msg(11, text("token-1f2e"), [S(1, "token-1f2e")]),
             msg(20, text("Your account is locked."), [S(1, "Your account is locked.")]),
             msg(21, text("Your account is locked."), [S(1, "Your account is locked.")]),
             msg(22, text("Too many players online.") + u8(12), [S(1, "Too many players online."), V(2, 12)]),
             msg(22, text("") + u8(0), [S(1, ""), V(2, 0)]),
             msg(31, u32(0xDEADBEEF) + u8(7), [V(1, 0xDEADBEEF), V(2, 7)]),
             msg(40, u8(0) + u8(60) + boolean(True), [V(1, 0), V(2, 60), B(3, True)]),
             msg(40, u8(1) + boolean(False), [V(1, 1), B(3, False)]),
             msg(10, b"", []),
             msg(15, b"", []),
             msg(29, b"", []),
             msg(30, b"", []),
             msg(182, u16(450), [V(1, 450)]),
             msg(24, u8(99), [V(1, 99)]),
             msg(26, u8(2), [V(1, 2)])]
    case("login and connection", *steps)

    a_wire, a = decimal(3, 2147483647 + 857360)
    b_wire, b = decimal(3, 2147483647 + 261290)
    c_wire, c = decimal(3, 2147483647 - 4795000)
    body = (u32(0x10000123) + u16(50) + a_wire + b_wire + c_wire + boolean(True) + boolean(False)
            + text("https://static.example/store/") + u16(25) + u8(1))
    fields = [V(1, 0x10000123), V(2, 50), D(3, a), D(4, b), D(5, c), B(7, True), B(8, False),
              S(9, "https://static.example/store/"), V(10, 25), V(12, 1)]
    dump = u32(0x10000123) + u16(50) + a_wire + b_wire + c_wire
    case("login success and session start", msg(23, body, fields),
         msg(4, dump, [V(1, 0x10000123), V(2, 50), D(3, a), D(4, b), D(5, c)]))


def map_messages():
    p = (100, 100, 7)
    player = creature(98, 0x10000123, direction=2, look=(128, (78, 69, 58, 76), 3, 0), speed=220,
                      type2=0, vocation_byte=13, npc=0)
    rat = creature(97, 0x40000011, replaced=0, ctype=1, name="Rat", health=100, direction=3,
                   look=(21, (0, 0, 0, 0), 0, 0), speed=130, icons=[(5, 1, 2)], type2=1)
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
    full = msg(100, coord(*p) + wire, [M(1, area_fields_), C(2, *p)])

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
    w, f = map_data(area, p[2], {coords[0]: [item(4526)], coords[300]: [item(1000)], coords[-1]: [item(1001)]})
    steps.append(msg(100, coord(*p) + w, [M(1, f), C(2, *p)]))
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


def effects():
    wire = coord(50, 50, 7)
    fields = []
    wire += u8(2) + u16(300)            # delay for the next effect
    wire += u8(3) + u16(14)             # effect at the start, delayed
    fields.append(M(1, [V(1, 14), M(104, [C(1, 50, 50, 7), V(2, 300)])]))
    wire += u8(1) + u8(20)              # 20 fields on: (52, 51)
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
         msg(130, u8(250) + u8(215), [V(1, 250), V(2, 215)]),
         msg(239, u8(13) + u8(45), [V(1, 13), V(2, 45)]))


def creatures():
    steps = []
    summon = creature(97, 0x40000020, replaced=0x40000001, ctype=3, master=0x10000123, name="Fire Elemental",
                      health=90, direction=1, look=(0, None, 0, 0), mount_look=(0, None),
                      light=(6, 199), speed=300, icons=[(3, 0, 0), (2, 1, 5), (9, 7, 1)],
                      skull=0, party=0, guild=0, type2=3, master2=0x10000123, npc=0)
    marker, w, f = summon
    steps.append(msg(3, w, [M(1, f[1][2])]))
    player = creature(97, 0x10000124, ctype=0, name="Hyléa", health=100, direction=2,
                      look=(136, (114, 94, 0, 79), 1, 0), mount_look=(368, (1, 2, 3, 4)),
                      light=(0, 0), speed=260, skull=3, party=2, guild=4, type2=0, vocation_byte=14, npc=0)
    marker, w, f = player
    steps.append(msg(3, w, [M(1, f[1][2])]))
    npc = creature(97, 0x80000001, ctype=2, name="Trader", look=(0, None, 0, 2148), type2=2, npc=2)
    marker, w, f = npc
    steps.append(msg(3, w, [M(1, f[1][2])]))

    cid = 0x40000011
    both = [V(1, cid), V(2, cid)]
    marker, w, f = creature(98, cid, direction=2, type2=1, speed=150)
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
    values = [(u32, 1850), (u32, 1905), (u32, 123456), (u64, 98765432101), (u16, 254), (u8, 37),
              (u16, 100), (u16, 0), (u16, 150), (u16, 150), (u32, 3900), (u32, 4425), (u8, 100),
              (u16, 2520), (u16, 219), (u16, 3600), (u16, 720), (u16, 0), (boolean, True),
              (u32, 50), (u32, 300)]
    wire = b"".join(f(v) for f, v in values)
    fields = [(B(i + 1, v) if f is boolean else V(i + 1, v)) for i, (f, v) in enumerate(values)]
    steps = [msg(160, wire, fields)]

    steps.append(msg(159, boolean(True) + u32(1767225600) + u8(13) + boolean(True) + u16(3) + u16(1)
                     + u16(65) + u16(244) + boolean(False),
                     [B(1, True), V(2, 1767225600), V(3, 3), B(4, True), V(5, 1), V(5, 65), V(5, 244),
                      B(6, True), B(7, False)]))

    def skill(a, b, c, h):
        return u16(a) + u16(b) + u16(c) + u16(h), [V(1, a), V(2, b), V(3, c), F(4, h / 100)]

    def percent(a, b):
        return u16(a) + u16(b), [F(1, a / 100), F(2, b / 100)]
    wire = b""
    fields = []
    for number, values_ in enumerate([(80, 78, 79, 12345), (10, 10, 10, 0), (12, 12, 12, 50),
                                      (104, 100, 101, 9999), (11, 11, 11, 1), (20, 20, 20, 70),
                                      (95, 92, 93, 4410), (10, 10, 10, 3)], start=1):
        w, f = skill(*values_)
        wire += w
        fields.append(M(number, f))
    for number, values_ in zip((9, 10, 12, 14), [(1000, 0), (5000, 2500), (125, 125), (333, 1)]):
        w, f = percent(*values_)
        wire += w
        fields.append(M(number, f))
    wire += u8(2) + u8(1) + s16(150) + u8(11) + s16(-1)
    fields += [M(20, [V(1, 1), V(2, 150)]), M(20, [V(1, 11), V(2, -1)])]
    for number, values_ in zip((16, 17, 18, 19), [(1, 2), (3, 4), (5, 6), (70, 80)]):
        w, f = percent(*values_)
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
        stack.append(creature(97, 0x40001000 + index, ctype=1, name="Creature %d of the busy map" % index,
                              health=index % 101, direction=index % 4, look=(21 + index % 50, (1, 2, 3, 4), 1, 0),
                              speed=100 + index % 200, icons=[(5, 1, 2), (6, 0, 9)], type2=1))
    elif kind == 8:
        stack.append(creature(98, 0x40000800 + index, direction=index % 4, type2=1, speed=150))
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
effects()
creatures()
player()
talk_and_channels()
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
