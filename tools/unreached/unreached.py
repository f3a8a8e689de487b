#!/usr/bin/python3
"""Lists the functions, slots and signals declared under src/ that nothing reaches.

    python3 -m tools.unreached.unreached --build BUILD_FOLDER [--jobs 3] [--source ROOT]
                 [--tests] [--entry-points FILE] [--only REGEX] [--raw FILE] [--check]
                 [--naming] [--clang-tidy PATH]

(from the repository's root, whose tools/libclang_parse.py it shares with
function_lengths.py and the naming check).

Reads the build folder's compile_commands.json and parses every product unit
with clang's own parser (libclang, Debian's python3-clang-14), as
function_lengths.py does. A function declared in a header or source under
src/ counts as reached when

- C++ calls it or takes its address (a connect, a bind, a callback) in a
  product unit or in code generated into the build folder; moc's output is no
  user, as it names every slot and signal. A signal is only reached by having
  its address taken (a connect); emitting it is no hearing;
- it overrides a function that is reached, or one declared outside src/ (Qt
  and the standard library call those); an override of a class template's
  specialization counts as overriding the template's member, which is what
  the template's own code calls;
- it is a signal, slot or Q_INVOKABLE whose name QML under qml/ or
  qmlcomponents/ uses (a signal `xxx` also through a handler `onXxx`), or the
  READ, WRITE or NOTIFY function of a Q_PROPERTY whose name QML uses or C++
  gives as text (property(), setProperty(), QQmlProperty);
- the message queue's messagekinds.table names it (a route's slot, a request's
  emitting signal, a queue's typed signal or send slot), or
  SIGNAL()/SLOT()/invokeMethod name it.

Constructors, destructors, operators, conversions, main and the meta-object
functions of Q_OBJECT and Q_DECLARE_INTERFACE are left out. The tests' units are not parsed: a
function that only a test calls is reported (with --tests they are, and such
a function is listed apart, marked "(tests only)"). Names in the entry-point file
(by default tools/unreached/entry-points.txt: a qualified name and a one-line
reason per line) are left out of the report and counted apart.

With --naming the same parse checks the names declared under src/ against
the naming rules of .clang-tidy (tools/naming/libclang_naming.py: what
clang-tidy's readability-identifier-naming refuses, proven on
tools/naming/rules-fixture.cpp), so that the product code is parsed once for
both checks; each refusal is printed as "FILE:LINE:COLUMN: TEXT".

Prints "FILE:LINE QUALIFIED_NAME KIND" sorted, then a count by area; exits 0,
or with --check 1 when a row or a refused name is printed or a unit parsed
with errors.
"""

import argparse
import collections
import ctypes
import json
import multiprocessing
import os
import pickle
import re
import shlex
import subprocess
import sys
import tempfile
import time
import typing

try:
    import clang.cindex as cindex
except ImportError:
    sys.exit("unreached: needs libclang's Python module (apt-get install python3-clang-14)")

from tools.libclang_parse import LIBCLANG, unit_arguments  # noqa: E402
from tools.naming import libclang_naming  # noqa: E402
from tools.unreached.entrypoints import is_listed, read_entry_points  # noqa: E402

K = cindex.CursorKind
FUNCTION_KINDS = {K.FUNCTION_DECL, K.CXX_METHOD, K.FUNCTION_TEMPLATE}
LEFT_OUT_KINDS = {K.CONSTRUCTOR, K.DESTRUCTOR, K.CONVERSION_FUNCTION}
REFERENCE_KINDS = {K.DECL_REF_EXPR, K.MEMBER_REF_EXPR, K.OVERLOADED_DECL_REF}
CLASS_KINDS = {K.CLASS_DECL, K.STRUCT_DECL, K.CLASS_TEMPLATE, K.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION}
META_OBJECT_NAMES = {"metaObject", "qt_metacast", "qt_metacall", "qt_static_metacall", "tr", "trUtf8",
                     "qt_check_for_QGADGET_macro", "qt_check_for_QOBJECT_macro", "main",
                     "qt_metatype_id", "staticMetaObject", "qt_getEnumMetaObject", "qt_getEnumName",
                     "qmlAttachedProperties", "qobject_cast", "qobject_interface_iid"}
