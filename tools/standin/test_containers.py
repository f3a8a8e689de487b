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
import scenario  # noqa: E402
import servermessages as sm  # noqa: E402
import world  # noqa: E402
from test_standin import Running, enter_world, open_session, read_until  # noqa: E402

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


class Session(unittest.TestCase):
    """A character in the world of scenario "normal", past the entry packets."""

    def setUp(self):
        self.running = Running("normal", ping_interval=0)
        self.addCleanup(self.running.close)
        self.connection = open_session(self.running)
        self.addCleanup(self.connection.close)
        read_until(self.connection, sm.OP_PENDING_STATE_ENTERED)
        self.connection.send(bytes([protocol.REQ_ENTER_WORLD]))
        entered = read_until(self.connection, sm.OP_AMBIENT_LIGHT)
        self.map = dict(entered)[sm.OP_FULL_MAP]["fields"]
        self.entry = self.connection.read_packet()[1]
        self.connection.read_packet()      # the second player's talk

    def answer(self, request):
        self.connection.send(request)
        (message,) = self.connection.read_packet()[1]
        return message


class ContainerSession(Session):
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


def reference(position, type_id, stack):
    return struct.pack("<HHBHB", *position, type_id, stack)


class StashDepotLootRequests(Session):
    def open_backpack(self):
        self.answer(use((0xFFFF, 3, 0), IDS["backpack"]["id"], 0, 0))

    def test_stow_part_and_whole_stacks_then_retrieve(self):
        self.open_backpack()
        rune = IDS["light_rune"]["id"]
        # Stow 20 of the 50 runes in slot 2: the stack shrinks, the stash grows.
        self.connection.send(bytes([40, 0]) + reference((0xFFFF, 64, 2), rune, 2) + bytes([20]))
        changed, stash = self.connection.read_packet()[1]
        self.assertEqual((changed[0], changed[1]["index"], changed[1]["thing"]),
                         (sm.OP_CHANGE_IN_CONTAINER, 2, (rune, "cumulative", 30)))
        self.assertIn((rune, 60), stash[1]["counts"])
        # The whole stack of slot 1: it leaves the page, the ninth object moves up.
        self.connection.send(bytes([40, 1]) + reference((0xFFFF, 64, 1), rune, 1))
        deleted, stash = self.connection.read_packet()[1]
        self.assertEqual((deleted[0], deleted[1]["index"]), (sm.OP_DELETE_IN_CONTAINER, 1))
        self.assertIsNotNone(deleted[1]["thing"])
        self.assertIn((rune, 61), stash[1]["counts"])
        self.connection.send(bytes([40, 3]) + struct.pack("<HIB", rune, 100, 0))
        (stash,) = self.connection.read_packet()[1]
        self.assertNotIn(rune, dict(stash[1]["counts"]))
        events = self.running.wait_for("container", 4)
        self.assertEqual([(e["request"], e["action"], e.get("amount")) for e in events[1:4]],
                         [("StashAction", 0, 20), ("StashAction", 1, None), ("StashAction", 3, 100)])

    def test_depot_search_open_type_retrieve_close(self):
        rune = IDS["light_rune"]["id"]
        op, result = self.answer(bytes([146]))
        self.assertEqual(op, sm.OP_DEPOT_SEARCH_RESULT)
        self.assertIn((rune, 12 + 7 + 40), result["entries"])
        _, details = self.answer(bytes([148]) + struct.pack("<H", rune))
        self.assertEqual((details["depot_count"], len(details["depot"]), details["stash"]), (19, 2, [(rune, 40)]))
        _, after = self.answer(bytes([41]) + struct.pack("<HB", rune, 0))
        self.assertEqual((after["depot_count"], len(after["depot"])), (7, 1))
        self.assertEqual(self.answer(bytes([147]))[0], sm.OP_CLOSE_DEPOT_SEARCH)

    def test_depot_and_stash_stand_on_the_map_beside_free_ground_and_answer_a_use(self):
        depot, stash, corpse = IDS["depot"]["id"], IDS["stash"]["id"], IDS["corpse"]["id"]
        sx, sy, sz = world.SPAWN
        found = {}
        for (x, y, z), things in self.map.items():
            for thing in things:
                type_id = thing[0] if isinstance(thing, tuple) else thing
                if type_id in (depot, stash, corpse):
                    found[type_id] = (x - sx, y - sy, z)
        self.assertEqual(found, {depot: world.DEPOT_AT + (sz,), stash: world.STASH_AT + (sz,),
                                 corpse: world.CORPSE_AT + (sz,)})
        entered = world.World(scenario.CHARACTERS[0], protocol.load_ids())
        for dx, dy, _ in found.values():
            # Each can be reached: a neighbour lets the character stand there.
            self.assertTrue(any(entered.blocked_by((sx + dx + ox, sy + dy + oy, sz),
                                                   entered.terrain(sx + dx + ox, sy + dy + oy, sz)) is None
                                for ox in (-1, 0, 1) for oy in (-1, 0, 1) if (ox, oy) != (0, 0)), (dx, dy))
        depot_field = (sx + world.DEPOT_AT[0], sy + world.DEPOT_AT[1], sz)
        op, opened = self.answer(use(depot_field, depot, 1, 4))
        self.assertEqual((op, opened["id"], opened["name"], opened["total"]), (sm.OP_CONTAINER, 4, "depot", 4))
        self.assertEqual(opened["objects"][1], (IDS["light_rune"]["id"], "cumulative", 12))
        self.connection.send(use((sx + world.STASH_AT[0], sy + world.STASH_AT[1], sz), stash, 1, 5))
        available, (op, counts) = self.connection.read_packet()[1]
        # Used, the stash is available for stowing; the market is not.
        self.assertEqual(available, (sm.OP_SPECIAL_CONTAINERS_AVAILABLE, {"stash": True, "market": False}))
        self.assertEqual((op, counts["counts"]), (sm.OP_STASH, sorted(
            (IDS[name]["id"], count) for name, count in containers.STASH.items())))
        # The depot search takes from the same objects the opened depot shows; quick loot takes nothing.
        self.answer(bytes([41]) + struct.pack("<HB", IDS["light_rune"]["id"], 0))
        self.connection.send(bytes([143]) + reference(depot_field, depot, 1) + bytes([0]))
        op, refused = self.connection.read_packet()[1][0]
        self.assertEqual((op, refused["mode"]), (sm.OP_MESSAGE, 21))
        _, reopened = self.answer(use(depot_field, depot, 1, 4))
        self.assertEqual(reopened["total"], 3)

    def test_quick_loot_managed_containers_gather_all_and_cyclopedia_map(self):
        self.open_backpack()
        corpse = IDS["corpse"]["id"]
        self.connection.send(bytes([143]) + reference((1004, 996, 7), corpse, 1) + bytes([1]))
        loot, page = self.connection.read_packet()[1]
        self.assertEqual((loot[1]["mode"], page[1]["total"]), (31, 22))
        self.assertIn("{%d|gold coin}" % IDS["gold_coin"]["id"], loot[1]["text"])
        self.connection.send(bytes([143]) + reference((1004, 996, 7), corpse, 1) + bytes([0]))
        again, page = self.connection.read_packet()[1]
        self.assertEqual((again[1]["text"], page[1]["total"]), ("You looted: nothing.", 22))
        _, managed = self.answer(bytes([144, 0, 30]) + reference((0xFFFF, 64, 0), IDS["bag"]["id"], 0))
        self.assertEqual(managed["entries"], [(30, IDS["bag"]["id"], 0)])
        _, managed = self.answer(bytes([144, 3, 1]))
        self.assertEqual((managed["fallback"], managed["entries"]), (True, [(30, IDS["bag"]["id"], 0)]))
        rune = IDS["light_rune"]["id"]
        _, gathered = self.answer(bytes([255]) + reference((0xFFFF, 64, 1), rune, 1))
        # 17 stacks of 269 runes in all become stacks of 100, 100 and 69 behind the five other objects.
        runes = [t[2] for t in gathered["objects"] if isinstance(t, tuple) and t[0] == rune]
        self.assertEqual((gathered["total"], runes), (8, [100, 100, 69]))
        self.connection.send(bytes([219, 1]) + struct.pack("<HI", 34, 5000))
        self.connection.send(bytes([219, 0]) + struct.pack("<H", 12))
        (donation, reset) = self.running.wait_for("cyclopedia_map", 2)
        self.assertEqual((donation["action"], donation["area"], donation["amount"]), (1, 34, 5000))
        self.assertEqual((reset["action"], reset["area"], "amount" in reset), (0, 12, False))


class ContainersEdge(unittest.TestCase):
    def test_wide_counts_browse_field_depot_search_and_names(self):
        running = Running("containers-edge", ping_interval=0)
        self.addCleanup(running.close)
        connection, _ = enter_world(self, running)
        bodies = dict(connection.read_packet()[1])
        rune, gold = IDS["light_rune"]["id"], IDS["gold_coin"]["id"]
        self.assertEqual(bodies[sm.OP_PLAYER_INVENTORY]["owned"][0], (rune, 0, 300))
        self.assertEqual(bodies[sm.OP_STASH], {"counts": [(rune, 65535), (gold, 70000)], "free": 65535})
        browse = bodies[sm.OP_CONTAINER]
        self.assertEqual((browse["id"], browse["name"], browse["objects"][0]), (9, "Browse Field",
                                                                                (gold, "cumulative", 25)))
        self.assertEqual(bodies[sm.OP_DEPOT_SEARCH_DETAIL_LIST]["depot_count"], 70000)
        names = [name for _, _, name in bodies[sm.OP_OBJECT_INFO]["objects"]]
        self.assertEqual((names[1], len(names[2])), ("<b>vial</b> of {130|gold coin}", 300))


if __name__ == "__main__":
    unittest.main()
