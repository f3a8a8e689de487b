#!/usr/bin/env python3
"""Self-test of walking in the stand-in's world: the movement requests'
layouts, the step durations, and scripted sessions that step, walk paths,
stop, turn and watch the other creatures and the scenarios' messages."""

import os
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import protocol  # noqa: E402
import scenario  # noqa: E402
import servermessages as sm  # noqa: E402
import walking  # noqa: E402
import world  # noqa: E402
from test_standin import Running, enter_world, read_until  # noqa: E402

SPAWN = world.SPAWN
CHARACTER = scenario.CHARACTERS[0]
IDS = protocol.load_ids()


def at(dx, dy, z=7):
    return (SPAWN[0] + dx, SPAWN[1] + dy, z)


class StepDurations(unittest.TestCase):
    def test_durations_for_the_login_parameters(self):
        # A = 800, B = 200, C = -4000, beat 50: speed 220 is 832 effective
        # (800 * ln 420 - 4000 + 0.5 = 832.7, truncated).
        self.assertEqual(walking.effective_speed(220), 832)
        cases = (
            # ground speed, diagonal, milliseconds: floor(g * 1000 / 832), rounded up to the beat
            (150, False, 200),     # 180 -> 200
            (110, False, 150),     # 132 -> 150
            (180, False, 250),     # 216 -> 250
            (100, False, 150),     # 120 -> 150
            (150, True, 550),      # 450 -> 540 -> 550
            (0, False, 0),
        )
        for ground, diagonal, expected in cases:
            with self.subTest(ground=ground, diagonal=diagonal):
                self.assertEqual(walking.step_duration(220, ground, diagonal), expected)

    def test_every_duration_is_a_beat_multiple_not_below_the_raw_time(self):
        for speed in (50, 120, 220, 400, 1500):
            for ground in (70, 100, 150, 255):
                with self.subTest(speed=speed, ground=ground):
                    duration = walking.step_duration(speed, ground, beat=50)
                    raw = ground * 1000 // walking.effective_speed(speed)
                    self.assertEqual(duration % 50, 0)
                    self.assertTrue(raw <= duration < raw + 50)

    def test_speed_without_effective_speed_is_refused(self):
        with self.assertRaises(ValueError):
            walking.step_duration(220, 150, parameters=(0.0, 0.0, 0.0))


class MovementRequests(unittest.TestCase):
    def test_layouts(self):
        cases = (
            (bytes([100, 3, 1, 8, 3]), "GoPath", [1, 8, 3]),
            (bytes([101]), "GoNorth", []),
            (bytes([109]), "GoNorthWest", []),
            (bytes([105]), "Stop", []),
            (bytes([190]), "Cancel", []),
            (bytes([114]), "RotateWest", []),
        )
        for message, kind, steps in cases:
            with self.subTest(kind):
                parsed = walking.parse_movement(message)
                self.assertEqual((parsed["kind"], parsed["steps"]), (kind, steps))

    def test_malformed_requests(self):
        for label, message in (("count beyond the bytes", bytes([100, 3, 1, 1])),
                               ("step 0", bytes([100, 1, 0])), ("step 9", bytes([100, 1, 9])),
                               ("empty path", bytes([100, 0])), ("bytes after a step", bytes([102, 0])),
                               ("no movement", bytes([110]))):
            with self.subTest(label):
                with self.assertRaises(protocol.ProtocolError):
                    walking.parse_movement(message)

    def test_path_steps_run_counter_clockwise_from_east(self):
        self.assertEqual([walking.PATH_STEPS[value] for value in range(1, 9)],
                         [(1, 0), (1, -1), (0, -1), (-1, -1), (-1, 0), (-1, 1), (0, 1), (1, 1)])


def things_of(items):
    """Type ids of a field's things as the test client read them; creatures by id."""
    return [item["id"] if isinstance(item, dict) else item[0] if isinstance(item, tuple) else item for item in items]


def expected_things(description, position):
    return things_of([thing.type_id if isinstance(thing, sm.Object) else {"id": thing.creature_id}
                      for thing in description.content(*position)])


def start_in_world(test, name):
    """A stand-in of the scenario with the character in its world: the
    stand-in, the connection and the messages of entering."""
    running = Running(name, ping_interval=0)
    test.addCleanup(running.close)
    connection, entry = enter_world(test, running, CHARACTER)
    return running, connection, entry


