#!/usr/bin/python3
"""Lists the functions under src/ whose definition is longer than a limit.

    function_lengths.py --build BUILD_FOLDER [--limit 150] [--jobs 3]

Reads the build folder's compile_commands.json and parses every unit with
clang's own parser (libclang, Debian's python3-clang-14), so a function is
what the compiler sees: free functions, methods defined in or out of their
class, constructors, templates. A lambda counts towards the function it is
written in. The length is the number of lines from the first line of the
definition to its closing brace. Sources generated into the build folder are
not counted. Prints "LINES FILE:LINE NAME", longest first, and exits 1 when
any function is above the limit.
"""

import argparse
import json
import multiprocessing
import os
import sys

try:
    import clang.cindex as cindex
except ImportError:
    sys.exit("function_lengths: needs libclang's Python module (apt-get install python3-clang-14)")

from libclang_parse import LIBCLANG, unit_arguments  # noqa: E402  (beside this file)

FUNCTION_KINDS = {
    cindex.CursorKind.FUNCTION_DECL,
    cindex.CursorKind.CXX_METHOD,
    cindex.CursorKind.CONSTRUCTOR,
    cindex.CursorKind.DESTRUCTOR,
    cindex.CursorKind.CONVERSION_FUNCTION,
    cindex.CursorKind.FUNCTION_TEMPLATE,
}
SCOPE_KINDS = {
    cindex.CursorKind.NAMESPACE,
    cindex.CursorKind.CLASS_DECL,
    cindex.CursorKind.STRUCT_DECL,
    cindex.CursorKind.CLASS_TEMPLATE,
    cindex.CursorKind.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION,
    cindex.CursorKind.UNION_DECL,
    cindex.CursorKind.UNEXPOSED_DECL,  # extern "C" blocks
}


def definitions(entry, source_root):
    index = cindex.Index.create()
    os.chdir(entry["directory"])
    unit = index.parse(entry["file"], args=unit_arguments(entry))
    errors = [d for d in unit.diagnostics if d.severity >= cindex.Diagnostic.Error]
    found = []

    def in_sources(cursor):
        location = cursor.location.file
        return location is not None and location.name.startswith(source_root)

    def walk(cursor):
        for child in cursor.get_children():
            if not in_sources(child):
                continue
            if child.kind in FUNCTION_KINDS and child.is_definition():
                extent = child.extent
                found.append((extent.end.line - extent.start.line + 1, os.path.relpath(child.location.file.name,
                              os.path.dirname(source_root.rstrip(os.sep))), child.extent.start.line, child.spelling))
            elif child.kind in SCOPE_KINDS:
                walk(child)

    walk(unit.cursor)
    return entry["file"], found, [str(e) for e in errors[:3]]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--limit", type=int, default=150)
    parser.add_argument("--jobs", type=int, default=3)
    args = parser.parse_args()
    source_root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "src")) + os.sep
    with open(os.path.join(args.build, "compile_commands.json")) as commands:
        entries = [entry for entry in json.load(commands)
                   if "/src/" in entry["file"] or "/Unity/" in entry["file"]]
    # Product code only: the tests' and benchmarks' units are skipped.
    entries = [entry for entry in entries
               if "/tests/" not in entry["file"] and "/bench/" not in entry["file"]
               and "orvan_pch_" not in entry["file"]]
    cindex.Config.set_library_file(LIBCLANG)
    lengths = {}
    with multiprocessing.Pool(args.jobs) as pool:
        results = pool.starmap(definitions, [(entry, source_root) for entry in entries])
    for unit, found, errors in results:
        if errors:
            print("function_lengths: %s parsed with errors: %s" % (unit, "; ".join(errors)), file=sys.stderr)
        for length, path, line, name in found:
            lengths[(path, line)] = (length, name)
    longest = sorted(((length, path, line, name) for (path, line), (length, name) in lengths.items()),
                     reverse=True)
    over = [item for item in longest if item[0] > args.limit]
    for length, path, line, name in over:
        print("%5d %s:%d %s" % (length, path, line, name))
    print("function_lengths: %d units, %d function definitions, %d above %d lines; the longest %d lines" %
          (len(entries), len(longest), len(over), args.limit, longest[0][0] if longest else 0))
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
