#!/usr/bin/env python3
"""Walking in the stand-in's world: the movement requests as the client
writes them, the step durations, and the live state of one session's world
(where its creatures stand, what the client's view holds) with the answers
to steps, paths, stops and turns.

Step durations are computed here from the login-success parameters and the
ground's speed, independently of the client. Standard library only.
"""

import math
import random
import threading
import time

import protocol
import servermessages as sm

# Client requests of walking and turning.
REQ_GO_PATH = 100
REQ_STOP = 105
REQ_CANCEL = 190
# Single steps: request -> (dx, dy).
SINGLE_STEPS = {101: (0, -1), 102: (1, 0), 103: (0, 1), 104: (-1, 0),
                106: (1, -1), 107: (1, 1), 108: (-1, 1), 109: (-1, -1)}
# Turns: request -> facing (0 north, 1 east, 2 south, 3 west).
TURNS = {111: 0, 112: 1, 113: 2, 114: 3}
# A path's step values (counter-clockwise from east) -> (dx, dy).
PATH_STEPS = {1: (1, 0), 2: (1, -1), 3: (0, -1), 4: (-1, -1), 5: (-1, 0), 6: (-1, 1), 7: (0, 1), 8: (1, 1)}
MOVEMENT_REQUESTS = {REQ_GO_PATH, REQ_STOP, REQ_CANCEL} | set(SINGLE_STEPS) | set(TURNS)

REQUEST_NAMES = {REQ_GO_PATH: "GoPath", 101: "GoNorth", 102: "GoEast", 103: "GoSouth", 104: "GoWest",
                 REQ_STOP: "Stop", 106: "GoNorthEast", 107: "GoSouthEast", 108: "GoSouthWest",
                 109: "GoNorthWest", 111: "RotateNorth", 112: "RotateEast", 113: "RotateSouth",
                 114: "RotateWest", REQ_CANCEL: "Cancel"}


def parse_movement(message):
    """message: a movement request from its type byte on. Returns {"kind":
    name, "steps": [path step values]}; raises ProtocolError when it does
    not follow the layout (a path: u8 count, then one byte per step, each 1
    to 8; the others: the type byte alone)."""
    reader = protocol.Reader(message)
    request = reader.u8()
    if request not in MOVEMENT_REQUESTS:
        raise protocol.ProtocolError("request %d is no movement request" % request)
    steps = []
    if request == REQ_GO_PATH:
        count = reader.u8()
        steps = [reader.u8() for _ in range(count)]
        if not steps:
            raise protocol.ProtocolError("path without steps")
        wrong = [step for step in steps if step not in PATH_STEPS]
        if wrong:
            raise protocol.ProtocolError("path step %d is no direction" % wrong[0])
    if reader.remaining():
        raise protocol.ProtocolError("%d bytes after the %s request" % (reader.remaining(), REQUEST_NAMES[request]))
    return {"kind": REQUEST_NAMES[request], "request": request, "steps": steps}


def facing(dx, dy):
    """The direction a creature faces after a step: east or west for a
    diagonal step, else the step's own direction."""
    if dx > 0:
        return 1
    if dx < 0:
        return 3
    return 0 if dy < 0 else 2


def effective_speed(speed, parameters=sm.SPEED_PARAMETERS):
    """trunc(A * ln(speed + B) + C + 0.5), truncated toward zero."""
    a, b, c = parameters
    return int(a * math.log(speed + b) + c + 0.5)


def step_duration(speed, ground_speed, diagonal=False, parameters=sm.SPEED_PARAMETERS, beat=sm.BEAT):
    """Milliseconds of one step onto a ground of the given speed: the time
    rounded up to a multiple of the beat; a diagonal step counts the
    ground's speed three times."""
    effective = effective_speed(speed, parameters)
    if effective <= 0:
        raise ValueError("speed %d has no positive effective speed" % speed)
    ground = ground_speed * 3 if diagonal else ground_speed
    return int(math.ceil(math.floor(ground * 1000 / effective) / beat) * beat)


def in_view(position, view):
    """True when the client's map volume around view holds position."""
    (ox, oy, oz), (ex, ey, ez) = sm.map_area(*view)
    x, y, z = position
    if not oz <= z < oz + ez:
        return False
    shift = oz - z
    return ox <= x - shift < ox + ex and oy <= y - shift < oy + ey


