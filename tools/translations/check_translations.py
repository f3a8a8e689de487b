#!/usr/bin/env python3
"""Checks the translation ids both ways: every id the client uses has an
English text, and every text's id is used by something.

Reads the texts of translations/*.ts and the ids used in src/, qml/ and
qmlcomponents/ (and the ids the stand-in server in tools/standin sends for
the client to show, and those the generated tutorial hints document names
for the tutorial's overlay to show). Fails, naming each, for:
- an id used without a text, an id given a text twice, an empty text and a
  text whose placeholders skip a number;
- an id translated with a count (qtTrId(id, n)) whose text has no plural
  forms, and a text with %n that has none: Qt finds no text for such a
  count and shows the id;
- a text whose words were made from a name and came out wrong: a word
  glued to the next at a capital ("PvEenabled"), words split elsewhere than
  the id's own ("Pv pattack" for pvp_attack), and a key or abbreviation in
  another case than its one written form ("Vip", "ctrl");
- an id with a text that nothing uses and that tools/translations/
  unused-ids.txt does not list (ids waiting for their screens), and an id of
  that list that is now used or has no text any more: the list only shrinks;
- a literal word that a QML binding the player reads (text:, label:,
  caption:, title:, tooltip:, message: ..., or an assignment to one) shows as
  written, rather than an id's text, unless tools/translations/
  fixed-texts.txt lists it as untranslated on purpose (and a listed one
  that is no longer shown). Keys compared (===), subscripts, case labels,
  arguments of calls other than arg(), addresses, ids and words inside
  markup are no such texts.

An id counts as used when it is
- the literal of qtTrId, qsTrId, QT_TRID_NOOP or QT_TRID_N_NOOP, including
  each branch of a choice inside the call (qtTrId(a ? "x_on" : "x_off"));
- a literal held where ids are kept: a C++ name for a text id (buttonTextIds,
  m_DescriptionTextId, ...) or one that a call of the same file translates
  (qtTrId(rendererNameIds[i])), a QML property that a call of the same file
  reads (label: "x" with qsTrId(modelData.label)), and a C++ table of ids (a
  braced list of data whose literals of an id's shape have texts for at
  least two and two thirds of them: the others are taken for ids too);
- any other literal of those folders equal to an id with a text (tables and
  helpers that hand an id on), and in the stand-in any literal of an id's
  shape equal to one;
- formed at run time from a prefix: a literal with %1 inside a call
  ("password_strength_%1"), a literal before "+" inside a call, a literal id
  stem of two or more words before "+" anywhere ("tutorial_text_vocation_" +
  name), a C++ name or function ending in "Prefix" (actionLabelTextIdPrefix,
  translationPrefix()).
  Every defined id starting with such a prefix counts as used;
- formed at run time from a suffix joined to a literal of the same file: a
  literal after "+" or handed to a helper inside a call (prefix + "caption",
  prefixed("reset")) and any literal starting with "_" (stem +
  "_reason_caption").
Ids in the first two forms can be missing a text, and so can the ids formed
from a prefix that no text starts with; ids joined from a suffix are known
only by the texts they match. Calls whose id none of these forms follow are
listed with --verbose; mark such ids with QT_TRID_NOOP where they are written.

Usage: check_translations.py [--root DIR] [--summary] [--verbose]
"""

import argparse
import bisect
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

SOURCE_FOLDERS = {
    "src": (".cpp", ".h", ".hpp", ".c"),
    "qml": (".qml", ".js"),
    "qmlcomponents": (".qml", ".js"),
}
# The stand-in server sends a few ids the client shows as they come (its
# error keys); its tests are left out, they only mirror what it sends.
STANDIN_FOLDER = "tools/standin"
# The tutorial's hints document is an asset: its text hints name ids the
# overlay translates when it shows them.
ASSET_ID_SOURCES = ("tools/assetgen/tutorialhints.py",)
UNUSED_LIST = "tools/translations/unused-ids.txt"
FIXED_TEXTS = "tools/translations/fixed-texts.txt"