class Walking(unittest.TestCase):
    def start(self, name="normal"):
        running, connection, _ = start_in_world(self, name)
        return running, connection

    def next_of(self, connection, opcodes, limit=40):
        """The next message of one of these opcodes (others pass by)."""
        pending = connection.__dict__.setdefault("pending", [])
        for _ in range(limit):
            while pending:
                opcode, body = pending.pop(0)
                if opcode in opcodes:
                    return opcode, body
            packet = connection.read_packet()
            self.assertIsNotNone(packet)
            pending.extend(packet[1])
        self.fail("no message of %s" % (opcodes,))

    def own_moves(self, connection, count):
        moves = []
        while len(moves) < count:
            opcode, body = self.next_of(connection, (sm.OP_MOVE_CREATURE, sm.OP_SNAP_BACK, sm.OP_STOP))
            if opcode != sm.OP_MOVE_CREATURE or body.get("id") == CHARACTER["creature_id"]:
                moves.append((opcode, body))
        return moves

    def test_free_step_moves_and_brings_the_new_column(self):
        running, connection = self.start()
        connection.send(bytes([102]))  # east, onto the path
        (opcode, body), = self.own_moves(connection, 1)
        self.assertEqual((opcode, body), (sm.OP_MOVE_CREATURE, {"id": CHARACTER["creature_id"], "to": at(1, 0)}))
        opcode, column = self.next_of(connection, (sm.OP_RIGHT_COLUMN,))
        self.assertEqual(column["position"], at(1, 0))
        description = world.World(CHARACTER, IDS)
        for where in sm.area_field_order(sm.slice_area("right", *at(1, 0)), 7):
            with self.subTest(where=where):
                self.assertEqual(things_of(column["fields"].get(where, [])), expected_things(description, where))
        (event,) = running.wait_for("movement")
        self.assertEqual((event["request"], event["before"], event["after"], event["refused"]),
                         ("GoEast", list(SPAWN), list(at(1, 0)), None))

    def test_diagonal_step_brings_a_row_then_a_column(self):
        running, connection = self.start()
        connection.send(bytes([107]))  # south-east, onto grass
        self.own_moves(connection, 1)
        _, row = self.next_of(connection, (sm.OP_BOTTOM_ROW, sm.OP_RIGHT_COLUMN))
        _, column = self.next_of(connection, (sm.OP_BOTTOM_ROW, sm.OP_RIGHT_COLUMN))
        self.assertEqual((row["position"], column["position"]), ((SPAWN[0], SPAWN[1] + 1, 7), at(1, 1)))

    def test_blocked_steps_snap_back_facing_the_step(self):
        running, connection = self.start()
        connection.send(bytes([109]))           # north-west: the pillar; a diagonal step faces west
        (opcode, body), = self.own_moves(connection, 1)
        self.assertEqual((opcode, body), (sm.OP_SNAP_BACK, {"direction": 3}))
        events = running.wait_for("movement")
        self.assertEqual((events[0]["request"], events[0]["after"]), ("GoNorthWest", list(SPAWN)))
        self.assertIn("pillar", events[0]["refused"])
        # Onto a creature: the summon stands west of the pillar, north of (-2, 0).
        connection.send(bytes([104]))           # west, to (-1, 0)
        connection.send(bytes([104]))           # west, to (-2, 0)
        connection.send(bytes([101]))           # north: the summon at (-2, -1)
        moves = self.own_moves(connection, 3)
        self.assertEqual([opcode for opcode, _ in moves], [sm.OP_MOVE_CREATURE] * 2 + [sm.OP_SNAP_BACK])
        self.assertEqual(moves[2][1], {"direction": 0})
        event = running.wait_for("movement", 4)[3]
        self.assertEqual((event["before"], event["after"]), (list(at(-2, 0)), list(at(-2, 0))))
        self.assertIn("creature", event["refused"])

    def test_path_steps_take_their_durations(self):
        running, connection = self.start()
        sent = time.monotonic()
        connection.send(bytes([100, 3, 1, 1, 8]))  # east, east (path), south-east (grass)
        moves = self.own_moves(connection, 3)
        received = [when for when, opcode, body in connection.received
                    if opcode == sm.OP_MOVE_CREATURE and body.get("id") == CHARACTER["creature_id"]]
        self.assertEqual([body["to"] for _, body in moves], [at(1, 0), at(2, 0), at(3, 1)])
        durations = [walking.step_duration(world.PLAYER_SPEED, 110), walking.step_duration(world.PLAYER_SPEED, 110),
                     walking.step_duration(world.PLAYER_SPEED, 150, diagonal=True)]
        self.assertEqual(durations, [150, 150, 550])
        # The last step leaves no sooner than the two before it took.
        self.assertGreaterEqual(received[-1] - sent, sum(durations[:2]) / 1000.0)
        event = [e for e in running.wait_for("movement") if e["request"] == "GoPath"][0]
        self.assertEqual((event["steps"], event["before"], event["after"], event["ended"], event["walked"],
                          event["refused"], event["durations"]),
                         ([1, 1, 8], list(SPAWN), list(at(3, 1)), "completed", 3, None, durations))
        gaps = [b - a for a, b in zip(event["step_times"], event["step_times"][1:])]
        for gap, duration in zip(gaps, durations):
            self.assertGreaterEqual(gap + 0.002, duration)

    def test_blocked_path_step_ends_the_path(self):
        running, connection = self.start()
        connection.send(bytes([100, 3, 5, 3, 3]))  # west, then north into the pillar, north
        moves = self.own_moves(connection, 2)
        self.assertEqual(moves, [(sm.OP_MOVE_CREATURE, {"id": CHARACTER["creature_id"], "to": at(-1, 0)}),
                                 (sm.OP_SNAP_BACK, {"direction": 0})])
        (event,) = running.wait_for("movement")
        self.assertEqual((event["ended"], event["walked"], event["after"]), ("blocked", 1, list(at(-1, 0))))
        self.assertIn("step 2", event["refused"])

    def test_stop_and_cancel_end_a_path_with_stop(self):
        for request, name in ((105, "Stop"), (190, "Cancel")):
            with self.subTest(name):
                running, connection = self.start()
                connection.send(bytes([100, 8] + [7] * 8))  # south along the path, 200 ms and more a step
                connection.send(bytes([request]))
                opcode, _ = self.next_of(connection, (sm.OP_STOP,))
                events = running.wait_for("movement", 2)
                path, stop = events
                self.assertEqual((path["request"], path["ended"], stop["request"]),
                                 ("GoPath", "stopped by " + name, name))
                self.assertLess(path["walked"], 8)
                self.assertEqual(path["after"], stop["after"])

    def test_turn_answers_the_creature_with_its_direction(self):
        running, connection = self.start()
        for request, direction in ((114, 3), (111, 0)):
            connection.send(bytes([request]))
            opcode, body = self.next_of(connection, (sm.OP_CHANGE_ON_MAP,))
            self.assertEqual(body["id"], CHARACTER["creature_id"])
            self.assertEqual((body["thing"]["marker"], body["thing"]["id"], body["thing"]["direction"]),
                             (sm.CREATURE_TURN, CHARACTER["creature_id"], direction))
        events = running.wait_for("movement", 2)
        self.assertEqual([(e["request"], e["before"], e["after"]) for e in events],
                         [("RotateWest", list(SPAWN), list(SPAWN)), ("RotateNorth", list(SPAWN), list(SPAWN))])

    def test_malformed_movement_is_recorded_and_the_session_goes_on(self):
        running, connection = self.start()
        connection.send(bytes([100, 2, 1]))
        connection.send(bytes([protocol.REQ_PING]))
        read_until(connection, sm.OP_PING_BACK)
        (event,) = running.wait_for("movement")
        self.assertTrue(event["refused"].startswith("malformed"))

    def test_hidden_wall_enters_with_the_entrys_sound_triggers_map_data_and_inventory(self):
        running, connection = self.start("hidden-wall")
        entry = connection.read_packet()[1]
        self.assertEqual([op for op, _ in entry], [sm.OP_SOUND_TRIGGER] * 2 + [sm.OP_CYCLOPEDIA_MAP_DATA] * 2
                         + [sm.OP_SET_INVENTORY] * 10 + [sm.OP_PLAYER_INVENTORY])
        self.assertEqual([body for _, body in entry[:2]], [{"kind": 0, "id": 1}, {"kind": 1, "id": 1}])
        owned = {type_id: count for type_id, _, count in entry[-1][1]["owned"]}
        objects = IDS["objects"]
        self.assertEqual(owned[objects["light_rune"]["id"]], 1 + 50 + 100 + sum(range(3, 16)) + 5)
        self.assertEqual(owned[objects["gold_coin"]["id"]], 100 + 7)
        self.assertEqual(owned[objects["backpack"]["id"]], 1)
        (sent,) = running.wait_for("sound_triggers_sent")
        self.assertEqual(sent["triggers"], [{"kind": 0, "id": 1}, {"kind": 1, "id": 1}])

    def test_hidden_wall_looks_free_and_refuses_every_step(self):
        running, connection = self.start("hidden-wall")
        east = at(1, 0)
        self.assertEqual([thing.encode() for thing in world.World(CHARACTER, IDS, "hidden-wall").terrain(*east)],
                         [thing.encode() for thing in world.World(CHARACTER, IDS).terrain(*east)])
        moves = []
        # One at a time: a new path replaces one that has not begun.
        for message, answers in ((bytes([102]), 1), (bytes([100, 1, 1]), 1), (bytes([100, 2, 7, 2]), 2)):
            connection.send(message)
            moves += self.own_moves(connection, answers)
        self.assertEqual(moves, [(sm.OP_SNAP_BACK, {"direction": 1}), (sm.OP_SNAP_BACK, {"direction": 1}),
                                 (sm.OP_MOVE_CREATURE, {"id": CHARACTER["creature_id"], "to": at(0, 1)}),
                                 (sm.OP_SNAP_BACK, {"direction": 1})])
        events = running.wait_for("movement", 3)
        self.assertTrue(all("hidden wall" in event["refused"] for event in events))

    def test_the_monster_walks_its_loop(self):
        running, connection = self.start()
        monster = [entry for entry in world.CREATURES if entry.get("walks") == "loop"][0]
        loop = [at(*offset) for offset in world.MONSTER_LOOP]
        deadline = time.monotonic() + 10
        seen = []
        while len(seen) < 2 and time.monotonic() < deadline:
            opcode, body = self.next_of(connection, (sm.OP_MOVE_CREATURE,))
            if body.get("id") == monster["id"]:
                seen.append(body["to"])
        self.assertEqual(seen, loop[1:3])