class WorldState:
    """The world of one game session: the fixed terrain, the creatures where
    they stand now, the own character and the client's view (its map volume
    follows the own character). All methods take the lock; what they answer
    goes out through send() while the lock is held, so the client gets the
    messages in the order of the state changes."""

    def __init__(self, description, send):
        self._world = description
        self._send = send
        self.lock = threading.RLock()
        self.player_id = description.player_id
        self.position = tuple(description.spawn)
        self.direction = 2
        # creature id -> {"position", "direction", "creature" (an sm.Creature of marker 97)}
        self.creatures = {cid: dict(entry, position=tuple(entry["position"]))
                          for cid, entry in description.creatures.items()}
        self.known = set()
        self._player = description.player_record()

    # --- what stands where -----------------------------------------------------
    def creatures_at(self, position):
        return [cid for cid, entry in self.creatures.items() if entry["position"] == position]

    def _creature_thing(self, cid):
        entry = self.creatures[cid]
        if cid in self.known:
            record = entry["creature"]
            return sm.Creature(sm.CREATURE_KNOWN, cid, **dict(record.details, direction=entry["direction"]))
        self.known.add(cid)
        record = entry["creature"]
        return sm.Creature(sm.CREATURE_UNKNOWN, cid, **dict(record.details, direction=entry["direction"]))

    def content(self, x, y, z):
        """The things on a field now, bottom first, creatures as the client
        needs them (full record once, the known record afterwards)."""
        things = list(self._world.terrain(x, y, z))
        if (x, y, z) == self.position:
            marker = sm.CREATURE_KNOWN if self.player_id in self.known else sm.CREATURE_UNKNOWN
            self.known.add(self.player_id)
            things.append(sm.Creature(marker, self.player_id, **dict(self._player.details, direction=self.direction)))
        return things + [self._creature_thing(cid) for cid in self.creatures_at((x, y, z))]

    def blocked(self, position):
        """Why a creature cannot enter the field, or None."""
        things = self._world.terrain(*position)
        reason = self._world.blocked_by(position, things)
        if reason:
            return reason
        for cid in self.creatures_at(position):
            if self.creatures[cid]["creature"].details["unpassable"]:
                return "creature %d stands there" % cid
        return None

    # --- sending -----------------------------------------------------------------
    def full_map(self):
        with self.lock:
            self.known = set()
            return sm.full_map(*self.position, self.content)

    def _slices(self, dx, dy):
        x, y, z = self.position[0] - dx, self.position[1] - dy, self.position[2]
        data = b""
        for kind in sm.view_moves(dx, dy):
            mx, my, _ = sm.SLICE_MOVES[kind]
            x, y = x + mx, y + my
            data += sm.map_slice(kind, x, y, z, self.content)
        return data

    # --- the own character ---------------------------------------------------------
    def step(self, dx, dy):
        """Moves the own character by one field when it may enter it. Returns
        (refusal or None, the entered field's ground speed)."""
        with self.lock:
            x, y, z = self.position
            target = (x + dx, y + dy, z)
            self.direction = facing(dx, dy)
            reason = self.blocked(target)
            if reason is not None:
                self._send(sm.snap_back(self.direction))
                return reason, None
            self.position = target
            data = sm.move_creature(target, creature_id=self.player_id)
            data += self._slices(dx, dy)
            # Creatures that left the view are forgotten: a later slice brings them again.
            for cid, entry in self.creatures.items():
                if not in_view(entry["position"], self.position):
                    self.known.discard(cid)
            self._send(data)
            return None, self._world.ground_speed(target)

    def turn(self, direction):
        with self.lock:
            self.direction = direction
            self._send(sm.turn_creature(self.player_id, direction))

    def stop(self):
        with self.lock:
            self._send(sm.single(sm.OP_STOP))

    # --- the other creatures -----------------------------------------------------
    def move_creature(self, cid, target):
        """Moves another creature when the field is free; tells the client
        as its view requires. Returns True when it moved."""
        with self.lock:
            entry = self.creatures[cid]
            origin = entry["position"]
            if target == self.position or self.blocked(target) is not None:
                return False
            entry["direction"] = facing(target[0] - origin[0], target[1] - origin[1])
            entry["position"] = target
            seen_before, seen_after = in_view(origin, self.position), in_view(target, self.position)
            if seen_before and seen_after and cid in self.known:
                self._send(sm.move_creature(target, creature_id=cid))
            elif seen_before and cid in self.known:
                self.known.discard(cid)
                self._send(sm.delete_creature(cid))
            elif seen_after:
                self._send(sm.create_on_map(target, self._creature_thing(cid)))
            return True


