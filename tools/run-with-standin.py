#!/usr/bin/env python3
"""Runs a built client against the local stand-in services.

    tools/run-with-standin.py [--build-dir DIR | --client PATH] [--scenario NAME] [-- CLIENT ARGUMENTS...]

Steps: places the generated small asset set in the client's base folder (the
parent of its executable's folder; tools/place-assets.sh), starts the
stand-in on free ports with a time limit of an hour and its transcript in
the client's log folder, writes the stand-in's login address as
"loginWebService" and its tutorial-progress address as
"tutorialProgressWebService", and the addresses of its client web service,
account-creation service and two challenge pages as "clientWebService",
"accountCreationClientServices",
"accountCreationClientServicesRecaptchaV2Content" and
"accountCreationClientServicesRecaptchaV3Content" (group "URLS") into the
base folder's "conf/config.ini"
(the stand-in serves the generated set's "sessiondumps" folder under "/tutorial/")
(every other line stays as it is; a missing file starts from the
repository's default), prints the demo account, runs the client (under
an X server of its own, tools/run-in-xvfb.py, when there is no display) and stops the stand-in when the client
ends, also on Ctrl+C, SIGTERM or an error. An interruption gives the client
SIGTERM and time to close in order, as after its exit button; a second one
ends it at once. The environment, and with it
ORVAN_EXIT_AFTER_MS, passes through to the client. The exit code is the
client's (130 after an interruption).
"""

import argparse
import ctypes
import json
import os
import select
import signal
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REPOSITORY = os.path.dirname(HERE)
STANDIN = os.path.join(HERE, "standin", "standin.py")
DEFAULT_CONFIG = os.path.join(REPOSITORY, "conf", "config.ini")

STANDIN_TIME_LIMIT = 3600
ANNOUNCEMENT_TIMEOUT = 30.0
STOP_TIMEOUT = 10.0
# The client saves its layout, settings and minimap before it ends.
CLIENT_CLOSE_TIMEOUT = 60.0
XVFB_SCREEN = "1280x1024x24"
TRANSCRIPT_NAME = "standin-transcript.json"
STANDIN_LOG_NAME = "standin.log"
# Held back while a child starts, so that an interruption never falls between
# starting it and the clean-up that knows about it.
HELD_SIGNALS = {signal.SIGINT, signal.SIGTERM}

sys.path.insert(0, os.path.join(HERE, "standin"))
from scenario import DEMO_EMAIL, DEMO_PASSWORD, SCENARIOS  # noqa: E402


class Interrupted(Exception):
    pass


def say(text):
    print("run-with-standin: " + text, flush=True)


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    where = parser.add_mutually_exclusive_group()
    where.add_argument("--build-dir", default=os.environ.get("ORVAN_BUILD_DIR", "build/release"),
                       help="build folder whose bin/orvan-client runs (default: $ORVAN_BUILD_DIR or build/release)")
    where.add_argument("--client", help="the client executable (overrides --build-dir)")
    parser.add_argument("--scenario", default="normal", choices=sorted(SCENARIOS))
    parser.add_argument("--world-type", type=int, choices=range(5), default=1,
                        help="the world type the stand-in's login names (1 optional PvP, the default, whose chat "
                             "offers the exiva options; 0 open PvP)")
    parser.add_argument("client_arguments", nargs="*", help="passed to the client (after --)")
    return parser.parse_args(argv)


# --- the configuration file ------------------------------------------------------------

def with_ini_value(text, group, key, value):
    """The INI text with key=value in [group]: an existing line of that key in
    that group is replaced, otherwise the line goes right below the group's
    header (a missing group is appended). Every other line stays as it is."""
    lines = text.splitlines(keepends=True)
    if lines and not lines[-1].endswith("\n"):
        lines[-1] += "\n"
    entry = "%s=%s\n" % (key, value)
    header = None
    for index, line in enumerate(lines):
        stripped = line.strip()
        if stripped.startswith("["):
            if header is not None:
                break
            if stripped == "[%s]" % group:
                header = index
            continue
        if header is not None and "=" in stripped and not stripped.startswith(";"):
            if stripped.split("=", 1)[0].strip() == key:
                lines[index] = entry
                return "".join(lines)
    if header is None:
        if lines and lines[-1].strip():
            lines.append("\n")
        lines += ["[%s]\n" % group, entry]
    else:
        lines.insert(header + 1, entry)
    return "".join(lines)


# Keys of group "URLS" that take an address of the stand-in's web port, with
# the announcement's member that gives it.
WEB_SERVICE_KEYS = (("clientWebService", "client_web_service_url"),
                    ("accountCreationClientServices", "account_creation_url"),
                    ("accountCreationClientServicesRecaptchaV2Content", "recaptcha_v2_url"),
                    ("accountCreationClientServicesRecaptchaV3Content", "recaptcha_v3_url"))


