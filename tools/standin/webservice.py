#!/usr/bin/env python3
"""Web port of the stand-in, on 127.0.0.1 only: the login web service (one
JSON document posted, one JSON document answered), the tutorial files, and
the services of webcontent.py (client web service, account creation,
challenge pages, store images). Passwords reach the transcript as "***"."""

import http.server
import json
import os
import threading
import time
import urllib.parse

import webcontent
from scenario import (CHARACTER_MEMBERS, DEMO_EMAIL_CODE, DEMO_TOKEN, NOTICE_PAYMENTS, NOTICE_SESSION_FLAGS,
                      NOTICE_SURVEY, WORLDS, login_account)

MAX_BODY = 64 * 1024

ERROR_WRONG_CREDENTIALS = 3
ERROR_BAD_REQUEST = 2
# A second factor that was sent and is wrong refuses the login with a text;
# only a missing one asks for it (6, 8).
ERROR_WRONG_SECOND_FACTOR = 4

# The premium account's end, fixed when the stand-in starts: thirty days and
# half a day later. The client rounds the time left down to whole days, so an
# end set anew at each login ("now" plus thirty days) read 30 days at the
# first login and 29 at every later one; this end reads 30 at each login of a
# run (the stand-in stops itself after an hour).
PREMIUM_END = int(time.time()) + 30 * 24 * 3600 + 12 * 3600
TUTORIAL_PROGRESS_PATH = "/clientservices/tutorialprogress.php"
TUTORIAL_PREFIX = "/tutorial/"


def error(code, message):
    return {"errorCode": code, "errorMessage": message}


def play_data(config, characters):
    characters = [{member: character[member] for member in CHARACTER_MEMBERS} for character in characters]
    worlds = []
    for world in WORLDS:
        worlds.append({
            "id": world["id"], "name": world["name"],
            "externaladdressprotected": config.host, "externaladdressunprotected": config.host,
            "externalportprotected": config.protected_port, "externalportunprotected": config.unprotected_port,
            "previewstate": world["previewstate"], "location": world["location"], "pvptype": world["pvptype"],
        })
    return {"characters": characters, "worlds": worlds}


def session(config, overrides=None):
    """The session object: a premium account in good standing unless the
    account's overrides say otherwise."""
    document = {
        "sessionkey": config.session_key,
        "ispremium": True,
        "isreturner": False,
        "showrewardnews": False,
        "premiumuntil": PREMIUM_END,
        "fpstracking": False,
        "optiontracking": False,
        "recoverysetupcomplete": True,
        "status": "active",
        "returnernotification": False,
    }
    document.update(overrides or {})
    return document


def answer(request, config):
    """The reply document to one parsed request (any JSON value)."""
    if not isinstance(request, dict) or not isinstance(request.get("type"), str):
        return error(ERROR_BAD_REQUEST, "Invalid request.")
    account, scenario, overrides = login_account(request.get("email"), request.get("password"), config.scenario)
    credentials_ok = account is not None
    if request["type"] == "emailcoderequest":
        if scenario == "emailcode-too-many":
            return error(9, "Too many e-mail code requests. Please try again later.")
        if scenario == "emailcode-recent":
            return error(10, "An e-mail code was requested recently.")
        if not credentials_ok:
            return error(ERROR_WRONG_CREDENTIALS, "Email address or password is not correct.")
        return {"emailcoderequestsuccessful": True}
    if request["type"] != "login":
        return error(ERROR_BAD_REQUEST, "Invalid request type.")
    if not credentials_ok:
        return error(ERROR_WRONG_CREDENTIALS, "Email address or password is not correct.")
    if scenario == "web-refused":
        return error(ERROR_WRONG_CREDENTIALS, "This account is locked.")
    if scenario == "token-required" and request.get("token") != DEMO_TOKEN:
        if request.get("token"):
            return error(ERROR_WRONG_SECOND_FACTOR, "The two-factor token is not correct.")
        return error(6, "Two-factor token required.")
    if scenario == "emailcode-required" and request.get("emailcode") != DEMO_EMAIL_CODE:
        if request.get("emailcode"):
            return error(ERROR_WRONG_SECOND_FACTOR, "The e-mail login code is not correct.")
        reply = error(8, "E-mail login code required.")
        reply["showresendbutton"] = True
        return reply
    reply = {"playdata": play_data(config, account["characters"]),
             "session": session(config, dict(account["session"], **overrides))}
    if scenario == "notices":
        reply["session"].update(NOTICE_SESSION_FLAGS)
        reply["charactertradepayments"] = [dict(payment) for payment in NOTICE_PAYMENTS]
        reply["survey"] = dict(NOTICE_SURVEY)
    return reply