# Makes moc's markers visible to the parser: signal and slot sections and
# Q_INVOKABLE as annotations, Q_PROPERTY as a static_assert whose tokens are
# the property's text.
EXTRA_ARGUMENTS = [
    "-DQT_ANNOTATE_ACCESS_SPECIFIER(x)=__attribute__((annotate(#x)))",
    "-DQT_ANNOTATE_FUNCTION(x)=__attribute__((annotate(#x)))",
    "-DQT_ANNOTATE_CLASS(type,...)=static_assert(sizeof(#__VA_ARGS__),#type);",
    "-Wno-everything",
]
PROPERTY_WORDS = {"READ", "WRITE", "NOTIFY", "RESET", "MEMBER"}


def overridden_usrs(cursor):
    """The USRs and places of the functions that cursor overrides directly."""
    lib = cindex.conf.lib
    function = lib.clang_getOverriddenCursors
    function.argtypes = [cindex.Cursor, ctypes.POINTER(ctypes.POINTER(cindex.Cursor)),
                         ctypes.POINTER(ctypes.c_uint)]
    function.restype = None
    found = ctypes.POINTER(cindex.Cursor)()
    count = ctypes.c_uint()
    function(cursor, ctypes.byref(found), ctypes.byref(count))
    result = []
    for index in range(count.value):
        # A base that is a member of a class template's specialization
        # (TVectorAbstractListModelBase<T>::getItemData) stands for the
        # template's member, which is what the template's own code calls.
        base = found[index]
        base._tu = cursor._tu
        base = template_of(base)
        place = base.location.file.name if base.location.file else ""
        result.append((base.get_usr(), place))
    if count.value:
        lib.clang_disposeOverriddenCursors.argtypes = [ctypes.POINTER(cindex.Cursor)]
        lib.clang_disposeOverriddenCursors(found)
    return result


def template_of(cursor):
    """The template a function is a specialization of, or the function."""
    function = cindex.conf.lib.clang_getSpecializedCursorTemplate
    function.argtypes = [cindex.Cursor]
    function.restype = cindex.Cursor
    found = function(cursor)
    return found if found is not None and not found.kind.is_invalid() and found.get_usr() else cursor


def qualified_name(cursor):
    parts = []
    while cursor is not None and cursor.kind != K.TRANSLATION_UNIT:
        if cursor.spelling:
            parts.append(cursor.spelling)
        cursor = cursor.semantic_parent
    return "::".join(reversed(parts))


def annotations(cursor):
    return {child.spelling for child in cursor.get_children() if child.kind == K.ANNOTATE_ATTR}


def user_of(path, tests_root):
    """Which user a file is: the tests', the product's (its sources and the
    build folder's generated code), or none (moc's output)."""
    if "_autogen/" in path or "/moc_" in path or path.endswith(".moc"):
        return None
    return "tests" if path.startswith(tests_root) else "product"


# Units whose code is data only: QML compiled into arrays, the resource
# compiler's output and protobuf's generated messages. They declare nothing
# under src/ and call nothing of it, and walking their arrays is slow.
DATA_ONLY_UNIT = re.compile(r"_resources_objects\.dir/|/qrc_[^/]*\.cpp$|/src/protobuf/|\.pb\.cc$")


def precompiled_header_form(arguments):
    """clang's form of the build's precompiled header in a unit's arguments
    ("-Xclang -include-pch -Xclang P -Xclang -include -Xclang H"): (P, H), or
    None."""
    for index in range(len(arguments) - 7):
        if (arguments[index:index + 2] == ["-Xclang", "-include-pch"] and arguments[index + 2] == "-Xclang"
                and arguments[index + 4:index + 6] == ["-Xclang", "-include"] and arguments[index + 6] == "-Xclang"):
            return arguments[index + 3], arguments[index + 7]
    return None