def web_service_addresses(announcement):
    """{configuration key: address} of the web services the stand-in announced."""
    return {key: announcement[member] for key, member in WEB_SERVICE_KEYS if announcement.get(member)}


def write_login_url(base, url, tutorial_progress_url=None, addresses=None):
    folder = os.path.join(base, "conf")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "config.ini")
    # The client reads only this file once it exists, so a new one starts from the default.
    source = path if os.path.exists(path) else DEFAULT_CONFIG
    with open(source, encoding="utf-8") as existing:
        text = existing.read()
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8") as out:
        text = with_ini_value(text, "URLS", "loginWebService", url)
        if tutorial_progress_url:
            text = with_ini_value(text, "URLS", "tutorialProgressWebService", tutorial_progress_url)
        for key, address in sorted((addresses or {}).items()):
            text = with_ini_value(text, "URLS", key, address)
        out.write(text)
    os.replace(temporary, path)
    return path


# --- processes ---------------------------------------------------------------------------

def _open_held_signals():
    """In a child before it starts: the signals this helper holds back while
    starting it are open again (a mask outlives exec)."""
    signal.pthread_sigmask(signal.SIG_UNBLOCK, HELD_SIGNALS)


def _prepare_standin_process():
    """In the stand-in's process before it starts: the held signals open,
    and a SIGTERM when this helper dies without stopping it (Linux;
    elsewhere its time limit ends it)."""
    _open_held_signals()
    try:
        ctypes.CDLL(None, use_errno=True).prctl(1, int(signal.SIGTERM))  # PR_SET_PDEATHSIG
    except (OSError, AttributeError):
        pass


def start_standin(log_folder, scenario, tutorial_dir=None, world_type=1):
    transcript = os.path.join(log_folder, TRANSCRIPT_NAME)
    command = [sys.executable, "-B", STANDIN, "--time-limit", str(STANDIN_TIME_LIMIT), "--scenario", scenario,
               "--transcript", transcript, "--world-type", str(world_type)]
    if tutorial_dir and os.path.isdir(tutorial_dir):
        command += ["--tutorial-dir", tutorial_dir]
    with open(os.path.join(log_folder, STANDIN_LOG_NAME), "w") as log:
        process = subprocess.Popen(
            command,
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=log, text=True,
            start_new_session=True, preexec_fn=_prepare_standin_process)
    return process, transcript


def read_announcement(process):
    ready, _, _ = select.select([process.stdout], [], [], ANNOUNCEMENT_TIMEOUT)
    line = process.stdout.readline() if ready else ""
    if not line:
        raise RuntimeError("the stand-in did not start (see %s in the log folder)" % STANDIN_LOG_NAME)
    return json.loads(line)


def stop(process, name, group=False):
    """Ends a process this helper started: SIGTERM, then SIGKILL after a while.
    With group, its whole process group (the X server's wrapper, the server
    and the client)."""
    if process.poll() is None:
        send = (lambda sig: os.killpg(process.pid, sig)) if group else process.send_signal
        try:
            send(signal.SIGTERM)
            process.wait(timeout=STOP_TIMEOUT)
        except subprocess.TimeoutExpired:
            say("%s did not stop within %d s; killing it" % (name, STOP_TIMEOUT))
            send(signal.SIGKILL)
            process.wait()
        except ProcessLookupError:
            process.wait()
    return process.returncode


def group_members(group):
    """Processes of a process group (Linux /proc)."""
    members = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[2]) == group:
            members.append(int(entry))
    return members


def process_running(pid):
    """Whether the process exists and has not ended (a zombie has)."""
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (OSError, IndexError):
        return False


def is_client(pid, client):
    """Whether the process runs the client executable (also as a script's
    argument, as a script the shell runs)."""
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as cmdline:
            arguments = cmdline.read().split(b"\0")[:2]
    except OSError:
        return False
    return os.fsencode(client) in arguments


# The client's processes that got their first SIGTERM; a second interruption
# sends them another, which ends them at once.
CLOSING_CLIENTS = []


