#!/usr/bin/env python3
"""Expected pixels of the map view: which probe blocks of a generated asset
set a window shows for a world, and in which colours.

    expectedpixels.py SET_DIR --view LEFT TOP WIDTH HEIGHT SX SY Z [--scenario NAME] [--character N]
                      [--player X Y Z DIRECTION] [--field X Y Z ...]

Given the things on the fields (the stand-in's world description), the
appearance types of a generated set (their flags, sprite sizes and sprites)
with the manifest's probes, and a view (the map's rectangle in the window and
the sub-field coordinate shown at its top-left corner; zoom 1, light off),
it lists for chosen fields the window pixels of every probe block that stays
visible, with the colours that may show there (the probes of every phase and
pattern the thing may draw, so an animated sprite gives the set of its phase
colours).

What covers what is this file's own reading of the drawing order: floor by
floor from the deepest; on a floor grounds and borders before everything
else, then objects and creatures, field after field along the diagonals from
the north-west; within a field by layer (bottom objects, common and lying
objects, creatures, top objects), then by the field's draw order; a creature
or top object on a field that a neighbouring lying object reaches into is
sorted just above that lying object; a floor hides what lies below where its
opaque things cover whole fields; floors above the first visible one are not
drawn at all. Standard library only.
"""

import argparse
import json
import os
import sys

FIELD = 32
# A sprite's picture leaves a transparent margin of two pixels, and its last
# row is half transparent; a ground's sprite is opaque to its edges.
MARGIN = 2
LAYER_BOTTOM, LAYER_COMMON, LAYER_CREATURE, LAYER_TOP = 2, 3, 5, 6


class Thing:
    """One thing on a field: its appearance type (object or outfit) and, for
    a creature, its direction."""

    def __init__(self, kind, type_id, direction=None, name=None):
        self.kind = kind
        self.type_id = type_id
        self.direction = direction
        self.name = name or "%s %d" % (kind, type_id)


class Appearance:
    """What the drawing order and the probes need of one appearance type."""

    def __init__(self, flags, size, probes, opaque=False, probes_by_direction=None):
        self.flags = flags          # set of flag names: bank, clip, bottom, top, lying_object, ...
        self.size = size            # (width, height) of its sprites
        self.probes = probes        # [(x, y, colour)] per sprite it may draw (pattern, phase)
        self.opaque = opaque
        self.probes_by_direction = probes_by_direction or {}     # an outfit's, per direction

    def probes_for(self, thing):
        return self.probes if thing.direction is None else self.probes_by_direction.get(thing.direction, self.probes)


class Types:
    """Appearance lookup: {("object" | "outfit", id): Appearance}."""

    def __init__(self, table):
        self.table = table

    def __getitem__(self, key):
        return self.table[key]

    @classmethod
    def from_set(cls, folder):
        here = os.path.dirname(os.path.abspath(__file__))
        sys.path.insert(0, os.path.join(here, "assetgen"))
        import images
        import pbwire
        import schemas
        with open(os.path.join(folder, "assets.json")) as source:
            manifest = json.load(source)
        with open(os.path.join(folder, "assets", "appearances.dat.lzma"), "rb") as source:
            data = pbwire.decode(schemas.APPEARANCES, images.lzma_unpack(source.read()))
        sheets = [(sheet["first"], sheet["last"], sheet["spritetype"]) for sheet in manifest["sheets"]]
        probes = manifest["probes"]["sprites"]

        def sprite_size(sprite_id):
            for first, last, sprite_type in sheets:
                if first <= sprite_id <= last:
                    return images.SPRITE_SIZES[sprite_type]
            raise KeyError("no sheet holds sprite %d" % sprite_id)

        table = {}
        for kind in ("object", "outfit"):
            for entry in data[kind]:
                group = entry["frame_group"][0]
                info = group["sprite_info"]
                flags = {name for name, value in entry.get("flags", {}).items() if value not in (False, None)}
                sprite_ids = info["sprite_id"]
                layers = info.get("layers", 1)
                width = info.get("pattern_width", 1)
                own = [sprite for index, sprite in enumerate(sprite_ids) if index % layers == 0]
                # An outfit's pattern column is its direction.
                by_direction = {}
                for index, sprite in enumerate(own):
                    by_direction.setdefault(index % width, []).append(_probe(probes[str(sprite)]))
                table[(kind, entry["id"])] = Appearance(flags, sprite_size(sprite_ids[0]),
                                                        [_probe(probes[str(sprite)]) for sprite in own],
                                                        opaque=bool(info.get("is_opaque")),
                                                        probes_by_direction=by_direction if kind == "outfit" else {})
        return cls(table)


def _probe(entry):
    x, y, colour = entry
    return x, y, colour


# --- the drawing order ---------------------------------------------------------------------

def stack_class(appearance, thing):
    if "bank" in appearance.flags:
        return 0
    if "clip" in appearance.flags:
        return 1
    if "bottom" in appearance.flags:
        return 2
    if "top" in appearance.flags:
        return 3
    if thing.kind == "outfit":
        return 4
    return 5