class Scenarios(unittest.TestCase):
    def enter(self, name):
        return start_in_world(self, name)

    def test_listed(self):
        for name in ("hidden-wall", "effects", "dark", "crowd"):
            self.assertIn(name, scenario.SCENARIOS)
            self.assertIn('Scenario "%s"' % name, scenario.__doc__)

    def test_dark(self):
        _, _, messages = self.enter("dark")
        self.assertEqual(messages[-1], (sm.OP_AMBIENT_LIGHT, {"intensity": 0, "colour": world.AMBIENT_LIGHT[1]}))

    def test_effects(self):
        _, connection, _ = self.enter("effects")
        _, messages = connection.read_packet()
        (opcode, effects), (removal_opcode, removal) = messages
        self.assertEqual((opcode, removal_opcode), (sm.OP_GRAPHICAL_EFFECTS, sm.OP_REMOVE_GRAPHICAL_EFFECT))
        self.assertEqual(effects["start"], at(-2, -2))
        self.assertEqual(effects["records"], [
            {"effect": 13, "at": at(-2, -2), "delay": 0},
            {"effect": 2, "at": at(0, -1), "delay": 500},
            {"missile": 1, "from": at(0, -1), "to": at(3, 1)},
            {"sound": 101, "at": at(1, 0), "source": 2, "kind": 0}])
        self.assertEqual(removal, {"at": at(-2, -2), "effect": 13})

    def test_crowd(self):
        _, connection, messages = self.enter("crowd")
        fields = dict(messages)[sm.OP_FULL_MAP]["fields"]
        creatures = [item for items in fields.values() for item in items if isinstance(item, dict)]
        crowd = [creature for creature in creatures if creature["name"].startswith("Crowd")]
        self.assertEqual(len(crowd), 50)
        # No creature comes with a PvP frame (255): a 0 would frame each in black.
        self.assertEqual({creature["mark"] for creature in creatures}, {255})
        stacks = sorted(len(items) for where, items in fields.items() if where[2] == 7)
        self.assertGreaterEqual(stacks[len(stacks) // 2], 9)    # most fields hold nine things or more
        self.assertLessEqual(stacks[-1], 10)                    # the most a field holds
        # A third of them walk.
        walkers = {creature["id"] for creature in crowd if (creature["id"] - 0x40001000) % 3 == 0}
        self.assertEqual(len(walkers), 17)
        deadline = time.monotonic() + 10
        moved = set()
        while not moved and time.monotonic() < deadline:
            packet = connection.read_packet()
            moved |= {body.get("id") for opcode, body in packet[1] if opcode == sm.OP_MOVE_CREATURE} & walkers
        self.assertTrue(moved)


if __name__ == "__main__":
    unittest.main()
