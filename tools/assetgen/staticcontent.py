"""The larger static data of a set, beyond the first few records that older
tests read: 2,000 races, bosses for every bosstiary rarity, the houses of two
towns with their map areas (the stand-in world's house among them, a 100 x 100
one and one whose packed fields run past its end), quests and achievements.

Each part draws from a random source of its own, so the records made before
it (and their ids) stay as they were. The manifest's "static_data" lists what
a test needs to find them again.
"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "standin"))
import pbwire
import schemas as S

# Race ids of the 2,000 generated races: one bestiary classification's worth.
RACE_FIRST, RACE_COUNT = 1000, 2000
# A race id no table holds.
RACE_ABSENT = 64999
# Bosses: the two first ones (5000, 5001) plus these, 17 in all; the manifest
# gives each a bosstiary rarity (0, 1, 2 in turn) for the stand-in's lists.
BOSS_FIRST, BOSS_COUNT = 5000, 17
BOSS_RARITIES = (0, 1, 2)
BOSS_NAMES = ("Warden of Ash", "The Unseen", "Mother of Reeds", "Grimtooth", "Lady Vessel", "The Salt King",
              "Old Maw", "Brother Cinder", "Hollow Duke", "Ninefold", "Quill the Cruel", "Tide Caller",
              "Sir Rattles", "The Lantern", "Gravewright", "Ember Queen", "Last Warden")
SYLLABLES = ("ba", "ka", "mor", "ul", "dra", "vin", "tes", "qua", "li", "gor", "ash", "fen", "rho", "zil", "pe",
             "tor", "ny", "sca", "wex", "om", "bri", "lu", "dax", "ir", "sel", "gho", "ven", "ca", "ro", "thi")
KINDS = ("Lurker", "Crawler", "Stalker", "Hound", "Wisp", "Beetle", "Serpent", "Golem", "Shade", "Spider",
         "Wolf", "Toad", "Bat", "Knight", "Witch", "Drake", "Slime", "Wraith", "Boar", "Moth")

# Houses: the stand-in world's house, a second town, a 100 x 100 house and a bad one.
TOWNS = ("Oakford", "Saltmere")
WORLD_HOUSE_ID = 200
SALTMERE_FIRST_ID = 410
BIG_HOUSE_ID, BIG_HOUSE_SIDE = 300, 100
BAD_HOUSE_ID = 301
BAD_AREA_OVERRUN = 2                       # the last skip runs this many fields past the end

# Quests and achievements.
# (Ids above those of the first records of the large set.)
QUESTS = ((100, "Alpha"), (101, "alpha"), (102, "beta"), (103, "The Lost Lantern"), (104, "Grain for Oakford"),
          (4464, "Low Echo"), (70000, "Far Echo"), (105, "Salt Roads"), (105, "Salt Roads (again)"))
ACHIEVEMENT_IDS = (100, 101, 102, 105, 106, 110, 111, 112, 140, 141, 142, 200, 201, 250, 251)
SECRET_ACHIEVEMENTS = ((103, "Hidden Path", "Found what was not to be found.", 3),
                       (130, "Quiet Feet", "Walked a mile unheard.", 5),
                       (131, "Night Owl", "Stayed awake.", 1))


def race_names(seed, count):
    """Seeded names, unique when compared without case but for one pair that
    differs only in case; one name holds digits."""
    rng = random.Random("%s/race-names" % seed)
    names, seen = [], set()
    while len(names) < count:
        stem = "".join(rng.choice(SYLLABLES) for _ in range(rng.randint(1, 3))).capitalize()
        name = "%s %s" % (stem, rng.choice(KINDS))
        if name.lower() in seen or len(name) < 5:
            continue
        seen.add(name.lower())
        names.append(name)
    names[1] = names[0].lower()            # the pair that differs only in case
    names[2] = "Sentry Model 3000"         # the one with digits
    return names


def pack_fields(origin, extent, stacks, overrun=0):
    """The MapFields entries of an area whose fields are given as stacks of
    object ids in the area's order (y fastest, then x, then the floor); an
    empty stack after the first field becomes part of the skip count of the
    entry before it (at most 255). overrun adds that many fields to the last
    entry's skip, past the area's end."""
    width, height, _ = extent
    entries = []
    for index, stack in enumerate(stacks):
        if not stack and entries and entries[-1].get("skip_count", 0) < 255:
            entries[-1]["skip_count"] = entries[-1].get("skip_count", 0) + 1
            continue
        x = origin[0] + (index // height) % width
        y = origin[1] + index % height
        z = origin[2] + index // (width * height)
        entries.append({"appearances": [{"id": object_id} for object_id in stack],
                        "extra": {"coordinate": {"x": x, "y": y, "z": z}}})
    if overrun:
        entries[-1]["skip_count"] = entries[-1].get("skip_count", 0) + overrun
    return entries


def area_record(house_id, origin, extent, entries):
    return {"house_id": house_id,
            "area": {"origin": {"x": origin[0], "y": origin[1], "z": origin[2]},
                     "extent": {"width": extent[0], "height": extent[1], "depth": extent[2]},
                     "field_data": {"raw_fields": pbwire.encode(S.MAP_FIELDS, {"fields": entries})}}}


def area_listing(house_id, origin, extent, entries):
    """The manifest's account of one area: what a reader walking its fields
    counts, and where the fields' stacks stand."""
    processed = sum(1 + entry.get("skip_count", 0) for entry in entries)
    expected = extent[0] * extent[1] * extent[2]
    return {"house_id": house_id, "origin": list(origin), "extent": list(extent), "entries": len(entries),
            "processed": processed, "expected": expected}


