#!/usr/bin/env python3
"""Keeps the naming check's list of ignored parameter names narrow: each name
in readability-identifier-naming.ParameterIgnoredRegexp of .clang-tidy must
be the name of a parameter of some signal declared under src/, since only a
signal's argument names are read from outside (by a QML handler). A name no
signal carries, or one whose signals are gone, is reported.

    check_ignored_parameters.py --root REPOSITORY

Exits 0 when every listed name is carried by a signal, 1 with one line per
name otherwise. Standard library only.
"""

import argparse
import os
import re
import sys

_LIST = re.compile(r"ParameterIgnoredRegexp\s*\n?\s*value:\s*'\^\(([^)]*)\)\$'")
_ACCESS = re.compile(r"^\s*(public|protected|private)\b[^:]*:|^\s*(signals|Q_SIGNALS)\s*:")
_NAME = re.compile(r"\b([A-Za-z_]\w*)\s*(?:=[^,)]*)?\s*[,)]")


def ignored_names(clang_tidy_text):
    """The names of the ignore list, in order."""
    match = _LIST.search(clang_tidy_text)
    return match.group(1).split("|") if match else []


def signal_parameter_names(header_text):
    """The parameter names of the signals declared in one header."""
    names = set()
    in_signals = False
    declaration = ""
    for line in header_text.splitlines():
        code = line.split("//", 1)[0]
        access = _ACCESS.match(code)
        if access:
            in_signals = access.group(2) is not None
            declaration = ""
            continue
        if code.strip().startswith(("class ", "struct ", "}")):
            in_signals = False
        if not in_signals:
            continue
        declaration += " " + code
        if ";" not in code:
            continue
        opening = declaration.find("(")
        if opening >= 0:
            names.update(_NAME.findall(declaration[opening + 1:declaration.rfind(")") + 1]))
        declaration = ""
    return names


def problems(names, headers):
    carried = set()
    for text in headers:
        carried |= signal_parameter_names(text)
    return ["%s: listed as ignored, but no signal has a parameter of that name" % name
            for name in names if name not in carried]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True)
    arguments = parser.parse_args(argv[1:])
    with open(os.path.join(arguments.root, ".clang-tidy"), encoding="utf-8") as config:
        names = ignored_names(config.read())
    if not names:
        print(".clang-tidy: no list of ignored parameter names found")
        return 1
    headers = []
    for folder, _, files in os.walk(os.path.join(arguments.root, "src")):
        for name in files:
            if name.endswith((".h", ".h.in")):
                with open(os.path.join(folder, name), encoding="utf-8") as header:
                    headers.append(header.read())
    found = problems(names, headers)
    for problem in found:
        print(problem)
    print("%d ignored parameter names, %d not carried by a signal" % (len(names), len(found)))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
