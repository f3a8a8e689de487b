#!/usr/bin/env python3
"""Message bodies of the stand-in game server: what it writes (server
messages) and what it reads (the two login requests and the opcode of every
other request). Written from the documented byte layouts, sharing nothing with
the client's C++ code. All numbers little-endian.

Standard library only.
"""

import hashlib
import json
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# Server message opcodes the stand-in sends.
OP_PENDING_STATE_ENTERED = 10
OP_READY_FOR_SECONDARY_CONNECTION = 11
OP_WORLD_ENTERED = 15
OP_LOGIN_ERROR = 20
OP_LOGIN_ADVICE = 21
OP_LOGIN_WAIT = 22
OP_LOGIN_SUCCESS = 23
OP_SESSION_END_INFORMATION = 24
OP_PING = 29
OP_PING_BACK = 30
OP_LOGIN_CHALLENGE = 31
OP_FULL_MAP = 100
OP_AMBIENT_LIGHT = 130
OP_PLAYER_DATA_BASIC = 159
OP_PLAYER_DATA_CURRENT = 160

# Client request types the stand-in reacts to.
REQ_LOGIN = 10
REQ_SECONDARY_LOGIN = 11
REQ_ENTER_WORLD = 15
REQ_QUIT_GAME = 20
REQ_CONNECTION_PING_BACK = 28
REQ_PING = 29
REQ_PING_BACK = 30

REQUEST_NAMES = {
    REQ_LOGIN: "Login",
    REQ_SECONDARY_LOGIN: "SecondaryLogin",
    REQ_ENTER_WORLD: "EnterWorld",
    REQ_QUIT_GAME: "QuitGame",
    REQ_CONNECTION_PING_BACK: "ConnectionPingBack",
    REQ_PING: "Ping",
    REQ_PING_BACK: "PingBack",
}

CLIENT_TYPE_ZELWATCH = 4
RSA_BLOCK_SIZE = 128

# Creature markers in a field's object list; never object type ids.
CREATURE_UNKNOWN = 97
CREATURE_KNOWN = 98
CREATURE_TURN = 99


class ProtocolError(ValueError):
    """A request that does not follow the documented layout."""


# --- writing ---------------------------------------------------------------------

class Writer:
    def __init__(self):
        self._out = bytearray()

    def u8(self, value):
        self._out += struct.pack("<B", value & 0xFF)
        return self

    def u16(self, value):
        self._out += struct.pack("<H", value & 0xFFFF)
        return self

    def u32(self, value):
        self._out += struct.pack("<I", value & 0xFFFFFFFF)
        return self

    def u64(self, value):
        self._out += struct.pack("<Q", value & 0xFFFFFFFFFFFFFFFF)
        return self

    def boolean(self, value):
        return self.u8(1 if value else 0)

    def text(self, value):
        """u16 count, then Latin-1 bytes; characters Latin-1 lacks become '?'."""
        data = value.encode("latin-1", errors="replace")
        if len(data) > 0xFFFF:
            raise ValueError("text of %d characters does not fit a 16-bit count" % len(data))
        self.u16(len(data))
        self._out += data
        return self

    def decimal(self, value, precision):
        """u8 precision p, u32 value * 10^p + 2147483647."""
        self.u8(precision)
        return self.u32(int(round(value * 10 ** precision)) + 2147483647)

    def coordinate(self, x, y, z):
        return self.u16(x).u16(y).u8(z)

    def raw(self, data):
        self._out += data
        return self

    def bytes(self):
        return bytes(self._out)


def login_challenge(challenge_value, challenge_byte):
    return Writer().u8(OP_LOGIN_CHALLENGE).u32(challenge_value).u8(challenge_byte).bytes()


def login_error(message):
    return Writer().u8(OP_LOGIN_ERROR).text(message).bytes()


def login_advice(message):
    return Writer().u8(OP_LOGIN_ADVICE).text(message).bytes()


def login_wait(message, retry_seconds):
    return Writer().u8(OP_LOGIN_WAIT).text(message).u8(retry_seconds).bytes()


def login_success(player_id, beat=50, speed_a=800.0, speed_b=200.0, speed_c=-4000.0,
                  can_change_pvp_frame=True, expert_mode_button=True,
                  store_image_url="http://127.0.0.1/store/", credit_packet_size=25, world_type=0):
    return (Writer().u8(OP_LOGIN_SUCCESS).u32(player_id).u16(beat)
            .decimal(speed_a, 3).decimal(speed_b, 3).decimal(speed_c, 3)
            .boolean(can_change_pvp_frame).boolean(expert_mode_button)
            .text(store_image_url).u16(credit_packet_size).u8(world_type).bytes())


