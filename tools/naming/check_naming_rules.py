#!/usr/bin/env python3
"""Checks the naming rules of .clang-tidy on a small fixture: clang-tidy must
refuse exactly the names that rules-fixture.cpp marks "refused: NAME ..." on
their line, and take every other name. A rule loosened, tightened or broken
(a configuration clang-tidy cannot read) shows as a difference. With
--libclang the same holds for libclang_naming.py, the reading of the rules
with which the unreached report checks the product's names in its own parse.
Cheap: the fixture includes nothing.

    python3 -m tools.naming.check_naming_rules --root REPOSITORY [--clang-tidy PATH] [--libclang]

(from the repository's root). With --libclang a clang-tidy of another major
version than the one libclang_naming.py copies fails the check, named.

Exits 0 when the findings are the marked names, 1 with each difference on a
line of its own. Standard library only, and libclang with --libclang.
"""

import argparse
import os
import re
import subprocess
import sys

from tools.naming import libclang_naming
from tools.naming.run_naming_check import FINDING_LINE

_QUOTED = re.compile(r"'([^']+)'")
_REFUSED = re.compile(r"//\s*refused:\s*(?P<names>.*)$")


def expected_refusals(fixture_text):
    """The (line, name) pairs the fixture marks as refused."""
    expected = set()
    for number, line in enumerate(fixture_text.splitlines(), start=1):
        marker = _REFUSED.search(line)
        if marker:
            expected.update((number, name) for name in marker.group("names").split())
    return expected


def reported_refusals(output, fixture_path):
    """The (line, name) pairs clang-tidy reported in the fixture."""
    reported = set()
    for line in output.splitlines():
        match = FINDING_LINE.match(re.sub(r"\x1b\[[0-9;]*m", "", line))
        name = _QUOTED.search(match.group("text")) if match else None
        if name and os.path.basename(match.group("file")) == os.path.basename(fixture_path):
            reported.add((int(match.group("line")), name.group(1)))
    return reported


def differences(expected, reported):
    lines = ["line %d: '%s' is refused but should be taken" % pair for pair in sorted(reported - expected)]
    lines += ["line %d: '%s' is taken but should be refused" % pair for pair in sorted(expected - reported)]
    return lines


def libclang_output(root, clang_tidy, fixture):
    """libclang_naming.py's refusals in the fixture, in clang-tidy's form.
    Raises WrongVersion for a clang-tidy the module does not copy."""
    try:
        rules = libclang_naming.read_rules(os.path.join(root, ".clang-tidy"), clang_tidy)
    except libclang_naming.WrongVersion:
        raise
    except libclang_naming.Unsupported as error:
        return "the rules cannot be read: %s" % error
    found, errors = libclang_naming.check_file(fixture, ["-std=c++17"], rules)
    return "\n".join(["%s:%d:%d: error: %s" % (fixture, line, column, text) for line, column, text in found] +
                     errors)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True)
    parser.add_argument("--clang-tidy", default="clang-tidy")
    parser.add_argument("--libclang", action="store_true",
                        help="check libclang_naming.py's reading of the rules too")
    arguments = parser.parse_args(argv[1:])
    fixture = os.path.join(arguments.root, "tools", "naming", "rules-fixture.cpp")
    with open(fixture, encoding="utf-8") as stream:
        expected = expected_refusals(stream.read())
    try:
        result = subprocess.run([arguments.clang_tidy, "--quiet",
                                 "--config-file=" + os.path.join(arguments.root, ".clang-tidy"),
                                 fixture, "--", "-std=c++17"],
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
    except OSError as error:
        print("cannot run %s: %s" % (arguments.clang_tidy, error))
        return 1
    outputs = [("clang-tidy", result.stdout)]
    if arguments.libclang:
        try:
            outputs.append(("libclang", libclang_output(arguments.root, arguments.clang_tidy, fixture)))
        except libclang_naming.WrongVersion as error:
            print("naming rules (libclang): %s" % error)
            return 1
    failed = False
    for name, output in outputs:
        found = differences(expected, reported_refusals(output, fixture))
        if found:
            print(output)
            failed = True
        for line in found:
            print("%s: %s" % (name, line))
        print("naming rules (%s): %d names refused as marked, %d differences" % (name, len(expected), len(found)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
