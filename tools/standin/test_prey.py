#!/usr/bin/env python3
"""The stand-in's prey, hunting tasks, imbuing, daily rewards, quests,
exiva options and outfits: request layouts, what the world entry brings,
the state the requests change, the quest flag update after a track, and
scenario "prey-edge"."""

import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import prey  # noqa: E402
import protocol  # noqa: E402
import scenario  # noqa: E402
import servermessages as sm  # noqa: E402
import testclient  # noqa: E402
import world  # noqa: E402
from test_standin import Running, enter_world, read_until  # noqa: E402

IDS = protocol.load_ids()
ALDO = scenario.CHARACTERS[0]


def text(value):
    return sm.text(value)


class RequestLayout(unittest.TestCase):
    def test_each_request_decodes(self):
        cases = [
            (bytes([186, 1, 3, 1, 6, 0]), {"slot": 1, "action": 3, "big": True, "race": 6}),
            (bytes([186, 1, 4]), {"slot": 1, "action": 4}),
            (bytes([202, 1, 0, 1, 0, 0, 1]) + struct.pack("<H", 1) + text("Bo") + bytes(6),
             {"flags": [True, False, True, False, False, True], "lists": [["Bo"], [], [], []]}),
            (bytes([208, 2, 11, 0, 21, 0]), {"flags": [11, 21]}),
            (bytes([210, 0]), {"mode": 0}), (bytes([210, 1, 128, 0]), {"mode": 1, "look": 128}),
            (bytes([210, 2, 1, 0, 0, 0x40]), {"mode": 2, "hireling": 0x40000001}),
            (bytes([211, 0, 128, 0, 1, 2, 3, 4, 1, 0x9C, 4, 5, 6, 7, 8, 1, 0x4E, 4, 0]),
             {"mode": 0, "outfit": [128, [1, 2, 3, 4], 1], "mount": [1180, [5, 6, 7, 8]], "random_mount": True,
              "summon": 1102, "summon_flag": False}),
            (bytes([211, 2, 128, 0, 1, 2, 3, 4, 1]) + bytes(16), {"mode": 2}),
            (bytes([212, 1]), {"mounted": True}),
            (bytes([213, 1, 2, 0, 0, 0, 1]), {"slot": 1, "imbuement": 2, "protection": True}),
            (bytes([214, 0]), {"slot": 0}), (bytes([215]), {"request": "CloseImbuingDialog"}),
            (bytes([216]), {"request": "OpenRewardWall"}), (bytes([217]), {"request": "DailyRewardHistory"}),
            (bytes([218, 1, 2, 189, 0, 5, 140, 0, 1]), {"shrine": True, "objects": [[189, 5], [140, 1]]}),
            (bytes([235, 2, 0]), {"slot": 2, "action": 0}), (bytes([235, 1, 2, 4]), {"action": 2, "index": 4}),
            (bytes([235, 1, 4, 6, 0]), {"action": 4, "race": 6}), (bytes([235, 0, 5, 2]), {"extend": 2}),
            (bytes([240]), {"request": "GetQuestLog"}), (bytes([241, 2, 0]), {"line": 2}),
        ]
        for message, expected in cases:
            with self.subTest(message=message.hex()):
                fields = prey.parse(message)
                self.assertEqual({k: fields[k] for k in expected}, expected)

    def test_malformed_requests_are_refused(self):
        for message in (bytes([186, 1, 3, 1]), bytes([208, 2, 11, 0]), bytes([211, 1, 128, 0]), bytes([212]),
                        bytes([235, 1, 2]), bytes([240, 0])):
            with self.subTest(message=message.hex()), self.assertRaises(protocol.ProtocolError):
                prey.parse(message)


