"""Self-test of the asset generator: determinism, the check, the output-folder
rules and the wire encoding."""
import json
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import wave
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import assetgen  # noqa: E402
import check  # noqa: E402
import images  # noqa: E402
import pbwire  # noqa: E402
import schemas as S  # noqa: E402


def quiet(*_):
    pass


def goertzel(samples, rate, frequency):
    """The power of one frequency in the samples."""
    coefficient = 2 * math.cos(2 * math.pi * frequency / rate)
    previous = before = 0.0
    for sample in samples:
        previous, before = sample + coefficient * previous - before, previous
    return previous * previous + before * before - coefficient * previous * before


class DumpError(Exception):
    pass


# Body lengths of the server messages whose whole reading the reader checks (ping, tutorial hint).
DUMP_BODY_LENGTHS = {29: 0, 220: 1}


def read_envelope(message):
    """A serialized server message: (type, its body's fields, metadata
    fields), each field list [(number, value)]; the body is the field
    numbered by the type."""
    fields = {number: value for number, _, value in pbwire.raw_fields(message)}
    kind = fields[1]
    if kind not in fields:
        raise DumpError("envelope of type %d without its body" % kind)
    body = [(n, v) for n, _, v in pbwire.raw_fields(fields[kind])]
    meta = [(n, v) for n, _, v in pbwire.raw_fields(fields.get(1000, b""))]
    return kind, body, meta


def read_dump(data, envelopes=None):
    """A session-dump reader written from the format's rules alone: (header
    dict or None, [(time, [opcodes])], outcome) with outcome "ok", "waits"
    or the error text. In message format 1 the opcodes are the envelopes'
    types, client records are skipped, and each record goes to the list
    envelopes as (packet time, packet type, read_envelope's result or None
    for a client record)."""
    def need(position, count):
        return position + count <= len(data)

    if not need(0, 5):
        return None, [], "waits"
    if data[:3] != b"dmp":
        return None, [], "Magic bytes of sessiondump are invalid"
    length = struct.unpack_from("<H", data, 3)[0]
    if not need(5, length):
        return None, [], "waits"
    position = 5
    head = {}

    def take(fmt):
        nonlocal position
        value = struct.unpack_from(fmt, data, position)[0]
        position += struct.calcsize(fmt)
        return value

    def text():
        nonlocal position
        count = data[position]
        value = data[position + 1:position + 1 + count].decode("latin-1")
        position += 1 + count
        return value

    head["version"], head["client_version"] = take("<H"), take("<I")
    version = head["version"]
    head["message_format"] = take("<B") if version >= 6 else 0
    head["assets"] = text() if version >= 7 else str(take("<i")) if version >= 4 else ""
    head["timestamp"], head["world"], head["login_value"], head["character"] = take("<I"), text(), take("<I"), text()
    if version >= 5:
        take("<B"), text(), take("<H"), take("<H")
    packets = []
    while position < len(data):
        if not need(position, 10):
            return head, packets, "waits"
        if data[position:position + 1] != b"p":
            return head, packets, "Magic byte of sessiondump packet is invalid"
        length, kind, time_ms = struct.unpack_from("<IBI", data, position + 1)
        if kind not in (1, 2):
            return head, packets, "Packet type of sessiondump packet is invalid"
        if length < 5:
            return head, packets, "error: packet length below 5"
        start, end = position + 10, position + 5 + length
        if end - start > 65535:
            return head, packets, "error: payload of %d bytes over 65,535" % (end - start)
        if not need(start, end - start):
            return head, packets, "waits"
        opcodes, cursor = [], start
        while cursor < end:
            if data[cursor:cursor + 1] not in (b"m", b"c"):
                return head, packets, "Invalid magic bytes in message header"
            count = struct.unpack_from("<H", data, cursor + 1)[0]
            first, last = cursor + 3, cursor + 3 + count
            if last > end:
                return head, packets, "error: message record runs past its packet"
            opcode = data[first]
            if head["message_format"] == 1:
                parsed = None
                if data[cursor:cursor + 1] == b"m":
                    parsed = read_envelope(data[first:last])
                    opcodes.append(parsed[0])
                if envelopes is not None:
                    envelopes.append((time_ms, kind, parsed))
                cursor = last
                continue
            if data[cursor:cursor + 1] == b"m" and opcode in DUMP_BODY_LENGTHS:
                consumed = first + 1 + DUMP_BODY_LENGTHS[opcode]
                if consumed not in (last, first + 1):
                    return head, packets, "Sessiondump message was not consumed completely"
            opcodes.append(opcode)
            cursor = last
        packets.append((time_ms, opcodes))
        position = end
    return head, packets, "ok"


