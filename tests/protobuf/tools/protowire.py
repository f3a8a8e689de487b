"""Hand encoding of the proto2 wire format for the golden-bytes writers here.

Deliberately free of any protocol-buffer library, so the golden bytes come
from the wire rules and not from the code under test.
"""
import struct

VARINT, FIXED64, LEN, FIXED32 = 0, 1, 2, 5


def varint(value):
    if value < 0:  # negative int32/int64/enum values take ten bytes
        value += 1 << 64
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def tag(number, wire_type):
    return varint((number << 3) | wire_type)


def vint(number, value):
    return tag(number, VARINT) + varint(value)


def sub(number, payload):
    return tag(number, LEN) + varint(len(payload)) + payload


def text(number, value):
    return sub(number, value.encode("utf-8"))


def double(number, value):
    return tag(number, FIXED64) + struct.pack("<d", value)


def single(number, value):
    return tag(number, FIXED32) + struct.pack("<f", value)
