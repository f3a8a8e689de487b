"""The generated static data and house areas, read back by a reader written
here from the file format's field numbers (not from schemas.py), against the
manifest and the stand-in's world."""
import atexit
import json
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "standin"))

import assetgen  # noqa: E402
import images  # noqa: E402
from pbwire import raw_fields  # noqa: E402  the bare wire reader, no schema
import world  # noqa: E402


def fields(data):
    """{number: [values]} of one message."""
    out = {}
    for number, _, value in raw_fields(data):
        out.setdefault(number, []).append(value)
    return out


def one(message, number, default=None):
    values = message.get(number)
    return values[-1] if values else default


def text(message, number):
    return one(message, number, b"").decode("utf-8")


def coordinate(data):
    message = fields(data)
    return tuple(one(message, n, 0) for n in (1, 2, 3))


def read_static_data(data):
    """StaticData: 1 monsters, 2 achievements, 3 houses, 4 bosses, 5 quests."""
    root = fields(data)

    def race(raw):
        message = fields(raw)
        outfit = fields(one(message, 3, b""))
        return {"race_id": one(message, 1, 0), "name": text(message, 2), "look_type": one(outfit, 1, 0),
                "look_object": one(outfit, 4, 0), "hidden": bool(one(message, 4, 0))}

    def house(raw):
        message = fields(raw)
        rent = one(message, 4, 0)
        return {"house_id": one(message, 1, 0), "name": text(message, 2), "rent": rent - (1 << 64) if rent >> 63
                else rent, "position": coordinate(one(message, 6, b"")), "size": one(message, 7, 0),
                "guild": bool(one(message, 8, 0)), "town": text(message, 9), "shop": bool(one(message, 10, 0))}

    def achievement(raw):
        message = fields(raw)
        return {"id": one(message, 1, 0), "name": text(message, 2), "grade": one(message, 4, 0)}

    def quest(raw):
        message = fields(raw)
        return one(message, 1, 0), text(message, 2)

    return {"monsters": [race(raw) for raw in root.get(1, [])],
            "achievements": [achievement(raw) for raw in root.get(2, [])],
            "houses": [house(raw) for raw in root.get(3, [])],
            "bosses": [race(raw) for raw in root.get(4, [])],
            "quests": [quest(raw) for raw in root.get(5, [])]}


_SET = []


def generated_set():
    """The folder of one small set of seed 1, made once for the test modules
    that only read it, and removed at exit."""
    if not _SET:
        folder = tempfile.mkdtemp(prefix="assetgen-read-")
        atexit.register(shutil.rmtree, folder, True)
        assetgen.generate(folder, 1, "small", log=lambda *_: None)
        _SET.append(folder)
    return _SET[0]


def generated_manifest():
    with open(os.path.join(generated_set(), assetgen.MANIFEST)) as source:
        return json.load(source)


class SkipPastEnd(Exception):
    pass


