"""Field tables of the asset files, written from the file-format description
(not from the client's .proto files). See pbwire.py for the table form."""

O, R = "optional", "repeated"

# --- shared -------------------------------------------------------------------
COORDINATE = {"x": (1, "uint32", O), "y": (2, "uint32", O), "z": (3, "uint32", O)}

PLAYER_ACTION = {"NONE": 0, "LOOK": 1, "USE": 2, "OPEN": 3, "AUTOWALK_HIGHLIGHT": 4}
VOCATION = {"ANY": -1, "NONE": 0, "KNIGHT": 1, "PALADIN": 2, "SORCERER": 3, "DRUID": 4, "PROMOTED": 10}
LOOP_PINGPONG, LOOP_INFINITE, LOOP_COUNTED = -1, 0, 1
HOOK_SOUTH, HOOK_EAST = 1, 2
ITEM_CATEGORY_COUNT = 25  # 1 .. 25, no 0
CATEGORY_CREATURE_PRODUCTS = 24

# --- appearances --------------------------------------------------------------
FIXED_OUTFIT_IDLE, FIXED_OUTFIT_MOVING, FIXED_OBJECT_INITIAL = 0, 1, 2

SPRITE_PHASE = {"duration_min": (1, "uint32", O), "duration_max": (2, "uint32", O)}
SPRITE_ANIMATION = {
    "default_start_phase": (1, "uint32", O),
    "synchronized": (2, "bool", O),
    "random_start_phase": (3, "bool", O),
    "loop_type": (4, "enum", O),
    "loop_count": (5, "uint32", O),
    "sprite_phase": (6, SPRITE_PHASE, R),
}
BOX = {"x": (1, "uint32", O), "y": (2, "uint32", O), "width": (3, "uint32", O), "height": (4, "uint32", O)}
SPRITE_INFO = {
    "pattern_width": (1, "uint32", O),
    "pattern_height": (2, "uint32", O),
    "pattern_depth": (3, "uint32", O),
    "layers": (4, "uint32", O),
    "sprite_id": (5, "uint32", R),
    "animation": (6, SPRITE_ANIMATION, O),
    "bounding_square": (7, "uint32", O),
    "is_opaque": (8, "bool", O),
    "bounding_box_per_direction": (9, BOX, R),
}
FRAME_GROUP = {
    "fixed_frame_group": (1, "enum", O),
    "id": (2, "uint32", O),
    "sprite_info": (3, SPRITE_INFO, O),
}


def _one(name, kind="uint32"):
    return {name: (1, kind, O)}


FLAG_NPC = {
    "name": (1, "string", O), "location": (2, "string", O), "sale_price": (3, "uint32", O),
    "buy_price": (4, "uint32", O), "currency_object_type_id": (5, "uint32", O),
    "currency_quest_flag_display_name": (6, "string", O),
}
FLAG_MARKET = {
    "category": (1, "enum", O), "trade_as_object_id": (2, "uint32", O), "show_as_object_id": (3, "uint32", O),
    "restrict_to_vocation": (5, "enum", R), "minimum_level": (6, "uint32", O),
}
_BOOL_FLAGS = {
    2: "clip", 3: "bottom", 4: "top", 5: "container", 6: "cumulative", 7: "usable", 8: "forceuse",
    9: "multiuse", 12: "liquidpool", 13: "unpass", 14: "unmove", 15: "unsight", 16: "avoid",
    17: "no_movement_animation", 18: "take", 19: "liquidcontainer", 20: "hang", 22: "rotate",
    24: "dont_hide", 25: "translucent", 28: "lying_object", 29: "animate_always", 32: "fullbank",
    33: "ignore_look", 37: "wrap", 38: "unwrap", 39: "topeffect", 42: "corpse", 43: "player_corpse",
    45: "ammo", 46: "show_off_socket", 47: "reportable", 49: "reverse_addons_east",
    50: "reverse_addons_west", 51: "reverse_addons_south", 52: "reverse_addons_north", 53: "wearout",
    54: "clockexpire", 55: "expire", 56: "expirestop", 57: "deco_item_kit",
}
APPEARANCE_FLAGS = {name: (number, "bool", O) for number, name in _BOOL_FLAGS.items()}
APPEARANCE_FLAGS.update({
    "bank": (1, _one("waypoints"), O),
    "write": (10, _one("max_text_length"), O),
    "write_once": (11, _one("max_text_length_once"), O),
    "hook": (21, _one("direction", "enum"), O),
    "light": (23, {"brightness": (1, "uint32", O), "color": (2, "uint32", O)}, O),
    "shift": (26, {"x": (1, "uint32", O), "y": (2, "uint32", O)}, O),
    "height": (27, _one("elevation"), O),
    "automap": (30, _one("color"), O),
    "lenshelp": (31, _one("id"), O),
    "clothes": (34, _one("slot"), O),
    "default_action": (35, _one("action", "enum"), O),
    "market": (36, FLAG_MARKET, O),
    "npcsaledata": (40, FLAG_NPC, R),
    "changedtoexpire": (41, _one("former_object_typeid"), O),
    "cyclopediaitem": (44, _one("cyclopedia_type"), O),
    "upgradeclassification": (48, _one("upgrade_classification"), O),
    "skillwheel_gem": (58, {"gem_quality_id": (1, "uint32", O), "vocation_id": (2, "uint32", O)}, O),
})
assert len(APPEARANCE_FLAGS) == 58

