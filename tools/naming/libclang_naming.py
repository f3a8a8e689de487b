#!/usr/bin/python3
"""The naming rules of .clang-tidy (readability-identifier-naming) applied to
the declarations of a libclang parse, so that a tool that parses the product
code anyway (tools/unreached/unreached.py) checks the names in the same
parse instead of clang-tidy parsing everything a second time.

It is a copy of clang-tidy 14's check (Debian's clang-tidy-14, 14.0.6, whose
libclang-14 is also the parser), and reads the rules through that
clang-tidy: under another major version it refuses to run (WrongVersion),
as the copy would then judge by rules clang-tidy no longer applies. Of
clang-tidy 14 it mirrors:

- the configuration as `clang-tidy --dump-config` gives it (the file's own
  reading, inheritance and defaults are clang-tidy's), with the check
  enabled by the last glob of Checks that matches it (GlobList);
- the kinds a variable, parameter or member can be given, chosen in the
  order of IdentifierNamingCheck's findStyleKind: constant members and
  parameters before the access or pointer kinds, class constants before
  global and static ones, the pointer kinds before the plain ones;
- a name's judgement: taken when it matches the kind's IgnoredRegexp
  (searched, as llvm::Regex does), or its prefix, suffix and case
  expression with no underscore left at either end of the rest, or when
  the fix-up clang-tidy would suggest is the name itself (the word
  splitting and case conversion of fixupWithCase);
- what is not checked: names a macro's expansion writes, and a
  redeclaration (a static member defined out of its class), judged at its
  first declaration; a lambda's init-capture is checked as a variable.

Rules for kinds it does not implement (classes, functions, enumerators,
Hungarian prefixes, options other than the neutral ones, ...) raise
Unsupported rather than going unchecked. tools/naming/check_naming_rules.py
proves it on rules-fixture.cpp against clang-tidy's own refusals, and the
test naming_check (`ctest -C tidy -L tidy`) runs clang-tidy itself over the
product, so that the copy is not the only judge.

    python3 -m tools.naming.libclang_naming --root REPOSITORY FILE [-- COMPILER ARGUMENTS]

(from the repository's root) prints the refusals in FILE (a check of the
module by hand).
"""

import ctypes
import os
import re
import subprocess
import sys

from tools import libclang_parse

CHECK = "readability-identifier-naming"
# The major version of clang-tidy whose check this copies.
MIRRORED_MAJOR = 14

# clang-tidy's case expressions, matched as llvm::Regex does (a search).
CASES = {
    "aNy_CasE": r"^.*$",
    "lower_case": r"^[a-z][a-z0-9_]*$",
    "camelBack": r"^[a-z][a-zA-Z0-9]*$",
    "UPPER_CASE": r"^[A-Z][A-Z0-9_]*$",
    "CamelCase": r"^[A-Z][a-zA-Z0-9]*$",
    "Camel_Snake_Case": r"^[A-Z]([a-z0-9]*(_[A-Z])?)*",
    "camel_Snake_Back": r"^[a-z]([a-z0-9]*(_[a-z])?)*",
}

# The kinds a variable, parameter or member can be given, in clang-tidy's
# names; the order of choice is in style_kind.
VARIABLE_KINDS = [
    "ClassConstant", "ClassMember", "Constant", "ConstantMember", "ConstantParameter", "GlobalConstant",
    "GlobalConstantPointer", "GlobalPointer", "GlobalVariable", "LocalConstant", "LocalConstantPointer",
    "LocalPointer", "LocalVariable", "Member", "Parameter", "PointerParameter", "PrivateMember",
    "ProtectedMember", "PublicMember", "StaticConstant", "StaticVariable", "Variable",
]
# Kinds clang-tidy has that this check cannot tell apart through libclang,
# or that name something other than a variable: rules for them are refused.
OTHER_KINDS = [
    "AbstractClass", "Class", "ClassMethod", "ConstantPointerParameter", "ConstexprFunction",
    "ConstexprMethod", "ConstexprVariable", "Enum", "EnumConstant", "Function", "GlobalFunction",
    "InlineNamespace", "Macro", "Method", "Namespace", "ObjcIvar", "ParameterPack",
    "PrivateMethod", "ProtectedMethod", "PublicMethod", "ScopedEnumConstant", "Struct",
    "TemplateParameter", "TemplateTemplateParameter", "TypeAlias", "TypeTemplateParameter", "Typedef",
    "Union", "ValueTemplateParameter", "VirtualMethod",
]
STYLE_PARTS = ("Case", "Prefix", "Suffix", "IgnoredRegexp", "HungarianPrefix")
# Options of the check that change nothing here at their default value.
NEUTRAL_OPTIONS = {"GetConfigPerFile": "true", "IgnoreFailedSplit": "false", "IgnoreMainLikeFunctions": "false",
                   "AggressiveDependentMemberLookup": "false"}


