#!/usr/bin/env python3
"""Prints the hashCombine test vectors of spriteidentifier_test.cpp, computed
apart from the C++ code: 32-bit seed + 0x9e3779b9 + value, then the mix
x ^= x >> 16; x *= 0x21f0aaad; x ^= x >> 15; x *= 0x735a2d97; x ^= x >> 15."""
M = 0xFFFFFFFF


def combine(seed, value):
    x = (seed + 0x9E3779B9 + value) & M
    x ^= x >> 16
    x = (x * 0x21F0AAAD) & M
    x ^= x >> 15
    x = (x * 0x735A2D97) & M
    x ^= x >> 15
    return x


CASES = [(0, 0), (0, 1), (1, 0), (0, 0xFFFFFFFF), (0xFFFFFFFF, 0xFFFFFFFF), (0x61C88647, 0),
         (0x12345678, 0x9ABCDEF0), (0xDEADBEEF, 42)]
for seed, value in CASES:
    print("{0x%08xu, 0x%08xu, 0x%08xu}," % (seed, value, combine(seed, value)))
# A chain from seed 0 over 1, 2, 3 (an identifier's hash of three fields).
seed = 0
for value in (1, 2, 3):
    seed = combine(seed, value)
print("chain 1, 2, 3: 0x%08xu" % seed)
# A minimap-tile identifier at x 100000, y -3, floor 7, image kind 1, scale
# 1/32 (bits 0x3d000000): its own hash, then hashSpriteIdentifier (kind 4).
x, y, z = 100000, -3, 7
c = ((y * 1033) ^ (z * 1000037) ^ x) & M
own = combine(combine(combine(0, c), 0x3D000000), 1)
print("minimap own: 0x%08xu, identifier: 0x%08xu" % (own, combine(combine(0, 4), own)))
# An effect wrapper (effect 1, colour opaque blue 0xff0000ff) around that
# minimap tile: the inner identifier enters with its kind, then the colour's
# rgba and the effect number; then hashSpriteIdentifier (kind 5).
inner = combine(combine(0, 4), own)
wrapper = combine(combine(combine(0, inner), 0xFF0000FF), 1)
print("wrapper own: 0x%08xu, identifier: 0x%08xu" % (wrapper, combine(combine(0, 5), wrapper)))
