#!/usr/bin/env python3
"""A tiny game client for the stand-in's self-test: it writes the client's
requests as documented (login blocks included), logs in, and reads the server
messages the stand-in sends. Test tooling only."""

import json
import os
import socket
import struct
import time
import urllib.request

import dialogs
import protocol
import servermessages as sm
import wire


def text(value):
    data = value.encode("latin-1", errors="replace")
    return struct.pack("<H", len(data)) + data


def login_block_plaintext(xtea_key, character_name, challenge_value, challenge_byte,
                          client_type=5, session_key="", email="", password=""):
    """The login block before the random fill."""
    out = b"\x00" + xtea_key + b"\x00"
    if client_type == protocol.CLIENT_TYPE_ZELWATCH:
        out += text(email) + text(character_name) + text(password) + b"\x00\x00"
    else:
        out += text(session_key) + text(character_name)
    return out + struct.pack("<IB", challenge_value, challenge_byte & 0xFF)


def secondary_block_plaintext(session_key_hash, token):
    return b"\x00" + text(session_key_hash) + text(token)


def rsa_encrypt(plaintext, key):
    if len(plaintext) > protocol.RSA_BLOCK_SIZE:
        raise ValueError("login block plain text longer than the modulus")
    filled = plaintext + os.urandom(protocol.RSA_BLOCK_SIZE - len(plaintext))
    return pow(int.from_bytes(filled, "big"), key["e"], key["n"]).to_bytes(protocol.RSA_BLOCK_SIZE, "big")


def login_request(block, client_type=5, protocol_version=1334, client_version=1336,
                  version_text="13.36", extra_text="", connection_type=0):
    """The login request from its type byte on; block: the 128 encrypted bytes."""
    return (struct.pack("<BHHI", protocol.REQ_LOGIN, client_type, protocol_version & 0xFFFF, client_version)
            + text(version_text) + text(extra_text) + struct.pack("<B", connection_type) + block)


def secondary_login_request(block, connection_type=1):
    return struct.pack("<BB", protocol.REQ_SECONDARY_LOGIN, connection_type) + block


def post_json(url, document, timeout=30.0):
    """Returns (HTTP status, body text)."""
    request = urllib.request.Request(url, data=json.dumps(document, separators=(",", ":"), sort_keys=True)
                                     .encode("utf-8"), headers={"Content-Type": "application/json"})
    try:
        with urllib.request.urlopen(request, timeout=timeout) as reply:
            return reply.status, reply.read().decode("utf-8")
    except urllib.error.HTTPError as failure:
        return failure.code, failure.read().decode("utf-8", errors="replace")


# --- reading server messages ---------------------------------------------------------

class MessageReader(protocol.Reader):
    def decimal(self):
        precision = self.u8()
        return (self.u32() - 2147483647) / 10 ** precision

    def u64(self):
        return struct.unpack("<Q", self.raw(8))[0]

    def s8(self):
        return struct.unpack("<b", self.raw(1))[0]

    def s16(self):
        return struct.unpack("<h", self.raw(2))[0]

    def s32(self):
        return struct.unpack("<i", self.raw(4))[0]

    def boolean(self):
        return self.u8() != 0


def read_outfit(reader, with_addons_and_look):
    look = reader.u16()
    outfit = {"look": look}
    if look:
        outfit["colours"] = [reader.u8() for _ in range(4)]
        if with_addons_and_look:
            outfit["addons"] = reader.u8()
    elif with_addons_and_look:
        outfit["object"] = reader.u16()
    return outfit


def read_creature(reader, marker=sm.CREATURE_UNKNOWN):
    """A creature record after its marker: 97 a new creature, 98 a known
    one, 99 only its direction."""
    creature = {"marker": marker}
    if marker == sm.CREATURE_UNKNOWN:
        creature["replaces"] = reader.u32()
    creature["id"] = reader.u32()
    if marker == sm.CREATURE_UNKNOWN:
        creature["type"] = reader.u8()
        if creature["type"] == 3:
            creature["master"] = reader.u32()
        creature["name"] = reader.text()
    if marker != sm.CREATURE_TURN:
        creature["health"] = reader.u8()
    creature["direction"] = reader.u8()
    if marker != sm.CREATURE_TURN:
        creature["outfit"] = read_outfit(reader, True)
        creature["mount"] = read_outfit(reader, False)
        creature["light"] = (reader.u8(), reader.u8())
        creature["speed"] = reader.u16()
        creature["icons"] = [(reader.u8(), reader.u8(), reader.u16()) for _ in range(reader.u8())]
        creature["skull"], creature["party"] = reader.u8(), reader.u8()
        if marker == sm.CREATURE_UNKNOWN:
            creature["guild"] = reader.u8()
        creature["type"] = reader.u8()
        if creature["type"] == 3:
            creature["master"] = reader.u32()
        elif creature["type"] == 0:
            creature["vocation"] = reader.u8() % 10
        creature["npc_category"], creature["mark"], creature["inspection"] = reader.u8(), reader.u8(), reader.u8()
    creature["unpassable"] = reader.u8() != 0
    return creature


def read_new_creature(reader):
    return read_creature(reader, sm.CREATURE_UNKNOWN)


def read_full_outfit(reader):
    """An outfit with colours, add-ons and object look."""
    look = reader.u16()
    if look:
        return {"look": look, "colours": [reader.u8() for _ in range(4)], "addons": reader.u8()}
    return {"look": 0, "object": reader.u16()}


def read_available_outfits(reader, with_addons):
    entries = []
    for _ in range(reader.u16()):
        entry = {"look": reader.u16(), "name": reader.text()}
        if with_addons:
            entry["addons"] = reader.u8()
        entry["state"] = reader.u8()
        if entry["state"] == 1:
            entry["offer"] = reader.u32()
        entries.append(entry)
    return entries


def read_show_off_socket(reader):
    return {"position": (reader.u16(), reader.u16(), reader.u8()), "target_3": reader.u16(),
            "target_2": reader.u8(), "show_socket": reader.boolean(), "show_outfit": reader.boolean(),
            "direction": reader.u8()}


def read_outfit_dialog(reader):
    look = reader.u16()
    body = {"current": {"look": look}}
    if look:
        body["current"]["colours"] = [reader.u8() for _ in range(4)]
        body["current"]["addons"] = reader.u8()
    body["mount"] = {"look": reader.u16(), "colours": [reader.u8() for _ in range(4)]}
    body["summon"] = reader.u16()
    body["outfits"] = read_available_outfits(reader, True)
    body["mounts"] = read_available_outfits(reader, False)
    body["summons"] = read_available_outfits(reader, False)
    body["mode"] = reader.u8()
    body["mounted"] = reader.boolean()
    if body["mode"] == 0:
        body["random_mount"] = reader.boolean()
    elif body["mode"] == 3:
        body["value_9"] = reader.u32()
    elif body["mode"] in (4, 5):
        body["pairs"] = [(reader.u16(), reader.u16()) for _ in range(reader.u16())]
        if body["mode"] == 5:
            body["socket"] = read_show_off_socket(reader)
    return body


def read_podium(reader):
    body = {"podium": read_full_outfit(reader), "value": reader.u16()}
    with_names = reader.boolean()
    body["skins"] = []
    for _ in range(reader.u16()):
        skin = {"race": reader.u16()}
        if with_names:
            skin["name"] = reader.text()
            skin["outfit"] = read_full_outfit(reader)
        body["skins"].append(skin)
    body["socket"] = read_show_off_socket(reader)
    return body


def read_skills(reader):
    def skill():
        return (reader.u16(), reader.u16(), reader.u16(), reader.u16() / 100)

    def percent():
        return (reader.u16() / 100, reader.u16() / 100)

    body = {"skills": [skill() for _ in range(8)], "percent": [percent() for _ in range(4)]}
    body["boosts"] = [(reader.u8(), reader.s16()) for _ in range(reader.u8())]
    body["forge"] = [percent() for _ in range(4)]
    body["capacity"] = (reader.u32(), reader.u32())
    return body