def draw_order(stack, types):
    """A field's things in drawing order: the leading grounds, borders and
    bottom things in stack order, then the rest from the top of the stack
    down."""
    lead = 0
    while lead < len(stack) and stack_class(types[(stack[lead].kind, stack[lead].type_id)], stack[lead]) <= 2:
        lead += 1
    return stack[:lead] + list(reversed(stack[lead:]))


def class_and_layer(appearance, thing):
    """(class, layer, draw kind) of a thing's sprite."""
    flags = appearance.flags
    if "top" in flags:
        return 2, LAYER_TOP, 3
    if thing.kind == "outfit":
        return 2, LAYER_CREATURE, 4
    if "bottom" in flags:
        return 2, LAYER_BOTTOM, 7
    if "clip" in flags:
        return 1, 1, 8
    if "bank" in flags:
        return 1, 0, 9
    return 2, LAYER_COMMON, 5 if "lying_object" in flags else 6


def sort_key(floor, cls, reaches_far, x, y, layer, order, secondary):
    cx, cy = (x + 896) & 4095, (y + 1792) & 4095
    cls_bits = (cls & 7) + (1 if cls == 1 and reaches_far else 0)
    return ((15 - (floor & 15)) << 46 | cls_bits << 43 | ((cx + cy) & 0x1FFF) << 30 | cx << 18
            | (layer & 15) << 14 | (order & 0xFF) << 6 | (secondary & 15) << 2)


class Record:
    def __init__(self, thing, field, appearance, key, view_x, view_y):
        self.thing = thing
        self.field = field
        self.appearance = appearance
        self.key = key
        self.view_x = view_x
        self.view_y = view_y
        self.hidden = False

    def opaque_rect(self):
        """The pixels (projected plane) the sprite surely paints over: all of
        a ground's, the content of any other sprite without its half
        transparent last row."""
        w, h = self.appearance.size
        if self.appearance.opaque:
            return self.view_x, self.view_y, self.view_x + w, self.view_y + h
        return self.view_x + MARGIN, self.view_y + MARGIN, self.view_x + w - MARGIN, self.view_y + h - MARGIN - 1


def first_visible_floor(fields, player, types):
    """The highest floor drawn above the player: for the player's field and
    its four neighbours (unless a thing there blocks sight), the floor below
    the lowest upper floor with ground or a bottom thing over it (sheared) or
    ground right above it (unsheared), neither with a dont_hide thing."""
    px, py, pz = player
    first = 0 if pz <= 7 else min(max(pz - 2, 8), 15)

    def flags(position):
        return [types[(thing.kind, thing.type_id)].flags for thing in fields.get(position, [])]

    for x, y in ((px, max(py - 1, 0)), (max(px - 1, 0), py), (px, py), (px + 1, py), (px, py + 1)):
        if any("unsight" in f for f in flags((x, y, pz))):
            continue
        for floor in range(pz - 1, max(first, 0) - 1, -1):
            sheared = flags((x + pz - floor, y + pz - floor, floor))
            straight = flags((x, y, floor))
            if sheared and any("bank" in f or "bottom" in f for f in sheared) \
                    and not any("dont_hide" in f for f in sheared):
                first = floor + 1
                break
            if straight and any("bank" in f for f in straight) and not any("dont_hide" in f for f in straight):
                first = floor + 1
                break
    return first


