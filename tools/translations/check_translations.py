#!/usr/bin/env python3
"""Checks that every translation id the client uses has an English text.

Lists the ids used in src/, qml/ and qmlcomponents/ (qtTrId, qsTrId and
QT_TRID_NOOP with a literal id) and reads the texts of translations/*.ts.
Fails, naming each, for an id without a text, for an id given a text twice,
for an empty text and for a text whose placeholders skip a number. Calls with
an id held in a variable are listed as a note: such ids must be marked with
QT_TRID_NOOP where they are written, or this check cannot see them.

Usage: check_translations.py [--root DIR]
"""

import argparse
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

SOURCE_FOLDERS = {
    "src": (".cpp", ".h", ".hpp", ".c"),
    "qml": (".qml", ".js"),
    "qmlcomponents": (".qml", ".js"),
}
ID_CALL = re.compile(r"\b(?:qtTrId|qsTrId|QT_TRID_NOOP|QT_TRID_N_NOOP)\s*\(\s*(?:\"((?:\\.|[^\"\\])*)\"|'((?:\\.|[^'\\])*)')")
DYNAMIC_CALL = re.compile(r"\b(?:qtTrId|qsTrId)\s*\(\s*(?![\"'\s])")
PLACEHOLDER = re.compile(r"%(\d+)")


def used_ids(root):
    """Maps each literal id to the places ("file:line") that use it, and lists
    the places of calls whose id is not a literal."""
    uses = {}
    dynamic = []
    for folder, suffixes in SOURCE_FOLDERS.items():
        base = root / folder
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix not in suffixes or not path.is_file():
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            relative = path.relative_to(root).as_posix()
            for match in ID_CALL.finditer(text):
                identifier = match.group(1) if match.group(1) is not None else match.group(2)
                line = text.count("\n", 0, match.start()) + 1
                uses.setdefault(identifier, []).append(f"{relative}:{line}")
            for match in DYNAMIC_CALL.finditer(text):
                line = text.count("\n", 0, match.start()) + 1
                dynamic.append(f"{relative}:{line}")
    return uses, dynamic


def catalogue_texts(root):
    """Maps each id of translations/*.ts to its texts with their files, and
    lists the faults of the files themselves."""
    texts = {}
    faults = []
    folder = root / "translations"
    for path in sorted(folder.glob("*.ts")) if folder.is_dir() else []:
        relative = path.relative_to(root).as_posix()
        try:
            tree = ElementTree.parse(path)
        except ElementTree.ParseError as error:
            faults.append(f"{relative}: not a readable translation source: {error}")
            continue
        for message in tree.getroot().iter("message"):
            identifier = message.get("id")
            if not identifier:
                faults.append(f"{relative}: a message without an id")
                continue
            translation = message.find("translation")
            text = translation.text if translation is not None and translation.text else ""
            kind = translation.get("type", "") if translation is not None else ""
            if kind in ("unfinished", "obsolete", "vanished"):
                text = ""
            texts.setdefault(identifier, []).append((relative, text))
    return texts, faults


def placeholder_fault(text):
    numbers = sorted({int(n) for n in PLACEHOLDER.findall(text)})
    if numbers and numbers != list(range(1, numbers[-1] + 1)):
        return "placeholders " + ", ".join(f"%{n}" for n in numbers) + " skip a number"
    return None


def check(root):
    """Returns (faults, notes) for the tree at root."""
    uses, dynamic = used_ids(root)
    texts, faults = catalogue_texts(root)
    for identifier, entries in sorted(texts.items()):
        if len(entries) > 1:
            files = ", ".join(f for f, _ in entries)
            faults.append(f'"{identifier}" has a text in more than one place: {files}')
        for relative, text in entries:
            if not text.strip():
                faults.append(f'"{identifier}" has an empty text in {relative}')
                continue
            fault = placeholder_fault(text)
            if fault:
                faults.append(f'"{identifier}" in {relative}: {fault}')
    for identifier, places in sorted(uses.items()):
        if identifier not in texts:
            faults.append(f'"{identifier}" has no text (used at {", ".join(places)})')
    notes = [f"an id held in a variable at {place}" for place in dynamic]
    unused = sorted(set(texts) - set(uses))
    if unused:
        notes.append("texts of ids no code uses: " + ", ".join(unused))
    return faults, notes


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default_root = pathlib.Path(__file__).resolve().parents[2]
    parser.add_argument("--root", type=pathlib.Path, default=default_root)
    arguments = parser.parse_args(argv)
    faults, notes = check(arguments.root)
    for note in notes:
        print(f"note: {note}")
    for fault in faults:
        print(f"FAILED: {fault}")
    if faults:
        print(f"{len(faults)} fault(s); add the texts to translations/<area>.ts")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