TOKEN = re.compile(r'"((?:\\.|[^"\\\n])*)"|\'((?:\\.|[^\'\\\n])*)\'|//[^\n]*|/\*.*?\*/', re.S)
CALL = re.compile(r"\b(qtTrId|qsTrId|QT_TRID_NOOP|QT_TRID_N_NOOP)\s*\(")
# Wrappers that hand their literal through unchanged.
PLAIN_WRAPPERS = {"QStringLiteral", "QLatin1String", "QByteArrayLiteral", "QString", "qPrintable", "QByteArray",
                  "QT_TRID_NOOP", "QT_TRID_N_NOOP", "fromUtf8", "fromLatin1", "String"}
ID_SHAPE = re.compile(r"^[a-z][A-Za-z0-9]*(?:_[A-Za-z0-9]+)+$")
# C++ names that hold ids (textId, buttonTextIds[], m_DescriptionTextId):
# those named for a text, and those a call of the same file translates.
CPP_ID_NAME = re.compile(r"(Ids?)\b\s*(?:\[[^\]]*\])?\s*(?:=\s*\{?|\{|\()", re.S)
WORD_BEFORE = re.compile(r"\w*$")
TEXT_ID_NAME = re.compile(r"(?:Text|Message|Reason|Caption|Label|Title|Tooltip|Description)Ids?$")
CPP_PREFIX_NAME = re.compile(r"\b\w*Prefix\s*(?:\[[^\]]*\])?\s*(?:=\s*|\{\s*|\(\s*)(?:QStringLiteral\s*\(\s*)?\"")
CPP_PREFIX_FUNCTION = re.compile(r"\b\w*Prefix\s*\(\s*\)\s*(?:const\s*)?(?:override\s*)?\{")
PREFIX_SHAPE = re.compile(r"^[a-z][a-z0-9]*(?:_[a-z0-9]+)*_$")
SUFFIX_SHAPE = re.compile(r"^_[a-z0-9]+(?:_[a-z0-9]+)*$")
PLACEHOLDER = re.compile(r"%(\d+)")
# QML properties and assignments whose value the player reads.
DISPLAY_BINDING = re.compile(
    r"\b(?:text|label|caption|title|tooltip|toolTip|tooltipText|placeholderText|message|header|headerText|"
    r"description)\s*(?::|=(?!=))")
TRANSLATION_CALLS = {"qsTrId", "qtTrId", "QT_TRID_NOOP", "QT_TRID_N_NOOP"}
NOT_WORDS = re.compile(r"\\u[0-9A-Fa-f]{4}|\\.|<[^>]*>|&\w+;")


def scan(text):
    """Splits source text into its string literals (start, end, value) and a
    copy with comments blanked and literals replaced by spaces."""
    literals = []
    pieces = []
    last = 0
    for match in TOKEN.finditer(text):
        pieces.append(text[last:match.start()])
        token = match.group(0)
        if token.startswith(("//", "/*")):
            pieces.append("".join(ch if ch == "\n" else " " for ch in token))
        else:
            value = match.group(1) if match.group(1) is not None else match.group(2)
            literals.append((match.start(), match.end(), value))
            pieces.append(token[0] + " " * (len(token) - 2) + token[-1])
        last = match.end()
    pieces.append(text[last:])
    return Literals(literals), "".join(pieces)


BRACKET = re.compile(r"[()\[\]{}]")
_pairs_cache = {}


def closing(code, opening):
    """Index of the bracket that closes the one at code[opening] (the end of
    code when none does). The pairs of a text are found once."""
    key = id(code)
    cached = _pairs_cache.get(key)
    if cached is None or cached[0] is not code:
        pairs = {}
        stack = []
        for match in BRACKET.finditer(code):
            if match.group(0) in "([{":
                stack.append(match.start())
            elif stack:
                pairs[stack.pop()] = match.start()
        cached = (code, pairs)
        _pairs_cache.clear()
        _pairs_cache[key] = cached
    return cached[1].get(opening, len(code))


