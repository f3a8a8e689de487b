#!/usr/bin/env python3
"""What the stand-in game server reads: the two login requests with their RSA
blocks and the type of every other request, and the files it loads (demo key,
type ids). Written from the documented byte layouts, sharing nothing with the
client's C++ code. All numbers little-endian. What it writes is in
servermessages.py.

Standard library only.
"""

import hashlib
import json
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# Client request types the stand-in reacts to.
REQ_LOGIN = 10
REQ_SECONDARY_LOGIN = 11
REQ_ENTER_WORLD = 15
REQ_QUIT_GAME = 20
REQ_CONNECTION_PING_BACK = 28
REQ_PING = 29
REQ_PING_BACK = 30
REQ_BLESSINGS_DIALOG = 207
REQ_ANSWER_MODAL_DIALOG = 249

REQUEST_NAMES = {
    REQ_LOGIN: "Login",
    REQ_SECONDARY_LOGIN: "SecondaryLogin",
    REQ_ENTER_WORLD: "EnterWorld",
    REQ_QUIT_GAME: "QuitGame",
    REQ_CONNECTION_PING_BACK: "ConnectionPingBack",
    REQ_PING: "Ping",
    REQ_PING_BACK: "PingBack",
    REQ_BLESSINGS_DIALOG: "BlessingsDialog",
    REQ_ANSWER_MODAL_DIALOG: "AnswerModalDialog",
    # Requests of the object, creature and player actions, named in the
    # transcript only.
    115: "Teleport",
    120: "MoveObject",
    125: "TradeObject",
    131: "UseTwoObjects",
    132: "UseOnCreature",
    133: "TurnObject",
    134: "ConfigureShowOffSocket",
    139: "ToggleWrapState",
    140: "Look",
    141: "LookAtCreature",
    142: "JoinAggression",
    159: "SetCreaturePodiumConfiguration",
    160: "SetTactics",
    161: "Attack",
    162: "Follow",
    163: "InviteToParty",
    164: "JoinParty",
    165: "RevokeInvitation",
    166: "PassLeadership",
    167: "LeaveParty",
    168: "ShareExperience",
    203: "BrowseField",
    206: "InspectPlayer",
    210: "GetOutfit",
    211: "SetOutfit",
    212: "Mount",
    236: "SetHirelingName",
    237: "RequestResourceBalance",
    238: "Greet",
}

CLIENT_TYPE_ZELWATCH = 4
RSA_BLOCK_SIZE = 128


class ProtocolError(ValueError):
    """A request that does not follow the documented layout."""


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


def begin_request(message, names, area):
    """A reader past the type byte of one area's request, and its fields
    so far; raises ProtocolError for a type the area does not decode."""
    reader = Reader(message)
    request = reader.u8()
    if request not in names:
        raise ProtocolError("request %d is no %s request" % (request, area))
    return reader, {"type": request, "request": names[request]}


def end_request(reader, fields):
    """The decoded fields, once no byte is left over."""
    if reader.remaining():
        raise ProtocolError("%d bytes after the %s request" % (reader.remaining(), fields["request"]))
    return fields
