#!/usr/bin/env python3
"""Prints where the last build of a Ninja build folder spent its time.

Usage: tools/build-time-report.py BUILD_DIR [--top N]

Reads BUILD_DIR/.ninja_log and prints, for the last build recorded there: its
wall time, the sum of its step times (roughly the CPU time it needs: on two
cores a clean build takes at least half of it), the slowest steps and the sum
per folder. A clean build gives the whole picture; an incremental one shows
only what it rebuilt.
"""

import argparse
import collections
import os
import sys


def read_steps(log_path):
    """Returns the steps of the last build in the log: (start_ms, end_ms, output).

    Ninja appends one line per output as each step ends, with times relative
    to the start of that build, so the end times only grow within one build
    and fall back where the next build begins. A step with several outputs
    writes one line for each, alike but for the output: it is counted once.
    """
    builds = []
    current = []
    last_end = -1
    with open(log_path, encoding="utf-8", errors="replace") as log:
        header = log.readline()
        if not header.startswith("# ninja log v"):
            raise ValueError(f"{log_path}: not a Ninja log")
        for number, line in enumerate(log, start=2):
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 5:
                raise ValueError(f"{log_path}:{number}: expected 5 tab-separated fields")
            start, end = int(fields[0]), int(fields[1])
            if end < last_end and current:
                builds.append(current)
                current = []
            last_end = end
            current.append((start, end, fields[3], fields[4]))
    if current:
        builds.append(current)
    if not builds:
        return []
    seen = set()
    steps = []
    for start, end, output, command_hash in builds[-1]:
        key = (start, end, command_hash)
        if key in seen:
            continue
        seen.add(key)
        steps.append((start, end, output))
    return steps


def folder_of(output):
    """The source folder a step belongs to: the path before CMake's own parts."""
    parts = output.replace("\\", "/").split("/")
    if os.path.isabs(output):
        return "(top)"
    kept = []
    for part in parts[:-1]:
        if part == "CMakeFiles" or part.endswith("_autogen") or part == "generated":
            break
        kept.append(part)
    if not kept:
        return "(top)"
    # Two levels (src/protocol, tests/game) say which area the time goes to.
    return "/".join(kept[:2])


def kind_of(output):
    name = output.rsplit("/", 1)[-1]
    # qmlcachegen writes one source per QML or script file, and a loader.
    if name.endswith(("_qml.cpp", "_js.cpp", "_mjs.cpp")) or name == "qmlcache_loader.cpp":
        return "QML compiler"
    if "_autogen" in output or name.startswith("moc_") or name == "mocs_compilation.cpp.o":
        return "moc, rcc and autogen"
    if name.endswith((".gch", ".pch")):
        return "precompiled headers"
    if name.endswith(".o"):
        return "compile"
    if "." not in name or name.endswith((".a", ".so")):
        return "link and archive"
    return "generate and other"


def seconds(ms):
    return f"{ms / 1000:8.1f} s"


def clock(ms):
    total = int(round(ms / 1000))
    return f"{total // 3600} h {total % 3600 // 60:02d} min {total % 60:02d} s"


def report(build_dir, top, out):
    log_path = os.path.join(build_dir, ".ninja_log")
    steps = read_steps(log_path)
    if not steps:
        print(f"{log_path}: no build recorded", file=out)
        return
    wall = max(end for _, end, _ in steps) - min(start for start, _, _ in steps)
    total = sum(end - start for start, end, _ in steps)
    print(f"Last build in {build_dir}: {len(steps)} steps", file=out)
    print(f"  wall time          {clock(wall)}", file=out)
    print(f"  sum of step times  {clock(total)}  ({total / 1000:.0f} s; "
          f"{total / 2000 / 60:.1f} min on 2 cores at best)", file=out)
    compiles = [end - start for start, end, output in steps if kind_of(output) == "compile"]
    if compiles:
        print(f"  compile steps      {len(compiles)}, mean {sum(compiles) / len(compiles) / 1000:.1f} s, "
              f"{sum(1 for c in compiles if c > 20000)} above 20 s", file=out)

    print(f"\nThe {min(top, len(steps))} slowest steps:", file=out)
    for start, end, output in sorted(steps, key=lambda s: s[0] - s[1])[:top]:
        print(f"  {seconds(end - start)}  {output}", file=out)

    for title, key in (("Sum per folder:", folder_of), ("Sum per kind of step:", kind_of)):
        sums = collections.Counter()
        counts = collections.Counter()
        for start, end, output in steps:
            sums[key(output)] += end - start
            counts[key(output)] += 1
        print(f"\n{title}", file=out)
        for name, ms in sums.most_common():
            print(f"  {seconds(ms)}  {counts[name]:5d} steps  {name}", file=out)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir", metavar="BUILD_DIR")
    parser.add_argument("--top", type=int, default=20, help="how many of the slowest steps to list")
    args = parser.parse_args(argv)
    try:
        report(args.build_dir, args.top, sys.stdout)
    except BrokenPipeError:
        # Piped into head: the reader has what it wanted.
        sys.stderr.close()
        return 0
    except (OSError, ValueError) as error:
        print(f"build-time-report: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