def between(literals, low, high):
    """The literals (sorted by start) that start after low and before high."""
    return literals[bisect.bisect_right(literals.starts, low):bisect.bisect_left(literals.starts, high)]


class Literals(list):
    """The literals of a file in order, with their starts for bisection."""

    def __init__(self, entries):
        super().__init__(entries)
        self.starts = [start for start, _, _ in entries]
        self.at = {start: value for start, _, value in entries}


def enclosing_calls(code, start, position):
    """Names of the calls between start and position whose brackets hold
    position, innermost first."""
    names = []
    depth = 0
    for index in range(position - 1, start - 1, -1):
        if code[index] in ")]}":
            depth += 1
        elif code[index] in "([{":
            if depth == 0:
                name = re.search(r"([A-Za-z_]\w*)\s*$", code[start:index]) if code[index] == "(" else None
                names.append(name.group(1) if name else "")
            else:
                depth -= 1
    return names


class Uses:
    """What the sources say about ids: literal ids with their places, prefix
    families, suffixes joined at run time to a literal of the same file, and
    the places of calls whose id nothing here can follow."""

    def __init__(self):
        self.ids = {}
        self.prefixes = {}
        self.suffixes = []
        self.literals = {}
        self.dynamic = []
        self.tables = []
        # Ids translated with a count, with their places.
        self.counted = {}

    def add_id(self, identifier, place):
        self.ids.setdefault(identifier, []).append(place)

    def add_prefix(self, prefix, place):
        if prefix:
            self.prefixes.setdefault(prefix, []).append(place)


def line_of(text, position):
    return text.count("\n", 0, position) + 1


def read_calls(relative, text, literals, code, uses, qml):
    """Reads the ids of the translation calls of one file; returns the names
    (QML properties, C++ variables) whose ids those calls translate."""
    followed_names = set()
    for match in CALL.finditer(code):
        opening = match.end() - 1
        end = closing(code, opening)
        place = f"{relative}:{line_of(text, match.start())}"
        inside = between(literals, opening, end)
        argument = code[opening + 1:end]
        if not inside:
            uses.dynamic.append(place)
        elif match.group(1) in ("qtTrId", "qsTrId") and re.match(r"\s*,", code[inside[0][1]:end]):
            uses.counted.setdefault(inside[0][2], []).append(place)
        for start, stop, value in inside:
            helpers = [name for name in enclosing_calls(code, opening + 1, start) if name not in PLAIN_WRAPPERS]
            before = code[opening + 1:start].rstrip()
            after = code[stop:end].lstrip()
            if re.match(r"(?:\?|[=!]=|<|>)", after) or re.search(r"(?:[=!]=|<|>)$", before):
                continue
            if "%1" in value:
                uses.add_prefix(value.split("%", 1)[0], place)
            elif re.match(r"(?:\)\s*)*\+", after):
                uses.add_prefix(value, place)
            elif re.search(r"\+\s*(?:\w+\s*\(\s*)*$", before) or helpers:
                uses.suffixes.append((relative, value, place))
            elif value:
                uses.add_id(value, place)
        if qml and not inside:
            name = re.search(r"(\w+)\s*\)?\s*$", argument.strip())
            if name and re.fullmatch(r"[\w.\s]+", argument.strip()):
                followed_names.add(name.group(1))
        if not qml and not inside:
            followed_names.update(re.findall(r"\b([A-Za-z_]\w*)\b(?!\s*\()", argument))
    return followed_names


