"""Minimap tile pictures: both pictures of every tile of the stand-in's
world, and the pre-made tiles that the client embeds as ":/minimap/default".

A tile covers 256 x 256 fields of one floor; its origin's x and y are
multiples of 256. Each tile is two 8-bit palette-indexed PNG pictures of
256 x 256 pixels, one pixel per field (rows are lines of constant y):

- "Minimap_Color_X_Y_Z.png": the field's colour index in the 6 x 6 x 6
  colour cube (index i < 216 is red (i / 36) * 51, green (i / 6 mod 6) * 51,
  blue (i mod 6) * 51; 216 to 255 black); index 0 marks an unseen field.
- "Minimap_WaypointCost_X_Y_Z.png": the waypoint value: 0 to 250 the cost
  of walking over the field, 254 unseen, 255 impassable; its palette is
  grey (v, v, v) for 0 to 250, red for 251 to 253, magenta for 254 and
  yellow for 255.

A field of the stand-in's world gets what a client stores after seeing it:
the colour is the "automap" colour of the last thing on the field whose
appearance has one (none: index 0; a colour of 216 or more reads as black,
index 0 too); the waypoint value is 255 when a thing on it is "unpass",
else the "waypoints" of its first ground ("bank"; 255 without one) capped
at 250. Fields the world does not hold stay unseen (0, 254).

Standard library only.
"""
import os
import sys

import images

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "standin"))
import world  # noqa: E402

TILE = 256
UNSEEN_COLOUR = 0
UNSEEN_COST = 254
IMPASSABLE = 255
MAX_COST = 250
COLOUR_NAME = "Minimap_Color_%d_%d_%d.png"
COST_NAME = "Minimap_WaypointCost_%d_%d_%d.png"
DEFAULT_FOLDER = "minimap-default"
DEFAULT_RESOURCE = ":/minimap/default"
DEFAULT_QRC = "minimap-default.qrc"


