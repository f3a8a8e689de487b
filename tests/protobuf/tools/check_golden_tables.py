#!/usr/bin/env python3
"""Compares golden byte tables pasted into C++ tests with the script that
writes them, so neither can change without the other.

    check_golden_tables.py SCRIPT CPP [CPP...]

SCRIPT is a golden writer with a function golden_cases() that returns
(name, bytes) pairs. Each name must appear exactly once in the C++ files,
in one of two forms:

    {"name", ..., "hex" "hex", ...}        a table row: the one item made of
                                           hex string literals only
    const std::string name = "hex" "hex";  a named constant

and its hex must equal the script's bytes. The other way round, every row
and constant of hex in the C++ files must be a case of the script, so a case
dropped from the script is noticed; rows written by hand (literal examples
the script does not write) are named by the script's optional function
hand_written_rows(), which returns their names.

Exits 0 when all agree, 1 with one line per difference otherwise, 2 on bad
arguments. Standard library only.
"""

import importlib
import os
import re
import sys

_TOKEN = re.compile(r"""
    (?P<space>\s+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<string>(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*")
  | (?P<char>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*')
  | (?P<number>\.?[0-9](?:[0-9a-zA-Z_.]|'(?=[0-9a-fA-F]))*)
  | (?P<name>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<punct>::|->|.)
""", re.VERBOSE | re.DOTALL)

_HEX = re.compile(r"(?:[0-9a-f]{2})*\Z")
_OPEN = {"{": "}", "(": ")", "[": "]"}


def tokenize(source):
    """(kind, text) pairs without spaces and comments; a string's text is its
    content between the quotes, escapes left as written."""
    tokens = []
    for match in _TOKEN.finditer(source):
        kind = match.lastgroup
        if kind in ("space", "comment"):
            continue
        text = match.group()
        if kind == "string":
            text = text[text.index('"') + 1:-1]
        tokens.append((kind, text))
    return tokens


def _items(tokens, start):
    """The comma-separated items of the braces opening at tokens[start], and
    the index after the closing brace."""
    items, current, stack = [], [], []
    index = start + 1
    while index < len(tokens):
        kind, text = tokens[index]
        if kind == "punct" and text in _OPEN:
            stack.append(_OPEN[text])
        elif kind == "punct" and stack and text == stack[-1]:
            stack.pop()
        elif kind == "punct" and not stack and text == "}":
            items.append(current)
            return items, index + 1
        elif kind == "punct" and not stack and text == ",":
            items.append(current)
            current = []
            index += 1
            continue
        current.append((kind, text))
        index += 1
    raise ValueError("unclosed brace")


def _hex_item(item):
    if item and all(kind == "string" for kind, _ in item):
        value = "".join(text for _, text in item)
        if _HEX.match(value):
            return value
    return None


def rows(tokens):
    """{name: [hex, ...]} of every table row {"name", ..., hex item, ...}."""
    found = {}
    for index in range(len(tokens) - 2):
        if tokens[index] != ("punct", "{") or tokens[index + 1][0] != "string" \
                or tokens[index + 2] != ("punct", ","):
            continue
        items, _ = _items(tokens, index)
        hexes = [value for value in (_hex_item(item) for item in items[1:]) if value is not None]
        if len(hexes) > 1:
            raise ValueError("row %r has %d hex items" % (tokens[index + 1][1], len(hexes)))
        if hexes:
            found.setdefault(tokens[index + 1][1], []).append(hexes[0])
    return found


def constants(tokens):
    """{name: [hex, ...]} of every `name = "hex" ...;`."""
    found = {}
    for index in range(len(tokens) - 2):
        if tokens[index][0] != "name" or tokens[index + 1] != ("punct", "="):
            continue
        end = index + 2
        while end < len(tokens) and tokens[end][0] == "string":
            end += 1
        if end > index + 2 and end < len(tokens) and tokens[end] == ("punct", ";"):
            value = _hex_item(tokens[index + 2:end])
            if value is not None:
                found.setdefault(tokens[index][1], []).append(value)
    return found


def load_cases(script):
    """The script's cases and the names of the rows it leaves to the table."""
    directory = os.path.dirname(os.path.abspath(script))
    sys.path.insert(0, directory)
    module = importlib.import_module(os.path.splitext(os.path.basename(script))[0])
    cases = list(module.golden_cases())
    hand_written = list(getattr(module, "hand_written_rows", lambda: [])())
    names = [name for name, _ in cases] + hand_written
    duplicates = sorted({name for name in names if names.count(name) > 1})
    if duplicates:
        raise ValueError("%s names cases twice: %s" % (script, ", ".join(duplicates)))
    return cases, hand_written


def compare(cases, sources, hand_written=()):
    """The differences between the script's cases and the C++ sources, one
    line each, in both directions; empty when they agree. Rows named in
    hand_written belong to the table alone."""
    table_rows, table_constants = {}, {}
    for source in sources:
        tokens = tokenize(source)
        for name, values in rows(tokens).items():
            table_rows.setdefault(name, []).extend(values)
        for name, values in constants(tokens).items():
            table_constants.setdefault(name, []).extend(values)
    problems = []
    for name, data in cases:
        values = table_rows.get(name, []) + table_constants.get(name, [])
        if not values:
            problems.append("%s: in the script, not in the table (script: %s)" % (name, data.hex()))
        elif len(values) > 1:
            problems.append("%s: %d times in the table" % (name, len(values)))
        elif values[0] != data.hex():
            problems.append("%s: table %s, script %s" % (name, values[0], data.hex()))
    known = {name for name, _ in cases} | set(hand_written)
    for found in (table_rows, table_constants):
        for name, values in found.items():
            # An empty string is no byte table.
            if name not in known and any(values):
                problems.append("%s: in the table, not in the script (table: %s)" % (name, values[0]))
    for name in hand_written:
        if name not in table_rows and name not in table_constants:
            problems.append("%s: named as written by hand, not in the table" % name)
    return problems


def main(argv):
    arguments = argv[1:]
    if len(arguments) < 2:
        sys.stderr.write(__doc__)
        return 2
    script, sources = arguments[0], arguments[1:]
    cases, hand_written = load_cases(script)
    texts = []
    for path in sources:
        with open(path, encoding="utf-8") as source:
            texts.append(source.read())
    problems = compare(cases, texts, hand_written)
    for problem in problems:
        print(problem)
    print("%s: %d cases, %d differences with %s" % (os.path.basename(script), len(cases), len(problems),
                                                    ", ".join(os.path.basename(p) for p in sources)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
