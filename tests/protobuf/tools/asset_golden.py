#!/usr/bin/env python3
"""Independent writer of the golden bytes for assetschemas_test.cpp.

Encodes each asset-file sample by hand with protowire (no protocol-buffer
library) and prints one JSON object, name -> hex, that the test reads at run
time, so nothing is pasted.
"""

import json

import protowire

vi = protowire.vint
ld = protowire.sub
text = protowire.text
single = protowire.single
double = protowire.double
varint = protowire.varint


def packed(number, values):
    return ld(number, b"".join(varint(v) for v in values))


def unpacked(number, values):
    return b"".join(vi(number, v) for v in values)


def coordinate(x, y, z):
    return vi(1, x) + vi(2, y) + vi(3, z)


CASES = {}


def case(name, payload):
    assert name not in CASES
    CASES[name] = payload


# --- appearances -----------------------------------------------------------

# Every enum-typed field present as its message but without the enum itself.
animation_no_loop = vi(1, 2) + ld(6, vi(1, 100) + vi(2, 200))
sprite_info_no_loop = vi(1, 1) + vi(2, 1) + vi(3, 1) + vi(4, 1) + unpacked(5, [7]) + ld(6, animation_no_loop)
flags_no_enums = ld(21, b"") + ld(35, b"") + ld(36, vi(2, 3031))
case(
    "appearances_absent_enums",
    ld(1, vi(1, 100) + ld(2, vi(2, 0) + ld(3, sprite_info_no_loop)) + ld(3, flags_no_enums)),
)

# A full object in number order, as the generated writer emits it: -1 enums
# take ten bytes.
minus_one = varint(-1)
assert len(minus_one) == 10
full_animation = (
    vi(1, 1) + vi(2, 1) + vi(3, 0) + vi(4, -1) + vi(5, 3)
    + ld(6, vi(1, 100) + vi(2, 150)) + ld(6, vi(1, 200) + vi(2, 250))
)
full_sprite_info = (
    vi(1, 2) + vi(2, 1) + vi(3, 1) + vi(4, 1)
    + unpacked(5, [1, 300, 70000])
    + ld(6, full_animation)
    + vi(7, 64)
    + vi(8, 1)
    + ld(9, vi(1, 1) + vi(2, 2) + vi(3, 30) + vi(4, 31))
)
full_flags = (
    ld(1, vi(1, 50))
    + vi(2, 1)
    + ld(21, vi(1, 2))  # HOOK_TYPE_EAST
    + ld(23, vi(1, 7) + vi(2, 215))
    + ld(35, vi(1, 3))  # PLAYER_ACTION_OPEN
    + ld(36, vi(1, 20) + vi(2, 3264) + vi(3, 3265) + unpacked(5, [-1, 1, 10]) + vi(6, 20))
    + ld(40, text(1, "Ida") + text(2, "Harbour") + vi(3, 10) + vi(4, 25) + vi(5, 3031))
    + ld(40, text(1, "Bo") + text(6, "Tokens"))
    + vi(57, 1)  # deco_item_kit
    + ld(58, vi(1, 2) + vi(2, 4))
)
full_object = (
    vi(1, 3264)
    + ld(2, vi(1, 2) + vi(2, 0) + ld(3, full_sprite_info))
    + ld(3, full_flags)
    + text(4, "sword")
    + text(5, "sharp")
)
case(
    "appearances_full",
    ld(1, full_object)
    + ld(2, vi(1, 128))
    + ld(3, vi(1, 1))
    + ld(4, vi(1, 2))
    + ld(5, vi(1, 3031) + vi(2, 3035) + vi(3, 3043) + vi(4, 22118) + vi(7, 19202)),
)

# The same repeated scalars, once packed and once not.
case("sprite_ids_unpacked", unpacked(5, [1, 300, 70000]))
case("sprite_ids_packed", packed(5, [1, 300, 70000]))
case("vocations_unpacked", unpacked(5, [-1, 2, 10]))
case("vocations_packed", packed(5, [-1, 2, 10]))

# Undeclared enum numbers: 7 is no VOCATION, 5 no loop type, 3 no hook type.
case("vocations_undeclared", unpacked(5, [1, 7, 2]) + vi(1, 4))
case("vocations_packed_undeclared", packed(5, [1, 7, 2]))
case("loop_type_undeclared", vi(1, 4) + vi(4, 5))
case("hook_undeclared", vi(1, 3))

# An undeclared field number travels along.
case("appearance_unknown_field", vi(1, 5) + text(99, "later") + vi(4000, 12))

# --- map ---------------------------------------------------------------------

