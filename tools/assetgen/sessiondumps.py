#!/usr/bin/env python3
"""Session-dump files of the format's edge cases: headers of versions 3 to
7, one malformed file per error a reader raises, and the structural faults
(a record length below 5, a message record running past its packet, a
payload over 65,535 bytes, a packet cut off). The messages are the
stand-in's own (tools/standin/servermessages.py). A short dump of
message format 1 holds serialized message envelopes written by the
generator's own protocol-buffer writer. Each file comes with its packets and
what a reader should make of it, for the manifest. Standard library only.
"""

import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "standin"))
import servermessages as sm  # noqa: E402
import pbwire  # noqa: E402
import schemas as S  # noqa: E402

TUTORIAL_FILE = "tutorial.dump"
TUTORIAL_DURATION_MS = 120000
FORMAT1_FILE = "format1.dump"
CATALOG_FILE = "tutorial-catalog.json"
# The tutorial's catalogue, dump and hints are compiled into the client under
# this resource prefix, and the catalogue's addresses point there.
TUTORIAL_RESOURCE_PREFIX = ":/tutorial"

FOLDER = "sessiondumps"
CLIENT_VERSION = 1334
SERVER, CLIENT = b"m", b"c"
OK = "ok"


def u8(value):
    return struct.pack("<B", value)


def u16(value):
    return struct.pack("<H", value)


def u32(value):
    return struct.pack("<I", value & 0xFFFFFFFF)


def text(value):
    data = value.encode("latin-1", errors="replace")
    if len(data) > 0xFF:
        raise ValueError("a session-dump text holds at most 255 bytes")
    return u8(len(data)) + data


def header(version, message_format=0, assets="", timestamp=0, world="Standin", login_value=0,
           character="Aldo Vance", magic=b"dmp"):
    """The magic, H and the header fields of the version; assets is a text
    from version 7 on and a number (given as its decimal text) in 4 to 6."""
    fields = u16(version) + u32(CLIENT_VERSION)
    if version >= 6:
        fields += u8(message_format)
    if version >= 7:
        fields += text(assets)
    elif version >= 4:
        fields += u32(int(assets or "0"))
    fields += u32(timestamp) + text(world) + u32(login_value) + text(character)
    if version >= 5:
        fields += u8(0) + text("") + u16(0) + u16(0)
    return magic + u16(len(fields)) + fields


def record(message, kind=SERVER):
    return kind + u16(len(message)) + message


def packet(time_ms, records, packet_type=1, length=None):
    payload = b"".join(records)
    return b"p" + u32(5 + len(payload) if length is None else length) + u8(packet_type) + u32(time_ms) + payload


def _describe(version, packets, outcome, **extra):
    entry = {"version": version, "packets": [{"time": t, "opcodes": opcodes} for t, opcodes in packets],
             "outcome": outcome}
    entry.update(extra)
    return entry


PING = sm.single(sm.OP_PING)


def dumps(ids):
    """({relative path: bytes}, {file name: description})."""
    hint = sm.tutorial_hint(3)
    body = [packet(0, [record(PING)]), packet(250, [record(hint), record(bytes([29]), CLIENT)])]
    packets = [(0, [29]), (250, [220, 29])]
    files, manifest = {}, {}

    def add(name, data, description):
        files["%s/%s" % (FOLDER, name)] = data
        manifest[name] = description

    for version in (3, 4, 5, 6, 7):
        assets = {4: "123", 5: "4294967295", 6: "7"}.get(version, "0123abcd" if version == 7 else "")
        expected_assets = {4: "123", 5: "-1", 6: "7", 7: "0123abcd"}.get(version, "")
        add("header-v%d.dump" % version,
            header(version, assets=assets, timestamp=1767225600, login_value=0x10000001) + b"".join(body),
            _describe(version, packets, OK, assets=expected_assets, timestamp=1767225600,
                      login_value=0x10000001, message_format=0, world="Standin", character="Aldo Vance"))
    add("short-file.dump", b"dmp\x01", _describe(None, [], "waits: no header yet (fewer than 5 bytes), no error"))
    add("bad-magic.dump", header(7, magic=b"dmx") + b"".join(body),
        _describe(None, [], "Magic bytes of sessiondump are invalid"))
    add("bad-packet-magic.dump", header(7) + body[0] + b"q" + body[1][1:],
        _describe(7, packets[:1], "Magic byte of sessiondump packet is invalid"))
    add("bad-packet-type.dump", header(7) + body[0] + packet(250, [record(hint)], packet_type=3),
        _describe(7, packets[:1], "Packet type of sessiondump packet is invalid"))
    add("bad-message-kind.dump", header(7) + body[0] + packet(250, [record(hint, kind=b"x")]),
        _describe(7, packets[:1], "Invalid magic bytes in message header"))
    # A tutorial hint with a byte too many: its reader stops one byte short of the record's end.
    add("message-not-consumed.dump", header(7) + body[0] + packet(250, [record(hint + b"\x00")]),
        _describe(7, packets[:1], "Sessiondump message was not consumed completely"))
    add("packet-type-2.dump", header(7) + packet(0, [record(PING)], packet_type=2),
        _describe(7, [(0, [29])], OK))
    add("empty-payload.dump", header(7) + packet(0, []) + packet(10, [record(PING)]),
        _describe(7, [(0, []), (10, [29])], OK))
    add("length-below-5.dump", header(7) + packet(0, [record(PING)], length=3),
        _describe(7, [], "error: packet length below 5"))
    past = b"m" + u16(40) + PING
    add("record-past-packet.dump", header(7) + packet(0, [past]) + packet(10, [record(PING)]),
        _describe(7, [], "error: message record runs past its packet"))
    big = [record(bytes([sm.OP_PING]) + bytes(40000)), record(bytes([sm.OP_PING]) + bytes(30000))]
    add("payload-over-65535.dump", header(7) + packet(0, big),
        _describe(7, [], "error: payload of %d bytes over 65,535" % sum(len(r) for r in big)))
    add(TUTORIAL_FILE, *tutorial_dump(ids))
    add(FORMAT1_FILE, *format1_dump())
    whole = header(7) + body[0] + body[1]
    add("cut-packet.dump", whole[:-4],
        _describe(7, packets[:1], "waits: the last packet is cut off, no error"))
    return files, manifest


