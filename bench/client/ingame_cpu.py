#!/usr/bin/env python3
"""The share of a core the idle game window takes, and where it goes.

    bench/client/ingame_cpu.py [--build-dir build/release] [--runs 3] [--settle 5] [--span 10] [--perf]

Each run starts the stand-in and the client as bench/client/ingame_memory.py
does (small asset set, fresh default options, an X display of its own), logs
in with the demo account by keys, waits SETTLE seconds on the game screen
with nobody touching it, then reads the client's processor time
(/proc/PID/stat, all threads: user and system) over SPAN seconds of wall
time. Prints each run's share of one core, the frames the log reports if
any, the median of at least three runs and the machine's load. With --perf
the last run's span is also recorded with `perf record` (call graphs), and
the top of `perf report` by shared object and by symbol is printed: which
library (the software rasteriser, the scene graph, the client) takes the
time.

Run it on the Release build. Needs xdotool and Xvfb.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import ingame_memory  # noqa: E402  (the stand-in, the login by keys)

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """User and system time of every thread of the process, in seconds."""
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    # Fields 14 and 15 of the line (utime, stime) are 12 and 13 after the name.
    return (int(fields[11]) + int(fields[12])) / TICKS


def thread_cpu_seconds(pid):
    """{thread name: seconds} over the process's threads."""
    result = {}
    for tid in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/stat" % (pid, tid)) as stat:
                text = stat.read()
            name = text[text.index("(") + 1:text.rindex(")")]
            fields = text.rsplit(")", 1)[1].split()
            result[name] = result.get(name, 0.0) + (int(fields[11]) + int(fields[12])) / TICKS
        except (OSError, ValueError):
            continue
    return result


def one_run(build, environment, arguments, options_text, record):
    client = os.path.join(build, "bin", "orvan-client")
    with open(os.path.join(build, "conf", "clientoptions.json"), "wb") as options:
        options.write(options_text)
    log_folder = os.path.join(build, "log")
    os.makedirs(log_folder, exist_ok=True)
    runner = ingame_memory.standin_runner
    standin, _ = runner.start_standin(log_folder, "normal", os.path.join(build, "assets-small", "sessiondumps"))
    process = None
    try:
        announcement = runner.read_announcement(standin)
        runner.write_login_url(build, announcement["login_url"], announcement.get("tutorial_progress_url"),
                               runner.web_service_addresses(announcement))
        process = subprocess.Popen([client], env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, start_new_session=True)
        output = ingame_memory.ClientOutput(process)
        output.wait_for(lambda: output.has_line(ingame_memory.START_SCREEN_LINE), "start screen")
        ingame_memory.log_in_and_enter(environment, output, arguments.character, ingame_memory.standin_runner.DEMO_EMAIL,
                                       ingame_memory.standin_runner.DEMO_PASSWORD)
        # The pointer off the window: a hovered item may animate.
        ingame_memory.xdotool(environment, "mousemove", 0, 0)
        output.idle(arguments.settle)
        pid = ingame_memory.client_pid(process, client)
        perf = None
        perf_data = None
        if record:
            perf_data = os.path.join(tempfile.mkdtemp(prefix="orvan-cpu-"), "perf.data")
            perf = subprocess.Popen(["perf", "record", "-g", "-F", "499", "-p", str(pid), "-o", perf_data],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        threads_before = thread_cpu_seconds(pid)
        before = cpu_seconds(pid)
        started = time.monotonic()
        output.idle(arguments.span)
        share = (cpu_seconds(pid) - before) / (time.monotonic() - started)
        threads_after = thread_cpu_seconds(pid)
        threads = sorted(((name, (threads_after.get(name, 0.0) - threads_before.get(name, 0.0)) / arguments.span)
                          for name in threads_after), key=lambda item: -item[1])
        if perf is not None:
            perf.send_signal(2)
            perf.wait()
        return share, threads, perf_data
    finally:
        if process is not None:
            ingame_memory.stop_client(process, False)
            process.wait()
            process.stdout.close()
        runner.stop(standin, "the stand-in")
        standin.stdout.close()


def print_perf(perf_data):
    for sort in ("dso", "dso,sym"):
        report = subprocess.run(["perf", "report", "-i", perf_data, "--no-children", "--sort", sort, "--stdio",
                                 "-g", "none", "--percent-limit", "1.5"],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
        print("perf report by %s:" % sort)
        for line in report.splitlines():
            if line.strip() and not line.startswith("#"):
                print("  " + line.strip())


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build-dir", default="build/release")
    parser.add_argument("--runs", type=int, default=3, help="runs (at least 3)")
    parser.add_argument("--settle", type=float, default=5.0, help="seconds in the game before the reading")
    parser.add_argument("--span", type=float, default=10.0, help="seconds the reading covers")
    parser.add_argument("--character", default="Aldo Vance", help="the account's first character")
    parser.add_argument("--perf", action="store_true", help="record the last run with perf and print its top")
    arguments = parser.parse_args(argv)
    if arguments.perf and not shutil.which("perf"):
        sys.exit("perf is missing (Debian's linux-perf)")
    build = ingame_memory.prepare_build(arguments.build_dir)
    xvfb, environment = ingame_memory.client_environment()
    shares = []
    perf_data = None
    try:
        options_text = ingame_memory.default_options(build, environment)
        runs = max(3, arguments.runs)
        for run in range(runs):
            share, threads, perf_data = one_run(build, environment, arguments, options_text,
                                                arguments.perf and run == runs - 1)
            shares.append(share)
            print("run %d: %.0f %% of a core; by thread: %s" % (
                run + 1, share * 100, ", ".join("%s %.0f %%" % (name, value * 100)
                                                for name, value in threads if value >= 0.01)), flush=True)
    finally:
        if xvfb is not None:
            xvfb.terminate()
            xvfb.wait()
    print("median of %d runs: %.0f %% of a core" % (len(shares), statistics.median(shares) * 100))
    print("load: %s" % ingame_memory.uptime())
    if perf_data:
        print_perf(perf_data)


if __name__ == "__main__":
    main(sys.argv[1:])
