#!/usr/bin/env python3
"""The small world the stand-in game server sends when a character enters
it: the map around the character, the character's own data and the light.

Described as data (which things stand on which field, which values the player
data carries) and written by servermessages.py, so the client's golden test
can build the messages it expects from the same description. Object types
come from ids.json by name; an entry with a "class" there carries the data of
that category on the wire (see servermessages.OBJECT_CATEGORIES).
"""

import servermessages as sm

PLAYER_POSITION = (1000, 1000, 7)
AMBIENT_LIGHT = (250, 215)


def object_of(ids, name, **extra):
    entry = ids["objects"][name]
    return sm.Object(entry["id"], entry.get("class"), **extra)


def player_creature(character):
    """The character as it stands on its own field."""
    return sm.new_creature(character["creature_id"], character["name"], character["outfitid"],
                           head=character["headcolor"], body=character["torsocolor"],
                           legs=character["legscolor"], feet=character["detailcolor"],
                           addons=character["addonsflags"], vocation=character["vocation_id"])


def field_content(character, ids):
    """Function (x, y, z) -> the things on that field, bottom first: ground
    on the character's floor (paths along its row and column, water to the
    south-east, sand to the west, grass elsewhere), a few flowers, a wall
    row to the north, beside the character the objects whose class adds a
    byte on the wire (a stack of 25 gold coins, a vial of mana fluid, a bag
    that tells it holds three things), and the character on its field. Other
    floors are empty."""
    px, py, pz = PLAYER_POSITION
    ground = {name: object_of(ids, name) for name in ("grass", "stone_path", "sand", "water")}
    flowers = object_of(ids, "flowers")
    wall = object_of(ids, "stone_wall")
    creature = player_creature(character)
    near = {(1, 1): object_of(ids, "gold_coin", count=25),
            (-1, 1): object_of(ids, "vial", liquid=10),
            (1, -1): object_of(ids, "bag", flags=2, content=3)}

    def content(x, y, z):
        if z != pz:
            return []
        dx, dy = x - px, y - py
        if dy == 0 or dx == 0:
            things = [ground["stone_path"]]
        elif dx >= 5 and dy >= 3:
            things = [ground["water"]]
        elif dx <= -5:
            things = [ground["sand"]]
        else:
            things = [ground["grass"]]
        if (dx, dy) in ((2, 2), (-3, 1), (3, -2)):
            things.append(flowers)
        if dy == -5 and dx != 0:
            things.append(wall)
        if (dx, dy) in near:
            things.append(near[(dx, dy)])
        if (dx, dy) == (0, 0):
            things.append(creature)
        return things

    return content


def player_basic(character):
    """Arguments of servermessages.player_data_basic."""
    return {"premium": True, "vocation": character["vocation_id"] % 10}


def player_current(character):
    """Values of servermessages.player_data_current."""
    return {"hitpoints": 185, "max_hitpoints": 185, "capacity": 47000, "experience": 4200,
            "level": character["level"], "level_percent": 30, "experience_rate_1": 100,
            "experience_rate_2": 100, "experience_rate_3": 100, "experience_rate_4": 100,
            "mana": 90, "max_mana": 90, "soul": 100, "value_14": 2520, "value_15": 220,
            "value_16": 220, "value_17": 0, "value_18": 0, "flag_19": False}


def world_messages(character, ids):
    """The messages of entering the world, one bytes object each: world
    entered, the full map with the own character, basic and current player
    data, ambient light."""
    return [sm.single(sm.OP_WORLD_ENTERED),
            sm.full_map(*PLAYER_POSITION, field_content(character, ids)),
            sm.player_data_basic(**player_basic(character)),
            sm.player_data_current(player_current(character)),
            sm.ambient_light(*AMBIENT_LIGHT)]


def build_world_packets(character, ids):
    """The packets of entering the world: the map in one, the player data and
    the light in the other."""
    messages = world_messages(character, ids)
    return [b"".join(messages[:2]), b"".join(messages[2:])]
