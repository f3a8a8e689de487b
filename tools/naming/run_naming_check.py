#!/usr/bin/env python3
"""Runs the naming check of .clang-tidy on the product code of a configured
build folder: every translation unit of compile_commands.json that compiles
sources under src/ (a unity batch counts as one unit, so the headers are read
once per batch), with findings reported for src/ only. Files generated into
the build folder are not checked.

    run_naming_check.py --build BUILD_FOLDER [--jobs N] [--clang-tidy PATH]

Exits 0 without findings, 1 with each finding (or unit clang-tidy could not
process) on a line of its own, 2 when the build folder has no compile
commands or no product unit. Standard library only.
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

FINDING_LINE = re.compile(r"^(?P<file>[^:\s][^:]*):(?P<line>\d+):(?P<column>\d+): (?:warning|error): (?P<text>.*)$")
_UNITY = re.compile(r"/Unity/unity_[0-9]+_cxx\.cxx$")


def product_units(commands, source_root, build_root):
    """The files of the compile commands that hold product code: sources
    under src/ and the unity batches of the targets built from src/."""
    src = os.path.join(source_root, "src") + os.sep
    product_build = os.path.join(build_root, "src") + os.sep
    units = []
    for entry in commands:
        path = entry["file"]
        if not os.path.isabs(path):
            path = os.path.normpath(os.path.join(entry.get("directory", ""), path))
        if path.startswith(src) or (path.startswith(product_build) and _UNITY.search(path)
                                    and not generated_only(path, build_root)):
            if path not in units:
                units.append(path)
    return units


def generated_only(unity_batch, build_root):
    """Whether a unity batch holds only files generated into the build folder
    (protobuf's messages): it has nothing to check, and costs a parse."""
    try:
        with open(unity_batch, encoding="utf-8") as stream:
            included = re.findall(r'^#include "([^"]+)"', stream.read(), re.MULTILINE)
    except OSError:
        return False
    inside = os.path.join(os.path.abspath(build_root), "")
    return bool(included) and all(os.path.abspath(path).startswith(inside) for path in included)


def without_precompiled_header(entry):
    """The compile command without the compiler's precompiled header, which
    clang-tidy cannot read: the sources compile without it too."""
    arguments = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    kept = [argument for argument in arguments if argument != "-Winvalid-pch"]
    cleaned = []
    index = 0
    while index < len(kept):
        if kept[index] == "-include" and index + 1 < len(kept) and kept[index + 1].endswith("cmake_pch.hxx"):
            index += 2
            continue
        # clang's form: -Xclang -include-pch -Xclang P -Xclang -include -Xclang H.
        if (kept[index] == "-Xclang" and index + 3 < len(kept) and kept[index + 1] in ("-include-pch", "-include")
                and kept[index + 2] == "-Xclang" and "cmake_pch.hxx" in kept[index + 3]):
            index += 4
            continue
        cleaned.append(kept[index])
        index += 1
    result = {key: value for key, value in entry.items() if key not in ("command", "arguments")}
    result["arguments"] = cleaned
    return result


def findings(output, source_root):
    """The distinct findings of clang-tidy's output in files under src/."""
    src = os.path.join(source_root, "src") + os.sep
    found = []
    for line in output.splitlines():
        if line.startswith("Error while processing"):
            found.append(line.strip())
        match = FINDING_LINE.match(re.sub(r"\x1b\[[0-9;]*m", "", line))
        if match and os.path.normpath(match.group("file")).startswith(src):
            finding = "%s:%s:%s: %s" % (os.path.relpath(match.group("file"), source_root), match.group("line"),
                                        match.group("column"), match.group("text"))
            if finding not in found:
                found.append(finding)
    return found


# Each file's rules come from the .clang-tidy above it: the source tree's
# apply under src/, the build folder's (written when it is configured: the
# check on, no rules) to the generated code, and none to the system's headers,
# which are then not checked at all. With the source tree's file given for
# every file, the rules ran over every declaration of the standard library,
# Qt and protobuf: about a third of the time, for findings the header filter
# threw away.
def check(clang_tidy, build_root, source_root, unit):
    header_filter = "^" + re.escape(os.path.join(source_root, "src") + os.sep)
    result = subprocess.run([clang_tidy, "--quiet", "-p", build_root, "--header-filter=" + header_filter,
                             "--checks=-*,readability-identifier-naming", unit],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
    return findings(result.stdout, source_root)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1,
                        help="parallel units; 0: as many as the cores this process may run on")
    parser.add_argument("--clang-tidy", default="clang-tidy")
    args = parser.parse_args()
    source_root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    build_root = os.path.abspath(args.build)
    try:
        with open(os.path.join(build_root, "compile_commands.json"), encoding="utf-8") as stream:
            commands = json.load(stream)
    except (OSError, ValueError) as error:
        print("no compile commands in %s: %s" % (build_root, error))
        return 2
    units = product_units(commands, source_root, build_root)
    if not units:
        print("no product units in the compile commands of %s" % build_root)
        return 2
    found = []
    with tempfile.TemporaryDirectory() as database:
        with open(os.path.join(database, "compile_commands.json"), "w", encoding="utf-8") as stream:
            json.dump([without_precompiled_header(entry) for entry in commands], stream)
        jobs = args.jobs or len(os.sched_getaffinity(0))
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
            for unit_findings in pool.map(lambda unit: check(args.clang_tidy, database, source_root, unit), units):
                found.extend(finding for finding in unit_findings if finding not in found)
    for finding in sorted(found):
        print(finding)
    print("naming: %d units checked, %d findings" % (len(units), len(found)))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