def read_tables(relative, text, literals, code, uses, qml, followed_names):
    """Ids written where a call cannot be seen: C++ names that hold ids and
    QML properties that a call in the same file reads."""
    if qml:
        for prop in followed_names:
            for match in re.finditer(r"\b" + re.escape(prop) + r"\s*:\s*(?=[\"'])", code):
                value = literals.at.get(match.end())
                if value is not None and ID_SHAPE.match(value):
                    uses.add_id(value, f"{relative}:{line_of(text, match.end())}")
        return
    for match in CPP_ID_NAME.finditer(code):
        name = WORD_BEFORE.search(code, max(0, match.start() - 100), match.start()).group(0) + match.group(1)
        if name in ("qtTrId", "qsTrId") or not (TEXT_ID_NAME.search(name) or name in followed_names):
            continue
        if code[match.end() - 1] in "{(":
            end = closing(code, match.end() - 1)
        else:
            end = code.find(";", match.end())
            end = len(code) if end < 0 else end
        for start, _, value in between(literals, match.end() - 2, end):
            if ID_SHAPE.match(value):
                uses.add_id(value, f"{relative}:{line_of(text, start)}")
    # A table is a braced list of data (no statement inside) after "=", "]"
    # or a name.
    table_end = 0
    for opening in [match.start() for match in re.finditer(r"\{", code)]:
        if opening < table_end:
            continue
        index = opening - 1
        while index >= 0 and code[index].isspace():
            index -= 1
        if index < 0 or not (code[index] in "=]_" or code[index].isalnum()):
            continue
        end = closing(code, opening)
        if code.find(";", opening, end) >= 0:
            continue
        table_end = end
        entries = [(f"{relative}:{line_of(text, start)}", value)
                   for start, _, value in between(literals, opening, end) if ID_SHAPE.match(value)]
        if len(entries) >= 3:
            uses.tables.append(entries)
    for match in CPP_PREFIX_NAME.finditer(code) if "Prefix" in code else []:
        value = literals.at.get(match.end() - 1)
        if value is not None and PREFIX_SHAPE.match(value):
            uses.add_prefix(value, f"{relative}:{line_of(text, match.end() - 1)}")
    for match in CPP_PREFIX_FUNCTION.finditer(code) if "Prefix" in code else []:
        end = closing(code, match.end() - 1)
        for start, _, value in between(literals, match.end() - 1, end):
            if PREFIX_SHAPE.match(value):
                uses.add_prefix(value, f"{relative}:{line_of(text, start)}")


def read_joins(relative, text, literals, code, uses):
    """Ids joined at run time anywhere in a file: a literal prefix before a
    "+" ("tutorial_text_vocation_" + name) and a literal suffix starting with
    "_" (stem + "_reason_caption"), whose stems are literals of the file."""
    for start, stop, value in literals:
        place = f"{relative}:{line_of(text, start)}"
        if PREFIX_SHAPE.match(value) and value.count("_") > 1 and code[stop:].lstrip().startswith("+"):
            uses.add_prefix(value, place)
        elif SUFFIX_SHAPE.match(value):
            uses.suffixes.append((relative, value, place))


def used_ids(root):
    """Everything the sources under root say about the ids they use."""
    uses = Uses()
    for folder, suffixes in SOURCE_FOLDERS.items():
        base = root / folder
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix not in suffixes or not path.is_file():
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            relative = path.relative_to(root).as_posix()
            literals, code = scan(text)
            qml = path.suffix in (".qml", ".js")
            followed = read_calls(relative, text, literals, code, uses, qml)
            read_tables(relative, text, literals, code, uses, qml, followed)
            read_joins(relative, text, literals, code, uses)
            for start, _, value in literals:
                uses.literals.setdefault(value, set()).add(relative)
    standin = root / STANDIN_FOLDER
    sources = [path for path in sorted(standin.glob("*.py")) if not path.name.startswith("test")] if standin.is_dir() else []
    sources += [root / name for name in ASSET_ID_SOURCES if (root / name).is_file()]
    for path in sources:
        text = path.read_text(encoding="utf-8", errors="replace")
        relative = path.relative_to(root).as_posix()
        for start, _, value in scan(text)[0]:
            if ID_SHAPE.match(value):
                uses.literals.setdefault(value, set()).add(relative)
    return uses


def catalogue_texts(root):
    """Maps each id of translations/*.ts to its texts with their files, and
    lists the faults of the files themselves."""
    texts = {}
    faults = []
    plural_ids.clear()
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
            if message.get("numerus") == "yes" and translation is not None:
                plural_ids.add(identifier)
                text = " ".join(form.text or "" for form in translation.findall("numerusform")).strip()
            kind = translation.get("type", "") if translation is not None else ""
            if kind in ("unfinished", "obsolete", "vanished"):
                text = ""
            texts.setdefault(identifier, []).append((relative, text))
    return texts, faults