def read_player_state(reader):
    mask, level = reader.u32(), reader.u8()
    states = [bit for bit in range(28) if mask & (1 << bit)]
    if 1 <= level <= 9:
        states.append(102 + level)
    return {"states": states}


def read_blessings_dialog(reader):
    body = {"charges": [(reader.u16(), reader.u8(), reader.u8()) for _ in range(reader.u8())],
            "promoted": reader.boolean(), "numbers": [reader.u8() for _ in range(4)]}
    for name in ("backpack", "items"):
        value = reader.u8()
        body[name] = (100, 100) if value == 255 else (value, value // 10)
    body["skull"], body["amulet"] = reader.boolean(), reader.boolean()
    body["history"] = [(reader.u32(), reader.u8(), reader.text()) for _ in range(reader.u8())]
    return body


# Blessing values in the order the blessings message lists its mask's bits.
BLESSING_ORDER = (1, 32, 64, 16, 4, 8, 2, 128, 256)


def read_state_message(opcode, reader):
    """The bodies of the own character's state, death, premium and dialogs;
    None for an opcode of another kind."""
    if opcode == sm.OP_DEAD:
        body = {"kind": reader.u8()}
        if body["kind"] == 0:
            body["fair_fight"] = reader.u8()
        body["flag"] = reader.boolean()
        return body
    if opcode == sm.OP_PLAYER_STATE:
        return read_player_state(reader)
    if opcode == sm.OP_CREATURE_OUTFIT:
        body = {"id": reader.u32(), "look": reader.u16()}
        if body["look"]:
            body["colours"], body["addons"] = [reader.u8() for _ in range(4)], reader.u8()
        else:
            body["object_look"] = reader.u16()
        body["mount"] = reader.u16()
        if body["mount"]:
            body["mount_colours"] = [reader.u8() for _ in range(4)]
        return body
    if opcode == dialogs.OP_EDIT_TEXT:
        return {"edit_id": reader.u32(), "object_id": reader.u16(), "maximum": reader.u16(), "text": reader.text(),
                "author": reader.text(), "recently_traded": reader.boolean(), "date": reader.text()}
    if opcode == dialogs.OP_BUG_REPORTS_ALLOWED:
        return {"state": reader.u8()}
    if opcode == sm.OP_CREATURE_SPEED:
        return {"id": reader.u32(), "base_speed": reader.u16(), "speed": reader.u16()}
    if opcode == sm.OP_SNAP_BACK:
        return {"direction": reader.u8()}
    if opcode == sm.OP_STOP:
        return {}
    if opcode == sm.OP_SET_TACTICS:
        return {"attack": reader.u8(), "chase": reader.boolean(), "secure": reader.boolean(), "pvp": reader.u8()}
    if opcode == sm.OP_OUTFIT:
        return read_outfit_dialog(reader)
    if opcode == sm.OP_CONFIGURE_CREATURE_PODIUM:
        return read_podium(reader)
    if opcode == sm.OP_PLAYER_SKILLS:
        return read_skills(reader)
    if opcode == sm.OP_SPELL_DELAY:
        return {"spell": reader.u16(), "delay": reader.u32()}
    if opcode == sm.OP_SPELL_GROUP_DELAY:
        return {"group": reader.u8(), "delay": reader.u32()}
    if opcode in (sm.OP_MULTI_USE_DELAY, sm.OP_SWITCH_PRESET):
        return {"value": reader.u32()}
    if opcode == sm.OP_BLESSINGS:
        mask, completion = reader.u16(), reader.u8()
        return {"blessings": [value for value in BLESSING_ORDER if mask & value == value],
                "completion": completion}
    if opcode == sm.OP_RESOURCE_BALANCE:
        kind = reader.u8()
        return {"kind": kind, "amount": reader.s32() if kind in (30, 60, 80) else reader.u64()}
    if opcode == sm.OP_HIRELING_NAME_CHANGE:
        return {"creature": reader.u32(), "object": reader.u32()}
    if opcode == sm.OP_PASSIVE_ABILITY_DATA:
        body = {"ability": reader.u8(), "kind": reader.u8()}
        if body["kind"] == 0:
            body["values"] = (reader.u32(), reader.u32(), reader.boolean())
        elif body["kind"] == 1:
            body["values"] = (reader.u8(), reader.u8())
        return body
    if opcode == sm.OP_SPELL_DATA_MODIFICATION:
        return {"modifications": [(reader.u16(), reader.u8(), reader.s32()) for _ in range(reader.u16())]}
    if opcode == sm.OP_PREMIUM_TRIGGER:
        return {"features": [reader.u8() for _ in range(reader.u8())]}
    if opcode == sm.OP_SHOW_MODAL_DIALOG:
        body = {"id": reader.u32(), "title": reader.text(), "text": reader.text()}
        body["buttons"] = [(reader.text(), reader.u8()) for _ in range(reader.u8())]
        body["choices"] = [(reader.text(), reader.u8()) for _ in range(reader.u8())]
        body["escape"], body["enter"], body["flag"] = reader.u8(), reader.u8(), reader.boolean()
        return body
    if opcode == sm.OP_BLESSINGS_DIALOG:
        return read_blessings_dialog(reader)
    for opcodes, read in area_readers():
        if opcode in opcodes:
            return read(opcode, reader)
    return read_chat_message(opcode, reader)


def area_readers():
    """The readers of the later areas' messages, by their opcodes."""
    return ((CYCLOPEDIA_OPCODES, read_cyclopedia_message), (COMMERCE_OPCODES, read_commerce_message),
            (WHEEL_OPCODES, read_wheel_message), (PREY_OPCODES, read_prey_message),
            (SOCIAL_OPCODES, read_social_message), (ANALYSER_OPCODES, read_analyser_message))


# --- cyclopedia ---------------------------------------------------------------------
CYCLOPEDIA_OPCODES = frozenset((97, 98, 115, 118, 119, 185, 189, 195, 198, 199, 213, 214, 215, 216, 217, 218, 230,
                                237))
UPGRADEABLE_TYPES = frozenset()


def _counted(reader, width, read_one):
    return [read_one() for _ in range(getattr(reader, width)())]


def read_inspected_object(reader, with_position):
    body = {"position": reader.u8()} if with_position else {}
    body["name"] = reader.text()
    body["thing"] = read_thing(reader, reader.u16(), object_classes())
    body["imbuements"] = _counted(reader, "u8", reader.u16)
    body["details"] = _counted(reader, "u8", lambda: (reader.text(), reader.text()))
    return body


def read_inspected_player(reader):
    return {"name": reader.text(), "outfit": read_full_outfit(reader),
            "details": _counted(reader, "u8", lambda: (reader.text(), reader.text()))}


def read_boss_slot(reader):
    if not reader.boolean():
        return {"locked": True, "unlock_points": reader.u32()}
    race = reader.u32()
    if race == 0:
        return {"locked": False, "race": 0}
    return {"locked": False, "race": race, "rarity": reader.u8(), "kills": reader.u32(), "loot_bonus": reader.u16(),
            "kill_bonus": reader.u8(), "grade": reader.u8(), "price": reader.u32(), "boosted": reader.boolean()}


def read_house(reader):
    h = {"id": reader.u32(), "rentable": reader.boolean(), "state": reader.u8()}
    s = h["state"]
    if s == 0:
        h["bidder"], h["own_bid"], h["bid_flags"] = reader.text(), reader.boolean(), reader.u8()
        if h["bidder"]:
            h["bid_end"], h["bid"] = reader.u32(), reader.u64()
        if h["own_bid"]:
            h["limit"] = reader.u64()
        return h
    if s not in (2, 3, 4):
        return h
    h["tenant"], h["paid_until"], h["own"] = reader.text(), reader.u32(), reader.boolean()
    if h["own"]:
        h["own_values"] = (reader.u8(), reader.u8())
    if s == 3:
        h.update(transfer_date=reader.u32(), new_owner=reader.text(), accepted=reader.boolean(), price=reader.u64(),
                 offered_to_me=reader.boolean())
        if h["offered_to_me"]:
            h["offered_values"] = (reader.u8(), reader.u8())
        if h["own"]:
            h["own_flag"] = reader.u8()
    elif s == 4:
        h["move_out_date"] = reader.u32()
        if h["own"]:
            h["own_flag"] = reader.u8()
    return h


def read_race(reader):
    r = {"id": reader.u16(), "name": reader.text(), "progress": reader.u8(), "kills": reader.u32(),
         "grades": (reader.u16(), reader.u16(), reader.u16())}
    g = r["progress"]
    if g == 0:
        return r
    r["difficulty"], r["rarity"] = reader.u8(), reader.u8()

    def loot():
        entry = {"type": reader.u16(), "rarity": reader.u8(), "flag": reader.boolean()}
        if entry["type"]:
            entry["name"], entry["drop"] = reader.text(), reader.u8()
        return entry
    r["loot"] = _counted(reader, "u8", loot)
    if g == 1:
        return r
    r.update(charm_points=reader.u16(), attack_range=reader.u8(), flag=reader.boolean(), hit_points=reader.u32(),
             experience=reader.u32(), speed=reader.u16(), armour=reader.u16(), mitigation=reader.decimal())
    if g == 2:
        return r
    r["resistances"] = _counted(reader, "u8", lambda: (reader.u8(), reader.s16()))
    r["locations"] = _counted(reader, "u16", reader.text)
    if g == 3:
        return r
    if reader.boolean():
        r["charm"] = (reader.u8(), reader.u32())
    else:
        r["charm_flag"] = reader.boolean()
    return r


def read_character_page(page, reader):
    """The bytes of one character-information page after its result byte."""
    u8, u16, u32, text, boolean = reader.u8, reader.u16, reader.u32, reader.text, reader.boolean
    if page == 0:
        return {"name": text(), "vocation": text(), "level": u16(), "outfit": read_full_outfit(reader),
                "flag": boolean(), "title": text()}
    if page == 1:
        b = {"experience": reader.u64(), "level": u16(), "level_percent": u8(), "boosts": [u16() for _ in range(5)],
             "store_boost": boolean(), "points": [u32() for _ in range(4)], "soul": u8(),
             "values": [u16() for _ in range(3)], "speed": (u16(), u16()), "capacity": (u32(), u32()),
             "free_capacity": u32()}
        b["skills"] = _counted(reader, "u8", lambda: (u8(), u16(), u16(), u16(), u16()))
        b["magic_boosts"] = _counted(reader, "u8", lambda: (u8(), reader.s16()))
        return b
    if page == 2:
        b = {"percent_skills": [(u16(), u16()) for _ in range(8)], "values": [u16() for _ in range(9)],
             "critical_chance": u8(), "critical_extra": u8(), "attack": u16(), "element": u8(),
             "converted_percent": u8(), "converted_element": u8(), "armour": u16(), "defence": u16(),
             "mitigation": reader.decimal()}
        b["reductions"] = _counted(reader, "u8", lambda: (u8(), reader.s16()))
        b["concoctions"] = _counted(reader, "u8", lambda: (u16(), u16()))
        return b
    if page == 3:
        return {"list_page": u16(), "pages": u16(), "entries": _counted(reader, "u16", lambda: (u32(), text()))}
    if page == 4:
        return {"list_page": u16(), "pages": u16(), "entries": _counted(reader, "u16", lambda: (u32(), text(), u8()))}
    if page == 5:
        def achievement():
            entry = {"id": u16(), "time": u32(), "secret": boolean()}
            if entry["secret"]:
                entry.update(name=text(), description=text(), grade=u8())
            return entry
        return {"points": u16(), "secrets": u16(), "entries": _counted(reader, "u16", achievement)}
    if page == 6:
        def detail():
            type_id = u16()
            return (type_id, u8() if type_id in UPGRADEABLE_TYPES else 0, u32())
        return {"lists": [_counted(reader, "u16", detail) for _ in range(5)]}
    if page == 7:
        b = {"outfits": _counted(reader, "u16", lambda: (u16(), text(), u8(), u8(), u32()))}
        if b["outfits"]:
            b["outfit_colours"] = tuple(u8() for _ in range(4))
        b["mounts"] = _counted(reader, "u16", lambda: (u16(), text(), u8(), u32()))
        if b["mounts"]:
            b["mount_colours"] = tuple(u8() for _ in range(4))
        b["skins"] = _counted(reader, "u16", lambda: (u16(), text(), u8(), u32()))
        return b
    if page == 8:
        b = {"xp_boost": u32(), "daily_bonus": u32(), "blessings": _counted(reader, "u8", lambda: (text(), u8())),
             "values": (u8(), u8(), u8(), boolean(), u8())}
        b["jobs"] = _counted(reader, "u8", u8)
        b["hireling_outfits"] = _counted(reader, "u8", lambda: (text(), u8()))
        b["house_objects"] = _counted(reader, "u16", lambda: (u16(), text(), u8()))
        return b
    if page == 9:
        return {"objects": _counted(reader, "u8", lambda: read_inspected_object(reader, True)),
                "player": read_inspected_player(reader)}
    if page == 10:
        if not boolean():
            return {"account": None}
        return {"account": (boolean(), boolean(), text(), _counted(reader, "u8", lambda: (u32(), text())))}
    if page == 11:
        return {"current": u8(), "titles": _counted(reader, "u8", lambda: (u8(), text(), text(), boolean(),
                                                                             boolean()))}
    return {}


def read_cyclopedia_message(opcode, reader):
    u8, u16, u32, text, boolean = reader.u8, reader.u16, reader.u32, reader.text, reader.boolean
    if opcode == 213:
        return {"classifications": _counted(reader, "u16", lambda: (text(), u16(), u16()))}
    if opcode == 214:
        def race():
            number, state = u16(), u8()
            return (number, state, u8() if state else None)
        return {"classification": text(), "races": _counted(reader, "u16", race)}
    if opcode == 215:
        return read_race(reader)
    if opcode == 216:
        def charm():
            entry = {"id": u8(), "name": text(), "description": text(), "kind": u8(), "price": u16(),
                     "unlocked": boolean()}
            entry["assignment"] = (u16(), u32()) if boolean() else None
            return entry
        return {"points": reader.s32(), "charms": _counted(reader, "u8", charm), "assignable": u8(),
                "races": _counted(reader, "u16", u16)}
    if opcode == 217:
        return {"race": u16()}
    if opcode == 185:
        return {"kind": u8(), "entries": _counted(reader, "u8", lambda: (u16(), u32(), u16(), u16(), u16(),
                                                                           boolean()))}
    if opcode == 189:
        return {"entries": _counted(reader, "u16", lambda: (u32(), reader.u64()))}
    if opcode == 97:
        return {"values": [u16() for _ in range(18)]}
    if opcode == 115:
        return {"entries": _counted(reader, "u16", lambda: (u32(), u8(), u32(), u8(), boolean()))}
    if opcode == 98:
        body = {"points": u32(), "next_points": u32(), "bonus": u16(), "next_bonus": u16(),
                "slots": [read_boss_slot(reader) for _ in range(3)]}
        body["selectable"] = _counted(reader, "u16", lambda: (u32(), u8())) if boolean() else None
        return body
    if opcode == 230:
        return {"race": u32()}
    if opcode == 237:
        return {"kind": u8(), "text": text()}
    if opcode == 119:
        return {"creature": u32(), "state": u8()}
    if opcode == 118:
        body = {"kind": u8(), "window": u8(), "value": u32()}
        body["objects"] = _counted(reader, "u8", lambda: read_inspected_object(reader, body["kind"] == 1))
        if body["kind"] == 1:
            body["player"] = read_inspected_player(reader)
        return body
    if opcode == 218:
        body = {"page": u8(), "result": u8()}
        if body["result"] == 0:
            body.update(read_character_page(body["page"], reader))
        return body
    if opcode == 198:
        return {"house": u32(), "values": [u8() for _ in range(6)], "first": _counted(reader, "u8", u32),
                "second": _counted(reader, "u16", u32)}
    if opcode == 199:
        return {"houses": _counted(reader, "u16", lambda: read_house(reader))}
    if opcode == 195:
        body = {"house": u32(), "action": u8(), "result": u8()}
        if body["action"] == 1 and body["result"] == 0:
            body["outbid"] = boolean()
        return body
    return None


def read_map_data(reader):
    """One cyclopedia map data part: {"kind", ...}."""
    def position():
        return (reader.u16(), reader.u16(), reader.u8())

    kind = reader.u8()
    body = {"kind": kind}
    if kind == 0:
        body.update(position=position(), icon=reader.u8(), text=reader.text())
    elif kind == 1:
        body["areas"] = [(reader.u16(), reader.u8(), reader.u8()) for _ in range(reader.u16())]
        body["second"] = [reader.u16() for _ in range(reader.u16())]
        body["third"] = [reader.u16() for _ in range(reader.u16())]
    elif kind == 2:
        body.update(position=position(), change=reader.u8())
    elif kind in (3, 4):
        body.update(value=reader.u16(), flag=reader.u8())
    elif kind == 5:
        body.update(area=reader.u16(), value=reader.u8())
        body["found"] = [(position(), reader.u8()) for _ in range(reader.u8())]
    elif kind == 6:
        body["position"] = position()
        body["areas"] = [reader.u16() for _ in range(reader.u8())]
    elif kind == 7:
        body["sub_areas"] = []
        for _ in range(reader.u8()):
            sub_area = reader.u16()
            races = [(reader.u16(), reader.boolean(), reader.u8()) for _ in range(reader.u8())]
            body["sub_areas"].append((sub_area, races))
    elif kind == 8:
        body.update(race=reader.u16(), known=reader.boolean())
    elif kind == 9:
        body["total"] = reader.u64()
        body["donations"] = [(reader.u16(), reader.boolean(), reader.u64()) for _ in range(reader.u8())]
    elif kind == 10:
        body["area"] = reader.u16()
    return body


def read_chat_message(opcode, reader):
    """Talk, server texts, channel lists, openings and events; None for
    another opcode."""
    if opcode == sm.OP_TALK:
        body = {"statement": reader.u32(), "speaker": reader.text()}
        if body["statement"]:
            body["flag"] = reader.boolean()
        body["level"], body["mode"] = reader.u16(), reader.u8()
        if body["mode"] in sm.TALK_POSITION_MODES:
            body["position"] = (reader.u16(), reader.u16(), reader.u8())
        elif body["mode"] in sm.TALK_CHANNEL_MODES:
            body["channel"] = reader.u16()
        body["text"] = reader.text()
        return body
    if opcode == sm.OP_MESSAGE:
        body = {"mode": reader.u8()}
        mode = body["mode"]
        if mode in sm.MESSAGE_S64_MODES | sm.MESSAGE_S32_MODES | sm.MESSAGE_DAMAGE_MODES:
            body["position"] = (reader.u16(), reader.u16(), reader.u8())
            body["value"] = reader.u64() if mode in sm.MESSAGE_S64_MODES else reader.s32()
            body["colour"] = reader.u8()
            if mode in sm.MESSAGE_DAMAGE_MODES:
                body["second"] = (reader.s32(), reader.u8())
        elif mode in sm.MESSAGE_CHANNEL_MODES:
            body["channel"] = reader.u16()
        body["text"] = reader.text()
        return body
    if opcode == sm.OP_CHANNELS:
        return {"channels": [(reader.u16(), reader.text()) for _ in range(reader.u8())]}
    if opcode in (sm.OP_OPEN_CHANNEL, sm.OP_OPEN_OWN_CHANNEL):
        body = {"channel": reader.u16(), "name": reader.text()}
        body["users"] = [reader.text() for _ in range(reader.u16())]
        body["invited"] = [reader.text() for _ in range(reader.u16())]
        return body
    if opcode == sm.OP_CLOSE_CHANNEL:
        return {"channel": reader.u16()}
    if opcode == sm.OP_PRIVATE_CHANNEL:
        return {"name": reader.text()}
    if opcode == sm.OP_CYCLOPEDIA_MAP_DATA:
        return read_map_data(reader)
    if opcode == sm.OP_TUTORIAL_HINT:
        return {"hint": reader.u8()}
    if opcode == sm.OP_SOUND_TRIGGER:
        body = {"kind": reader.u8()}
        if body["kind"] in (0, 1, 2):
            body["id"] = reader.u16()
        return body
    if opcode == sm.OP_UNJUSTIFIED_POINTS:
        return {"pairs": [(reader.u8(), reader.u8()) for _ in range(3)], "skull_days": reader.u8()}
    if opcode == sm.OP_CHANNEL_EVENT:
        return {"channel": reader.u16(), "name": reader.text(), "event": reader.u8()}
    return None


def object_classes(ids=None):
    """{object id: class} of the id table's objects that have a class."""
    ids = ids or protocol.load_ids()
    return {entry["id"]: entry["class"] for entry in ids["objects"].values() if entry.get("class")}


def read_thing(reader, value, classes):
    """One thing after its u16 id: a creature dict, an id, or (id, class,
    byte) for an object whose class adds data."""
    if value in (sm.CREATURE_UNKNOWN, sm.CREATURE_KNOWN, sm.CREATURE_TURN):
        return read_creature(reader, value)
    if value in classes:
        detail = reader.u8()
        if classes[value] == "container":
            for bit in (1, 2, 8):  # loot mask, amount, obtain mask follow their flag bits
                if detail & bit:
                    reader.u32()
        return (value, classes[value], detail)
    return value


def read_area(reader, area, reference_z, classes):
    """{coordinate: [things]} of the fields of an area that hold something."""
    (ox, oy, oz), (ex, ey, ez) = area
    total = ex * ey * ez if min(ex, ey, ez) > 0 else 0
    fields = {}
    index = 0
    while index < total:
        dx, dy = (index // ey) % ex, index % ey
        layer = (index // (ex * ey)) % ez
        dz = ez - 1 - layer if reference_z < 8 else layer
        floor = oz + dz
        coordinate = (ox + dx + (oz - floor), oy + dy + (oz - floor), floor)
        items = []
        while True:
            value = reader.u16()
            if value >= 0xFF00:
                index += value & 0xFF
                break
            if value != 0:
                items.append(read_thing(reader, value, classes))
        if items:
            fields[coordinate] = items
        if index >= total + 1:
            raise protocol.ProtocolError("skip count runs past the map area")
        index += 1
    return fields


def read_full_map(reader, classes=None):
    """Returns (position, {coordinate: [objects or creature dicts]}) read the
    way the client reads it. An object is its id, or (id, class, byte) for an
    object whose class (a {id: class} map, by default the id table's) adds the
    count, liquid or container-flags byte."""
    classes = object_classes() if classes is None else classes
    position = (reader.u16(), reader.u16(), reader.u8())
    return position, read_area(reader, sm.map_area(*position), position[2], classes)


def read_position_or_creature(reader):
    """The u16 0xFFFF and a creature id, or a coordinate and a stack position."""
    x = reader.u16()
    if x == 0xFFFF:
        return {"id": reader.u32()}
    return {"position": (x, reader.u16(), reader.u8()), "stack": reader.u8()}


def read_effects(reader):
    """The records of a graphical-effects message, as the client places them."""
    start = (reader.u16(), reader.u16(), reader.u8())
    offset, delay, records = 0, 0, []
    current = start
    while True:
        kind = reader.u8()
        if kind == 0:
            break
        if kind == 1:
            offset += reader.u8()
            current = (start[0] + offset % 18, start[1] + offset // 18, start[2])
        elif kind == 2:
            delay = reader.u16()
        elif kind == 3:
            records.append({"effect": reader.u16(), "at": current, "delay": delay})
            delay = 0
        elif kind in (4, 5):
            missile, dx, dy = reader.u16(), reader.s8(), reader.s8()
            other = (current[0] + dx, current[1] + dy, current[2])
            origin, target = (current, other) if kind == 4 else (other, current)
            records.append({"missile": missile, "from": origin, "to": target})
            delay = 0
        elif kind == 6:
            records.append({"sound": None, "at": current, "kind": reader.u8()})
            records[-1]["sound"] = reader.u16()
        elif kind == 7:
            source, sound_kind = reader.u8(), reader.u8()
            records.append({"sound": reader.u16(), "at": current, "source": source, "kind": sound_kind})
    return {"start": start, "records": records}


def answered(model, parse, sent, message):
    """(messages, outcome) of an area model handling one request: the
    messages it sent (collected in the list sent) read back."""
    del sent[:]
    outcome = model.handle(parse(message))
    return [m for data in sent for m in read_server_messages(data)], outcome


def read_server_messages(data, classes=None, view=None):
    """Splits a packet's message bytes into (opcode, fields) pairs for the
    messages the stand-in sends; classes as for read_full_map. view: a dict
    whose "position" the map messages set and move (as the client tracks its
    map position), needed for slices."""
    classes = object_classes() if classes is None else classes
    view = {} if view is None else view
    reader = MessageReader(data)
    messages = []
    while reader.remaining():
        opcode = reader.u8()
        if opcode in (sm.OP_PENDING_STATE_ENTERED, sm.OP_WORLD_ENTERED,
                      sm.OP_PING, sm.OP_PING_BACK):
            body = {}
        elif opcode in (sm.OP_LOGIN_ERROR, sm.OP_LOGIN_ADVICE,
                        sm.OP_READY_FOR_SECONDARY_CONNECTION):
            body = {"text": reader.text()}
        elif opcode == sm.OP_LOGIN_WAIT:
            body = {"text": reader.text(), "seconds": reader.u8()}
        elif opcode == sm.OP_LOGIN_CHALLENGE:
            body = {"value": reader.u32(), "byte": reader.u8()}
        elif opcode == sm.OP_LOGIN_SUCCESS:
            body = {"player_id": reader.u32(), "beat": reader.u16(), "a": reader.decimal(),
                    "b": reader.decimal(), "c": reader.decimal(), "pvp_frame": reader.u8(),
                    "expert_mode": reader.u8(), "store_url": reader.text(), "credit_packet": reader.u16(),
                    "world_type": reader.u8()}
        elif opcode == sm.OP_SESSION_END_INFORMATION:
            body = {"reason": reader.u8()}
        elif opcode == sm.OP_FULL_MAP:
            position, fields = read_full_map(reader, classes)
            view["position"] = position
            body = {"position": position, "fields": fields}
        elif opcode in SLICE_KINDS:
            kind = SLICE_KINDS[opcode]
            if "position" not in view:
                raise protocol.ProtocolError("map slice %d before a full map" % opcode)
            move = sm.SLICE_MOVES[kind]
            view["position"] = tuple(view["position"][i] + move[i] for i in range(3))
            body = {"position": view["position"],
                    "fields": read_area(reader, sm.slice_area(kind, *view["position"]), view["position"][2],
                                        classes)}
        elif opcode == sm.OP_FIELD_DATA:
            position = (reader.u16(), reader.u16(), reader.u8())
            body = {"position": position,
                    "fields": read_area(reader, (position, (1, 1, 1)), view.get("position", position)[2], classes)}
        elif opcode == sm.OP_CREATE_ON_MAP:
            body = {"position": (reader.u16(), reader.u16(), reader.u8()), "stack": reader.u8()}
            body["thing"] = read_thing(reader, reader.u16(), classes)
        elif opcode == sm.OP_CHANGE_ON_MAP:
            body = read_position_or_creature(reader)
            body["thing"] = read_thing(reader, reader.u16(), classes)
        elif opcode == sm.OP_DELETE_ON_MAP:
            body = read_position_or_creature(reader)
        elif opcode == sm.OP_MOVE_CREATURE:
            body = read_position_or_creature(reader)
            body["to"] = (reader.u16(), reader.u16(), reader.u8())
        elif opcode == sm.OP_GRAPHICAL_EFFECTS:
            body = read_effects(reader)
        elif opcode == sm.OP_REMOVE_GRAPHICAL_EFFECT:
            body = {"at": (reader.u16(), reader.u16(), reader.u8()), "effect": reader.u16()}
        elif opcode == sm.OP_PLAYER_DATA_BASIC:
            body = {"premium": reader.u8(), "premium_until": reader.u32(), "vocation": reader.u8(),
                    "flag": reader.u8()}
            body["spells"] = [reader.u16() for _ in range(reader.u16())]
            body["last_flag"] = reader.u8()
        elif opcode == sm.OP_PLAYER_DATA_CURRENT:
            body = {}
            for name, width in sm.PLAYER_DATA_CURRENT_LAYOUT:
                body[name] = reader.u8() if width == "bool" else getattr(reader, width)()
        elif opcode == sm.OP_AMBIENT_LIGHT:
            body = {"intensity": reader.u8(), "colour": reader.u8()}
        elif opcode in CONTAINER_OPCODES:
            body = read_container_message(opcode, reader, classes)
        else:
            body = read_state_message(opcode, reader)
            if body is None:
                raise protocol.ProtocolError("opcode %d is not one the stand-in sends" % opcode)
        messages.append((opcode, body))
    return messages


CONTAINER_OPCODES = (sm.OP_SET_INVENTORY, sm.OP_DELETE_INVENTORY, sm.OP_CONTAINER, sm.OP_CLOSE_CONTAINER,
                     sm.OP_CREATE_IN_CONTAINER, sm.OP_CHANGE_IN_CONTAINER, sm.OP_DELETE_IN_CONTAINER,
                     sm.OP_OBJECT_INFO, sm.OP_STASH, sm.OP_SPECIAL_CONTAINERS_AVAILABLE, sm.OP_DEPOT_SEARCH_RESULT,
                     sm.OP_DEPOT_SEARCH_DETAIL_LIST, sm.OP_CLOSE_DEPOT_SEARCH, sm.OP_LOOT_CONTAINERS,
                     sm.OP_PLAYER_INVENTORY)


def read_container_message(opcode, reader, classes):
    def thing():
        value = reader.u16()
        return read_thing(reader, value, classes) if value else None

    if opcode == sm.OP_SET_INVENTORY:
        return {"slot": reader.u8(), "thing": thing()}
    if opcode == sm.OP_DELETE_INVENTORY:
        return {"slot": reader.u8()}
    if opcode == sm.OP_CONTAINER:
        body = {"id": reader.u8(), "thing": thing(), "name": reader.text(), "slots": reader.u8(),
                "has_parent": reader.boolean(), "depot_search": reader.boolean(), "updatable": reader.boolean(),
                "paginated": reader.boolean(), "total": reader.u16(), "first": reader.u16()}
        body["objects"] = [thing() for _ in range(reader.u8())]
        body["filter"] = reader.u8()
        body["filters"] = [(reader.u8(), reader.text()) for _ in range(reader.u8())]
        return body
    if opcode == sm.OP_CLOSE_CONTAINER:
        return {"id": reader.u8()}
    if opcode in (sm.OP_CREATE_IN_CONTAINER, sm.OP_CHANGE_IN_CONTAINER, sm.OP_DELETE_IN_CONTAINER):
        return {"id": reader.u8(), "index": reader.u16(), "thing": thing()}
    if opcode == sm.OP_OBJECT_INFO:
        return {"objects": [(reader.u16(), reader.u8(), reader.text()) for _ in range(reader.u8())]}
    if opcode == sm.OP_PLAYER_INVENTORY:
        return {"owned": [(reader.u16(), reader.u8(), reader.u16()) for _ in range(reader.u16())]}
    if opcode == sm.OP_SPECIAL_CONTAINERS_AVAILABLE:
        return {"stash": reader.boolean(), "market": reader.boolean()}
    if opcode == sm.OP_DEPOT_SEARCH_RESULT:
        return {"entries": [(reader.u16(), reader.u16()) for _ in range(reader.u16())]}
    if opcode == sm.OP_DEPOT_SEARCH_DETAIL_LIST:
        body = {"type_id": reader.u16(), "depot_count": reader.u32()}
        body["depot"] = [thing() for _ in range(reader.u8())]
        body["inbox_count"] = reader.u32()
        body["inbox"] = [thing() for _ in range(reader.u8())]
        body["stash"] = [(reader.u16(), reader.u32()) for _ in range(reader.u8())]
        return body
    if opcode == sm.OP_CLOSE_DEPOT_SEARCH:
        return {}
    if opcode == sm.OP_LOOT_CONTAINERS:
        body = {"fallback": reader.boolean()}
        body["entries"] = [(reader.u8(), reader.u16(), reader.u16()) for _ in range(reader.u8())]
        return body
    counts = [(reader.u16(), reader.u32()) for _ in range(reader.u16())]
    return {"counts": counts, "free": reader.u16()}


SLICE_KINDS = {opcode: kind for kind, opcode in sm.SLICE_OPCODES.items()}


class GameConnection:
    """One connection of the tiny client to the stand-in's game server."""

    # A read waits this long for the stand-in's next packet: long enough
    # for two loaded cores; a test that asserts silence sets its own.
    def __init__(self, port, world_name, timeout=30.0):
        self.socket = socket.create_connection(("127.0.0.1", port), timeout=timeout)
        self.socket.sendall(world_name.encode("latin-1") + b"\n")
        self._frames = wire.FrameReader()
        self._decoder = None
        self._sequence = 0
        self.key = None
        self.view = {}
        self.received = []      # (monotonic receipt time, opcode, body) of every message read

    def close(self):
        self.socket.close()

    def _next_frame(self):
        while True:
            for frame in self._frames.frames():
                return frame
            data = self.socket.recv(65536)
            if not data:
                return None
            self._frames.feed(data)

    def read_plain(self):
        frame = self._next_frame()
        if frame is None:
            return None
        return read_server_messages(wire.strip_inner_length(frame[2]))

    def read_frame(self):
        """The next frame as it came: (sequence, compression kind, payload), or None once closed."""
        return self._next_frame()

    def read_packet(self):
        """(sequence, messages) of the next encrypted packet, or None once closed."""
        frame = self._next_frame()
        if frame is None:
            return None
        return self.decode(frame)

    def decode(self, frame):
        sequence, kind, payload = frame
        body = wire.strip_inner_length(wire.xtea_decrypt(payload, self.key))
        if kind != wire.COMPRESSION_NONE:
            if self._decoder is None:
                self._decoder = wire.make_decompressor(kind)
            body = self._decoder.decompress(body)
        messages = read_server_messages(body, view=self.view)
        now = time.monotonic()
        self.received += [(now, opcode, fields) for opcode, fields in messages]
        return sequence, messages

    def send_plain(self, message):
        """A login request: no inner length, no encryption."""
        self.socket.sendall(wire.frame(message, 0))

    def send(self, message, both=True):
        sequence = 0
        if both:
            self._sequence += 1
            sequence = self._sequence
        self.socket.sendall(wire.frame(wire.xtea_encrypt(wire.add_inner_length(message), self.key), sequence))

    def login(self, character_name, session_key, rsa_key, xtea_key=None, **request_fields):
        """Answers the challenge; returns the challenge fields."""
        challenge = self.read_plain()
        (opcode, fields), = challenge
        if opcode != sm.OP_LOGIN_CHALLENGE:
            raise protocol.ProtocolError("expected a login challenge, got %d" % opcode)
        self.key = xtea_key or os.urandom(16)
        block = rsa_encrypt(login_block_plaintext(self.key, character_name, fields["value"], fields["byte"],
                                                  session_key=session_key), rsa_key)
        self.send_plain(login_request(block, **request_fields))
        return fields


# --- commerce -------------------------------------------------------------------------
COMMERCE_OPCODES = frozenset((25, 122, 123, 124, 125, 126, 127, 128, 168, 203, 205, 223, 224, 225, 234, 242, 246,
                              247, 248, 249, 251, 252, 253, 254))
CUMULATIVE_OR_LIQUID = None


def read_tiered(reader):
    type_id = reader.u16()
    return (type_id, reader.u8()) if type_id in UPGRADEABLE_TYPES else (type_id, None)


def read_open_parameters(reader):
    kind = reader.u8()
    value = None
    if kind in (1, 3):
        value = reader.u8()
    elif kind == 2:
        value = (reader.text(), reader.text())
    elif kind == 4:
        value = reader.u32()
    elif kind == 5:
        value = reader.text()
    return {"kind": kind, "value": value, "sort": reader.u8(), "source": reader.u8()}


def read_visualisation(reader):
    kind = reader.u8()
    if kind == 0:
        return (kind, reader.text())
    if kind in (1, 3):
        return (kind, reader.u16())
    if kind == 2:
        return (kind, reader.u16(), tuple(reader.u8() for _ in range(4)))
    if kind == 4:
        return (kind, reader.u8(), reader.u16(), reader.u16(), tuple(reader.u8() for _ in range(4)))
    return (kind,)


def read_store_offer(reader):
    def quantity():
        q = {"id": reader.u32(), "amount": reader.u16(), "price": reader.u32(), "coin": reader.u8()}
        q["disabled"] = _counted(reader, "u8", reader.u16) if reader.boolean() else None
        q["state"] = reader.u8()
        if q["state"] == 2:
            # (price before the sale, its end); the end comes first on the wire.
            end = reader.u32()
            q["sale"] = (reader.u32(), end)
        return q
    o = {"name": reader.text(), "quantities": _counted(reader, "u8", quantity),
         "visualisation": read_visualisation(reader), "try_on": reader.u8(), "description": reader.text(),
         "number": reader.u16(), "value": reader.u32(), "flag": reader.boolean()}
    o["products"] = _counted(reader, "u16", lambda: (reader.text(), read_visualisation(reader)))
    return o


def read_market_offer(reader, kind, browsed):
    o = {"end": reader.u32(), "counter": reader.u16()}
    o["type"] = read_tiered(reader) if kind in (1, 2) else browsed
    o["amount"], o["price"] = reader.u16(), reader.u64()
    if kind == 1:
        o["state"] = reader.u8()
    elif kind != 2:
        o["name"] = reader.text()
    return o


def read_commerce_message(opcode, reader):
    u8, u16, u32, text, boolean = reader.u8, reader.u16, reader.u32, reader.text, reader.boolean
    if opcode == 25:
        return {"indicators": (boolean(), boolean())}
    if opcode == 168:
        return read_open_parameters(reader)
    if opcode == 122:
        body = {"trader": text(), "currency": u16(), "quest_flag": text()}
        body["offers"] = _counted(reader, "u16", lambda: (u16(), u8(), text(), u32(), u32(), u32()))
        return body
    if opcode == 123:
        return {"goods": _counted(reader, "u16", lambda: (u16(), u16()))}
    if opcode in (124, 127, 247):
        return {}
    if opcode in (125, 126):
        classes = object_classes()
        return {"name": text(), "objects": _counted(reader, "u8", lambda: read_thing(reader, u16(), classes))}
    if opcode == 128:
        kind = u8()
        body = {"kind": kind}
        if kind == 0:
            body.update(name=text(), level=u16(), vocation=u8(), outfit=read_full_outfit(reader), world_kind=u8(),
                        first=u32(), second=u32(), number=u16(),
                        conditions=_counted(reader, "u8", lambda: (text(), boolean())))
        elif kind in (1, 2):
            body["items"] = _counted(reader, "u16", lambda: read_tiered(reader) + (u32(),))
        elif kind == 3:
            body["categories"] = _counted(reader, "u8", lambda: (u8(), text(), _counted(
                reader, "u16", lambda: (u16(), text()))))
        elif kind == 4:
            body.update(number=u16(), texts=_counted(reader, "u8", text))
        return body
    if opcode == 203:
        body = {"id": u32(), "kind": u8()}
        if body["kind"] == 0:
            body["values"] = (u32(), text(), text(), reader.s32(), reader.u64(), struct.unpack("<q", reader.raw(8))[0])
        elif body["kind"] == 1:
            body["head"] = (text(), u32(), u32(), u32(), reader.u64(), reader.u64())
            body["children"] = _counted(reader, "u16", lambda: (u32(), text(), u8(),
                                                                 struct.unpack("<q", reader.raw(8))[0]))
        return body
    if opcode == 205:
        return {"prices": _counted(reader, "u16", lambda: read_tiered(reader) + (reader.u64(),))}
    if opcode == 223:
        return {"balance": (reader.s32(), reader.s32(), reader.s32()) if boolean() else None}
    if opcode in (224, 254):
        return {"kind": u8(), "text": text()}
    if opcode == 225:
        body = {"offer": u32(), "kind": u8()}
        if body["kind"] == 2:
            body["flag"] = boolean()
            body["worlds"] = _counted(reader, "u8", lambda: (text(), boolean(), boolean(), u8()))
            body["conditions"] = tuple(boolean() for _ in range(5))
        elif body["kind"] == 4:
            body["candidates"] = _counted(reader, "u8", lambda: (text(), text(), text(), u16()))
        elif body["kind"] == 6:
            body["question"] = text()
        return body
    if opcode == 234:
        return {"offer": u32(), "description": text()}
    if opcode == 242:
        return {"updating": not boolean()}
    if opcode == 246:
        return {"active_offers": u8(), "counts": _counted(reader, "u16", lambda: read_tiered(reader) + (u16(),))}
    if opcode == 248:
        body = {"type": read_tiered(reader), "texts": [text() for _ in range(23)]}
        day = lambda: (u32(), reader.u64(), reader.u64(), reader.u64())  # noqa: E731
        body["buy_days"] = _counted(reader, "u8", day)
        body["sell_days"] = _counted(reader, "u8", day)
        return body
    if opcode == 249:
        kind = u8()
        body = {"kind": kind, "type": read_tiered(reader) if kind == 3 else None}
        for side in ("buy", "sell"):
            count = u32()
            body[side] = [read_market_offer(reader, kind, body["type"]) for _ in range(count if count < 1 << 31
                                                                                         else 0)]
        return body
    if opcode == 251:
        return {"categories": _counted(reader, "u16", lambda: (text(), u8(), _counted(reader, "u8", text), text()))}
    if opcode == 252:
        body = {"category": text(), "selected": u32(), "sort": u8(), "filter_tags": _counted(reader, "u8", text),
                "active_tag": text(), "disabled_reasons": _counted(reader, "u16", text),
                "offers": _counted(reader, "u16", lambda: read_store_offer(reader))}
        if body["category"] == "Home":
            body["featured"] = _counted(reader, "u8", lambda: (text(), read_open_parameters(reader)))
            body["featured_byte"] = u8()
        elif body["category"] == "Search":
            body["more"] = boolean()
        return body
    if opcode == 253:
        return {"page": u32(), "pages": u32(), "entries": _counted(reader, "u8", lambda: (
            u32(), u32(), u8(), reader.s32(), u8(), text(), boolean()))}
    return None


# --- skill wheel and forge -------------------------------------------------------------------
WHEEL_OPCODES = frozenset((95, 134, 135, 136, 137, 138, 197))
TIERED_TYPES = frozenset((1007, 40003))


def read_forge_type(reader):
    type_id = reader.u16()
    return (type_id, reader.u8() if type_id in TIERED_TYPES else None)


def read_wheel_message(opcode, reader):
    u8, u16, u32, text, boolean = reader.u8, reader.u16, reader.u32, reader.text, reader.boolean
    if opcode == 95:
        body = {"creature": u32()}
        if not boolean():
            return body
        body.update(mode=u8(), vocation=u8(), points=(u16(), u16()), tiles=[u16() for _ in range(36)])
        body["bonus_objects"] = _counted(reader, "u16", u16)
        body["socketed"] = _counted(reader, "u8", u8)

        def gem():
            g = [u8(), boolean(), u8(), u8()]
            quality = g[3]
            g.append(tuple(u8() for _ in range({0: 1, 1: 2}.get(quality, 3))))
            return tuple(g)
        body["gems"] = _counted(reader, "u8", gem)
        return body
    if opcode == 197:
        return {"gem": u8()}
    if opcode == 134:
        body = {"gold_costs": _counted(reader, "u8", lambda: (u8(), _counted(reader, "u8", lambda: (
            u8(), reader.u64()))))}
        body["core_costs"] = _counted(reader, "u8", lambda: (u8(), u8()))
        body["convergence_fusion"] = _counted(reader, "u8", lambda: (u8(), reader.u64()))
        body["convergence_transfer"] = _counted(reader, "u8", lambda: (u8(), reader.u64()))
        body["values"] = [u16() if n in (4, 5) else u8() for n in range(13)]
        return body
    if opcode == 135:
        def fusion():
            return _counted(reader, "u8", lambda: read_forge_type(reader) + (u16(),))

        def transfer():
            return (_counted(reader, "u16", lambda: read_forge_type(reader) + (u16(),)),
                    _counted(reader, "u16", lambda: (u16(), u16())))
        return {"fusion": _counted(reader, "u16", fusion), "convergence_fusion": _counted(reader, "u16", fusion),
                "transfer": _counted(reader, "u8", transfer), "convergence_transfer": _counted(reader, "u8", transfer),
                "dust_limit": u16()}
    if opcode == 136:
        return {"page": u16(), "pages": u16(), "entries": _counted(reader, "u8", lambda: (u32(), u8(), text(),
                                                                                           boolean()))}
    if opcode == 137:
        return {}
    if opcode == 138:
        body = {"action": u8(), "convergence": boolean(), "success": boolean(), "source": read_forge_type(reader),
                "result": read_forge_type(reader), "bonus": u8()}
        if body["bonus"] == 2:
            body["cores"] = u8()
        elif 4 <= body["bonus"] <= 8:
            body["object"] = read_forge_type(reader)
        return body
    return None


# --- prey, imbuing, rewards, quests, exiva options, outfit memorial ---------------------------
PREY_OPCODES = frozenset((93, 169, 176, 186, 187, 201, 202, 208, 222, 226, 227, 228, 229, 231, 232, 233, 235, 236,
                          240, 241))


def read_name_and_outfit(reader):
    return (reader.text(), read_full_outfit(reader))


def read_imbuement(reader):
    i = {"id": reader.u32(), "name": reader.text(), "description": reader.text(), "group": reader.text(),
         "icon": reader.u16(), "duration": reader.u32(), "premium": reader.boolean()}
    i["sources"] = _counted(reader, "u8", lambda: (reader.u16(), reader.text(), reader.u16()))
    i.update(price=reader.u32(), chance=reader.u8(), protection=reader.u32())
    return i


def read_daily_reward(reader):
    kind = reader.u8()
    if kind == 1:
        return ("pick", reader.u8(), _counted(reader, "u8", lambda: (reader.u16(), reader.text(), reader.u32())))
    if kind != 2:
        return ("kind", kind)
    entries = []
    for _ in range(reader.u8()):
        entry = reader.u8()
        if entry == 1:
            entries.append(("object", reader.u16(), reader.text(), reader.u8()))
        elif entry == 2:
            entries.append(("wildcards", reader.u8()))
        elif entry == 3:
            entries.append(("xp", reader.u16()))
        else:
            entries.append(("other", entry))
    return ("fixed", entries)


def read_prey_message(opcode, reader):
    u8, u16, u32, text, boolean = reader.u8, reader.u16, reader.u32, reader.text, reader.boolean
    if opcode == 232:
        body = {"slot": u8(), "state": u8()}
        s = body["state"]
        if s == 0:
            body["unlock_option"] = u8()
        elif s == 2:
            body["creature"] = read_name_and_outfit(reader)
            body["bonus"] = (u8(), u16(), u8(), u16())
        elif s in (4, 6):
            body["bonus"] = (u8(), u16(), u8())
        if s in (3, 4):
            body["grid"] = _counted(reader, "u8", lambda: read_name_and_outfit(reader))
        elif s in (5, 6):
            body["races"] = _counted(reader, "u16", u16)
        body["reroll"], body["extend"] = u32(), u8()
        return body
    if opcode == 231:
        return {"slot": u8(), "seconds": u16()}
    if opcode == 233:
        return {"prices": (u32(), u8(), u8(), u32(), u32(), u8(), u8())}
    if opcode == 186:
        return {"races": _counted(reader, "u16", lambda: (u16(), u8())),
                "ratings": _counted(reader, "u8", lambda: (u8(), u8(), (u16(), u16()), (u16(), u16())))}
    if opcode == 187:
        body = {"slot": u8(), "state": u8()}
        s = body["state"]
        if s == 0:
            body["unlock_option"] = u8()
        elif s in (2, 3):
            body["races"] = _counted(reader, "u16", lambda: (u16(), boolean()))
        elif s in (4, 5):
            body["task"] = (u16(), boolean(), u16(), u16(), u8())
        body["reroll"] = u32()
        return body
    if opcode == 235:
        body = {"type": read_forge_type(reader)}
        body["slots"] = _counted(reader, "u8", lambda: (read_imbuement(reader), u32(), u32()) if boolean() else None)
        body["available"] = _counted(reader, "u16", lambda: read_imbuement(reader))
        body["needed"] = _counted(reader, "u32", lambda: (u16(), u16()))
        return body
    if opcode in (201, 227, 236):
        return {}
    if opcode == 93:
        classes = object_classes()
        return {"objects": _counted(reader, "u8", lambda: (u8(), read_thing(reader, u16(), classes), _counted(
            reader, "u8", lambda: (text(), u16(), u32(), boolean()) if boolean() else None)))}
    if opcode == 226:
        body = {"shrine": boolean(), "next": u32(), "day": u8(), "collectable": u8()}
        if body["collectable"]:
            body["text"] = text()
        body["streak"] = u8()
        if body["streak"] == 2:
            body["streak_end"] = u32()
        if body["streak"] in (1, 2):
            body["jokers"] = u16()
        body["last"] = u16()
        return body
    if opcode == 228:
        return {"days": _counted(reader, "u8", lambda: (read_daily_reward(reader), read_daily_reward(reader))),
                "bonuses": _counted(reader, "u8", lambda: (text(), u8())), "next": u8()}
    if opcode == 229:
        return {"entries": _counted(reader, "u8", lambda: (u32(), u8(), text(), u16()))}
    if opcode == 222:
        return {"collected": boolean()}
    if opcode == 169:
        return {"inside": boolean(), "active": boolean(), "text": text()}
    if opcode == 240:
        return {"lines": _counted(reader, "u16", lambda: (u16(), text(), boolean()))}
    if opcode == 241:
        return {"line": u16(), "flags": _counted(reader, "u8", lambda: (u16(), text(), text()))}
    if opcode == 208:
        if boolean():
            limit = u8()
            return {"limit": limit, "flags": _counted(reader, "u8", lambda: (u16(), text(), text(), text()))}
        return {"limit": None, "flags": [(u16(), text(), text())]}
    if opcode == 202:
        return {"flags": [boolean() for _ in range(6)], "lists": [_counted(reader, "u16", text) for _ in range(4)]}
    if opcode == 176:
        return {"golden_costs": [u32() for _ in range(3)],
                "golden_owners": [_counted(reader, "u16", text) for _ in range(3)],
                "token_prices": [u16() for _ in range(6)],
                "token_owners": [_counted(reader, "u16", text) for _ in range(3)]}
    return None


# --- social ----------------------------------------------------------------------------------------
SOCIAL_OPCODES = frozenset((44, 45, 116, 152, 177, 210, 211, 212))


def read_team_settings(reader):
    values = (reader.u16(), reader.u16(), reader.u8(), reader.u16(), reader.u16(), reader.u32())
    kind = reader.u8()
    return values + ((kind, tuple(reader.u16() for _ in range({1: 1, 2: 2, 3: 1}.get(kind, 0)))),)


def read_social_message(opcode, reader):
    u8, u16, u32, text, boolean = reader.u8, reader.u16, reader.u32, reader.text, reader.boolean
    if opcode == 210:
        return {"id": u32(), "name": text(), "description": text(), "icon": u32(), "notify": boolean(),
                "status": u8(), "groups": _counted(reader, "u8", u8)}
    if opcode == 211:
        return {"id": u32(), "status": u8()}
    if opcode == 212:
        return {"groups": _counted(reader, "u8", lambda: (u8(), text(), boolean())), "limit": u8()}
    if opcode == 152:
        return {"news": u32(), "flag": boolean()}
    if opcode == 44:
        body = {"result": u8()}
        if body["result"] == 0:
            body["settings"] = read_team_settings(reader)
            body["members"] = _counted(reader, "u16", lambda: (u32(), text(), u16(), u8(), u8()))
        return body
    if opcode == 45:
        body = {"result": u8()}
        if body["result"] == 0:
            body["teams"] = _counted(reader, "u16", lambda: (u32(), text(), read_team_settings(reader), u8()))
        return body
    if opcode == 116:
        kind = u8()
        body = {"kind": kind}
        if kind == 0:
            body["error"] = u8()
            if body["error"] == 1:
                body["text"] = text()
        elif kind == 2:
            body["friends"] = _counted(reader, "u16", lambda: (u32(), u32(), text(), text(), text(), text(), u16(),
                                                                read_full_outfit(reader), u8(), u32()))
        elif kind == 3:
            body["invitations"] = _counted(reader, "u16", lambda: (boolean(), u32(), text(), text(), text(), u32()))
        elif kind == 4:
            body["blacklist"] = _counted(reader, "u16", lambda: (u32(), text(), u32()))
        elif kind == 5:
            body.update(value=u32(), flags=(boolean(), boolean()))
            if boolean():
                body["account"] = (boolean(), u32(), boolean(), text(), _counted(reader, "u8", lambda: (u32(), text())))
            body["characters"] = _counted(reader, "u8", lambda: (u32(), text(), boolean(), text(), text(), text(),
                                                                  u16(), boolean(), read_full_outfit(reader)))
        elif kind == 6:
            body["badges"] = _counted(reader, "u8", lambda: (u32(), text(), text(), boolean(), boolean()))
        elif kind == 8:
            body["settings"] = _counted(reader, "u8", lambda: (u8(), boolean(), boolean(), boolean()))
        return body
    if opcode == 177:
        body = {"error": u8()}
        if body["error"]:
            return body
        body.update(worlds=_counted(reader, "u8", text), world=text(), world_types=_counted(reader, "u8", u8),
                    filter=reader.s8(), vocations=_counted(reader, "u8", lambda: (reader.s32(), text())),
                    vocation=reader.s32(), categories=_counted(reader, "u8", lambda: (u8(), text())), category=u8(),
                    page=u16(), pages=u16())
        body["entries"] = _counted(reader, "u8", lambda: (u32(), text(), text(), u8(), text(), u16(), boolean(),
                                                           struct.unpack("<q", reader.raw(8))[0]))
        body.update(own=reader.s8(), flag=boolean(), byte=u8(), time=u32())
        return body
    return None


# --- analysers ----------------------------------------------------------------------------------------
ANALYSER_OPCODES = frozenset((43, 175, 204, 206, 207, 209))


def read_analyser_message(opcode, reader):
    u8, u16, u32, text, boolean = reader.u8, reader.u16, reader.u32, reader.text, reader.boolean
    classes = object_classes()
    if opcode == 204:
        body = {"kind": u8(), "value": u32()}
        if body["kind"] != 0:
            body["element"] = u8()
        if body["kind"] == 2:
            body["source"] = text()
        return body
    if opcode == 206:
        return {"type": u16()}
    if opcode == 207:
        return {"thing": read_thing(reader, u16(), classes), "name": text()}
    if opcode == 209:
        return {"name": text(), "outfit": read_full_outfit(reader),
                "loot": _counted(reader, "u8", lambda: read_thing(reader, u16(), classes))}
    if opcode == 175:
        return {"values": (struct.unpack("<q", reader.raw(8))[0], struct.unpack("<q", reader.raw(8))[0])}
    if opcode == 43:
        body = {"session_seconds": u32(), "leader": u32(), "price_mode": u8(),
                "members": _counted(reader, "u8", lambda: (u32(), boolean(), reader.u64(), reader.u64(),
                                                            reader.u64(), reader.u64()))}
        body["names"] = _counted(reader, "u8", lambda: (u32(), text())) if boolean() else None
        return body
    return None