def single(opcode):
    """The messages without a body: pending state, world entered, ping, ping-back."""
    return bytes([opcode])


def ready_for_secondary_connection(token):
    return Writer().u8(OP_READY_FOR_SECONDARY_CONNECTION).text(token).bytes()


def session_end_information(reason):
    return Writer().u8(OP_SESSION_END_INFORMATION).u8(reason).bytes()


def ambient_light(intensity, colour):
    return Writer().u8(OP_AMBIENT_LIGHT).u8(intensity).u8(colour).bytes()


def player_data_basic(premium=True, premium_until=0, vocation=1, promoted=False,
                      flag=False, spells=(), last_flag=False):
    writer = (Writer().u8(OP_PLAYER_DATA_BASIC).boolean(premium).u32(premium_until)
              .u8(vocation + (10 if promoted else 0)).boolean(flag).u16(len(spells)))
    for spell in spells:
        writer.u16(spell)
    return writer.boolean(last_flag).bytes()


def player_data_current(values):
    """values: dict of the 21 fields by name (see PLAYER_DATA_CURRENT_LAYOUT)."""
    writer = Writer().u8(OP_PLAYER_DATA_CURRENT)
    for name, width in PLAYER_DATA_CURRENT_LAYOUT:
        value = values.get(name, 0)
        if width == "bool":
            writer.boolean(value)
        else:
            getattr(writer, width)(value)
    return writer.bytes()


PLAYER_DATA_CURRENT_LAYOUT = (
    ("hitpoints", "u32"), ("max_hitpoints", "u32"), ("capacity", "u32"),
    ("experience", "u64"), ("level", "u16"), ("level_percent", "u8"),
    ("experience_rate_1", "u16"), ("experience_rate_2", "u16"),
    ("experience_rate_3", "u16"), ("experience_rate_4", "u16"),
    ("mana", "u32"), ("max_mana", "u32"), ("soul", "u8"),
    ("value_14", "u16"), ("value_15", "u16"), ("value_16", "u16"),
    ("value_17", "u16"), ("value_18", "u16"), ("flag_19", "bool"),
    ("mana_shield", "u32"), ("max_mana_shield", "u32"),
)


# --- creatures and the map -----------------------------------------------------------

def new_creature(creature_id, name, outfit, creature_type=0, health=100, direction=2,
                 head=0, body=0, legs=0, feet=0, addons=0, light=(0, 0), speed=220,
                 vocation=1, unpassable=True):
    """An unknown creature as it stands in a field's object list: the marker 97
    and the creature data that marker introduces. Players only (type 0) or
    monsters and NPCs (1, 2); summons are not needed here."""
    writer = Writer().u16(CREATURE_UNKNOWN).u32(0).u32(creature_id).u8(creature_type).text(name)
    writer.u8(health).u8(direction)
    # Outfit with colours, add-ons and object look.
    writer.u16(outfit).u8(head).u8(body).u8(legs).u8(feet).u8(addons)
    # Mount, colours only: look type 0 ends it.
    writer.u16(0)
    writer.u8(light[0]).u8(light[1]).u16(speed)
    writer.u8(0)                        # no icons
    writer.u8(0).u8(0).u8(0)            # skull, party, guild
    writer.u8(creature_type)
    if creature_type == 0:
        writer.u8(vocation)
    writer.u8(0).u8(0).u8(0)            # NPC speech category and two values
    writer.boolean(unpassable)
    return writer.bytes()


def map_area(x, y, z):
    """Origin and extent of the volume the client keeps around (x, y, z)."""
    first_floor = 0 if z <= 7 else z - 2
    if z <= 7:
        floors = 8
    elif z >= 14:
        floors = 18 - z
    else:
        floors = 5
    shift = z - first_floor
    return (x - 8 + shift, y - 6 + shift, first_floor), (18, 14, floors)


