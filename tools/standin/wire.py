#!/usr/bin/env python3
"""Byte layer of the game-server connection, written from its documented byte
layouts and independent of the client's C++ code: packet framing, sequence
numbers and compression flags, the inner length, XTEA with little-endian words,
and raw deflate in its two kinds (one stream per packet, or one stream for the
whole session with sync flushes whose 00 00 FF FF tail is left off).

Standard library only, so the stand-in game server can import it as it is.

Frame (all little-endian):
    u16 size      payload length + 4
    u32 word      bits 0-29 sequence number, bit 31 compression kind 1,
                  bit 30 compression kind 2
    payload       size - 4 bytes
Payload of an encrypted packet, before encryption:
    u16 n, n message bytes (deflated when the frame says so), padding to 8.

Command line (used by the client's tests):
    wire.py encode-server  reads a JSON job on stdin, writes framed bytes to stdout
    wire.py decode-client  reads framed client bytes on stdin, writes JSON to stdout
"""

import json
import os
import struct
import sys
import zlib

HEADER_SIZE = 6
MAX_PAYLOAD = 0xFFFF - 4
SEQUENCE_MASK = 0x3FFFFFFF
FLAG_KIND_1 = 1 << 31
FLAG_KIND_2 = 1 << 30

COMPRESSION_NONE = 0
COMPRESSION_PER_PACKET = 1
COMPRESSION_SESSION = 2

SYNC_FLUSH_TAIL = b"\x00\x00\xff\xff"

XTEA_DELTA = 0x9E3779B9
XTEA_CYCLES = 32
_MASK32 = 0xFFFFFFFF


# --- framing -----------------------------------------------------------------

def packet_word(sequence, compression=COMPRESSION_NONE):
    """The u32 after the size field."""
    word = sequence & SEQUENCE_MASK
    if compression == COMPRESSION_PER_PACKET:
        word |= FLAG_KIND_1
    elif compression == COMPRESSION_SESSION:
        word |= FLAG_KIND_2
    return word


def split_packet_word(word):
    """(sequence, compression kind); both bits set count as kind 2."""
    if word & FLAG_KIND_2:
        kind = COMPRESSION_SESSION
    elif word & FLAG_KIND_1:
        kind = COMPRESSION_PER_PACKET
    else:
        kind = COMPRESSION_NONE
    return word & SEQUENCE_MASK, kind


def frame(payload, sequence, compression=COMPRESSION_NONE):
    if len(payload) > MAX_PAYLOAD:
        raise ValueError("payload of %d bytes does not fit in a frame" % len(payload))
    return struct.pack("<HI", len(payload) + 4, packet_word(sequence, compression)) + payload


class FrameReader:
    """Cuts frames out of a byte stream fed in pieces of any size."""

    def __init__(self):
        self._buffer = bytearray()

    def feed(self, data):
        self._buffer += data

    def frames(self):
        """Yields (sequence, compression kind, payload) for every complete frame."""
        while len(self._buffer) >= HEADER_SIZE:
            size, word = struct.unpack_from("<HI", self._buffer, 0)
            if size < 4:
                raise ValueError("malformed frame: size field %d" % size)
            end = 2 + size
            if len(self._buffer) < end:
                return
            payload = bytes(self._buffer[HEADER_SIZE:end])
            del self._buffer[:end]
            sequence, kind = split_packet_word(word)
            yield sequence, kind, payload

    def pending(self):
        return len(self._buffer)


# --- inner length --------------------------------------------------------------

def add_inner_length(data):
    return struct.pack("<H", len(data) & 0xFFFF) + data


def strip_inner_length(data):
    if len(data) < 2:
        return b""
    (length,) = struct.unpack_from("<H", data, 0)
    if length > len(data) - 2:
        raise ValueError("inner length %d exceeds %d bytes" % (length, len(data) - 2))
    return data[2:2 + length]


# --- XTEA, little-endian words --------------------------------------------------