APPEARANCE = {
    "id": (1, "uint32", O),
    "frame_group": (2, FRAME_GROUP, R),
    "flags": (3, APPEARANCE_FLAGS, O),
    "name": (4, "string", O),
    "description": (5, "string", O),
}
SPECIAL_MEANING_IDS = {
    "gold_coin_id": (1, "uint32", O), "platinum_coin_id": (2, "uint32", O), "crystal_coin_id": (3, "uint32", O),
    "orvan_coin_id": (4, "uint32", O), "stamped_letter_id": (5, "uint32", O), "supply_stash_id": (6, "uint32", O),
    "standard_reward_chest_id": (7, "uint32", O),
}
APPEARANCES = {
    "object": (1, APPEARANCE, R),
    "outfit": (2, APPEARANCE, R),
    "effect": (3, APPEARANCE, R),
    "missile": (4, APPEARANCE, R),
    "special_meaning_appearance_ids": (5, SPECIAL_MEANING_IDS, O),
}
KINDS = ("object", "outfit", "effect", "missile")

# --- sounds -------------------------------------------------------------------
NUMERIC_SOUND_TYPE_SPELL_ATTACK = 1
NUMERIC_SOUND_TYPE_CREATURE_NOISE = 5
NUMERIC_SOUND_TYPE_AMBIENCE_STREAM = 8
NUMERIC_SOUND_TYPE_UI = 12
MUSIC_TYPE_MUSIC, MUSIC_TYPE_TITLE = 1, 3

MIN_MAX_FLOAT = {"min": (1, "float", O), "max": (2, "float", O)}
SOUND = {"id": (1, "uint32", O), "filename": (2, "string", O), "original_filename": (3, "string", O),
         "is_stream": (4, "bool", O)}
NUMERIC_SOUND_EFFECT = {
    "id": (1, "uint32", O),
    "numeric_sound_type": (2, "enum", O),
    "random_pitch": (3, MIN_MAX_FLOAT, O),
    "random_volume": (4, MIN_MAX_FLOAT, O),
    "simple_sound_effect": (5, _one("sound_id"), O),
    "random_sound_effect": (6, {"random_sound_id": (1, "uint32", R)}, O),
}
AMBIENCE_STREAM = {
    "id": (1, "uint32", O),
    "looping_sound_id": (2, "uint32", O),
    "delayed_effects": (3, {"numeric_sound_effect_id": (1, "uint32", O), "delay_seconds": (2, "uint32", O)}, R),
}
AMBIENCE_OBJECT_STREAM = {
    "id": (1, "uint32", O),
    "counted_appearance_types": (2, "uint32", R),
    "sound_effects": (3, {"count": (1, "uint32", O), "looping_sound_id": (2, "uint32", O)}, R),
    "max_sound_distance": (4, "uint32", O),
}
MUSIC_TEMPLATE = {"id": (1, "uint32", O), "sound_id": (2, "uint32", O), "music_type": (3, "enum", O)}
SOUNDS = {
    "sound": (1, SOUND, R),
    "numeric_sound_effect": (2, NUMERIC_SOUND_EFFECT, R),
    "ambience_stream": (3, AMBIENCE_STREAM, R),
    "ambience_object_stream": (4, AMBIENCE_OBJECT_STREAM, R),
    "music_template": (5, MUSIC_TEMPLATE, R),
}

# --- map (cyclopedia) ---------------------------------------------------------
AREA_TYPE_AREA, AREA_TYPE_SUBAREA = 1, 2
MAP_FILE_SUBAREA, MAP_FILE_SATELLITE, MAP_FILE_MINIMAP = 0, 1, 2
AREA = {
    "area_id": (1, "uint32", O), "name": (2, "string", O), "area_type": (3, "enum", O),
    "subarea_ids": (4, "uint32", R), "label_coordinate": (5, COORDINATE, O),
    "reject_donations": (6, "bool", O), "alias": (7, "string", O),
}
NPC = {"name": (1, "string", O), "tile_coordinate": (2, COORDINATE, O), "subarea_id": (3, "uint32", O)}
MAP_FILE = {
    "file_type": (1, "enum", O), "top_left_coordinate": (2, COORDINATE, O), "file_name": (3, "string", O),
    "fields_width": (4, "uint32", O), "fields_height": (5, "uint32", O), "area_id": (6, "uint32", O),
    "scale_factor": (7, "double", O),
}
MAP = {
    "areas": (1, AREA, R), "npcs": (2, NPC, R), "resource_files": (3, MAP_FILE, R),
    "top_left_tile_coordinate": (4, COORDINATE, O), "bottom_right_tile_coordinate": (5, COORDINATE, O),
}