class Unsupported(Exception):
    """The configuration holds a rule this check does not implement."""


class WrongVersion(Unsupported):
    """The clang-tidy at hand is not of the major version this check copies."""


def clang_tidy_version(clang_tidy):
    """The version clang-tidy --version names ("14.0.6"); None when it names none."""
    try:
        result = subprocess.run([clang_tidy, "--version"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                universal_newlines=True)
    except OSError as error:
        raise WrongVersion("cannot run %s: %s" % (clang_tidy, error)) from error
    found = re.search(r"version (\d+)\.(\d+)(?:\.(\d+))?", result.stdout)
    return found.group(0).split(" ", 1)[1] if found else None


def require_mirrored_version(clang_tidy):
    """Raises WrongVersion unless clang_tidy is of MIRRORED_MAJOR."""
    version = clang_tidy_version(clang_tidy)
    if version is None or int(version.split(".")[0]) != MIRRORED_MAJOR:
        raise WrongVersion("tools/naming/libclang_naming.py copies the naming check of clang-tidy %d, but %s is %s; "
                           "run clang-tidy itself (ctest -C tidy -L tidy) and bring the copy and "
                           "tools/naming/rules-fixture.cpp to that version"
                           % (MIRRORED_MAJOR, clang_tidy,
                              "version " + version if version else "of no version it names"))


class Style:
    def __init__(self, case, prefix, suffix, ignored):
        if case is not None and case not in CASES:
            raise Unsupported("unknown case %r" % case)
        self.case = case
        self.case_expression = re.compile(CASES[case]) if case else None
        self.prefix = prefix
        self.suffix = suffix
        self.ignored = re.compile(ignored) if ignored else None


def _unquote(value):
    value = value.strip()
    if len(value) >= 2 and value[0] == value[-1] == "'":
        return value[1:-1].replace("''", "'")
    if len(value) >= 2 and value[0] == value[-1] == '"':
        return value[1:-1].encode().decode("unicode_escape")
    return value


def check_enabled(checks):
    """Whether clang-tidy's list of check globs enables the naming check: the
    last glob that matches decides, as in clang-tidy's GlobList."""
    enabled = False
    for glob in (part.strip() for part in checks.split(",")):
        if not glob:
            continue
        positive = not glob.startswith("-")
        pattern = "^" + ".*".join(re.escape(piece) for piece in glob.lstrip("-").split("*")) + "$"
        if re.match(pattern, CHECK):
            enabled = positive
    return enabled


def rules_from_dump(dump):
    """{kind: Style} from the output of clang-tidy --dump-config; {} when the
    naming check is off. Raises Unsupported for a rule not implemented."""
    checks = ""
    options = {}
    key = None
    for line in dump.splitlines():
        stripped = line.strip()
        if line.startswith("Checks:"):
            checks = _unquote(line.split(":", 1)[1])
        elif stripped.startswith("- key:"):
            key = stripped.split(":", 1)[1].strip()
        elif stripped.startswith("value:") and key is not None:
            options[key] = _unquote(stripped.split(":", 1)[1])
            key = None
    if not check_enabled(checks):
        return {}
    own = {name[len(CHECK) + 1:]: value for name, value in options.items() if name.startswith(CHECK + ".")}
    rules = {}
    for kind in VARIABLE_KINDS + OTHER_KINDS:
        parts = {part: own.pop(kind + part, None) for part in STYLE_PARTS}
        hungarian = parts["HungarianPrefix"]
        if hungarian not in (None, "", "Off", "off", "false", "0"):
            raise Unsupported("%s%s: %s" % (kind, "HungarianPrefix", hungarian))
        if not (parts["Case"] or parts["Prefix"] or parts["Suffix"] or parts["IgnoredRegexp"]):
            continue
        if kind not in VARIABLE_KINDS:
            raise Unsupported("rules for %s names" % kind)
        rules[kind] = Style(parts["Case"] or None, parts["Prefix"] or "", parts["Suffix"] or "",
                            parts["IgnoredRegexp"] or "")
    for name, value in own.items():
        if name.startswith("HungarianNotation.") or NEUTRAL_OPTIONS.get(name) == value.lower():
            continue
        raise Unsupported("the option %s: %s" % (name, value))
    return rules


def read_rules(config_file, clang_tidy="clang-tidy"):
    """The naming rules that config_file gives, as clang-tidy reads it;
    WrongVersion for a clang-tidy of another major version."""
    require_mirrored_version(clang_tidy)
    result = subprocess.run([clang_tidy, "--dump-config", "--config-file=" + config_file],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True)
    if result.returncode != 0:
        raise Unsupported("clang-tidy could not read %s: %s" % (config_file, result.stderr.strip()[:300]))
    return rules_from_dump(result.stdout)


_SPLITTER = re.compile(r"([a-z0-9A-Z]*)(_+)|([A-Z]?[a-z0-9]+)([A-Z]|$)|([A-Z]+)([A-Z][a-z0-9])|([A-Z]+)$")


def _words(name):
    words = []
    for piece in (part for part in name.split("_") if part):
        while piece:
            match = _SPLITTER.search(piece)
            if not match:
                break
            groups = [match.group(number) or "" for number in range(8)]
            if groups[2]:
                words.append(groups[1])
                piece = piece[len(groups[0]):]
            elif groups[3]:
                words.append(groups[3])
                piece = piece[len(groups[0]) - len(groups[4]):]
            elif groups[5]:
                words.append(groups[5])
                piece = piece[len(groups[0]) - len(groups[6]):]
            elif groups[7]:
                words.append(groups[7])
                piece = piece[len(groups[0]):]
            else:
                break
    return words


def _fixup_with_case(name, case):
    words = _words(name)
    if not words or case in (None, "aNy_CasE"):
        return name
    if case == "lower_case":
        return "_".join(word.lower() for word in words)
    if case == "UPPER_CASE":
        return "_".join(word.upper() for word in words)
    if case == "CamelCase":
        return "".join(word[0].upper() + word[1:].lower() for word in words)
    if case == "camelBack":
        return words[0].lower() + "".join(word[0].upper() + word[1:].lower() for word in words[1:])
    if case == "Camel_Snake_Case":
        return "_".join(word[0].upper() + word[1:].lower() for word in words)
    return "_".join([words[0].lower()] + [word[0].upper() + word[1:].lower() for word in words[1:]])


def fixup(name, style):
    """clang-tidy's suggested name for name under style."""
    core = name[len(style.prefix):] if name.startswith(style.prefix) else name
    core = core[:len(core) - len(style.suffix)] if style.suffix and core.endswith(style.suffix) else core
    middle = _fixup_with_case(core, style.case).strip("_") or "_"
    return style.prefix + middle + style.suffix


def matches(name, style):
    if not name.startswith(style.prefix):
        return False
    name = name[len(style.prefix):]
    if style.suffix:
        if not name.endswith(style.suffix):
            return False
        name = name[:-len(style.suffix)]
    if name.startswith("_") or name.endswith("_"):
        return False
    return style.case_expression is None or bool(style.case_expression.search(name))


def refusal(name, kind, rules):
    """The kind's words when rules refuse name as a kind, else None."""
    style = rules.get(kind) if kind else None
    if style is None or not name:
        return None
    if style.ignored is not None and style.ignored.search(name):
        return None
    if matches(name, style) or fixup(name, style) == name:
        return None
    return re.sub(r"(?<!^)([A-Z])", r" \1", kind).lower()


# --- libclang's side -------------------------------------------------------

_LIB = {}


def _cindex():
    return libclang_parse.cindex()


def _function(name, argtypes, restype=None):
    if name not in _LIB:
        function = getattr(_cindex().conf.lib, name)
        function.argtypes = argtypes
        function.restype = restype
        _LIB[name] = function
    return _LIB[name]


_TEXTS = {}


def from_macro(cursor):
    """Whether the cursor's name was written by a macro's expansion (its own
    text or an argument): clang-tidy checks no such declaration. libclang
    gives the place of the expansion, where the macro's name stands, and for
    an argument its "spelling" place differs."""
    cindex = _cindex()
    location = cursor.location
    if location.file is None:
        return True
    spelling = _function("clang_getSpellingLocation",
                         [cindex.SourceLocation, ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(ctypes.c_uint),
                          ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint)])
    offset = ctypes.c_uint()
    spelling(location, None, None, None, ctypes.byref(offset))
    if offset.value != location.offset:
        return True
    path = location.file.name
    if path not in _TEXTS:
        try:
            with open(path, "rb") as stream:
                _TEXTS[path] = stream.read()
        except OSError:
            _TEXTS[path] = b""
    name = cursor.spelling.encode()
    text = _TEXTS[path][location.offset:location.offset + len(name) + 1]
    return not (text.startswith(name) and not re.match(rb"[A-Za-z0-9_$]", text[len(name):]))


