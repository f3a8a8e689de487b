"""Spritesheets, map pictures and the ".lzma" container.

Pixels are built as whole byte strings with slice assignment, never pixel by
pixel in Python, so that the large set (about 2,000 sheets) stays quick.
"""
import lzma
import random
import struct
import zlib

SHEET_SIDE = 384
SPRITE_SIZES = {0: (32, 32), 1: (32, 64), 2: (64, 32), 3: (64, 64)}
CAPACITY = {t: (SHEET_SIDE // w) * (SHEET_SIDE // h) for t, (w, h) in SPRITE_SIZES.items()}
MARGIN = 2
# Outfit colour-mask values (ARGB): head, torso, legs, detail.
MASK_COLOURS = (0xFFFFFF00, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF)
# The id of a sprite is written into the first content row: twelve pixels, two
# bits each (most significant first), drawn in the four mask colours.
ID_PIXELS = 12
# The last content row of every sprite that is not a mask is half transparent,
# so that a reader can tell whether alpha survived decoding.
HALF_ALPHA = 0x80

# Every sprite but a colour mask carries a probe: a flat block of 3 x 3 pixels
# at the probe point of its sprite type (in its lower right quarter, so on the
# field the sprite stands on) in a colour no other sprite of the set has.
# Probe colours have an odd blue channel, texture and ground colours an even
# one, so a probe colour never shows anywhere else. A ground sprite is flat
# and fully opaque (no margin, no half-transparent row); its id marker stays.
PROBE_SIZE = 3
_EVEN = bytes(value & 0xFE for value in range(256))

LZMA_MARKER = 0x70
LZMA_CODEC = 5


def _bgra(argb):
    return bytes(((argb) & 0xFF, (argb >> 8) & 0xFF, (argb >> 16) & 0xFF, (argb >> 24) & 0xFF))


_MASK_BGRA = [_bgra(c) for c in MASK_COLOURS]


def id_marker(sprite_id):
    """The twelve BGRA pixels that carry a sprite id."""
    return b"".join(_MASK_BGRA[(sprite_id >> (2 * (ID_PIXELS - 1 - i))) & 3] for i in range(ID_PIXELS))


def read_id_marker(argb_pixels):
    """Inverse of id_marker over twelve ARGB values; None when one of them is
    not a mask colour."""
    value = 0
    for pixel in argb_pixels:
        if pixel not in MASK_COLOURS:
            return None
        value = (value << 2) | MASK_COLOURS.index(pixel)
    return value


def probe_point(sprite_type):
    """Top-left pixel of the probe block within a sprite of the type."""
    width, height = SPRITE_SIZES[sprite_type]
    return width * 3 // 4 - 1, height * 3 // 4 - 1


def probe_colour(sprite_id):
    """The probe's RGB colour (no alpha): distinct for every sprite id below
    2**23, blue odd, never a mask colour."""
    value = (sprite_id * 0x5BD1E9) & 0x7FFFFF
    rgb = (value << 1) | 1
    if rgb | 0xFF000000 in MASK_COLOURS:
        rgb ^= 0x800000
    return rgb


_TABLES = {}


def _noise_table(base, spread):
    """Maps a noise byte to a channel value: base plus 2**spread levels."""
    table = _TABLES.get((base, spread))
    if table is None:
        table = bytes(max(0, min(255, base + ((v >> (8 - spread)) - (1 << (spread - 1))) * 6)) for v in range(256))
        _TABLES[(base, spread)] = table
    return table


def _textured_block(rng, width, height, mask):
    """BGRA bytes of width x height opaque pixels: a seeded colour with coarse
    noise (compresses like drawn art rather than like random bytes), or, for
    a mask, four horizontal bands in the four mask colours."""
    count = width * height
    if mask:
        band = height // 4
        rows = []
        for index in range(4):
            rows.append(_MASK_BGRA[index] * (width * (band if index < 3 else height - 3 * band)))
        return bytearray(b"".join(rows))
    base = [rng.randrange(40, 216) for _ in range(3)]
    spread = rng.choice((2, 3))
    # One noise value per two pixels across: grain, not static.
    half = rng.randbytes((count + 1) // 2)
    noise = bytearray(count)
    noise[0::2] = half
    noise[1::2] = half[:count // 2]
    out = bytearray(4 * count)
    for channel in range(3):
        out[channel::4] = noise.translate(_noise_table(base[channel], spread))
    out[0::4] = out[0::4].translate(_EVEN)
    out[3::4] = b"\xff" * count
    return out


def _mask_block(width, height):
    """A colour mask: four horizontal bands in the mask colours over the left
    half, transparent on the right half, where the outfit's probes lie."""
    block = _textured_block(None, width, height, True)
    half = width // 2
    for row in range(height):
        start = (row * width + half) * 4
        block[start:(row + 1) * width * 4] = bytes(4 * (width - half))
    return block


def _probe(block, width, left, top, sprite_id):
    colour = _bgra(probe_colour(sprite_id) | 0xFF000000)
    for row in range(top, top + PROBE_SIZE):
        start = (row * width + left) * 4
        block[start:start + PROBE_SIZE * 4] = colour * PROBE_SIZE


def paint_sheet(seed, index, sprite_type, first_id, last_id, mask_ids=frozenset(), opaque_ids=frozenset()):
    """The 384 x 384 BGRA pixels (top row first) of one sheet: sprite k of the
    range at ((k mod per row) * w, (k div per row) * h), each with a transparent
    margin, its id marker, seeded texture and its probe; a ground (opaque_ids)
    flat and opaque to its edges. Depends only on its arguments."""
    rng = random.Random("%s/sheet/%d" % (seed, index))
    width, height = SPRITE_SIZES[sprite_type]
    per_row = SHEET_SIDE // width
    stride = SHEET_SIDE * 4
    sheet = bytearray(stride * SHEET_SIDE)
    inner_w, inner_h = width - 2 * MARGIN, height - 2 * MARGIN
    for offset in range(last_id - first_id + 1):
        sprite_id = first_id + offset
        mask = sprite_id in mask_ids
        probe_x, probe_y = probe_point(sprite_type)
        if sprite_id in opaque_ids:
            flat = _bgra(0xFF000000 | (rng.randrange(40, 216) << 16) | (rng.randrange(40, 216) << 8)
                         | (rng.randrange(40, 216) & 0xFE))
            block = bytearray(flat * (width * height))
            block[(MARGIN * width + MARGIN) * 4:(MARGIN * width + MARGIN + ID_PIXELS) * 4] = id_marker(sprite_id)
            _probe(block, width, probe_x, probe_y, sprite_id)
            block_w, block_h, left, top = width, height, (offset % per_row) * width, (offset // per_row) * height
        else:
            block = _mask_block(inner_w, inner_h) if mask else _textured_block(rng, inner_w, inner_h, False)
            block[0:ID_PIXELS * 4] = id_marker(sprite_id)
            if not mask:
                last_row = (inner_h - 1) * inner_w * 4
                block[last_row + 3:last_row + inner_w * 4:4] = bytes([HALF_ALPHA]) * inner_w
                _probe(block, inner_w, probe_x - MARGIN, probe_y - MARGIN, sprite_id)
            block_w, block_h = inner_w, inner_h
            left = (offset % per_row) * width + MARGIN
            top = (offset // per_row) * height + MARGIN
        row_bytes = block_w * 4
        for row in range(block_h):
            start = (top + row) * stride + left * 4
            sheet[start:start + row_bytes] = block[row * row_bytes:(row + 1) * row_bytes]
    return sheet


def bmp32(bgra, width, height):
    """A 32-bit BMP with an alpha mask (BITMAPV5HEADER, BI_BITFIELDS), which
    Qt reads with its alpha channel."""
    stride = width * 4
    rows = b"".join(bytes(bgra[r * stride:(r + 1) * stride]) for r in range(height - 1, -1, -1))
    info = struct.pack("<IiiHHIIiiII", 124, width, height, 1, 32, 3, len(rows), 2835, 2835, 0, 0)
    info += struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    info += b"BGRs" + bytes(36) + struct.pack("<III", 0, 0, 0) + struct.pack("<IIII", 4, 0, 0, 0)
    offset = 14 + len(info)
    return b"BM" + struct.pack("<IHHI", offset + len(rows), 0, 0, offset) + info + rows


def _png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png_rgba(bgra, width, height):
    rgba = bytearray(bgra)
    rgba[0::4], rgba[2::4] = bgra[2::4], bgra[0::4]
    stride = width * 4
    raw = b"".join(b"\x00" + bytes(rgba[r * stride:(r + 1) * stride]) for r in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _png_chunk(b"IHDR", header) + _png_chunk(b"IDAT", zlib.compress(raw, 6))
            + _png_chunk(b"IEND", b""))


def png_indexed(indices, width, height, palette):
    """An 8-bit palette-indexed PNG: indices one byte per pixel, row by row;
    palette 256 (r, g, b) entries."""
    if len(indices) != width * height or len(palette) != 256:
        raise ValueError("an indexed picture needs width x height indices and 256 palette entries")
    rows = b"".join(b"\x00" + bytes(indices[y * width:(y + 1) * width]) for y in range(height))
    return (b"\x89PNG\r\n\x1a\n" + _png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0))
            + _png_chunk(b"PLTE", b"".join(bytes(entry) for entry in palette))
            + _png_chunk(b"IDAT", zlib.compress(rows, 9)) + _png_chunk(b"IEND", b""))


def decode_bmp32(data):
    """(width, height, row) of a BMP written by bmp32, where row(r) gives the
    ARGB values of pixel row r, top row first; enough for the checks."""
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    if len(data) < offset + width * height * 4:
        raise ValueError("BMP pixel data runs past the end")

    def row(r):
        start = offset + (height - 1 - r) * width * 4
        raw = data[start:start + width * 4]
        return [raw[i + 3] << 24 | raw[i + 2] << 16 | raw[i + 1] << 8 | raw[i] for i in range(0, len(raw), 4)]
    return width, height, row


MAP_CELL = 8  # pixels a side of a colour cell of a cyclopedia map picture
MASK_INSIDE, MASK_OUTSIDE = 0xFFFFFFFF, 0x00000000


def map_picture_cells(seed, name, width, height):
    """The seeded colours of a cyclopedia map picture's cells, row by row:
    [[0xRRGGBB]], each cell MAP_CELL pixels a side (cut at the right and
    bottom edges)."""
    rng = random.Random("%s/picture/%s" % (seed, name))
    return [[rng.randrange(0x1000000) for _ in range((width + MAP_CELL - 1) // MAP_CELL)]
            for _ in range((height + MAP_CELL - 1) // MAP_CELL)]


def _cell_png(cells, width, height):
    rows = []
    for cell_row in cells:
        row = b"".join(_bgra(argb) * MAP_CELL for argb in cell_row)[:width * 4]
        rows.extend([row] * min(MAP_CELL, height - len(rows)))
    return png_rgba(bytearray(b"".join(rows)), width, height)


def map_picture(seed, name, width, height):
    """A small PNG for the cyclopedia map: seeded flat opaque cells."""
    cells = map_picture_cells(seed, name, width, height)
    return _cell_png([[0xFF000000 | colour for colour in row] for row in cells], width, height)


def mask_picture(inside, width, height):
    """A sub-area picture: opaque white on the cells where inside(column, row)
    holds, transparent black elsewhere. The client keeps the picture's alpha as
    the sub-area's mask, so the black cells are outside."""
    columns, rows = (width + MAP_CELL - 1) // MAP_CELL, (height + MAP_CELL - 1) // MAP_CELL
    return _cell_png([[MASK_INSIDE if inside(column, row) else MASK_OUTSIDE for column in range(columns)]
                      for row in range(rows)], width, height)


_PNG_BYTES_PER_PIXEL = {2: 3, 3: 1, 6: 4}  # 8-bit truecolour, indexed, truecolour with alpha


def read_png(data):
    """(width, height, bit depth, colour type, palette [(r, g, b)], pixel
    bytes row by row with the row filters undone, or None for a picture other
    than 8-bit truecolour, indexed or RGBA without interlacing); raises
    ValueError on a broken file."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("no PNG signature")
    position, chunks = 8, []
    while True:
        if position + 8 > len(data):
            raise ValueError("cut before IEND")
        length, kind = struct.unpack_from(">I4s", data, position)
        body = data[position + 8:position + 8 + length]
        crc = data[position + 8 + length:position + 12 + length]
        if len(body) != length or len(crc) != 4 or struct.unpack(">I", crc)[0] != zlib.crc32(kind + body):
            raise ValueError("chunk %r cut or damaged" % kind)
        chunks.append((kind, body))
        position += 12 + length
        if kind == b"IEND":
            break
    if chunks[0][0] != b"IHDR" or len(chunks[0][1]) != 13:
        raise ValueError("no IHDR first")
    width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", chunks[0][1])
    palette_data = b"".join(body for kind, body in chunks if kind == b"PLTE")
    palette = [tuple(palette_data[i:i + 3]) for i in range(0, len(palette_data), 3)]
    step = _PNG_BYTES_PER_PIXEL.get(colour_type)
    if depth != 8 or step is None or interlace:
        return width, height, depth, colour_type, palette, None
    try:
        raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    except zlib.error as error:
        raise ValueError("pixel data: %s" % error)
    stride = width * step
    if len(raw) != height * (stride + 1):
        raise ValueError("pixel data of %d bytes, expected %d" % (len(raw), height * (stride + 1)))
    pixels = bytearray()
    previous = bytearray(stride)
    for row in range(height):
        start = row * (stride + 1)
        method, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if method > 4:
            raise ValueError("row %d: filter %d" % (row, method))
        for i in range(stride if method else 0):
            left = line[i - step] if i >= step else 0
            up = previous[i]
            corner = previous[i - step] if i >= step else 0
            if method == 1:
                line[i] = (line[i] + left) & 0xFF
            elif method == 2:
                line[i] = (line[i] + up) & 0xFF
            elif method == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            else:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        pixels += line
        previous = line
    return width, height, depth, colour_type, palette, bytes(pixels)


def read_png_rgba(data):
    """(width, height, pixels) of an 8-bit RGBA PNG, pixels [0xAARRGGBB] row by
    row, top row first; raises ValueError on another kind or a broken file."""
    width, height, _, colour_type, _, raw = read_png(data)
    if colour_type != 6 or raw is None:
        raise ValueError("not an 8-bit RGBA PNG without interlacing")
    return width, height, [raw[i + 3] << 24 | raw[i] << 16 | raw[i + 1] << 8 | raw[i + 2]
                           for i in range(0, len(raw), 4)]


def base128(value):
    out = bytearray()
    while value > 0x7F:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    out.append(value)
    return bytes(out)


def lzma_pack(content, preset=6):
    """The ".lzma" container: marker, codec 5, unpacked and packed sizes, and an
    LZMA stream in the classic layout (5 property bytes, 8 size bytes)."""
    stream = lzma.compress(content, format=lzma.FORMAT_ALONE, preset=preset)
    return bytes([LZMA_MARKER, LZMA_CODEC]) + base128(len(content)) + base128(len(stream)) + stream


def lzma_unpack(data):
    """Inverse of lzma_pack (leading zero bytes allowed); raises ValueError."""
    position = 0
    while position < len(data) and data[position] == 0:
        position += 1
    if len(data) - position < 2 or data[position] != LZMA_MARKER or data[position + 1] != LZMA_CODEC:
        raise ValueError("not a codec-5 container")
    position += 2
    sizes = []
    for _ in range(2):
        value, shift = 0, 0
        while True:
            if position >= len(data):
                raise ValueError("container header runs past the end")
            byte = data[position]
            position += 1
            value |= (byte & 0x7F) << shift
            shift += 7
            if not byte & 0x80:
                break
        sizes.append(value)
    unpacked, packed = sizes
    stream = data[position:position + packed]
    if len(stream) != packed:
        raise ValueError("container data runs past the end")
    try:
        content = lzma.decompress(stream, format=lzma.FORMAT_ALONE)
    except lzma.LZMAError as error:
        raise ValueError("LZMA stream: %s" % error)
    if len(content) != unpacked:
        raise ValueError("unpacked size %d, header says %d" % (len(content), unpacked))
    return content


def corrupt_container(seed, length=4096):
    """A container whose header is sound but whose LZMA stream is not: the
    client gets the raw bytes back and no image decodes from them."""
    rng = random.Random("%s/corrupt" % seed)
    stream = bytes([0x5D, 0, 0, 1, 0]) + b"\xff" * 8 + rng.randbytes(length)
    return bytes([LZMA_MARKER, LZMA_CODEC]) + base128(SHEET_SIDE * SHEET_SIDE * 4) + base128(len(stream)) + stream
