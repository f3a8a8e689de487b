#!/usr/bin/env python3
"""The stand-in's social features: request layouts, the VIP list with the
second player coming online and going offline, the friend system, the team
finder, highscores, and scenario "social-edge"."""

import os
import struct
import sys
import threading
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import analysers  # noqa: E402
import protocol  # noqa: E402
import scenario  # noqa: E402
import servermessages as sm  # noqa: E402
import social  # noqa: E402
import testclient  # noqa: E402
from test_chat import talk_request  # noqa: E402
from test_standin import Running, enter_world, read_until  # noqa: E402

ALDO = scenario.CHARACTERS[0]
LUMEN = social.SECOND_PLAYER


def text(value):
    return sm.text(value)


def highscores(world="Standin", kind=0, page=1, per_page=20, category=0):
    data = bytes([177, kind, category]) + struct.pack("<i", -1) + text(world) + bytes([2, 0, 1])
    return data + (struct.pack("<H", page) if kind == 0 else b"") + bytes([per_page])


class RequestLayout(unittest.TestCase):
    def test_each_request_decodes(self):
        listing = (bytes([44, 3]) + struct.pack("<HHBHHBI", 20, 200, 1, 3, 5, 1, 7) + bytes([2])
                   + struct.pack("<HH", 1, 6))
        cases = [
            (bytes([44, 2]) + struct.pack("<IB", LUMEN, 3), {"action": 2, "member": LUMEN, "status": 3}),
            (listing, {"action": 3, "settings": {"values": [20, 200, 1, 3, 5], "flag": True, "sixth": 7,
                                                 "activity": [2, 1, 6]}}),
            (bytes([45, 1]) + struct.pack("<I", 5003), {"action": 1, "team": 5003}), (bytes([45, 0]), {"action": 0}),
            (bytes.fromhex("810b03006162 63".replace(" ", "")), {"action": 11, "search": "abc"}),
            (bytes([129, 4]) + struct.pack("<IB", 7, 2), {"action": 4, "target": 7, "group": 2}),
            (bytes([129, 16, 1, 1, 0, 1]), {"action": 16, "setting": [1, True, False, True]}),
            (highscores(), {"request_kind": 0, "vocation": -1, "world": "Standin", "world_types": [0, 1], "page": 1,
                            "entries_per_page": 20}),
            (highscores(kind=1), {"request_kind": 1, "entries_per_page": 20}),
            (bytes([220]) + text("Rider Quen"), {"name": "Rider Quen"}),
            (bytes([221]) + struct.pack("<I", LUMEN), {"buddy": LUMEN}),
            (bytes([222]) + struct.pack("<I", LUMEN) + text("x") + struct.pack("<IB", 44, 1) + bytes([2, 1, 255]),
             {"buddy": LUMEN, "description": "x", "icon": 44, "notify": True, "groups": [1, 255]}),
            (bytes([223, 3, 7]), {"action": 3, "group": 7}), (bytes([223]), {"request": "BuddyGroup"}),
            (bytes([224]) + struct.pack("<IB", 3, 1), {"news": 3, "notification_only": True}),
        ]
        for message, expected in cases:
            with self.subTest(message=message.hex()):
                fields = social.parse(message)
                self.assertEqual({k: fields[k] for k in expected}, expected)

    def test_malformed_requests_are_refused(self):
        for message in (bytes([129, 17]), bytes([129, 3, 1]), bytes([223, 4]), highscores()[:-1],
                        bytes([221, 1, 2, 3]), bytes([45, 1, 0])):
            with self.subTest(message=message.hex()), self.assertRaises(protocol.ProtocolError):
                social.parse(message)


