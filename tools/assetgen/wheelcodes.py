"""Skill-wheel preset codes, written and read here from the code format
alone: the 48-byte wheel block (36 tile points, four gem triples), deflated
as a raw stream with Python's zlib and written in a URL-safe Base64 alphabet
behind a vocation letter and the version "0"; and the older 50-character
form of two vocation initials and 48 characters of tile points.

Also the grid's validity rule (points only where a chain of full tiles leads
to a full centre tile, a centre tile may be partly filled), used to make
valid wheels and to say which decoded wheels a reader must reject.
"""
import zlib

ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"
READ_ALIASES = {"+": 62, "/": 63}
PADDING = ".="
LETTERS = "KPSD"                          # skill-wheel vocations 0 to 3
LEGACY = ("EK", "RP", "MS", "ED")
MAX_POINTS = (200, 150, 100, 100, 150, 200, 150, 100, 75, 75, 100, 150, 100, 75, 50, 50, 75, 100,
              100, 75, 50, 50, 75, 100, 150, 100, 75, 75, 100, 150, 200, 150, 100, 100, 150, 200)
CENTRE = (14, 15, 20, 21)
FROM_CENTRE = (14, 15, 21, 20, 13, 8, 9, 16, 22, 27, 26, 19, 12, 7, 2, 3, 10, 17, 23, 28, 33, 32, 25, 18, 6, 1, 4,
               11, 29, 34, 31, 24, 0, 5, 35, 30)
DOMAINS = ((14, 13, 12, 8, 7, 6, 2, 1, 0), (15, 16, 17, 9, 10, 11, 3, 4, 5), (20, 19, 18, 26, 25, 24, 32, 31, 30),
           (21, 22, 23, 27, 28, 29, 33, 34, 35))
DIAGONALS = ((1, 6), (2, 7), (3, 10), (4, 11), (7, 12), (8, 13), (9, 16), (10, 17), (18, 25), (19, 26), (22, 27),
             (23, 28), (24, 31), (25, 32), (28, 33), (29, 34))
NONE = 255


def neighbours(tile):
    row, column = divmod(tile, 6)
    found = [row * 6 + column + dc + 6 * dr for dr, dc in ((-1, 0), (0, 1), (1, 0), (0, -1))
             if 0 <= row + dr < 6 and 0 <= column + dc < 6]
    for a, b in DIAGONALS:
        if tile == a:
            found.append(b)
        elif tile == b:
            found.append(a)
    return found


def valid_grid(points):
    """A tile with points is a centre tile, or reaches a full centre tile
    through adjacent full tiles; no tile above its maximum."""
    if any(p > m for p, m in zip(points, MAX_POINTS)):
        return False
    full = {tile for tile in range(36) if points[tile] == MAX_POINTS[tile]}
    reached = {tile for tile in CENTRE if tile in full}
    frontier = list(reached)
    while frontier:
        tile = frontier.pop()
        for other in neighbours(tile):
            if other in full and other not in reached:
                reached.add(other)
                frontier.append(other)
    for tile in range(36):
        if points[tile] and tile not in CENTRE and not any(n in reached for n in neighbours(tile)) \
                and tile not in reached:
            return False
    return True


def valid_wheel(wheel):
    if not valid_grid(wheel["points"]):
        return False
    return all(gem is None or gem[2] is None or gem[1] is not None for gem in wheel["gems"])


def grown_wheel(vocation, total):
    """A valid wheel of `total` points, filled outwards from the centre."""
    points = [0] * 36
    left = total
    for tile in FROM_CENTRE:
        take = min(left, MAX_POINTS[tile])
        points[tile] = take
        left -= take
        if not left:
            break
    return {"vocation": vocation, "points": points, "gems": [None] * 4}


def block(wheel):
    out = bytearray(p & 0xFF for p in wheel["points"])
    for gem in wheel["gems"]:
        if gem is None:
            out += bytes((NONE, NONE, NONE))
        else:
            out += bytes((gem[0], NONE if gem[1] is None else gem[1], NONE if gem[2] is None else gem[2]))
    assert len(out) == 48
    return bytes(out)


def deflate(data):
    packer = zlib.compressobj(9, zlib.DEFLATED, -15, 8, zlib.Z_DEFAULT_STRATEGY)
    return packer.compress(data) + packer.flush(zlib.Z_FINISH)


def to_text(data):
    bits = "".join("{:08b}".format(byte) for byte in data)
    text = "".join(ALPHABET[int(bits[i:i + 6].ljust(6, "0"), 2)] for i in range(0, len(bits), 6))
    return text + "." * (-len(text) % 4)


def export_code(wheel):
    return LETTERS[wheel["vocation"]] + "0" + to_text(deflate(block(wheel))).rstrip(".")


def from_text(text):
    """Bytes of a text in groups of four (padding "." or "="); None for a
    character outside the alphabet."""
    out = bytearray()
    for start in range(0, len(text), 4):
        group = text[start:start + 4]
        values = []
        for char in group:
            if char in PADDING:
                break
            value = ALPHABET.find(char) if char in ALPHABET else READ_ALIASES.get(char, -1)
            if value < 0:
                return None
            values.append(value)
        bits = "".join("{:06b}".format(v) for v in values)
        count = {2: 1, 3: 2, 4: 3}.get(len(values), 0)
        out += bytes(int(bits[8 * i:8 * i + 8], 2) for i in range(count))
    return bytes(out)


def unpack(data, vocation):
    points = list(data[:36])
    gems = []
    for domain in range(4):
        basic, second, supreme = data[36 + 3 * domain:39 + 3 * domain]
        gem = None
        if basic <= 48:
            second_value = None if second == NONE else second
            supreme_value = None if supreme == NONE else supreme
            dropped = (second_value is not None and second_value > 48) or \
                (supreme_value is not None and supreme_value > 75) or \
                (supreme_value is not None and second_value is None)
            if not dropped:
                gem = (basic, second_value, supreme_value)
        gems.append(gem)
    return {"vocation": vocation, "points": points, "gems": gems}


def import_code(text):
    """(wheel or None, reason): the reading of one code."""
    if text[:2] in LEGACY:
        if len(text) != 50:
            return None, "legacy code of %d characters" % len(text)
        data = from_text(text[2:].replace("\n", ""))
        if data is None:
            return None, "legacy code outside the alphabet"
        points = list(data[:36]) + [0] * (36 - min(36, len(data)))
        return {"vocation": LEGACY.index(text[:2]), "points": points, "gems": [None] * 4}, "legacy"
    if len(text) < 2 or text[0] not in LETTERS:
        return None, "no vocation letter"
    if text[1] != "0":
        return None, "version %r" % text[1]
    body = text[2:]
    if len(body) % 4 == 1:
        return None, "a single character in the last group"
    data = from_text(body + "." * (-len(body) % 4))
    if data is None:
        return None, "character outside the alphabet"
    unpacker = zlib.decompressobj(-15)
    try:
        inflated = unpacker.decompress(data, 49)
    except zlib.error:
        return None, "not a deflate stream"
    if len(inflated) > 48 or unpacker.unconsumed_tail:
        return None, "inflates to more than 48 bytes"
    if not unpacker.eof:
        return None, "stream without its end"
    if unpacker.unused_data:
        return None, "data after the stream's end"
    if len(inflated) < 48:
        return None, "inflates to %d bytes" % len(inflated)
    return unpack(inflated, LETTERS.index(text[0])), "current"