case(
    "map_full",
    ld(1, vi(1, 1) + text(2, "Northreach") + vi(3, 1) + unpacked(4, [10, 11]) + ld(5, coordinate(100, 200, 7))
       + vi(6, 1) + text(7, "North"))
    + ld(2, text(1, "Ida") + ld(2, coordinate(101, 201, 7)) + vi(3, 10))
    + ld(3, vi(1, 2) + ld(2, coordinate(0, 0, 7)) + text(3, "minimap-7.png") + vi(4, 256) + vi(5, 256)
       + vi(6, 1) + double(7, 0.5))
    + ld(4, coordinate(0, 0, 0))
    + ld(5, coordinate(2047, 2047, 15)),
)
case("area_absent", vi(1, 4))
case("area_subareas_unpacked", unpacked(4, [10, 11, 200]))
case("area_subareas_packed", packed(4, [10, 11, 200]))
case("area_type_undeclared", vi(1, 4) + vi(3, 9))
case("mapfile_absent", text(3, "x.png"))

# --- sounds ------------------------------------------------------------------

case(
    "sounds_full",
    ld(1, vi(1, 1) + text(2, "a.ogg") + text(3, "a.wav") + vi(4, 1))
    + ld(2, vi(1, 5) + vi(2, 4) + ld(3, single(1, 0.5) + single(2, 1.5)) + ld(4, single(1, 0.25) + single(2, 1.0))
       + ld(5, vi(1, 1)))
    + ld(2, vi(1, 6) + ld(6, unpacked(1, [1, 2, 3])))
    + ld(3, vi(1, 7) + vi(2, 1) + ld(3, vi(1, 5) + vi(2, 30)))
    + ld(4, vi(1, 8) + unpacked(2, [3031, 3035]) + ld(3, vi(1, 2) + vi(2, 1)) + vi(4, 9))
    + ld(5, vi(1, 9) + vi(2, 1) + vi(3, 3)),
)
case("numeric_effect_absent", vi(1, 5))
case("numeric_effect_random_then_simple", vi(1, 5) + ld(6, unpacked(1, [1, 2])) + ld(5, vi(1, 9)))
case("numeric_effect_simple_then_random", vi(1, 5) + ld(5, vi(1, 9)) + ld(6, unpacked(1, [1, 2])))
case("numeric_effect_undeclared_type", vi(1, 5) + vi(2, 99))
case("music_undeclared_type", vi(1, 9) + vi(3, 17))
case("random_ids_unpacked", unpacked(1, [4, 5, 600]))
case("random_ids_packed", packed(1, [4, 5, 600]))
case("counted_types_unpacked", unpacked(2, [3031, 3035]))
case("counted_types_packed", packed(2, [3031, 3035]))

# --- static data ---------------------------------------------------------------

outfit = vi(1, 21) + ld(2, vi(1, 78) + vi(2, 69) + vi(3, 58) + vi(4, 76)) + vi(3, 3)
negative_rent = varint(-2500)
assert len(negative_rent) == 10
case(
    "staticdata_full",
    ld(1, vi(1, 21) + text(2, "Rat") + ld(3, outfit))
    + ld(2, vi(1, 1) + text(2, "First Steps") + text(3, "Walk.") + vi(4, 1))
    + ld(3, vi(1, 2001) + text(2, "Harbour Flat") + text(3, "Small.") + vi(4, -2500) + vi(5, 2)
       + ld(6, coordinate(32000, 31000, 7)) + vi(7, 24) + vi(8, 0) + text(9, "Port") + vi(10, 1))
    + ld(4, vi(1, 900) + text(2, "Old One") + ld(3, vi(4, 3031)) + vi(4, 1))
    + ld(5, vi(1, 3) + text(2, "The Well")),
)
case("house_absent", vi(1, 7))
case(
    "staticmapdata_full",
    ld(1, vi(1, 2001) + ld(2, ld(1, coordinate(32000, 31000, 7)) + ld(2, coordinate(2, 3, 1))
                            + ld(3, ld(2, b"\x1a\x02\x10\x05")))),
)
case("house_unknown_field", vi(1, 7) + vi(77, 1))

# --- minimap markers -----------------------------------------------------------

before_1970 = varint(-86400000)
assert len(before_1970) == 10
case(
    "markers_two",
    ld(1, ld(1, coordinate(32000, 31000, 7)) + vi(2, 3) + text(3, "Depot \u00e4") + vi(4, 1700000000000))
    + ld(1, ld(1, coordinate(1, 2, 0)) + vi(2, 255) + text(3, "") + vi(4, -86400000)),
)
case("marker_absent", vi(2, 3) + text(3, "x"))
case("markers_empty", b"")

print(json.dumps({name: payload.hex() for name, payload in CASES.items()}, indent=1))
