"""The entry-point file (tools/unreached/entry-points.txt) as both reports read
it: one function a line, its qualified name up to the first blank outside
angle brackets and parentheses (a template's arguments, "> >" or
"void (T::*)()", hold blanks), then a one-line reason. Blank lines and lines
starting with "#" say nothing. A name counts as listed when the file names it,
or names it without one or more of its leading namespaces or classes."""
import os


def entry_name(line):
    """The name of an entry line."""
    depth = 0
    for i, c in enumerate(line):
        if c in "<(":
            depth += 1
        elif c in ">)":
            depth -= 1
        elif c.isspace() and depth == 0:
            return line[:i]
    return line


def read_entry_points(path):
    """The file's names, each with its reason; nothing when there is no file."""
    entries = {}
    if path and os.path.exists(path):
        with open(path, encoding="utf-8") as stream:
            for line in stream:
                line = line.strip()
                if line and not line.startswith("#"):
                    name = entry_name(line)
                    entries[name] = line[len(name):].strip()
    return entries


def is_listed(name, entries):
    if name in entries:
        return True
    parts = name.split("::")
    return any("::".join(parts[i:]) in entries for i in range(1, len(parts)))