class Model(unittest.TestCase):
    def setUp(self):
        self.sent = []
        self.model = social.Social(ALDO, self.sent.append)
        self.addCleanup(self.model.closed.set)

    def ask(self, message):
        return testclient.answered(self.model, social.parse, self.sent, message)

    def test_vip_groups_entries_and_their_changes(self):
        entry = testclient.read_server_messages(self.model.entry_messages())
        groups = entry[0][1]
        self.assertEqual([g[0] for g in groups["groups"]], [1, 2, 255])
        self.assertEqual(groups["groups"][2][1], "Hunting Mates")
        lumen = [body for op, body in entry if op == 210 and body["id"] == LUMEN][0]
        self.assertEqual((lumen["status"], lumen["groups"]), (0, [1, 255]))
        self.assertEqual(self.ask(bytes([220]) + text("Rider Quen"))[1]["buddies"], [LUMEN, 0x10000011, 0x10000012])
        self.assertEqual(self.ask(bytes([220]) + text("Nobody"))[1], {"refused": "no such player"})
        edit = bytes([222]) + struct.pack("<I", LUMEN) + text("x") + struct.pack("<IB", 300, 1) + bytes([2, 2, 9])
        (_, edited), = self.ask(edit)[0]
        self.assertEqual((edited["icon"], edited["groups"]), (44, [2]))
        (_, added), = self.ask(bytes([223, 1]) + text("Traders"))[0]
        self.assertEqual(added["groups"][-1], (3, "Traders", True))
        self.assertEqual(self.ask(bytes([223, 3, 1]))[1]["groups"], [1, 2, 255, 3])    # not editable: kept
        self.assertEqual(self.ask(bytes([223, 3, 255]))[1]["groups"], [1, 2, 3])
        self.assertEqual(self.ask(bytes([221]) + struct.pack("<I", 0x10000011))[1]["buddies"], [LUMEN, 0x10000012])

    def test_status_changes_follow_their_delays(self):
        done = threading.Event()
        sent = []

        def collect(data):
            sent.append(data)
            if len(sent) == 2:
                done.set()
        model = social.Social(ALDO, collect)
        self.addCleanup(model.closed.set)
        model.start_status_changes((0.05, 0.1))
        self.assertTrue(done.wait(5))
        self.assertEqual([testclient.read_server_messages(d)[0][1]["status"] for d in sent], [4, 5])

    def test_an_asked_login_is_a_change_and_stops_the_timed_ones(self):
        sent = []
        model = social.Social(ALDO, sent.append)
        self.addCleanup(model.closed.set)
        model.buddies[LUMEN][4] = 4
        # The login is asked before the timed changes start: the timer's
        # 50 ms can pass between two lines of a test on a loaded machine.
        # They check for an asked login when due, so the order is the same to them.
        model.log_in_second_player()
        model.start_status_changes((0.05, 0.1))
        # Online already: out, then in; the timed changes send nothing more.
        model.closed.wait(0.3)
        self.assertEqual([testclient.read_server_messages(d)[0][1]["status"] for d in sent], [5, 4])

    def test_friend_system(self):
        self.assertEqual(len(self.ask(bytes([129, 0]))[0][0][1]["friends"]), 2)
        self.assertEqual([i[0] for i in self.ask(bytes([129, 1]))[0][0][1]["invitations"]], [False, True])
        messages, outcome = self.ask(bytes([129, 4]) + struct.pack("<IB", 0x10000013, 2))
        self.assertEqual((messages[0][1]["kind"], outcome["invitations"]), (7, 1))
        self.assertIn(0x10000013, outcome["friends"])
        self.assertEqual(self.ask(bytes([129, 4]) + struct.pack("<IB", 0x10000013, 2))[1]["refused"],
                         "no such invitation")
        self.assertEqual(self.ask(bytes([129, 7]) + struct.pack("<I", 0x10000012))[1]["blacklist"],
                         [0x10000011, 0x10000012])
        self.assertEqual(self.ask(bytes([129, 9]) + struct.pack("<I", LUMEN))[1]["friends"], [0x10000012, 0x10000013])
        found = self.ask(bytes([129, 11]) + text("Party Lumen"))[0][0][1]
        self.assertEqual((found["account"][3], len(found["account"][4])), ("Standin account", 2))
        self.assertEqual(self.ask(bytes([129, 11]) + text("x"))[0][0][1], {"kind": 0, "error": 2})
        self.assertEqual(len(self.ask(bytes([129, 12]))[0][0][1]["badges"]), 2)
        self.assertEqual(len(self.ask(bytes([129, 15]))[0][0][1]["settings"]), 2)

    def test_team_finder(self):
        self.assertEqual(self.ask(bytes([44, 0]))[0][0][1], {"result": 1})
        listing = (bytes([44, 3]) + struct.pack("<HHBHHBI", 20, 200, 1, 3, 5, 1, 7) + bytes([1])
                   + struct.pack("<H", 3001))
        (_, team), = self.ask(listing)[0]
        self.assertEqual((team["settings"][-1], [m[4] for m in team["members"]]), ((1, (3001,)), [3, 1, 1]))
        self.assertEqual(self.ask(bytes([44, 2]) + struct.pack("<IB", LUMEN, 3))[1]["members"][1], [LUMEN, 3])
        (_, teams), = self.ask(bytes([45, 1]) + struct.pack("<I", 5003))[0]
        self.assertEqual(len(teams["teams"]), 20)
        self.assertEqual({t[2][-1][0] for t in teams["teams"]}, {0, 1, 2, 3, 4})
        self.assertEqual([t[3] for t in teams["teams"] if t[0] == 5003], [1])
        self.assertEqual(self.ask(bytes([44, 1]))[0][0][1], {"result": 1})

    def test_highscores_pages_and_errors(self):
        first = self.ask(highscores())[0][0][1]
        self.assertEqual((first["page"], first["pages"], len(first["entries"])), (1, 2, 20))
        self.assertEqual(first["entries"][1][3], 11)      # a promoted knight: 1 + 10
        # The experience list holds points, which titles its value column;
        # the magic level list holds skill levels.
        self.assertEqual(first["byte"], 1)
        self.assertEqual(self.ask(highscores(category=1))[0][0][1]["byte"], 0)
        second = self.ask(highscores(page=2))[0][0][1]
        self.assertEqual(second["entries"][0][0], 21)
        self.assertEqual(self.ask(highscores(world="Elsewhere"))[0][0][1], {"error": 1})
        self.assertEqual(self.ask(highscores(world="OWN"))[0][0][1]["world"], "Standin")
        self.assertEqual(self.ask(highscores(world=""))[0][0][1]["world"], "")
        self.assertEqual(self.ask(highscores(kind=1))[0][0][1], {"error": 2})


