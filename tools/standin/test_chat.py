#!/usr/bin/env python3
"""The stand-in's chat: request layouts, the password mask, and a session
in which the NPC, the second player and the channels answer."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import chat  # noqa: E402
import protocol  # noqa: E402
import scenario  # noqa: E402
import servermessages as sm  # noqa: E402
from test_standin import Running, enter_world, next_packet_but_walking, open_session, read_until  # noqa: E402


def talk_request(mode, text, receiver=None, channel=None):
    fields = {"mode": mode, "text": text}
    if receiver is not None:
        fields["receiver"] = receiver
    if channel is not None:
        fields["channel"] = channel
    return chat.encode_talk(fields)


class RequestLayout(unittest.TestCase):
    def test_requests_read_as_the_client_writes_them(self):
        cases = [
            (talk_request(1, "hi"), {"mode": 1, "text": "hi"}),
            (talk_request(5, "yo", receiver="Bo"), {"mode": 5, "receiver": "Bo", "text": "yo"}),
            (talk_request(7, "x", channel=65535), {"mode": 7, "channel": 65535, "text": "x"}),
            (bytes([151]), {}),
            (bytes([152, 0x34, 0x12]), {"channel": 0x1234}),
            (bytes([154, 2, 0, 0x41, 0x42]), {"name": "AB"}),
            (bytes([238, 1, 0, 0, 0x80]), {"creature": 0x80000001}),
        ]
        for message, expected in cases:
            with self.subTest(message=message.hex()):
                fields = chat.parse(message)
                self.assertEqual({k: v for k, v in fields.items() if k not in ("request", "type")}, expected)

    def test_malformed_requests_are_refused(self):
        for message in (bytes([150, 1, 5, 0, 0x41]), bytes([151, 0]), bytes([152, 1]), bytes([100]),
                        bytes([238, 1, 0, 0])):
            with self.subTest(message=message.hex()), self.assertRaises(protocol.ProtocolError):
                chat.parse(message)

    def test_password_is_masked_in_fields_and_bytes(self):
        password = scenario.DEMO_PASSWORD
        message = talk_request(5, password, receiver="Bo")
        fields, recorded = chat.masked(chat.parse(message), message, password)
        self.assertEqual((fields["text"], fields["receiver"]), ("***", "Bo"))
        self.assertNotIn(password.encode().hex(), recorded)
        self.assertEqual(chat.parse(bytes.fromhex(recorded))["text"], "***")
        # Any other text, and a password inside a longer text, is kept.
        for text in ("hello", "my " + password):
            message = talk_request(1, text)
            self.assertEqual(chat.masked(chat.parse(message), message, password)[0]["text"], text)


class ChatSession(unittest.TestCase):
    def setUp(self):
        self.running = Running("normal", ping_interval=0)
        self.addCleanup(self.running.close)
        self.character = scenario.CHARACTERS[0]
        self.connection = open_session(self.running, self.character)
        self.addCleanup(self.connection.close)
        read_until(self.connection, sm.OP_PENDING_STATE_ENTERED)
        self.connection.send(bytes([protocol.REQ_ENTER_WORLD]))
        read_until(self.connection, sm.OP_AMBIENT_LIGHT)
        self.entry = self.next_messages()

    def next_messages(self):
        # The monster's steps (each 1.2 s) answer no request of these tests.
        return next_packet_but_walking(self.connection, self.character)[1]

    def test_entry_sends_sound_triggers_states_points_and_premium_features(self):
        self.assertEqual([op for op, _ in self.entry], [sm.OP_SOUND_TRIGGER, sm.OP_SOUND_TRIGGER, sm.OP_PLAYER_STATE,
                                                        sm.OP_UNJUSTIFIED_POINTS, sm.OP_PREMIUM_TRIGGER]
                         + [sm.OP_CYCLOPEDIA_MAP_DATA] * 2 + [sm.OP_SET_INVENTORY] * 10
                         + [sm.OP_MONSTER_CYCLOPEDIA_NEW_DETAILS, sm.OP_BOSSTIARY_HIGHLIGHT]
                         + [sm.OP_CREDIT_BALANCE, sm.OP_STORE_BUTTON_INDICATORS, sm.OP_SET_STORE_BUTTON_DEEPLINK]
                         + [sm.OP_RESOURCE_BALANCE] * 6
                         + [sm.OP_PREY_DATA] * 3 + [sm.OP_PREY_PRICES] + [sm.OP_PREY_TIME_LEFT] * 3
                         + [sm.OP_PREY_HUNTING_TASK_BASE_DATA] + [sm.OP_PREY_HUNTING_TASK_DATA] * 3
                         + [sm.OP_DAILY_REWARD_COLLECTION_STATE, sm.OP_RESTING_AREA_STATE, sm.OP_IMBUEMENT_DURATIONS,
                            sm.OP_UPDATE_EXIVA_OPTIONS]
                         + [sm.OP_BUDDY_GROUP_DATA] + [sm.OP_BUDDY_DATA] * 2 + [sm.OP_SHOW_GAME_NEWS])
        bodies = [body for _, body in self.entry]
        self.assertEqual(bodies[:2], [{"kind": 0, "id": 1}, {"kind": 1, "id": 1}])
        self.assertEqual(bodies[2]["states"], [1, 4])
        self.assertEqual(bodies[3], {"pairs": [(20, 3), (45, 9), (10, 25)], "skull_days": 7})
        self.assertEqual(bodies[4]["features"], [2, 5])

    def test_second_player_talks_then_writes_after_the_first_talk_and_answers(self):
        talk = self.next_messages()
        self.assertEqual([(op, body["speaker"], body["mode"], body["position"]) for op, body in talk],
                         [(sm.OP_TALK, "Party Lumen", mode, (1002, 1003, 7)) for mode in (1, 3, 2)])
        self.connection.send(talk_request(1, "hello all"))
        echo, private = self.next_messages()
        self.assertEqual((echo[1]["speaker"], echo[1]["mode"], echo[1]["text"], echo[1]["position"]),
                         (self.character["name"], 1, "hello all", (1000, 1000, 7)))
        self.assertEqual((private[1]["speaker"], private[1]["mode"], "position" in private[1]),
                         ("Party Lumen", 4, False))
        self.assertIn(self.character["name"], private[1]["text"])
        self.connection.send(talk_request(3, "loud"))
        (yell,) = self.next_messages()
        self.assertEqual((yell[1]["mode"], yell[1]["text"]), (3, "loud"))
        self.connection.send(talk_request(5, "how are you", receiver="Party Lumen"))
        (answer,) = self.next_messages()
        self.assertEqual((answer[1]["mode"], answer[1]["text"]), (4, "You wrote: how are you"))
        self.connection.send(talk_request(5, "hey", receiver="Nobody"))
        (failure,) = self.next_messages()
        self.assertEqual((failure[0], failure[1]["mode"]), (sm.OP_MESSAGE, 21))
        statements = [body["statement"] for _, body in talk + [echo, private, yell, answer]]
        self.assertEqual(statements, sorted(set(statements)))

    def test_npc_answers_greeting_and_keywords_with_links(self):
        self.next_messages()
        self.connection.send(talk_request(12, "Hi"))
        greeting = self.next_messages()[0][1]
        self.assertEqual((greeting["speaker"], greeting["mode"], greeting["position"]), ("Ysolde", 10, (997, 998, 7)))
        self.assertIn("{job}", greeting["text"])
        for keyword, answer in sorted(chat.KEYWORDS.items()):
            with self.subTest(keyword=keyword):
                self.connection.send(talk_request(12, keyword))
                (message,) = [m for m in self.next_messages() if m[1]["speaker"] == "Ysolde"]
                self.assertEqual((message[1]["mode"], message[1]["text"]),
                                 (11, answer.replace("{name}", self.character["name"])))
                self.assertRegex(message[1]["text"], r"\{[a-z]+\}")
                if keyword == "trade":
                    # The trade itself opens after the answer.
                    self.assertEqual(self.next_messages()[0][0], sm.OP_NPC_OFFER)

    def test_a_greeting_said_in_local_chat_brings_the_npc_greeting_after_the_echo(self):
        self.next_messages()
        self.connection.send(talk_request(1, "hi"))
        echo, greeting, _private = self.next_messages()
        self.assertEqual((echo[1]["speaker"], echo[1]["mode"], echo[1]["text"]), (self.character["name"], 1, "hi"))
        self.assertEqual((greeting[1]["speaker"], greeting[1]["mode"]), ("Ysolde", 10))
        self.assertIn("{job}", greeting[1]["text"])
        # Any other line said aloud is only echoed.
        self.connection.send(talk_request(1, "hi there"))
        (echo,) = self.next_messages()
        self.assertEqual(echo[1]["text"], "hi there")
        # The locating spell said aloud is suppressed.
        self.connection.send(talk_request(1, "exiva Party Lumen"))
        echo, suppressed = self.next_messages()
        self.assertEqual(echo[1]["text"], "exiva Party Lumen")
        self.assertEqual(suppressed[0], 201)

    def test_greeting_the_npc_by_a_click_brings_its_greeting(self):
        import world
        (npc,) = [creature for creature in world.CREATURES if creature["name"] == chat.NPC["name"]]
        self.assertEqual(npc["id"], chat.NPC["id"])
        self.next_messages()
        # The hireling is no NPC that talks here: its greeting brings nothing,
        # so the next packet answers the NPC's.
        for creature in (0x80000002, chat.NPC["id"]):
            self.connection.send(bytes([chat.REQ_GREET]) + creature.to_bytes(4, "little"))
        greeting, private = self.next_messages()
        self.assertEqual((greeting[1]["speaker"], greeting[1]["mode"], greeting[1]["position"]),
                         ("Ysolde", 10, (997, 998, 7)))
        self.assertIn(self.character["name"], greeting[1]["text"])
        self.assertEqual((private[1]["speaker"], private[1]["mode"]), ("Party Lumen", 4))

    def test_channels_list_join_talk_leave(self):
        self.next_messages()
        self.connection.send(bytes([chat.REQ_GET_CHANNELS]))
        (listing,) = self.next_messages()
        self.assertEqual(listing[1]["channels"][-1], (65535, "Private Chat Channel"))
        self.assertEqual([number for number, _ in listing[1]["channels"][:2]], [0, 1])
        self.connection.send(bytes([chat.REQ_JOIN_CHANNEL, 5, 0]))
        opened, left, joined = self.next_messages()
        self.assertEqual((opened[0], opened[1]["channel"], opened[1]["name"]), (sm.OP_OPEN_CHANNEL, 5, "Trade"))
        self.assertIn(self.character["name"], opened[1]["users"])
        self.assertEqual([(left[1]["event"], left[1]["channel"]), (joined[1]["event"], joined[1]["channel"])],
                         [(1, 5), (0, 5)])
        self.connection.send(talk_request(7, "selling", channel=5))
        (said,) = [m for m in self.next_messages() if m[1].get("speaker") == self.character["name"]]
        self.assertEqual((said[1]["mode"], said[1]["channel"], said[1]["text"]), (7, 5, "selling"))
        self.connection.send(bytes([chat.REQ_LEAVE_CHANNEL, 5, 0]))
        self.connection.send(talk_request(7, "still here?", channel=5))
        (refused,) = self.next_messages()
        self.assertEqual((refused[0], refused[1]["mode"]), (sm.OP_MESSAGE, 21))
        # The own private channel: joined through 65535 and through OpenChannel alike.
        for request in (bytes([chat.REQ_JOIN_CHANNEL, 0xFF, 0xFF]), bytes([chat.REQ_OPEN_CHANNEL])):
            self.connection.send(request)
            (own,) = self.next_messages()
            self.assertEqual((own[0], own[1]["channel"], own[1]["name"]),
                             (sm.OP_OPEN_OWN_CHANNEL, chat.OWN_CHANNEL_ID, "%s's Channel" % self.character["name"]))
        self.connection.send(bytes([chat.REQ_INVITE_TO_CHANNEL, 2, 0]) + b"Bo")
        (invited,) = self.next_messages()
        self.assertEqual((invited[1]["event"], invited[1]["name"]), (2, "Bo"))
        self.connection.send(bytes([chat.REQ_JOIN_CHANNEL, 99, 0]))
        self.assertEqual(self.next_messages()[0][1]["mode"], 21)

    def test_transcript_decodes_chat_and_masks_the_password(self):
        self.next_messages()
        self.connection.send(talk_request(5, scenario.DEMO_PASSWORD, receiver="Party Lumen"))
        self.next_messages()
        self.connection.send(bytes([150, 1, 9, 0]))       # a cut talk request
        self.connection.send(talk_request(12, "job"))
        self.next_messages()
        events = self.running.wait_for("chat", 3)
        self.assertEqual(events[0]["text"], "***")
        self.assertEqual(events[0]["receiver"], "Party Lumen")
        self.assertIn("malformed", events[1]["refused"])
        self.assertEqual((events[2]["request"], events[2]["mode"], events[2]["text"]), ("Talk", 12, "job"))
        requests = self.running.events("request")
        self.assertFalse([e for e in requests if scenario.DEMO_PASSWORD.encode().hex() in e["message"]])
        self.assertIn("Talk", [e["name"] for e in requests])


class SoundTriggers(unittest.TestCase):
    def test_every_kind_id_zero_wide_ids_and_positioned_sounds(self):
        running = Running("sound-triggers", ping_interval=0)
        self.addCleanup(running.close)
        connection, _ = enter_world(self, running)
        messages = connection.read_packet()[1]
        triggers = [body for op, body in messages if op == sm.OP_SOUND_TRIGGER]
        self.assertEqual(triggers, [{"kind": 0, "id": 1}, {"kind": 1, "id": 3}, {"kind": 2, "id": 101},
                                    {"kind": 0, "id": 0}, {"kind": 1, "id": 0}, {"kind": 2, "id": 0}, {"kind": 3},
                                    {"kind": 2, "id": 50}, {"kind": 1, "id": 1}])
        (effects,) = [body for op, body in messages if op == sm.OP_GRAPHICAL_EFFECTS]
        sounds = [(r["at"], r["sound"], r.get("source"), r["kind"]) for r in effects["records"] if "sound" in r]
        self.assertEqual(sounds, [((1001, 1000, 7), 101, None, 0), ((1002, 1000, 7), 102, 2, 1),
                                  ((1003, 1000, 7), 100, 1, 2)])
        # No chat or entry extras in this scenario.
        self.assertNotIn(sm.OP_TALK, [op for op, _ in messages])


if __name__ == "__main__":
    unittest.main()
