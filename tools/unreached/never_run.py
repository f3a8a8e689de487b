#!/usr/bin/python3
"""Lists the project's own functions that no test runs.

    python3 tools/unreached/never_run.py [--build build/coverage] [--jobs N]
                 [--no-build] [--no-tests] [--entry-points FILE] [--tests REGEX]

Configures a Debug build with gcov instrumentation (clang's --coverage) in the
build folder, builds it, clears the counters of an earlier run, runs ctest
there, then reads the objects' counters with llvm-cov-14 gcov. The functions
are those of the objects under the folder's src/; one counts as run when any
object's copy of it ran a line, a test object's copy included. Counted are
the functions of the namespaces orvan:: and shared::, leaving out generated
protobuf code, moc's functions, lambdas, destructors, assignment operators and
standard templates instantiated for our types.

Prints one line per function never run, "listed" after those the entry-point
file (tools/unreached/entry-points.txt, shared with unreached.py) names, then
a last line with the counts. The list is empty of unlisted names when every
function the client reaches runs in some test. --no-build and --no-tests
reuse what the folder holds (for example after a run of ctest of one's own).
Exit status: 0, or 1 when an unlisted name remains and --check is given.
"""
import argparse
import concurrent.futures
import glob
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, ROOT)
from tools.unreached.entrypoints import is_listed, read_entry_points  # noqa: E402
COVERAGE_FLAGS = "--coverage"
# Matched against the name without its parameters: a function taking a
# std:: type is the project's own all the same.
SKIP = re.compile(r"^orvan::protobuf|metaObject$|qt_metacall|qt_metacast|qt_static_metacall"
                  r"|qt_getEnumMetaObject|qt_getEnumName|staticMetaObject|::~|QtPrivate|::operator=|_Internal")
# A lambda's name holds the function it stands in: matched against the whole name.
LAMBDA = re.compile(r"\{lambda|\$_\d")
OWN = re.compile(r"^(orvan|shared)::")
# A thunk runs only through a base's pointer; its function counts by itself.
THUNK = re.compile(r"^((non-)?virtual|covariant return) thunk to ")


def run(cmd, **kw):
    print("+", " ".join(cmd), file=sys.stderr, flush=True)
    return subprocess.run(cmd, check=True, **kw)


def run_quietly(cmd):
    """Runs the command with its output kept back; a failure shows that output
    (a build's errors go to standard output) before it stops the script."""
    print("+", " ".join(cmd), file=sys.stderr, flush=True)
    done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
    if done.returncode != 0:
        sys.stderr.write(done.stdout)
        raise subprocess.CalledProcessError(done.returncode, cmd)
    return done


def configure_and_build(build, jobs):
    run_quietly(["cmake", "-S", ROOT, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Debug",
         "-DORVAN_BUILD_BENCHMARKS=OFF",
         f"-DCMAKE_CXX_FLAGS={COVERAGE_FLAGS}", f"-DCMAKE_C_FLAGS={COVERAGE_FLAGS}",
         f"-DCMAKE_EXE_LINKER_FLAGS={COVERAGE_FLAGS}",
         f"-DCMAKE_SHARED_LINKER_FLAGS={COVERAGE_FLAGS}"])
    run_quietly(["cmake", "--build", build, "-j", str(jobs)])


def run_tests(build, jobs, tests):
    # Counters add up across runs: a function run only by an earlier build's
    # tests must not count.
    for gcda in glob.glob(os.path.join(build, "**", "*.gcda"), recursive=True):
        os.remove(gcda)
    cmd = ["ctest", "--test-dir", build, "-j", str(jobs * 2)]
    if tests:
        cmd += ["-R", tests]
    # A failing test still ran what it ran; the list says what never ran.
    result = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    tail = result.stdout.strip().splitlines()[-3:]
    print("\n".join(tail), file=sys.stderr)


def entry_counts(text):
    """Whether each function of llvm-cov's intermediate output ran, by its
    entry count. The line summary counts no lines for a copy whose object
    names its header by a relative path (moc's compilation unit includes the
    templates that way), so a template member run only through that copy
    looked never run."""
    found = {}
    for line in text.splitlines():
        m = re.match(r"function:\d+,(\d+),(\S+)$", line)
        if m:
            found[m.group(2)] = found.get(m.group(2), False) or int(m.group(1)) > 0
    return found


def line_summary(text):
    """llvm-cov's line summary: for each function, its number of source lines
    and the share of them that ran."""
    found, name = {}, None
    for line in text.splitlines():
        m = re.match(r"Function '(.*)'", line)
        if m:
            name = m.group(1)
            continue
        m = re.match(r"Lines executed:(\S+)% of (\d+)", line)
        if m and name:
            share = float(m.group(1)) if re.fullmatch(r"\d+(?:\.\d+)?", m.group(1)) else 0.0
            found[name] = (int(m.group(2)), share)
            name = None
    return found


def with_lines(text):
    """The functions that have source lines: what the compiler made without
    any (implicit members) is no function of ours."""
    return {name for name, (lines, _) in line_summary(text).items() if lines > 0}


def executed(text):
    """The functions that ran a line. A function that never returns (a writer
    thread's loop, ended with the process) ran all the same though its entry
    count, worked out from the counts of its edges, says 0."""
    return {name for name, (lines, share) in line_summary(text).items() if lines > 0 and share > 0}