def _is_const(type_):
    return type_.is_const_qualified() or type_.get_canonical().is_const_qualified()


def _is_pointer(type_):
    cindex = _cindex()
    return type_.get_canonical().kind in (cindex.TypeKind.POINTER, cindex.TypeKind.BLOCKPOINTER,
                                          cindex.TypeKind.OBJCOBJECTPOINTER)


def _first(rules, *kinds):
    return next((kind for kind in kinds if kind in rules), None)


def style_kind(cursor, rules):
    """The kind clang-tidy's readability-identifier-naming gives a variable,
    parameter or member cursor under rules (None: not checked)."""
    cindex = _cindex()
    K = cindex.CursorKind
    kind = cursor.kind
    if kind == K.FIELD_DECL:
        if _is_const(cursor.type):
            chosen = _first(rules, "ConstantMember", "Constant")
            if chosen:
                return chosen
        access = cursor.access_specifier
        if access == cindex.AccessSpecifier.PRIVATE and "PrivateMember" in rules:
            return "PrivateMember"
        if access == cindex.AccessSpecifier.PROTECTED and "ProtectedMember" in rules:
            return "ProtectedMember"
        if access == cindex.AccessSpecifier.PUBLIC and "PublicMember" in rules:
            return "PublicMember"
        return _first(rules, "Member")
    if kind == K.PARM_DECL:
        if _is_const(cursor.type):
            chosen = _first(rules, "ConstantParameter", "Constant")
            if chosen:
                return chosen
        if "PointerParameter" in rules and _is_pointer(cursor.type):
            return "PointerParameter"
        return _first(rules, "Parameter")
    if kind != K.VAR_DECL:
        return None
    semantic = cursor.semantic_parent
    static_member = semantic is not None and semantic.kind in (
        K.CLASS_DECL, K.STRUCT_DECL, K.UNION_DECL, K.CLASS_TEMPLATE, K.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION)
    lexical = cursor.lexical_parent
    while lexical is not None and lexical.kind in (K.LINKAGE_SPEC, K.UNEXPOSED_DECL):
        lexical = lexical.lexical_parent
    file_scope = static_member or (lexical is not None and lexical.kind in (K.TRANSLATION_UNIT, K.NAMESPACE))
    local = not file_scope and not static_member
    static_local = local and cursor.storage_class == cindex.StorageClass.STATIC
    pointer = _is_pointer(cursor.type)
    if _is_const(cursor.type):
        if static_member and "ClassConstant" in rules:
            return "ClassConstant"
        if file_scope and pointer and "GlobalConstantPointer" in rules:
            return "GlobalConstantPointer"
        if file_scope and "GlobalConstant" in rules:
            return "GlobalConstant"
        if static_local and "StaticConstant" in rules:
            return "StaticConstant"
        if local and pointer and "LocalConstantPointer" in rules:
            return "LocalConstantPointer"
        if local and "LocalConstant" in rules:
            return "LocalConstant"
        if "Constant" in rules:
            return "Constant"
    if static_member and "ClassMember" in rules:
        return "ClassMember"
    if file_scope and pointer and "GlobalPointer" in rules:
        return "GlobalPointer"
    if file_scope and "GlobalVariable" in rules:
        return "GlobalVariable"
    if static_local and "StaticVariable" in rules:
        return "StaticVariable"
    if local and pointer and "LocalPointer" in rules:
        return "LocalPointer"
    if local and "LocalVariable" in rules:
        return "LocalVariable"
    return _first(rules, "Variable")


