#!/usr/bin/env python3
"""The stand-in's skill wheel, gem atelier and exaltation forge: request
layouts, the wheels of every vocation and of the inspected player, applied
wheels echoed back, gem changes, forge actions changing objects, resources
and history, a session opening the forge, and scenario "forge-edge"."""

import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import protocol  # noqa: E402
import scenario  # noqa: E402
import servermessages as sm  # noqa: E402
import testclient  # noqa: E402
import wheel  # noqa: E402
import world  # noqa: E402
from test_standin import Running, enter_world, read_until  # noqa: E402

IDS = protocol.load_ids()
ALDO = scenario.CHARACTERS[0]


def apply(tiles, gems=(None,) * 4):
    data = bytes([98]) + b"".join(struct.pack("<H", t) for t in tiles)
    return data + b"".join(bytes([0]) if g is None else bytes([1, g]) for g in gems)


def fuse(tier, convergence=False):
    data = bytes([191, 0, int(convergence)]) + struct.pack("<HBH", wheel.TIERED, tier, wheel.TIERED)
    return data + (b"" if convergence else bytes([1, 0]))


def transfer(tier, target=wheel.TRANSFER_TARGET):
    return bytes([191, 1, 0]) + struct.pack("<HBH", wheel.TIERED, tier, target)


class RequestLayout(unittest.TestCase):
    def test_each_request_decodes(self):
        cases = [
            (bytes([97]) + struct.pack("<I", 7), {"creature": 7}),
            (apply(range(36), (1, None, 3, None)), {"tiles": list(range(36)), "gems": [1, None, 3, None]}),
            (bytes.fromhex("bf0000b80b02b90b0100"), {"action": 0, "convergence": False, "type_id": 3000, "tier": 2,
                                                     "second_type_id": 3001, "success_chance_increased": True,
                                                     "tier_loss_improved": False}),
            (bytes.fromhex("bf0001b80b02b90b"), {"action": 0, "convergence": True}),
            (transfer(2), {"action": 1, "tier": 2}),
            (bytes([191, 3]), {"action": 3}),
            (bytes([192, 2, 0, 10]), {"page": 2, "entries_per_page": 10}),
            (bytes([231, 1, 2]), {"action": 1, "quality": 2}),
            (bytes([231, 3, 4]), {"action": 3, "gem": 4}),
        ]
        for message, expected in cases:
            with self.subTest(message=message.hex()):
                fields = wheel.parse(message)
                self.assertEqual({k: fields[k] for k in expected}, expected)

    def test_malformed_requests_are_refused(self):
        for message in (bytes([97, 1]), apply(range(36))[:-1], bytes([191, 5]), bytes([191, 1, 0, 1]),
                        bytes([231, 4, 0]), bytes([192, 1, 0])):
            with self.subTest(message=message.hex()), self.assertRaises(protocol.ProtocolError):
                wheel.parse(message)


