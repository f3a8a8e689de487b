#!/usr/bin/env python3
"""The client's memory in the game world, beside its memory at the start screen of the same run.

    bench/client/ingame_memory.py [--build-dir build/release] [--runs 3] [--settle 12] [--mappings 15]

Each run starts the stand-in (tools/standin/, as tools/run-with-standin.py
does: small asset set, its login address in conf/config.ini, fresh options)
and the client on an X display of its own (DISPLAY, else an Xvfb), waits for
the client's "First frame with the start screen swapped" line and two seconds
more, reads /proc/PID/smaps (the start screen's reference), then logs in with
the demo account by keys (xdotool: Tab, the e-mail, Return, the password,
Return; Return on the character list), waits until the window's title names
the character (the game screen is shown) and SETTLE seconds more, and reads
/proc/PID/smaps again.

Each reading gives RSS and PSS in total, the GL driver's share apart (the
mappings of Mesa and its LLVM: libLLVM, the dri/gallium drivers, libglapi,
the GLX and EGL vendor libraries) and the rest. The heap the driver
allocates with malloc (textures of the software rasteriser, its compiled
shaders) cannot be told apart this way and counts in the rest. Prints each
run, the medians of at least three runs, the goals (in game: RSS <= 200 MiB;
the rest without the GL driver's share <= 120 MiB), the machine's load as
`uptime` gives it, and with --mappings the largest mappings of the last run's
game reading.

Run it on the Release build (bin/orvan-client in the build folder, which gets
the small asset set; its "conf/clientoptions.json" is replaced before each run
by the default options a first start of the client writes, without the
first start's offer to create an account). The client plays sound to
OpenAL Soft's null device (ALSOFT_DRIVERS=null), as a player with a sound
device hears it.
Needs xdotool and Xvfb (tools/deps/benchmarks.list).
"""

import argparse
import importlib.machinery
import os
import select
import shlex
import shutil
import signal
import statistics
import subprocess
import sys
import time
import types

HERE = os.path.dirname(os.path.abspath(__file__))
REPOSITORY = os.path.dirname(os.path.dirname(HERE))
START_SCREEN_LINE = "First frame with the start screen swapped"
STEP_TIMEOUT = 60.0
START_SCREEN_SETTLE = 2.0
GOAL_RSS_MIB = 200.0
GOAL_REST_MIB = 120.0
# Path parts of the mappings that belong to the GL driver.
GL_DRIVER_PARTS = ("libLLVM", "/dri/", "_dri.so", "libgallium", "libglapi", "libGLX_mesa", "libEGL_mesa",
                   "libxatracker", "libvulkan_lvp")


def load_module(name, path):
    # The stand-in runner's file name has a dash, so it cannot be imported by name.
    loader = importlib.machinery.SourceFileLoader(name, path)
    module = types.ModuleType(name)
    module.__file__ = path
    loader.exec_module(module)
    return module


sys.path.insert(0, HERE)
import startup  # noqa: E402  (start_xvfb)

standin_runner = load_module("run_with_standin", os.path.join(REPOSITORY, "tools", "run-with-standin.py"))


# --- memory ---------------------------------------------------------------------------

def is_gl_driver(path):
    return any(part in path for part in GL_DRIVER_PARTS)


def read_smaps(pid):
    """[(name, {field: kB})] of every mapping of the process."""
    mappings = []
    with open("/proc/%d/smaps" % pid) as smaps:
        current = None
        for line in smaps:
            parts = line.split()
            if not parts:
                continue
            if not parts[0].endswith(":") or "-" in parts[0]:
                # A mapping's header: range, permissions, offset, device, inode, name.
                name = " ".join(parts[5:]) if len(parts) > 5 else "[anonymous]"
                current = (name, {})
                mappings.append(current)
            elif current is not None and len(parts) >= 3 and parts[2] == "kB":
                current[1][parts[0][:-1]] = int(parts[1])
    return mappings