def map_field_order(x, y, z):
    """The coordinates of the full-map fields in wire order: y fastest, then x,
    then the floors (deepest first above ground, highest first below it)."""
    (ox, oy, oz), (ex, ey, ez) = map_area(x, y, z)
    order = []
    for index in range(ex * ey * ez):
        dx = (index // ey) % ex
        dy = index % ey
        layer = (index // (ex * ey)) % ez
        dz = ez - 1 - layer if z < 8 else layer
        floor = oz + dz
        order.append((ox + dx + (oz - floor), oy + dy + (oz - floor), floor))
    return order


def encode_fields(fields):
    """fields: one bytes object per field in wire order, holding its encoded
    objects (empty for an empty field). Empty fields after a field are folded
    into its end marker's skip count (at most 255 each)."""
    out = bytearray()
    index = 0
    total = len(fields)
    while index < total:
        out += fields[index]
        skip = 0
        while skip < 255 and index + 1 + skip < total and not fields[index + 1 + skip]:
            skip += 1
        out += struct.pack("<H", 0xFF00 | skip)
        index += 1 + skip
    return bytes(out)


def full_map(x, y, z, content):
    """content: function (cx, cy, cz) -> encoded objects of that field (bytes)."""
    fields = [content(cx, cy, cz) for (cx, cy, cz) in map_field_order(x, y, z)]
    return Writer().u8(OP_FULL_MAP).coordinate(x, y, z).raw(encode_fields(fields)).bytes()


# --- reading ------------------------------------------------------------------------

class Reader:
    def __init__(self, data):
        self._data = data
        self._pos = 0

    def _take(self, count):
        if self._pos + count > len(self._data):
            raise ProtocolError("%d bytes wanted at position %d of %d" % (count, self._pos, len(self._data)))
        chunk = self._data[self._pos:self._pos + count]
        self._pos += count
        return chunk

    def u8(self):
        return self._take(1)[0]

    def u16(self):
        return struct.unpack("<H", self._take(2))[0]

    def u32(self):
        return struct.unpack("<I", self._take(4))[0]

    def text(self):
        return self._take(self.u16()).decode("latin-1")

    def raw(self, count):
        return self._take(count)

    def remaining(self):
        return len(self._data) - self._pos


def load_rsa_key(path=None):
    with open(path or os.path.join(HERE, "demo_rsa_key.json")) as key_file:
        key = json.load(key_file)
    exponent = key["e"] if isinstance(key["e"], int) else int(key["e"], 16)
    return {"n": int(key["n"], 16), "e": exponent, "d": int(key["d"], 16)}


def rsa_decrypt(block, key):
    """Raw RSA: the block is one big-endian number below the modulus."""
    if len(block) != RSA_BLOCK_SIZE:
        raise ProtocolError("RSA block of %d bytes" % len(block))
    number = int.from_bytes(block, "big")
    if number >= key["n"]:
        raise ProtocolError("RSA block is not below the modulus")
    return pow(number, key["d"], key["n"]).to_bytes(RSA_BLOCK_SIZE, "big")


def parse_login_request(message, key):
    """message: the request from its type byte on. Returns a dict of the clear
    fields and the decrypted block; raises ProtocolError when it is malformed."""
    reader = Reader(message)
    if reader.u8() != REQ_LOGIN:
        raise ProtocolError("not a login request")
    request = {
        "client_type": reader.u16(),
        "protocol_version": reader.u16(),
        "client_version": reader.u32(),
        "version_text": reader.text(),
        "asset_checksum": reader.text(),
        "connection_type": reader.u8(),
    }
    block = reader.raw(RSA_BLOCK_SIZE)
    if reader.remaining():
        raise ProtocolError("%d bytes after the login block" % reader.remaining())
    plain = Reader(rsa_decrypt(block, key))
    if plain.u8() != 0:
        raise ProtocolError("login block does not start with a zero byte (wrong key?)")
    request["xtea_key"] = plain.raw(16)
    if plain.u8() != 0:
        raise ProtocolError("login block lacks the zero byte after the key")
    if request["client_type"] == CLIENT_TYPE_ZELWATCH:
        request["email"] = plain.text()
        request["character_name"] = plain.text()
        request["password"] = plain.text()
        if plain.u16() != 0:
            raise ProtocolError("login block lacks the empty text after the password")
    else:
        request["session_key"] = plain.text()
        request["character_name"] = plain.text()
    request["challenge_value"] = plain.u32()
    request["challenge_byte"] = plain.u8()
    return request


def parse_secondary_login_request(message, key):
    reader = Reader(message)
    if reader.u8() != REQ_SECONDARY_LOGIN:
        raise ProtocolError("not a secondary login request")
    request = {"connection_type": reader.u8()}
    block = reader.raw(RSA_BLOCK_SIZE)
    if reader.remaining():
        raise ProtocolError("%d bytes after the secondary login block" % reader.remaining())
    plain = Reader(rsa_decrypt(block, key))
    if plain.u8() != 0:
        raise ProtocolError("secondary login block does not start with a zero byte (wrong key?)")
    request["session_key_hash"] = plain.text()
    request["secondary_token"] = plain.text()
    return request


def session_key_hash(session_key):
    """Upper-case hexadecimal SHA-1 of the web session key's Latin-1 bytes."""
    return hashlib.sha1(session_key.encode("latin-1", errors="replace")).hexdigest().upper()


def load_ids(path=None):
    with open(path or os.path.join(HERE, "ids.json")) as ids_file:
        return json.load(ids_file)