class Session(unittest.TestCase):
    def test_the_second_player_logs_in_after_5_seconds(self):
        running = Running("normal", ping_interval=0)
        self.addCleanup(running.close)
        connection, _ = enter_world(self, running)
        change = read_until(connection, sm.OP_BUDDY_STATUS_CHANGE, limit=40)[-1][1]
        self.assertEqual(change, {"id": LUMEN, "status": 4})
        connection.send(highscores())
        read_until(connection, sm.OP_HIGHSCORES)
        (event,) = running.wait_for("social")
        self.assertEqual((event["request"], event["pages"]), ("Highscores", 2))

    def test_lines_said_in_the_end_to_end_world_start_the_login_and_the_stream(self):
        # Beside its timed login, the second player logs in, and the
        # "analysers" stream starts, when a line asks.
        running = Running("normal", ping_interval=0, analyser_scale=0.01)
        self.addCleanup(running.close)
        connection, _ = enter_world(self, running)
        read_until(connection, sm.OP_BUDDY_DATA)
        self.assertEqual(running.events("vip_login"), [])
        connection.send(talk_request(1, "!vip-login"))
        change = read_until(connection, sm.OP_BUDDY_STATUS_CHANGE, limit=40)[-1][1]
        self.assertEqual(change, {"id": LUMEN, "status": 4})
        (login,) = running.wait_for("vip_login")
        self.assertEqual(login["name"], social.SECOND_PLAYER_NAME)
        self.assertEqual(running.events("analysers_started"), [])
        connection.send(talk_request(1, "!analysers 2"))
        (refused,) = running.wait_for("analysers_refused")
        self.assertEqual(refused["line"], "!analysers 2")
        connection.send(talk_request(1, "!analysers 0.02"))
        (finished,) = running.wait_for("analysers_finished")
        self.assertEqual(finished["totals"], analysers.TOTALS)
        (started,) = running.events("analysers_started")
        self.assertEqual(started["seconds"], analysers.DURATION * 0.02)
        self.assertLess(started["time"], finished["time"])


class SocialEdge(unittest.TestCase):
    def test_edge_messages_and_the_flicker(self):
        running = Running("social-edge", ping_interval=0)
        self.addCleanup(running.close)
        connection, _ = enter_world(self, running)
        messages = read_until(connection, sm.OP_FRIEND_SYSTEM_DATA)
        self.assertIn((sm.OP_HIGHSCORES, {"error": 2}), messages)
        grouped = [b for op, b in messages if op == 210 and b["name"] == "Nobody Grouped"][0]
        self.assertEqual((grouped["groups"], grouped["icon"], grouped["status"]), ([77, 200], 300, 9))
        self.assertIn((sm.OP_TEAM_FINDER_TEAM_MEMBER, {"result": 0, "teams": []}), messages)
        statuses = []
        while len(statuses) < 10:
            statuses += [b["status"] for op, b in connection.read_packet()[1] if op == sm.OP_BUDDY_STATUS_CHANGE]
        self.assertEqual(statuses, [1, 0] * 5)


if __name__ == "__main__":
    unittest.main()