def walk_area(data):
    """One HouseMapArea: (house id, origin, extent, [(coordinate computed from
    the order, coordinate the field names, [object ids])], processed count).
    Fields run y fastest, then x, then the floor; a skip that reaches past the
    end of the area is only allowed on the last field, where the count tells."""
    message = fields(data)
    area = fields(one(message, 2, b""))
    origin = coordinate(one(area, 1, b""))
    extent_message = fields(one(area, 2, b""))
    width, height, depth = (one(extent_message, n, 0) for n in (1, 2, 3))
    field_data = fields(one(area, 3, b""))
    raw = one(field_data, 2)
    assert raw is not None, "field data not in its byte form"
    walked, n = [], 0
    entries = fields(raw).get(3, [])
    for position, entry in enumerate(entries):
        field = fields(entry)
        offset = (n // height % width, n % height, n // (height * width) % depth)
        at = tuple(o + d for o, d in zip(origin, offset))
        named = coordinate(one(fields(one(field, 100, b"")), 1, b""))
        stack = [one(fields(instance), 1, 0) for instance in field.get(1, [])]
        walked.append((at, named, stack))
        n += one(field, 2, 0) + 1
        if n > width * height * depth and position != len(entries) - 1:
            raise SkipPastEnd("field %d skips past the end" % position)
    return one(message, 1, 0), origin, (width, height, depth), walked, n


class StaticContent(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp, cls.manifest = generated_set(), generated_manifest()
        cls.listing = cls.manifest["static_data"]

        def asset(name):
            with open(os.path.join(cls.tmp, "assets", name + ".lzma"), "rb") as source:
                return images.lzma_unpack(source.read())
        cls.static = read_static_data(asset("staticdata.dat"))
        cls.areas = [walk_area(raw) for raw in fields(asset("staticmapdata.dat")).get(1, [])]
        # Appearances: 1 objects, 2 outfits; Appearance 1 id, 2 frame groups, 3 flags.
        root = fields(asset("appearances.dat"))
        cls.types = {kind: {one(fields(raw), 1, 0): fields(raw) for raw in root.get(number, [])}
                     for kind, number in (("object", 1), ("outfit", 2))}
        cls.special = fields(one(root, 5, b""))
        with open(os.path.join(HERE, "..", "standin", "ids.json")) as source:
            cls.ids = json.load(source)

    def test_races_have_seeded_names_with_one_case_pair_and_one_with_digits(self):
        races = self.listing["races"]
        generated = [m for m in self.static["monsters"]
                     if races["first"] <= m["race_id"] < races["first"] + races["count"]]
        self.assertEqual([m["race_id"] for m in generated], list(range(races["first"], races["first"] + 2000)))
        by_id = {m["race_id"]: m["name"] for m in self.static["monsters"]}
        low, high = races["same_but_case"]
        self.assertNotEqual(by_id[low], by_id[high])
        self.assertEqual(by_id[low].lower(), by_id[high].lower())
        self.assertRegex(by_id[races["with_digits"]], r"\d")
        folded = [m["name"].lower() for m in self.static["monsters"]]
        self.assertEqual(len(folded) - len(set(folded)), 1, "only the one pair shares a name but for case")
        outfits = {entry["id"] for entry in self.ids["outfits"].values()}
        for monster in generated:
            self.assertTrue(monster["look_type"] in outfits or monster["look_object"], monster)
        self.assertNotIn(races["absent"], by_id)
        self.assertNotIn(races["absent"], {boss["race_id"] for boss in self.static["bosses"]})
        self.assertEqual(races["early"], [1, 2, 3, 4, 5, 6, 7])

    def test_bosses_cover_every_rarity_and_the_team_finder_flag(self):
        bosses = self.listing["bosses"]
        self.assertEqual(len(bosses), 17)
        self.assertEqual({boss["rarity"] for boss in bosses}, {0, 1, 2})
        read = {boss["race_id"]: boss for boss in self.static["bosses"]}
        for boss in bosses:
            self.assertEqual(read[boss["race_id"]]["name"], boss["name"])
            self.assertEqual(read[boss["race_id"]]["hidden"], boss["hidden_from_team_finder"])
        self.assertTrue(any(b["hidden"] for b in read.values()) and not all(b["hidden"] for b in read.values()))

    def test_houses_of_two_towns_with_guild_halls_and_shops(self):
        houses = {house["house_id"]: house for house in self.static["houses"]}
        self.assertEqual(sorted(houses), sorted(h["house_id"] for h in self.listing["houses"]))
        for town in self.listing["towns"]:
            mine = [h for h in houses.values() if h["town"] == town]
            self.assertTrue(any(h["guild"] for h in mine) and any(h["shop"] for h in mine), town)
            self.assertTrue(any(not h["guild"] and not h["shop"] for h in mine), town)
        for listed in self.listing["houses"]:
            self.assertEqual(tuple(listed["position"]), houses[listed["house_id"]]["position"])
        self.assertTrue(any(h["rent"] < 0 for h in houses.values()))
        # Every house has an area and every area a house.
        self.assertEqual(sorted(area[0] for area in self.areas), sorted(houses))

    def test_areas_cover_their_boxes_exactly_but_the_bad_one_breaks_only_its_last_skip(self):
        listed = {area["house_id"]: area for area in self.listing["areas"]}
        for house_id, origin, extent, walked, processed in self.areas:
            for at, named, _ in walked:
                self.assertEqual(at, named, house_id)
            if house_id not in listed:
                self.assertEqual(processed, extent[0] * extent[1] * extent[2], house_id)
                continue
            area = listed[house_id]
            self.assertEqual((list(origin), list(extent), len(walked), processed),
                             (area["origin"], area["extent"], area["entries"], area["processed"]), house_id)
            if house_id == self.listing["bad_house"]:
                self.assertEqual(processed, area["expected"] + 2)
            else:
                self.assertEqual(processed, area["expected"], house_id)
        big = next(a for a in self.areas if a[0] == self.listing["big_house"])
        self.assertEqual((big[2], len(big[3])), ((100, 100, 1), 10000))
        self.assertTrue(any(len(a[3]) < a[4] for a in self.areas if a[0] not in (self.listing["bad_house"],)),
                        "some area packs empty fields into skips")

    def test_the_world_house_area_holds_the_stand_in_worlds_fields(self):
        house_id = self.listing["world_house"]
        _, origin, extent, walked, processed = next(a for a in self.areas if a[0] == house_id)
        (x0, x1), (y0, y1) = world.HOUSE
        px, py, pz = world.SPAWN
        self.assertEqual(origin, (px + x0, py + y0, 6))
        self.assertEqual(extent, (x1 - x0 + 1, y1 - y0 + 1, 2))
        self.assertEqual(processed, extent[0] * extent[1] * extent[2])
        names = {entry["id"]: name for name, entry in self.ids["objects"].items()}
        for (x, y, z), _, stack in walked:
            self.assertEqual([names[i] for i in stack], world.land(x - px, y - py, z), (x, y, z))
        house = next(h for h in self.static["houses"] if h["house_id"] == house_id)
        self.assertEqual(house["position"], (px + world.HOUSE_DOOR[0], py + world.HOUSE_DOOR[1], pz))

    def test_quests_and_achievements(self):
        quests = self.static["quests"]
        self.assertIn((70000, "Far Echo"), quests)
        self.assertEqual([name for quest_id, name in quests if quest_id == 105], ["Salt Roads", "Salt Roads (again)"])
        self.assertTrue({"Alpha", "alpha", "beta"} <= {name for _, name in quests})
        ids = [a["id"] for a in self.static["achievements"]]
        self.assertEqual(len(ids), len(set(ids)))
        self.assertTrue(any(b - a > 1 for a, b in zip(sorted(ids), sorted(ids)[1:])), "ids have gaps")
        self.assertEqual({a["grade"] for a in self.static["achievements"]}, {1, 2, 3, 4, 5})
        secret = self.listing["secret_achievements"]
        self.assertTrue(secret)
        for entry in secret:
            self.assertNotIn(entry["id"], ids)
            self.assertTrue(1 <= entry["grade"] <= 5 and entry["name"])


    def flags(self, type_id):
        return fields(one(self.types["object"][type_id], 3, b""))

    def test_trade_types_carry_their_flags(self):
        listing = self.manifest["trade_types"]
        for classification, type_id in listing["tiered"].items():
            upgrade = fields(one(self.flags(type_id), 48, b""))        # upgradeclassification
            self.assertEqual(one(upgrade, 1), int(classification))
            self.assertTrue(one(self.flags(type_id), 34))               # clothes
        for type_id in listing["imbuable"]:
            self.assertEqual(one(self.flags(type_id), 18), 1)           # take
            self.assertIsNotNone(one(self.flags(type_id), 34))
        coins = listing["coins"]
        self.assertEqual([one(self.special, n) for n in (1, 2, 3)], [coins["gold"], coins["platinum"],
                                                                     coins["crystal"]])
        sold = bought = 0
        kinds = set()
        for role, type_id in listing["npc_goods"].items():
            offers = [fields(raw) for raw in self.flags(type_id).get(40, [])]  # npcsaledata
            self.assertTrue(offers, role)
            for offer in offers:
                self.assertEqual(text(offer, 1), listing["npc_name"])
                sold += one(offer, 3, 0) > 0
                bought += one(offer, 4, 0) > 0
                kinds.add("gold" if one(offer, 5) == coins["gold"] else "other" if one(offer, 5) else
                          "flag" if one(offer, 6) else "none")
            if one(self.flags(type_id), 6):
                kinds.add("stackable")
            if one(self.flags(type_id), 19):
                kinds.add("liquid")
        self.assertTrue(sold and bought)
        self.assertEqual(kinds, {"gold", "other", "flag", "stackable", "liquid"})
        self.assertEqual(one(self.flags(listing["podium"]), 46), 1)     # show-off socket
        self.assertEqual(one(self.flags(listing["decoration_kit"]), 57), 1)
        groups = [one(fields(raw), 1, 0) for raw in self.types["outfit"][listing["outfit_without_moving_group"]][2]]
        self.assertEqual(groups, [0])                                   # the idle group alone


if __name__ == "__main__":
    unittest.main()
