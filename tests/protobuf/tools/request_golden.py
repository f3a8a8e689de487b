#!/usr/bin/env python3
"""Independent writer of the golden bytes used by gameclient_golden_test.cpp.

Encodes each request envelope by hand (tags, varints, length prefixes) without
any protocol-buffer library, and prints the C++ table rows. Re-run after
changing a sample and paste the output into the test.
"""


def varint(value):
    if value < 0:
        value += 1 << 64  # negative int32/enum values take ten bytes
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def key(number, wire_type):
    return varint((number << 3) | wire_type)


def vi(number, value):
    return key(number, 0) + varint(value)


def ld(number, payload):
    return key(number, 2) + varint(len(payload)) + payload


def text(number, value):
    return ld(number, value.encode("utf-8"))


def envelope(kind, body, extension=None, meta=None):
    """Field 1 the kind, then the body under its extension number, then 1000."""
    out = vi(1, kind) + ld(kind if extension is None else extension, body)
    if meta is not None:
        out += ld(1000, meta)
    return out


SAMPLES = []


def sample(name, payload):
    SAMPLES.append((name, payload))


# A step north: the kind and an empty body under the same number.
sample("GoNorth", envelope(101, b""))

# The ping-back's connection type stays in the message although the wire
# form of the request drops it.
sample("ConnectionPingBack", envelope(28, vi(1, 1)))

# A recorded request of an undecoded kind: placeholder body under 300 and the
# recorded send time in the metadata.
sample("RecordedUnknown",
       envelope(130, vi(1, 130), extension=300, meta=vi(1, 1700000000123)))

# Login with its encrypted block; the key bytes are raw, not text.
block = (text(1, "Kaelin Drossmer") + text(2, "c0ffee-session")
         + vi(3, 0x9ABCDEF0) + vi(4, 0xA5)
         + ld(5, bytes(range(0x10, 0x20))))
sample("Login",
       envelope(10, vi(1, 7) + vi(2, 1334) + vi(3, 1336) + text(4, "13.36")
                + text(5, "3f2a") + vi(6, 1) + ld(7, block)))

# Repeated enum values are written unpacked, one tag per step.
sample("GoPath", envelope(100, vi(1, 1) + vi(1, 3) + vi(1, 8)))

# A negative enum value (any vocation) takes ten bytes; world types are
# unpacked; field 6 does not exist.
sample("Highscores",
       envelope(177, vi(1, 0) + text(2, "Velmora") + vi(3, -1) + vi(4, 6)
                + vi(5, 0) + vi(5, 3) + vi(7, 2) + vi(8, 20)))

# The player's outfit with the mount-and-summon member of the oneof; that
# record has no field 1.
mount = (vi(2, 368) + ld(3, vi(1, 1) + vi(2, 2) + vi(3, 3) + vi(4, 4))
         + vi(4, 0) + vi(5, False) + vi(6, True))
sample("SetOutfitPlayer",
       envelope(211, vi(1, 0)
                + ld(2, vi(1, 128) + ld(2, vi(1, 78) + vi(2, 69) + vi(3, 58)
                                       + vi(4, 76)) + vi(3, 3))
                + ld(3, mount)))

# A store event whose oneof holds the sort order.
sample("StoreEventSort", envelope(233, vi(1, 2) + vi(4, 3)))

# A VIP group rename: the edit member of the oneof.
sample("BuddyGroupEdit", envelope(223, ld(2, vi(1, 4) + text(2, "Hunters"))))

# Market cancel copies the offer id pair.
sample("MarketCancel",
       envelope(247, ld(1, vi(1, 1718000000) + vi(2, 17))))


def main():
    for name, payload in SAMPLES:
        print(f'    {{"{name}", "{payload.hex()}"}},')


if __name__ == "__main__":
    main()
