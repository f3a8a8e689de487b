#!/usr/bin/env python3
"""The stand-in's inventory and containers: request layouts and a session
that opens, pages, climbs, closes and asks about objects."""

import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import containers  # noqa: E402
import protocol  # noqa: E402
import servermessages as sm  # noqa: E402
from test_standin import Running, open_session, read_until  # noqa: E402

IDS = protocol.load_ids()["objects"]


def use(position, type_id, stack, target):
    return bytes([containers.REQ_USE_OBJECT]) + struct.pack("<HHBHBB", *position, type_id, stack, target)


def seek(container, first, view_filter=0):
    return bytes([containers.REQ_SEEK_IN_CONTAINER]) + struct.pack("<BHB", container, first, view_filter)


class RequestLayout(unittest.TestCase):
    def test_requests_and_malformed_ones(self):
        fields = containers.parse(use((0xFFFF, 3, 0), 152, 0, 4))
        self.assertEqual((fields["position"], fields["type_id"], fields["stack"], fields["container"]),
                         ((0xFFFF, 3, 0), 152, 0, 4))
        self.assertEqual(containers.parse(seek(2, 16, 1))["first"], 16)
        self.assertEqual(containers.parse(bytes([243, 2, 130, 0, 0, 140, 0, 5]))["objects"], [(130, 0), (140, 5)])
        for message in (bytes([135]), bytes([135, 1, 2]), use((1, 2, 3), 4, 5, 6)[:-1], bytes([243, 2, 130, 0, 0])):
            with self.subTest(message=message.hex()), self.assertRaises(protocol.ProtocolError):
                containers.parse(message)


class ContainerSession(unittest.TestCase):
    def setUp(self):
        self.running = Running("normal", ping_interval=0)
        self.addCleanup(self.running.close)
        self.connection = open_session(self.running)
        self.addCleanup(self.connection.close)
        read_until(self.connection, sm.OP_PENDING_STATE_ENTERED)
        self.connection.send(bytes([protocol.REQ_ENTER_WORLD]))
        read_until(self.connection, sm.OP_AMBIENT_LIGHT)
        self.entry = self.connection.read_packet()[1]
        self.connection.read_packet()      # the second player's talk

    def answer(self, request):
        self.connection.send(request)
        (message,) = self.connection.read_packet()[1]
        return message

    def test_every_inventory_slot_is_filled_at_entry(self):
        slots = {body["slot"]: body["thing"] for op, body in self.entry if op == sm.OP_SET_INVENTORY}
        self.assertEqual(sorted(slots), list(range(1, 11)))
        self.assertEqual(slots[3], (IDS["backpack"]["id"], "container", 0))
        self.assertEqual(slots[10], (IDS["arrows"]["id"], "cumulative", 75))
        self.assertEqual(slots[1], IDS["leather_helmet"]["id"])

    def test_backpack_pages_nested_bag_up_and_close(self):
        backpack = IDS["backpack"]["id"]
        op, page = self.answer(use((0xFFFF, 3, 0), backpack, 0, 2))
        self.assertEqual((op, page["id"], page["name"], page["slots"], page["total"], page["first"],
                          page["paginated"], page["has_parent"], len(page["objects"])),
                         (sm.OP_CONTAINER, 2, "backpack", 8, 20, 0, True, False, 8))
        self.assertEqual(page["objects"][0], (IDS["bag"]["id"], "container", 0))
        self.assertEqual(page["objects"][1:4], [(IDS["light_rune"]["id"], "cumulative", n) for n in (1, 50, 100)])
        # The last page holds the remaining four; a first index inside a page starts at that page.
        _, last = self.answer(seek(2, 17))
        self.assertEqual((last["first"], len(last["objects"])), (16, 4))
        _, first = self.answer(seek(2, 0))
        # The nested bag opens in a window of its own, and climbs back up to the backpack.
        _, bag = self.answer(use((0xFFFF, 64 + 2, 0), IDS["bag"]["id"], 0, 3))
        self.assertEqual((bag["id"], bag["has_parent"], bag["total"], bag["paginated"]), (3, True, 2, False))
        self.assertEqual(bag["objects"], [(IDS["light_rune"]["id"], "cumulative", 5),
                                          (IDS["gold_coin"]["id"], "cumulative", 7)])
        _, up = self.answer(bytes([containers.REQ_UP_CONTAINER, 3]))
        self.assertEqual((up["id"], up["name"], up["total"]), (3, "backpack", 20))
        op, closed = self.answer(bytes([containers.REQ_CLOSE_CONTAINER, 3]))
        self.assertEqual((op, closed["id"]), (sm.OP_CLOSE_CONTAINER, 3))
        # A use of something that is not there fails with a text.
        op, failure = self.answer(use((0xFFFF, 64 + 9, 0), IDS["bag"]["id"], 0, 4))
        self.assertEqual((op, failure["mode"]), (sm.OP_MESSAGE, 21))
        events = self.running.wait_for("container", 7)
        self.assertEqual([e["request"] for e in events][:3], ["UseObject", "SeekInContainer", "SeekInContainer"])

    def test_map_containers_and_object_names(self):
        _, corpse = self.answer(use((1004, 996, 7), IDS["corpse"]["id"], 1, 5))
        self.assertEqual((corpse["name"], corpse["total"]), ("dead rat", 2))
        op, info = self.answer(bytes([containers.REQ_GET_OBJECT_INFO, 3]) + struct.pack(
            "<HBHBHB", IDS["light_rune"]["id"], 0, IDS["vial"]["id"], 5, 9999, 0))
        self.assertEqual((op, info["objects"]), (sm.OP_OBJECT_INFO, [(IDS["light_rune"]["id"], 0, "light rune"),
                                                                     (IDS["vial"]["id"], 5, "vial")]))


if __name__ == "__main__":
    unittest.main()