def colour_palette():
    cube = [((i // 36) * 51, (i // 6 % 6) * 51, (i % 6) * 51) for i in range(216)]
    return cube + [(0, 0, 0)] * 40


def waypoint_palette():
    return ([(v, v, v) for v in range(MAX_COST + 1)] + [(255, 0, 0)] * 3
            + [(255, 0, 255), (255, 255, 0)])


def colour_of(rgb):
    """The colour index of an (r, g, b) colour."""
    r, g, b = rgb
    return (b // 51 + 6 * (g // 51) + 36 * (r // 51)) & 0xFF


def tile_origin(x, y, z):
    return (x - x % TILE, y - y % TILE, z)


def tile_names(origin):
    return COLOUR_NAME % origin, COST_NAME % origin


def picture_pair(origin, colours, costs):
    """{file name: bytes} of one tile from its 65,536 colour indices and
    waypoint values (bytes, row by row)."""
    colour_name, cost_name = tile_names(origin)
    return {colour_name: images.png_indexed(colours, TILE, TILE, colour_palette()),
            cost_name: images.png_indexed(costs, TILE, TILE, waypoint_palette())}


def field_values(types, stack):
    """(colour index, waypoint value) of a field holding the object types
    stack (ids, bottom first); types: object id -> appearance."""
    colour = UNSEEN_COLOUR
    ground_speed = None
    impassable = False
    for type_id in stack:
        flags = types[type_id].get("flags", {})
        if "automap" in flags:
            automap = flags["automap"].get("color", 0) & 0xFF
            colour = automap if automap < 216 else UNSEEN_COLOUR
        if ground_speed is None and "bank" in flags:
            ground_speed = flags["bank"].get("waypoints", 0)
        impassable = impassable or bool(flags.get("unpass"))
    if impassable or ground_speed is None:
        return colour, IMPASSABLE
    return colour, min(ground_speed, MAX_COST)


def world_fields(ids):
    """{(x, y, z): [object ids, bottom first]} of every field the stand-in's
    world holds at the start (creatures hold no minimap data)."""
    character = {"creature_id": 0x10000001}
    terrain = world.World(character, ids).terrain
    sx, sy, _ = world.SPAWN
    fields = {}
    for z in world.FLOORS:
        for dy in range(world.WORLD_NORTH, world.WORLD_SOUTH + 1):
            for dx in range(world.WORLD_WEST, world.WORLD_EAST + 1):
                things = terrain(sx + dx, sy + dy, z)
                if things:
                    fields[(sx + dx, sy + dy, z)] = [thing.type_id for thing in things]
    return fields


def world_tiles(ids, types):
    """({file name: bytes}, description) of every tile holding a field of the
    stand-in's world. types: object id -> appearance of the set."""
    tiles = {}
    for (x, y, z), stack in world_fields(ids).items():
        origin = tile_origin(x, y, z)
        if origin not in tiles:
            tiles[origin] = (bytearray([UNSEEN_COLOUR]) * (TILE * TILE), bytearray([UNSEEN_COST]) * (TILE * TILE))
        colours, costs = tiles[origin]
        at = (y - origin[1]) * TILE + (x - origin[0])
        colours[at], costs[at] = field_values(types, stack)
    files = {}
    listing = []
    for origin in sorted(tiles):
        colours, costs = tiles[origin]
        files.update(picture_pair(origin, bytes(colours), bytes(costs)))
        colour_name, cost_name = tile_names(origin)
        listing.append({"origin": list(origin), "colour": colour_name, "waypoint_cost": cost_name,
                        "seen": sum(1 for value in costs if value != UNSEEN_COST)})
    return files, {"tiles": listing, "probes": _world_probes(ids, types)}


def _world_probes(ids, types):
    """Fields whose values a test can check by eye: the spawn (a path), a
    wall of the row north of it, the lake, the house's roof on floor 6,
    and unseen fields just outside the world and on a floor it lacks."""
    sx, sy, sz = world.SPAWN
    fields = world_fields(ids)
    chosen = {"spawn": (sx, sy, sz), "wall": (sx + 1, sy + world.WALL_ROW, sz),
              "lake": (sx + world.LAKE[0][0] + 1, sy + world.LAKE[1][0] + 1, sz),
              "roof": (sx + world.HOUSE[0][0] + 1, sy + world.HOUSE[1][0] + 1, 6),
              "outside": (sx + world.WORLD_EAST + 1, sy, sz), "no_floor": (sx + 1, sy, 6)}
    probes = {}
    for name, field in chosen.items():
        stack = fields.get(field)
        colour, cost = field_values(types, stack) if stack else (UNSEEN_COLOUR, UNSEEN_COST)
        probes[name] = {"field": list(field), "tile": list(tile_origin(*field)), "colour_index": colour,
                        "waypoint_cost": cost}
    return probes


# --- the pre-made tiles -----------------------------------------------------------------
# Two neighbouring tiles far from the stand-in's world (the client reads
# pre-made tiles only at origins of five digits). Blocks of 16 x 16 fields
# carry one colour and cost each; the south-east quarter of every tile is
# unseen, so that a player's own tile fills it when the two are merged.
DEFAULT_ORIGINS = ((32768, 32768, 7), (33024, 32768, 7))
BLOCK = 16


def default_block(origin, bx, by):
    """(colour index, waypoint value) of the block (bx, by) of a pre-made tile."""
    if bx >= TILE // BLOCK // 2 and by >= TILE // BLOCK // 2:
        return UNSEEN_COLOUR, UNSEEN_COST
    salt = origin[0] // TILE
    colour = 1 + (bx * 7 + by * 13 + salt * 31) % 215
    cost = IMPASSABLE if (bx + by + salt) % 7 == 0 else 90 + (bx + 2 * by) % 4 * 40
    return colour, cost


def default_tiles():
    """({relative path: bytes}, description): the pre-made tiles in their
    folder and the resource collection file that compiles them in."""
    files = {}
    listing = []
    blocks = TILE // BLOCK
    for origin in DEFAULT_ORIGINS:
        colours = bytearray(TILE * TILE)
        costs = bytearray(TILE * TILE)
        for by in range(blocks):
            row_colours = bytearray()
            row_costs = bytearray()
            for bx in range(blocks):
                colour, cost = default_block(origin, bx, by)
                row_colours += bytes([colour]) * BLOCK
                row_costs += bytes([cost]) * BLOCK
            for line in range(BLOCK):
                start = (by * BLOCK + line) * TILE
                colours[start:start + TILE] = row_colours
                costs[start:start + TILE] = row_costs
        for name, data in picture_pair(origin, bytes(colours), bytes(costs)).items():
            files[DEFAULT_FOLDER + "/" + name] = data
        colour_name, cost_name = tile_names(origin)
        probes = []
        impassable = next((bx, by) for by in range(blocks) for bx in range(blocks)
                          if default_block(origin, bx, by)[1] == IMPASSABLE)
        for bx, by in ((0, 0), (3, 1), (8, 8), (15, 15), impassable):
            colour, cost = default_block(origin, bx, by)
            probes.append({"field": [origin[0] + bx * BLOCK + 5, origin[1] + by * BLOCK + 9, origin[2]],
                           "colour_index": colour, "waypoint_cost": cost})
        listing.append({"origin": list(origin), "colour": colour_name, "waypoint_cost": cost_name,
                        "probes": probes})
    entries = "".join('    <file alias="%s">%s</file>\n' % (name, name)
                      for tile in listing for name in (tile["colour"], tile["waypoint_cost"]))
    qrc = '<RCC>\n  <qresource prefix="/minimap/default">\n%s  </qresource>\n</RCC>\n' % entries
    files[DEFAULT_FOLDER + "/" + DEFAULT_QRC] = qrc.encode()
    description = {"folder": DEFAULT_FOLDER, "resource": DEFAULT_RESOURCE, "qrc": DEFAULT_FOLDER + "/" + DEFAULT_QRC,
                   "block": BLOCK, "unseen_quarter": "south-east", "tiles": listing}
    return files, description
