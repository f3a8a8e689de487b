#!/usr/bin/env python3
"""Self-test of the expected-pixel helper: the drawing order on hand-made
worlds (floors, grounds before objects, the diagonal, layers, lying objects,
hidden upper floors), the window mapping, and a run over a generated set and
the stand-in's world."""

import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "assetgen"))

import expectedpixels as ep  # noqa: E402


def appearance(flags, size=32, colours=None, opaque=False):
    probe = (size * 3 // 4 - 1,) * 2
    colours = colours or ["#%06x" % (len(TYPES) * 16 + 1)]
    return ep.Appearance(set(flags), (size, size), [(probe[0], probe[1], colour) for colour in colours],
                         opaque=opaque)


TYPES = {}
for name, flags, size, opaque in (("ground", {"bank"}, 32, True), ("ground64", {"bank"}, 64, False),
                                  ("wall", {"bottom"}, 32, False), ("wall64", {"bottom"}, 64, False),
                                  ("thing", set(), 32, False), ("thing64", set(), 64, False),
                                  ("other", set(), 32, False), ("top", {"top"}, 32, False),
                                  ("rug", {"lying_object"}, 64, False)):
    TYPES[("object", name)] = appearance(flags, size, opaque=opaque)
TYPES[("object", "animated")] = appearance(set(), colours=["#000101", "#000201", "#000301"])
TYPES[("outfit", "walker")] = appearance(set(), 64)


def things(*names):
    return [ep.Thing("outfit" if name == "walker" else "object", name, name=name) for name in names]


VIEW = (0, 0, 32 * 30, 32 * 30, 0, 0, 7)


def visible(fields, chosen=None, **options):
    """{(field, thing name): (pixel count, colours)} of the visible probes."""
    return {(entry["field"], entry["thing"]): (len(entry["pixels"]), entry["colours"])
            for entry in ep.expected_probes(fields, ep.Types(TYPES), VIEW, chosen, **options)}


class DrawingOrder(unittest.TestCase):
    def test_covering_cases(self):
        # (label, fields, {(field, thing): visible pixels of its probe (0: covered)})
        cases = (
            ("a field's common things: the newest (lowest) drawn last",
             {(5, 5, 7): things("ground", "thing", "other")},
             {((5, 5, 7), "thing"): 9, ((5, 5, 7), "other"): 0, ((5, 5, 7), "ground"): 0}),
            ("a top thing after a creature, whatever their places",
             {(5, 5, 7): things("ground", "top", "walker")},
             {((5, 5, 7), "top"): 9, ((5, 5, 7), "walker"): 0}),
            ("the deeper floor first: the upper floor's ground covers",
             {(4, 4, 7): things("ground", "thing"), (5, 5, 6): things("ground")},
             {((5, 5, 6), "ground"): 9, ((4, 4, 7), "thing"): 0}),
            ("grounds before the things of every field",
             {(6, 6, 7): things("ground"), (7, 7, 7): things("wall64")},
             {((6, 6, 7), "ground"): 0, ((7, 7, 7), "wall64"): 9}),
            ("a ground reaching far to the north-west sorts with the things",
             {(4, 4, 7): things("wall"), (5, 5, 7): things("ground64")},
             {((4, 4, 7), "wall"): 0, ((5, 5, 7), "ground64"): 9}),
            ("along the diagonal: the south-eastern thing later",
             {(5, 5, 7): things("thing64"), (6, 5, 7): things("thing64")},
             {((5, 5, 7), "thing64"): 0, ((6, 5, 7), "thing64"): 9}),
            ("a creature north of a lying object is drawn after it",
             {(5, 4, 7): things("ground", "walker"), (5, 5, 7): things("ground", "rug")},
             {((5, 4, 7), "walker"): 9, ((5, 5, 7), "rug"): 9}),
            ("a common thing there is not",
             {(5, 4, 7): things("ground", "thing"), (5, 5, 7): things("ground", "rug")},
             {((5, 4, 7), "thing"): 0, ((5, 5, 7), "rug"): 9}),
        )
        for label, fields, expected in cases:
            with self.subTest(label):
                found = visible(fields)
                for key, count in expected.items():
                    self.assertEqual(found.get(key, (0, None))[0], count, key)

    def test_upper_floors_over_the_player_are_not_drawn(self):
        player = (10, 10, 7)
        roofed = {player: things("ground", "walker"), (11, 11, 6): things("ground")}
        self.assertEqual(ep.first_visible_floor(roofed, player, ep.Types(TYPES)), 7)
        found = visible(roofed, player=player)
        self.assertNotIn(((11, 11, 6), "ground"), found)
        self.assertEqual(found[(player, "walker")][0], 9)
        open_sky = {player: things("ground", "walker"), (14, 11, 6): things("ground")}
        self.assertEqual(ep.first_visible_floor(open_sky, player, ep.Types(TYPES)), 0)
        self.assertIn(((14, 11, 6), "ground"), visible(open_sky, player=player))
        # A roof over a neighbour counts, unless that neighbour's field blocks sight.
        over_neighbour = {player: things("ground"), (10, 9, 7): things("ground"), (10, 9, 6): things("ground")}
        self.assertEqual(ep.first_visible_floor(over_neighbour, player, ep.Types(TYPES)), 7)
        TYPES[("object", "hedge")] = appearance({"unsight"})
        over_neighbour[(10, 9, 7)] = things("ground", "hedge")
        self.assertEqual(ep.first_visible_floor(over_neighbour, player, ep.Types(TYPES)), 0)

    def test_fully_covered_lower_floor_records_are_left_out(self):
        fields = {(4, 4, 7): things("ground", "thing"), (5, 5, 6): things("ground")}
        drawn = ep.records(fields, ep.Types(TYPES))
        self.assertEqual([record.thing.name for record in drawn], ["ground"])

    def test_window_mapping_and_animation_colours(self):
        fields = {(3, 2, 7): things("animated")}
        view = (100, 50, 640, 480, 32 * 2, 32 * 1, 7)
        (entry,) = ep.expected_probes(fields, ep.Types(TYPES), view)
        # Projected (32 * (3 + 7), 32 * (2 + 7)), minus the view's corner (64 + 224, 32 + 224).
        x0, y0 = 100 + 320 - 288 + 23, 50 + 288 - 256 + 23
        self.assertEqual(entry["pixels"], [(x0 + dx, y0 + dy) for dy in range(3) for dx in range(3)])
        self.assertEqual(entry["colours"], ["#000101", "#000201", "#000301"])
        # Pixels outside the map's rectangle are left out.
        (cut,) = ep.expected_probes(fields, ep.Types(TYPES), (100, 50, x0 - 100 + 2, 480, 64, 32, 7))
        self.assertEqual(len(cut["pixels"]), 6)


class GeneratedSetAndStandinWorld(unittest.TestCase):
    def test_the_spawn_shows_its_probes(self):
        import assetgen
        folder = tempfile.mkdtemp(prefix="expectedpixels-")
        self.addCleanup(shutil.rmtree, folder, True)
        assetgen.generate(folder, 1, "small", log=lambda *_: None)
        types = ep.Types.from_set(folder)
        fields, player = ep.standin_fields()
        px, py, pz = player
        # The view centred on the player's field, 15 x 11 fields.
        view = (0, 0, 15 * 32, 11 * 32, 32 * (px - 7), 32 * (py - 5), pz)
        found = ep.expected_probes(fields, types, view, {player, (px + 1, py + 1, pz)}, player=player)
        names = {(entry["field"], entry["thing"]) for entry in found}
        self.assertIn((player, "Aldo Vance"), names)
        coins = [entry for entry in found if entry["field"] == (px + 1, py + 1, pz) and entry["thing"] == "object 130"]
        self.assertEqual(len(coins), 1)
        self.assertTrue(all(len(entry["colours"]) >= 1 for entry in found))


if __name__ == "__main__":
    unittest.main()