# The ids whose texts have plural forms (numerus="yes"), filled by
# catalogue_texts.
plural_ids = set()

# Words written in one form only: the keys, the abbreviations and the game's
# mixed-case words. A text made from an option's name by splitting it at its
# capitals loses them ("Vip enabled", "Rotate with ctrl").
ONE_FORM_WORDS = ("Alt", "Ctrl", "Shift", "OK", "VIP", "NPC", "HUD", "UI", "FPS", "XP", "PvP", "PvE")
# Words with a capital inside that are written so.
MIXED_CASE_WORDS = {"YouTube"}
# A word glued to the next at a capital: "PvEenabled".
GLUED_WORD = re.compile(r"[a-z][A-Z][a-z]{2,}")
TEXT_WORD = re.compile(r"[A-Za-z]+")


def word_breaks(words):
    breaks = set()
    length = 0
    for word in words[:-1]:
        length += len(word)
        breaks.add(length)
    return breaks


def word_faults(identifier, text):
    """The faults of a text's words: glued, split unlike the id it was made
    from, or a one-form word in another case."""
    faults = []
    plain = NOT_WORDS.sub(" ", text)
    one_form = {word.lower(): word for word in ONE_FORM_WORDS}
    for word in TEXT_WORD.findall(plain):
        if word not in MIXED_CASE_WORDS and GLUED_WORD.search(word):
            faults.append(f'"{word}" glues two words')
        base = word[:-1] if word.endswith("s") and word[:-1].lower() in one_form else word
        written = one_form.get(base.lower())
        if written and base != written:
            faults.append(f'"{word}" is written "{written}"')
    # A text whose letters are those of the id's last words was made from
    # them: its words break where theirs do, or only add breaks.
    text_words = re.findall(r"[a-z0-9]+", plain.lower())
    id_words = [word.lower() for word in identifier.split("_") if word]
    for count in range(1, len(id_words) + 1):
        if "".join(id_words[-count:]) == "".join(text_words):
            missing = word_breaks(id_words[-count:]) - word_breaks(text_words)
            if missing and word_breaks(text_words) - word_breaks(id_words[-count:]):
                faults.append("its words are split unlike those of its id")
            break
    return faults


def placeholder_fault(text):
    numbers = sorted({int(n) for n in PLACEHOLDER.findall(text)})
    if numbers and numbers != list(range(1, numbers[-1] + 1)):
        return "placeholders " + ", ".join(f"%{n}" for n in numbers) + " skip a number"
    return None


def used_of(uses, texts):
    """Maps each defined id some source uses to how it is used."""
    used = {}
    for identifier in texts:
        if identifier in uses.ids:
            used[identifier] = "called"
        elif identifier in uses.literals:
            used[identifier] = "written in " + sorted(uses.literals[identifier])[0]
        else:
            prefix = next((p for p in sorted(uses.prefixes) if identifier.startswith(p)), None)
            if prefix is not None:
                used[identifier] = f'formed from the prefix "{prefix}"'
    for relative, suffix, place in uses.suffixes:
        heads = {value for value, files in uses.literals.items() if relative in files and value}
        for identifier in texts:
            if identifier not in used and identifier.endswith(suffix) and identifier[: -len(suffix)] in heads:
                used[identifier] = f'formed from "{identifier[: -len(suffix)]}" and "{suffix}" at {place}'
    return used


def read_unused_list(root):
    """The ids listed as waiting for their screens, with their line numbers
    (none without the file)."""
    path = root / UNUSED_LIST
    listed = {}
    if not path.is_file():
        return listed
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if line and not line.startswith("#"):
            listed.setdefault(line, number)
    return listed