def _key_words(key):
    if len(key) != 16:
        raise ValueError("XTEA key must have 16 bytes")
    return struct.unpack("<4I", key)


def _encrypt_block(v0, v1, k):
    total = 0
    for _ in range(XTEA_CYCLES):
        v0 = (v0 + ((((v1 << 4) ^ (v1 >> 5)) + v1) ^ (total + k[total & 3]))) & _MASK32
        total = (total + XTEA_DELTA) & _MASK32
        v1 = (v1 + ((((v0 << 4) ^ (v0 >> 5)) + v0) ^ (total + k[(total >> 11) & 3]))) & _MASK32
    return v0, v1


def _decrypt_block(v0, v1, k):
    total = (XTEA_DELTA * XTEA_CYCLES) & _MASK32
    for _ in range(XTEA_CYCLES):
        v1 = (v1 - ((((v0 << 4) ^ (v0 >> 5)) + v0) ^ (total + k[(total >> 11) & 3]))) & _MASK32
        total = (total - XTEA_DELTA) & _MASK32
        v0 = (v0 - ((((v1 << 4) ^ (v1 >> 5)) + v1) ^ (total + k[total & 3]))) & _MASK32
    return v0, v1


def xtea_encrypt(data, key, padding=None):
    """Pads to a multiple of 8 (random bytes unless padding is given) and
    encrypts every block on its own (ECB)."""
    k = _key_words(key)
    missing = (-len(data)) % 8
    if missing:
        fill = os.urandom(missing) if padding is None else (padding * missing)[:missing]
        data = data + fill
    out = bytearray()
    for offset in range(0, len(data), 8):
        v0, v1 = struct.unpack_from("<2I", data, offset)
        out += struct.pack("<2I", *_encrypt_block(v0, v1, k))
    return bytes(out)


def xtea_decrypt(data, key):
    if len(data) % 8:
        raise ValueError("XTEA data must be a multiple of 8 bytes")
    k = _key_words(key)
    out = bytearray()
    for offset in range(0, len(data), 8):
        v0, v1 = struct.unpack_from("<2I", data, offset)
        out += struct.pack("<2I", *_decrypt_block(v0, v1, k))
    return bytes(out)


# --- raw deflate ----------------------------------------------------------------

class PerPacketCompressor:
    """Kind 1: every payload is a complete raw deflate stream."""

    kind = COMPRESSION_PER_PACKET

    def __init__(self, level=6):
        self._level = level

    def compress(self, data):
        compressor = zlib.compressobj(self._level, zlib.DEFLATED, -15)
        return compressor.compress(data) + compressor.flush(zlib.Z_FINISH)


class SessionCompressor:
    """Kind 2: one deflate stream for the whole session; each piece ends at a
    sync flush whose 00 00 FF FF tail is not transmitted."""

    kind = COMPRESSION_SESSION

    def __init__(self, level=6):
        self._compressor = zlib.compressobj(level, zlib.DEFLATED, -15)

    def compress(self, data):
        piece = self._compressor.compress(data) + self._compressor.flush(zlib.Z_SYNC_FLUSH)
        if not piece.endswith(SYNC_FLUSH_TAIL):
            raise AssertionError("sync flush without its empty stored block")
        return piece[:-len(SYNC_FLUSH_TAIL)]


class PerPacketDecompressor:
    def decompress(self, data):
        decompressor = zlib.decompressobj(-15)
        result = decompressor.decompress(data)
        if not decompressor.eof:
            raise ValueError("incomplete deflate stream")
        return result


class SessionDecompressor:
    def __init__(self):
        self._decompressor = zlib.decompressobj(-15)

    def decompress(self, data):
        return self._decompressor.decompress(data + SYNC_FLUSH_TAIL)


def make_compressor(kind, level=6):
    if kind == COMPRESSION_PER_PACKET:
        return PerPacketCompressor(level)
    if kind == COMPRESSION_SESSION:
        return SessionCompressor(level)
    return None


