#!/usr/bin/env python3
"""The stand-in's analyser stream: its events add up to the totals the
contract lists, every element and source occurs, a shortened stream runs
through a session and is recorded, and the party-hunt requests decode."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import analysers  # noqa: E402
import protocol  # noqa: E402
import scenario  # noqa: E402
import servermessages as sm  # noqa: E402
import testclient  # noqa: E402
from test_standin import Running, enter_world  # noqa: E402


def totals_of(messages):
    """The totals as an analyser would add them up from the messages."""
    t = dict.fromkeys(analysers.TOTALS, 0)
    elements, sources = set(), set()
    for op, body in messages:
        if op == sm.OP_IMPACT_TRACKING:
            key = {0: "healing", 1: "damage_dealt", 2: "damage_taken"}[body["kind"]]
            t[key] += body["value"]
            if body["kind"]:
                elements.add((body["kind"], body["element"]))
            if body["kind"] == 2:
                sources.add(body["source"])
        elif op == sm.OP_KILL_TRACKING:
            t["kills"] += 1
        elif op == sm.OP_ITEM_LOOTED:
            thing = body["thing"]
            if thing[0] == analysers.GOLD:
                t["gold_looted"] += thing[2]
            else:
                t["runes_looted"] += thing[2]
        elif op == sm.OP_ITEM_WASTED:
            t["runes_wasted"] += 1
        elif op == sm.OP_XP_CHANGED:
            t["experience"] += body["values"][0]
        elif op == sm.OP_PARTY_HUNT_ANALYSER:
            t["party_reports"] += 1
    return t, elements, sources


class Stream(unittest.TestCase):
    def test_events_add_up_to_the_listed_totals(self):
        messages = [m for _, kind, values in analysers.EVENTS
                    for m in testclient.read_server_messages(analysers.message_of(kind, values))]
        totals, elements, sources = totals_of(messages)
        self.assertEqual(totals, analysers.TOTALS)
        self.assertEqual(elements, {(kind, e) for kind in (1, 2) for e in range(12)})
        self.assertEqual(sources, set(analysers.SOURCES))
        self.assertEqual(max(second for second, _, _ in analysers.EVENTS), analysers.DURATION)
        reports = [body for op, body in messages if op == sm.OP_PARTY_HUNT_ANALYSER]
        self.assertEqual([len(r["members"]) for r in reports], [3] * 4)
        self.assertEqual(reports[-1]["members"][2][4], 5000 * 4 * 3)
        # The session runs as long as the stream has: a report says so in seconds.
        self.assertEqual([r["session_seconds"] for r in reports],
                         [second for second, kind, _ in analysers.EVENTS if kind == "party"])
        # Each kill's loot text codes both objects, the coins with their count.
        texts = [body["text"] for op, body in messages if op == sm.OP_MESSAGE and body["mode"] == analysers.MODE_LOOT]
        self.assertEqual(len(texts), analysers.TOTALS["kills"])
        self.assertEqual(texts[0], "Loot of a loop rat: {130|1 gold coin} and {189|a light rune}.")
        self.assertEqual(texts[1], "Loot of a fiendish boar: {130|2 gold coins} and {189|a light rune}.")
        # The contract names the totals.
        for name, value in analysers.TOTALS.items():
            self.assertIn("%s %d" % (name, value), scenario.__doc__.replace("\n  ", " "))

    def test_requests(self):
        self.assertEqual(analysers.parse(bytes([43, 1, 1]))["price_mode"], 1)
        self.assertEqual(analysers.parse(bytes([43, 2, 1, 0, 0xD7, 0x0B, 5, 0, 0, 0, 0, 0, 0, 0]))["prices"],
                         [[3031, 5]])
        for message in (bytes([43, 3]), bytes([43, 0, 0]), bytes([43, 2, 1, 0])):
            with self.subTest(message=message.hex()), self.assertRaises(protocol.ProtocolError):
                analysers.parse(message)
        sent = []
        model = analysers.Analysers(sent.append)
        model.handle(analysers.parse(bytes([43, 0])))
        (_, report), = testclient.read_server_messages(sent[0])
        self.assertEqual([m[2:] for m in report["members"]], [(0, 0, 0, 0)] * 3)


class Session(unittest.TestCase):
    def test_a_shortened_stream_arrives_whole_and_is_recorded(self):
        running = Running("analysers", ping_interval=0, analyser_scale=0.01)
        self.addCleanup(running.close)
        connection, _ = enter_world(self, running)
        (finished,) = running.wait_for("analysers_finished")
        self.assertEqual(finished["totals"], analysers.TOTALS)
        messages = []
        while sum(1 for op, _ in messages if op == sm.OP_PARTY_HUNT_ANALYSER) < 4:
            messages += connection.read_packet()[1]
        self.assertEqual(totals_of(messages)[0], analysers.TOTALS)
        self.assertEqual(running.events("analysers_started")[0]["seconds"], 1.2)


if __name__ == "__main__":
    unittest.main()