def records(fields, types, first_floor=0, last_floor=7):
    """The draw records of the fields (a {(x, y, z): [Thing]} map) on the
    drawn floors, sorted, with hidden ones marked."""
    drawn = {where: stack for where, stack in fields.items() if first_floor <= where[2] <= last_floor}
    lying = {}
    for (x, y, z), stack in sorted(drawn.items()):
        for index, thing in enumerate(draw_order(stack, types)):
            if "lying_object" in types[(thing.kind, thing.type_id)].flags:
                for neighbour in ((x, y - 1, z), (x - 1, y, z), (x - 1, y - 1, z)):
                    lying[neighbour] = ((x, y, z), index)
    result = []
    occlusion = {}
    for (x, y, z), stack in sorted(drawn.items()):
        for index, thing in enumerate(draw_order(stack, types)):
            appearance = types[(thing.kind, thing.type_id)]
            cls, layer, kind = class_and_layer(appearance, thing)
            w, h = appearance.size
            view_x, view_y = FIELD * (x + z) - w + FIELD, FIELD * (y + z) - h + FIELD
            key_field, order, secondary = (x, y, z), index, 0
            if (x, y, z) in lying and kind in (3, 4):
                key_field, order = lying[(x, y, z)]
                secondary = index
            reaches_far = w - MARGIN > FIELD or h - MARGIN > FIELD
            key = sort_key(key_field[2], cls, reaches_far, key_field[0], key_field[1], layer, order, secondary)
            record = Record(thing, (x, y, z), appearance, key, view_x, view_y)
            result.append(record)
            if appearance.opaque:
                for u in range(view_x // FIELD, (view_x + w) // FIELD):
                    for v in range(view_y // FIELD, (view_y + h) // FIELD):
                        occlusion[(u, v)] = min(occlusion.get((u, v), 15), z)
    for record in result:
        w, h = record.appearance.size
        cells = [(u, v) for u in range(record.view_x // FIELD, (record.view_x + w) // FIELD)
                 for v in range(record.view_y // FIELD, (record.view_y + h) // FIELD)]
        floor = record.field[2]
        record.hidden = bool(cells) and all(occlusion.get(cell, 15) < floor for cell in cells)
    ordered = sorted(enumerate(result), key=lambda item: (item[1].key, item[0]))
    return [record for _, record in ordered if not record.hidden]


def expected_probes(fields, types, view, chosen=None, first_floor=None, player=None):
    """view: (left, top, width, height, sx, sy, z): the map's rectangle in the
    window and the sub-field point of floor z at its top-left corner.
    Returns [{"field", "thing", "pixels": [(x, y)], "colours": [..]}] for the
    things on the chosen fields (all when None) whose probe blocks stay at
    least partly visible inside the rectangle."""
    left, top, width, height, sx, sy, sz = view
    if first_floor is None:
        first_floor = first_visible_floor(fields, player, types) if player else 0
    drawn = records(fields, types, first_floor)
    offset_x, offset_y = left - (sx + FIELD * sz), top - (sy + FIELD * sz)
    covers = [record.opaque_rect() for record in drawn]
    result = []
    for index, record in enumerate(drawn):
        if chosen is not None and record.field not in chosen:
            continue
        probes = record.appearance.probes_for(record.thing)
        if not probes:
            continue
        px, py, _ = probes[0]
        pixels = []
        for dy in range(3):
            for dx in range(3):
                x, y = record.view_x + px + dx, record.view_y + py + dy
                if any(x0 <= x < x1 and y0 <= y < y1 for x0, y0, x1, y1 in covers[index + 1:]):
                    continue
                wx, wy = x + offset_x, y + offset_y
                if left <= wx < left + width and top <= wy < top + height:
                    pixels.append((wx, wy))
        if pixels:
            result.append({"field": record.field, "thing": record.thing.name, "pixels": pixels,
                           "colours": sorted({colour for _, _, colour in probes})})
    return result


# --- the stand-in's world ---------------------------------------------------------------------

def standin_fields(scenario_name="normal", character_index=0, player=None, look=None):
    """The fields of the stand-in's world at the start, as Things, and where
    the own character stands. player: (x, y, z, direction) where it stands
    after walking there instead (everything else as at the start); look: the
    outfit it wears after a change."""
    here = os.path.dirname(os.path.abspath(__file__))
    sys.path.insert(0, os.path.join(here, "standin"))
    import protocol
    import scenario
    import servermessages as sm
    import world
    character = scenario.CHARACTERS[character_index]
    description = world.World(character, protocol.load_ids(), scenario_name)
    px, py, pz = world.SPAWN
    fields = {}
    for z in world.FLOORS:
        for x in range(px + world.WORLD_WEST, px + world.WORLD_EAST + 1):
            for y in range(py + world.WORLD_NORTH, py + world.WORLD_SOUTH + 1):
                things = []
                for thing in description.content(x, y, z):
                    if isinstance(thing, sm.Creature):
                        things.append(Thing("outfit", thing.details["look"], thing.details["direction"],
                                            thing.details["name"]))
                    else:
                        things.append(Thing("object", thing.type_id))
                if things:
                    fields[(x, y, z)] = things
    if player is None:
        return fields, world.SPAWN
    x, y, z, direction = player
    own = [thing for thing in fields[world.SPAWN] if thing.name == character["name"]]
    fields[world.SPAWN] = [thing for thing in fields[world.SPAWN] if thing not in own]
    for thing in own:
        thing.direction = direction
        if look is not None:
            thing.type_id = look
        fields.setdefault((x, y, z), []).append(thing)
    return fields, (x, y, z)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("set_dir")
    parser.add_argument("--view", type=int, nargs=7, required=True,
                        metavar=("LEFT", "TOP", "WIDTH", "HEIGHT", "SX", "SY", "Z"))
    parser.add_argument("--scenario", default="normal")
    parser.add_argument("--character", type=int, default=0, help="the stand-in's character entering the world")
    parser.add_argument("--player", type=int, nargs=4, metavar=("X", "Y", "Z", "DIRECTION"),
                        help="the own character stands there (having walked), facing the direction")
    parser.add_argument("--look", type=int, help="with --player: the outfit the own character wears after a change")
    parser.add_argument("--field", type=int, nargs=3, action="append", metavar=("X", "Y", "Z"))
    arguments = parser.parse_args(argv)
    fields, player = standin_fields(arguments.scenario, arguments.character, arguments.player, arguments.look)
    chosen = {tuple(field) for field in arguments.field} if arguments.field else None
    found = expected_probes(fields, Types.from_set(arguments.set_dir), tuple(arguments.view), chosen, player=player)
    json.dump(found, sys.stdout, indent=1)
    sys.stdout.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
