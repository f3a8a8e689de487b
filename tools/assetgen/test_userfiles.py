"""The generated user files: every part's variants are bad exactly as the
manifest says, the wheel codes read as listed (by the generator's reader and
by zlib directly), the "wheelOfDestiny" variants load and keep what the
listing says, the news cache and the VIP login tone."""
import json
import os
import sys
import unittest
import wave
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import wheelcodes as W  # noqa: E402
from test_assetgen import goertzel  # noqa: E402
from test_staticcontent import generated_manifest, generated_set  # noqa: E402


def json_type(value):
    return {bool: "bool", int: "number", float: "number", str: "string", list: "array", dict: "object",
            type(None): "null"}[type(value)]


class UserFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp, cls.manifest = generated_set(), generated_manifest()
        cls.listing = cls.manifest["userfiles"]
        cls.codes = {entry["name"]: entry for entry in cls.listing["wheel_codes"]}

    def read(self, relative):
        with open(os.path.join(self.tmp, relative), "rb") as source:
            return source.read()

    def test_the_given_codes_decode_as_described(self):
        empty = self.codes["given-empty-knight"]
        self.assertEqual((empty["vocation"], empty["points"], empty["gems"]), (0, [0] * 36, [None] * 4))
        self.assertEqual(zlib.decompress(W.from_text("Y2AgDP4jAQA."), -15), bytes(36) + b"\xff" * 12)
        gem = self.codes["given-knight-gem"]
        points = [0] * 36
        points[8], points[14] = 75, 50
        self.assertEqual((gem["vocation"], gem["points"], gem["gems"]), (0, points, [[3, 9, None], None, None, None]))
        self.assertTrue(gem["valid"])

    def test_valid_codes_survive_export_and_import_for_every_vocation(self):
        vocations = set()
        for name, entry in self.codes.items():
            if not name.startswith("valid-"):
                continue
            wheel, _ = W.import_code(entry["code"])
            self.assertTrue(W.valid_wheel(wheel), name)
            self.assertEqual(W.export_code(wheel), entry["code"], name)
            vocations.add(entry["vocation"])
            self.assertEqual(entry["code"][0], W.LETTERS[entry["vocation"]])
        self.assertEqual(vocations, {0, 1, 2, 3})

    def test_bad_codes_are_bad_in_the_way_they_say(self):
        codes = {name: entry["code"] for name, entry in self.codes.items()}
        for name, entry in self.codes.items():
            wheel, _ = W.import_code(entry["code"])
            self.assertEqual("empty" if wheel is None else "wheel", entry["result"], name)
        self.assertTrue(set(codes["bad-alphabet"][2:]) - set(W.ALPHABET))
        self.assertEqual(len(codes["bad-single-last"][2:]) % 4, 1)
        self.assertEqual(codes["bad-version"][1], "1")

        def inflate(name):
            unpacker = zlib.decompressobj(-15)
            data = unpacker.decompress(W.from_text(codes[name][2:] + "." * (-len(codes[name][2:]) % 4)))
            return data, unpacker
        short, _ = inflate("bad-short-stream")
        self.assertLess(len(short), 48)
        self.assertGreater(len(inflate("bad-long-stream")[0]), 48)
        whole, unpacker = inflate("bad-trailing-data")
        self.assertEqual((len(whole), bool(unpacker.unused_data)), (48, True))
        with self.assertRaises(zlib.error):
            inflate("bad-garbage-stream")
        self.assertFalse(self.codes["tile-above-maximum"]["valid"])
        self.assertEqual(self.codes["tile-above-maximum"]["points"][14], 51)
        self.assertEqual(self.codes["supreme-without-second"]["gems"], [None] * 4)
        self.assertEqual([len(codes[n]) for n in ("legacy-48", "legacy-47", "legacy-49", "legacy-line-breaks")],
                         [50, 49, 51, 50])
        self.assertEqual(codes["legacy-line-breaks"].count("\n"), 2)
        legacy = self.codes["legacy-line-breaks"]["points"]
        self.assertEqual(legacy[:34], self.codes["legacy-48"]["points"][:34])

    def load_presets(self, data):
        """Reads a "wheelOfDestiny" document as the part's rules say, keeping
        the entries that do not read: (loaded {name: code}, kept entries) or
        None when the file is not JSON."""
        try:
            document = json.loads(data)
        except ValueError:
            return None
        loaded, kept = {}, []
        presets = document.get("presets") if isinstance(document, dict) else None
        for entry in presets if isinstance(presets, list) else []:
            name = entry.get("name") if isinstance(entry, dict) else None
            code = entry.get("exportString") if isinstance(entry, dict) else None
            name = name if isinstance(name, str) else ""
            code = code if isinstance(code, str) else ""
            wheel = W.import_code(code)[0] if name and code else None
            # A second preset of a name is kept as it came.
            if wheel is not None and W.valid_wheel(wheel) and name not in loaded:
                loaded[name] = code
            else:
                kept.append(entry)
        return loaded, kept

    def test_wheel_files_load_and_keep_what_the_listing_says(self):
        variants = self.listing["variants"]["wheelOfDestiny"]
        self.assertTrue({"valid", "mistyped", "corrupt", "empty-code", "invalid-wheel", "duplicate-names",
                         "legacy-line-breaks", "other-vocation"} <= set(variants))
        for variant, expected in variants.items():
            result = self.load_presets(self.read(expected["file"]))
            if expected.get("corrupt"):
                self.assertIsNone(result, variant)
                self.assertTrue(self.read(variants["valid"]["file"]).startswith(self.read(expected["file"])))
                continue
            self.assertEqual(result, (expected["loads"], expected["kept"]), variant)
        own = self.listing["characters"][0]["wheel_vocation"]
        foreign = json.loads(self.read(variants["other-vocation"]["file"]))["presets"][0]["exportString"]
        self.assertNotEqual(W.LETTERS.index(foreign[0]), own)

    def test_each_part_is_valid_mistyped_and_corrupt_as_intended(self):
        variants = self.listing["variants"]
        self.assertEqual(sorted(variants), sorted(self.listing["parts"]))
        self.assertEqual(len(self.listing["parts"]), 9)
        for part, files in variants.items():
            valid = json.loads(self.read(files["valid"]["file"]))
            self.assertIsInstance(valid, dict, part)
            with self.assertRaises(ValueError, msg=part):
                json.loads(self.read(files["corrupt"]["file"]))
            self.assertTrue(self.read(files["valid"]["file"]).startswith(self.read(files["corrupt"]["file"])))
            if part == "wheelOfDestiny":
                continue
            self.assertEqual(sorted(valid), sorted(files["valid"]["reads"]), part)
            mistyped = json.loads(self.read(files["mistyped"]["file"]))
            self.assertEqual(sorted(mistyped), sorted(valid), part)
            for member, value in mistyped.items():
                self.assertNotEqual(json_type(value), json_type(valid[member]), (part, member))

    def test_two_characters_hold_the_nine_parts(self):
        first, second = self.listing["characters"]
        self.assertNotEqual(first["id"], second["id"])
        for character in (first, second):
            names = sorted(os.listdir(os.path.join(self.tmp, character["folder"])))
            self.assertEqual(names, sorted(part + ".json" for part in self.listing["parts"]))
            for part in self.listing["parts"]:
                expected = self.listing["variants"][part][character["variant"]]["file"]
                if part == "wheelOfDestiny" and character is second:
                    continue  # the second character's presets are of its own vocation
                self.assertEqual(self.read("%s/%s.json" % (character["folder"], part)), self.read(expected), part)
        codes = json.loads(self.read(second["folder"] + "/wheelOfDestiny.json"))["presets"]
        self.assertEqual(codes[-1]["exportString"][0], W.LETTERS[second["wheel_vocation"]])

    def test_news_cache_whole_and_cut(self):
        cache = self.listing["compendium"]
        whole = json.loads(self.read(cache["whole"]))
        self.assertEqual(len(whole["gamenews"]), cache["entries"])
        self.assertEqual(sum(whole["categorycounts"].values()), cache["entries"])
        special = next(e for e in whole["gamenews"] if e["id"] == cache["with_image_and_link"])
        self.assertIn('src="http:', special["message"])
        self.assertIn("<a href=", special["message"])
        with self.assertRaises(ValueError):
            json.loads(self.read(cache["cut"]))
        self.assertEqual(len(json.loads(self.read(cache["large"]))["gamenews"]), cache["large_entries"])

    def test_vip_login_tone_peaks_at_its_frequency(self):
        for key in ("vip_login", "vip_logout"):
            sound = self.manifest["sounds"][key]
            with wave.open(os.path.join(self.tmp, "sounds", sound["file"])) as source:
                frames = source.readframes(source.getnframes())
                rate = source.getframerate()
            samples = [int.from_bytes(frames[i:i + 2], "little", signed=True) for i in range(0, len(frames), 2)]
            own = goertzel(samples, rate, sound["frequency"])
            self.assertGreater(own, 100 * goertzel(samples, rate, sound["frequency"] + 45), key)


if __name__ == "__main__":
    unittest.main()
