"""What a generated asset set holds: the sheet plan, the appearance types, the
sounds, the static data, the static map data and the cyclopedia map.

Everything here is a pure function of the seed, the size and ids.json; the
bytes of each file are made from it in files.py.
"""
import random

import images
import pbwire
import schemas as S
import staticcontent

RESERVED_OBJECT_IDS = {0, 97, 98, 99}
FIRST_RESERVED_HIGH_ID = 0xFF00
CLASSES = ("cumulative", "liquid", "container", "showoffsocket", "upgradeable", "wearout", "expire",
           "expirestop", "decokit")
# ids.json "class" attribute -> appearance flag
ID_TABLE_CLASS_FLAGS = {"cumulative": "cumulative", "liquid": "liquidcontainer", "container": "container"}
VIP_LOGIN_SOUND, VIP_LOGOUT_SOUND = 2807, 2806
INTERFACE_SOUND_IDS = (2773, 2774, 2775, 2780, 2781, 2782, 2783, 2784, 2785, 2806, 2807)
# The interface sounds whose type is not the plain interface type 12.
INTERFACE_SOUND_TYPES = {2782: 14, 2783: 13, 2806: 16, 2807: 16}
# Every sound file is a tone of its own frequency: from the lowest, a step
# apart, in the order of the file names; effects, loops and music last
# their own durations (seconds).
TONE_LOWEST, TONE_STEP, TONE_HIGHEST = 200, 45, 4000
TONE_SECONDS = {"effect": 0.2, "loop": 1.0, "music": 3.0}
# Sound files that Python does not write: the build's sound encoder
# (tools/soundencode) turns their tones into Ogg Vorbis or FLAC, and keeps
# only the first bytes of the "cut" one, so that no reader can decode it.
ENCODED_SOUNDS = {"town_theme.ogg": "vorbis", "fire_burst.flac": "flac", "cut_effect.ogg": "cut"}
CUT_SOUND_BYTES = 100
# The scales the cyclopedia map's pictures come in, each kind of picture at each.
MAP_LEVELS_OF_DETAIL = (0.25, 0.5, 1.0)
SIZES = {
    # objects beyond the fixed ones, outfits, effects, missiles; static data scale
    "small": {"objects": 24, "outfits": 2, "effects": 6, "missiles": 2, "scale": 1},
    "large": {"objects": 37000, "outfits": 1500, "effects": 1100, "missiles": 350, "scale": 20},
}


def _npc(name, location, sale=0, buy=0, currency=None, flag_name=None):
    offer = {"name": name, "location": location, "sale_price": sale, "buy_price": buy}
    if currency is not None:
        offer["currency_object_type_id"] = currency
    if flag_name is not None:
        offer["currency_quest_flag_display_name"] = flag_name
    return offer


# Types at fixed ids (above every generated id of the large set): (role, id,
# flags, (pattern width, height)). A market entry gets the type's own id for
# trading and showing; an NPC offer's currency "gold" becomes the gold coin.
FIXED_OUTFIT_IDLE_ONLY = 4000
_WORN = {"take": True}
FIXED_OBJECTS = (
    # Tiered objects, one per upgrade classification, in weapon and armour slots.
    ("tiered_class_1", 40001, dict(_WORN, clothes={"slot": 6}, upgradeclassification={"upgrade_classification": 1},
                                   market={"category": 17}), (1, 1)),
    ("tiered_class_2", 40002, dict(_WORN, clothes={"slot": 6}, upgradeclassification={"upgrade_classification": 2},
                                   market={"category": 19}), (1, 1)),
    ("tiered_class_3", 40003, dict(_WORN, clothes={"slot": 4}, upgradeclassification={"upgrade_classification": 3},
                                   market={"category": 1}), (1, 1)),
    ("tiered_class_4", 40004, dict(_WORN, clothes={"slot": 1}, upgradeclassification={"upgrade_classification": 4},
                                   market={"category": 7}), (1, 1)),
    # Imbuable objects: a weapon, an armour and a helmet.
    ("imbuable_weapon", 40010, dict(_WORN, clothes={"slot": 6}, market={"category": 17}), (1, 1)),
    ("imbuable_armor", 40011, dict(_WORN, clothes={"slot": 4}, market={"category": 1}), (1, 1)),
    ("imbuable_helmet", 40012, dict(_WORN, clothes={"slot": 1}, market={"category": 7}), (1, 1)),
    # The NPC's goods: sold only, bought only, both, in another currency, for a
    # quest flag, stackable, single and a liquid.
    ("npc_sold_single", 40020, dict(_WORN, npcsaledata=[_npc("Ysolde", "Oakford", sale=120, currency="gold")]),
     (1, 1)),
    ("npc_bought_single", 40021, dict(_WORN, npcsaledata=[_npc("Ysolde", "Oakford", buy=45, currency="gold")]),
     (1, 1)),
    ("npc_traded_stackable", 40022, dict(_WORN, cumulative=True,
                                         npcsaledata=[_npc("Ysolde", "Oakford", sale=8, buy=3, currency="gold")]),
     (4, 2)),
    ("npc_sold_liquid", 40023, dict(_WORN, liquidcontainer=True,
                                    npcsaledata=[_npc("Ysolde", "Oakford", sale=5, currency="gold")]), (4, 3)),
    ("npc_other_currency", 40024, dict(_WORN, npcsaledata=[_npc("Ysolde", "Oakford", sale=3, currency=40022)]),
     (1, 1)),
    ("npc_quest_flag_currency", 40025, dict(_WORN, npcsaledata=[_npc("Ysolde", "Oakford", sale=2,
                                                                     flag_name="silver tokens")]), (1, 1)),
    ("npc_free", 40026, dict(_WORN, npcsaledata=[_npc("Ysolde", "Oakford", sale=0, buy=1, currency="gold")]),
     (1, 1)),
    # A podium (a show-off socket) and a decoration kit.
    ("podium", 40030, {"show_off_socket": True, "unmove": True, "rotate": True}, (1, 1)),
    ("decoration_kit", 40031, dict(_WORN, deco_item_kit=True, unwrap=True, market={"category": 3}), (1, 1)),
)

