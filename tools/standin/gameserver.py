#!/usr/bin/env python3
"""Game server of the stand-in: two ports (protected and unprotected) on
127.0.0.1, the login handshake, XTEA-encrypted packets with rising sequence
numbers in either compression kind, a small world and the failure scripts of
scenario.py. The world itself is described in world.py."""

import contextlib
import secrets
import select
import socket
import threading
import time

import analysers
import chat
import commerce
import containers
import cyclopedia
import dialogs
import prey
import protocol
import scenario
import social
import servermessages as sm
import walking
import wheel
import wire
import world
from world import PLAYER_POSITION, build_world_packets  # noqa: F401 - PLAYER_POSITION for the self-test

WORLD_LINE_LIMIT = 256
# The login advice of scenarios "login-advice" and "advice-with-success".
LOGIN_ADVICE = "This world is a local stand-in."
# Lines said in local chat that start what an end-to-end step watches.
VIP_LOGIN_LINE = "!vip-login"
ANALYSERS_LINE = "!analysers"
# Scenario "player-state": the podium configuration once more, for a step
# that closed the first one.
PODIUM_LINE = "!podium"
# Lines that bring up the dialogs of a writable object and of a bug report
# in any scenario: the empty writable object's EditText, and the server's
# permission to report bugs.
EDIT_TEXT_LINE = "!edit-text"
BUG_REPORTS_LINE = "!bug-reports-allowed"
# How often a read looks at the stop event; sends have no time limit.
READ_TIMEOUT = 0.25
LOGIN_TIMEOUT = 10.0
# Scenario "ping-pause": the seconds the server speaks between its two silences.
PAUSE_GAP = 3.0

PROTECTED = "protected"
UNPROTECTED = "unprotected"

# The later areas' modules and the session members (and transcript kinds) that answer their requests.
AREAS = ((cyclopedia, "cyclopedia"), (commerce, "commerce"), (wheel, "wheel"), (prey, "prey"), (social, "social"),
         (analysers, "analysers"))
# Every module that names requests, first match wins.
NAMING_MODULES = (protocol, walking, chat, containers, dialogs) + tuple(module for module, _ in AREAS)


def _request_name(request):
    for module in NAMING_MODULES:
        if request in module.REQUEST_NAMES:
            return module.REQUEST_NAMES[request]
    return "Request%d" % request


def _area_of(request):
    """(module, session member) of the later area that decodes the request, or None."""
    for module, kind in AREAS:
        if request in module.REQUEST_NAMES:
            return module, kind
    return None


class ConnectionClosed(Exception):
    pass


