"""The client's painted pictures of the graphics resources (written by the
build's graphics resource generator): the pictures the dialogs name are
there at their sizes, each cell is one flat colour that no other cell has,
and the news style sheet is in the resource collection. The build passes the
painter's manifest as ORVAN_GRAPHICS_MANIFEST_FILE; without it the test is
skipped."""
import json
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import images  # noqa: E402

MANIFEST = os.environ.get("ORVAN_GRAPHICS_MANIFEST_FILE", "")
DAMAGE_NAMES = ("physical", "fire", "earth", "energy", "ice", "holy", "death", "healing", "drowning", "lifeleech",
                "manadrain", "agony")
PREY_WORDS = ("damage-boost", "damage-reduction", "improved-xp", "improved-loot", "none")
# (resource path, cell width, cell height) that the views load.
REQUIRED = ([(":/images/monster-icon-%s-resist.png" % name, 16, 16) for name in DAMAGE_NAMES]
            + [(":/images/prey-bonus-%s.png" % word, 32, 32) for word in PREY_WORDS]
            + [(":/images/prey-bonus-%s-small.png" % word, 16, 16) for word in PREY_WORDS]
            + [(":/images/containerslot-glowingborders.png", 34, 34), (":/images/containerslot-coloredges.png", 34, 34),
               (":/images/imbuing/imbuement-icons.png", 32, 32), (":/images/imbuing/imbuing-slot-empty.png", 32, 32),
               (":/images/imbuing/imbuing-slot-locked.png", 32, 32), (":/images/monster-bonus-effects.png", 16, 16),
               (":/images/social/friend-badge-icons.png", 32, 32), (":/images/social/friend-badge-locked.png", 32, 32),
               (":/images/dailyreward/icon-restingareabonuseslevels.png", 20, 20),
               (":/images/skillwheel/backdrop_skillwheel_socket_active.png", 34, 34),
               (":/images/skillwheel/backdrop_skillwheel_socket_inactive.png", 34, 34),
               (":/images/skillwheel/marker_skillwheelsocket.png", 34, 34),
               (":/images/skillwheel/icons-gematelier-gemvariants.png", 32, 32),
               (":/images/skillwheel/backdrop_skillwheel.png", 480, 480),
               (":/images/icon-star-active.png", 12, 12), (":/images/icon-star-inactive.png", 12, 12),
               (":/images/progressbar-orange-small.png", 64, 4), (":/images/progressbar-orange-large.png", 64, 12),
               (":/images/progressbar-green-large.png", 64, 12)]
            + [(":/images/skillwheel/backdrop_skillwheel_largebonus_%s_%s.png" % (kind, quarter), 120, 120)
               for kind in ("socketenabled", "socketdisabled", "light", "front0", "front3")
               for quarter in ("TL", "TR", "BL", "BR")])


@unittest.skipUnless(os.path.isfile(MANIFEST), "the graphics resources are not built")
class PaintedPictures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(MANIFEST) as source:
            manifest = json.load(source)
        cls.entries = manifest["strips"] + manifest["pictures"]
        cls.folder = os.path.dirname(MANIFEST)

    def test_named_pictures_exist_at_their_sizes(self):
        by_path = {entry["path"]: entry for entry in self.entries}
        for path, width, height in REQUIRED:
            self.assertIn(path, by_path)
            self.assertEqual((by_path[path]["cellWidth"], by_path[path]["cellHeight"]), (width, height), path)

    def test_every_cell_is_flat_and_of_a_colour_no_other_cell_has(self):
        colours = [colour for entry in self.entries for colour in entry["colours"]]
        self.assertEqual(len(colours), len(set(colours)))
        for entry in self.entries:
            if not entry["file"].endswith(".png"):
                continue
            with open(entry["file"], "rb") as source:
                width, height, _, colour_type, _, raw = images.read_png(source.read())
            self.assertEqual((width, height), (entry["cellWidth"] * entry["cells"], entry["cellHeight"]), entry["path"])
            step = {2: 3, 6: 4}[colour_type]
            for cell, colour in enumerate(entry["colours"]):
                expected = bytes.fromhex(colour[1:])
                for y in (0, height // 2, height - 1):
                    for x in (0, entry["cellWidth"] // 2, entry["cellWidth"] - 1):
                        at = (y * width + cell * entry["cellWidth"] + x) * step
                        if entry.get("hollow") and (x, y) == (entry["cellWidth"] // 2, height // 2):
                            # An overlay: transparent inside its border.
                            self.assertEqual(step, 4, entry["path"])
                            self.assertEqual(raw[at + 3], 0, (entry["path"], cell, x, y))
                            continue
                        self.assertEqual(raw[at:at + 3], expected, (entry["path"], cell, x, y))

    def test_the_news_style_sheet_is_a_resource(self):
        with open(os.path.join(self.folder, "graphics.qrc")) as source:
            self.assertIn("<file>css/news.css</file>", source.read())
        with open(os.path.join(self.folder, "css", "news.css")) as source:
            self.assertIn("a {", source.read())


if __name__ == "__main__":
    unittest.main()