# The objects the client's default action bar names (buttons 1 and 2 of bar 1,
# used on oneself): a set that lacks them makes the client warn at every
# login. A large set may already hold the id as a filler object, which then
# stays as it is.
ACTION_BAR_OBJECTS = (
    ("healing_flask", 7876, dict(_WORN, cumulative=True, multiuse=True), (4, 2)),
    ("mana_flask", 268, dict(_WORN, cumulative=True, multiuse=True), (4, 2)),
)


# What the cyclopedia's item tab tells of the objects the stand-in's hunts
# loot (tools/standin/analysers.py), by id-table name: the coin is only
# looked up; the rune is traded on the market's rune page and by the NPC, who
# buys it dearly enough that its loot value lies a value tier above the
# coin's. An NPC offer's currency "gold" becomes the gold coin.
LOOTED_GOODS = {
    "gold_coin": {"cyclopediaitem": {}},
    "light_rune": {"market": {"category": 12},
                   "npcsaledata": [_npc("Ysolde", "Oakford", sale=2500, buy=1000, currency="gold")],
                   "cyclopediaitem": {}},
}

# The containers of the id table on the market's and the cyclopedia's
# container page, so that the page lists what the world holds.
CONTAINER_GOODS = {
    "bag": {"market": {"category": 4}},
    "backpack": {"market": {"category": 4}},
}

# The skill wheel's gem types at fixed ids: (role, id, quality, vocation),
# the qualities lesser (0), regular (1) and greater (2) for each of the four
# wheel vocations (0 to 3, as the wheel numbers them), which the gem atelier
# names and shows.
GEM_QUALITY_NAMES = ("lesser gem", "regular gem", "greater gem")
FIXED_GEMS = tuple(("gem_%d_%d" % (quality, vocation), 40040 + 3 * vocation + quality, quality, vocation)
                   for vocation in (0, 1, 2, 3) for quality in (0, 1, 2))


def trade_types_listing(plan):
    """The manifest's "trade_types": the fixed-id types by what they are for."""
    roles = {role: type_id for role, type_id, _, _ in FIXED_OBJECTS}
    return {"tiered": {str(n): roles["tiered_class_%d" % n] for n in (1, 2, 3, 4)},
            "imbuable": [roles[r] for r in ("imbuable_weapon", "imbuable_armor", "imbuable_helmet")],
            "npc_goods": {role: roles[role] for role in roles if role.startswith("npc_")},
            "npc_name": "Ysolde",
            "coins": {name: plan.coin_ids[name] for name in ("gold", "platinum", "crystal")},
            "podium": roles["podium"], "decoration_kit": roles["decoration_kit"],
            "outfit_without_moving_group": FIXED_OUTFIT_IDLE_ONLY}


def classes_of(flags):
    """The classification sets a type's flags put it into."""
    found = []
    if flags.get("cumulative"):
        found.append("cumulative")
    if flags.get("liquidpool") or flags.get("liquidcontainer"):
        found.append("liquid")
    if flags.get("container"):
        found.append("container")
    if flags.get("show_off_socket"):
        found.append("showoffsocket")
    if "upgradeclassification" in flags:
        found.append("upgradeable")
    if flags.get("wearout"):
        found.append("wearout")
    if flags.get("expire") or flags.get("clockexpire"):
        found.append("expire")
    if flags.get("expirestop"):
        found.append("expirestop")
    if "deco_item_kit" in flags:
        found.append("decokit")
    return found


class SpriteAllocator:
    """Hands out sprite ids sheet by sheet; a sheet is opened when the current
    one of that sprite type is full, with a seeded gap before its range."""

    def __init__(self, rng):
        self.rng = rng
        self.cursor = 0
        self.sheets = []
        self.current = {}

    def _open(self, sprite_type):
        first = self.cursor + 1 + self.rng.randint(1, 40)
        sheet = {"spritetype": sprite_type, "first": first, "used": 0, "masks": set(), "opaque": set()}
        self.cursor = first + images.CAPACITY[sprite_type] - 1
        self.sheets.append(sheet)
        self.current[sprite_type] = sheet
        return sheet

    def take(self, sprite_type, count, mask=False, opaque=False):
        ids = []
        for _ in range(count):
            sheet = self.current.get(sprite_type)
            if sheet is None or sheet["used"] == images.CAPACITY[sprite_type]:
                sheet = self._open(sprite_type)
            sprite_id = sheet["first"] + sheet["used"]
            sheet["used"] += 1
            if mask:
                sheet["masks"].add(sprite_id)
            if opaque:
                sheet["opaque"].add(sprite_id)
            ids.append(sprite_id)
        return ids

    def leave_one(self, sprite_type):
        """Skips ahead so that exactly one sprite is left in the current sheet:
        the next multi-sprite request then spans two sheets."""
        sheet = self.current.get(sprite_type)
        if sheet is None or sheet["used"] == images.CAPACITY[sprite_type]:
            sheet = self._open(sprite_type)
        sheet["used"] = max(sheet["used"], images.CAPACITY[sprite_type] - 1)

    def extra_sheet(self, sprite_type, count):
        """A sheet outside the allocation (the corrupt one)."""
        sheet = self._open(sprite_type)
        sheet["used"] = count
        del self.current[sprite_type]
        return sheet


def _animation(phases, rng, loop_type=S.LOOP_INFINITE, loop_count=None, synchronized=False,
               random_start=False, fixed=True):
    animation = {"default_start_phase": 0, "synchronized": synchronized, "random_start_phase": random_start,
                 "sprite_phase": []}
    if loop_type is not None:
        animation["loop_type"] = loop_type
    if loop_count is not None:
        animation["loop_count"] = loop_count
    for _ in range(phases):
        low = rng.choice((100, 150, 200, 250))
        animation["sprite_phase"].append({"duration_min": low, "duration_max": low if fixed else low + 100})
    return animation