def summarise(mappings):
    """MiB of RSS and PSS: total, the GL driver's share, the rest."""
    def total(field, keep):
        return sum(values.get(field, 0) for name, values in mappings if keep(name)) / 1024.0
    result = {}
    for field in ("Rss", "Pss"):
        result[field] = total(field, lambda name: True)
        result[field + "Gl"] = total(field, is_gl_driver)
        result[field + "Rest"] = result[field] - result[field + "Gl"]
    result["Anonymous"] = total("Anonymous", lambda name: True)
    return result


def largest_mappings(mappings, count):
    by_name = {}
    for name, values in mappings:
        label = name if name.startswith("/") or name.startswith("[") else name or "[anonymous]"
        entry = by_name.setdefault(label, [0, 0, 0])
        entry[0] += values.get("Rss", 0)
        entry[1] += values.get("Pss", 0)
        entry[2] += values.get("Anonymous", 0)
    return sorted(by_name.items(), key=lambda item: -item[1][0])[:count]


# --- driving the client ------------------------------------------------------------------

class ClientOutput:
    """The client's merged output, read without blocking; keeps the lines."""

    def __init__(self, process):
        self.process = process
        self.pending = b""
        self.lines = []

    def pump(self, seconds):
        ready, _, _ = select.select([self.process.stdout], [], [], max(0.0, seconds))
        if not ready:
            return True
        chunk = os.read(self.process.stdout.fileno(), 65536)
        if not chunk:
            return False
        self.pending += chunk
        *lines, self.pending = self.pending.split(b"\n")
        self.lines += [line.decode("utf-8", "replace") for line in lines]
        return True

    def wait_for(self, condition, what, timeout=STEP_TIMEOUT):
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                raise RuntimeError("no %s within %d s; the client's last lines:\n%s"
                                   % (what, timeout, "\n".join(self.lines[-15:])))
            if not self.pump(min(0.2, deadline - time.monotonic())):
                raise RuntimeError("the client ended (%s) before %s; its last lines:\n%s"
                                   % (self.process.wait(), what, "\n".join(self.lines[-15:])))

    def idle(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if not self.pump(deadline - time.monotonic()):
                raise RuntimeError("the client ended (%s) while it should idle" % self.process.wait())

    def has_line(self, text):
        return any(text in line for line in self.lines)


def xdotool(environment, *arguments):
    return subprocess.run(["xdotool"] + [str(argument) for argument in arguments], env=environment,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout.strip()


def client_pid(process, client):
    """The client's process: the one started, or under a wrapper the process
    of its session that runs the client's executable."""
    real = os.path.realpath(client)
    for entry in [str(process.pid)] + sorted(os.listdir("/proc")):
        if not entry.isdigit():
            continue
        try:
            if os.path.realpath("/proc/%s/exe" % entry) == real and os.getsid(int(entry)) == process.pid:
                return int(entry)
        except OSError:
            continue
    return None


def client_window(environment, pid):
    found = xdotool(environment, "search", "--onlyvisible", "--pid", pid).split()
    if not found:
        # Under a wrapper (--wrapper) the window is a child's.
        found = xdotool(environment, "search", "--onlyvisible", "--classname", "orvan-client").split()
    return found[0] if found else None


def window_title(environment, window):
    return xdotool(environment, "getwindowname", window)


def type_text(environment, window, text):
    xdotool(environment, "type", "--delay", 20, text)


def press(environment, key):
    xdotool(environment, "key", key)


def log_in_and_enter(environment, output, character, email, password):
    """Keys into the start screen's login mask, then Return on the character
    list (its first character is chosen) until the title names the character."""
    window = None
    output.wait_for(lambda: client_window(environment, output.process.pid) is not None, "client window")
    window = client_window(environment, output.process.pid)
    # Without a window manager the keys go where the pointer is.
    xdotool(environment, "mousemove", "--window", window, 5, 5)
    xdotool(environment, "windowfocus", window)
    press(environment, "Tab")
    type_text(environment, window, email)
    press(environment, "Return")
    type_text(environment, window, password)
    press(environment, "Return")
    deadline = time.monotonic() + STEP_TIMEOUT
    # Return chooses the character once the list is there; a Return before
    # it arrives does nothing on the start screen with empty fields.
    while not window_title(environment, window).endswith(character):
        if time.monotonic() > deadline:
            raise RuntimeError("the game screen with %s did not come within %d s (title %r); last lines:\n%s"
                               % (character, STEP_TIMEOUT, window_title(environment, window),
                                  "\n".join(output.lines[-15:])))
        output.idle(1.5)
        if not window_title(environment, window).endswith(character):
            press(environment, "Return")
    return window


# --- one run -----------------------------------------------------------------------------

def default_options(build, environment):
    """The options a first start writes, read back after one start of the
    client to its start screen: each run starts from them. Without an
    options file the client offers the account creation instead of the
    login mask."""
    options = os.path.join(build, "conf", "clientoptions.json")
    if os.path.exists(options):
        os.remove(options)
    process = subprocess.Popen([os.path.join(build, "bin", "orvan-client")], env=environment, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, start_new_session=True)
    try:
        output = ClientOutput(process)
        output.wait_for(lambda: output.has_line(START_SCREEN_LINE), "start screen")
    finally:
        stop_client(process, False)
        process.wait()
        process.stdout.close()
    with open(options, "rb") as written:
        return written.read()


def one_run(build, environment, arguments, options_text):
    client = os.path.join(build, "bin", "orvan-client")
    with open(os.path.join(build, "conf", "clientoptions.json"), "wb") as options:
        options.write(options_text)
    log_folder = os.path.join(build, "log")
    os.makedirs(log_folder, exist_ok=True)
    standin, _ = standin_runner.start_standin(log_folder, arguments.scenario,
                                              os.path.join(build, "assets-small", "sessiondumps"))
    process = None
    try:
        announcement = standin_runner.read_announcement(standin)
        standin_runner.write_login_url(build, announcement["login_url"], announcement.get("tutorial_progress_url"),
                                       standin_runner.web_service_addresses(announcement))
        process = subprocess.Popen(shlex.split(arguments.wrapper) + [client], env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, start_new_session=True)
        output = ClientOutput(process)
        output.wait_for(lambda: output.has_line(START_SCREEN_LINE), "start screen")
        output.idle(START_SCREEN_SETTLE)
        pid = client_pid(process, client)
        start_screen = read_smaps(pid)
        log_in_and_enter(environment, output, arguments.character, arguments.email, arguments.password)
        output.idle(arguments.settle)
        in_game = read_smaps(pid)
        return start_screen, in_game
    finally:
        if process is not None:
            stop_client(process, arguments.wrapper)
            process.wait()
            process.stdout.close()
        standin_runner.stop(standin, "the stand-in")
        standin.stdout.close()


def stop_client(process, wrapped):
    """Ends the client's session. A wrapper (heaptrack) writes its data once
    the client ends by a signal it lets the client handle."""
    try:
        os.killpg(process.pid, signal.SIGTERM if wrapped else signal.SIGKILL)
        if wrapped:
            process.wait(timeout=120)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def uptime():
    return subprocess.run(["uptime"], stdout=subprocess.PIPE, text=True).stdout.strip()


def describe(summary):
    return ("RSS %.1f MiB (GL driver %.1f, rest %.1f), PSS %.1f MiB (GL driver %.1f, rest %.1f)"
            % (summary["Rss"], summary["RssGl"], summary["RssRest"], summary["Pss"], summary["PssGl"],
               summary["PssRest"]))


def median_summary(summaries):
    return {key: statistics.median(summary[key] for summary in summaries) for key in summaries[0]}


def prepare_build(build_dir):
    """The build folder's absolute path, with the small asset set placed;
    ends the program when the client or xdotool is missing."""
    build = os.path.abspath(build_dir)
    if not os.access(os.path.join(build, "bin", "orvan-client"), os.X_OK):
        sys.exit("no client executable in " + os.path.join(build, "bin"))
    if not shutil.which("xdotool"):
        sys.exit("xdotool is missing (tools/deps/benchmarks.list)")
    subprocess.run([os.path.join(REPOSITORY, "tools", "place-assets.sh"), build], check=True,
                   stdout=subprocess.DEVNULL)
    return build


def client_environment():
    """(the Xvfb started, or None; the client's environment): the display
    given, else an Xvfb of its own, sound to the null device, no timed exit."""
    xvfb = None
    environment = dict(os.environ)
    if not environment.get("DISPLAY"):
        xvfb, environment["DISPLAY"] = startup.start_xvfb()
    environment["QT_QPA_PLATFORM"] = "xcb"
    environment["ALSOFT_DRIVERS"] = "null"
    environment.pop("ORVAN_EXIT_AFTER_MS", None)
    return xvfb, environment


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build-dir", default="build/release")
    parser.add_argument("--runs", type=int, default=3, help="runs (at least 3)")
    parser.add_argument("--settle", type=float, default=12.0, help="seconds in the game before the reading")
    parser.add_argument("--scenario", default="normal")
    parser.add_argument("--mappings", type=int, default=0, help="list the largest mappings of the last game reading")
    parser.add_argument("--email", default=standin_runner.DEMO_EMAIL)
    parser.add_argument("--password", default=standin_runner.DEMO_PASSWORD)
    parser.add_argument("--character", default="Aldo Vance", help="the account's first character")
    parser.add_argument("--wrapper", default="", help="a command the client runs under (e.g. heaptrack); its "
                        "process is the one measured, so use it to find where memory goes, not for the figures")
    arguments = parser.parse_args(argv)
    build = prepare_build(arguments.build_dir)
    xvfb, environment = client_environment()
    rows = []
    last_game = None
    last_start = None
    try:
        options_text = default_options(build, environment)
        for run in range(max(3, arguments.runs)):
            start_screen, in_game = one_run(build, environment, arguments, options_text)
            last_game = in_game
            last_start = start_screen
            rows.append((summarise(start_screen), summarise(in_game)))
            print("run %d: start screen %s" % (run + 1, describe(rows[-1][0])), flush=True)
            print("       in game      %s" % describe(rows[-1][1]), flush=True)
    finally:
        if xvfb is not None:
            xvfb.terminate()
            xvfb.wait()
    start_median = median_summary([row[0] for row in rows])
    game_median = median_summary([row[1] for row in rows])
    print("median of %d runs:" % len(rows))
    print("  start screen: %s" % describe(start_median))
    print("  in game:      %s" % describe(game_median))
    print("  in game above the start screen: RSS %+.1f MiB, rest %+.1f MiB"
          % (game_median["Rss"] - start_median["Rss"], game_median["RssRest"] - start_median["RssRest"]))
    print("  goal RSS <= %.0f MiB: %s; goal rest <= %.0f MiB: %s"
          % (GOAL_RSS_MIB, "met" if game_median["Rss"] <= GOAL_RSS_MIB else "missed", GOAL_REST_MIB,
             "met" if game_median["RssRest"] <= GOAL_REST_MIB else "missed"))
    print("load: %s" % uptime())
    if arguments.mappings and last_game:
        at_start = dict(largest_mappings(last_start, len(last_start)))
        print("largest mappings in the last game reading (RSS, PSS, anonymous kB; RSS at the start screen):")
        for name, (rss, pss, anonymous) in largest_mappings(last_game, arguments.mappings):
            print("  %8d %8d %8d %8d  %s%s" % (rss, pss, anonymous, at_start.get(name, [0])[0], name,
                                               "  (GL driver)" if is_gl_driver(name) else ""))


if __name__ == "__main__":
    main(sys.argv[1:])
