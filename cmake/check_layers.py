#!/usr/bin/env python3
"""Fails when an area under src/ includes a header of an area above it.

The order is cmake/layers.txt (see its head). Reads every C++ source and
header under src/ and reports each include against the order, with the file
and line, then exits 1. Standard library only.
"""

import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".c", ".in"}


def read_layers(path):
    rank = {}
    exceptions = {}
    problems = []
    level = 0
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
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
    return rank, exceptions, problems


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


def area_of(include, rank):
    if "/" not in include:
        return None
    area = include.split("/", 1)[0]
    return area if area in rank else None


def check(src, rank, exceptions):
    problems = []
    areas = sorted(p.name for p in src.iterdir() if p.is_dir())
    for area in areas:
        if area not in rank:
            problems.append(f"src/{area}: area {area} has no place in cmake/layers.txt")

    def allowed(area, include):
        target = area_of(include, rank)
        if target is None or target == area:
            return True
        if rank[target] < rank[area]:
            return True
        return include in exceptions.get(area, ())

    for area in areas:
        if area not in rank:
            continue
        for path in sorted((src / area).rglob("*")):
            if not path.is_file() or path.suffix not in SOURCE_SUFFIXES:
                continue
            for number, include in includes_of(path):
                if allowed(area, include):
                    continue
                target = area_of(include, rank)
                relation = "a peer of it" if rank[target] == rank[area] else "above it"
                problems.append(
                    f"{path.relative_to(src.parent)}:{number}: area {area} includes \"{include}\" "
                    f"of area {target}, which is {relation} in cmake/layers.txt")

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

    rank, exceptions, problems = read_layers(args.layers)
    if not problems:
        problems = check(args.src, rank, exceptions)
    if problems:
        for problem in problems:
            print(f"layering error: {problem}", file=sys.stderr)
        return 1
    if args.stamp:
        args.stamp.write_text("ok\n", encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
