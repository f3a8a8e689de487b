#!/usr/bin/env python3
"""Tests of tools/run-with-standin.py: how it writes the login address into
the client's configuration, its run of a stand-in client script (pass-through,
exit code, interruption), and (ClientSmoke) a short run of the built client."""

import importlib.util
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import textwrap
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPOSITORY = os.path.dirname(os.path.dirname(HERE))
HELPER = os.path.join(REPOSITORY, "tools", "run-with-standin.py")

_spec = importlib.util.spec_from_file_location("run_with_standin", HELPER)
helper = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(helper)

URL = "http://127.0.0.1:4711/login"


def wait_for(condition, timeout=60.0, what="the condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


def process_gone(pid):
    """True once the process has ended (a zombie counts as ended)."""
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except FileNotFoundError:
        return True


def listening_inodes(port):
    """Socket inodes listening on a loopback TCP port (Linux /proc)."""
    inodes = set()
    for table in ("/proc/net/tcp", "/proc/net/tcp6"):
        try:
            with open(table) as rows:
                next(rows)
                for row in rows:
                    fields = row.split()
                    if int(fields[1].rsplit(":", 1)[1], 16) == port and fields[3] == "0A":
                        inodes.add(fields[9])
        except OSError:
            pass
    return inodes


def listeners_of(port, marker):
    """Processes whose command line holds marker and that hold a socket
    listening on port. Other tests may bind a freed port at once, so a
    connection that succeeds proves nothing about the stand-in."""
    inodes = listening_inodes(port)
    holders = []
    for entry in os.listdir("/proc") if inodes else ():
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/cmdline" % entry, "rb") as cmdline:
                if marker.encode() not in cmdline.read():
                    continue
            for fd in os.listdir("/proc/%s/fd" % entry):
                target = os.readlink("/proc/%s/fd/%s" % (entry, fd))
                if target.startswith("socket:[") and target[8:-1] in inodes:
                    holders.append(int(entry))
                    break
        except OSError:
            continue
    return holders


# What the QML engine and Qt print about pages: a warning of a QML file, or
# a Qt object used after the application object is gone.
QML_WARNING = re.compile(r"qrc:/\S+\.qml:\d+|Must construct a QGuiApplication first")


def qml_warnings(output):
    return [line for line in output.splitlines() if QML_WARNING.search(line)]


def environment_without_display(**extra):
    environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    environment.update(extra)
    return environment


def read_json(path):
    with open(path) as source:
        return json.load(source)


def assert_standin_gone(test, output, transcript):
    """The stand-in's process has ended, nothing listens on its ports and its
    transcript runs from "started" to "stopped"."""
    pid = int(re.search(r"stand-in \(pid (\d+)", output).group(1))
    wait_for(lambda: process_gone(pid), 10, "the stand-in's end")
    events = read_json(transcript)
    test.assertEqual((events[0]["kind"], events[-1]["kind"]), ("started", "stopped"))
    for port in (events[0]["web_port"], events[0]["protected_port"], events[0]["unprotected_port"]):
        test.assertEqual(listeners_of(port, os.path.realpath(transcript)), [], "port %d still held by the stand-in" % port)
    return events[0]


class ConfigFile(unittest.TestCase):
    def test_login_address_replaces_or_adds_only_its_own_line(self):
        cases = (
            ("replaced in place, comments and other keys kept",
             "; note\n[URLS]\nclientWebService=x\nloginWebService=http://old\nhintsUrl=\n\n[GRAPHICS]\na=1\n",
             "; note\n[URLS]\nclientWebService=x\nloginWebService=%s\nhintsUrl=\n\n[GRAPHICS]\na=1\n" % URL),
            ("spaces around the key",
             "[URLS]\n  loginWebService = http://old\n", "[URLS]\nloginWebService=%s\n" % URL),
            ("missing key goes below the header",
             "[URLS]\nclientWebService=x\n[DEBUG]\nb=2\n",
             "[URLS]\nloginWebService=%s\nclientWebService=x\n[DEBUG]\nb=2\n" % URL),
            ("same key in another group untouched",
             "[OTHER]\nloginWebService=keep\n[URLS]\nloginWebService=old\n",
             "[OTHER]\nloginWebService=keep\n[URLS]\nloginWebService=%s\n" % URL),
            ("a commented line is no value",
             "[URLS]\n;loginWebService=old\n", "[URLS]\nloginWebService=%s\n;loginWebService=old\n" % URL),
            ("missing group appended", "[GRAPHICS]\na=1", "[GRAPHICS]\na=1\n\n[URLS]\nloginWebService=%s\n" % URL),
            ("empty file", "", "[URLS]\nloginWebService=%s\n" % URL),
        )
        for label, before, after in cases:
            with self.subTest(label):
                self.assertEqual(helper.with_ini_value(before, "URLS", "loginWebService", URL), after)

    def test_a_new_file_starts_from_the_default(self):
        with tempfile.TemporaryDirectory() as base:
            path = helper.write_login_url(base, URL)
            with open(path) as written, open(helper.DEFAULT_CONFIG) as default:
                lines, expected = written.read().splitlines(), default.read().splitlines()
            self.assertEqual(lines, [("loginWebService=" + URL if line.startswith("loginWebService=") else line)
                                     for line in expected])
            self.assertEqual(os.listdir(os.path.dirname(path)), ["config.ini"])

    def test_the_web_service_addresses_of_the_announcement_fill_their_keys(self):
        announcement = {"client_web_service_url": URL + "/c", "account_creation_url": URL + "/a",
                        "recaptcha_v2_url": URL + "/v2", "recaptcha_v3_url": URL + "/v3", "login_url": URL}
        addresses = helper.web_service_addresses(announcement)
        with tempfile.TemporaryDirectory() as base:
            path = helper.write_login_url(base, URL, URL + "/t", addresses)
            with open(path) as written:
                lines = written.read().splitlines()
        for key, value in (("clientWebService", URL + "/c"), ("accountCreationClientServices", URL + "/a"),
                           ("accountCreationClientServicesRecaptchaV2Content", URL + "/v2"),
                           ("accountCreationClientServicesRecaptchaV3Content", URL + "/v3"),
                           ("tutorialProgressWebService", URL + "/t"), ("loginWebService", URL)):
            self.assertEqual([line for line in lines if line.startswith(key + "=")], ["%s=%s" % (key, value)])


# A stand-in for the client: records what it got, then exits with the code
# in its environment or, without one, waits to be ended.
FAKE_CLIENT = textwrap.dedent("""\
    #!/bin/sh
    base="$(dirname "$0")/.."
    {
      echo "pid=$$"
      echo "display=$DISPLAY"
      echo "exit_after=$ORVAN_EXIT_AFTER_MS"
      echo "arguments=$*"
      grep '^loginWebService=' "$base/conf/config.ini"
      grep '^clientWebService=' "$base/conf/config.ini"
      grep '^accountCreationClientServices' "$base/conf/config.ini"
      grep -c '^custom=kept$' "$base/conf/config.ini"
    } > "$base/fake-client.txt.tmp"
    mv "$base/fake-client.txt.tmp" "$base/fake-client.txt"
    if [ -n "$FAKE_EXIT_CODE" ]; then exit "$FAKE_EXIT_CODE"; fi
    sleep 600
    """)


class FakeClient(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.base = cls.folder.name
        os.makedirs(os.path.join(cls.base, "bin"))
        cls.client = os.path.join(cls.base, "bin", "orvan-client")
        with open(cls.client, "w") as script:
            script.write(FAKE_CLIENT)
        os.chmod(cls.client, 0o755)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def setUp(self):
        for name in ("fake-client.txt", os.path.join("log", helper.TRANSCRIPT_NAME)):
            if os.path.exists(os.path.join(self.base, name)):
                os.remove(os.path.join(self.base, name))

    def start(self, *client_arguments, **environment):
        process = subprocess.Popen([sys.executable, "-B", HELPER, "--client", self.client, "--"] +
                                   list(client_arguments), env=environment_without_display(**environment),
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.addCleanup(lambda: process.poll() is None and (process.kill(), process.wait()))
        return process

    def recorded(self):
        path = os.path.join(self.base, "fake-client.txt")
        wait_for(lambda: os.path.exists(path), 120, "the fake client")
        with open(path) as lines:
            return dict(line.rstrip("\n").split("=", 1) if "=" in line else ("custom_lines", line.strip())
                        for line in lines)

    def test_runs_the_client_under_xvfb_with_the_address_and_returns_its_code(self):
        os.makedirs(os.path.join(self.base, "conf"), exist_ok=True)
        with open(os.path.join(self.base, "conf", "config.ini"), "w") as config:
            config.write("[MINE]\ncustom=kept\n[URLS]\nloginWebService=http://stale\n")
        process = self.start("--one", "two", ORVAN_EXIT_AFTER_MS="1234", FAKE_EXIT_CODE="7")
        output, _ = process.communicate(timeout=300)
        self.assertEqual(process.returncode, 7, output)
        seen = self.recorded()
        announced = assert_standin_gone(self, output, os.path.join(self.base, "log", helper.TRANSCRIPT_NAME))
        self.assertTrue(seen["display"].startswith(":"), seen)  # its own X server gave it one
        self.assertEqual((seen["exit_after"], seen["arguments"]), ("1234", "--one two"))
        self.assertEqual((seen["loginWebService"], seen["custom_lines"]), (announced["login_url"], "1"))
        for key, member in helper.WEB_SERVICE_KEYS:
            self.assertEqual(seen[key], announced[member], key)
        self.assertIn(helper.DEMO_EMAIL, output)
        self.assertIn(helper.DEMO_PASSWORD, output)

    def test_an_interruption_ends_client_and_stand_in(self):
        for signum in (signal.SIGINT, signal.SIGTERM):
            with self.subTest(signal=signum.name):
                self.setUp()
                process = self.start()
                client_pid = int(self.recorded()["pid"])
                process.send_signal(signum)
                # The helper's own stop steps are bounded; the cap leaves room
                # for a loaded machine and shows what it printed if it is hit.
                try:
                    output, _ = process.communicate(timeout=180)
                except subprocess.TimeoutExpired:
                    process.kill()
                    output, _ = process.communicate()
                    self.fail("the helper did not end after %s:\n%s" % (signum.name, output))
                self.assertEqual(process.returncode, 130, output)
                wait_for(lambda: process_gone(client_pid), 10, "the client's end")
                assert_standin_gone(self, output, os.path.join(self.base, "log", helper.TRANSCRIPT_NAME))


class ClientSmoke(unittest.TestCase):
    """The built client (ORVAN_BUILD_DIR) runs against the stand-in for a few
    seconds and closes its window by itself."""

    def test_client_runs_and_ends_with_the_stand_in(self):
        build = os.environ.get("ORVAN_BUILD_DIR")
        self.assertTrue(build, "ORVAN_BUILD_DIR names the build folder")
        client = os.path.join(build, "bin", "orvan-client")
        self.assertTrue(os.access(client, os.X_OK), "build the target orvan-client first: " + client)
        # A copy of the client in a base folder of its own: the helper places
        # the asset set there and the client writes its conf/ and log/ there,
        # so tests reading the build folder's asset set in parallel never see
        # it half rewritten.
        with tempfile.TemporaryDirectory() as base:
            shutil.copytree(os.path.join(build, "bin"), os.path.join(base, "bin"))
            transcript = os.path.join(base, "log", helper.TRANSCRIPT_NAME)
            environment = environment_without_display(
                ORVAN_EXIT_AFTER_MS="3000", ORVAN_SOUNDENCODE=os.path.join(build, "tools", "orvan-soundencode"))
            process = subprocess.Popen([sys.executable, "-B", HELPER, "--build-dir", base], env=environment,
                                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            try:
                output, _ = process.communicate(timeout=400)
            except subprocess.TimeoutExpired:
                process.terminate()  # the helper still stops what it started
                output, _ = process.communicate(timeout=60)
                self.fail("the client did not end by itself:\n" + output)
            self.assertEqual(process.returncode, 0, output)
            # Neither while it runs nor while it tears its window down.
            self.assertEqual(qml_warnings(output), [], output)
            announced = assert_standin_gone(self, output, transcript)
            self.assertIn(helper.DEMO_EMAIL, output)
            with open(os.path.join(base, "conf", "config.ini")) as config:
                self.assertIn("loginWebService=%s\n" % announced["login_url"], config.read())
            self.assertTrue(os.path.isfile(os.path.join(base, "assets.json")), "the asset set was placed: " + output)

    def test_ctrl_c_lets_the_client_close_in_order_and_save(self):
        """Ctrl+C on the helper reaches the client as one SIGTERM while its X
        server still runs; the client closes as after its exit button: it
        logs the close and writes its options at the end."""
        build = os.environ.get("ORVAN_BUILD_DIR")
        self.assertTrue(build, "ORVAN_BUILD_DIR names the build folder")
        self.assertTrue(os.access(os.path.join(build, "bin", "orvan-client"), os.X_OK), "build orvan-client first")
        with tempfile.TemporaryDirectory() as base:
            shutil.copytree(os.path.join(build, "bin"), os.path.join(base, "bin"))
            log = os.path.join(base, "log", "client.log")
            options = os.path.join(base, "conf", "clientoptions.json")
            environment = environment_without_display(
                ORVAN_SOUNDENCODE=os.path.join(build, "tools", "orvan-soundencode"))
            environment.pop("ORVAN_EXIT_AFTER_MS", None)
            # The helper's output goes to a file: a pipe nobody reads before
            # the Ctrl+C could fill and stall the client's logging.
            output_path = os.path.join(base, "helper-output.txt")
            output_file = open(output_path, "w")
            self.addCleanup(output_file.close)
            process = subprocess.Popen([sys.executable, "-B", HELPER, "--build-dir", base], env=environment,
                                       stdout=output_file, stderr=subprocess.STDOUT, text=True)
            self.addCleanup(lambda: process.poll() is None and (process.kill(), process.wait()))

            def helper_output():
                with open(output_path, errors="replace") as text:
                    return text.read()

            def log_text():
                try:
                    with open(log, errors="replace") as text:
                        return text.read()
                except OSError:
                    return ""

            def start_screen_or_helper_end():
                return "First frame with the start screen swapped" in log_text() or process.poll() is not None
            try:
                wait_for(start_screen_or_helper_end, 300, "the start screen")
            except AssertionError:
                # SIGTERM: the helper still stops the client and the stand-in.
                process.terminate()
                process.wait(timeout=60)
                self.fail("no start screen within 300 s; the helper said:\n%s\nthe client's log:\n%s"
                          % (helper_output(), log_text()[-4000:]))
            if process.poll() is not None:
                self.fail("the helper ended (%d) before the start screen:\n%s\nthe client's log:\n%s"
                          % (process.returncode, helper_output(), log_text()[-4000:]))
            written_before = os.stat(options).st_mtime_ns
            process.send_signal(signal.SIGINT)
            try:
                process.wait(timeout=180)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
                self.fail("the helper did not end after Ctrl+C:\n" + helper_output())
            output = helper_output()
            self.assertEqual(process.returncode, 130, output)
            text = log_text()
            self.assertIn("SIGTERM received: the client closes", text, output)
            self.assertIn("The client window closes.", text, output)
            self.assertNotIn("did not close within", output)
            # The options are written once more as the client ends.
            self.assertGreater(os.stat(options).st_mtime_ns, written_before)
            self.assertEqual(qml_warnings(output), [], output)
            assert_standin_gone(self, output, os.path.join(base, "log", helper.TRANSCRIPT_NAME))


if __name__ == "__main__":
    unittest.main()