def stop_client(process, client):
    """Ends the client's process group. The client gets SIGTERM first, alone,
    and time to close in order, saving what its exit saves: without a
    display its X server has to stay until then. Then the X server's
    wrapper ends by itself,
    stopping its X server and removing its temporary files as after a
    normal run; what is left of the group gets SIGTERM, then SIGKILL."""
    if process.poll() is None:
        clients = [pid for pid in group_members(process.pid) if is_client(pid, client)]
        CLOSING_CLIENTS.extend(clients)
        for pid in clients:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + CLIENT_CLOSE_TIMEOUT
        while any(process_running(pid) for pid in clients) and time.monotonic() < deadline:
            if process.poll() is not None:
                break
            time.sleep(0.1)
        if any(process_running(pid) for pid in clients):
            say("the client did not close within %d s" % CLIENT_CLOSE_TIMEOUT)
        # The rest of the group (the X server, a wrapper's children) goes
        # now; the X server's wrapper gets nothing, so that it cleans up as after a
        # normal run. A child left behind would keep this helper's output
        # open after it ends.
        for pid in group_members(process.pid):
            if pid != process.pid:
                try:
                    os.kill(pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        try:
            process.wait(timeout=STOP_TIMEOUT)
        except subprocess.TimeoutExpired:
            pass
    stop(process, "the client", group=True)


def client_command(client, arguments):
    command = [client] + list(arguments)
    if os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY"):
        return command
    return [sys.executable, "-B", os.path.join(HERE, "run-in-xvfb.py"), "--screen", XVFB_SCREEN, "--"] + command


def interrupt(signum, _frame):
    # Once: the clean-up that follows is bounded and must not be cut short.
    # A further interruption only hurries the client.
    signal.signal(signal.SIGINT, hurry_client)
    signal.signal(signal.SIGTERM, hurry_client)
    raise Interrupted(signal.Signals(signum).name)


def hurry_client(_signum, _frame):
    """A second Ctrl+C: the client's second signal ends it at once."""
    for pid in CLOSING_CLIENTS:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass


def run(arguments):
    client = os.path.abspath(arguments.client or os.path.join(arguments.build_dir, "bin", "orvan-client"))
    if not os.access(client, os.X_OK):
        say("no client at %s; build the target orvan-client first" % client)
        return 2
    # As the client finds it: the parent of its real executable's folder.
    base = os.path.dirname(os.path.dirname(os.path.realpath(client)))
    subprocess.run(["bash", os.path.join(HERE, "place-assets.sh"), base], check=True)
    log_folder = os.path.join(base, "log")
    os.makedirs(log_folder, exist_ok=True)
    # The web engine refuses root with its sandbox on and takes the client
    # down with it; the pages it shows here are the stand-in's own loopback
    # challenge pages, so as root they run without the sandbox.
    if os.geteuid() == 0 and "QTWEBENGINE_DISABLE_SANDBOX" not in os.environ:
        os.environ["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
        say("running as root: the account creation's loopback challenge pages run without the web engine's sandbox")

    # No interruption between starting the stand-in and the block that stops it.
    signal.pthread_sigmask(signal.SIG_BLOCK, HELD_SIGNALS)
    # The generated tutorial files (place-assets.sh writes the set below the base folder).
    standin, transcript = start_standin(log_folder, arguments.scenario,
                                        os.path.join(base, "assets-small", "sessiondumps"), arguments.world_type)
    client_process = None
    try:
        signal.pthread_sigmask(signal.SIG_UNBLOCK, HELD_SIGNALS)
        announcement = read_announcement(standin)
        config = write_login_url(base, announcement["login_url"], announcement.get("tutorial_progress_url"),
                                 web_service_addresses(announcement))
        say("stand-in (pid %d, scenario %s) serves %s; game ports %d and %d"
            % (standin.pid, arguments.scenario, announcement["login_url"], announcement["protected_port"],
               announcement["unprotected_port"]))
        say("its transcript: %s; the login address is in %s" % (transcript, config))
        print("\nLog in with the demo account:\n    e-mail:   %s\n    password: %s\n" % (DEMO_EMAIL, DEMO_PASSWORD),
              flush=True)
        # A group of its own, so that an interruption ends the X server wrapper, its X
        # server and the client together.
        command = client_command(client, arguments.client_arguments)
        signal.pthread_sigmask(signal.SIG_BLOCK, HELD_SIGNALS)
        try:
            client_process = subprocess.Popen(command, start_new_session=True, preexec_fn=_open_held_signals)
        finally:
            signal.pthread_sigmask(signal.SIG_UNBLOCK, HELD_SIGNALS)
        code = client_process.wait()
        return code if code >= 0 else 128 - code
    except Interrupted as interruption:
        say("interrupted (%s); stopping the client and the stand-in" % interruption)
        if client_process is not None:
            stop_client(client_process, client)
        return 130
    finally:
        if stop(standin, "the stand-in") != 0:
            say("the stand-in ended with code %d (see %s)" % (standin.returncode,
                                                            os.path.join(log_folder, STANDIN_LOG_NAME)))
        standin.stdout.close()
        say("stand-in stopped")


def main(argv):
    arguments = parse_arguments(argv)
    signal.signal(signal.SIGINT, interrupt)
    signal.signal(signal.SIGTERM, interrupt)
    try:
        return run(arguments)
    except Interrupted:
        return 130
    except (RuntimeError, OSError, subprocess.CalledProcessError) as failure:
        say("error: %s" % failure)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