class _Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "StandinLogin/1"

    def log_message(self, format, *args):  # noqa: A002 - keep stderr quiet
        pass

    def do_POST(self):  # noqa: N802
        config = self.server.config
        transcript = self.server.transcript
        try:
            length = int(self.headers.get("Content-Length") or 0)
        except ValueError:
            length = -1
        if length < 0 or length > MAX_BODY:
            transcript.record("web", "request", path=self.path, error="body of %d bytes refused" % length)
            self._send(413, b"")
            return
        raw = self.rfile.read(length)
        try:
            body = json.loads(raw.decode("utf-8"))
        except (UnicodeDecodeError, ValueError):
            body = None
        event = {"path": self.path, "content_type": self.headers.get("Content-Type", "")}
        if body is None:
            event["raw"] = webcontent.masked_raw(raw.decode("utf-8", errors="replace"))
        else:
            event["body"] = webcontent.masked(body)
        scenario = config.scenario
        path = self.path.split("?")[0]
        if path in (webcontent.CLIENT_WEB_SERVICE_PATH, webcontent.ACCOUNT_CREATION_PATH):
            edge = scenario == webcontent.EDGE
            if path == webcontent.CLIENT_WEB_SERVICE_PATH:
                status, reply, what = webcontent.client_web_service(body, edge)
                kind = "client_web_service"
            else:
                status, reply, what = webcontent.account_creation(body, self.server.accounts, edge)
                kind = "account_creation"
            transcript.record("web", kind, status=status, reply=what, **event)
            content_type = "text/plain" if isinstance(reply, bytes) else "application/json"
            self._send(status, webcontent.body_bytes(reply), content_type)
            return
        if self.path.split("?")[0] == TUTORIAL_PROGRESS_PATH:
            reply = {"errorCode": 1} if scenario == "tutorial-hints" else {}
            transcript.record("web", "tutorial_progress", reply=reply, **event)
            self._send(200, json.dumps(reply).encode("utf-8"), "application/json")
            return
        if scenario == "web-drop":
            transcript.record("web", "request", reply="dropped", **event)
            self.close_connection = True
            self.connection.shutdown(2)
            return
        if scenario == "web-http-500":
            transcript.record("web", "request", reply="http 500", **event)
            self._send(500, b"Internal Server Error")
            return
        if scenario == "web-invalid-json":
            transcript.record("web", "request", reply="invalid json", **event)
            self._send(200, b"<html>this is no JSON</html>")
            return
        reply = answer(body, config)
        transcript.record("web", "request", reply=reply.get("errorCode", 0), **event)
        self._send(200, json.dumps(reply).encode("utf-8"), "application/json")

    def do_GET(self):  # noqa: N802
        config = self.server.config
        url = urllib.parse.urlsplit(self.path)
        edge = config.scenario == webcontent.EDGE
        if url.path in (webcontent.CHALLENGE_V2_PATH, webcontent.CHALLENGE_V3_PATH,
                        webcontent.CHALLENGE_V3_EXECUTED_PATH):
            status, content_type, data, what = webcontent.challenge_page(url.path, edge)
            self.server.transcript.record("web", "challenge", path=self.path, status=status, reply=what)
            self._send(status, data, content_type)
            return
        if url.path.startswith(webcontent.STORE_IMAGE_PREFIX):
            self._store_image(url.path[len(webcontent.STORE_IMAGE_PREFIX):], edge)
            return
        if not url.path.startswith(TUTORIAL_PREFIX):
            self._send(405, b"")
            return
        name = urllib.parse.unquote(url.path[len(TUTORIAL_PREFIX):])
        slow = urllib.parse.parse_qs(url.query).get("slow") == ["1"]
        data = tutorial_file(config.tutorial_dir, name)
        self.server.transcript.record("web", "tutorial_file", path=self.path, name=name, slow=slow,
                                      found=data is not None)
        if data is None:
            self._send(404, b"")
            return
        if not slow:
            self._send(200, data, "application/octet-stream")
            return
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        for start in range(0, len(data), config.slow_chunk):
            self.wfile.write(data[start:start + config.slow_chunk])
            self.wfile.flush()
            time.sleep(config.slow_pause)

    def _store_image(self, rest, edge):
        """"<size>/<identifier>", the identifier one percent-encoded segment:
        a "/" or ".." in it is a name like any other (and unknown)."""
        size_text, slash, encoded = rest.partition("/")
        if slash:
            identifier = urllib.parse.unquote(encoded)
            status, data, what, slow = webcontent.store_image(size_text, identifier, edge)
        else:
            # One segment: a featured banner, which has no size folder.
            size_text, identifier = "", urllib.parse.unquote(rest)
            status, data, what, slow = webcontent.store_banner(identifier, edge)
        self.server.transcript.record("web", "image", path=self.path, size=size_text, identifier=identifier,
                                      status=status, reply=what, slow=slow, bytes=len(data))
        # A picture may be kept an hour: the client's disk cache then serves
        # a second fetch without asking again.
        cache = {"Cache-Control": "max-age=3600"} if status == 200 else {}
        if not slow:
            self._send(status, data, "image/png" if status == 200 else "text/plain", cache)
            return
        self.send_response(status)
        self.send_header("Content-Type", "image/png")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        pieces = 4
        step = max(1, -(-len(data) // pieces))
        for start in range(0, max(len(data), 1), step):
            time.sleep(webcontent.SLOW_SECONDS / pieces)
            self.wfile.write(data[start:start + step])
            self.wfile.flush()

    def _send(self, status, payload, content_type="text/plain", headers=None):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        for name, value in (headers or {}).items():
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(payload)))
        self.end_headers()
        self.wfile.write(payload)


def tutorial_file(folder, name):
    """The bytes of a file directly inside folder, or None: no folder, a
    name with a path in it, or no such file."""
    if not folder or not name or "/" in name or "\\" in name or name in (".", ".."):
        return None
    path = os.path.join(folder, name)
    if not os.path.isfile(path):
        return None
    with open(path, "rb") as source:
        return source.read()


class WebService:
    def __init__(self, config, transcript, port=0):
        self._server = http.server.ThreadingHTTPServer((config.host, port), _Handler)
        self._server.daemon_threads = True
        self._server.config = config
        self._server.transcript = transcript
        self._server.accounts = webcontent.AccountStore()
        self.port = self._server.server_address[1]
        self._thread = threading.Thread(target=self._server.serve_forever, kwargs={"poll_interval": 0.2},
                                        daemon=True)

    def start(self):
        self._thread.start()

    def stop(self):
        self._server.shutdown()
        self._server.server_close()
        self._server.accounts.remove_created()
