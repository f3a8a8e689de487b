#!/usr/bin/env python3
"""Writes the ".lzma" container fixtures with writers independent of the
client: Python's lzma module (classic layout, unknown size, end marker) and,
when installed, the LZMA SDK's command-line tool `lzmp` from Debian's "lzma"
package (known size, no end marker). Run it from any folder; it rewrites
fixtures/ beside itself and its manifest.json."""

import json
import lzma
import os
import shutil
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "fixtures")

# The container's sizes are the same unsigned base-128 numbers as protocol
# buffer varints.
sys.path.insert(0, os.path.join(HERE, "..", "..", "protobuf", "tools"))
from protowire import varint as base128  # noqa: E402


def container(codec, unpacked_size, packed, padding=0):
    return b"\x00" * padding + bytes([0x70, codec]) + base128(unpacked_size) + base128(len(packed)) + packed


def sheet_like_payload(size):
    # Rows of 32-bit pixels in a few flat colours with some noise, roughly
    # what a sprite sheet looks like before packing.
    out = bytearray()
    seed = 12345
    row = 0
    while len(out) < size:
        for x in range(64):
            seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
            if (x // 8 + row // 8) % 3 == 0:
                out += bytes([0, 0, 0, 0])
            elif seed % 17 == 0:
                out += bytes([seed & 0xFF, (seed >> 8) & 0xFF, (seed >> 16) & 0xFF, 255])
            else:
                out += bytes([200, 120, 40, 255])
        row += 1
    return bytes(out[:size])


def lzmp_compress(data):
    tool = shutil.which("lzmp")
    if tool is None:
        return None
    # From a file, so that the tool knows and writes the size.
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "payload")
        with open(source, "wb") as f:
            f.write(data)
        return subprocess.run([tool, "-c", "-z", "-7", source], stdout=subprocess.PIPE, check=True).stdout


def main():
    os.makedirs(OUT, exist_ok=True)
    payload = sheet_like_payload(6000)
    with open(os.path.join(OUT, "payload.bin"), "wb") as f:
        f.write(payload)

    alone = lzma.compress(payload, format=lzma.FORMAT_ALONE)
    assert alone[5:13] == b"\xff" * 8  # unknown size, ends with a marker
    raw_deflate = zlib.compressobj(9, zlib.DEFLATED, -15)
    raw = raw_deflate.compress(payload) + raw_deflate.flush()

    cases = {
        # name: (bytes, expectation)
        "lzma_end_marker_padded.lzma": (container(5, len(payload), alone, padding=2), "payload"),
        "lzma_codec10_end_marker.lzma": (container(10, len(payload), alone), "payload"),
        "stored.lzma": (container(0, len(payload), payload), "payload"),
        "deflate_zlib.lzma": (container(3, len(payload), zlib.compress(payload, 9)), "payload"),
        "deflate_raw.lzma": (container(3, len(payload), raw), "payload"),
        "codec7.lzma": (container(7, len(payload), alone), "unchanged"),
        "marker_then_24.lzma": (b"\x00" + container(24, len(payload), alone), "unchanged"),
        "truncated_sizes.lzma": (b"\x70\x05\xff\xff", "unchanged"),
        "truncated_packed_size.lzma": (b"\x70\x05" + base128(len(payload)) + b"\x80", "unchanged"),
        "packed_past_end.lzma": (container(5, len(payload), alone)[:-10], "unchanged"),
        "oversize_claim.lzma": (container(5, 1 << 40, alone), "unchanged"),
        "lzma_stream_cut.lzma": (bytes([0x70, 5]) + base128(len(payload)) + base128(len(alone) // 2) + alone[: len(alone) // 2], "unchanged"),
        "lzma_too_short.lzma": (container(5, len(payload), alone[:16]), "unchanged"),
        "zero_unpacked_size.lzma": (container(0, 0, payload), "unchanged"),
        "not_a_container.bin": (b"\x89PNG\r\n\x1a\n" + payload[:64], "unchanged"),
        "only_zeros.bin": (b"\x00" * 32, "unchanged"),
    }

    known = lzmp_compress(payload)
    if known is not None:
        assert int.from_bytes(known[5:13], "little") == len(payload)  # known size, no marker
        cases["lzma_known_size_no_marker.lzma"] = (container(5, len(payload), known), "payload")
        # A container that promises less than the stream holds stops there.
        cases["lzma_output_capped.lzma"] = (container(5, 1000, known), "prefix1000")

    manifest = {}
    for name, (data, expectation) in sorted(cases.items()):
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)
        manifest[name] = expectation
    with open(os.path.join(OUT, "manifest.json"), "w") as f:
        json.dump(manifest, f, indent=1, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main()