def binding_end(code, start):
    """Where the expression of a QML binding or assignment starting at start
    ends: a ";" or "," outside brackets, the bracket that closes its holder,
    or a line end that neither ends with nor is followed by an operator."""
    depth = 0
    index = start
    while index < len(code):
        char = code[index]
        if char in "([{":
            depth += 1
        elif char in ")]}":
            if depth == 0:
                return index
            depth -= 1
        elif depth == 0 and char in ";,":
            return index
        elif depth == 0 and char == "\n":
            before = code[start:index].rstrip()
            after = code[index:].lstrip()
            if before and before[-1] not in "+-?:(,&|=" and not re.match(r"(?:[+?:.]|&&|\|\|)", after):
                return index
        index += 1
    return index


def read_fixed_texts(root):
    """The texts shown as they are written, untranslated on purpose, by file
    ('qml/File.qml "Text"' a line)."""
    path = root / FIXED_TEXTS
    fixed = set()
    if not path.is_file():
        return fixed
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.strip()
        match = re.fullmatch(r'(\S+)\s+"(.*)"', line)
        if match and not line.startswith("#"):
            fixed.add((match.group(1), match.group(2)))
    return fixed


class ShownLiteral:
    """A literal in a shown binding: its value, the binding's code before and
    after it, and (on first use) the calls it stands in."""

    def __init__(self, code, binding_start, start, stop, end, value, texts):
        self.value = value
        self.texts = texts
        self.before = code[binding_start:start].rstrip()
        self.after = code[stop:end].lstrip()
        self._code = code
        self._binding_start = binding_start
        self._start = start
        self._calls = None

    @property
    def calls(self):
        if self._calls is None:
            self._calls = enclosing_calls(self._code, self._binding_start, self._start)
        return self._calls


# The literals of a shown binding that do not reach the screen as written:
# why, and the test that tells.
NOT_SHOWN_AS_WRITTEN = (
    ("compared with",
     lambda lit: re.match(r"(?:[=!]==?|<|>)", lit.after) or re.search(r"(?:[=!]==?|<|>)$", lit.before)),
    ("a case label", lambda lit: re.search(r"\bcase$", lit.before)),
    ("a key that indexes a table", lambda lit: re.search(r"[\w\])]\s*\[\s*(?:\w+\s*\+\s*)?$", lit.before)),
    ("passed to a translation call or a function other than arg",
     lambda lit: TRANSLATION_CALLS.intersection(lit.calls) or any(name not in ("arg", "") for name in lit.calls)),
    ("a known text, or an id or a part of one in shape",
     lambda lit: lit.value in lit.texts or ID_SHAPE.match(lit.value) or PREFIX_SHAPE.match(lit.value)
     or SUFFIX_SHAPE.match(lit.value)),
    ("an address or a file's name", lambda lit: re.search(r"://|^qrc:|^/|\.(?:png|jpg|svg|qml|js)$", lit.value)),
    ("no word in it", lambda lit: not re.search(r"[A-Za-z]{2,}", NOT_WORDS.sub(" ", lit.value))),
)


def literal_texts(root, texts):
    """Faults for the literal words that a QML binding the player reads
    shows as they are written (text: "Level " + n), rather than through a
    translation id."""
    fixed = read_fixed_texts(root)
    shown_fixed = set()
    faults = []
    for folder in ("qml", "qmlcomponents"):
        base = root / folder
        for path in sorted(base.rglob("*")) if base.is_dir() else []:
            if path.suffix not in (".qml", ".js") or not path.is_file():
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            relative = path.relative_to(root).as_posix()
            literals, code = scan(text)
            for match in DISPLAY_BINDING.finditer(code):
                end = binding_end(code, match.end())
                for start, stop, value in between(literals, match.end() - 1, end):
                    literal = ShownLiteral(code, match.end(), start, stop, end, value, texts)
                    if any(applies(literal) for _, applies in NOT_SHOWN_AS_WRITTEN):
                        continue
                    if (relative, value) in fixed:
                        shown_fixed.add((relative, value))
                        continue
                    faults.append(f'{relative}:{line_of(text, start)}: the literal text "{value}" is shown as written; '
                                  f"show a translation id's text, or list it in {FIXED_TEXTS} if it stays untranslated")
    for relative, value in sorted(fixed - shown_fixed):
        faults.append(f'{FIXED_TEXTS} lists "{value}" of {relative}, which no shown binding there holds; remove it')
    return faults