def make_decompressor(kind):
    if kind == COMPRESSION_PER_PACKET:
        return PerPacketDecompressor()
    if kind == COMPRESSION_SESSION:
        return SessionDecompressor()
    return None


# --- whole packets ----------------------------------------------------------------

class ServerPacketEncoder:
    """What a game server sends: message bytes -> deflate -> inner length ->
    XTEA -> frame. Plain packets (login phase) skip the encryption but keep the
    inner length."""

    def __init__(self, key, compression=COMPRESSION_NONE, level=6):
        self.key = key
        self.compression = compression
        self._compressor = make_compressor(compression, level)

    def encode(self, messages, sequence, encrypted=True, padding=None, compressed=True):
        body = messages
        kind = COMPRESSION_NONE
        if self._compressor is not None and compressed:
            body = self._compressor.compress(messages)
            kind = self.compression
        payload = add_inner_length(body)
        if encrypted:
            payload = xtea_encrypt(payload, self.key, padding)
        return frame(payload, sequence, kind)


class ServerPacketDecoder:
    """What a client does with server packets: the reverse of the encoder."""

    def __init__(self, key):
        self.key = key
        self._decompressor = None
        self._reader = FrameReader()

    def feed(self, data, encrypted=True):
        """Yields (sequence, compression kind, message bytes) per complete packet."""
        self._reader.feed(data)
        for sequence, kind, payload in self._reader.frames():
            yield self._decode(sequence, kind, payload, encrypted)

    def _decode(self, sequence, kind, payload, encrypted):
        if encrypted:
            payload = xtea_decrypt(payload, self.key)
        body = strip_inner_length(payload)
        if kind != COMPRESSION_NONE:
            if self._decompressor is None:
                self._decompressor = make_decompressor(kind)
            body = self._decompressor.decompress(body)
        return sequence, kind, body


def decode_client_packets(stream, key):
    """Client requests: frame -> XTEA -> inner length; never compressed.
    Returns (sequence, message bytes) per packet."""
    reader = FrameReader()
    reader.feed(stream)
    packets = []
    for sequence, kind, payload in reader.frames():
        if kind != COMPRESSION_NONE:
            raise ValueError("client packets are never compressed")
        packets.append((sequence, strip_inner_length(xtea_decrypt(payload, key))))
    if reader.pending():
        raise ValueError("%d bytes of an incomplete frame" % reader.pending())
    return packets


# --- command line -------------------------------------------------------------------

def _encode_server(job):
    """job: {"key": hex, "compression": 0|1|2, "packets": [{"sequence": n,
    "message": hex, "encrypted": bool (default true), "padding": hex (optional),
    "compressed": bool (default true)}]}. Writes the framed stream; returns
    per-packet facts for the caller."""
    key = bytes.fromhex(job["key"])
    encoder = ServerPacketEncoder(key, job.get("compression", COMPRESSION_NONE), job.get("level", 6))
    stream = bytearray()
    facts = []
    for packet in job["packets"]:
        padding = bytes.fromhex(packet["padding"]) if "padding" in packet else None
        framed = encoder.encode(bytes.fromhex(packet["message"]), packet["sequence"],
                                packet.get("encrypted", True), padding, packet.get("compressed", True))
        facts.append({"frame_size": len(framed)})
        stream += framed
    return bytes(stream), facts


def main(argv):
    if len(argv) < 2 or argv[1] not in ("encode-server", "decode-client"):
        sys.stderr.write(__doc__)
        return 2
    if argv[1] == "encode-server":
        job = json.load(sys.stdin)
        stream, facts = _encode_server(job)
        if len(argv) > 2:
            with open(argv[2], "w") as facts_file:
                json.dump(facts, facts_file)
        sys.stdout.buffer.write(stream)
        return 0
    key = bytes.fromhex(argv[2])
    packets = decode_client_packets(sys.stdin.buffer.read(), key)
    json.dump([{"sequence": s, "message": m.hex()} for s, m in packets], sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