class Session:
    """One logged-in game session: its key, its one outgoing sequence and
    compression stream, and the connections its packets go out on."""

    def __init__(self, server, key, character, world):
        self.server = server
        self.character = character
        self.world = world
        self.token = secrets.token_hex(8)
        self._encoder = wire.ServerPacketEncoder(key, server.config.compression)
        self._lock = threading.Lock()
        self._sequence = 0
        self._connections = []
        self._handled_client_sequences = set()
        self.entered = False
        self.died = False
        self.closed = threading.Event()
        # Everything sent while the server keeps silent ("ping-pause"), sent
        # when it speaks again; None while it speaks.
        self._silenced = None
        # Sends of this thread held back until a request's event is written
        # (see holding_sends).
        self._held = threading.local()
        self.key = key
        self.state = None
        self.walker = None
        self.chat = None
        self.containers = None
        self.cyclopedia = None
        self.commerce = None
        self.wheel = None
        self.prey = None
        self.social = None
        self.analysers = None
        owner = next((entry for entry in scenario.ACCOUNTS if character in entry["characters"]), None)
        self.password = owner["password"] if owner else None

    def attach(self, connection):
        with self._lock:
            self._connections.append(connection)

    @contextlib.contextmanager
    def holding_sends(self):
        """The answers this thread sends inside go out when it ends: a test
        that sees an answer then finds its request's event in the
        transcript, which is written after the answer is made."""
        held = []
        self._held.queue = held
        try:
            yield
        finally:
            self._held.queue = None
            for messages in held:
                self.send(messages)

    def send(self, messages):
        """Encodes one packet once and sends the same bytes on every
        connection. A send waits for a client that is slow to read; a
        connection whose send fails is shut, so that the client sees its
        end rather than a silence after part of a packet."""
        queue = getattr(self._held, "queue", None)
        if queue is not None:
            queue.append(messages)
            return
        failures = []
        with self._lock:
            if self.closed.is_set():
                return
            if self._silenced is not None:
                self._silenced.append(messages)
                return
            self._sequence += 1
            packet = self._encoder.encode(messages, self._sequence)
            for connection in list(self._connections):
                try:
                    connection.sendall(packet)
                except OSError as fault:
                    self._connections.remove(connection)
                    _shutdown(connection)
                    failures.append(fault)
        for fault in failures:
            self.server.transcript.record("game", "send_failed", reason=str(fault), size=len(packet))

    def keep_silent(self, seconds, then):
        """Holds every send for the seconds, then sends what was held in its
        order and calls then() (from a thread of its own)."""
        with self._lock:
            self._silenced = []

        def speak():
            if self.closed.wait(seconds):
                return
            with self._lock:
                held, self._silenced = self._silenced or [], None
            for messages in held:
                self.send(messages)
            then()
        threading.Thread(target=speak, daemon=True).start()

    def send_half_and_close(self, messages):
        """Sends the first half of the packet's bytes and closes the links:
        the client holds an incomplete frame when the link ends."""
        with self._lock:
            self._sequence += 1
            packet = self._encoder.encode(messages, self._sequence)
            for connection in list(self._connections):
                try:
                    connection.sendall(packet[:len(packet) // 2])
                except OSError:
                    pass
        self.close()
        return len(packet)

    def first_copy(self, sequence):
        """True for the first copy of a client packet that went out on both
        connections (sequence numbers above 0); packets for one connection
        carry 0 and always count."""
        if sequence == 0:
            return True
        with self._lock:
            if sequence in self._handled_client_sequences:
                return False
            self._handled_client_sequences.add(sequence)
            return True

    def close(self):
        self.closed.set()
        # A send waiting for a client that reads no more holds the lock: the
        # shutdown ends that send first.
        for connection in list(self._connections):
            _shutdown(connection)
        with self._lock:
            for connection in self._connections:
                _close(connection)
            self._connections = []


def _shutdown(sock):
    try:
        sock.shutdown(socket.SHUT_RDWR)
    except OSError:
        pass


def _close(sock):
    _shutdown(sock)
    sock.close()


class GameServer:
    def __init__(self, config, transcript, stop_event, ports=(0, 0)):
        self.config = config
        self.transcript = transcript
        self.stop_event = stop_event
        self.key = protocol.load_rsa_key()
        self.ids = protocol.load_ids()
        self._sessions = []
        self._sessions_lock = threading.Lock()
        self._listeners = []
        self._threads = []
        closed = {"port-closed": (PROTECTED,), "ports-closed": (PROTECTED, UNPROTECTED)}.get(config.scenario, ())
        self.ports = {}
        for role, port in zip((PROTECTED, UNPROTECTED), ports):
            listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
            listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
            listener.bind((config.host, port))
            self.ports[role] = listener.getsockname()[1]
            if role in closed:
                # The port was free a moment ago and nothing listens on it now.
                listener.close()
                continue
            listener.listen(8)
            listener.settimeout(READ_TIMEOUT)
            self._listeners.append((role, listener))
        config.protected_port = self.ports[PROTECTED]
        config.unprotected_port = self.ports[UNPROTECTED]

    def start(self):
        for role, listener in self._listeners:
            thread = threading.Thread(target=self._accept_loop, args=(role, listener), daemon=True)
            thread.start()
            self._threads.append(thread)

    def stop(self):
        self.stop_event.set()
        for _, listener in self._listeners:
            listener.close()
        with self._sessions_lock:
            for session in self._sessions:
                session.close()

    def drop_sessions(self, reason):
        """Closes the links of every open game session at once, without a
        message first, as a lost connection looks to the client; the
        listeners stay up, so the client can log in again."""
        with self._sessions_lock:
            open_sessions = [session for session in self._sessions if not session.closed.is_set()]
            # Closed sessions are of no further use (a secondary login needs an open one).
            self._sessions = []
        for session in open_sessions:
            session.close()
        return self.transcript.record("game", "sessions_dropped", reason=reason,
                                      characters=[session.character["name"] for session in open_sessions])

    # --- connections ------------------------------------------------------------

    def _ports_closed_by_file(self):
        try:
            line = self.config.game_scenario_line()
        except ValueError:
            return False
        return line is not None and line[0] == "ports-closed"

    def _accept_loop(self, role, listener):
        while not self.stop_event.is_set():
            if self._ports_closed_by_file():
                # Refused as by a port nothing listens on, until the file
                # names another scenario; then the same port listens again.
                listener = self._close_listener_while_named(role, listener)
                if listener is None:
                    return
            try:
                connection, peer = listener.accept()
            except socket.timeout:
                continue
            except OSError:
                return
            thread = threading.Thread(target=self._serve, args=(role, connection, peer), daemon=True)
            thread.start()

    def _close_listener_while_named(self, role, listener):
        """Closes the listener while the game scenario file says
        "ports-closed" and opens its port again after; None once stopping."""
        with self._sessions_lock:
            self._listeners = [(r, l) for r, l in self._listeners if l is not listener]
        listener.close()
        self._record(role, "port_closed")
        while self._ports_closed_by_file():
            if self.stop_event.wait(READ_TIMEOUT):
                return None
        reopened = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        reopened.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        reopened.bind((self.config.host, self.ports[role]))
        reopened.listen(8)
        reopened.settimeout(READ_TIMEOUT)
        with self._sessions_lock:
            self._listeners.append((role, reopened))
        self._record(role, "port_opened")
        return reopened

    def _record(self, role, kind, **fields):
        return self.transcript.record("game", kind, connection=role, **fields)

    def _serve(self, role, connection, peer):
        # Blocking sends: a client on a loaded machine may not read for
        # seconds, and a send that timed out left part of a packet behind.
        connection.settimeout(None)
        connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        reader = wire.FrameReader()
        try:
            try:
                bound = self.config.bind_game_connection()
            except (OSError, ValueError) as fault:
                self._record(role, "connected", peer="%s:%d" % peer)
                raise protocol.ProtocolError("game scenario file: %s" % fault)
            self._record(role, "connected", peer="%s:%d" % peer, scenario=bound)
            world_name = self._read_world_line(connection, reader)
            self._record(role, "world_name", name=world_name)
            if self.config.scenario == "close-before-challenge":
                self._record(role, "closed", reason="scenario: close before challenge")
                return
            if self.config.scenario == "hold-before-challenge":
                seconds = self.config.scenario_seconds(self.config.hold_seconds)
                if self._hold(connection, seconds):
                    self._record(role, "closed", reason="scenario: held %g s, closed before challenge" % seconds)
                else:
                    self._record(role, "disconnected", reason="closed by the client while held")
                return
            challenge_value = secrets.randbits(32)
            challenge_byte = secrets.randbits(8)
            connection.sendall(wire.ServerPacketEncoder(b"\0" * 16).encode(
                sm.login_challenge(challenge_value, challenge_byte), 0, encrypted=False))
            sequence, kind, payload = self._read_frame(connection, reader, LOGIN_TIMEOUT)
            if kind != wire.COMPRESSION_NONE or not payload:
                raise protocol.ProtocolError("login packet marked compressed or empty")
            if payload[0] == protocol.REQ_LOGIN:
                self._primary_login(role, connection, reader, payload, world_name,
                                    (challenge_value, challenge_byte))
            elif payload[0] == protocol.REQ_SECONDARY_LOGIN:
                self._secondary_login(role, connection, reader, payload)
            else:
                raise protocol.ProtocolError("first packet is request %d, not a login" % payload[0])
        except ConnectionClosed as closed:
            self._record(role, "disconnected", reason=str(closed))
        except (protocol.ProtocolError, ValueError) as fault:
            self._record(role, "error", reason=str(fault))
        except OSError as fault:
            self._record(role, "disconnected", reason=str(fault))
        except Exception as fault:  # noqa: BLE001 - a stand-in fault ends this link, never the program
            self._record(role, "error", reason="stand-in fault: %r" % fault)
        finally:
            _close(connection)

    def _hold(self, connection, seconds):
        """Says nothing for the seconds, reading and dropping what comes;
        False when the client closed the link first (or the stand-in stops)."""
        deadline = time.monotonic() + seconds
        while not self.stop_event.is_set():
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                return True
            if select.select([connection], [], [], min(remaining, READ_TIMEOUT))[0] and not connection.recv(65536):
                return False
        return False

    def _receive(self, connection, timeout=None):
        waited = 0.0
        while not self.stop_event.is_set():
            try:
                readable = select.select([connection], [], [], READ_TIMEOUT)[0]
            except ValueError:
                # Closed by another thread meanwhile (the stop, a dropped session).
                raise ConnectionClosed("closed by the stand-in")
            if not readable:
                waited += READ_TIMEOUT
                if timeout is not None and waited >= timeout:
                    raise ConnectionClosed("timed out")
                continue
            data = connection.recv(65536)
            if not data:
                raise ConnectionClosed("closed by the client")
            return data
        raise ConnectionClosed("stand-in stopping")

    def _read_world_line(self, connection, reader):
        line = bytearray()
        while True:
            data = self._receive(connection, LOGIN_TIMEOUT)
            end = data.find(b"\n")
            if end >= 0:
                line += data[:end]
                reader.feed(data[end + 1:])
                break
            line += data
            if len(line) > WORLD_LINE_LIMIT:
                raise protocol.ProtocolError("world-name line longer than %d bytes" % WORLD_LINE_LIMIT)
        return line.decode("latin-1")

    def _read_frame(self, connection, reader, timeout=None):
        while True:
            for frame in reader.frames():
                return frame
            reader.feed(self._receive(connection, timeout))

    # --- login ------------------------------------------------------------------

    def _primary_login(self, role, connection, reader, payload, world_name, challenge):
        request = protocol.parse_login_request(payload, self.key)
        recorded = dict(request)
        recorded["xtea_key"] = request["xtea_key"].hex()
        self._record(role, "login", request=recorded)
        key = request["xtea_key"]
        character = self.config.character(request.get("character_name", ""))
        world = self.config.world(character["worldid"]) if character else None
        problem = None
        if (request["challenge_value"], request["challenge_byte"]) != challenge:
            problem = "The login challenge was not answered correctly."
        elif request.get("session_key") != self.config.session_key:
            problem = "Your session has expired. Please log in again."
        elif character is None:
            problem = "Character does not exist."
        elif world["name"] != world_name:
            problem = "Character is not on this game world."
        session = Session(self, key, character, world)
        session.attach(connection)
        if problem is None:
            problem = {"login-error": "The stand-in refuses this login."}.get(self.config.scenario)
        if problem is not None:
            self._record(role, "login_refused", reason=problem)
            session.send(sm.login_error(problem))
            return
        if self.config.scenario == "login-wait":
            self._record(role, "login_refused", reason="wait")
            session.send(sm.login_wait("Too many players online. You are at place 3 on the waiting list.",
                                             self.config.login_wait_seconds))
            return
        with self._sessions_lock:
            self._sessions.append(session)
        if self.config.scenario == "login-advice":
            session.send(sm.login_advice(LOGIN_ADVICE))
        advice = sm.login_advice(LOGIN_ADVICE) if self.config.advice_with_success else b""
        session.send(advice + sm.login_success(character["creature_id"],
                                               store_image_url=self._store_images(character),
                                               world_type=self.config.world_type) +
                     sm.single(sm.OP_PENDING_STATE_ENTERED))
        self._record(role, "login_accepted", character=character["name"])
        if self.config.scenario == "close-after-login":
            self._record(role, "closed", reason="scenario: close after login")
            session.close()
            return
        if self.config.scenario != "silent-pings" and self.config.ping_interval > 0:
            threading.Thread(target=self._ping_loop, args=(session,), daemon=True).start()
        try:
            self._request_loop(role, connection, reader, session)
        finally:
            session.close()

    def _store_images(self, character):
        """The base of the store's images: the web service's, or in
        scenario "commerce-edge" a local file folder and an address without host."""
        if self.config.scenario == "commerce-edge":
            first = character["name"] == scenario.CHARACTERS[0]["name"]
            return commerce.EDGE_IMAGE_BASES[0 if first else 1]
        base = getattr(self.config, "store_image_base", None)
        return base if base else sm.STORE_IMAGE_URL

    def _secondary_login(self, role, connection, reader, payload):
        request = protocol.parse_secondary_login_request(payload, self.key)
        self._record(role, "secondary_login", request=request)
        session = None
        with self._sessions_lock:
            for candidate in self._sessions:
                if (not candidate.closed.is_set() and candidate.token == request["secondary_token"]
                        and protocol.session_key_hash(self.config.session_key) == request["session_key_hash"]):
                    session = candidate
        if session is None:
            raise protocol.ProtocolError("secondary login for no known session")
        session.attach(connection)
        self._record(role, "secondary_accepted", character=session.character["name"])
        # The client's link counts as established with the first packet it receives.
        session.send(sm.single(sm.OP_PING))
        self._request_loop(role, connection, reader, session)

    # --- after the login ----------------------------------------------------------

    def _ping_loop(self, session):
        while not session.closed.wait(self.config.ping_interval):
            session.send(sm.single(sm.OP_PING))

    def _request_loop(self, role, connection, reader, session):
        while not session.closed.is_set():
            sequence, kind, payload = self._read_frame(connection, reader)
            if kind != wire.COMPRESSION_NONE:
                raise protocol.ProtocolError("client packet %d marked compressed" % sequence)
            message = wire.strip_inner_length(wire.xtea_decrypt(payload, session.key))
            if not message:
                raise protocol.ProtocolError("empty client packet %d" % sequence)
            first = session.first_copy(sequence)
            request = message[0]
            fields, recorded = self._decode_chat(message, session) if request in chat.CHAT_REQUESTS else (None, None)
            self._record(role, "request", sequence=sequence, type=request,
                         name=_request_name(request),
                         message=recorded or message.hex(), duplicate=not first)
            if first and request in walking.MOVEMENT_REQUESTS:
                self._move(role, session, message)
            elif first and request in chat.CHAT_REQUESTS:
                self._chat(role, session, message, fields)
            elif first and request in containers.CONTAINER_REQUESTS:
                with session.holding_sends():
                    self._container(role, session, message)
            elif first and request in dialogs.DIALOG_REQUESTS:
                self._dialog(role, session, message)
            elif first and _area_of(request) is not None:
                module, kind = _area_of(request)
                with session.holding_sends():
                    self._area(role, session, message, module, kind)
            elif first:
                self._act(role, session, request)

    def _move(self, role, session, message):
        try:
            request = walking.parse_movement(message)
        except protocol.ProtocolError as fault:
            self._record(role, "movement", request=walking.REQUEST_NAMES[message[0]], steps=[], before=None,
                         after=None, refused="malformed: %s" % fault)
            return
        if session.walker is None:
            self._record(role, "movement", request=request["kind"], steps=request["steps"], before=None, after=None,
                         refused="not in the world")
            return
        session.walker.handle(request)

    def _decode_chat(self, message, session):
        """(decoded fields or the fault, the request's bytes for the transcript, the password masked)."""
        try:
            fields = chat.parse(message)
        except protocol.ProtocolError as fault:
            return fault, None
        return fields, chat.masked(fields, message, session.password)[1]

    def _chat(self, role, session, message, fields):
        if isinstance(fields, Exception):
            self._record(role, "chat", request=chat.REQUEST_NAMES[message[0]], refused="malformed: %s" % fields)
            return
        self._record(role, "chat", **chat.masked(fields, message, session.password)[0])
        if session.chat is not None:
            with session.state.lock:
                session.chat.handle(fields)
                if (session.commerce is not None and fields.get("mode") == chat.NPC_TO
                        and fields.get("text", "").strip().lower() == "trade"):
                    self._record(role, "commerce", request="NPCTradeKeyword",
                                 **session.commerce.opened_by_keyword())
            self._on_request_line(role, session, fields.get("text", "").strip())

    def _on_request_line(self, role, session, line):
        """A line the end-to-end steps say to start what they then watch,
        with its start time in the transcript: the second player's login,
        the "analysers" stream, the podium configuration again, or a
        dialog's message."""
        words = line.split()
        if words == [VIP_LOGIN_LINE] and session.social is not None:
            session.social.log_in_second_player()
            self._record(role, "vip_login", name=social.SECOND_PLAYER_NAME)
        elif words == [PODIUM_LINE] and self.config.scenario == "player-state":
            session.send(sm.configure_creature_podium(**world.PODIUM))
            self._record(role, "podium_configured")
        elif words == [EDIT_TEXT_LINE]:
            session.send(dialogs.edit_text(**dialogs.EDIT_TEXT))
            self._record(role, "edit_text_sent", edit_id=dialogs.EDIT_TEXT["edit_id"])
        elif words == [BUG_REPORTS_LINE]:
            session.send(dialogs.bug_reports_allowed(0))
            self._record(role, "bug_reports_allowed", state=0)
        elif words[:1] == [ANALYSERS_LINE] and len(words) <= 2 and session.analysers is not None:
            # "!analysers 0.1" runs the stream in a tenth of its time.
            try:
                scale = float(words[1]) if len(words) == 2 else self.config.analyser_scale
            except ValueError:
                scale = -1.0
            if not 0.01 <= scale <= 1.0:
                self._record(role, "analysers_refused", line=line)
                return
            self._record(role, "analysers_started", seconds=analysers.DURATION * scale)
            analysers.stream(session.send, session.closed, scale,
                             lambda: self._record(role, "analysers_finished", totals=analysers.TOTALS))

    def _container(self, role, session, message):
        try:
            fields = containers.parse(message)
        except protocol.ProtocolError as fault:
            self._record(role, "container", request=containers.REQUEST_NAMES[message[0]],
                         refused="malformed: %s" % fault)
            return
        self._record(role, "cyclopedia_map" if fields["type"] == containers.REQ_CYCLOPEDIA_MAP_ACTION else "container",
                     **fields)
        if session.commerce is not None and self._used(fields, commerce.MARKET_AT, commerce.MARKET_OBJECT):
            with session.state.lock:
                self._record(role, "commerce", request="UseMarket", **session.commerce.open_market())
            return
        if session.wheel is not None and self._used(fields, wheel.FORGE_AT, wheel.FORGE_OBJECT):
            with session.state.lock:
                self._record(role, "wheel", request="UseForge", **session.wheel.open_forge())
            return
        if session.prey is not None and self._used(fields, prey.STATION_AT, prey.STATION_OBJECT):
            with session.state.lock:
                self._record(role, "prey", request="UseImbuingStation", **session.prey.open_station())
            return
        if session.prey is not None and self._used(fields, prey.SHRINE_AT, prey.SHRINE_OBJECT):
            with session.state.lock:
                self._record(role, "prey", request="UseRewardShrine", **session.prey.open_shrine())
            return
        if session.prey is not None and self._used(fields, prey.MEMORIAL_AT, prey.MEMORIAL_OBJECT):
            session.send(session.prey.memorial())
            self._record(role, "prey", request="UseMemorial")
            return
        if session.containers is not None:
            with session.state.lock:
                session.containers.handle(fields)

    def _used(self, fields, offset, name):
        """Whether a container request uses the named object at an offset from the spawn."""
        x, y, z = world.PLAYER_POSITION
        dx, dy = offset
        return (fields["type"] == containers.REQ_USE_OBJECT and fields.get("position") == (x + dx, y + dy, z)
                and fields.get("type_id") == self.ids["objects"][name]["id"])

    def _dialog(self, role, session, message):
        try:
            fields = dialogs.parse(message)
        except protocol.ProtocolError as fault:
            self._record(role, "dialog", request=dialogs.REQUEST_NAMES[message[0]], refused="malformed: %s" % fault)
            return
        self._record(role, "dialog", **fields)
        if (self.config.scenario == "two-modal-dialogs" and fields.get("request") == "AnswerModalDialog"
                and fields.get("dialog_id") == dialogs.BACK_TO_BACK_DIALOGS[1]["dialog_id"]):
            # The first of the two once more, alone, for one more answer.
            session.send(sm.show_modal_dialog(**dialogs.BACK_TO_BACK_DIALOGS[0]))
        if self.config.scenario == "dialogs":
            reply = dialogs.answer(message[0])
            if reply is not None:
                session.send(reply)

    def _area(self, role, session, message, module, kind):
        """Decodes a request of one area's module into a transcript event of
        that kind and lets the session's model of the area answer it."""
        try:
            fields = module.parse(message)
        except protocol.ProtocolError as fault:
            self._record(role, kind, request=module.REQUEST_NAMES[message[0]], refused="malformed: %s" % fault)
            return
        outcome = None
        model = getattr(session, kind)
        if model is not None:
            with session.state.lock:
                outcome = model.handle(fields)
        event = dict(fields, **(outcome or {}))
        # The event's own members keep their names; a request's field of the same name is renamed.
        for reserved in ("kind", "connection", "service", "time"):
            if reserved in event:
                event[reserved + "_field"] = event.pop(reserved)
        self._record(role, kind, **event)

    def _enter(self, role, session):
        """Makes the session's world and sends it; the creatures that walk
        start on their own schedule."""
        scenario = self.config.scenario
        description = world.World(session.character, self.ids, scenario)
        session.state = walking.WorldState(description, lambda messages: self._send_and_watch(role, session,
                                                                                         messages))
        if session.walker is None:
            session.walker = walking.Walker(session.state, world.PLAYER_SPEED,
                                            lambda kind, **fields: self._record(role, kind, **fields),
                                            session.closed)
        else:
            session.walker.set_state(session.state)
        with session.state.lock:
            light = (0, world.AMBIENT_LIGHT[1]) if scenario == "dark" else world.AMBIENT_LIGHT
            for messages in build_world_packets(session.character, self.ids, session.state.full_map(), light):
                session.send(messages)
        session.chat = chat.Chat(session.character, world.PLAYER_POSITION, session.send)
        session.containers = containers.Containers(self.ids, world.PLAYER_POSITION, session.send)
        session.cyclopedia = cyclopedia.Cyclopedia(session.character, self.ids, session.send, scenario)
        session.commerce = commerce.Commerce(session.character, self.ids, session.send, scenario,
                                             charm_points=lambda: session.cyclopedia.charm_points,
                                             deliver=session.containers.receive)
        session.wheel = wheel.Wheel(session.character, session.send, scenario)
        session.prey = prey.Prey(session.character, session.send, session.closed, scenario)
        session.social = social.Social(session.character, session.send, session.closed, scenario)
        session.analysers = analysers.Analysers(session.send)
        if scenario == "normal":
            session.send(world.entry_messages() + session.containers.inventory_messages()
                         + session.cyclopedia.entry_messages() + session.commerce.store_entry()
                         + session.commerce.gold_balances() + session.wheel.entry_messages()
                         + session.prey.entry_messages() + session.social.entry_messages())
            session.social.start_status_changes()
            session.chat.entered()
        if scenario == "hidden-wall":
            # The end-to-end run's world: what its sidebars and cyclopedia map
            # show and the music it plays arrive as in "normal".
            session.send(world.entry_sound_messages() + world.entry_map_messages()
                         + session.containers.inventory_messages() + session.containers.owned_counts())
        if scenario in ("normal", "hidden-wall"):
            self._record(role, "sound_triggers_sent",
                         triggers=[{"kind": kind, "id": sound_id} for kind, sound_id in world.ENTRY_SOUND_TRIGGERS])
        if scenario == "sound-triggers":
            session.send(world.sound_trigger_messages())
        if scenario == "containers-edge":
            session.send(b"".join(containers.edge_message_list(self.ids, world.PLAYER_POSITION)))
        if scenario == "map-data":
            session.send(b"".join(world.map_data_messages()))
        if scenario == "chat-edge":
            session.send(chat.edge_messages(world.PLAYER_POSITION))
        if scenario == "cyclopedia-edge":
            session.send(cyclopedia.edge_messages(session.character, self.ids))
        if scenario == "commerce-edge":
            session.send(commerce.edge_messages(session.character, self.ids))
        if scenario == "analysers":
            self._record(role, "analysers_started", seconds=analysers.DURATION * self.config.analyser_scale)
            analysers.stream(session.send, session.closed, self.config.analyser_scale,
                             lambda: self._record(role, "analysers_finished", totals=analysers.TOTALS))
        if scenario == "social-edge":
            session.send(session.social.entry_messages() + social.edge_messages())
            social.flicker(session.social)
        if scenario == "prey-edge":
            session.send(prey.edge_messages())
        if scenario == "forge-edge":
            session.send(wheel.edge_messages(session.character))
        if scenario == "bestiary-2000":
            session.send(cyclopedia.horde_messages())
        if scenario == "tutorial-hints":
            hint = self.config.scenario_argument
            hints = world.TUTORIAL_HINTS if hint is None else (int(float(hint)),)
            session.send(b"".join(sm.tutorial_hint(hint) for hint in hints))
        threading.Thread(target=self._creature_loop, args=(session, session.state), daemon=True).start()

    def _pause(self, role, session, seconds, pauses):
        """Keeps the session silent for the seconds, then speaks (what was
        held and a ping); PAUSE_GAP seconds later the next of the pauses."""
        self._record(role, "pause_started", seconds=seconds)

        def spoken():
            session.send(sm.single(sm.OP_PING))
            self._record(role, "pause_ended")
            if pauses > 1 and not session.closed.wait(PAUSE_GAP):
                self._pause(role, session, seconds, pauses - 1)
        session.keep_silent(seconds, spoken)

    def _send_and_watch(self, role, session, messages):
        """Sends the world's messages; a step of the character into or out of
        the resting area follows with its state."""
        session.send(messages)
        if session.prey is not None and session.state is not None:
            x, y, z = session.state.position
            sx, sy, sz = world.PLAYER_POSITION
            if z == sz:
                changed = session.prey.moved((x - sx, y - sy))
                if changed is not None:
                    self._record(role, "prey", request="RestingArea", **changed)

    def _creature_loop(self, session, state):
        """Moves the world's walking creatures, each on its own schedule,
        until the session ends or enters the world afresh."""
        schedule = walking.CreatureSchedule(state, world.monster_loop(), world.MONSTER_STEP_MS)
        while not session.closed.wait(schedule.next_wait()):
            if session.state is not state:
                return
            if session.entered:
                schedule.run_due()

    def _act(self, role, session, request):
        scenario = self.config.scenario
        if request == protocol.REQ_ENTER_WORLD:
            if session.entered:
                return
            session.entered = True
            self._enter(role, session)
            self._record(role, "world_entered", character=session.character["name"])
            if scenario == "effects":
                session.send(world.effect_messages())
                self._record(role, "effects_sent", character=session.character["name"])
            if scenario == "secondary":
                session.send(sm.ready_for_secondary_connection(session.token))
            if scenario == "dialogs":
                session.send(b"".join(dialogs.entry_messages()))
                self._record(role, "dialogs_sent", character=session.character["name"])
            if scenario == "player-state":
                session.send(b"".join(world.player_state_messages(session.character)))
                # The optional-PvP world's own options, in a packet of their own.
                session.send(session.prey.exiva_options())
                self._record(role, "player_state_sent", character=session.character["name"])
            if scenario == "death" and not session.died:
                # Once: a later EnterWorld (the player accepted the death) enters the world afresh.
                session.died = True
                session.entered = False
                for message in world.death_packets():
                    session.send(message)
                self._record(role, "died", character=session.character["name"])
            if scenario == "session-end":
                session.send(sm.session_end_information(self.config.session_end_reason))
                self._record(role, "closed", reason="scenario: session end %d" % self.config.session_end_reason)
                session.close()
            if scenario == "half-frame":
                size = session.send_half_and_close(sm.single(sm.OP_PING))
                self._record(role, "closed", reason="scenario: half of a %d-byte frame" % size)
            if scenario == "two-modal-dialogs":
                session.send(b"".join(sm.show_modal_dialog(**dialog) for dialog in dialogs.BACK_TO_BACK_DIALOGS))
                self._record(role, "modal_dialogs_sent",
                             ids=[dialog["dialog_id"] for dialog in dialogs.BACK_TO_BACK_DIALOGS])
            if scenario == "ping-pause":
                self._pause(role, session, self.config.scenario_seconds(self.config.pause_seconds), 2)
        elif request == protocol.REQ_BLESSINGS_DIALOG:
            session.send(sm.blessings_dialog(**world.BLESSINGS_DIALOG))
        elif request == protocol.REQ_PING and scenario != "silent-pings":
            session.send(sm.single(sm.OP_PING_BACK))
        elif request == protocol.REQ_QUIT_GAME:
            session.send(sm.session_end_information(0))
            self._record(role, "closed", reason="quit game")
            session.close()
