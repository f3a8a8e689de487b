"""Self-test of the generated minimap tiles: the stand-in world's tile
pictures checked field by field against the world description and the
set's appearances, read back by a PNG reader of their own; the pre-made
tiles and their resource collection file."""
import json
import os
import re
import shutil
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import assetgen  # noqa: E402
import images  # noqa: E402
import pbwire  # noqa: E402
import schemas as S  # noqa: E402

sys.path.insert(0, os.path.join(HERE, "..", "standin"))
import protocol  # noqa: E402
import world  # noqa: E402

# How the client finds pre-made tiles in their folder.
DEFAULT_TILE_NAME = re.compile(r"^Minimap_(Color|WaypointCost)_(\d{5})_(\d{5})_(\d{1,2}).png$")


def read_png(data):
    """(width, height, bit depth, colour type, palette [(r, g, b)], pixel
    bytes row by row, or None for a picture that is not 8-bit indexed); raises
    ValueError on a broken file."""
    width, height, depth, colour_type, palette, pixels = images.read_png(data)
    return width, height, depth, colour_type, palette, pixels if colour_type == 3 else None


def cube_colour(index):
    if index >= 216:
        return (0, 0, 0)
    return (index // 36 * 51, index // 6 % 6 * 51, index % 6 * 51)


COLOUR_PALETTE = [cube_colour(index) for index in range(256)]
WAYPOINT_PALETTE = ([(v, v, v) for v in range(251)] + [(255, 0, 0)] * 3 + [(255, 0, 255), (255, 255, 0)])


class MinimapTiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="assetgen-minimap-")
        assetgen.generate(cls.tmp, 4, "small", log=lambda *_: None)
        with open(os.path.join(cls.tmp, assetgen.MANIFEST)) as source:
            cls.manifest = json.load(source)
        with open(os.path.join(cls.tmp, "assets", "appearances.dat.lzma"), "rb") as source:
            appearances = pbwire.decode(S.APPEARANCES, images.lzma_unpack(source.read()))
        cls.objects = {entry["id"]: entry for entry in appearances["object"]}

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def picture(self, folder, name, palette):
        with open(os.path.join(self.tmp, folder, name), "rb") as source:
            width, height, depth, colour_type, found, pixels = read_png(source.read())
        self.assertEqual((width, height, depth, colour_type), (256, 256, 8, 3), name)
        self.assertEqual(found, palette, name)
        return pixels

    def pair(self, folder, tile):
        return (self.picture(folder, tile["colour"], COLOUR_PALETTE),
                self.picture(folder, tile["waypoint_cost"], WAYPOINT_PALETTE))

    def expected_field(self, ids, names):
        """(colour index, waypoint value) of a world field holding the named
        things: the ground's minimap colour; impassable when anything there
        is, else the ground's speed."""
        ground = next(name for name in names if ids["objects"][name]["kind"] == "ground")
        entry = ids["objects"][ground]
        colour = self.objects[entry["id"]]["flags"]["automap"]["color"]
        if any(ids["objects"][name].get("unpassable") for name in names):
            return colour, 255
        return colour, min(entry["ground_speed"], 250)

    def test_world_tiles_hold_every_field_of_the_stand_in_world(self):
        ids = protocol.load_ids()
        described = self.manifest["minimap"]
        sx, sy, _ = world.SPAWN
        expected = {}
        for z in world.FLOORS:
            for dy in range(world.WORLD_NORTH, world.WORLD_SOUTH + 1):
                for dx in range(world.WORLD_WEST, world.WORLD_EAST + 1):
                    names = world.land(dx, dy, z) + ([name for name, _ in world.PLACED.get((dx, dy), ())]
                                                     if z == world.SPAWN[2] else [])
                    if names:
                        expected[(sx + dx, sy + dy, z)] = self.expected_field(ids, names)
        origins = sorted({(x - x % 256, y - y % 256, z) for x, y, z in expected})
        self.assertEqual([tuple(tile["origin"]) for tile in described["tiles"]], origins)
        self.assertEqual(len(origins), 3)  # the world crosses x = 1024 on floor 7; floor 6 holds only the roof
        folder = described["folder"]
        for tile in described["tiles"]:
            ox, oy, oz = tile["origin"]
            self.assertEqual((tile["colour"], tile["waypoint_cost"]),
                             ("Minimap_Color_%d_%d_%d.png" % (ox, oy, oz),
                              "Minimap_WaypointCost_%d_%d_%d.png" % (ox, oy, oz)))
            colours, costs = self.pair(folder, tile)
            seen = 0
            for at in range(256 * 256):
                field = (ox + at % 256, oy + at // 256, oz)
                wanted = expected.get(field, (0, 254))
                if (colours[at], costs[at]) != wanted:
                    self.fail("%s: %s holds %s, not %s" % (tile["colour"], field, (colours[at], costs[at]), wanted))
                seen += field in expected
            self.assertEqual(tile["seen"], seen)
        values = set(expected.values())
        self.assertIn(255, {cost for _, cost in values})
        self.assertGreater(len({cost for _, cost in values}), 2)
        self.assertGreater(len({colour for colour, _ in values}), 3)

    def test_world_probes_match_the_pictures_and_the_world(self):
        described = self.manifest["minimap"]
        tiles = {tuple(tile["origin"]): tile for tile in described["tiles"]}
        probes = described["probes"]
        for name, probe in probes.items():
            with self.subTest(probe=name):
                x, y, z = probe["field"]
                tile = tiles[tuple(probe["tile"])]
                colours, costs = self.pair(described["folder"], tile)
                at = (y - tile["origin"][1]) * 256 + x - tile["origin"][0]
                self.assertEqual((colours[at], costs[at]), (probe["colour_index"], probe["waypoint_cost"]))
        self.assertEqual(probes["wall"]["waypoint_cost"], 255)
        self.assertEqual(probes["lake"]["waypoint_cost"], 255)
        self.assertEqual((probes["outside"]["colour_index"], probes["outside"]["waypoint_cost"]), (0, 254))
        self.assertEqual(probes["no_floor"]["waypoint_cost"], 254)
        self.assertLess(probes["spawn"]["waypoint_cost"], 251)
        self.assertLess(probes["roof"]["waypoint_cost"], 251)

    def test_default_tiles_are_whole_pairs_the_client_finds_and_the_resource_lists(self):
        described = self.manifest["minimap_default"]
        folder = described["folder"]
        self.assertEqual(described["resource"], ":/minimap/default")
        pictures = sorted(name for name in os.listdir(os.path.join(self.tmp, folder)) if name.endswith(".png"))
        coordinates = {}
        for name in pictures:
            match = DEFAULT_TILE_NAME.match(name)
            self.assertIsNotNone(match, name)
            coordinates.setdefault(tuple(int(match.group(i)) for i in (2, 3, 4)), set()).add(match.group(1))
        self.assertEqual(set(map(tuple, (tile["origin"] for tile in described["tiles"]))), set(coordinates))
        self.assertTrue(all(kinds == {"Color", "WaypointCost"} for kinds in coordinates.values()))
        for tile in described["tiles"]:
            colours, costs = self.pair(folder, tile)
            ox, oy, _ = tile["origin"]
            for probe in tile["probes"]:
                x, y, _ = probe["field"]
                at = (y - oy) * 256 + x - ox
                self.assertEqual((colours[at], costs[at]), (probe["colour_index"], probe["waypoint_cost"]), probe)
            # The south-east quarter is unseen, the rest seen: a merge has something to fill.
            for at in range(256 * 256):
                unseen = at % 256 >= 128 and at // 256 >= 128
                if (colours[at] == 0 and costs[at] == 254) != unseen:
                    self.fail("%s: field %d %s" % (tile["colour"], at, "seen" if unseen else "unseen"))
            self.assertIn(255, costs)
        root = ElementTree.parse(os.path.join(self.tmp, described["qrc"])).getroot()
        (resource,) = root.findall("qresource")
        self.assertEqual(resource.get("prefix"), "/minimap/default")
        listed = sorted(entry.get("alias") for entry in resource.findall("file"))
        self.assertEqual(listed, pictures)
        self.assertTrue(all(entry.text == entry.get("alias") for entry in resource.findall("file")))

    def test_reader_refuses_what_the_bad_variants_break(self):
        folder = os.path.join(self.tmp, self.manifest["minimap_bad"]["folder"])
        with open(os.path.join(folder, "Minimap_Color_512_0_7.png"), "rb") as source:
            self.assertRaises(ValueError, read_png, source.read())
        with open(os.path.join(folder, "Minimap_Color_256_0_7.png"), "rb") as source:
            self.assertIsNone(read_png(source.read())[5])
        with open(os.path.join(folder, "Minimap_WaypointCost_0_0_7.png"), "rb") as source:
            self.assertEqual(read_png(source.read())[4], WAYPOINT_PALETTE)


if __name__ == "__main__":
    unittest.main()