class Model(unittest.TestCase):
    def setUp(self):
        self.sent = []
        self.model = wheel.Wheel(ALDO, self.sent.append, clock=lambda: 1800000000)

    def ask(self, message):
        return testclient.answered(self.model, wheel.parse, self.sent, message)

    def test_wheels_of_the_vocations_and_the_inspected_player(self):
        for character in scenario.all_characters():
            with self.subTest(character=character["name"]):
                sent = []
                model = wheel.Wheel(character, sent.append)
                model.handle(wheel.parse(bytes([97]) + struct.pack("<I", character["creature_id"])))
                (op, body), = testclient.read_server_messages(sent[0])
                if character["vocation_id"] % 10 == 0:
                    self.assertEqual(body, {"creature": character["creature_id"]})
                else:
                    self.assertEqual((body["mode"], body["vocation"], len(body["tiles"])),
                                     (1, character["vocation_id"] % 10, 36))
        vocations = {c["vocation_id"] % 10 for c in scenario.all_characters()}
        self.assertTrue({1, 2, 3, 4} <= vocations, vocations)
        (_, other), = self.ask(bytes([97]) + struct.pack("<I", wheel.SECOND_PLAYER))[0]
        self.assertEqual((other["mode"], other["vocation"], other["gems"]), (0, 4, []))
        (_, unknown), = self.ask(bytes([97]) + struct.pack("<I", 0x10009999))[0]
        self.assertEqual(unknown, {"creature": 0x10009999})

    def test_an_applied_wheel_is_echoed_and_gems_change(self):
        tiles = [1] * 20 + [0] * 16
        (_, echoed), = self.ask(apply(tiles, (2, None, None, 99)))[0]
        self.assertEqual((echoed["tiles"], echoed["socketed"]), (tiles, [2]))
        self.assertEqual(self.ask(apply([5] * 36))[1]["refused"], "more points than the character has")
        messages, outcome = self.ask(bytes([231, 1, 2]))
        self.assertEqual(messages[0], (sm.OP_GEM_ATELIER_GEM_REVEALED, {"gem": 5}))
        self.assertEqual(messages[1][1]["gems"][-1][0], 5)
        self.assertEqual(self.ask(bytes([231, 0, 2]))[1]["refused"], "gem locked")
        self.ask(bytes([231, 3, 2]))
        self.assertEqual(self.ask(bytes([231, 0, 2]))[1]["gems"], [1, 3, 4, 5])
        (_, moved), = self.ask(bytes([231, 2, 4]))[0]
        self.assertEqual([g for g in moved["gems"] if g[0] == 4][0][2], 0)

    def test_forge_actions_change_objects_resources_and_history(self):
        del self.sent[:]
        self.model.open_forge()
        opened = [m for data in self.sent for m in testclient.read_server_messages(data)]
        self.assertEqual([op for op, _ in opened][:2], [134, 135])
        self.assertEqual(opened[1][1]["fusion"], [[(wheel.TIERED, 0, 3)]])
        messages, outcome = self.ask(fuse(0))
        result = messages[0][1]
        self.assertEqual((result["success"], result["source"], result["result"]),
                         (True, (wheel.TIERED, 0), (wheel.TIERED, 1)))
        self.assertEqual(outcome["held"], {"0": 1, "1": 2, "2": 1})
        self.assertEqual(outcome["resources"]["70"], 200)
        self.assertEqual(self.ask(fuse(0))[1]["refused"], "no two objects of this tier or too little dust")
        # The transfer targets another type: onto the source's own type it is refused.
        refresh = [body for op, body in opened if op == 135][0]
        self.assertEqual(refresh["transfer"][0][1], [(wheel.TRANSFER_TARGET, 2)])
        self.assertTrue(self.ask(transfer(2, wheel.TIERED))[1]["refused"])
        messages, outcome = self.ask(transfer(2))
        self.assertEqual((messages[0][1]["source"], messages[0][1]["result"]),
                         ((wheel.TIERED, 2), (wheel.TRANSFER_TARGET, 1)))
        self.assertEqual((outcome["held"], outcome["targets"], outcome["resources"]["72"]),
                         ({"0": 1, "1": 2, "2": 0}, {"0": 1, "1": 1}, 1))
        self.assertTrue(self.ask(transfer(2))[1]["refused"])
        self.assertEqual(self.ask(bytes([191, 2]))[1]["resources"], {"70": 91, "71": 63, "72": 1})
        self.assertEqual(self.ask(bytes([191, 3]))[1]["resources"], {"70": 91, "71": 13, "72": 2})
        self.assertEqual(self.ask(bytes([191, 4]))[1], {"resources": {"70": 41, "71": 13, "72": 2}, "dust_limit": 301})
        self.assertEqual(self.ask(bytes([191, 3]))[1]["refused"], "too few slivers")
        (_, history), = self.ask(bytes([192, 0, 0, 5]))[0]
        self.assertEqual((history["pages"], [e[1] for e in history["entries"]][:4]), (4, [2, 2, 1, 0]))
        (_, past), = self.ask(bytes([192, 9, 0, 5]))[0]
        self.assertEqual((past["page"], past["entries"]), (9, []))


class Session(unittest.TestCase):
    def test_the_forge_opens_beside_the_spawn(self):
        running = Running("normal", ping_interval=0)
        self.addCleanup(running.close)
        connection, _ = enter_world(self, running)
        x, y, z = world.PLAYER_POSITION
        dx, dy = wheel.FORGE_AT
        connection.send(bytes([130]) + struct.pack("<HHBHBB", x + dx, y + dy, z,
                                                   IDS["objects"][wheel.FORGE_OBJECT]["id"], 1, 0))
        self.assertEqual(read_until(connection, 135)[-1][1]["dust_limit"], 300)
        connection.send(bytes([97, 0, 0, 0, 0]))
        self.assertEqual(read_until(connection, 95)[-1][1]["vocation"], 1)
        events = running.wait_for("wheel", 2)
        self.assertEqual([e["request"] for e in events], ["UseForge", "RequestSkillWheel"])


class ForgeEdge(unittest.TestCase):
    def test_edge_values(self):
        running = Running("forge-edge", ping_interval=0)
        self.addCleanup(running.close)
        connection, _ = enter_world(self, running)
        messages = read_until(connection, 135)
        results = [body for op, body in messages if op == 138]
        self.assertEqual(results[0]["result"], (wheel.TIERED, 255))
        self.assertEqual([r["bonus"] for r in results], [0, 2, 12, 6])
        self.assertEqual(results[1]["cores"], 2)
        histories = [body for op, body in messages if op == 136]
        self.assertEqual((histories[0]["page"], histories[0]["pages"], histories[0]["entries"]), (9, 2, []))
        self.assertEqual(histories[1]["entries"][0][1], 7)
        wheels = [body for op, body in messages if op == 95]
        self.assertEqual((wheels[0]["mode"], wheels[0]["vocation"], wheels[0]["socketed"]), (2, 0, [44, 77]))
        self.assertEqual({g[2] for g in wheels[0]["gems"]}, {1})
        self.assertIn((sm.OP_RESOURCE_BALANCE, {"kind": 70, "amount": 70000}), messages)


if __name__ == "__main__":
    unittest.main()