# --- the tutorial dump -------------------------------------------------------------------
# Steps of the tutorial character, one a second from 2 s on: round the
# square south-east of the spawn, twice.
TUTORIAL_STEPS = ((1, 0), (1, 0), (0, 1), (0, 1), (-1, 0), (-1, 0), (0, -1), (0, -1)) * 2
# What the player says to the NPC, and when (ms).
TUTORIAL_TALK = ((30000, "hi"), (36000, "job"), (42000, "lamps"), (48000, "bye"))


def _step_messages(state, dx, dy):
    """One step of the stand-in's walking world as single messages: the
    move, then each map slice (the world sends them as one block)."""
    sent = []
    state._send = sent.append
    known_before = set(state.known)
    refusal, _ = state.step(dx, dy)
    if refusal is not None:
        return sent
    data = sent[-1]
    move = sm.move_creature(state.position, creature_id=state.player_id)
    messages, rest = [move], data[len(move):]
    known_after, state.known = state.known, known_before
    view = [state.position[0] - dx, state.position[1] - dy, state.position[2]]
    for kind in sm.view_moves(dx, dy):
        view = [view[i] + sm.SLICE_MOVES[kind][i] for i in range(3)]
        piece = sm.map_slice(kind, *view, state.content)
        if not rest.startswith(piece):
            raise AssertionError("the stand-in's slices changed")
        messages.append(piece)
        rest = rest[len(piece):]
    state.known = known_after
    if rest:
        raise AssertionError("the stand-in's step sent more than a move and slices")
    return messages


def tutorial_dump(ids):
    """(bytes, description): two minutes of the tutorial character in
    format 0 made with the stand-in's own encoders: login, world entry,
    walking, talk with the NPC, the tutorial hints 0 to 11 and pings."""
    import chat
    import scenario
    import walking
    import world

    character = next(entry for account in scenario.ACCOUNTS for entry in account["characters"]
                     if entry.get("tutorial"))
    timeline = []                 # (time, kind, message bytes)

    def at(time_ms, messages, kind=SERVER):
        for message in messages:
            timeline.append((time_ms, kind, message))

    at(0, [sm.login_success(character["creature_id"])])
    state = walking.WorldState(world.World(character, ids), lambda data: None)
    at(100, world.world_messages(character, ids, state.full_map()))
    for number, (dx, dy) in enumerate(TUTORIAL_STEPS):
        at(2000 + number * 1000, _step_messages(state, dx, dy))
    replies = []
    talk = chat.Chat(character, world.PLAYER_POSITION, replies.append)
    # A record holds one message: the second player's private greeting, which
    # the stand-in sends in the packet of the first answer, stays out.
    talk.talked = True
    for time_ms, said in TUTORIAL_TALK:
        request = chat.encode_talk({"mode": chat.NPC_TO, "text": said})
        at(time_ms, [request], CLIENT)
        talk.handle(chat.parse(request))
        at(time_ms + 300, [replies.pop()])
    at(20000, [sm.tutorial_hint(0)])
    for hint in range(1, 12):
        at(50000 + hint * 5000, [sm.tutorial_hint(hint)])
    for time_ms in range(10000, TUTORIAL_DURATION_MS + 1, 10000):
        at(time_ms, [sm.single(sm.OP_PING)])
    timeline.sort(key=lambda entry: entry[0])
    data = header(7, assets="", timestamp=1767225600, login_value=character["creature_id"],
                  character=character["name"])
    packets = []
    for time_ms in sorted({entry[0] for entry in timeline}):
        records = [(kind, message) for t, kind, message in timeline if t == time_ms]
        data += packet(time_ms, [record(message, kind) for kind, message in records])
        packets.append((time_ms, [message[0] for _, message in records]))
    description = _describe(7, packets, OK, character=character["name"], duration_ms=TUTORIAL_DURATION_MS,
                            client_records=len(TUTORIAL_TALK))
    return data, description


