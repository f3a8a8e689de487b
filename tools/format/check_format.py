#!/usr/bin/env python3
"""Fails when a tracked C++ file is not formatted as .clang-format says.

Each file is given to clang-format (--dry-run --Werror) as it stands; the
report names every file that would change, with clang-format's first remark,
and the command that formats them. Another major version of clang-format
than the one the tree was formatted with lays some lines out otherwise, so
the check asks the version first and refuses another major. Files are the C++ sources and headers that
git tracks under the root (a tree that is no git checkout is walked instead,
leaving out build folders)."""

import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys

CXX_SUFFIXES = (".cpp", ".h", ".hpp", ".cc", ".cxx")

# The major version of clang-format the tree is formatted with.
FORMAT_MAJOR = 14

# Files kept as they are, each with why.
EXEMPT = {
    # Its comments mark the names refused on their own lines; formatting
    # would move declarations and comments apart.
    "tools/naming/rules-fixture.cpp",
}


def tracked_files(root):
    try:
        listing = subprocess.run(["git", "-C", root, "ls-files", "-z"], check=True,
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout
        names = [name for name in listing.decode("utf-8").split("\0") if name]
    except (OSError, subprocess.CalledProcessError):
        names = []
        for folder, subfolders, files in os.walk(root):
            subfolders[:] = [s for s in subfolders if s not in (".git",) and not s.startswith("build")]
            for name in files:
                names.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return sorted(name for name in names
                  if name.endswith(CXX_SUFFIXES) and name not in EXEMPT
                  and os.path.isfile(os.path.join(root, name)))


def default_clang_format():
    """The versioned program where it is installed, else the plain name."""
    versioned = "clang-format-%d" % FORMAT_MAJOR
    return versioned if shutil.which(versioned) else "clang-format"


def version_problem(clang_format):
    """Why this clang-format cannot check the tree, or None when it can."""
    try:
        result = subprocess.run([clang_format, "--version"], stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True)
    except OSError as error:
        return "cannot run %s: %s" % (clang_format, error)
    found = re.search(r"clang-format version (\d+)\.", result.stdout)
    if result.returncode != 0 or not found:
        return "%s does not say its version (%r)" % (clang_format, result.stdout.strip()[:200])
    major = int(found.group(1))
    if major != FORMAT_MAJOR:
        return ("%s is clang-format %d; the tree is formatted with clang-format %d, whose layout "
                "another major changes: install clang-format-%d or pass --clang-format"
                % (clang_format, major, FORMAT_MAJOR, FORMAT_MAJOR))
    return None


def remark(clang_format, root, name):
    """clang-format's first remark on the file, or None when it is formatted."""
    result = subprocess.run([clang_format, "--dry-run", "--Werror", name], cwd=root,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if result.returncode == 0:
        return None
    lines = [line for line in result.stderr.splitlines() if line.strip()]
    return lines[0] if lines else "clang-format exited with %d" % result.returncode


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", default=os.getcwd())
    parser.add_argument("--clang-format", default=None)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    arguments = parser.parse_args(argv)
    root = os.path.abspath(arguments.root)
    clang_format = arguments.clang_format or default_clang_format()
    problem = version_problem(clang_format)
    if problem:
        print("format check: " + problem)
        return 1
    names = tracked_files(root)
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, arguments.jobs)) as pool:
            remarks = list(pool.map(lambda name: remark(clang_format, root, name), names))
    except OSError as error:
        print("format check: cannot run %s: %s" % (clang_format, error))
        return 1
    unformatted = [(name, text) for name, text in zip(names, remarks) if text is not None]
    if not unformatted:
        print("format check: %d files formatted" % len(names))
        return 0
    print("format check: %d of %d files are not formatted as .clang-format says:" % (len(unformatted), len(names)))
    for _, text in unformatted:
        print("  " + text)
    print("Format them with: clang-format -i %s" % " ".join(name for name, _ in unformatted))
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
