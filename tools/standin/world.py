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
    """The character as it stands on its own field, in the outfit it plays
    with (not the one of the web list)."""
    look, (head, body, legs, feet), addons = character["game_outfit"]
    return sm.new_creature(character["creature_id"], character["name"], look, head=head, body=body, legs=legs,
                           feet=feet, addons=addons, vocation=character["vocation_id"])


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
    return {"premium": character.get("game_premium", True), "vocation": character["vocation_id"] % 10,
            "promoted": character["game_promoted"]}


def player_current(character):
    """Values of servermessages.player_data_current."""
    return {"hitpoints": 185, "max_hitpoints": 185, "capacity": 47000, "experience": 4200,
            "level": character["game_level"], "level_percent": 30, "experience_rate_1": 100,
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


# --- scenario "player-state" -----------------------------------------------------------
# After the world packets one more packet carries, in this order, one message
# of each own-character kind not sent yet (login success, world entered and
# both player-data messages came before), the spell modifications, a premium
# trigger and a modal dialog. The values are the stand-in's contract with the
# client's live-session test.

PLAYER_STATES = (0, 2, 14)                  # poisoned, electrified, protection zone
PLAYER_STATE_LEVEL = 3                      # adds the state 105
BASE_SPEED = 230
CURRENT_SPEED = 260
SNAP_BACK_DIRECTION = 3                     # west
TACTICS = (3, True, False, 2)               # defensive, chase, not secure, yellow hand
OUTFIT_DIALOG = {
    "current": (128, (10, 20, 30, 40), 1), "mount_look": 0, "mount_colours": (0, 0, 0, 0), "summon": 0,
    "outfits": ((128, "Citizen", 1, 0, 0), (129, "Wanderer", 3, 1, 4711)),
    "mounts": (), "summons": (), "mode": 0, "mounted": False, "random_mount": True,
}
PODIUM = {
    "podium": (0, (0, 0, 0, 0), 0, 150), "podium_value": 3,
    "skins": ((17, "Grey Wolf", 129, (1, 2, 3, 4), 0),),
    "socket": ((1001, 1000, 7), 5, 150, True, False, 2),
}
SKILLS = {
    "skills": ((12, 10, 11, 4550), (15, 14, 14, 1000), (16, 15, 15, 2000), (70, 68, 69, 3000),
               (17, 16, 16, 4000), (20, 19, 19, 5000), (65, 60, 61, 6000), (13, 12, 12, 7000)),
    "percent_skills": ((150, 100), (250, 200), (300, 300), (50, 25)),
    "boosts": ((1, 2), (7, -1)),
    "forge_skills": ((100, 100), (200, 150), (0, 0), (0, 0)),
    "total_capacity": 470000, "base_capacity": 450000,
}
SPELL_DELAY = (1, 2000)                     # exura, milliseconds
SPELL_GROUP_DELAY = (2, 1000)               # healing group, milliseconds
MULTI_USE_DELAY = 1500
BLESSINGS = ((1, 4), 2)                     # adventurer and wisdom of solitude, partial
SWITCH_PRESET = 4                           # the druid hotkey set
BANK_GOLD = (0, 1234567)                    # resource 0: bank gold
HIRELING_NAME_CHANGE = (0x40000001, 0x50000002)
PASSIVE_ABILITY = (1, 30, 120, True)        # ability 1, cooldown kind
SPELL_MODIFICATIONS = ((1, 0, 5), (6, 1, -1000), (1, 1, -500))
PREMIUM_FEATURES = (3, 6, 17)
MODAL_DIALOG = {
    "dialog_id": 4242, "title": "Ferry", "message": "Where do you want to go?",
    "buttons": (("Go", 1), ("Cancel", 2)), "choices": (("North Harbour", 10), ("South Cove", 11)),
    "escape_button": 2, "enter_button": 1, "flag": True,
}
# The answer to a request for the blessings dialog (every scenario).
BLESSINGS_DIALOG = {
    "charges": ((1, 1, 0), (4, 2, 1)), "promoted": True, "promotion_reduction": 30,
    "pvp_minimum": 20, "pvp_maximum": 40, "pve_loss": 50, "backpack_byte": 255, "items_byte": 57,
    "skull": False, "amulet": True, "history": ((1767225600, 0, "Used on death."),),
}


def player_state_messages(character):
    """The messages of the scenario "player-state", one bytes object each."""
    return [sm.player_state(PLAYER_STATES, PLAYER_STATE_LEVEL),
            sm.creature_speed(character["creature_id"], BASE_SPEED, CURRENT_SPEED),
            sm.snap_back(SNAP_BACK_DIRECTION),
            sm.single(sm.OP_STOP),
            sm.set_tactics(*TACTICS),
            sm.outfit_dialog(**OUTFIT_DIALOG),
            sm.configure_creature_podium(**PODIUM),
            sm.player_skills(**SKILLS),
            sm.spell_delay(*SPELL_DELAY),
            sm.spell_group_delay(*SPELL_GROUP_DELAY),
            sm.multi_use_delay(MULTI_USE_DELAY),
            sm.blessings(*BLESSINGS),
            sm.switch_preset(SWITCH_PRESET),
            sm.resource_balance(*BANK_GOLD),
            sm.hireling_name_change(*HIRELING_NAME_CHANGE),
            sm.passive_ability_cooldown(*PASSIVE_ABILITY),
            sm.spell_data_modification(SPELL_MODIFICATIONS),
            sm.premium_trigger(PREMIUM_FEATURES),
            sm.show_modal_dialog(**MODAL_DIALOG)]


# --- scenario "death" ------------------------------------------------------------------
# A regular death with the fair-fight number 70 (the client shows an unfair
# death at 70 %) and the flag set, in one packet; the pending state follows in
# the next. The server then waits: a client that entered the world again
# before the player accepts the death is at fault.
DEATH = (0, 70, True)


def death_packets():
    return [sm.dead(*DEATH), sm.single(sm.OP_PENDING_STATE_ENTERED)]
