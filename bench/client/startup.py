#!/usr/bin/env python3
"""Start-up time of the client against a minimal Qt Quick window, in pairs.

    bench/client/startup.py [--build-dir build/release] [--runs 5] [--memory]

Each pair starts `qmlscene` on a one-item window and the client with the
generated small asset set and fresh options, both on the same X display
(DISPLAY, else an Xvfb of its own), and takes the time from starting the
process to the line each prints when its first frame with its content was
swapped: the reference's "first frame", the client's "First frame with the
start screen swapped" (src/client/firstframereporter.h). The client's "First
frame swapped" line gives how long its first frame came before the start
screen's. Prints each pair, then the medians and the median of the pairs'
ratios, with the machine's load. With --memory it also reads the client's
/proc/PID/smaps_rollup once the start screen has been shown for two seconds.

Run it on the Release build; the client's executable is <build>/bin/orvan-client
and its base folder the build folder, which gets the small set
(tools/place-assets.sh) and loses "conf/clientoptions.json" before each run.
"""

import argparse
import importlib.machinery
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
import types

HERE = os.path.dirname(os.path.abspath(__file__))
REPOSITORY = os.path.dirname(os.path.dirname(HERE))
TIMEOUT_SECONDS = 60.0

REFERENCE_QML = """import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    property bool reported: false
    width: 1280
    height: 1024
    visible: true
    color: "#202020"
    Text { anchors.centerIn: parent; text: "start"; color: "white" }
    onFrameSwapped: if (!reported) { reported = true; console.log("first frame") }
}
"""

CLIENT_FIRST_FRAME = "First frame swapped"
CLIENT_START_SCREEN_FRAME = "First frame with the start screen swapped"
REFERENCE_FRAME = "first frame"


def start_xvfb():
    """(process, display) of an X server of its own, started as the tests
    start theirs (tools/run-in-xvfb.py, whose name has a dash)."""
    path = os.path.join(REPOSITORY, "tools", "run-in-xvfb.py")
    loader = importlib.machinery.SourceFileLoader("run_in_xvfb", path)
    module = types.ModuleType("run_in_xvfb")
    module.__file__ = path
    loader.exec_module(module)
    return module.start_server("1280x1024x24", subprocess.DEVNULL)


def timed_run(command, environment, wanted, memory_after=None):
    """Seconds from the start to each wanted line (in order of the list);
    with memory_after, smaps_rollup's lines that many seconds after the last."""
    started = time.monotonic()
    process = subprocess.Popen(command, env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               start_new_session=True)
    found = {}
    pending = b""
    memory = None
    try:
        while len(found) < len(wanted):
            remaining = started + TIMEOUT_SECONDS - time.monotonic()
            if remaining <= 0:
                raise RuntimeError("no %r within %d s from %s" % (wanted[len(found)], TIMEOUT_SECONDS, command[0]))
            ready, _, _ = select.select([process.stdout], [], [], remaining)
            if not ready:
                continue
            chunk = os.read(process.stdout.fileno(), 65536)
            now = time.monotonic()
            if not chunk:
                raise RuntimeError("%s ended (%s) before %r" % (command[0], process.wait(), wanted[len(found)]))
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for line in lines:
                text = line.decode("utf-8", "replace")
                for key in wanted:
                    if key not in found and key in text and (key != CLIENT_FIRST_FRAME
                                                             or CLIENT_START_SCREEN_FRAME not in text):
                        found[key] = now - started
        if memory_after is not None:
            deadline = time.monotonic() + memory_after
            while time.monotonic() < deadline:
                ready, _, _ = select.select([process.stdout], [], [], max(0.0, deadline - time.monotonic()))
                if ready and not os.read(process.stdout.fileno(), 65536):
                    break
            with open("/proc/%d/smaps_rollup" % process.pid) as rollup:
                memory = {parts[0].rstrip(":"): int(parts[1]) for parts in
                          (line.split() for line in rollup) if len(parts) == 3 and parts[2] == "kB"}
    finally:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
    return [found[key] for key in wanted], memory


def load_average():
    with open("/proc/loadavg") as loadavg:
        return " ".join(loadavg.read().split()[:3])


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build-dir", default="build/release")
    parser.add_argument("--runs", type=int, default=5, help="pairs (at least 3)")
    parser.add_argument("--memory", action="store_true", help="also read the client's memory at the start screen")
    parser.add_argument("--qmlscene", default=shutil.which("qmlscene") or "qmlscene")
    arguments = parser.parse_args(argv)
    build = os.path.abspath(arguments.build_dir)
    client = os.path.join(build, "bin", "orvan-client")
    if not os.access(client, os.X_OK):
        sys.exit("no client executable at " + client)
    subprocess.run([os.path.join(REPOSITORY, "tools", "place-assets.sh"), build], check=True)
    os.makedirs(os.path.join(build, "conf"), exist_ok=True)
    config = os.path.join(build, "conf", "config.ini")
    if not os.path.exists(config):
        shutil.copyfile(os.path.join(REPOSITORY, "conf", "config.ini"), config)

    xvfb = None
    environment = dict(os.environ)
    if not environment.get("DISPLAY"):
        xvfb, environment["DISPLAY"] = start_xvfb()
    environment["QT_QPA_PLATFORM"] = "xcb"
    environment.pop("ORVAN_EXIT_AFTER_MS", None)
    with tempfile.TemporaryDirectory() as folder:
        reference = os.path.join(folder, "reference.qml")
        with open(reference, "w") as qml:
            qml.write(REFERENCE_QML)
        rows = []
        try:
            for run in range(max(3, arguments.runs)):
                options = os.path.join(build, "conf", "clientoptions.json")
                if os.path.exists(options):
                    os.remove(options)
                (reference_seconds,), _ = timed_run([arguments.qmlscene, reference], environment, [REFERENCE_FRAME])
                (first, start_screen), memory = timed_run(
                    [client], environment, [CLIENT_FIRST_FRAME, CLIENT_START_SCREEN_FRAME],
                    2.0 if arguments.memory else None)
                rows.append((reference_seconds, first, start_screen, memory))
                line = "pair %d: qmlscene %.3f s, client first frame %.3f s, start screen %.3f s, ratio %.2f (load %s)" % (
                    run + 1, reference_seconds, first, start_screen, start_screen / reference_seconds, load_average())
                if memory:
                    line += ", RSS %.1f MiB, PSS %.1f MiB" % (memory["Rss"] / 1024, memory["Pss"] / 1024)
                print(line, flush=True)
        finally:
            if xvfb is not None:
                xvfb.terminate()
                xvfb.wait()
    print("median: qmlscene %.3f s, client first frame %.3f s, client start screen %.3f s" % (
        statistics.median(r[0] for r in rows), statistics.median(r[1] for r in rows),
        statistics.median(r[2] for r in rows)))
    print("median ratio start screen / qmlscene: %.2f (goal <= 1.6); load %s" % (
        statistics.median(r[2] / r[0] for r in rows), load_average()))
    if arguments.memory:
        print("median at the start screen: RSS %.1f MiB, PSS %.1f MiB" % (
            statistics.median(r[3]["Rss"] for r in rows) / 1024, statistics.median(r[3]["Pss"] for r in rows) / 1024))


if __name__ == "__main__":
    main(sys.argv[1:])
