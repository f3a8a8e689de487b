#!/usr/bin/env python3
"""Runs a command under an X server of its own (Xvfb) and returns its exit
code, as xvfb-run does, but with a display number the server picks itself.

    run-in-xvfb.py [--screen WxHxDEPTH] [--window-manager PROGRAM] [--] command [argument ...]

xvfb-run -a guesses a free number from the lock files in /tmp: test programs
started together guess the same one, and one of them then meets the other's
server, or none ("could not connect to display"). Xvfb's -displayfd takes the
first free number atomically and writes it back once the server listens.

The server accepts local connections only (no TCP). It goes with the command:
when the command ends, when this script is interrupted or terminated (the
signal is passed on to the command first), and, should this script be killed,
with it (the server's parent-death signal). With --window-manager the program
named (openbox, say) runs on the server beside the command and goes with it.
Standard library only.
"""

import argparse
import ctypes
import os
import select
import signal
import subprocess
import sys
import tempfile
import time

PR_SET_PDEATHSIG = 1
# A loaded machine can take a while to start a server.
START_TIMEOUT_SECONDS = 120


def _die_with_parent():
    try:
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)
    except (OSError, AttributeError):
        pass


def start_server(screen, error_file):
    """(process, display) of a new Xvfb; raises RuntimeError when it does not
    come up."""
    read_end, write_end = os.pipe()
    try:
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"],
            stdin=subprocess.DEVNULL, stdout=error_file, stderr=error_file, pass_fds=(write_end,),
            preexec_fn=_die_with_parent)
    except OSError as error:
        os.close(read_end)
        os.close(write_end)
        raise RuntimeError("cannot start Xvfb: %s" % error) from error
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + START_TIMEOUT_SECONDS
    try:
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0:
                break
            ready, _, _ = select.select([read_end], [], [], left)
            if not ready:
                break
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
    finally:
        os.close(read_end)
    if not number.strip().isdigit():
        stop_server(server)
        raise RuntimeError("Xvfb did not report a display within %d s" % START_TIMEOUT_SECONDS)
    return server, ":" + number.strip().decode("ascii")


def stop_server(server):
    if server.poll() is None:
        server.terminate()
        try:
            server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()


def start_window_manager(program, display, error_file):
    """The window manager's process on the display; raises RuntimeError when
    it cannot be started."""
    environment = dict(os.environ, DISPLAY=display)
    environment.pop("XAUTHORITY", None)
    try:
        return subprocess.Popen([program], env=environment, stdin=subprocess.DEVNULL, stdout=error_file,
                                stderr=error_file, preexec_fn=_die_with_parent)
    except OSError as error:
        raise RuntimeError("cannot start the window manager %s: %s" % (program, error)) from error


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--screen", default="1280x1024x24", help="the screen's width x height x depth")
    parser.add_argument("--window-manager", default="", help="a window manager to run on the server")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args(argv)
    command = options.command[1:] if options.command[:1] == ["--"] else options.command
    if not command:
        parser.error("no command to run")

    with tempfile.TemporaryFile() as error_file:
        try:
            server, display = start_server(options.screen, error_file)
        except RuntimeError as error:
            error_file.seek(0)
            sys.stderr.write("run-in-xvfb: %s\n%s" % (error, error_file.read().decode("utf-8", "replace")))
            return 1
        window_manager = None
        if options.window_manager:
            try:
                window_manager = start_window_manager(options.window_manager, display, error_file)
            except RuntimeError as error:
                stop_server(server)
                sys.stderr.write("run-in-xvfb: %s\n" % error)
                return 1
        child = None
        received = []

        def pass_on(signum, _frame):
            received.append(signum)
            if child is not None and child.poll() is None:
                child.send_signal(signum)

        for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            signal.signal(signum, pass_on)
        try:
            environment = dict(os.environ, DISPLAY=display)
            environment.pop("XAUTHORITY", None)
            # No session bus: without one, libdbus forks to launch one from
            # whichever thread first asks, and under the address sanitizer
            # that child can hang on an allocator lock held at the fork.
            # A bus address that cannot connect is refused at once instead.
            environment["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=/nonexistent/orvan-tests-have-no-session-bus"
            child = subprocess.Popen(command, env=environment)
            if received:
                child.send_signal(received[0])
            while True:
                try:
                    code = child.wait()
                    break
                except InterruptedError:
                    continue
        except OSError as error:
            sys.stderr.write("run-in-xvfb: cannot run %s: %s\n" % (command[0], error))
            code = 127
        finally:
            if window_manager is not None:
                stop_server(window_manager)
            stop_server(server)
    # A command ended by a signal reports it as the shell does.
    return 128 - code if code < 0 else code


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