class GeneratedSets(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="assetgen-test-")
        cls.first = os.path.join(cls.tmp, "first")
        cls.second = os.path.join(cls.tmp, "second")
        cls.other = os.path.join(cls.tmp, "other")
        assetgen.generate(cls.first, 5, "small", log=quiet)
        assetgen.generate(cls.second, 5, "small", log=quiet)
        assetgen.generate(cls.other, 6, "small", log=quiet)
        with open(os.path.join(cls.first, assetgen.MANIFEST)) as source:
            cls.manifest = json.load(source)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def read(self, base, relative):
        with open(os.path.join(base, relative), "rb") as source:
            return source.read()

    def test_same_seed_gives_the_same_files_and_another_seed_other_sheets(self):
        self.assertEqual(self.read(self.first, assetgen.MANIFEST), self.read(self.second, assetgen.MANIFEST))
        for relative in self.manifest["files"]:
            self.assertEqual(self.read(self.first, relative), self.read(self.second, relative), relative)
        with open(os.path.join(self.other, assetgen.MANIFEST)) as source:
            other = json.load(source)
        for mine, theirs in zip(self.manifest["sheets"], other["sheets"]):
            self.assertNotEqual(self.read(self.first, "assets/" + mine["stored"]),
                                self.read(self.other, "assets/" + theirs["stored"]), mine["file"])
        # Minimap tiles follow the set's appearances: another seed's ground
        # colours differ, the waypoint costs (from the id table) do not.
        self.assertEqual(other["minimap"]["tiles"], self.manifest["minimap"]["tiles"])
        for tile in self.manifest["minimap"]["tiles"]:
            colour, cost = "minimap/" + tile["colour"], "minimap/" + tile["waypoint_cost"]
            self.assertNotEqual(self.read(self.first, colour), self.read(self.other, colour), colour)
            self.assertEqual(self.read(self.first, cost), self.read(self.other, cost), cost)

    def test_set_holds_the_required_forms_and_types(self):
        forms = sorted(sheet["form"] for sheet in self.manifest["sheets"])
        for form in ("bmp-lzma-named", "bmp-plain", "png-lzma", "corrupt"):
            self.assertEqual(forms.count(form), 1, form)
        self.assertGreater(forms.count("bmp-lzma"), len(forms) // 2)
        self.assertEqual([s["used"] for s in self.manifest["sheets"] if s["form"] == "corrupt"], [False])
        self.assertEqual({sheet["spritetype"] for sheet in self.manifest["sheets"]}, {0, 1, 2, 3})
        two_sheets = self.manifest["roles"]["two_sheets"]
        entry = next(a for a in self.manifest["appearances"] if [a["kind"], a["id"]] == two_sheets)
        self.assertEqual(len(entry["sheets"]), 2)
        for name in self.manifest["asset_files"].values():
            folder = "sounds" if name == assetgen.SOUNDS_FILE else "assets"
            self.assertFalse(os.path.exists(os.path.join(self.first, folder, name)), name)
            self.assertTrue(os.path.exists(os.path.join(self.first, folder, name + ".lzma")), name)
        with open(os.path.join(self.first, assetgen.DIGEST_FILE)) as source:
            self.assertRegex(source.read(), r"^[0-9a-f]{64}\n$")

    def test_check_passes_on_a_written_set(self):
        result = subprocess.run([sys.executable, os.path.join(HERE, "assetgen.py"), "--out", self.first, "--check"],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("0 problem(s)", result.stdout)

    def _broken_copy(self, name):
        target = os.path.join(self.tmp, name)
        shutil.rmtree(target, ignore_errors=True)
        shutil.copytree(self.first, target)
        return target

    def _rewrite_appearances(self, base, change):
        path = os.path.join(base, "assets", "appearances.dat.lzma")
        with open(path, "rb") as source:
            data = pbwire.decode(S.APPEARANCES, images.lzma_unpack(source.read()))
        change(data)
        with open(path, "wb") as target:
            target.write(images.lzma_pack(pbwire.encode(S.APPEARANCES, data)))

    def test_check_reports_broken_sets(self):
        sheet = next(s for s in self.manifest["sheets"] if s["form"] == "bmp-lzma")

        def remove_sheet(base):
            os.remove(os.path.join(base, "assets", sheet["stored"]))

        def widen_range(base):
            path = os.path.join(base, "assets", "catalog-content.json")
            with open(path) as source:
                entries = json.load(source)
            for entry in entries:
                if entry.get("file") == sheet["file"]:
                    entry["lastspriteid"] = entry["firstspriteid"] + 200
            with open(path, "w") as target:
                json.dump(entries, target)

        def drop_effect_13(data):
            data["effect"] = [e for e in data["effect"] if e["id"] != 13]

        def grass_in_two_classes(data):
            grass = next(o for o in data["object"] if o["id"] == 100)
            grass["flags"].update(cumulative=True, container=True)

        def dangling_former_type(data):
            expire = next(o for o in data["object"] if "changedtoexpire" in o.get("flags", {}))
            expire["flags"]["changedtoexpire"]["former_object_typeid"] = 65000

        def unpack_sprite_ids(data):  # a harmless change: packed and unpacked read alike
            for appearance in data["object"]:
                for group in appearance["frame_group"]:
                    group["sprite_info"]["_unpacked"] = True

        cases = [
            ("missing sheet", remove_sheet, None, "exists neither plain nor as .lzma"),
            ("range too wide", widen_range, None, "does not fit"),
            ("no effect 13", None, drop_effect_13, "effect 13 is missing"),
            ("two classes", None, grass_in_two_classes, "more than one class"),
            ("former type", None, dangling_former_type, "former type 65000 is no object"),
        ]
        for label, change_files, change_appearances, expected in cases:
            self._check_reports(label, expected, change_files, appearances=change_appearances)

        def another_bad_house(manifest):  # the area that runs past its end is then one the check does not expect
            manifest["static_data"]["bad_house"] = manifest["static_data"]["world_house"]
        bad = self.manifest["static_data"]["bad_house"]
        self._check_reports("area past its end", "house %d's fields cover 8 of 6" % bad, manifest=another_bad_house)
        base = self._broken_copy("unpacked")
        self._rewrite_appearances(base, unpack_sprite_ids)
        problems, _ = check.check(base, assetgen.DEFAULT_IDS)
        self.assertEqual([p for p in problems if "SHA-256" not in p], [])

    def _check_reports(self, label, expected, files=None, appearances=None, manifest=None):
        """The check of a copy of the set, changed by files(base) and in its
        appearances and manifest, reports a problem holding expected."""
        with self.subTest(label):
            base = self._broken_copy(label.replace(" ", "-"))
            if files:
                files(base)
            if appearances:
                self._rewrite_appearances(base, appearances)
            if manifest:
                self._rewrite_manifest(base, manifest)
            problems, _ = check.check(base, assetgen.DEFAULT_IDS)
            self.assertTrue(any(expected in problem for problem in problems), problems)

    def _rewrite_manifest(self, base, change):
        path = os.path.join(base, assetgen.MANIFEST)
        with open(path) as source:
            manifest = json.load(source)
        change(manifest)
        with open(path, "w") as target:
            json.dump(manifest, target)

    def test_check_reports_shared_probes_and_grounds_that_are_not_opaque(self):
        probes = self.manifest["probes"]["sprites"]
        first, second = sorted(probes, key=int)[:2]
        plain = next(s for s in self.manifest["sheets"] if s["form"] == "bmp-lzma" and not s["opaque"])

        def share_colour(manifest):
            manifest["probes"]["sprites"][second][2] = manifest["probes"]["sprites"][first][2]

        def move_probe(manifest):
            manifest["probes"]["sprites"][first][0] -= 1

        def call_textured_sprite_a_ground(manifest):
            sheet = next(s for s in manifest["sheets"] if s["file"] == plain["file"])
            sheet["opaque"] = [sheet["first"]]

        for label, change, expected in (("shared colour", share_colour, "share the probe colour"),
                                        ("moved probe", move_probe, "lacks its probe"),
                                        ("margin on a ground", call_textured_sprite_a_ground, "is not opaque")):
            self._check_reports(label, expected, manifest=change)

    def test_cyclopedia_map_cells_cover_each_picture_and_check_reports_pictures_that_leave_them(self):
        listing = self.manifest["cyclopedia_map"]
        world_map = pbwire.decode(S.MAP, images.lzma_unpack(self.read(self.first, "assets/map.dat.lzma")))
        self.assertEqual(sorted(self.manifest["map_pictures"]),
                         sorted(picture["file_name"] for picture in world_map["resource_files"]))
        levels = {}
        for entry in listing["pictures"] + listing["masks"]:
            levels.setdefault(entry.get("kind", "mask"), []).append(entry["scale"])
            # The cells tile the picture's fields without a gap or an overlap.
            x, y, _ = entry["origin"]
            width, height = entry["fields"]
            covered = [(cx, cy) for cell in entry["cells"] for cx in range(cell["fields"][0], sum(cell["fields"][::2]))
                       for cy in range(cell["fields"][1], sum(cell["fields"][1::2]))]
            self.assertEqual(sorted(covered), [(cx, cy) for cx in range(x, x + width) for cy in range(y, y + height)],
                             entry["file"])
        self.assertEqual(levels, {"satellite": [0.25, 0.5, 1.0], "minimap": [0.25, 0.5, 1.0], "mask": [1.0, 1.0]})
        # Each NPC stands inside his sub-area's mask, as the manifest lists
        # him, and each mask leaves a corner out.
        self.assertEqual([(npc["name"], npc["subarea"]) for npc in listing["npcs"]],
                         [("Ysolde", 10), ("Brannoc", 11)])
        for npc in world_map["npcs"]:
            mask = next(m for m in listing["masks"] if m["subarea"] == npc["subarea_id"])
            at = npc["tile_coordinate"]
            cell = next(c for c in mask["cells"] if c["fields"][0] <= at["x"] < c["fields"][0] + c["fields"][2]
                        and c["fields"][1] <= at["y"] < c["fields"][1] + c["fields"][3])
            self.assertTrue(cell["inside"], npc["name"])
        for mask in listing["masks"]:
            self.assertEqual({cell["inside"] for cell in mask["cells"]}, {True, False}, mask["file"])

        satellite = next(p for p in listing["pictures"] if p["kind"] == "satellite" and p["scale"] == 1.0)
        mask = listing["masks"][0]

        def opaque_black_mask(base):
            # Opaque everywhere, the client's alpha mask would take the whole box.
            width, height = mask["pixels"]
            with open(os.path.join(base, "assets", mask["file"]), "wb") as target:
                target.write(images.png_rgba(bytearray(b"\x00\x00\x00\xff" * width * height), width, height))

        def repaint_picture(base):
            width, height = satellite["pixels"]
            with open(os.path.join(base, "assets", satellite["file"]), "wb") as target:
                target.write(images.map_picture(99, satellite["file"], width, height))

        def drop_level(manifest):
            manifest["cyclopedia_map"]["pictures"] = [p for p in manifest["cyclopedia_map"]["pictures"]
                                                      if p["file"] != satellite["file"]]

        def move_npc(to):
            def move(base):
                path = os.path.join(base, "assets", "map.dat.lzma")
                data = pbwire.decode(S.MAP, images.lzma_unpack(self.read(base, "assets/map.dat.lzma")))
                data["npcs"][1]["tile_coordinate"].update(to)
                with open(path, "wb") as target:
                    target.write(images.lzma_pack(pbwire.encode(S.MAP, data)))

            def relist(manifest):
                manifest["cyclopedia_map"]["npcs"][1]["field"][:2] = [to["x"], to["y"]]
            return move, relist

        # Outside his sub-area's box, and inside it on a black cell of its mask.
        for label, to in (("npc beyond the box", {"x": 1070, "y": 1075}),
                          ("npc on a black cell", {"x": 1001, "y": 1060})):
            move, relist = move_npc(to)
            self._check_reports(label, "NPC Brannoc at [%d, %d, 7] stands outside" % (to["x"], to["y"]), move,
                                manifest=relist)
        self._check_reports("npc not listed", "the manifest's NPCs are not the map's", move_npc({"x": 1045})[0])
        self._check_reports("opaque mask", "expected #00000000", opaque_black_mask)
        self._check_reports("other colours", "cell at [936, 936, 8, 8] holds", repaint_picture)
        self._check_reports("missing level", "satellite pictures at [0.25, 0.5]", manifest=drop_level)

    def test_probes_of_every_sprite_but_the_masks(self):
        with open(os.path.join(self.first, "assets", "appearances.dat.lzma"), "rb") as source:
            data = pbwire.decode(S.APPEARANCES, images.lzma_unpack(source.read()))
        probes = self.manifest["probes"]["sprites"]
        colours = [colour for _, _, colour in probes.values()]
        self.assertEqual(len(colours), len(set(colours)))
        sheets = [(s["first"], s["last"], s) for s in self.manifest["sheets"]]

        def pixel(sprite_id, x, y):
            first, _, sheet = next(entry for entry in sheets if entry[0] <= sprite_id <= entry[1])
            width, height = images.SPRITE_SIZES[sheet["spritetype"]]
            per_row = images.SHEET_SIDE // width
            offset = sprite_id - first
            _, _, row = images.decode_bmp32(check._asset_bytes(os.path.join(self.first, "assets"), sheet["file"]))
            return row((offset // per_row) * height + y)[(offset % per_row) * width + x]

        for kind in ("object", "outfit"):
            for appearance in data[kind]:
                for group in appearance["frame_group"]:
                    info = group["sprite_info"]
                    layers = info.get("layers", 1)
                    for index, sprite_id in enumerate(info["sprite_id"]):
                        mask = layers == 2 and index % 2 == 1
                        self.assertEqual(str(sprite_id) in probes, not mask, (kind, appearance["id"], sprite_id))
                        if mask:
                            # The outfit's probes lie where its colour mask is transparent.
                            x, y, _ = probes[str(info["sprite_id"][index - 1])]
                            self.assertEqual(pixel(sprite_id, x + 1, y + 1) >> 24, 0)
        grass = next(o for o in data["object"] if o["id"] == 100)
        sprite = grass["frame_group"][0]["sprite_info"]["sprite_id"][0]
        x, y, colour = probes[str(sprite)]
        self.assertTrue(grass["frame_group"][0]["sprite_info"]["is_opaque"])
        self.assertEqual(pixel(sprite, x + 2, y + 2), 0xFF000000 | int(colour[1:], 16))
        self.assertEqual(pixel(sprite, 0, 0) >> 24, 0xFF)

    def test_the_id_tables_types_carry_their_flags(self):
        with open(os.path.join(self.first, "assets", "appearances.dat.lzma"), "rb") as source:
            data = pbwire.decode(S.APPEARANCES, images.lzma_unpack(source.read()))
        with open(assetgen.DEFAULT_IDS) as source:
            ids = json.load(source)
        objects = {o["id"]: o for o in data["object"]}

        def flags(name):
            return objects[ids["objects"][name]["id"]].get("flags", {})

        self.assertEqual((flags("shore")["clip"], "bank" in flags("shore")), (True, True))
        for name, flag in (("canopy", "top"), ("glass_pane", "translucent"), ("ivy", "dont_hide"),
                           ("hedge", "unsight"), ("rug", "lying_object"), ("corpse", "corpse"),
                           ("corpse", "container"), ("pillar", "unpass"), ("pillar", "bottom")):
            with self.subTest(name=name, flag=flag):
                self.assertTrue(flags(name).get(flag))
        self.assertEqual(flags("lamp")["light"], {"brightness": 7, "color": 206})
        self.assertEqual([flags("action_%s" % name)["default_action"]["action"]
                          for name in ("none", "look", "use", "open", "autowalk")], [0, 1, 2, 3, 4])
        self.assertEqual((flags("signpost")["lenshelp"]["id"], flags("lever")["lenshelp"]["id"]), (1101, 1102))
        rug = objects[ids["objects"]["rug"]["id"]]["frame_group"][0]["sprite_info"]
        rug_sheet = next(s for s in self.manifest["sheets"] if s["first"] <= rug["sprite_id"][0] <= s["last"])
        self.assertEqual(images.SPRITE_SIZES[rug_sheet["spritetype"]], (64, 64))
        # A reader boxes a sprite without a bounding square to its top-left
        # 32 x 32: every larger sprite names a square that covers it.
        for kind in ("object", "outfit", "effect", "missile"):
            for entry in data[kind]:
                for group in entry["frame_group"]:
                    info = group["sprite_info"]
                    sheet = next(s for s in self.manifest["sheets"] if s["first"] <= info["sprite_id"][0] <= s["last"])
                    width, height = images.SPRITE_SIZES[sheet["spritetype"]]
                    if (width, height) != (32, 32) and not info.get("bounding_box_per_direction"):
                        with self.subTest(kind=kind, id=entry["id"]):
                            self.assertGreaterEqual(info.get("bounding_square", 0), max(width, height))
        outfits = {o["id"] for o in data["outfit"]}
        self.assertTrue({entry["id"] for group in ("outfits", "mounts") for entry in ids[group].values()} <= outfits)
        self.assertEqual(self.manifest["roles"]["mount"], ["outfit", ids["mounts"]["pony"]["id"]])
        # A worn outfit can be ridden: its pattern depth 1 is its look on a mount.
        by_id = {o["id"]: o for o in data["outfit"]}
        for name, entry in ids["outfits"].items():
            for group in by_id[entry["id"]]["frame_group"]:
                self.assertEqual(group["sprite_info"].get("pattern_depth"), 2, name)
        for group in by_id[ids["mounts"]["pony"]["id"]]["frame_group"]:
            self.assertEqual(group["sprite_info"].get("pattern_depth", 1), 1)

    def test_worn_objects_and_interface_sound_types(self):
        with open(os.path.join(self.first, "assets", "appearances.dat.lzma"), "rb") as source:
            data = pbwire.decode(S.APPEARANCES, images.lzma_unpack(source.read()))
        with open(assetgen.DEFAULT_IDS) as source:
            ids = json.load(source)
        objects = {o["id"]: o.get("flags", {}) for o in data["object"]}
        for name, entry in ids["objects"].items():
            if "slot" in entry:
                with self.subTest(name=name):
                    self.assertEqual((objects[entry["id"]]["clothes"]["slot"], objects[entry["id"]]["take"]),
                                     (entry["slot"], True))
        self.assertTrue(objects[ids["objects"]["light_rune"]["id"]]["cumulative"])
        self.assertFalse(objects[ids["objects"]["depot"]["id"]].get("take"))
        # The hunts' loot is in the cyclopedia's item list: the coin by its
        # cyclopedia entry, the rune also on the market's rune page and with
        # an NPC offer paid in gold coins.
        gold, rune = ids["objects"]["gold_coin"]["id"], ids["objects"]["light_rune"]["id"]
        self.assertEqual(objects[gold]["cyclopediaitem"], {"cyclopedia_type": gold})
        self.assertNotIn("market", objects[gold])
        self.assertEqual(objects[rune]["cyclopediaitem"], {"cyclopedia_type": rune})
        self.assertEqual(objects[rune]["market"]["category"], 12)
        # A gem of each quality for each vocation, named by its quality.
        gems = {}
        for entry in data["object"]:
            gem = entry.get("flags", {}).get("skillwheel_gem")
            if gem is not None and entry["id"] >= 40040:
                gems[(gem.get("gem_quality_id", 0), gem.get("vocation_id", 0))] = entry["name"]
        self.assertEqual(gems, {(quality, vocation): name for vocation in (0, 1, 2, 3)
                                for quality, name in enumerate(("lesser gem", "regular gem", "greater gem"))})
        # The containers stand on the market's container page.
        for name in ("bag", "backpack"):
            container = ids["objects"][name]["id"]
            market = objects[container]["market"]
            self.assertEqual((market["category"], market["show_as_object_id"]), (4, container))
        self.assertEqual((objects[rune]["market"]["trade_as_object_id"], objects[rune]["market"]["show_as_object_id"]),
                         (rune, rune))
        self.assertEqual([(o["name"], o["sale_price"], o["buy_price"], o["currency_object_type_id"])
                          for o in objects[rune]["npcsaledata"]], [("Ysolde", 2500, 1000, gold)])
        # Every object the client's default action bars name exists, so a
        # first login does not warn of unknown object types.
        with open(os.path.join(HERE, "..", "..", "src", "config", "defaulthotkeys.json")) as source:
            named = {int(match) for match in re.findall(r'"useObject":\s*(\d+)', source.read())}
        self.assertEqual(named, {7876, 268})
        for type_id in sorted(named):
            with self.subTest(object=type_id):
                self.assertTrue(objects[type_id]["cumulative"] and objects[type_id]["multiuse"])
        with open(os.path.join(self.first, "sounds", "sounds.dat.lzma"), "rb") as source:
            catalogue = pbwire.decode(S.SOUNDS, images.lzma_unpack(source.read()))
        types = {e["id"]: e["numeric_sound_type"] for e in catalogue["numeric_sound_effect"]}
        self.assertEqual([types[i] for i in self.manifest["sounds"]["interface_ids"]],
                         [12, 12, 12, 12, 12, 14, 13, 12, 12, 16, 16])

    def test_each_tone_peaks_at_its_own_frequency(self):
        tones = self.manifest["sounds"]["tones"]
        self.assertEqual(sorted(tones), sorted(self.manifest["sounds"]["files"]))
        frequencies = sorted(tone["frequency"] for tone in tones.values())
        self.assertTrue(200 <= frequencies[0] and frequencies[-1] <= 4000)
        self.assertTrue(all(b - a >= 40 for a, b in zip(frequencies, frequencies[1:])))
        encoded = self.manifest["sounds"]["encoded"]
        self.assertEqual(sorted(encoded.values()), ["cut", "flac", "vorbis"])
        for name, tone in tones.items():
            if name in encoded:
                # The build's sound encoder writes these and checks SFML reads them back.
                self.assertFalse(os.path.exists(os.path.join(self.first, "sounds", name)))
                continue
            with self.subTest(name=name), wave.open(os.path.join(self.first, "sounds", name)) as reader:
                rate = reader.getframerate()
                self.assertEqual(reader.getnframes(), round(rate * tone["seconds"]))
                samples = struct.unpack("<%dh" % reader.getnframes(), reader.readframes(reader.getnframes()))
                levels = {f: goertzel(samples, rate, f) for f in frequencies}
                self.assertEqual(max(levels, key=levels.get), tone["frequency"])
        self.assertEqual({tone["kind"]: tone["seconds"] for tone in tones.values()},
                         {"effect": 0.2, "loop": 1.0, "music": 3.0})

    def test_backup_archives_hold_what_the_manifest_says(self):
        archives = self.manifest["archives"]["files"]
        folder = os.path.join(self.first, self.manifest["archives"]["folder"])
        self.assertEqual(sorted(archives), sorted(os.listdir(folder)))
        for name, described in archives.items():
            path = os.path.join(folder, name)
            with self.subTest(archive=name):
                if name in ("not-a-zip.zip", "empty.zip"):
                    if name == "empty.zip":
                        self.assertEqual(os.path.getsize(path), 0)
                    else:
                        self.assertFalse(zipfile.is_zipfile(path))
                    continue
                with zipfile.ZipFile(path) as archive:
                    infos = archive.infolist()
                    self.assertEqual(len(infos), described["entry_count"])
                    self.assertEqual([i.filename for i in infos[:len(described["entries"])]], described["entries"])
                    for info in infos:
                        if info.filename in described["sizes"]:
                            self.assertEqual(info.file_size, described["sizes"][info.filename], info.filename)
                    if name != "inflates-past-cap.zip" and len(infos) <= 20:
                        for info in infos:
                            self.assertEqual(len(archive.read(info)), info.file_size)
        with zipfile.ZipFile(os.path.join(folder, "settings.zip")) as archive:
            names = archive.namelist()
            self.assertEqual(names[0], "conf/clientoptions.json")
            kinds = archives["settings.zip"]["part_files"]
            for entry, kind in kinds.items():
                data = archive.read(entry)
                if kind == "corrupt":
                    self.assertRaises(ValueError, json.loads, data)
                else:
                    self.assertIsInstance(json.loads(data), dict if kind == "valid" else list)
            self.assertEqual(len({entry.split("/")[1] for entry in kinds}), 2)
        with zipfile.ZipFile(os.path.join(folder, "folder-entry.zip")) as archive:
            self.assertTrue(archive.infolist()[0].is_dir())
        with zipfile.ZipFile(os.path.join(folder, "minimap.zip")) as archive:
            self.assertTrue(all(name.startswith("minimap/") for name in archive.namelist()))
            colour = archive.read("minimap/Minimap_Color_768_768_7.png")
            self.assertEqual(colour[:8], b"\x89PNG\r\n\x1a\n")
            self.assertEqual(struct.unpack(">IIBB", colour[16:26]), (256, 256, 8, 3))
        with zipfile.ZipFile(os.path.join(folder, "inflates-past-cap.zip")) as archive:
            (info,) = archive.infolist()
            self.assertGreater(info.file_size, 256 * 1024 * 1024)
            self.assertLess(info.compress_size, 1024 * 1024)
        with zipfile.ZipFile(os.path.join(folder, "too-many-entries.zip")) as archive:
            self.assertEqual(len(archive.infolist()), 10001)

    def test_markers_file_holds_every_symbol_in_key_order_and_the_cut_copy_breaks(self):
        markers = self.manifest["markers"]
        data = self.read(self.first, markers["file"])
        content = pbwire.decode(S.MINIMAP_MARKER_FILE, data)["markers"]
        self.assertEqual(content, markers["markers"])
        self.assertEqual(sorted(m["symbol"] for m in content), list(range(20)))
        keys = [(m["coordinate"]["x"], m["coordinate"]["y"], m["coordinate"]["z"]) for m in content]
        self.assertEqual(keys, sorted(keys))
        self.assertEqual(len(set(keys)), 20)
        cut = self.read(self.first, markers["cut"])
        self.assertEqual(cut, data[:len(data) // 2])
        with self.assertRaises(pbwire.WireError):
            pbwire.decode(S.MINIMAP_MARKER_FILE, cut)

    def test_bad_minimap_pictures_are_bad_as_described(self):
        bad = self.manifest["minimap_bad"]
        folder = os.path.join(self.first, bad["folder"])

        def header(data):
            return struct.unpack(">IIBB", data[16:26]) if data[12:16] == b"IHDR" else None

        refused = bad["refused"]
        self.assertEqual(len(refused), 4)
        pictures = {name: self.read(folder, name) for name in os.listdir(folder)}
        self.assertEqual(header(pictures["Minimap_Color_0_0_7.png"]), (16, 16, 8, 3))
        self.assertEqual(header(pictures["Minimap_Color_256_0_7.png"])[3], 6)
        cut = pictures["Minimap_Color_512_0_7.png"]
        self.assertNotIn(b"IEND", cut)
        self.assertEqual(header(pictures["Minimap_Color_768_0_7.png"]), (256, 256, 8, 3))
        self.assertNotIn("Minimap_WaypointCost_768_0_7.png", pictures)
        for name in refused:
            if name != "Minimap_Color_768_0_7.png":
                cost = name.replace("Color", "WaypointCost")
                self.assertEqual(header(pictures[cost]), (256, 256, 8, 3), cost)

    def test_session_dumps_read_back_as_the_manifest_says(self):
        dumps = self.manifest["sessiondumps"]
        folder = os.path.join(self.first, dumps["folder"])
        self.assertEqual(sorted(dumps["files"]), sorted(n for n in os.listdir(folder) if n.endswith(".dump")))
        for name, described in dumps["files"].items():
            with self.subTest(dump=name):
                head, packets, outcome = read_dump(self.read(folder, name))
                wanted = described["outcome"]
                self.assertTrue(outcome == wanted or wanted.startswith(outcome + ":"), (outcome, wanted))
                self.assertEqual([[t, o] for t, o in packets],
                                 [[p["time"], p["opcodes"]] for p in described["packets"]])
                if head is not None and described["version"] is not None:
                    self.assertEqual(head["version"], described["version"])
                    self.assertEqual(head["client_version"], 1334)
                if "assets" in described:
                    self.assertEqual((head["assets"], head["timestamp"], head["login_value"], head["world"],
                                      head["character"]),
                                     (described["assets"], described["timestamp"], described["login_value"],
                                      described["world"], described["character"]))
        versions = sorted(d["version"] for d in dumps["files"].values() if d["outcome"] == "ok")
        self.assertEqual(set(versions), {3, 4, 5, 6, 7})

    def test_tutorial_dump_walks_talks_and_hints_for_two_minutes(self):
        described = self.manifest["sessiondumps"]["files"]["tutorial.dump"]
        folder = os.path.join(self.first, self.manifest["sessiondumps"]["folder"])
        head, packets, outcome = read_dump(self.read(folder, "tutorial.dump"))
        self.assertEqual((outcome, head["version"], head["message_format"], head["character"]),
                         ("ok", 7, 0, described["character"]))
        times = [t for t, _ in packets]
        self.assertEqual(times, sorted(times))
        self.assertEqual((times[0], times[-1]), (0, described["duration_ms"]))
        opcodes = [o for _, group in packets for o in group]
        self.assertEqual(opcodes[:6], [23, 15, 100, 159, 160, 130])   # login, then the world
        steps = [group for t, group in packets if 2000 <= t < 18000]
        self.assertEqual(len(steps), 16)
        self.assertTrue(all(group[0] == 109 and len(group) >= 2 for group in steps))
        self.assertEqual(opcodes.count(150), described["client_records"])     # the player's talk
        self.assertEqual(opcodes.count(170), described["client_records"])     # the NPC's answers
        self.assertEqual(opcodes.count(220), 12)

    def test_format1_dump_holds_envelopes_whose_metadata_a_replay_replaces(self):
        described = self.manifest["sessiondumps"]["files"]["format1.dump"]
        folder = os.path.join(self.first, self.manifest["sessiondumps"]["folder"])
        data = self.read(folder, "format1.dump")
        records = []
        head, packets, outcome = read_dump(data, records)
        self.assertEqual((outcome, head["version"], head["message_format"]), ("ok", 7, 1))
        self.assertEqual([[t, o] for t, o in packets], [[p["time"], p["opcodes"]] for p in described["packets"]])
        envelopes = [entry for entry in records if entry[2] is not None]
        self.assertEqual(len(records) - len(envelopes), described["skipped_client_records"])
        self.assertGreater(described["skipped_client_records"], 0)
        self.assertIn(2, {packet_type for _, packet_type, _ in records})
        self.assertEqual([(t, kind) for t, _, (kind, _, _) in envelopes],
                         [(m["time"], m["type"]) for m in described["messages"]])
        self.assertEqual({kind for _, _, (kind, _, _) in envelopes}, {23, 15, 180, 220, 29})
        for (time_ms, _, (kind, body, meta)), wanted in zip(envelopes, described["messages"]):
            with self.subTest(time=time_ms, kind=kind):
                # Stored as a live session records it, so a replay that keeps the stored metadata shows.
                self.assertEqual(dict(meta), {1: 0, 2: wanted["stored_sequence_number"], 3: 0})
                self.assertNotEqual(wanted["stored_sequence_number"], 0)
                self.assertEqual(len(body), len(wanted["body"]))
        self.assertTrue(all(t > 0 for t, _, (kind, _, _) in envelopes if kind != 23 and kind != 15))
        fields = dict(next(body for _, _, (kind, body, _) in envelopes if kind == 180))
        self.assertEqual((fields[1], fields[8]), (22, b"You see a lamp."))
        self.assertEqual(dict(next(body for _, _, (kind, body, _) in envelopes if kind == 220)), {1: 3})
        self.assertEqual(dict(next(body for _, _, (kind, body, _) in envelopes if kind == 23))[1],
                         head["login_value"])

    def test_tutorial_catalog_points_at_the_embedded_dump_and_hints(self):
        tutorial = self.manifest["tutorial"]
        self.assertEqual(tutorial["prefix"], ":/tutorial")
        self.assertEqual(sorted(tutorial["resources"]), ["tutorial-catalog.json", "tutorial-hints.json", "tutorial.dump"])
        self.assertEqual(tutorial["resources"]["tutorial.dump"],
                         "%s/tutorial.dump" % self.manifest["sessiondumps"]["folder"])
        self.assertEqual(tutorial["resources"]["tutorial-hints.json"], self.manifest["hints"]["file"])
        catalog = json.loads(self.read(self.first, tutorial["catalog"]))
        self.assertEqual(catalog["autoplayIndex"], 0)
        (entry,) = catalog["sessiondumps"]
        self.assertEqual((entry["url"], entry["hints"]),
                         ("qrc:/tutorial/tutorial.dump", "qrc:/tutorial/tutorial-hints.json"))
        dump = self.read(self.first, tutorial["resources"]["tutorial.dump"])
        self.assertEqual(entry["filesize"], len(dump))
        self.assertEqual(entry["durationMilliseconds"],
                         self.manifest["sessiondumps"]["files"]["tutorial.dump"]["duration_ms"])
        self.assertEqual(entry["durationMilliseconds"], read_dump(dump)[1][-1][0])

    def test_hints_document_has_every_kind_at_dump_times_and_broken_variants(self):
        hints = self.manifest["hints"]
        document = json.loads(self.read(self.first, hints["file"]))
        self.assertEqual(set(document["outfit"]), {"male", "female"})
        listed = [hint for entries in document["actions"].values() for hint in entries]
        self.assertEqual({h["type"] for h in listed} - set(hints["skipped"]),
                         {"SKIP_TO", "SWITCH_CHANNEL", "TUTORIAL_PROGRESS", "CONDITION"})
        self.assertEqual({h["conditiontype"] for h in listed if h["type"] == "CONDITION"} - set(hints["skipped"]),
                         {"AUTOWALK", "MOVE", "ATTACK", "GREET", "USE", "OPEN_IN_NEW_WINDOW", "TALK", "USE_WITH",
                          "ACTION_BUTTON_TRIGGERED"})
        self.assertEqual({h["channelid"] for h in listed if h["type"] == "SWITCH_CHANNEL"}, {0, 131070})
        # Every time lies within the tutorial dump, one of them spelled with a leading zero.
        dump = self.manifest["sessiondumps"]["files"]["tutorial.dump"]
        times = [int(name) for name in document["actions"]]
        self.assertTrue(all(0 <= t <= dump["duration_ms"] for t in times))
        self.assertTrue(any(name.startswith("0") for name in document["actions"]))
        skip = next(h for h in listed if h["type"] == "SKIP_TO")
        self.assertLessEqual(skip["skiptotimestamp"], dump["duration_ms"])
        locations = [h["conditiondata"][key] for h in listed if h["type"] == "CONDITION"
                     for key in ("coordinate", "source", "destination", "multiusetarget") if key in h["conditiondata"]]
        self.assertTrue(any(loc["x"] == 65535 and loc["y"] < 64 for loc in locations))
        self.assertTrue(any(loc["x"] == 65535 and loc["y"] >= 64 for loc in locations))
        self.assertTrue(any("stackposition" in loc for loc in locations))
        folder = os.path.dirname(os.path.join(self.first, hints["file"]))
        broken = {name: self.read(folder, name) for name in hints["broken"]}
        self.assertRaises(ValueError, json.loads, broken["tutorial-hints-not-json.json"])
        self.assertNotIn("outfit", json.loads(broken["tutorial-hints-no-outfit.json"]))
        self.assertIsInstance(json.loads(broken["tutorial-hints-actions-array.json"])["actions"], list)
        bad = json.loads(broken["tutorial-hints-bad-condition.json"])
        self.assertIsInstance(bad["actions"]["2000"][0]["conditiondata"], str)

    def test_output_folder_rules(self):
        foreign = os.path.join(self.tmp, "foreign")
        os.makedirs(foreign, exist_ok=True)
        with open(os.path.join(foreign, "notes.txt"), "w") as target:
            target.write("not ours")
        with self.assertRaises(assetgen.GeneratorError):
            assetgen.generate(foreign, 5, "small", log=quiet)
        self.assertEqual(os.listdir(foreign), ["notes.txt"])

        own = self._broken_copy("own")
        with open(os.path.join(own, "assets", "keep.txt"), "w") as target:
            target.write("a file the generator did not write")
        assetgen.generate(own, 6, "small", log=quiet)  # another seed over an own set
        problems, _ = check.check(own, assetgen.DEFAULT_IDS)
        self.assertEqual(problems, [])
        self.assertTrue(os.path.exists(os.path.join(own, "assets", "keep.txt")))
        stale = [s["stored"] for s in self.manifest["sheets"]]
        left = set(os.listdir(os.path.join(own, "assets")))
        with open(os.path.join(own, assetgen.MANIFEST)) as source:
            now = {s["stored"] for s in json.load(source)["sheets"]}
        self.assertEqual({name for name in stale if name in left} - now, set())

        with open(assetgen.DEFAULT_IDS, "rb") as source:
            ids_digest = assetgen.sha256(source.read())
        self.assertTrue(assetgen.is_current(own, 6, "small", ids_digest))
        self.assertFalse(assetgen.is_current(own, 5, "small", ids_digest))
        self.assertFalse(assetgen.is_current(own, 6, "large", ids_digest))
        # A file cut short makes the set stale, though every file is there.
        with open(os.path.join(own, assetgen.MANIFEST)) as source:
            first = sorted(json.load(source)["files"])[0]
        with open(os.path.join(own, first), "r+b") as target:
            target.truncate(max(os.path.getsize(os.path.join(own, first)) - 1, 0))
        self.assertFalse(assetgen.is_current(own, 6, "small", ids_digest))


class StandinWorld(unittest.TestCase):
    """Every object and outfit the stand-in sends is defined by the generated
    appearances, and the wire bytes after an object id follow the class the
    appearances give it (as the client decides)."""

    WIRE_CLASSES = {"cumulative": "cumulative", "liquid": "liquid", "container": "container"}

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="assetgen-standin-")
        assetgen.generate(cls.tmp, 3, "small", log=quiet)
        with open(os.path.join(cls.tmp, "assets", "appearances.dat.lzma"), "rb") as source:
            cls.appearances = pbwire.decode(S.APPEARANCES, images.lzma_unpack(source.read()))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def test_world_messages_use_defined_ids_with_their_classes(self):
        sys.path.insert(0, os.path.join(HERE, "..", "standin"))
        try:
            import gameserver
            import protocol
            import servermessages
            import scenario
            import testclient
        finally:
            sys.path.pop(0)
        import content
        objects = {a["id"]: content.classes_of(a.get("flags", {})) for a in self.appearances["object"]}
        outfits = {a["id"] for a in self.appearances["outfit"]}
        classes = {type_id: found[0] for type_id, found in objects.items() if found}
        ids = protocol.load_ids()
        seen_classes = set()
        for character in scenario.CHARACTERS:
            entered, _ = gameserver.build_world_packets(character, ids)
            messages = testclient.read_server_messages(entered, classes)
            full_map = dict(messages)[servermessages.OP_FULL_MAP]
            for coordinate, items in full_map["fields"].items():
                for item in items:
                    if isinstance(item, dict):
                        self.assertIn(item["outfit"]["look"], outfits)
                    elif isinstance(item, tuple):
                        self.assertIn(item[1], self.WIRE_CLASSES, (coordinate, item))
                        seen_classes.add(item[1])
                    else:
                        self.assertIn(item, objects, coordinate)
                        self.assertEqual(objects[item], [], (coordinate, item))
        self.assertEqual(seen_classes, set(self.WIRE_CLASSES))
        special = self.appearances["special_meaning_appearance_ids"]
        coins = {entry["coin"]: entry["id"] for entry in ids["objects"].values() if "coin" in entry}
        self.assertEqual((special["gold_coin_id"], special["platinum_coin_id"], special["crystal_coin_id"]),
                         (coins["gold"], coins["platinum"], coins["crystal"]))
        self.assertEqual(special["supply_stash_id"], ids["objects"]["stash"]["id"])


class Wire(unittest.TestCase):
    def test_encoding_rules(self):
        cases = [
            ("negative enum takes ten bytes", S.SPRITE_ANIMATION, {"loop_type": -1}, "20ffffffffffffffffff01"),
            ("negative int32", S.HOUSE, {"rent": -2}, "20feffffffffffffffff01"),
            ("packed repeated", S.SPRITE_INFO, {"sprite_id": [1, 300]}, "2a0301ac02"),
            ("unpacked repeated", S.SPRITE_INFO, {"sprite_id": [1, 300], "_unpacked": True}, "280128ac02"),
            ("number order, 6 before 7", S.SPRITE_INFO, {"bounding_square": 64, "animation": {"synchronized": True}},
             "320210013840"),
            ("double", S.MAP_FILE, {"scale_factor": 0.5}, "39000000000000e03f"),
            ("message in message", S.MAP_AREA, {"origin": {"x": 1000}}, "0a0308e807"),
        ]
        for label, schema, message, expected in cases:
            with self.subTest(label):
                self.assertEqual(pbwire.encode(schema, message).hex(), expected)

    def test_schemas_made_per_call_encode_by_their_own_fields(self):
        # Each schema is let go after its call, so the next one may get its id.
        for number in range(1, 40):
            self.assertEqual(pbwire.encode({"value": (number, "uint32", S.O)}, {"value": 1}),
                             pbwire.varint(number << 3) + b"\x01", number)
        for kind in S.GAMESERVER_BODIES:
            self.assertIs(S.gameserver_envelope(kind), S.gameserver_envelope(kind))

    def test_decoding_reads_both_repeated_forms_and_keeps_unknown_fields(self):
        packed = pbwire.encode(S.SPRITE_INFO, {"sprite_id": [5, 6, 70000]})
        unpacked = pbwire.encode(S.SPRITE_INFO, {"sprite_id": [5, 6, 70000], "_unpacked": True})
        self.assertEqual(pbwire.decode(S.SPRITE_INFO, packed), pbwire.decode(S.SPRITE_INFO, unpacked))
        decoded = pbwire.decode(S.COORDINATE, bytes.fromhex("08019801 07".replace(" ", "")))
        self.assertEqual(decoded["x"], 1)
        self.assertEqual(decoded["_unknown"], [(19, 0, 7)])
        with self.assertRaises(KeyError):
            pbwire.encode(S.COORDINATE, {"w": 1})

    def test_container_round_trip_and_id_marker(self):
        payload = b"appearances" * 50
        packed = images.lzma_pack(payload)
        self.assertEqual(packed[:2], b"\x70\x05")
        self.assertEqual(images.lzma_unpack(b"\x00\x00" + packed), payload)
        with self.assertRaises(ValueError):
            images.lzma_unpack(images.corrupt_container(1))
        marker = images.id_marker(0xABCDEF)
        argb = [int.from_bytes(marker[i:i + 4], "little") for i in range(0, len(marker), 4)]
        self.assertEqual(images.read_id_marker(argb), 0xABCDEF)
        self.assertTrue(set(argb) <= set(images.MASK_COLOURS))


if __name__ == "__main__":
    unittest.main()