def check(root, report=None):
    """Returns (faults, notes) for the tree at root. A dict given as report
    is filled with the figures of the run."""
    uses = used_ids(root)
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
            for fault in word_faults(identifier, text):
                faults.append(f'"{identifier}" in {relative}: {fault} ("{text}")')
            if "%n" in text and identifier not in plural_ids:
                faults.append(f'"{identifier}" in {relative} holds %n but has no plural forms')
    for identifier, places in sorted(uses.counted.items()):
        if identifier in texts and identifier not in plural_ids:
            faults.append(f'"{identifier}" is translated with a count (at {", ".join(sorted(set(places)))}) but its '
                          "text has no plural forms, so Qt shows the id for most counts; give it <numerusform>s "
                          "or drop the count")
    for entries in uses.tables:
        known = sum(1 for _, value in entries if value in texts)
        if known >= 2 and 3 * known >= 2 * len(entries):
            for place, value in entries:
                if value not in texts:
                    uses.add_id(value, place)
    without_text = []
    for identifier, places in sorted(uses.ids.items()):
        if identifier not in texts:
            without_text.append(identifier)
            faults.append(f'"{identifier}" has no text (used at {", ".join(sorted(set(places)))})')
    # An id formed at run time from a prefix is known only by the texts that
    # start with it: a prefix no text starts with forms only ids without one.
    for prefix, places in sorted(uses.prefixes.items()):
        if not any(identifier.startswith(prefix) for identifier in texts):
            faults.append(f'the ids formed from the prefix "{prefix}" have no text '
                          f'(formed at {", ".join(sorted(set(places)))})')
    used = used_of(uses, texts)
    unused = sorted(set(texts) - set(used))
    listed = read_unused_list(root)
    for identifier in unused:
        if identifier not in listed:
            files = ", ".join(f for f, _ in texts[identifier])
            faults.append(f'"{identifier}" has a text in {files} but nothing in src/, qml/ or qmlcomponents/ '
                          "uses it; show it where its screen needs it, or remove its text")
    for identifier, number in sorted(listed.items()):
        if identifier not in texts:
            faults.append(f'"{identifier}" is listed in {UNUSED_LIST}:{number} but has no text any more; '
                          "remove it from the list")
        elif identifier in used:
            faults.append(f'"{identifier}" is listed in {UNUSED_LIST}:{number} but is now used '
                          f"({used[identifier]}); remove it from the list")
    if list(listed) != sorted(listed):
        faults.append(f"{UNUSED_LIST} is not sorted")
    faults.extend(literal_texts(root, texts))
    notes = [f"an id held in a variable at {place}" for place in uses.dynamic]
    if report is not None:
        report.update(defined=len(texts), used=len(used), without_text=without_text, unused=unused)
    return faults, notes


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default_root = pathlib.Path(__file__).resolve().parents[2]
    parser.add_argument("--root", type=pathlib.Path, default=default_root)
    parser.add_argument("--verbose", action="store_true", help="also list the calls whose id is held in a variable")
    parser.add_argument("--summary", action="store_true", help="print the counts of defined, used and unused ids")
    arguments = parser.parse_args(argv)
    report = {}
    faults, notes = check(arguments.root, report)
    for note in notes if arguments.verbose else []:
        print(f"note: {note}")
    if arguments.summary:
        print(f"{report['defined']} ids defined, {report['used']} used, {len(report['without_text'])} used without a text, "
              f"{len(report['unused'])} unused")
        families = {}
        for identifier in report["unused"]:
            families.setdefault(identifier.split("_", 1)[0] + "_*", []).append(identifier)
        for family, members in sorted(families.items(), key=lambda item: (-len(item[1]), item[0])):
            print(f"  {family}: {len(members)}")
    for fault in faults:
        print(f"FAILED: {fault}")
    if faults:
        print(f"{len(faults)} fault(s); add the texts to translations/<area>.ts")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