def functions_of(gcda, build):
    gcda = os.path.abspath(gcda)
    folder = os.path.dirname(gcda)
    summary = subprocess.run(["llvm-cov-14", "gcov", "-f", "-n", "-o", folder, gcda],
                             capture_output=True, text=True, cwd=build).stdout
    # The intermediate file goes to the current folder: a fresh one per object.
    with tempfile.TemporaryDirectory(prefix="never_run") as scratch:
        subprocess.run(["llvm-cov-14", "gcov", "-i", "-o", folder, gcda], capture_output=True, cwd=scratch)
        text = ""
        for path in glob.glob(os.path.join(scratch, "*.gcov")):
            text += open(path, encoding="utf-8", errors="replace").read()
    ran = entry_counts(text)
    for name in executed(summary):
        ran[name] = True
    return with_lines(summary), ran


def merge_runs(product_objects, other_objects):
    """Whether each function of the product's objects ran, and whether any
    copy has source lines. Each object gives the functions it has lines of and
    whether its copy of each ran; any object's copy counts as a run (an inline
    getter or a template a test instantiates itself): the linker keeps one
    copy, often another object's, and every caller runs that one."""
    lines, hits, names = set(), set(), set()
    for lined, ran in product_objects:
        lines |= lined
        names |= set(ran)
        hits |= {name for name, hit in ran.items() if hit}
    for _, ran in other_objects:
        hits |= {name for name, hit in ran.items() if hit}
    return {name: (name in hits, name in lines) for name in names}


def is_constructor(name):
    """Whether a qualified name without parameters names a constructor."""
    parts = re.sub(r"<[^<>]*>", "", re.sub(r"<[^<>]*>", "", re.sub(r"<[^<>]*>", "", name))).split("::")
    return len(parts) >= 2 and parts[-1] == parts[-2]


# A type declared inside a function is named through it: "f() const::TPlaced".
LOCAL_SCOPE = re.compile(r"\)( const)?( volatile)?::")


def function_name(demangled):
    """The qualified name without parameters, return type or the anonymous namespace.
    The parentheses of a function that only scopes a local type (a standard
    template over it, returning it) are no parameter list."""
    text = demangled.replace("(anonymous namespace)::", "")
    angles = parens = 0
    end, opened = len(text), None
    for i, c in enumerate(text):
        if c == "<":
            angles += 1
        elif c == ">":
            angles -= 1
        elif c == "(" and angles == 0:
            if parens == 0:
                opened = i
            parens += 1
        elif c == ")" and angles == 0 and parens > 0:
            parens -= 1
            if parens == 0 and not LOCAL_SCOPE.match(text, i):
                end = opened
                break
    head = LOCAL_SCOPE.sub(lambda m: m.group(0).replace(" ", "\0"), text[:end])
    # A template function's demangled name starts with its return type.
    angles = parens = start = 0
    for i, c in enumerate(head):
        if c in "<(":
            angles += 1
        elif c in ">)":
            angles -= 1
        elif c == " " and angles == 0:
            start = i + 1
    return head[start:].replace("\0", " ")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build", "coverage"))
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--no-build", action="store_true")
    ap.add_argument("--no-tests", action="store_true")
    ap.add_argument("--tests", help="only the ctest entries matching this expression")
    ap.add_argument("--entry-points", default=os.path.join(ROOT, "tools", "unreached", "entry-points.txt"))
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    if not args.no_build:
        configure_and_build(build, args.jobs)
    if not args.no_tests:
        run_tests(build, args.jobs, args.tests)

    gcdas = glob.glob(os.path.join(build, "src", "**", "*.gcda"), recursive=True)
    if not gcdas:
        sys.exit(f"no counters under {build}/src: is it a coverage build whose tests ran?")
    others = [g for g in glob.glob(os.path.join(build, "**", "*.gcda"), recursive=True)
              if not g.startswith(os.path.join(build, "src") + os.sep)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        ran = merge_runs(pool.map(lambda g: functions_of(g, build), gcdas),
                         pool.map(lambda g: functions_of(g, build), others))
    mangled = list(ran)
    demangled = subprocess.run(["c++filt"], input="\n".join(mangled), capture_output=True,
                               text=True, check=True).stdout.splitlines()
    listed = read_entry_points(args.entry_points)
    own, never = 0, set()
    for m, d in zip(mangled, demangled):
        name = function_name(d)
        if not OWN.match(name) or SKIP.search(name) or LAMBDA.search(d) or THUNK.match(d):
            continue
        hit, lined = ran[m]
        # A constructor without a line anywhere is one the compiler made; any
        # other function without one is a template member whose only copies
        # came from moc's unit, whose line summary is empty.
        if not lined and is_constructor(name):
            continue
        own += 1
        if not hit:
            never.add(name)
    unlisted = 0
    for name in sorted(never):
        mark = is_listed(name, listed)
        unlisted += not mark
        print(f"{name}\tlisted" if mark else name)
    print(f"{own} own functions; {len(never)} names never run by any test, "
          f"{unlisted} of them not in the entry-points list")
    return 1 if args.check and unlisted else 0


if __name__ == "__main__":
    sys.exit(main())
