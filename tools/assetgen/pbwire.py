"""The protocol-buffer wire format, written and read by hand from schema tables.

The generator shares no code with the client: the tables in schemas.py carry
the field numbers, so a wrong number in the client's .proto files makes the
client misread these files instead of agreeing with them by construction.

A message schema is a dict {field name: (number, type, label)}; type is one of
"uint32", "uint64", "int32", "enum", "bool", "string", "bytes", "double", "float", or a
nested schema dict; label is "optional" or "repeated". Messages are plain
dicts. Fields are written in number order. A repeated scalar is written
packed, unless the message dict holds the key "_unpacked" set to True.
"""
import struct

VARINT, FIXED64, LEN, FIXED32 = 0, 1, 2, 5
_SCALAR_WIRE = {"uint32": VARINT, "uint64": VARINT, "int32": VARINT, "enum": VARINT, "bool": VARINT,
                "double": FIXED64, "float": FIXED32}


def varint(value):
    if value < 0:  # negative int32 and enum values take ten bytes
        value += 1 << 64
    out = bytearray()
    while value > 0x7F:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    out.append(value)
    return bytes(out)


def _tag(number, wire_type):
    return varint((number << 3) | wire_type)


def _scalar_payload(kind, value):
    if kind in ("uint32", "uint64", "int32", "enum"):
        return varint(int(value))
    if kind == "bool":
        return b"\x01" if value else b"\x00"
    if kind == "double":
        return struct.pack("<d", value)
    if kind == "float":
        return struct.pack("<f", value)
    raise ValueError("not a scalar type: %r" % (kind,))


def _length_delimited(number, payload):
    return _tag(number, LEN) + varint(len(payload)) + payload


def _single(number, kind, value):
    if isinstance(kind, dict):
        return _length_delimited(number, encode(kind, value))
    if kind == "string":
        return _length_delimited(number, value.encode("utf-8"))
    if kind == "bytes":
        return _length_delimited(number, bytes(value))
    return _tag(number, _SCALAR_WIRE[kind]) + _scalar_payload(kind, value)


# Field order by schema. The entry keeps its schema alive and is used only
# for that very object: a schema dict made per call and let go could
# otherwise hand its id, and so its order, to another schema.
_ORDER_CACHE = {}


def _ordered(schema):
    entry = _ORDER_CACHE.get(id(schema))
    if entry is None or entry[0] is not schema:
        entry = (schema, sorted(((number, name, kind, label) for name, (number, kind, label) in schema.items())))
        _ORDER_CACHE[id(schema)] = entry
    return entry[1]


def encode(schema, message):
    """Serialises one message dict; unknown keys other than "_unpacked" fail."""
    for name in message:
        if name not in schema and name != "_unpacked":
            raise KeyError("field %r is not in the schema" % name)
    out = []
    unpacked = message.get("_unpacked", False)
    for number, name, kind, label in _ordered(schema):
        if name not in message:
            continue
        value = message[name]
        if label == "repeated":
            if not value:
                continue
            if not isinstance(kind, dict) and kind in _SCALAR_WIRE and not unpacked:
                out.append(_length_delimited(number, b"".join(_scalar_payload(kind, v) for v in value)))
            else:
                out.extend(_single(number, kind, v) for v in value)
        else:
            if value is None:
                continue
            out.append(_single(number, kind, value))
    return b"".join(out)


# --- reading, for --check and the self-test --------------------------------

class WireError(ValueError):
    pass


def _read_varint(data, position):
    result = 0
    shift = 0
    while True:
        if position >= len(data):
            raise WireError("varint runs past the end")
        byte = data[position]
        position += 1
        result |= (byte & 0x7F) << shift
        if not byte & 0x80:
            return result, position
        shift += 7
        if shift > 63:
            raise WireError("varint longer than ten bytes")


def raw_fields(data):
    """Yields (number, wire type, value) for every field of one message; the
    value is an int for varints, bytes otherwise."""
    data = bytes(data)
    position = 0
    while position < len(data):
        key, position = _read_varint(data, position)
        number, wire_type = key >> 3, key & 7
        if number == 0:
            raise WireError("field number 0")
        if wire_type == VARINT:
            value, position = _read_varint(data, position)
        elif wire_type == FIXED64:
            value, position = data[position:position + 8], position + 8
        elif wire_type == FIXED32:
            value, position = data[position:position + 4], position + 4
        elif wire_type == LEN:
            length, position = _read_varint(data, position)
            value, position = data[position:position + length], position + length
        else:
            raise WireError("wire type %d" % wire_type)
        if position > len(data):
            raise WireError("field %d runs past the end" % number)
        yield number, wire_type, value


def _decode_scalar(kind, wire_type, value):
    if kind == "uint64":
        return value & 0xFFFFFFFFFFFFFFFF
    if kind in ("uint32", "bool"):
        return value & 0xFFFFFFFF if kind == "uint32" else value != 0
    if kind in ("int32", "enum"):
        value &= 0xFFFFFFFFFFFFFFFF
        return value - (1 << 64) if value >> 63 else value
    if kind == "double":
        return struct.unpack("<d", value)[0]
    if kind == "float":
        return struct.unpack("<f", value)[0]
    raise WireError("not a scalar type: %r" % (kind,))


def decode(schema, data):
    """Reads one message into a dict by the schema; repeated fields become
    lists (packed and unpacked alike); undeclared fields go to "_unknown"."""
    by_number = {number: (name, kind, label) for name, (number, kind, label) in schema.items()}
    message = {}
    for number, wire_type, value in raw_fields(data):
        entry = by_number.get(number)
        if entry is None:
            message.setdefault("_unknown", []).append((number, wire_type, value))
            continue
        name, kind, label = entry
        if isinstance(kind, dict):
            if wire_type != LEN:
                raise WireError("field %s: wire type %d for a message" % (name, wire_type))
            item = decode(kind, value)
            items = [item]
        elif kind in ("string", "bytes"):
            if wire_type != LEN:
                raise WireError("field %s: wire type %d for %s" % (name, wire_type, kind))
            items = [value.decode("utf-8") if kind == "string" else value]
        elif wire_type == LEN and label == "repeated" and kind in _SCALAR_WIRE:
            items = []
            position = 0
            while position < len(value):
                if _SCALAR_WIRE[kind] == VARINT:
                    item, position = _read_varint(value, position)
                    items.append(_decode_scalar(kind, VARINT, item))
                else:
                    width = 8 if _SCALAR_WIRE[kind] == FIXED64 else 4
                    items.append(_decode_scalar(kind, None, value[position:position + width]))
                    position += width
        else:
            if wire_type != _SCALAR_WIRE[kind]:
                raise WireError("field %s: wire type %d for %s" % (name, wire_type, kind))
            items = [_decode_scalar(kind, wire_type, value)]
        if label == "repeated":
            message.setdefault(name, []).extend(items)
        else:
            message[name] = items[-1]
    return message