def world_house_stacks(ids, world):
    """The stand-in world's house, floors 6 (its roof) and 7, as stacks in the
    area's order, from the world's own description."""
    (x0, x1), (y0, y1) = world.HOUSE
    px, py, _ = world.SPAWN
    origin = (px + x0, py + y0, 6)
    extent = (x1 - x0 + 1, y1 - y0 + 1, 2)
    stacks = []
    for z in (6, 7):
        for dx in range(x0, x1 + 1):
            for dy in range(y0, y1 + 1):
                stacks.append([ids["objects"][name]["id"] for name in world.land(dx, dy, z)])
    return origin, extent, stacks


def build(plan, outfit_of):
    """Extends plan.static_data and plan.static_map_data; returns the
    manifest's "static_data" listing."""
    import world  # noqa: E402  the stand-in's world
    seed, ids = plan.seed, plan.ids
    data, areas = plan.static_data, plan.static_map_data["house_map_areas"]

    rng = random.Random("%s/races" % seed)
    names = race_names(seed, RACE_COUNT)
    outfits = sorted(entry["id"] for entry in ids["outfits"].values())
    for index, name in enumerate(names):
        race = {"race_id": RACE_FIRST + index, "name": name, "outfit": outfit_of(rng, rng.randrange(len(outfits)))}
        if index % 97 == 5:
            race["outfit"] = {"look_object": plan.roles["big_statue"][1]}
        data["monsters"].append(race)

    rng = random.Random("%s/bosses" % seed)
    first = len(data["boss_monsters"])
    for index in range(first, BOSS_COUNT):
        data["boss_monsters"].append({"race_id": BOSS_FIRST + index, "name": BOSS_NAMES[index],
                                      "outfit": outfit_of(rng, index), "hidden_from_team_finder": index % 7 == 3})
    bosses = [{"race_id": boss["race_id"], "name": boss["name"], "rarity": BOSS_RARITIES[i % len(BOSS_RARITIES)],
               "hidden_from_team_finder": bool(boss.get("hidden_from_team_finder"))}
              for i, boss in enumerate(data["boss_monsters"])]

    # Houses of the second town, and the world's house in the first.
    rng = random.Random("%s/houses" % seed)
    ground = [ids["objects"][name]["id"] for name in ("grass", "stone_path", "sand", "wooden_floor")]
    wall = ids["objects"]["stone_wall"]["id"]
    listed_areas = []
    (hx0, hx1), (hy0, hy1) = world.HOUSE
    door = (world.SPAWN[0] + world.HOUSE_DOOR[0], world.SPAWN[1] + world.HOUSE_DOOR[1], world.SPAWN[2])
    data["houses"].append({"house_id": WORLD_HOUSE_ID, "name": "Lakeside Lodge",
                           "description": "The house by the lake, east of the spawn.", "rent": 1200, "max_beds": 3,
                           "size": (hx1 - hx0 + 1) * (hy1 - hy0 + 1), "position": dict(zip("xyz", door)),
                           "is_guild_hall": False, "town": TOWNS[0], "is_shop": False})
    origin, extent, stacks = world_house_stacks(ids, world)
    entries = pack_fields(origin, extent, stacks)
    areas.append(area_record(WORLD_HOUSE_ID, origin, extent, entries))
    listed_areas.append(dict(area_listing(WORLD_HOUSE_ID, origin, extent, entries), world_house=True))

    for index in range(8):
        house_id = SALTMERE_FIRST_ID + index
        x, y = 1100 + 8 * index, 1100 + 4 * (index % 2)
        guild, shop = index in (1, 5), index in (2, 6)
        width, height = 3 + index % 3, 2 + index % 2
        data["houses"].append({"house_id": house_id, "name": "Saltmere %s %d" % (
            "Guildhall" if guild else "Shop" if shop else "Cottage", index + 1),
            "description": "A house in Saltmere.", "rent": 300 + 150 * index, "max_beds": index % 4,
            "size": width * height, "position": {"x": x, "y": y, "z": 7}, "is_guild_hall": guild,
            "town": TOWNS[1], "is_shop": shop})
        cells = []
        for cell in range(width * height):
            stack = [ground[rng.randrange(len(ground))]]
            if cell % height == 0:
                stack.append(wall)
            cells.append(stack if cell % 5 != 3 else [])
        entries = pack_fields((x, y, 7), (width, height, 1), cells)
        areas.append(area_record(house_id, (x, y, 7), (width, height, 1), entries))
        listed_areas.append(area_listing(house_id, (x, y, 7), (width, height, 1), entries))

    # The 100 x 100 house: every field sent, walls round its edge.
    big_origin, side = (2000, 2000, 7), BIG_HOUSE_SIDE
    data["houses"].append({"house_id": BIG_HOUSE_ID, "name": "Saltmere Keep", "description": "A very large house.",
                           "rent": 50000, "max_beds": 20, "size": side * side,
                           "position": {"x": big_origin[0] + side // 2, "y": big_origin[1] + side - 1, "z": 7},
                           "is_guild_hall": True, "town": TOWNS[1], "is_shop": False})
    stacks = []
    for cell in range(side * side):
        x, y = cell // side, cell % side
        stack = [ground[(x // 10 + y // 10) % len(ground)]]
        if x in (0, side - 1) or y in (0, side - 1):
            stack.append(wall)
        stacks.append(stack)
    entries = pack_fields(big_origin, (side, side, 1), stacks)
    areas.append(area_record(BIG_HOUSE_ID, big_origin, (side, side, 1), entries))
    listed_areas.append(area_listing(BIG_HOUSE_ID, big_origin, (side, side, 1), entries))

    # The bad one: its last entry skips past the end of its 3 x 2 area.
    bad_origin = (1160, 1100, 7)
    data["houses"].append({"house_id": BAD_HOUSE_ID, "name": "Crooked Cellar", "description": "Its plan is wrong.",
                           "rent": 100, "max_beds": 1, "size": 6, "position": {"x": 1161, "y": 1101, "z": 7},
                           "is_guild_hall": False, "town": TOWNS[1], "is_shop": False})
    stacks = [[ground[0]], [ground[1]], [ground[0], wall], [], [ground[2]], []]
    entries = pack_fields(bad_origin, (3, 2, 1), stacks, overrun=BAD_AREA_OVERRUN)
    areas.append(area_record(BAD_HOUSE_ID, bad_origin, (3, 2, 1), entries))
    listed_areas.append(dict(area_listing(BAD_HOUSE_ID, bad_origin, (3, 2, 1), entries), bad=True))

    data["quests"] += [{"quest_id": quest_id, "name": name} for quest_id, name in QUESTS]
    data["achievements"] += [{"id": achievement_id, "name": "Feat %d" % achievement_id,
                              "description": "Achieved feat %d." % achievement_id, "grade": 1 + index % 5}
                             for index, achievement_id in enumerate(ACHIEVEMENT_IDS)]

    houses = [{key: house[key] for key in ("house_id", "name", "town", "is_guild_hall", "is_shop", "rent", "size")}
              for house in data["houses"]]
    for house in houses:
        source = next(h for h in data["houses"] if h["house_id"] == house["house_id"])
        house["position"] = [source["position"][axis] for axis in "xyz"]
    return {
        "races": {"first": RACE_FIRST, "count": RACE_COUNT, "same_but_case": [RACE_FIRST, RACE_FIRST + 1],
                  "with_digits": RACE_FIRST + 2, "absent": RACE_ABSENT,
                  "early": [monster["race_id"] for monster in data["monsters"] if monster["race_id"] < RACE_FIRST]},
        "bosses": bosses,
        "houses": houses, "towns": list(TOWNS), "world_house": WORLD_HOUSE_ID, "big_house": BIG_HOUSE_ID,
        "bad_house": BAD_HOUSE_ID, "areas": listed_areas,
        "quests": [[quest_id, name] for quest_id, name in QUESTS],
        "achievements": [{"id": a["id"], "grade": a["grade"], "name": a["name"]} for a in data["achievements"]],
        "secret_achievements": [{"id": i, "name": n, "description": d, "grade": g}
                                for i, n, d, g in SECRET_ACHIEVEMENTS],
    }