# --- protocol data types used by the static data -----------------------------
OUTFIT_COLOR = {"head": (1, "uint32", O), "torso": (2, "uint32", O), "legs": (3, "uint32", O),
                "detail": (4, "uint32", O)}
OUTFIT = {"look_type": (1, "uint32", O), "colors": (2, OUTFIT_COLOR, O), "addons": (3, "uint32", O),
          "look_object": (4, "uint32", O)}
EXTENT = {"width": (1, "uint32", O), "height": (2, "uint32", O), "depth": (3, "uint32", O)}
APPEARANCE_INSTANCE = {"id": (1, "uint32", O)}  # extensions are not written here
MAP_FIELD = {
    "appearances": (1, APPEARANCE_INSTANCE, R),
    "skip_count": (2, "uint32", O),
    "extra": (100, {"coordinate": (1, COORDINATE, O)}, O),  # extension MapFieldExtraData
}
MAP_FIELDS = {"fields": (3, MAP_FIELD, R)}
MAP_FIELD_DATA = {"fields": (1, MAP_FIELDS, O), "raw_fields": (2, "bytes", O)}
MAP_AREA = {"origin": (1, COORDINATE, O), "extent": (2, EXTENT, O), "field_data": (3, MAP_FIELD_DATA, O)}

# --- static data --------------------------------------------------------------
MONSTER = {"race_id": (1, "uint32", O), "name": (2, "string", O), "outfit": (3, OUTFIT, O)}
BOSS_MONSTER = dict(MONSTER, hidden_from_team_finder=(4, "bool", O))
ACHIEVEMENT = {"id": (1, "uint32", O), "name": (2, "string", O), "description": (3, "string", O),
               "grade": (4, "uint32", O)}
HOUSE = {
    "house_id": (1, "uint32", O), "name": (2, "string", O), "description": (3, "string", O),
    "rent": (4, "int32", O), "max_beds": (5, "uint32", O), "position": (6, COORDINATE, O),
    "size": (7, "uint32", O), "is_guild_hall": (8, "bool", O), "town": (9, "string", O),
    "is_shop": (10, "bool", O),
}
QUEST = {"quest_id": (1, "uint32", O), "name": (2, "string", O)}
STATIC_DATA = {
    "monsters": (1, MONSTER, R), "achievements": (2, ACHIEVEMENT, R), "houses": (3, HOUSE, R),
    "boss_monsters": (4, BOSS_MONSTER, R), "quests": (5, QUEST, R),
}
HOUSE_MAP_AREA = {"house_id": (1, "uint32", O), "area": (2, MAP_AREA, O)}
STATIC_MAP_DATA = {"house_map_areas": (1, HOUSE_MAP_AREA, R)}


# --- the minimap's markers file -----------------------------------------------
MINIMAP_MARKER = {"coordinate": (1, COORDINATE, O), "symbol": (2, "uint32", O), "description": (3, "string", O),
                  "last_modified": (4, "uint64", O)}
MINIMAP_MARKER_FILE = {"markers": (1, MINIMAP_MARKER, R)}
MINIMAP_MARKER_SYMBOLS = 20


# --- server messages as serialized envelopes (session dumps of message format 1) --
CONNECTION_PROTECTED, CONNECTION_UNPROTECTED = 0, 1
GAMESERVER_MESSAGE_METADATA = {"receive_time": (1, "uint64", O), "sequence_number": (2, "uint32", O),
                               "connection_type": (3, "enum", O)}
GAMESERVER_MESSAGE_META_FIELD = 1000
# The bodies the generated dumps use, by kind; a body is the envelope's extension numbered by its kind.
GAMESERVER_BODIES = {
    15: {},                                                              # world entered
    23: {"player_creature_id": (1, "uint32", O), "beat_duration": (2, "uint32", O)},   # login success
    29: {},                                                              # ping
    180: {"mode": (1, "enum", O), "text": (8, "string", O)},             # message
    220: {"hint_id": (1, "uint32", O)},                                  # tutorial hint
}
CHAT_MODE_LOOK = 22


_ENVELOPES = {}


def gameserver_envelope(kind):
    """The envelope schema of one kind: its type, its body and the metadata
    (one object per kind)."""
    if kind not in _ENVELOPES:
        _ENVELOPES[kind] = {"type": (1, "enum", O), "body": (kind, GAMESERVER_BODIES[kind], O),
                            "meta_data": (GAMESERVER_MESSAGE_META_FIELD, GAMESERVER_MESSAGE_METADATA, O)}
    return _ENVELOPES[kind]