class Model(unittest.TestCase):
    def setUp(self):
        self.sent = []
        self.model = prey.Prey(ALDO, self.sent.append)
        self.addCleanup(self.model.closed.set)

    def ask(self, message):
        return testclient.answered(self.model, prey.parse, self.sent, message)

    def test_entry_brings_three_slots_tasks_rewards_and_durations(self):
        messages = dict((op, []) for op in (232, 187))
        everything = testclient.read_server_messages(self.model.entry_messages())
        for op, body in everything:
            messages.setdefault(op, []).append(body)
        self.assertEqual([s["state"] for s in messages[232]], [2, 3, 0])
        self.assertEqual(len(messages[232][1]["grid"]), 9)
        self.assertEqual([t["state"] for t in messages[187]], [2, 4, 1])
        self.assertEqual(messages[231], [{"slot": 0, "seconds": 3600}, {"slot": 1, "seconds": 0},
                                         {"slot": 2, "seconds": 0}])
        (durations,) = messages[93]
        self.assertEqual(durations["objects"][0][2][0], ("Basic Strike", 1, 90 * 60, False))
        self.assertEqual(messages[169], [{"inside": False, "active": False, "text": prey.LEFT_RESTING_TEXT}])

    def test_the_resting_area_is_entered_and_left(self):
        self.assertIsNone(self.model.moved((0, 1)))
        self.assertEqual([self.model.moved(offset) for offset in ((0, 2), (0, 3), (0, 5))],
                         [{"resting": True}, None, {"resting": False}])
        states = [testclient.read_server_messages(data)[0][1]["inside"] for data in self.sent]
        self.assertEqual(states, [True, False])

    def test_prey_actions_change_the_slots(self):
        bonuses = [self.ask(bytes([235, 0, 1]))[1]["bonus"][0] for _ in range(4)]
        self.assertEqual(sorted(bonuses), [0, 1, 2, 3])
        (_, chosen), = self.ask(bytes([235, 1, 2, 4]))[0]
        self.assertEqual((chosen["state"], chosen["creature"][0]), (2, "Grid Creature 4"))
        self.assertEqual(self.ask(bytes([235, 2, 0]))[1], {"refused": "slot locked"})
        (_, listed), = self.ask(bytes([235, 0, 0]))[0]
        self.assertEqual((listed["state"], listed["grid"][0][0]), (3, "Grid Creature 8"))
        (_, wolf), = self.ask(bytes([235, 0, 4, 3, 0]))[0]
        self.assertEqual(wolf["creature"][0], "Grey Wolf")

    def test_hunting_tasks_start_cancel_and_claim(self):
        (_, started), = self.ask(bytes([186, 0, 3, 1, 6, 0]))[0]
        self.assertEqual((started["state"], started["task"][:2]), (4, (6, True)))
        self.assertEqual(self.ask(bytes([186, 0, 4]))[1], {"state": 2})
        self.assertEqual(self.ask(bytes([186, 1, 5]))[1], {"state": 1})
        self.assertEqual(self.ask(bytes([186, 2, 3, 0, 1, 0]))[1], {"refused": "not in this state"})

    def test_imbuing_applies_and_clears_slots(self):
        del self.sent[:]
        self.model.open_station()
        (_, dialog), = testclient.read_server_messages(self.sent[0])
        self.assertEqual((dialog["type"][0], [s is None for s in dialog["slots"]]), (prey.IMBUABLE,
                                                                                     [False, True, True]))
        self.assertEqual(dialog["slots"][0][1], 90 * 60)
        self.assertEqual(self.ask(bytes([213, 1, 3, 0, 0, 0, 0]))[1]["refused"], "too few astral sources")
        messages, outcome = self.ask(bytes([213, 1, 2, 0, 0, 0, 0]))
        self.assertEqual(outcome["imbued"], [1, 2, None])
        self.assertEqual(dict(messages[0][1]["needed"])[140], 5)
        self.assertEqual(self.ask(bytes([213, 1, 1, 0, 0, 0, 0]))[1]["refused"], "slot taken or no such imbuement")
        self.assertEqual(self.ask(bytes([214, 0]))[1]["imbued"], [None, 2, None])
        self.assertEqual(self.ask(bytes([215]))[0], [(sm.OP_CLOSE_IMBUING_DIALOG, {})])

    def test_tracking_imbuements_answers_the_durations_at_once(self):
        messages, outcome = self.ask(bytes([96, 1]))
        self.assertEqual((messages[0][0], outcome), (sm.OP_IMBUEMENT_DURATIONS, {"tracking": True}))
        self.assertEqual(self.ask(bytes([96, 0])), ([], {"tracking": False}))

    def test_daily_rewards_collect_once(self):
        messages, _ = self.ask(bytes([216]))
        wall, basic = messages
        self.assertEqual((wall[1]["collectable"], wall[1]["jokers"]), (0, 2))
        self.assertLess(wall[1]["next"], self.model.clock(), "today's reward is unlocked")
        self.assertEqual(basic[1]["days"][0][0][:2], ("pick", 3))
        self.assertEqual(len(self.ask(bytes([217]))[0][0][1]["entries"]), 5)
        messages, outcome = self.ask(bytes([218, 0, 1, 189, 0, 1]))
        self.assertEqual(messages[0], (sm.OP_DAILY_REWARD_COLLECTION_STATE, {"collected": True}))
        # The wall closes with a word of the collection.
        self.assertEqual([(k, b.get("text")) for k, b in messages[1:]],
                         [(sm.OP_MESSAGE, prey.COLLECTED_TEXT), (sm.OP_CLOSE_REWARD_WALL, None)])
        self.assertEqual(self.ask(bytes([218, 0, 0]))[1], {"refused": "already collected"})
        again = self.ask(bytes([216]))[0][0][1]
        self.assertEqual(again["collectable"], 2)
        self.assertGreater(again["next"], self.model.clock() + 86000, "the next reward unlocks in a day")

    def test_the_reward_pick_scenario_offers_the_first_days_pick(self):
        self.model = prey.Prey(ALDO, self.sent.append, scenario="reward-pick")
        self.addCleanup(self.model.closed.set)
        wall, basic = self.ask(bytes([216]))[0]
        self.assertEqual((wall[1]["day"], basic[1]["next"]), (0, 0))
        self.assertEqual([reward[:2] for reward in basic[1]["days"][0]], [("pick", 3), ("pick", 3)])
        messages, outcome = self.ask(bytes([218, 0, 2, 189, 0, 2, 140, 0, 1]))
        self.assertEqual(outcome, {"collected": True})

    def test_quest_log_lines_and_exiva(self):
        (_, log), = self.ask(bytes([240]))[0]
        self.assertEqual([name for _, name, _ in log["lines"]], ["beta", "Alpha", "alpha"])
        self.assertEqual(len(self.ask(bytes([241, 1, 0]))[0][0][1]["flags"]), 2)
        self.assertEqual(self.ask(bytes([241, 9, 0]))[1], {"refused": "no such quest line"})

    def test_exiva_whitelists_keep_what_is_applied(self):
        entry = dict(testclient.read_server_messages(self.model.entry_messages()))[202]
        self.assertEqual((entry["flags"], entry["lists"]), (list(prey.EXIVA[0]),
                                                            [["Party Lumen"], [], ["Standin Guild"], []]))

        def update(flags, *lists):
            request = bytes([202]) + bytes(flags) + b"".join(
                struct.pack("<H", len(names)) + b"".join(text(n) for n in names) for names in lists)
            (_, answer), = self.ask(request)[0]
            return answer

        # The answer carries what was applied: a name already there is not
        # added again, one that is not there is not removed.
        answer = update([0, 0, 0, 0, 1, 1], ["Rider Quen", "Party Lumen"], ["Nobody"], [], ["Standin Guild"])
        self.assertEqual((answer["flags"], answer["lists"]),
                         ([False, False, False, False, True, True], [["Rider Quen"], [], [], ["Standin Guild"]]))
        self.assertEqual((self.model.exiva_characters, self.model.exiva_guilds), ({"Party Lumen", "Rider Quen"}, set()))
        # Kept for the next change: removing one leaves the other.
        self.assertEqual(update([0, 0, 0, 0, 1, 0], [], ["Party Lumen"], [], [])["lists"],
                         [[], ["Party Lumen"], [], []])
        self.assertEqual(self.model.exiva_characters, {"Rider Quen"})

    def test_outfit_dialog_modes_and_choice(self):
        modes = [self.ask(message)[0][0][1]["mode"] for message in (bytes([210, 0]), bytes([210, 1, 128, 0]),
                                                                     bytes([210, 2, 1, 0, 0, 0x40]),
                                                                     bytes([210, 3, 128, 0]))]
        self.assertEqual(modes, [0, 1, 3, 4])
        dialog = self.ask(bytes([210, 0]))[0][0][1]
        self.assertEqual([o["state"] for o in dialog["outfits"]], [0, 1, 2, 3])
        self.assertEqual(dialog["outfits"][1]["offer"], 4711)
        messages, outcome = self.ask(bytes([211, 0, 128, 0, 1, 2, 3, 4, 1, 0x9C, 4, 5, 6, 7, 8, 1, 0x4E, 4, 0]))
        self.assertEqual(outcome["outfit"], [128, [1, 2, 3, 4], 1])
        # The character wears it on the map at once; not mounted, no mount.
        self.assertEqual(messages, [(sm.OP_CREATURE_OUTFIT, {"id": self.model.character["creature_id"], "look": 128,
                                                             "colours": [1, 2, 3, 4], "addons": 1, "mount": 0})])
        self.assertEqual(self.ask(bytes([210, 0]))[0][0][1]["current"], {"look": 128, "colours": [1, 2, 3, 4],
                                                                          "addons": 1})


