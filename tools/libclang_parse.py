#!/usr/bin/python3
"""What the tools that read the product with clang's own parser share: where
libclang is (Debian's libclang-14, which python3-clang-14 binds), loading it
once, and a unit's compile command as the parser wants its arguments.

function_lengths.py beside it imports it as a plain module; the naming check
(tools/naming) and the unreached report (tools/unreached) import it as
tools.libclang_parse and run as modules from the repository's root
(python3 -m tools.unreached.unreached ...), so that no tool edits sys.path to
reach another's code.
"""

import shlex

LIBCLANG = "/usr/lib/llvm-14/lib/libclang-14.so.1"


def cindex():
    """clang.cindex with libclang loaded; ImportError without the module."""
    import clang.cindex as module
    if not module.Config.loaded:
        module.Config.set_library_file(LIBCLANG)
    return module


def without_clang_precompiled_header(arguments):
    """The arguments without clang's form of the precompiled header
    ("-Xclang -include-pch -Xclang P -Xclang -include -Xclang H"): the parser
    reads the sources without it, as with GCC's."""
    kept = []
    index = 0
    while index < len(arguments):
        if (arguments[index] == "-Xclang" and index + 3 < len(arguments)
                and arguments[index + 1] in ("-include-pch", "-include") and arguments[index + 2] == "-Xclang"
                and "cmake_pch.hxx" in arguments[index + 3]):
            index += 4
            continue
        kept.append(arguments[index])
        index += 1
    return kept


def unit_arguments(entry):
    """The parser's arguments of a compile_commands.json entry."""
    arguments = entry.get("arguments") or shlex.split(entry["command"])
    kept = []
    skip_next = False
    for argument in without_clang_precompiled_header(arguments[1:]):
        if skip_next:
            skip_next = False
            continue
        # The output, the source and the precompiled header are the build's
        # business; libclang reads GCC's headers but not its .gch files.
        if argument in ("-o", "-c", "-MF", "-MT", "-MQ"):
            skip_next = argument != "-c"
            continue
        if argument == "-include" or argument.startswith("-Winvalid-pch"):
            skip_next = argument == "-include"
            continue
        if argument == entry["file"] or argument.endswith(".cxx") or argument.endswith(".cpp"):
            continue
        kept.append(argument)
    return kept