class Plan:
    """The content of one asset set."""

    def __init__(self, seed, size, ids):
        self.seed = seed
        self.size = size
        self.ids = ids
        self.sizes = SIZES[size]
        self.rng = random.Random("%s/plan/%s" % (seed, size))
        self.sprites = SpriteAllocator(self.rng)
        self.types = {kind: {} for kind in S.KINDS}
        self.roles = {}
        self._next_object_id = 1000
        self._table_object_ids = {entry["id"] for entry in ids["objects"].values()}
        self._build_appearances()
        self._finish_sheets()
        self._build_sounds()
        self._build_static_data()
        self._build_map()

    # --- helpers -------------------------------------------------------------
    def _object_id(self):
        taken = self._table_object_ids
        while self._next_object_id in taken or self._next_object_id in RESERVED_OBJECT_IDS:
            self._next_object_id += 1
        value = self._next_object_id
        self._next_object_id += 1
        assert value < FIRST_RESERVED_HIGH_ID
        return value

    def _group(self, sprite_type, width=1, height=1, depth=1, layers=1, phases=1, animation=None,
               fixed=S.FIXED_OBJECT_INITIAL, mask_layer=None, opaque=None, bounding_square=None, boxes=None,
               unpacked=False):
        """One frame group; mask_layer names the layer whose sprites are
        outfit colour masks."""
        per_phase = width * height * depth * layers
        sprite_ids = []
        for _ in range(phases * per_phase // layers):
            for layer in range(layers):
                sprite_ids += self.sprites.take(sprite_type, 1, mask=(layer == mask_layer), opaque=bool(opaque))
        info = {"pattern_width": width, "pattern_height": height, "pattern_depth": depth, "layers": layers,
                "sprite_id": sprite_ids}
        if unpacked:
            info["_unpacked"] = True
        if animation is not None:
            info["animation"] = animation
        if bounding_square is None and sprite_type != 0:
            # Without a bounding square a reader takes the 32 x 32 box at the
            # sprite's top-left corner: a larger sprite names its whole size.
            bounding_square = max(images.SPRITE_SIZES[sprite_type])
        if bounding_square is not None:
            info["bounding_square"] = bounding_square
        if opaque is not None:
            info["is_opaque"] = opaque
        if boxes:
            info["bounding_box_per_direction"] = boxes
        group = {"fixed_frame_group": fixed, "id": 0, "sprite_info": info}
        return group

    def _add(self, kind, type_id, groups, flags=None, name=None, role=None, description=None):
        assert type_id not in self.types[kind], (kind, type_id)
        if kind == "object":
            assert type_id not in RESERVED_OBJECT_IDS and type_id < FIRST_RESERVED_HIGH_ID, type_id
        appearance = {"id": type_id, "frame_group": groups}
        if flags is not None:
            appearance["flags"] = flags
        if name is not None:
            appearance["name"] = name
        if description is not None:
            appearance["description"] = description
        self.types[kind][type_id] = appearance
        if role:
            self.roles[role] = (kind, type_id)
        return appearance

    def _simple_object(self, role, flags, sprite_type=0, width=1, height=1, phases=1, animation=None, name=None,
                       type_id=None):
        type_id = self._object_id() if type_id is None else type_id
        group = self._group(sprite_type, width, height, phases=phases, animation=animation)
        return self._add("object", type_id, [group], flags, name or role.replace("_", " "), role)

    # --- appearances ---------------------------------------------------------
    def _build_appearances(self):
        table = self.ids["objects"]
        self.coin_ids = {}
        # Table types with large sprites take them after the fixed objects,
        # where the sheets of the larger sprite types begin.
        ordered = sorted(table.items(), key=lambda item: item[1]["id"])
        for name, entry in ordered:
            if entry.get("size", 32) == 32:
                self._table_object(name, entry)
        self._fixed_objects()
        for name, entry in ordered:
            if entry.get("size", 32) != 32:
                self._table_object(name, entry)
        for index in range(self.sizes["objects"]):
            self._filler_object(index)
        self._outfits()
        self._effects_and_missiles()
        self._special_ids()
        self._fixed_id_objects()

    def _table_object(self, name, entry):
        """The appearance of an id-table object, with the flags its attributes say."""
        rng = self.rng
        coin_ids = self.coin_ids
        flags = {}
        kind = entry.get("kind")
        cls = entry.get("class")
        width = height = 1
        sprite_type = 0
        if kind == "ground":
            flags.update(bank={"waypoints": entry.get("ground_speed", 100)}, clip=False,
                         automap={"color": rng.randrange(216)})
            width = height = 4
        elif kind == "border":
            flags.update(bank={"waypoints": entry.get("ground_speed", 0)}, clip=True)
        elif kind == "wall":
            flags.update(bottom=True, unmove=True, unsight=True, hook={"direction": S.HOOK_SOUTH})
        elif kind == "decoration":
            flags.update(unmove=True)
        for attribute in ("top", "translucent", "dont_hide", "unsight", "lying_object", "corpse", "usable"):
            if entry.get(attribute):
                flags[attribute] = True
        if "light" in entry:
            flags["light"] = {"brightness": entry["light"][0], "color": entry["light"][1]}
        if "default_action" in entry:
            flags["default_action"] = {"action": entry["default_action"]}
        if "lenshelp" in entry:
            flags["lenshelp"] = {"id": entry["lenshelp"]}
        if entry.get("size") == 64:
            sprite_type = 3
        if entry.get("unpassable"):
            flags["unpass"] = True
        if kind == "item":
            flags["take"] = True
        if "slot" in entry:
            flags["clothes"] = {"slot": entry["slot"]}
        if cls:
            flags[ID_TABLE_CLASS_FLAGS[cls]] = True
            flags.update(take=kind == "item" and not entry.get("corpse"))
            if cls == "cumulative":
                width, height = 4, 2
                coin_ids[entry.get("coin", name)] = entry["id"]
            elif cls == "liquid":
                width, height = 4, 3
            elif cls == "container":
                flags["default_action"] = {"action": S.PLAYER_ACTION["OPEN"]}
        for key, value in dict(LOOTED_GOODS.get(name, {}), **CONTAINER_GOODS.get(name, {})).items():
            if key == "market":
                flags[key] = dict(value, trade_as_object_id=entry["id"], show_as_object_id=entry["id"])
            elif key == "cyclopediaitem":
                flags[key] = {"cyclopedia_type": entry["id"]}
            else:
                flags[key] = [dict(offer, currency_object_type_id=coin_ids["gold"])
                              if offer.get("currency_object_type_id") == "gold" else dict(offer) for offer in value]
        group = self._group(sprite_type, width, height, opaque=(kind == "ground"))
        self._add("object", entry["id"], [group], flags, name.replace("_", " "), "table:" + name)

    def _fixed_objects(self):
        rng = self.rng
        self._simple_object("liquid_pool", {"liquidpool": True, "bottom": True, "lying_object": True},
                            width=4, height=3)
        self._simple_object("hangable", {"hang": True, "take": True}, width=3)
        self._simple_object("hook_wall", {"bottom": True, "unpass": True, "hook": {"direction": S.HOOK_EAST}})
        self._simple_object("reward_chest", {"container": True, "unmove": True,
                                             "default_action": {"action": S.PLAYER_ACTION["OPEN"]}})
        self._simple_object("orvan_coin", {"cumulative": True, "take": True,
                                           "market": {"category": 23, "trade_as_object_id": 0,
                                                      "show_as_object_id": 0}}, width=4, height=2)
        # the market data names the object itself (set after the id is known)
        coin = self.types["object"][self.roles["orvan_coin"][1]]
        coin["flags"]["market"]["trade_as_object_id"] = coin["id"]
        coin["flags"]["market"]["show_as_object_id"] = coin["id"]
        self._simple_object("stamped_letter", {"write_once": {"max_text_length_once": 2000}, "take": True})
        self._simple_object("supply_stash", {"usable": True, "unmove": True,
                                             "default_action": {"action": S.PLAYER_ACTION["USE"]}})
        self._simple_object("upgradeable", {"upgradeclassification": {"upgrade_classification": 3}, "take": True,
                                            "clothes": {"slot": 4}})
        self._simple_object("wearout", {"wearout": True, "take": True, "clothes": {"slot": 9}})
        expire = self._simple_object("expire", {"expire": True, "take": True, "clothes": {"slot": 9}})
        stop = self._simple_object("expirestop", {"expirestop": True, "take": True, "clothes": {"slot": 9}})
        expire["flags"]["changedtoexpire"] = {"former_object_typeid": stop["id"]}
        stop["flags"]["changedtoexpire"] = {"former_object_typeid": expire["id"]}
        self._simple_object("clockexpire", {"clockexpire": True, "take": True})
        self._simple_object("deco_kit", {"deco_item_kit": True, "take": True, "wrap": False})
        self._simple_object("show_off_socket", {"show_off_socket": True, "unmove": True})
        self._simple_object("counted_loop", {"animate_always": True},
                            phases=4, animation=_animation(4, rng, S.LOOP_COUNTED, loop_count=3))
        self._simple_object("ping_pong", {"top": True},
                            phases=3, animation=_animation(3, rng, loop_type=None, random_start=True, fixed=False))
        self.sprites.leave_one(0)
        self._simple_object("two_sheets", {"topeffect": True},
                            phases=4, animation=_animation(4, rng, S.LOOP_INFINITE, synchronized=True))
        market = self._simple_object("market_all_vocations", {"take": True})
        market["flags"]["market"] = {"category": 13, "trade_as_object_id": market["id"],
                                     "show_as_object_id": market["id"], "restrict_to_vocation": [0, 1, 2, 3, 4],
                                     "minimum_level": 20}
        other = self._simple_object("market_traded_as_other", {"take": True})
        other["flags"]["market"] = {"category": 13, "trade_as_object_id": market["id"],
                                    "show_as_object_id": market["id"]}
        product = self._simple_object("creature_product", {"cumulative": True, "take": True}, width=4, height=2)
        product["flags"]["market"] = {"category": S.CATEGORY_CREATURE_PRODUCTS, "trade_as_object_id": product["id"],
                                      "show_as_object_id": product["id"]}
        gold = self.coin_ids.get("gold")
        product["flags"]["npcsaledata"] = [
            {"name": "Ysolde", "location": "Harbour", "sale_price": 0, "buy_price": 12,
             "currency_object_type_id": gold if gold else 0},
            {"name": "Ysolde", "location": "Market", "sale_price": 0, "buy_price": 15,
             "currency_object_type_id": gold if gold else 0},
            {"name": "Brannoc", "location": "Tower", "sale_price": 40, "buy_price": 0,
             "currency_quest_flag_display_name": "silver tokens"},
            {"name": "Mirelle", "location": "Docks", "sale_price": 30, "buy_price": 9},
        ]
        self._simple_object("assorted_light", {
            "light": {"brightness": 7, "color": 206}, "height": {"elevation": 8}, "shift": {"x": 4, "y": 4},
            "lenshelp": {"id": 1100}, "multiuse": True, "usable": True, "rotate": True, "translucent": True,
            "cyclopediaitem": {"cyclopedia_type": 0}, "ignore_look": True}, sprite_type=1)
        lamp = self.types["object"][self.roles["assorted_light"][1]]
        lamp["flags"]["cyclopediaitem"]["cyclopedia_type"] = lamp["id"]
        self._simple_object("assorted_corpse", {
            "corpse": True, "container": False, "dont_hide": True, "forceuse": True, "avoid": True,
            "no_movement_animation": True, "fullbank": True, "reportable": True, "unwrap": True,
            "write": {"max_text_length": 255}, "ammo": True, "player_corpse": False,
            "skillwheel_gem": {"gem_quality_id": 2, "vocation_id": 3},
            "default_action": {"action": S.PLAYER_ACTION["LOOK"]}}, sprite_type=2)
        self._simple_object("big_statue", {"unpass": True, "unmove": True, "bottom": True}, sprite_type=3)

    def _filler_object(self, index):
        rng = self.rng
        sprite_type = rng.choices((0, 1, 2, 3), (70, 14, 10, 6))[0]
        flags = {}
        roll = rng.random()
        if roll < 0.25:
            flags.update(take=True, market={"category": rng.randint(1, S.ITEM_CATEGORY_COUNT),
                                            "trade_as_object_id": 0, "show_as_object_id": 0,
                                            "restrict_to_vocation": sorted(rng.sample(range(5), rng.randint(0, 2))),
                                            "minimum_level": rng.choice((0, 8, 50))})
        elif roll < 0.35:
            flags.update(bottom=True, unpass=True, unmove=True)
        elif roll < 0.45:
            flags.update(take=True, usable=True, multiuse=rng.random() < 0.5)
        else:
            flags.update(top=rng.random() < 0.2, take=rng.random() < 0.5)
        if rng.random() < 0.1:
            flags["light"] = {"brightness": rng.randint(1, 8), "color": rng.randrange(216)}
        width = height = 1
        phases = 1
        animation = None
        shape = rng.random()
        if shape < 0.12:
            width = height = 4 if sprite_type == 0 else 2
            flags.update(bank={"waypoints": rng.choice((100, 120, 150, 200))})
            flags.pop("take", None)
            flags.pop("market", None)
        elif shape < 0.3:
            phases = rng.randint(2, 8)
            animation = _animation(phases, rng, rng.choice((S.LOOP_INFINITE, S.LOOP_COUNTED)),
                                   synchronized=rng.random() < 0.5)
            if animation["loop_type"] == S.LOOP_COUNTED:
                animation["loop_count"] = rng.randint(1, 5)
        elif shape < 0.4:
            width = 2
        obj = self._simple_object("filler_%d" % index, flags, sprite_type, width, height, phases, animation,
                                  name="thing %d" % index)
        if "market" in flags:
            flags["market"]["trade_as_object_id"] = obj["id"]
            flags["market"]["show_as_object_id"] = obj["id"]
        self.roles.pop("filler_%d" % index)

    def _outfit(self, type_id, name, layers, height, idle_phases, moving_phases, role=None, moving_only=False,
                mountable=False):
        """A mountable outfit has a second pattern depth: z 1 is its look while
        riding."""
        rng = self.rng
        depth = 2 if mountable else 1
        mask_layer = 1 if layers == 2 else None
        boxes = [{"x": 16, "y": 16, "width": 48, "height": 48} for _ in range(4)]
        groups = []
        if not moving_only:
            idle_animation = _animation(idle_phases, rng, S.LOOP_INFINITE) if idle_phases > 1 else None
            groups.append(self._group(3, 4, height, depth, layers, idle_phases, idle_animation, S.FIXED_OUTFIT_IDLE,
                                      mask_layer, bounding_square=48, boxes=boxes))
        moving = _animation(moving_phases, rng, S.LOOP_INFINITE, synchronized=False, random_start=False)
        groups.append(self._group(3, 4, height, depth, layers, moving_phases, moving, S.FIXED_OUTFIT_MOVING,
                                  mask_layer, bounding_square=48, boxes=boxes))
        return self._add("outfit", type_id, groups, {"reverse_addons_east": False}, name, role)

    def _outfits(self):
        for name, entry in sorted(self.ids["outfits"].items(), key=lambda item: item[1]["id"]):
            self._outfit(entry["id"], name, 2, 3, 1, 2, "table:" + name, mountable=True)
        mounts = sorted(self.ids.get("mounts", {}).items(), key=lambda item: item[1]["id"])
        for index, (name, entry) in enumerate(mounts):
            self._outfit(entry["id"], name, 1, 1, 1, 3, "mount" if index == 0 else "table:" + name)
        taken = {entry["id"] for group in ("outfits", "mounts") for entry in self.ids.get(group, {}).values()}
        next_id = max(taken | {300}) + 1
        if not mounts:
            self._outfit(next_id, "mount", 1, 1, 1, 3, "mount")
            next_id += 1
        self._outfit(next_id, "moving only", 1, 1, 1, 2, "outfit_moving_only", moving_only=True)
        next_id += 1
        for index in range(self.sizes["outfits"]):
            rich = self.rng.random() < 0.1
            self._outfit(next_id + index, "outfit %d" % index, 2 if rich else 1, 3 if rich else 1, 1,
                         self.rng.choice((2, 3)))

    def _effect(self, type_id, phases, animation, role=None, sprite_type=0):
        group = self._group(sprite_type, phases=phases, animation=animation)
        return self._add("effect", type_id, [group], {"topeffect": False}, None, role)

    def _effects_and_missiles(self):
        rng = self.rng
        self._effect(13, 4, _animation(4, rng, S.LOOP_INFINITE), "effect_13")
        self._effect(56, 3, _animation(3, rng, S.LOOP_COUNTED, loop_count=1), "tutorial_marker_0")
        self._effect(57, 3, _animation(3, rng, S.LOOP_COUNTED, loop_count=1), "tutorial_marker_1")
        self._effect(252, 2, _animation(2, rng, S.LOOP_INFINITE), "container_effect")
        self._effect(1, 5, _animation(5, rng, loop_type=None), "effect_ping_pong", sprite_type=3)
        effect_id = 2
        for _ in range(self.sizes["effects"]):
            while effect_id in self.types["effect"]:
                effect_id += 1
            phases = rng.randint(1, 10)
            animation = _animation(phases, rng, S.LOOP_COUNTED, loop_count=1) if phases > 1 else None
            self._effect(effect_id, phases, animation, sprite_type=rng.choice((0, 3)))
        group = self._group(0, 3, 3)
        self._add("missile", 1, [group], None, None, "missile_3x3")
        for index in range(self.sizes["missiles"]):
            self._add("missile", 2 + index, [self._group(0, 3, 3)])

    def _special_ids(self):
        objects = self.types["object"]
        gold, platinum, crystal = (self.coin_ids.get(name) for name in ("gold", "platinum", "crystal"))
        # The stash the stand-in's world places beside its depot is the one the
        # client knows as the supply stash.
        stash = self.ids["objects"].get("stash", {}).get("id", self.roles["supply_stash"][1])
        self.special_ids = {
            "gold_coin_id": gold, "platinum_coin_id": platinum, "crystal_coin_id": crystal,
            "orvan_coin_id": self.roles["orvan_coin"][1], "stamped_letter_id": self.roles["stamped_letter"][1],
            "supply_stash_id": stash,
            "standard_reward_chest_id": self.roles["reward_chest"][1],
        }
        self.special_ids = {key: value for key, value in self.special_ids.items() if value is not None}
        for value in self.special_ids.values():
            assert value in objects

    def _fixed_id_objects(self):
        """Objects and an outfit at fixed ids (FIXED_OBJECTS), so that the
        stand-in can name them: tiered objects of each classification,
        imbuable ones, the NPC's goods, a podium, a decoration kit and an
        outfit without a moving group. They take their sprites after every
        other type, and the sheets they open draw their gaps from a source of
        their own, so that nothing made before them changes."""
        allocator_rng, self.sprites.rng = self.sprites.rng, random.Random("%s/fixed-objects" % self.seed)
        gold = self.coin_ids.get("gold", 0)
        fixed = FIXED_OBJECTS + tuple(entry for entry in ACTION_BAR_OBJECTS if entry[1] not in self.types["object"])
        for role, type_id, flags, shape in fixed:
            flags = {key: (dict(value) if isinstance(value, dict) else list(value) if isinstance(value, list)
                           else value) for key, value in flags.items()}
            if "market" in flags:
                flags["market"].update(trade_as_object_id=type_id, show_as_object_id=type_id)
            for offer in flags.get("npcsaledata", []):
                if offer.get("currency_object_type_id") == "gold":
                    offer["currency_object_type_id"] = gold
            width, height = shape
            self._simple_object(role, flags, width=width, height=height, type_id=type_id)
        boxes = [{"x": 16, "y": 16, "width": 48, "height": 48} for _ in range(4)]
        idle = self._group(3, 4, 1, 1, 1, 1, None, S.FIXED_OUTFIT_IDLE, bounding_square=48, boxes=boxes)
        self._add("outfit", FIXED_OUTFIT_IDLE_ONLY, [idle], {"reverse_addons_east": False}, "idle only",
                  "outfit_idle_only")
        # The skill wheel's gems: each quality for each vocation, after the
        # outfit so that its sprites stay where they were.
        for role, type_id, quality, vocation in FIXED_GEMS:
            self._simple_object(role, {"take": True, "skillwheel_gem": {"gem_quality_id": quality,
                                                                        "vocation_id": vocation}},
                                name=GEM_QUALITY_NAMES[quality], type_id=type_id)
        self.sprites.rng = allocator_rng

    def _finish_sheets(self):
        corrupt = self.sprites.extra_sheet(0, 10)
        forms = ["bmp-lzma"] * len(self.sprites.sheets)
        # Special forms go to sheets that appearances use.
        forms[1], forms[2], forms[3] = "bmp-lzma-named", "bmp-plain", "png-lzma"
        forms[self.sprites.sheets.index(corrupt)] = "corrupt"
        self.sheets = []
        for index, (sheet, form) in enumerate(zip(self.sprites.sheets, forms)):
            last = sheet["first"] + sheet["used"] - 1
            extension = "png" if form == "png-lzma" else "bmp"
            name = "sprites-%d-%d.%s" % (sheet["first"], last, extension)
            stored = name if form == "bmp-plain" else name + ".lzma"
            if form == "bmp-lzma-named":
                name = stored
            self.sheets.append({"index": index, "file": name, "stored": stored, "spritetype": sheet["spritetype"],
                                "first": sheet["first"], "last": last, "form": form,
                                "masks": sorted(sheet["masks"]), "opaque": sorted(sheet["opaque"])})

    def sheet_of_sprite(self):
        """A lookup from sprite id to sheet file name."""
        starts = sorted((sheet["first"], sheet["last"], sheet["file"]) for sheet in self.sheets)
        import bisect
        firsts = [start[0] for start in starts]

        def lookup(sprite_id):
            position = bisect.bisect_right(firsts, sprite_id) - 1
            if position < 0 or sprite_id > starts[position][1]:
                return None
            return starts[position][2]
        return lookup

    # --- sounds --------------------------------------------------------------
    def _build_sounds(self):
        sounds = {}

        def sound(sound_id, stem, stream=False, suffix="wav"):
            sounds[sound_id] = {"id": sound_id, "filename": "%s.%s" % (stem, suffix),
                                "original_filename": "source/%s.flac" % stem, "is_stream": stream}
            return sound_id

        effects = []
        for index, effect_id in enumerate(INTERFACE_SOUND_IDS):
            effects.append({"id": effect_id, "numeric_sound_type": INTERFACE_SOUND_TYPES.get(effect_id,
                                                                                         S.NUMERIC_SOUND_TYPE_UI),
                            "simple_sound_effect": {"sound_id": sound(1 + index, "ui_%d" % effect_id)}})
        effects += [
            {"id": 100, "numeric_sound_type": S.NUMERIC_SOUND_TYPE_CREATURE_NOISE,
             "random_pitch": {"min": 0.9, "max": 1.1}, "random_volume": {"min": 0.8, "max": 1.0},
             "random_sound_effect": {"random_sound_id": [sound(20, "growl_a"), sound(21, "growl_b")]}},
            {"id": 101, "numeric_sound_type": S.NUMERIC_SOUND_TYPE_SPELL_ATTACK,
             "simple_sound_effect": {"sound_id": sound(22, "fire_burst", suffix="flac")}},
            {"id": 102, "numeric_sound_type": S.NUMERIC_SOUND_TYPE_CREATURE_NOISE,
             "simple_sound_effect": {"sound_id": sound(23, "hiss")}},
            {"id": 103, "numeric_sound_type": S.NUMERIC_SOUND_TYPE_SPELL_ATTACK,
             "simple_sound_effect": {"sound_id": 23}},
            {"id": 104, "numeric_sound_type": 4},  # an effect without sounds
            {"id": 105, "numeric_sound_type": S.NUMERIC_SOUND_TYPE_AMBIENCE_STREAM,
             "simple_sound_effect": {"sound_id": sound(31, "bird_call")}},
            {"id": 106, "numeric_sound_type": S.NUMERIC_SOUND_TYPE_AMBIENCE_STREAM,
             "random_sound_effect": {"random_sound_id": [sound(32, "leaves_a"), sound(33, "leaves_b")],
                                     "_unpacked": True}},
            {"id": 107, "numeric_sound_type": 10,
             "simple_sound_effect": {"sound_id": sound(0x10000 + 50, "coin_drop")}},
            {"id": 108, "numeric_sound_type": 10,
             "simple_sound_effect": {"sound_id": sound(45, "cut_effect", suffix="ogg")}},
        ]
        sound(30, "forest_loop", stream=True)
        ambience = [{"id": 1, "looping_sound_id": 30,
                     "delayed_effects": [{"numeric_sound_effect_id": 105, "delay_seconds": 7},
                                         {"numeric_sound_effect_id": 106, "delay_seconds": 12}]}]
        music = [
            {"id": 1, "sound_id": sound(40, "town_theme", stream=True, suffix="ogg"), "music_type": S.MUSIC_TYPE_MUSIC},
            {"id": 2, "sound_id": sound(41, "title_theme", stream=True), "music_type": S.MUSIC_TYPE_TITLE},
            {"id": 3, "sound_id": sound(42, "fountain", stream=True), "music_type": S.MUSIC_TYPE_MUSIC},
        ]
        objects = self.ids["objects"]
        object_streams = [
            {"id": 1, "counted_appearance_types": [objects["water"]["id"], objects["flowers"]["id"]],
             "sound_effects": [{"count": 1, "looping_sound_id": 42},
                               {"count": 5, "looping_sound_id": sound(43, "water_loop")}],
             "max_sound_distance": 7},
            {"id": 2, "counted_appearance_types": [objects["grass"]["id"]],
             "sound_effects": [{"count": 10, "looping_sound_id": sound(44, "crickets")}]},
        ]
        sound(90, "unused_with_file")
        sound(91, "unused_without_file")
        self.sound_catalogue = {"sound": [sounds[key] for key in sorted(sounds)], "numeric_sound_effect": effects,
                                "ambience_stream": ambience, "ambience_object_stream": object_streams,
                                "music_template": music}
        priorities = sound_priorities(self.sound_catalogue)
        self.sound_files = sorted(
            sounds[key]["filename"] for key in sounds if priorities.get(key & 0xFFFF, 0) > 0 or key == 90)
        music_ids = {entry["sound_id"] for entry in music}
        loop_ids = {entry["looping_sound_id"] for entry in ambience}
        loop_ids |= {effect["looping_sound_id"] for entry in object_streams for effect in entry["sound_effects"]}
        kinds = {}
        for key, entry in sounds.items():
            kinds[entry["filename"]] = "music" if key in music_ids else "loop" if key in loop_ids else "effect"
        self.tones = tone_plan(self.sound_files, kinds)
        self.sounds_without_file = [sounds[91]["filename"]]

    # --- static data ---------------------------------------------------------
    def _build_static_data(self):
        rng = self.rng
        scale = self.sizes["scale"]
        outfits = sorted(entry["id"] for entry in self.ids["outfits"].values())
        px, py, pz = 1000, 1000, 7

        def outfit(index):
            return {"look_type": outfits[index % len(outfits)],
                    "colors": {"head": rng.randrange(133), "torso": rng.randrange(133), "legs": rng.randrange(133),
                               "detail": rng.randrange(133)}, "addons": index % 4}

        monsters = [{"race_id": 1 + i, "name": "creature %d" % (1 + i), "outfit": outfit(i)} for i in range(6 * scale)]
        monsters.append({"race_id": 6 * scale + 1, "name": "living statue",
                         "outfit": {"look_object": self.roles["big_statue"][1]}})
        bosses = [{"race_id": 5000, "name": "Warden of Ash", "outfit": outfit(0), "hidden_from_team_finder": False},
                  {"race_id": 5001, "name": "The Unseen", "outfit": outfit(1), "hidden_from_team_finder": True}]
        achievements = [{"id": 1 + i, "name": "Deed %d" % (1 + i), "description": "Did thing %d." % (1 + i),
                         "grade": 1 + i % 3} for i in range(4 * scale)]
        houses = []
        for i in range(3 * scale):
            houses.append({"house_id": 100 + i, "name": "House %d" % i, "description": "A house.",
                           "rent": 500 + 100 * i, "max_beds": 2, "size": 12,
                           "position": {"x": px - 6 + 3 * (i % 5), "y": py - 6 - 3 * (i // 5), "z": pz},
                           "is_guild_hall": i == 1, "town": "Oakford", "is_shop": i == 2})
        houses[-1]["rent"] = -250  # a negative rent takes ten bytes on the wire
        quests = [{"quest_id": 1 + i, "name": "Quest %d" % (1 + i)} for i in range(3 * scale)]
        self.static_data = {"monsters": monsters, "achievements": achievements, "houses": houses,
                            "boss_monsters": bosses, "quests": quests}

        ground = [self.ids["objects"][name]["id"] for name in ("grass", "stone_path", "sand")]
        wall = self.ids["objects"]["stone_wall"]["id"]
        areas = []
        for house in houses:
            origin = house["position"]
            width, height = 3, 2
            fields = []
            index = 0
            while index < width * height:
                x, y = origin["x"] + index // height, origin["y"] + index % height
                stack = [{"id": ground[rng.randrange(len(ground))]}]
                if index == 0:
                    stack.append({"id": wall})
                field = {"appearances": stack, "extra": {"coordinate": {"x": x, "y": y, "z": origin["z"]}}}
                skip = 1 if index == 2 else 0
                if skip:
                    field["skip_count"] = skip
                fields.append(field)
                index += 1 + skip
            areas.append({"house_id": house["house_id"],
                          "area": {"origin": dict(origin), "extent": {"width": width, "height": height, "depth": 1},
                                   "field_data": {"raw_fields": pbwire.encode(S.MAP_FIELDS, {"fields": fields})}}})
        self.static_map_data = {"house_map_areas": areas}

        def outfit_from(source, index):
            return {"look_type": outfits[index % len(outfits)],
                    "colors": {part: source.randrange(133) for part in ("head", "torso", "legs", "detail")},
                    "addons": index % 4}
        self.static_listing = staticcontent.build(self, outfit_from)

    # --- cyclopedia map ------------------------------------------------------
    def _build_map(self):
        left, top, z = 1000 - 64, 1000 - 64, 7
        # {"file", "pixels": (w, h), "origin": (x, y, z), "fields": (w, h), "scale", and "kind" with "file_type"
        # for a map picture or "subarea" with "inside"(column, row) of its cells for a sub-area mask}
        self.map_pictures = []

        def picture(name, origin, fields, scale, **what):
            self.map_pictures.append(dict(what, file=name, origin=origin, fields=fields, scale=scale,
                                          pixels=(int(fields[0] * scale), int(fields[1] * scale))))
            return name

        # Each mask leaves out the corner of its box away from the other: a
        # staircase of 8 x 8-field cells.
        subareas = [(10, "Meadow", (left, top), (64, 64), lambda column, row: column - row < 5),
                    (11, "Shore", (left + 64, top + 64), (64, 64), lambda column, row: row - column < 5)]
        areas = [{"area_id": 1, "name": "Oakford Vale", "area_type": S.AREA_TYPE_AREA, "subarea_ids": [10, 11],
                  "alias": "Vale"},
                 {"area_id": 2, "name": "Far Hills", "area_type": S.AREA_TYPE_AREA, "subarea_ids": [],
                  "label_coordinate": {"x": left + 20, "y": top + 100, "z": z}, "reject_donations": True}]
        files = []
        for area_id, name, (x, y), (w, h), inside in subareas:
            areas.append({"area_id": area_id, "name": name, "area_type": S.AREA_TYPE_SUBAREA})
            files.append({"file_type": S.MAP_FILE_SUBAREA, "top_left_coordinate": {"x": x, "y": y, "z": z},
                          "file_name": picture("subarea-%d.png" % area_id, (x, y, z), (w, h), 1.0,
                                               subarea=area_id, inside=inside),
                          "fields_width": w, "fields_height": h, "area_id": area_id, "scale_factor": 1.0})
        for kind, stem in ((S.MAP_FILE_SATELLITE, "satellite"), (S.MAP_FILE_MINIMAP, "minimap")):
            for scale in MAP_LEVELS_OF_DETAIL:
                name = "%s-%s-%d.png" % (stem, ("%g" % scale).replace(".", "_"), z)
                files.append({"file_type": kind, "top_left_coordinate": {"x": left, "y": top, "z": z},
                              "file_name": picture(name, (left, top, z), (128, 128), scale, kind=stem,
                                                   file_type=kind),
                              "fields_width": 128, "fields_height": 128, "scale_factor": scale})
        # Each NPC stands inside his sub-area's mask, clear of its caption
        # (the middle of its box) and of the player's field.
        npcs = [{"name": "Ysolde", "tile_coordinate": {"x": 995, "y": 998, "z": z}, "subarea_id": 10},
                {"name": "Brannoc", "tile_coordinate": {"x": 1044, "y": 1018, "z": z}, "subarea_id": 11}]
        self.map = {"areas": areas, "npcs": npcs, "resource_files": files,
                    "top_left_tile_coordinate": {"x": left, "y": top, "z": z},
                    "bottom_right_tile_coordinate": {"x": left + 127, "y": top + 127, "z": z}}


def tone_plan(files, kinds):
    """{file name: {"frequency", "seconds", "kind"}}: a frequency of its own
    per file, TONE_STEP Hz apart from every other."""
    if TONE_LOWEST + TONE_STEP * (len(files) - 1) > TONE_HIGHEST:
        raise ValueError("%d sound files do not fit %d to %d Hz" % (len(files), TONE_LOWEST, TONE_HIGHEST))
    return {name: {"frequency": TONE_LOWEST + TONE_STEP * index, "seconds": TONE_SECONDS[kinds[name]],
                   "kind": kinds[name]} for index, name in enumerate(sorted(files))}


def sound_priorities(catalogue):
    """Memory priority per sound id (low 16 bits), in the catalogue's order of
    assignment: numeric effects, ambience, music, object streams."""
    priorities = {sound["id"] & 0xFFFF: 0 for sound in catalogue.get("sound", [])}

    def assign(sound_id, value):
        if sound_id & 0xFFFF in priorities:
            priorities[sound_id & 0xFFFF] = value

    effects = {}
    for effect in catalogue.get("numeric_sound_effect", []):
        value = 5 if effect.get("numeric_sound_type") == S.NUMERIC_SOUND_TYPE_CREATURE_NOISE else 6
        members = []
        if "simple_sound_effect" in effect:
            members = [effect["simple_sound_effect"].get("sound_id", 0)]
        elif "random_sound_effect" in effect:
            members = list(effect["random_sound_effect"].get("random_sound_id", []))
        for sound_id in members:
            assign(sound_id, value)
        effects[effect["id"] & 0xFFFF] = members
    for stream in catalogue.get("ambience_stream", []):
        assign(stream.get("looping_sound_id", 0), 2)
        for delayed in stream.get("delayed_effects", []):
            for sound_id in effects.get(delayed.get("numeric_sound_effect_id", 0) & 0xFFFF, []):
                assign(sound_id, 3)
    for music in catalogue.get("music_template", []):
        assign(music.get("sound_id", 0), 1)
    for stream in catalogue.get("ambience_object_stream", []):
        for effect in stream.get("sound_effects", []):
            assign(effect.get("looping_sound_id", 0), 4)
    return priorities