class Session(unittest.TestCase):
    def test_station_memorial_and_a_flag_update_after_a_track(self):
        running = Running("normal", ping_interval=0)
        self.addCleanup(running.close)
        connection, _ = enter_world(self, running)
        x, y, z = world.PLAYER_POSITION
        for offset, name, opcode in ((prey.STATION_AT, prey.STATION_OBJECT, 235),
                                     (prey.MEMORIAL_AT, prey.MEMORIAL_OBJECT, 176)):
            dx, dy = offset
            connection.send(bytes([130]) + struct.pack("<HHBHBB", x + dx, y + dy, z, IDS["objects"][name]["id"], 1, 0))
            read_until(connection, opcode)
        dx, dy = prey.SHRINE_AT
        connection.send(bytes([130]) + struct.pack("<HHBHBB", x + dx, y + dy, z,
                                                   IDS["objects"][prey.SHRINE_OBJECT]["id"], 1, 0))
        self.assertTrue(read_until(connection, 226)[-1][1]["shrine"])
        for _ in range(2):          # two steps south onto the resting area
            connection.send(bytes([103]))
            arrived = read_until(connection, sm.OP_MOVE_CREATURE)
        resting = [body for op, body in arrived + read_until(connection, 169) if op == 169]
        self.assertEqual(resting[-1]["inside"], True)
        connection.send(bytes([208, 2, 11, 0, 21, 0]))
        tracked = read_until(connection, 208)[-1][1]
        self.assertEqual(([f[0] for f in tracked["flags"]], tracked["limit"]), ([11, 21], 5))
        update = read_until(connection, 208, limit=40)[-1][1]
        self.assertEqual((update["limit"], update["flags"][0][0]), (None, 11))
        events = running.wait_for("prey", 5)
        self.assertEqual([e["request"] for e in events], ["UseImbuingStation", "UseMemorial", "UseRewardShrine",
                                                          "RestingArea", "TrackQuestflags"])


class PreyEdge(unittest.TestCase):
    def test_edge_values(self):
        running = Running("prey-edge", ping_interval=0)
        self.addCleanup(running.close)
        connection, _ = enter_world(self, running)
        messages = read_until(connection, 208)
        slots = [body for op, body in messages if op == 232]
        self.assertEqual(slots[0]["creature"], ("", {"look": 0, "object": 0}))
        self.assertEqual(slots[0]["bonus"][0], 7)
        self.assertEqual((slots[1]["state"], slots[2]["unlock_option"]), (9, 2))
        walls = [body for op, body in messages if op == 226]
        self.assertEqual(walls[1]["jokers"], 70000 - 65536)
        basic = [body for op, body in messages if op == 228][0]
        self.assertEqual(basic["next"], 300 - 256)
        self.assertNotEqual(len(basic["days"][0][0][1]), len(basic["days"][0][1][1]))
        dialog = [body for op, body in messages if op == sm.OP_OUTFIT][0]
        self.assertEqual((dialog["mode"], dialog["outfits"][0]["state"]), (7, 9))


if __name__ == "__main__":
    unittest.main()