def make_precompiled_headers(all_entries, folder, entries=None):
    """The build's clang precompiled headers made again, into folder, with
    the parser's extra definitions (the build's own were made without them):
    {the build's file: ours}. The headers' parse is most of a unit's; each is
    made once here instead, and only where one of entries (by default all)
    uses it: the tests' own is not made for the product's units. Empty where
    the build's compiler is not the clang of libclang (GCC's files are not
    clang's) or making one fails."""
    used = None
    if entries is not None:
        used = set()
        for entry in entries:
            form = precompiled_header_form(entry.get("arguments") or shlex.split(entry["command"]))
            if form:
                used.add(os.path.normpath(os.path.join(entry["directory"], form[0])))
    made = {}
    version = re.search(r"llvm-(\d+)", LIBCLANG)
    for entry in all_entries:
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        if "-emit-pch" not in arguments or "-o" not in arguments:
            continue
        try:
            banner = subprocess.run([arguments[0], "--version"], capture_output=True, text=True).stdout
        except OSError:
            continue
        if not version or "clang version %s." % version.group(1) not in banner:
            continue
        output = arguments[arguments.index("-o") + 1]
        if used is not None and os.path.normpath(os.path.join(entry["directory"], output)) not in used:
            continue
        ours = os.path.join(folder, "%d.pch" % len(made))
        command = list(arguments)
        command[command.index("-o") + 1] = ours
        result = subprocess.run(command + EXTRA_ARGUMENTS, cwd=entry["directory"], capture_output=True, text=True)
        if result.returncode == 0:
            made[os.path.normpath(os.path.join(entry["directory"], output))] = ours
        else:
            print("unreached: could not make %s again, its units parse without it: %s" %
                  (output, result.stderr.strip()[:300]), file=sys.stderr)
    return made


