#!/usr/bin/env python3
"""Says which sources need moc, for targets that are built without it.

CMake turns moc off for a target none of whose sources declares Q_OBJECT,
Q_GADGET or Q_NAMESPACE or includes a moc output (cmake/OrvanAutomoc.cmake):
moc then has nothing to do there, yet would run and compile an empty unit in
every build. At configure time (--scan) this script prints, of the files
listed, those that need moc. Editing a source does not run CMake again, so a
build step (--check) reads the sources of the targets built without moc
whenever one changes: if one now needs moc, it names the file, marks the
configuration as out of date, so that the next build runs CMake and turns moc
on, and fails. Standard library only.

Usage: check_automoc.py --list FILE (--scan | --check --rescan FILE --stamp FILE)
"""

import argparse
import pathlib
import re
import sys

NEEDS_MOC = re.compile(r"\b(?:Q_OBJECT|Q_GADGET|Q_GADGET_EXPORT|Q_NAMESPACE|Q_NAMESPACE_EXPORT|Q_PLUGIN_METADATA)\b"
                       r"|#\s*include\s*[\"<][^\">]*(?:\.moc|moc_[^\">/]*\.cpp)[\">]")


def needing_moc(list_file):
    """(file, what it declares) for each listed file that needs moc."""
    found = []
    for line in list_file.read_text(encoding="utf-8").splitlines():
        path = pathlib.Path(line.strip())
        if not line.strip() or not path.is_file():
            continue
        match = NEEDS_MOC.search(path.read_text(encoding="utf-8", errors="replace"))
        if match:
            found.append((path, match.group(0)))
    return found


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", required=True, type=pathlib.Path)
    parser.add_argument("--scan", action="store_true")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--rescan", type=pathlib.Path)
    parser.add_argument("--stamp", type=pathlib.Path)
    args = parser.parse_args(argv)
    found = needing_moc(args.list)
    if args.scan:
        for path, _ in found:
            print(path)
        return 0
    if found:
        for path, what in found:
            print(f"check_automoc: {path} needs moc ({what}), which its target was configured without",
                  file=sys.stderr)
        print("check_automoc: the next build runs CMake again, which turns moc on for it: build again",
              file=sys.stderr)
        args.rescan.touch()
        return 1
    args.stamp.touch()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