def named_cursor(child, parent_kind):
    """The declaration whose name the naming rules judge at child: child
    itself when it declares a variable, a parameter or a member, the
    variable a lambda's init-capture declares (libclang shows that only as
    a reference at the capture), else None."""
    K = _cindex().CursorKind
    kind = child.kind
    if kind in (K.PARM_DECL, K.FIELD_DECL):
        return child
    if kind == K.VAR_DECL:
        # A redeclaration (a static member defined out of its class) is
        # judged at the first declaration only.
        return child if child.canonical == child else None
    if kind == K.VARIABLE_REF and parent_kind == K.LAMBDA_EXPR:
        target = child.referenced
        if target is not None and target.kind == K.VAR_DECL and target.location == child.location:
            return target
    return None


def check_cursor(cursor, rules, parent_kind=None):
    """clang-tidy's text for a cursor whose name rules refuse, else None."""
    if not rules:
        return None
    cursor = named_cursor(cursor, parent_kind)
    name = cursor.spelling if cursor is not None else None
    if not name:
        return None
    kind = style_kind(cursor, rules)
    words = refusal(name, kind, rules) if kind else None
    if words is None or from_macro(cursor):
        return None
    return "invalid case style for %s '%s'" % (words, name)


def check_file(path, arguments, rules):
    """[(line, column, text)] of the refusals in the file path itself."""
    cindex = _cindex()
    unit = cindex.Index.create().parse(path, args=arguments)
    errors = [str(d) for d in unit.diagnostics if d.severity >= cindex.Diagnostic.Error]
    found = []
    wanted = os.path.realpath(path)

    def walk(cursor):
        for child in cursor.get_children():
            location = child.location
            if location.file is not None and os.path.realpath(location.file.name) != wanted:
                continue
            text = check_cursor(child, rules, cursor.kind)
            if text:
                found.append((location.line, location.column, text))
            walk(child)

    walk(unit.cursor)
    return sorted(set(found)), errors


def main(argv):
    import argparse
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True)
    parser.add_argument("--clang-tidy", default="clang-tidy")
    parser.add_argument("file")
    parser.add_argument("arguments", nargs="*")
    args = parser.parse_args(argv[1:])
    try:
        rules = read_rules(os.path.join(args.root, ".clang-tidy"), args.clang_tidy)
    except Unsupported as error:
        print("libclang_naming: %s" % error)
        return 1
    found, errors = check_file(args.file, args.arguments or ["-std=c++17"], rules)
    for line, column, text in found:
        print("%s:%d:%d: error: %s [%s]" % (args.file, line, column, text, CHECK))
    for error in errors:
        print(error)
    return 1 if found or errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