class CreatureSchedule:
    """When the world's walking creatures take their next step: the one on
    the loop follows it (waiting where its next field is taken), the
    wandering ones step to a free neighbour within two fields of where they
    began, each every so many milliseconds of its own."""

    def __init__(self, state, loop, loop_step_ms):
        self._state = state
        self._loop = [tuple(field) for field in loop]
        self._rng = random.Random(7)
        now = time.monotonic()
        self._due = {}
        self._interval = {}
        self._home = {}
        for index, (cid, entry) in enumerate(sorted(state.creatures.items())):
            if entry.get("walks") == "loop":
                self._interval[cid] = loop_step_ms / 1000.0
            elif entry.get("walks") == "wander":
                self._interval[cid] = (900 + 97 * (index % 7)) / 1000.0
            else:
                continue
            self._home[cid] = entry["position"]
            self._due[cid] = now + self._interval[cid]

    def next_wait(self):
        if not self._due:
            return 0.5
        return max(0.01, min(self._due.values()) - time.monotonic())

    def run_due(self):
        now = time.monotonic()
        for cid, due in sorted(self._due.items()):
            if due > now:
                continue
            self._due[cid] = now + self._interval[cid]
            position = self._state.creatures[cid]["position"]
            if self._state.creatures[cid].get("walks") == "loop":
                if position in self._loop:
                    target = self._loop[(self._loop.index(position) + 1) % len(self._loop)]
                else:
                    target = self._loop[0]
                self._state.move_creature(cid, target)
                continue
            hx, hy, hz = self._home[cid]
            x, y, z = position
            options = [(x + dx, y + dy, z) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
                       if abs(x + dx - hx) <= 2 and abs(y + dy - hy) <= 2]
            self._rng.shuffle(options)
            for target in options:
                if self._state.move_creature(cid, target):
                    break


class Walker:
    """Walks the own character's paths on a thread of the session: each step
    after the previous one has taken its duration; a blocked step ends the
    path with a snap back; a stop, cancel, single step or new path ends it
    early. Every movement request ends in one "movement" transcript event."""

    def __init__(self, state, speed, record, closed):
        self._state = state
        self._speed = speed
        self._record = record
        self._closed = closed
        self._condition = threading.Condition()
        self._path = None
        self._busy_until = 0.0
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()

    def set_state(self, state):
        """The world entered afresh: paths of the old one end."""
        with self._condition:
            self._end_path_locked("world entered afresh")
            self._state = state

    def duration(self, dx, dy, ground_speed):
        return step_duration(self._speed, ground_speed, diagonal=bool(dx and dy))

    def handle(self, request):
        """request: a parsed movement request (parse_movement)."""
        kind = request["request"]
        if kind == REQ_GO_PATH:
            with self._condition:
                self._end_path_locked("superseded by a new path")
                self._path = {"request": request, "before": self._state.position, "steps": list(request["steps"]),
                              "walked": 0, "times": [], "durations": [], "start": time.monotonic()}
                self._condition.notify_all()
            return
        if kind in (REQ_STOP, REQ_CANCEL):
            with self._condition:
                self._end_path_locked("stopped by %s" % request["kind"])
                before = self._state.position
                self._state.stop()
            self._record_event(request, before, None)
            return
        if kind in TURNS:
            with self._condition:
                self._end_path_locked("superseded by a turn")
                before = self._state.position
                self._state.turn(TURNS[kind])
            self._record_event(request, before, None)
            return
        dx, dy = SINGLE_STEPS[kind]
        with self._condition:
            self._end_path_locked("superseded by a single step")
            before = self._state.position
            refusal, ground_speed = self._state.step(dx, dy)
            if refusal is None:
                self._busy_until = time.monotonic() + self.duration(dx, dy, ground_speed) / 1000.0
        self._record_event(request, before, refusal)

    def _record_event(self, request, before, refusal, **extra):
        self._record("movement", request=request["kind"], steps=request["steps"], before=list(before),
                     after=list(self._state.position), refused=refusal, **extra)

    def _end_path_locked(self, ended, refusal=None):
        """ended: "completed", "blocked" (with the refusal), or why the path
        was cut short."""
        path = self._path
        if path is None:
            return
        self._path = None
        self._record_event(path["request"], path["before"], refusal, ended=ended, walked=path["walked"],
                           step_times=path["times"], durations=path["durations"])

    def _run(self):
        while not self._closed.is_set():
            with self._condition:
                path = self._path
                if path is None:
                    self._condition.wait(0.25)
                    continue
                wait = self._busy_until - time.monotonic()
                if wait > 0:
                    self._condition.wait(wait)
                    continue
                direction = path["steps"].pop(0)
                dx, dy = PATH_STEPS[direction]
                refusal, ground_speed = self._state.step(dx, dy)
                now = time.monotonic()
                if refusal is not None:
                    self._end_path_locked("blocked", "step %d: %s" % (path["walked"] + 1, refusal))
                    continue
                duration = self.duration(dx, dy, ground_speed)
                self._busy_until = now + duration / 1000.0
                path["walked"] += 1
                path["times"].append(round((now - path["start"]) * 1000.0, 3))
                path["durations"].append(duration)
                if not path["steps"]:
                    self._end_path_locked("completed")