def header_owners(build_root, entries):
    """{file: index of the one unit that walks it}: each header is walked in
    the first unit (in the entries' order) that includes it, as its
    declarations and inline code are alike in every unit. Read from Ninja's
    record of each object's dependencies; empty when there is none, and then
    every unit walks every header."""
    objects = {}
    for number, entry in enumerate(entries):
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        if "-o" in arguments:
            objects[os.path.normpath(os.path.join(entry["directory"], arguments[arguments.index("-o") + 1]))] = number
    try:
        listing = subprocess.run(["ninja", "-C", build_root, "-t", "deps"], capture_output=True, text=True,
                                 check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return {}
    owners = {}
    current = None
    for line in listing.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            output = line.split(": #deps")[0]
            current = objects.get(os.path.normpath(os.path.join(build_root, output)))
        elif current is not None:
            path = os.path.normpath(os.path.join(build_root, line.strip()))
            if path not in owners or current < owners[path]:
                owners[path] = current
    return owners


class UnitScan(typing.NamedTuple):
    """What the parse of one unit found."""
    unit: str                   # the unit's file
    declared: dict              # usr -> (path, line, qualified name, kind, class usr, spelling)
    called: set                 # usrs the product's code calls
    taken: set                  # usrs whose address the product's code takes
    names: set                  # spellings of references clang could not resolve (templates)
    overrides: dict             # usr -> [(base usr, base file)]
    properties: list            # (class usr, property name, accessor names)
    errors: list                # the parse's first errors
    tests_called: set           # as called and taken, in the tests' code
    tests_taken: set
    templates_resolved: bool    # a call of a specialization counted as its template's
    refused: list               # "FILE:LINE:COLUMN: TEXT" of names the naming rules refuse

    @classmethod
    def of(cls, result):
        """The scan of a result kept with --raw by this version or an older
        one, whose plain tuple lacked the later fields."""
        if isinstance(result, cls):
            return result
        fields = list(result[:8]) + [set(), set(), False, []]
        fields[8:len(result)] = result[8:]
        fields[10] = len(result) > 10
        return cls(*fields)


def scan_unit(entry, source_root, build_root, number=None, owners=None, precompiled=None, naming_rules=None):
    index = cindex.Index.create()
    os.chdir(entry["directory"])
    arguments = unit_arguments(entry) + EXTRA_ARGUMENTS
    form = precompiled_header_form(entry.get("arguments") or shlex.split(entry["command"]))
    ours = (precompiled or {}).get(os.path.normpath(os.path.join(entry["directory"], form[0]))) if form else None
    if ours:
        unit = index.parse(entry["file"], args=arguments + ["-Xclang", "-include-pch", "-Xclang", ours,
                                                            "-Xclang", "-include", "-Xclang", form[1]])
        if any(d.severity >= cindex.Diagnostic.Error for d in unit.diagnostics):
            unit = index.parse(entry["file"], args=arguments)
    else:
        unit = index.parse(entry["file"], args=arguments)
    errors = [str(d) for d in unit.diagnostics if d.severity >= cindex.Diagnostic.Error][:3]
    owners = owners or {}
    main_file = os.path.normpath(entry["file"])
    src_root = os.path.join(source_root, "src") + os.sep
    declared = {}      # usr -> (path, line, qualified name, kind, class usr, spelling)
    tests_root = os.path.join(source_root, "tests") + os.sep
    calls = {"product": collections.Counter(), "tests": collections.Counter()}
    references = {"product": collections.Counter(), "tests": collections.Counter()}
    names = set()      # spellings of references clang could not resolve (templates)
    overrides = {}     # usr -> [(base usr, base file)]
    properties = []    # (class usr, property name, accessor names)
    refused = []       # "FILE:LINE:COLUMN: TEXT" of names the naming rules refuse
    named_kinds = {K.VAR_DECL, K.PARM_DECL, K.FIELD_DECL, K.VARIABLE_REF} if naming_rules else set()
    file_cache = {}

    def place(cursor):
        location = cursor.location.file
        if location is None:
            return None
        name = location.name
        if name not in file_cache:
            absolute = os.path.normpath(os.path.join(entry["directory"], name))
            file_cache[name] = absolute
        return file_cache[name]

    def wanted(path):
        return path is not None and (path.startswith(source_root) or path.startswith(build_root))

    def declare(cursor, path, section):
        if not path.startswith(src_root):
            return
        spelling = cursor.spelling
        if spelling.startswith("operator") or spelling in META_OBJECT_NAMES:
            return
        usr = cursor.get_usr()
        marks = annotations(cursor)
        if "qt_signal" in marks or section == "signal":
            kind = "signal"
        elif "qt_slot" in marks or section == "slot":
            kind = "slot"
        elif "qt_invokable" in marks or "qt_scriptable" in marks:
            kind = "invokable"
        elif cursor.kind == K.FUNCTION_DECL or (cursor.kind == K.FUNCTION_TEMPLATE and
                                                cursor.semantic_parent.kind not in CLASS_KINDS):
            kind = "function"
        else:
            kind = "virtual" if cursor.is_virtual_method() else "method"
        parent = cursor.semantic_parent
        class_usr = parent.get_usr() if parent is not None and parent.kind in CLASS_KINDS else ""
        canonical = cursor.canonical
        canonical_path = place(canonical) or path
        record = (os.path.relpath(canonical_path, source_root), canonical.location.line,
                  qualified_name(cursor), kind, class_usr, spelling)
        previous = declared.get(usr)
        if previous is None or (previous[3] in ("method", "virtual", "function") and kind not in previous[3]):
            declared[usr] = record
        if cursor.kind == K.CXX_METHOD:
            bases = overridden_usrs(cursor)
            if bases:
                overrides[usr] = bases

    def walk(cursor, section, in_user):
        for child in cursor.get_children():
            kind = child.kind
            path = place(child)
            if path is not None and not wanted(path):
                continue
            if path is not None and path != main_file and owners.get(path, number) != number:
                continue
            user = in_user if path is None else user_of(path, tests_root)
            if kind in named_kinds and path is not None and path.startswith(src_root):
                text = libclang_naming.check_cursor(child, naming_rules, cursor.kind)
                if text:
                    location = child.location
                    refused.append("%s:%d:%d: %s" % (os.path.relpath(path, source_root), location.line,
                                                     location.column, text))
            if kind == K.CXX_ACCESS_SPEC_DECL:
                marks = annotations(child)
                section = "signal" if "qt_signal" in marks else "slot" if "qt_slot" in marks else None
                continue
            if kind in FUNCTION_KINDS and path is not None:
                declare(child, path, section)
            elif kind == K.STATIC_ASSERT and cursor.kind in CLASS_KINDS:
                texts = [node.spelling.strip('"') for node in child.walk_preorder()
                         if node.kind == K.STRING_LITERAL]
                if len(texts) == 2 and texts[1] == "qt_property":
                    body = re.findall(r"[A-Za-z_][A-Za-z0-9_]*", texts[0])
                    accessors = [body[i + 1] for i in range(len(body) - 1) if body[i] in PROPERTY_WORDS]
                    name = next((body[i] for i in range(len(body)) if i + 1 < len(body) and
                                 body[i + 1] in PROPERTY_WORDS), None)
                    if name:
                        properties.append((cursor.get_usr(), name, accessors))
                continue
            if user:
                if kind == K.CALL_EXPR:
                    target = child.referenced
                    if target is not None and target.kind in FUNCTION_KINDS | LEFT_OUT_KINDS:
                        calls[user][template_of(target).canonical.get_usr()] += 1
                    elif child.spelling:
                        names.add(child.spelling)
                elif kind in REFERENCE_KINDS:
                    target = child.referenced
                    if kind == K.OVERLOADED_DECL_REF or target is None:
                        # A name that depends on a template's parameter
                        # (&Publisher::publishGameAction): its last word.
                        spelling = child.spelling or next(
                            (token.spelling for token in reversed(list(child.get_tokens()))
                             if token.kind == cindex.TokenKind.IDENTIFIER), "")
                        names.add(spelling)
                    elif target.kind in FUNCTION_KINDS:
                        references[user][template_of(target).canonical.get_usr()] += 1
            walk(child, section if kind not in CLASS_KINDS else None, user)

    walk(unit.cursor, None, "product")
    # A reference that is not the callee of a call takes the function's
    # address: a connect, a bind or a callback.
    taken = {user: {usr for usr, count in references[user].items() if count > calls[user].get(usr, 0)}
             for user in references}
    return UnitScan(entry["file"], declared, set(calls["product"]), taken["product"], names, overrides, properties,
                    errors, set(calls["tests"]), taken["tests"], True, refused)


QML_WORD = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
STRING_NAMES = re.compile(r"\b(?:SIGNAL|SLOT)\s*\(\s*([A-Za-z_]\w*)|invokeMethod\s*\([^,]+,\s*\"([A-Za-z_]\w*)\"")
# A property named as text in C++: QObject::property/setProperty, QQmlProperty.
PROPERTY_TEXT = re.compile(r"\b(?:property|setProperty|QQmlProperty)\s*\((?:[^,;()]+,\s*)?\"([A-Za-z_]\w*)\"")


def qml_names(source_root):
    names = set()
    for folder in ("qml", "qmlcomponents"):
        for directory, _, files in os.walk(os.path.join(source_root, folder)):
            for name in files:
                if not name.endswith((".qml", ".js", ".mjs")):
                    continue
                with open(os.path.join(directory, name), encoding="utf-8", errors="replace") as stream:
                    for word in QML_WORD.findall(stream.read()):
                        names.add(word)
                        if len(word) > 2 and word.startswith("on") and word[2].isupper():
                            names.add(word[2].lower() + word[3:])
    return names


TEMPLATE_PARAMETER = re.compile(r"\b(?:class|typename)\s+([A-Za-z_]\w*)\s*[,>=]")


def string_names(source_root):
    """Names that SIGNAL(), SLOT() or invokeMethod give as text, and members
    whose address a template takes through its parameter (&Publisher::name);
    and apart the property names C++ gives as text."""
    names, property_names = set(), set()
    for directory, _, files in os.walk(os.path.join(source_root, "src")):
        for name in files:
            if name.endswith((".cpp", ".h")):
                with open(os.path.join(directory, name), encoding="utf-8", errors="replace") as stream:
                    text = stream.read()
                for match in STRING_NAMES.finditer(text):
                    names.add(match.group(1) or match.group(2))
                property_names.update(PROPERTY_TEXT.findall(text))
                for parameter in set(TEMPLATE_PARAMETER.findall(text)):
                    names.update(re.findall(r"&\s*%s::([A-Za-z_]\w*)" % re.escape(parameter), text))
    return names, property_names


def table_routes(source_root):
    """The qualified names the message queue's generated code connects."""
    table = os.path.join(source_root, "src", "protocol", "messagequeue", "messagekinds.table")
    used = set()
    if not os.path.exists(table):
        return used, set()
    groups = collections.defaultdict(set)
    routes = []
    emitters = []
    queue_names = set()
    with open(table) as stream:
        for line in stream:
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            if words[0] == "handler" and len(words) >= 3:
                groups[words[1]].add(words[2])
            elif words[0] == "route" and len(words) >= 3:
                routes.append(words)
            elif words[0] in ("received", "send") and len(words) >= 2 and words[1] != "-":
                queue_names.add(words[1])
            if words[0] == "send" and len(words) > 5:
                # The request's emitters: 'group' or 'group:signal'.
                for emitter in words[5:]:
                    group, _, signal = emitter.partition(":")
                    emitters.append((group, signal or words[1]))
    for words in routes:
        slot = words[3] if len(words) > 3 else "handle%sMessage" % re.sub(
            r"^received(.*)Message$", r"\1", words[2])
        for class_name in groups[words[1]]:
            used.add(class_name + "::" + slot)
        queue_names.add(words[2])
    for group, signal in emitters:
        for class_name in groups[group]:
            used.add(class_name + "::" + signal)
    return used, queue_names


def naming_rules_of(source_root, clang_tidy):
    """The naming rules that apply under src/: the source tree's .clang-tidy,
    read as clang-tidy reads it. A .clang-tidy further down would give a
    folder other rules, which this check does not follow: refused."""
    for directory, _, files in os.walk(os.path.join(source_root, "src")):
        if ".clang-tidy" in files:
            raise libclang_naming.Unsupported("%s has rules of its own" % os.path.join(directory, ".clang-tidy"))
    return libclang_naming.read_rules(os.path.join(source_root, ".clang-tidy"), clang_tidy)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--jobs", type=int, default=3,
                        help="parallel units; 0: as many as the cores this process may run on")
    parser.add_argument("--source", default=os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")),
                        help="the source tree the build folder was configured from")
    parser.add_argument("--entry-points", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                                "entry-points.txt"))
    parser.add_argument("--tests", action="store_true",
                        help="parse the tests' units too, and list apart what only the tests reach")
    parser.add_argument("--only", help="parse only the units whose path matches this expression")
    parser.add_argument("--check", action="store_true",
                        help="exit 1 when a function is unreached or a unit parsed with errors (for the tests)")
    parser.add_argument("--naming", action="store_true",
                        help="check the names declared under src/ against .clang-tidy's naming rules too")
    parser.add_argument("--clang-tidy", default="clang-tidy",
                        help="the clang-tidy that reads .clang-tidy's rules for --naming")
    parser.add_argument("--raw", help="keep the parse's findings in this file, and read them from it when it "
                        "exists (to try other allow-lists without parsing again)")
    args = parser.parse_args()
    args.jobs = args.jobs or len(os.sched_getaffinity(0))
    source_root = os.path.abspath(args.source) + os.sep
    build_root = os.path.abspath(args.build) + os.sep
    with open(os.path.join(args.build, "compile_commands.json")) as commands:
        all_entries = entries = json.load(commands)
    # Product code and the code generated for it (and with --tests the
    # tests'); the benchmarks' and moc's units are not users.
    entries = [entry for entry in entries
               if (args.tests or "/tests/" not in entry["file"]) and "/bench/" not in entry["file"]
               and "orvan_pch_" not in entry["file"] and "_autogen/" not in entry["file"]
               and not DATA_ONLY_UNIT.search(entry["file"])
               and (args.only is None or re.search(args.only, entry["file"]))]
    cindex.Config.set_library_file(LIBCLANG)
    naming_rules = None
    if args.naming:
        try:
            naming_rules = naming_rules_of(source_root, args.clang_tidy)
        except libclang_naming.Unsupported as error:
            print("unreached: the naming rules cannot be checked here: %s" % error)
            return 1
    started = time.time()
    loaded = bool(args.raw and os.path.exists(args.raw))
    if loaded:
        with open(args.raw, "rb") as stream:
            results = [UnitScan.of(result) for result in pickle.load(stream)]
    else:
        owners = header_owners(build_root, entries)
        with tempfile.TemporaryDirectory() as folder:
            precompiled = make_precompiled_headers(all_entries, folder, entries)
            # The units that walk the most headers first, so that no long one
            # is left alone at the end.
            walked = collections.Counter(owners.values())
            order = sorted(range(len(entries)), key=lambda number: -walked[number])
            with multiprocessing.Pool(args.jobs) as pool:
                scanned = pool.starmap(scan_unit, [(entries[number], source_root, build_root, number, owners,
                                                    precompiled, naming_rules) for number in order], chunksize=1)
            results = [None] * len(entries)
            for number, result in zip(order, scanned):
                results[number] = result
        if args.raw:
            with open(args.raw, "wb") as stream:
                pickle.dump(results, stream)
    elapsed = time.time() - started if not loaded else float("nan")

    declared, called, taken, names, overrides, properties = {}, set(), set(), set(), {}, []
    test_called, test_taken = set(), set()
    parse_failures = 0
    refused = set()
    for result in results:
        if result.errors:
            print("unreached: %s parsed with errors: %s" % (result.unit, "; ".join(result.errors)), file=sys.stderr)
            parse_failures += 1
        for usr, record in result.declared.items():
            if usr not in declared or (declared[usr][3] in ("method", "virtual") and
                                       record[3] not in ("method", "virtual")):
                declared[usr] = record
        called |= result.called
        taken |= result.taken
        names |= result.names
        overrides.update(result.overrides)
        properties += result.properties
        test_called |= result.tests_called
        test_taken |= result.tests_taken
        refused.update(result.refused)

    from_qml = qml_names(source_root)
    from_strings, property_texts = string_names(source_root)
    routed, queue_names = table_routes(source_root)
    bound_accessors = set()  # (class usr, accessor name) of properties QML names
    for class_usr, name, accessors in properties:
        if name in from_qml or name in property_texts:
            bound_accessors |= {(class_usr, accessor) for accessor in accessors}
    src_root = os.path.join(source_root, "src") + os.sep

    def reached(called, taken):
        def directly(usr, record):
            path, line, name, kind, class_usr, spelling = record
            if usr in taken or name in routed or spelling in from_strings or spelling in names:
                return True
            if kind != "signal" and usr in called:
                return True
            if kind in ("signal", "slot", "invokable") and spelling in from_qml:
                return True
            if (class_usr, spelling) in bound_accessors:
                return True
            return spelling in queue_names and "MessageQueue" in name

        used = {usr for usr, record in declared.items() if directly(usr, record)}
        # A function that is reached makes the functions it overrides reached
        # (an interface whose implementation is called); a reached function,
        # or one declared outside src/ (the framework calls it), makes its
        # overrides reached. Repeat until settled.
        changed = True
        while changed:
            changed = False
            for usr, bases in overrides.items():
                if usr in used:
                    for base, _ in bases:
                        if base not in used:
                            used.add(base)
                            changed = True
                elif any(base in used or not os.path.normpath(place).startswith(src_root)
                         for base, place in bases):
                    used.add(usr)
                    changed = True
        return used

    used = reached(called, taken)
    used_with_tests = reached(called | test_called, taken | test_taken) if args.tests else used
    # Parses before the specialization's template was looked up saw a call of
    # a function template as a call of its specialization: a template whose
    # name is written more often than it is declared counts as reached.
    if results and not results[0].templates_resolved:
        texts = []
        for directory, _, files in os.walk(src_root):
            for name in files:
                if name.endswith((".cpp", ".h")):
                    with open(os.path.join(directory, name), encoding="utf-8", errors="replace") as stream:
                        texts.append(stream.read())
        words = collections.Counter(re.findall(r"[A-Za-z_]\w*", "\n".join(texts)))
        lines_of = {}
        for usr, record in declared.items():
            if usr in used:
                continue
            path = os.path.join(source_root, record[0])
            if path not in lines_of:
                with open(path, encoding="utf-8", errors="replace") as stream:
                    lines_of[path] = stream.read().splitlines()
            before = " ".join(lines_of[path][max(record[1] - 4, 0):record[1]])
            if "template" in before and words[record[5]] > 2:
                used.add(usr)

    entry_points = read_entry_points(args.entry_points)
    rows, test_rows, allowed = [], [], 0
    for usr, record in declared.items():
        if usr in used or record[5] in META_OBJECT_NAMES:
            continue
        if is_listed(record[2], entry_points):
            allowed += 1
        elif usr in used_with_tests:
            test_rows.append(record)
        else:
            rows.append(record)
    rows.sort(key=lambda record: (record[0], record[1], record[2]))
    test_rows.sort(key=lambda record: (record[0], record[1], record[2]))
    for path, line, name, kind, _, _ in rows:
        print("%s:%d %s %s" % (path, line, name, kind))
    if args.tests:
        print("unreached: reached only from tests/ (%d):" % len(test_rows))
        for path, line, name, kind, _, _ in test_rows:
            print("%s:%d %s %s (tests only)" % (path, line, name, kind))
    areas = collections.Counter(row[0].split(os.sep)[1] if row[0].count(os.sep) > 1 else row[0] for row in rows)
    kinds = collections.Counter(row[3] for row in rows)
    print("unreached: %d units in %.0f s (%.1f s a unit with %d jobs), %d declarations under src/, "
          "%d unreached%s, %d left out as entry points" %
          (len(results), elapsed, elapsed * args.jobs / max(len(results), 1), args.jobs, len(declared),
           len(rows), ", %d more reached only from tests/" % len(test_rows) if args.tests else "", allowed))
    print("unreached: by kind: " + ", ".join("%s %d" % item for item in sorted(kinds.items())))
    print("unreached: by area: " + ", ".join("%s %d" % item for item in sorted(areas.items())))
    if args.naming:
        for line in sorted(refused):
            print(line)
        print("naming: %d names refused under src/ (the naming rules of .clang-tidy)" % len(refused))
    if args.check and (rows or parse_failures or refused):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
