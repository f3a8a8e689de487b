#!/usr/bin/env python3
"""Fails when an area under src/ includes a header of an area above it.

The order is cmake/layers.txt (see its head). Reads every C++ source and
header under src/ and reports each include against the order, and each use
of an area that a "<first> .. <last> !> <area>" line keeps out of a range of
areas (an include of its headers or a name in its namespace orvan::<area>),
with the file and line, then exits 1. Standard library only.
"""

import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
RANGE_BAN = re.compile(r'^(\S+)(?:\s*\.\.\s*(\S+))?\s*!>\s*(\S+)$')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".c", ".in"}


class Ban:
    """One "<first> .. <last> !> <area>" line: the areas from first to last
    may not use <area>, though it may sit below them."""

    def __init__(self, first, last, target, line):
        self.first, self.last, self.target, self.line = first, last, target, line
        self.namespace = re.compile(r'\borvan\s*::\s*' + re.escape(target) + r'\b')

    def covers(self, area, rank):
        return rank[self.first] <= rank[area] <= rank[self.last]

    def where(self):
        span = self.first if self.first == self.last else f"{self.first} .. {self.last}"
        return f"which cmake/layers.txt:{self.line} keeps out of {span}"


def read_layers(path):
    rank = {}
    exceptions = {}
    bans = []
    problems = []
    level = 0
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        if "!>" in line:
            match = RANGE_BAN.match(line)
            if not match:
                problems.append(f"{path}:{number}: expected '<first> .. <last> !> <area>'")
                continue
            first, last, target = match.group(1), match.group(2) or match.group(1), match.group(3)
            bans.append(Ban(first, last, target, number))
            continue
        if "->" in line:
            area, _, header = (part.strip() for part in line.partition("->"))
            if not area or not header or " " in area or " " in header:
                problems.append(f"{path}:{number}: expected '<area> -> <header>'")
                continue
            exceptions.setdefault(area, set()).add(header)
            continue
        for area in line.split():
            # One area is one folder directly under src/, one library.
            if "/" in area:
                problems.append(f"{path}:{number}: area {area} is not a folder directly under src/")
            if area in rank:
                problems.append(f"{path}:{number}: area {area} is listed twice")
            rank[area] = level
        level += 1
    for area, headers in exceptions.items():
        if area not in rank:
            problems.append(f"{path}: exception for unlisted area {area}")
    for ban in bans:
        unlisted = [name for name in (ban.first, ban.last, ban.target) if name not in rank]
        if unlisted:
            problems.append(f"{path}:{ban.line}: the rule names unlisted area {unlisted[0]}")
        elif rank[ban.first] > rank[ban.last]:
            problems.append(f"{path}:{ban.line}: area {ban.first} comes after {ban.last}")
    return rank, exceptions, bans, problems


def includes_of(path):
    try:
        text = path.read_text(encoding="utf-8", errors="replace")
    except OSError:
        return []
    found = []
    for number, line in enumerate(text.splitlines(), 1):
        match = INCLUDE.match(line)
        if match:
            found.append((number, match.group(1)))
    return found


def code_lines_of(path):
    """The lines with their // comments cut off, so that a comment may name
    what the code may not."""
    try:
        text = path.read_text(encoding="utf-8", errors="replace")
    except OSError:
        return []
    return [(number, line.split("//", 1)[0]) for number, line in enumerate(text.splitlines(), 1)]


def area_of(include, rank):
    if "/" not in include:
        return None
    area = include.split("/", 1)[0]
    return area if area in rank else None


def check(src, rank, exceptions, bans=()):
    problems = []
    areas = sorted(p.name for p in src.iterdir() if p.is_dir())
    for area in areas:
        if area not in rank:
            problems.append(f"src/{area}: area {area} has no place in cmake/layers.txt")

    def ban_on(area, target):
        return next((ban for ban in bans if ban.target == target and ban.covers(area, rank)), None)

    def allowed(area, include):
        target = area_of(include, rank)
        if target is None or target == area:
            return True
        if ban_on(area, target):
            return False
        if rank[target] < rank[area]:
            return True
        return include in exceptions.get(area, ())

    for area in areas:
        if area not in rank:
            continue
        for path in sorted((src / area).rglob("*")):
            if not path.is_file() or path.suffix not in SOURCE_SUFFIXES:
                continue
            shown = path.relative_to(src.parent)
            for number, include in includes_of(path):
                if allowed(area, include):
                    continue
                target = area_of(include, rank)
                ban = ban_on(area, target)
                if ban:
                    problems.append(f"{shown}:{number}: area {area} includes \"{include}\" of area {target}, "
                                    f"{ban.where()}")
                    continue
                relation = "a peer of it" if rank[target] == rank[area] else "above it"
                problems.append(
                    f"{shown}:{number}: area {area} includes \"{include}\" "
                    f"of area {target}, which is {relation} in cmake/layers.txt")
            area_bans = [ban for ban in bans if ban.covers(area, rank)]
            if not area_bans:
                continue
            for number, line in code_lines_of(path):
                for ban in area_bans:
                    if ban.namespace.search(line):
                        problems.append(f"{shown}:{number}: area {area} names namespace orvan::{ban.target}, "
                                        f"{ban.where()}")

    # An exception header must stay a leaf as seen from its includer: what it
    # includes, directly or further down, is below the includer or excepted too.
    for area, headers in sorted(exceptions.items()):
        for header in sorted(headers):
            path = src / header
            if not path.is_file():
                problems.append(f"cmake/layers.txt: exception {area} -> {header}: no such header under src/")
                continue
            for number, include in includes_of(path):
                if not allowed(area, include):
                    problems.append(
                        f"src/{header}:{number}: includes \"{include}\", which {area} may not reach "
                        f"through its exception for this header in cmake/layers.txt")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--layers", required=True, type=pathlib.Path)
    parser.add_argument("--src", required=True, type=pathlib.Path)
    parser.add_argument("--stamp", type=pathlib.Path)
    args = parser.parse_args()

    rank, exceptions, bans, problems = read_layers(args.layers)
    if not problems:
        problems = check(args.src, rank, exceptions, bans)
    if problems:
        for problem in problems:
            print(f"layering error: {problem}", file=sys.stderr)
        return 1
    if args.stamp:
        args.stamp.write_text("ok\n", encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
