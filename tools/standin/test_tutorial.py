#!/usr/bin/env python3
"""The stand-in's tutorial services (files whole and slow, progress posts)
and the scenarios "tutorial-hints" and "chat-edge"."""

import http.client
import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import chat  # noqa: E402
import servermessages as sm  # noqa: E402
from test_standin import Running, enter_world  # noqa: E402


def enter(test, running):
    return enter_world(test, running)[0]


class TutorialWebService(unittest.TestCase):
    def start(self, name="normal", **options):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.content = bytes(range(256)) * 9 + b"end"
        with open(os.path.join(folder.name, "tutorial.dump"), "wb") as out:
            out.write(self.content)
        running = Running(name, tutorial_dir=folder.name, slow_chunk=200, slow_pause=0.001, **options)
        self.addCleanup(running.close)
        self.port = running.standin.announcement()["web_port"]
        return running

    def request(self, method, path, body=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=5)
        self.addCleanup(connection.close)
        headers = {"Content-Type": "application/json"} if body is not None else {}
        connection.request(method, path, body=body, headers=headers)
        response = connection.getresponse()
        return response.status, response.read()

    def test_files_whole_and_slow_and_refused_names(self):
        running = self.start()
        self.assertEqual(self.request("GET", "/tutorial/tutorial.dump"), (200, self.content))
        self.assertEqual(self.request("GET", "/tutorial/tutorial.dump?slow=1"), (200, self.content))
        for path in ("/tutorial/missing.json", "/tutorial/..%2Fscenario.py", "/tutorial/", "/tutorial/%2e%2e"):
            with self.subTest(path=path):
                self.assertEqual(self.request("GET", path)[0], 404)
        self.assertEqual(self.request("GET", "/login")[0], 405)
        events = running.events("tutorial_file")
        self.assertEqual([(e["slow"], e["found"]) for e in events[:2]], [(False, True), (True, True)])

    def test_progress_answers_per_scenario_and_is_recorded(self):
        for name, reply in (("normal", {}), ("tutorial-hints", {"errorCode": 1})):
            with self.subTest(scenario=name):
                running = self.start(name)
                announced = running.standin.announcement()
                self.assertTrue(announced["tutorial_progress_url"].endswith("/clientservices/tutorialprogress.php"))
                status, body = self.request("POST", "/clientservices/tutorialprogress.php",
                                            json.dumps({"step": 3}).encode())
                self.assertEqual((status, json.loads(body)), (200, reply))
                (event,) = running.events("tutorial_progress")
                self.assertEqual((event["body"], event["reply"]), ({"step": 3}, reply))


class TutorialHints(unittest.TestCase):
    def test_hints_0_to_11_after_the_world(self):
        running = Running("tutorial-hints", ping_interval=0)
        self.addCleanup(running.close)
        connection = enter(self, running)
        messages = connection.read_packet()[1]
        self.assertEqual(messages, [(sm.OP_TUTORIAL_HINT, {"hint": hint}) for hint in range(12)])

    def test_a_game_scenario_line_sends_its_one_hint(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "game-scenario")
            with open(path, "w") as out:
                out.write("tutorial-hints 2")
            running = Running(ping_interval=0, game_scenario_file=path)
            self.addCleanup(running.close)
            connection = enter(self, running)
            self.assertEqual(connection.read_packet()[1], [(sm.OP_TUTORIAL_HINT, {"hint": 2})])


class MapData(unittest.TestCase):
    def test_every_part_and_a_kind_without_one(self):
        running = Running("map-data", ping_interval=0)
        self.addCleanup(running.close)
        connection = enter(self, running)
        parts = [body for op, body in connection.read_packet()[1] if op == sm.OP_CYCLOPEDIA_MAP_DATA]
        self.assertEqual([part["kind"] for part in parts], list(range(11)) + [11])
        self.assertEqual((parts[0]["position"], parts[0]["text"]), ((1003, 996, 7), "Lever"))
        self.assertEqual(parts[1]["areas"][1], (13, 2, 55))
        self.assertEqual(parts[7]["sub_areas"][1], (121, []))
        self.assertEqual((parts[9]["total"], parts[9]["donations"][0]), (1 << 40, (12, True, 5000)))
        self.assertEqual(parts[11], {"kind": 11})


class ChatEdge(unittest.TestCase):
    def test_every_mode_odd_channels_and_events(self):
        running = Running("chat-edge", ping_interval=0)
        self.addCleanup(running.close)
        connection = enter(self, running)
        messages = connection.read_packet()[1]
        talk = [body["mode"] for op, body in messages if op == sm.OP_TALK]
        texts = [body for op, body in messages if op == sm.OP_MESSAGE]
        self.assertEqual(talk, list(chat.EDGE_TALK_MODES))
        self.assertEqual([body["mode"] for body in texts][:len(chat.EDGE_MESSAGE_MODES)],
                         list(chat.EDGE_MESSAGE_MODES))
        blocked = next(body for body in texts if body["text"] == "a blocked hit")
        self.assertEqual((blocked["value"], blocked["second"]), (0, (25, 30)))
        self.assertIn("<img src=x>", " ".join(body["text"] for body in texts if body["mode"] == 31))
        (listing,) = [body for op, body in messages if op == sm.OP_CHANNELS]
        self.assertEqual([len(name) for _, name in listing["channels"]][:2], [12, 300])
        events = [body["event"] for op, body in messages if op == sm.OP_CHANNEL_EVENT]
        self.assertEqual(events, [0, 1, 2, 3, 4, 5, 1])


if __name__ == "__main__":
    unittest.main()
