#!/usr/bin/env python3
"""Independent writer of the golden bytes used by gameclient_golden_test.cpp.

Encodes each request envelope by hand (protowire.py: the proto2 wire rules
without any protocol-buffer library), and prints the C++ table rows. Re-run after
changing a sample and paste the output into the test;
the CTest golden_table_request_golden fails while the two differ.
"""
from protowire import sub, text, vint


def envelope(kind, body, extension=None, meta=None):
    """Field 1 the kind, then the body under its extension number, then 1000."""
    out = vint(1, kind) + sub(kind if extension is None else extension, body)
    if meta is not None:
        out += sub(1000, meta)
    return out


SAMPLES = []


def sample(name, payload):
    SAMPLES.append((name, payload))


# A step north: the kind and an empty body under the same number.
sample("GoNorth", envelope(101, b""))

# The ping-back's connection type stays in the message although the wire
# form of the request drops it.
sample("ConnectionPingBack", envelope(28, vint(1, 1)))

# A recorded request of an undecoded kind: placeholder body under 300 and the
# recorded send time in the metadata.
sample("RecordedUnknown",
       envelope(130, vint(1, 130), extension=300, meta=vint(1, 1700000000123)))

# Login with its encrypted block; the key bytes are raw, not text.
block = (text(1, "Kaelin Drossmer") + text(2, "c0ffee-session")
         + vint(3, 0x9ABCDEF0) + vint(4, 0xA5)
         + sub(5, bytes(range(0x10, 0x20))))
sample("Login",
       envelope(10, vint(1, 7) + vint(2, 1334) + vint(3, 1336) + text(4, "13.36")
                + text(5, "3f2a") + vint(6, 1) + sub(7, block)))

# Repeated enum values are written unpacked, one tag per step.
sample("GoPath", envelope(100, vint(1, 1) + vint(1, 3) + vint(1, 8)))

# A negative enum value (any vocation) takes ten bytes; world types are
# unpacked; field 6 does not exist.
sample("Highscores",
       envelope(177, vint(1, 0) + text(2, "Velmora") + vint(3, -1) + vint(4, 6)
                + vint(5, 0) + vint(5, 3) + vint(7, 2) + vint(8, 20)))

# The player's outfit with the mount-and-summon member of the oneof; that
# record has no field 1.
mount = (vint(2, 368) + sub(3, vint(1, 1) + vint(2, 2) + vint(3, 3) + vint(4, 4))
         + vint(4, 0) + vint(5, False) + vint(6, True))
sample("SetOutfitPlayer",
       envelope(211, vint(1, 0)
                + sub(2, vint(1, 128) + sub(2, vint(1, 78) + vint(2, 69) + vint(3, 58)
                                       + vint(4, 76)) + vint(3, 3))
                + sub(3, mount)))

# A store event whose oneof holds the sort order.
sample("StoreEventSort", envelope(233, vint(1, 2) + vint(4, 3)))

# A VIP group rename: the edit member of the oneof.
sample("BuddyGroupEdit", envelope(223, sub(2, vint(1, 4) + text(2, "Hunters"))))

# Market cancel copies the offer id pair.
sample("MarketCancel",
       envelope(247, sub(1, vint(1, 1718000000) + vint(2, 17))))


# An object moved from a map field into a container slot: source, object,
# destination and amount each under their own number, positions through
# their oneofs.
sample("MoveObject",
       envelope(120, sub(1, sub(1, sub(1, vint(1, 32000) + vint(2, 31000) + vint(3, 7)) + vint(2, 2)))
                + sub(2, vint(1, 3031)) + sub(3, sub(3, vint(1, 64) + vint(2, 5))) + vint(4, 25)))

def golden_cases():
    return SAMPLES


def main():
    for name, payload in SAMPLES:
        print(f'    {{"{name}", "{payload.hex()}"}},')


if __name__ == "__main__":
    main()