# --- the format-1 dump ---------------------------------------------------------------
FORMAT1_CREATURE_ID = 0x10000001
# The metadata as a live session records it: no receive time (0), the
# packets' sequence numbers and the protected connection. A replay takes the
# receive time from the packet's time stamp and sets sequence number 0 and the
# unprotected connection, so none of these values may come through.
FORMAT1_FIRST_SEQUENCE = 41


def envelope(kind, body, sequence_number):
    """One server message as a serialized envelope, its metadata included."""
    return pbwire.encode(S.gameserver_envelope(kind), {
        "type": kind, "body": body,
        "meta_data": {"receive_time": 0, "sequence_number": sequence_number,
                      "connection_type": S.CONNECTION_PROTECTED}})


def format1_dump():
    """(bytes, description): a few seconds in message format 1: login, world
    entry, a look text beside a client request (skipped in this format), a
    tutorial hint in a packet of type 2, and a ping."""
    import chat
    plan = (   # (time, packet type, [(kind, body) or a client request's bytes])
        (0, 1, [(23, {"player_creature_id": FORMAT1_CREATURE_ID, "beat_duration": 50}), (15, {})]),
        (500, 1, [chat.encode_talk({"mode": chat.NPC_TO, "text": "hi"}), (180, {"mode": S.CHAT_MODE_LOOK, "text": "You see a lamp."})]),
        (1500, 2, [(220, {"hint_id": 3})]),
        (2750, 1, [(29, {})]),
    )
    data = header(7, message_format=1, assets="0123abcd", timestamp=1767225600, login_value=FORMAT1_CREATURE_ID)
    packets, messages, sequence, skipped = [], [], FORMAT1_FIRST_SEQUENCE, 0
    for time_ms, packet_type, content in plan:
        records, kinds = [], []
        for item in content:
            if isinstance(item, bytes):
                records.append(record(item, CLIENT))
                skipped += 1
                continue
            kind, body = item
            records.append(record(envelope(kind, body, sequence)))
            kinds.append(kind)
            messages.append({"time": time_ms, "type": kind, "body": body, "stored_sequence_number": sequence})
        sequence += 1
        data += packet(time_ms, records, packet_type=packet_type)
        packets.append((time_ms, kinds))
    description = _describe(7, packets, OK, message_format=1, assets="0123abcd", timestamp=1767225600,
                            login_value=FORMAT1_CREATURE_ID, world="Standin", character="Aldo Vance",
                            packet_types=[t for _, t, _ in plan], skipped_client_records=skipped,
                            messages=messages,
                            replayed_metadata="receive_time is the packet's time, sequence_number 0, "
                                              "connection_type 1 (unprotected); the stored metadata holds "
                                              "receive_time 0, the packet's sequence number and connection 0")
    return data, description


# --- the tutorial's catalogue -------------------------------------------------------
def tutorial_catalog(dump, hints_file):
    """({relative path: bytes}, manifest entry): the catalogue of the
    tutorial, whose one entry plays automatically, and the files the client
    embeds under the resource prefix (resource name: file in the set)."""
    import json

    address = "qrc" + TUTORIAL_RESOURCE_PREFIX + "/"
    catalog = {"sessiondumps": [{"url": address + TUTORIAL_FILE, "filesize": len(dump),
                                 "durationMilliseconds": TUTORIAL_DURATION_MS,
                                 "hints": address + hints_file}],
               "autoplayIndex": 0}
    data = (json.dumps(catalog, indent=1, sort_keys=True) + "\n").encode("utf-8")
    resources = {name: "%s/%s" % (FOLDER, name) for name in (CATALOG_FILE, TUTORIAL_FILE, hints_file)}
    return {resources[CATALOG_FILE]: data}, {"prefix": TUTORIAL_RESOURCE_PREFIX, "catalog": resources[CATALOG_FILE],
                                             "resources": resources}
