#!/usr/bin/env python3
"""Self-test of the local stand-in services: byte layouts against the
documented examples, the login web service per scenario, and scripted game
sessions of a tiny client against the stand-in."""

import contextlib
import http.client
import io
import json
import os
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.error
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import chat  # noqa: E402
import prey  # noqa: E402
import protocol  # noqa: E402
import scenario  # noqa: E402
import servermessages as sm  # noqa: E402
import testclient  # noqa: E402
import webservice  # noqa: E402
import wire  # noqa: E402
import world  # noqa: E402
from gameserver import PLAYER_POSITION, build_world_packets  # noqa: E402
from standin import Standin, parse_arguments  # noqa: E402

KEY = bytes(range(16))


class FramingExamples(unittest.TestCase):
    def test_outgoing_frame_and_packet_words(self):
        payload = bytes(range(10))
        self.assertEqual(wire.frame(payload, 3), bytes.fromhex("0e0003000000") + payload)
        for word, expected in ((0xC0000005, (5, 2)), (0x80000007, (7, 1)), (0x40000009, (9, 2)),
                               (0x3FFFFFFF, (0x3FFFFFFF, 0))):
            with self.subTest(word=hex(word)):
                self.assertEqual(wire.split_packet_word(word), expected)

    def test_reader_cuts_split_headers_and_empty_payloads(self):
        stream = wire.frame(b"", 1) + wire.frame(b"abc", 2) + wire.frame(b"xyz", 3)
        reader = wire.FrameReader()
        reader.feed(stream[:4])
        self.assertEqual(list(reader.frames()), [])
        reader.feed(stream[4:-1])
        self.assertEqual(list(reader.frames()), [(1, 0, b""), (2, 0, b"abc")])
        reader.feed(stream[-1:])
        self.assertEqual(list(reader.frames()), [(3, 0, b"xyz")])

    def test_encrypted_payload_sizes(self):
        for message, size in ((b"\x01" * 5, 8), (b"\x01" * 6, 8), (b"\x01" * 7, 16)):
            with self.subTest(length=len(message)):
                encrypted = wire.xtea_encrypt(wire.add_inner_length(message), KEY)
                self.assertEqual(len(encrypted), size)
                plain = wire.xtea_decrypt(encrypted, KEY)
                self.assertEqual(plain[:2 + len(message)], struct.pack("<H", len(message)) + message)
        self.assertEqual(wire.strip_inner_length(b"\x05"), b"")

    def test_session_compression_carries_the_window(self):
        encoder = wire.ServerPacketEncoder(KEY, wire.COMPRESSION_SESSION)
        text = b"the same words again and again " * 8
        first = encoder.encode(text, 1)
        second = encoder.encode(text, 2)
        self.assertLess(len(second), len(first))  # the second piece refers back into the first
        decoder = wire.ServerPacketDecoder(KEY)
        self.assertEqual([m for _, _, m in decoder.feed(first + second)], [text, text])
        fresh = wire.ServerPacketDecoder(KEY)
        with self.assertRaises(zlib.error):
            list(fresh.feed(second))

    def test_per_packet_compression_is_complete_streams(self):
        encoder = wire.ServerPacketEncoder(KEY, wire.COMPRESSION_PER_PACKET)
        packets = [encoder.encode(b"hello" * 20, 1), encoder.encode(b"hello" * 20, 2)]
        for packet in reversed(packets):
            (sequence, kind, message), = wire.ServerPacketDecoder(KEY).feed(packet)
            self.assertEqual((kind, message), (wire.COMPRESSION_PER_PACKET, b"hello" * 20))


class LoginRequestLayout(unittest.TestCase):
    def setUp(self):
        self.key = protocol.load_rsa_key()

    def test_login_request_begins_as_documented(self):
        body = testclient.login_request(b"\0" * 128, version_text="13.36", extra_text="abc")
        self.assertEqual(body[:9], bytes.fromhex("0a050036053805 0000".replace(" ", "")))
        self.assertEqual(len(body) - 1, 141 + len("13.36") + len("abc"))

    def test_block_plaintext_layouts(self):
        plain = testclient.login_block_plaintext(KEY, "Xy", 0x01020304, 5, session_key="abc")
        self.assertEqual(plain, b"\x00" + KEY + b"\x00" + bytes.fromhex("0300616263 02005879 04030201 05"
                                                                       .replace(" ", "")))
        self.assertEqual(len(plain), 32)
        other = testclient.login_block_plaintext(KEY, "Xy", 1, 2, client_type=4, session_key="ignored",
                                                 email="e@x", password="pw")
        self.assertEqual(other[18:], bytes.fromhex("03006540780200587902007077 0000 0100000002"
                                                   .replace(" ", "")))
        self.assertEqual(len(testclient.secondary_block_plaintext("A" * 40, "tok")), 45 + 3)

    def test_stand_in_reads_what_a_client_writes(self):
        cases = (
            ("regular", 5, {"session_key": "abc"}),
            ("other client type", 4, {"email": "e@x", "password": "pw", "session_key": "ignored"}),
            ("longest allowed", 5, {"session_key": "k" * 90}),
        )
        for label, client_type, extra in cases:
            with self.subTest(label):
                plain = testclient.login_block_plaintext(KEY, "Xy", 0xDEADBEEF, 0x7F, client_type=client_type,
                                                         **extra)
                block = testclient.rsa_encrypt(plain, self.key)
                self.assertEqual(len(block), 128)
                request = protocol.parse_login_request(
                    testclient.login_request(block, client_type=client_type, extra_text="sum"), self.key)
                self.assertEqual((request["xtea_key"], request["character_name"], request["challenge_value"],
                                  request["challenge_byte"], request["asset_checksum"]),
                                 (KEY, "Xy", 0xDEADBEEF, 0x7F, "sum"))
                if client_type == 4:
                    self.assertEqual((request["email"], request["password"]), ("e@x", "pw"))
                    self.assertNotIn("session_key", request)
                else:
                    self.assertEqual(request["session_key"], extra["session_key"])

    def test_demo_key_pair(self):
        # The client's default login key is this modulus: 1024 bits, exponent 65537.
        self.assertEqual((self.key["n"].bit_length(), self.key["e"]), (1024, 65537))
        with open(os.path.join(HERE, "demo_rsa_key.json")) as key_file:
            stored = json.load(key_file)
        self.assertEqual(int(stored["p"], 16) * int(stored["q"], 16), self.key["n"])
        self.assertEqual(len(stored["n"]), 256)

    def test_small_cipher_numbers_keep_128_bytes(self):
        # A cipher text with leading zero bytes (a small number) is still read whole.
        tiny = (5).to_bytes(128, "big")
        self.assertEqual(len(protocol.rsa_decrypt(tiny, self.key)), 128)

    def test_secondary_login_round_trip(self):
        digest = protocol.session_key_hash("abc")
        self.assertEqual(digest, "A9993E364706816ABA3E25717850C26C9CD0D89D")
        block = testclient.rsa_encrypt(testclient.secondary_block_plaintext(digest, "token-1"), self.key)
        message = testclient.secondary_login_request(block, connection_type=1)
        self.assertEqual(message[:2], b"\x0b\x01")
        self.assertEqual(len(message), 130)
        self.assertEqual(protocol.parse_secondary_login_request(message, self.key),
                         {"connection_type": 1, "session_key_hash": digest, "secondary_token": "token-1"})

    def test_malformed_login_requests_are_refused(self):
        good = testclient.login_request(testclient.rsa_encrypt(
            testclient.login_block_plaintext(KEY, "Xy", 1, 2, session_key="abc"), self.key))
        foreign = dict(self.key, n=self.key["n"] - 2)  # another modulus: the block decrypts to noise
        noise = testclient.login_request(testclient.rsa_encrypt(
            testclient.login_block_plaintext(KEY, "Xy", 1, 2, session_key="abc"), foreign))
        for label, message in (("truncated", good[:-1]), ("trailing byte", good + b"\0"),
                               ("wrong key", noise), ("not a login", b"\x0b" + good[1:]),
                               ("above the modulus", good[:-128] + b"\xff" * 128)):
            with self.subTest(label):
                with self.assertRaises(protocol.ProtocolError):
                    protocol.parse_login_request(message, self.key)


class ServerMessageLayout(unittest.TestCase):
    def test_login_messages(self):
        self.assertEqual(sm.login_challenge(0x01020304, 0x1FF), bytes.fromhex("1f04030201ff"))
        self.assertEqual(sm.login_wait("", 30), bytes.fromhex("1600001e"))
        self.assertEqual(sm.login_error("ab")[1:], sm.login_advice("ab")[1:])
        self.assertEqual((sm.login_error("ab")[0], sm.login_advice("ab")[0]), (20, 21))
        self.assertEqual(sm.session_end_information(2), b"\x18\x02")
        self.assertEqual(sm.ready_for_secondary_connection("t"), b"\x0b\x01\x00t")

    def test_login_success_decimals(self):
        (opcode, body), = testclient.read_server_messages(
            sm.login_success(7, beat=50, speed_a=857.36, speed_b=261.29, speed_c=-4795.01,
                                   store_image_url="u", credit_packet_size=25, world_type=2))
        self.assertEqual(opcode, 23)
        self.assertEqual((body["player_id"], body["beat"], body["store_url"], body["credit_packet"],
                          body["world_type"]), (7, 50, "u", 25, 2))
        for name, value in (("a", 857.36), ("b", 261.29), ("c", -4795.01)):
            self.assertAlmostEqual(body[name], value, places=6)
        zero = sm.decimal(0.0, 2)
        self.assertEqual(zero, bytes.fromhex("02ffffff7f"))

    def test_player_data_current_is_59_bytes(self):
        self.assertEqual(len(sm.player_data_current({})), 1 + 59)

    def test_texts_outside_latin1(self):
        self.assertEqual(sm.text("A\u00c4\u20ac"), bytes.fromhex("030041c43f"))


class StateMessageLayout(unittest.TestCase):
    """The own character's state, death, premium and dialog messages against
    their documented byte layouts."""

    def test_bodies(self):
        cases = (
            ("regular death carries its number", sm.dead(0, 70, True), "28004601"),
            ("other deaths carry none", sm.dead(1, flag=False), "280100"),
            ("states 0 and 27, level 9", sm.player_state((0, 27), 9), "a20100000809"),
            ("speed: base first, then current", sm.creature_speed(0x10000001, 230, 260), "8f01000010e6000401"),
            ("snap back", sm.snap_back(3), "b503"),
            ("stop has no body", sm.single(sm.OP_STOP), "bc"),
            ("tactics", sm.set_tactics(3, True, False, 2), "a703010002"),
            ("blessings mask and completion", sm.blessings((1, 4), 2), "9c050002"),
            ("preset is a u32", sm.switch_preset(4), "9d04000000"),
            ("bank gold is a u64", sm.resource_balance(0, 1234567), "ee0087d6120000000000"),
            ("skill points are an s32", sm.resource_balance(80, -1), "ee50ffffffff"),
            ("hireling", sm.hireling_name_change(1, 2), "db0100000002000000"),
            ("passive ability cooldown", sm.passive_ability_cooldown(1, 30, 120, True),
             "5e01001e0000007800000001"),
            ("passive ability counter", sm.passive_ability_counter(0, 2, 3), "5e00010203"),
            ("spell delay", sm.spell_delay(1, 2000), "a40100d0070000"),
            ("spell group delay", sm.spell_group_delay(2, 1000), "a502e8030000"),
            ("multi-use delay", sm.multi_use_delay(1500), "a6dc050000"),
            ("spell modifications, signed values", sm.spell_data_modification(((1, 0, 5), (6, 1, -1000))),
             "600200" "0100" "00" "05000000" "0600" "01" "18fcffff"),
            ("premium trigger", sm.premium_trigger((3, 6, 17)), "9e03030611"),
            ("modal dialog without buttons or choices keeps both counts",
             sm.show_modal_dialog(1, "T", "", (), (), 2, 1, True),
             "fa" "01000000" "010054" "0000" "00" "00" "02" "01" "01"),
            ("modal dialog lists", sm.show_modal_dialog(9, "", "", (("A", 1),), (("B", 10),), 1, 1),
             "fa" "09000000" "0000" "0000" "01" "010041" "01" "01" "010042" "0a" "01" "01" "00"),
            ("outfit dialog, regular selection",
             sm.outfit_dialog((128, (1, 2, 3, 4), 1), 0, (0, 0, 0, 0), 0, ((128, "C", 1, 0, 0),),
                              random_mount=True),
             "c8" "8000" "01020304" "01" "0000" "00000000" "0000" "0100" "8000" "010043" "01" "00" "0000" "0000"
             "00" "00" "01"),
            ("a store-sold outfit carries its offer", sm.available_outfit(129, "W", 1, 4711, addons=3),
             "8100" "010057" "03" "01" "67120000"),
            ("a mount has no add-ons", sm.available_outfit(42, "M", 0), "2a00" "01004d" "00"),
            ("podium with named skins and its socket",
             sm.configure_creature_podium((0, (0, 0, 0, 0), 0, 150), 3, ((17, "G", 129, (1, 2, 3, 4), 0),),
                                          ((1001, 1000, 7), 5, 150, True, False, 2)),
             "c2" "0000" "9600" "0300" "01" "0100" "1100" "010047" "8100" "01020304" "00"
             "e903" "e803" "07" "9600" "05" "01" "00" "02"),
            ("blessings dialog", sm.blessings_dialog(((1, 1, 0),), True, 30, 20, 40, 50, 255, 57, False, True,
                                                     ((1, 0, "U"),)),
             "9b" "01" "0100" "01" "00" "01" "1e" "14" "28" "32" "ff" "39" "00" "01" "01" "01000000" "00" "010055"),
        )
        for label, data, expected in cases:
            with self.subTest(label):
                self.assertEqual(data.hex(), expected)

    def test_skills_length_and_signed_boosts(self):
        data = sm.player_skills(**dict(world.SKILLS, boosts=((7, -1),)))
        self.assertEqual(len(data), 1 + 8 * 8 + 4 * 4 + 1 + 3 + 4 * 4 + 8)
        self.assertEqual(data[1 + 64 + 16:1 + 64 + 16 + 4].hex(), "0107ffff")
        (_, body), = testclient.read_server_messages(data)
        self.assertEqual(body["boosts"], [(7, -1)])
        self.assertEqual(body["skills"][0], (12, 10, 11, 45.5))
        self.assertEqual(body["capacity"], (470000, 450000))

    def test_writers_refuse_what_the_wire_cannot_carry(self):
        for label, call in (("no state bit 28", lambda: sm.player_state((28,))),
                            ("no blessing 3", lambda: sm.blessings((3,), 1)),
                            ("only the regular outfit selection", lambda: sm.outfit_dialog(
                                (128, (0, 0, 0, 0), 0), 0, (0, 0, 0, 0), 0, (), mode=1))):
            with self.subTest(label):
                with self.assertRaises(ValueError):
                    call()


class MapLayout(unittest.TestCase):
    def test_area_geometry(self):
        cases = (
            ((100, 100, 7), (99, 101, 0), 8, [(92, 94, 7), (92, 95, 7)]),
            ((100, 100, 8), (94, 96, 6), 5, [(94, 96, 6)]),
            ((100, 100, 15), (94, 96, 13), 3, [(94, 96, 13)]),
        )
        for position, origin, floors, first in cases:
            with self.subTest(position=position):
                self.assertEqual(sm.map_area(*position), (origin, (18, 14, floors)))
                order = sm.map_field_order(*position)
                self.assertEqual(len(order), 18 * 14 * floors)
                self.assertEqual(order[:len(first)], first)
                self.assertEqual(len(set(order)), len(order))
        order = sm.map_field_order(100, 100, 7)
        self.assertEqual(order[18 * 14 * 7], (99, 101, 0))
        underground = sm.map_field_order(100, 100, 8)
        self.assertEqual([order[1][2] for order in (underground[i * 252:] for i in range(5))],
                         [6, 7, 8, 9, 10])
        self.assertEqual(underground[252 * 4], (90, 92, 10))

    def test_skip_counts(self):
        cases = (
            ("all empty", [b""] * 3, "02ff"),
            ("object then empties", [b"\x64\x00", b"", b""], "640002ff"),
            ("empties then object", [b"", b"\x64\x00"], "00ff640000ff"),
            ("long run", [b""] * 300, "ffff" + "2bff"),
        )
        for label, fields, expected in cases:
            with self.subTest(label):
                self.assertEqual(sm.encode_fields(fields).hex(), expected)

    def test_full_map_reads_back_with_the_creature_on_its_field(self):
        ids = protocol.load_ids()
        character = scenario.CHARACTERS[1]
        entered, player = build_world_packets(character, ids)
        messages = testclient.read_server_messages(entered)
        self.assertEqual([opcode for opcode, _ in messages], [15, 100])
        full_map = messages[1][1]
        self.assertEqual(full_map["position"], PLAYER_POSITION)
        self.assertEqual(len(full_map["fields"]), 18 * 14)  # only the ground floor has objects
        known = {entry["id"] for entry in ids["objects"].values()}
        creatures = []
        detailed = {}
        for coordinate, items in full_map["fields"].items():
            creatures += [(coordinate, item) for item in items if isinstance(item, dict)]
            plain = {item for item in items if isinstance(item, int)}
            detailed.update({coordinate: item for item in items if isinstance(item, tuple)})
            self.assertTrue(plain | {item[0] for item in detailed.values()} <= known)
        px, py, pz = PLAYER_POSITION
        objects = ids["objects"]
        self.assertEqual(detailed, {
            (px + 1, py + 1, pz): (objects["gold_coin"]["id"], "cumulative", 25),
            (px - 1, py + 1, pz): (objects["vial"]["id"], "liquid", 10),
            (px + 1, py - 1, pz): (objects["bag"]["id"], "container", 2),
            (px + 4, py - 4, pz): (objects["corpse"]["id"], "container", 2),
            (px - 4, py + 2, pz): (objects["depot"]["id"], "container", 2)})
        # Every creature of the world once, on its field; the own character on the spawn.
        placed = {creature["id"]: where for where, creature in creatures}
        self.assertEqual(len(placed), len(creatures))
        expected = {entry["id"]: (px + entry["at"][0], py + entry["at"][1], pz)
                    for entry in world.CREATURES + (world.SUMMON,)}
        expected[character["creature_id"]] = PLAYER_POSITION
        self.assertEqual(placed, expected)
        (creature,) = [creature for where, creature in creatures if where == PLAYER_POSITION]
        # The character plays in its game outfit, not in the web list's.
        self.assertEqual((creature["id"], creature["name"], creature["outfit"], creature["vocation"]),
                         (character["creature_id"], character["name"],
                          {"look": 129, "colours": [19, 86, 132, 7], "addons": 2}, 4))
        self.assertEqual([opcode for opcode, _ in testclient.read_server_messages(player)], [159, 160, 130])

    def test_played_values_differ_from_the_web_list(self):
        # A character list refreshed from a game session must show what was
        # played, so the level and the outfit the game server sends differ
        # from the web list's for every character of every account.
        ids = protocol.load_ids()
        outfit_ids = {entry["id"] for entry in ids["outfits"].values()}
        for character in scenario.all_characters():
            with self.subTest(character["name"]):
                entered, player = build_world_packets(character, ids)
                (_, full_map), = testclient.read_server_messages(entered)[1:]
                (creature,) = [item for item in full_map["fields"][PLAYER_POSITION] if isinstance(item, dict)]
                (_, basic), (_, current), _ = testclient.read_server_messages(player)
                played = (creature["outfit"]["look"], creature["outfit"]["colours"], creature["outfit"]["addons"])
                listed = (character["outfitid"], [character[c] for c in ("headcolor", "torsocolor", "legscolor",
                                                                          "detailcolor")],
                          character["addonsflags"])
                self.assertIn(played[0], outfit_ids)
                self.assertTrue(all(0 <= colour <= 133 for colour in played[1]))
                self.assertNotEqual(played, listed)
                self.assertEqual(current["level"], character["game_level"])
                self.assertNotEqual(current["level"], character["level"])
                self.assertEqual((basic["vocation"], basic["premium"]),
                                 (character["vocation_id"] + (10 if character["game_promoted"] else 0),
                                  0 if character["name"] == "Edric Holm" else 1))

    def test_the_demo_characters_know_spells(self):
        # The spell list lists only known spells by default: a played
        # character that knows none shows an empty list.
        ids = protocol.load_ids()
        for character in scenario.all_characters():
            with self.subTest(character["name"]):
                _, player = build_world_packets(character, ids)
                (_, basic), _, _ = testclient.read_server_messages(player)
                self.assertEqual(basic["spells"], list(character.get("game_spells", ())))
                if character in scenario.CHARACTERS and character["vocation_id"] != 0:
                    self.assertTrue(basic["spells"])

    def test_type_table_avoids_reserved_ids(self):
        ids = protocol.load_ids()
        all_ids = [entry["id"] for group in ("objects", "outfits") for entry in ids[group].values()]
        self.assertEqual(len(all_ids), len(set(all_ids)))
        for type_id in all_ids:
            self.assertTrue(0 < type_id < 0xFF00 and type_id not in (97, 98, 99), type_id)


class Running:
    """A stand-in in this process for one test."""

    def __init__(self, name="normal", **options):
        self.config = scenario.Config(name, **options)
        self.transcript = scenario.Transcript()
        self.standin = Standin(self.config, self.transcript)
        self.standin.start()
        self.url = self.standin.announcement()["login_url"]

    def events(self, kind=None):
        return [e for e in self.transcript.snapshot() if kind is None or e["kind"] == kind]

    # Returns once the events are there: the deadline is for two loaded cores.
    def wait_for(self, kind, count=1, timeout=30.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.events(kind)
            if len(found) >= count:
                return found
            time.sleep(0.02)
        raise AssertionError("no %r event in %s" % (kind, self.events()))

    def close(self):
        self.standin.stop()


def login_document(**members):
    document = {"type": "login", "email": scenario.DEMO_EMAIL, "password": scenario.DEMO_PASSWORD,
                "stayloggedin": False}
    document.update(members)
    return document


class TranscriptFile(unittest.TestCase):
    def test_a_failed_write_raises_nothing_and_loses_no_event(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "gone", "transcript.json")
            transcript = scenario.Transcript(path)
            with contextlib.redirect_stderr(io.StringIO()) as errors:
                transcript.record("game", "first")
                transcript.record("game", "second")
            self.assertEqual(errors.getvalue().count("not written"), 1)
            os.mkdir(os.path.dirname(path))
            transcript.record("game", "third")
            with open(path) as written:
                self.assertEqual([event["kind"] for event in json.load(written)], ["first", "second", "third"])
            self.assertEqual(os.listdir(os.path.dirname(path)), ["transcript.json"])


class LoginWebService(unittest.TestCase):
    def run_case(self, name, document):
        running = Running(name)
        self.addCleanup(running.close)
        status, body = testclient.post_json(running.url, document)
        return running, status, body

    def test_successful_login_carries_play_data_and_session(self):
        running, status, body = self.run_case("normal", login_document())
        self.assertEqual(status, 200)
        reply = json.loads(body)
        self.assertNotIn("errorCode", reply)
        characters = reply["playdata"]["characters"]
        self.assertEqual([c["name"] for c in characters], [c["name"] for c in scenario.CHARACTERS])
        for character in characters:
            self.assertEqual(set(character), set(scenario.CHARACTER_MEMBERS))
        for world in reply["playdata"]["worlds"]:
            self.assertEqual((world["externaladdressprotected"], world["externalportprotected"],
                              world["externaladdressunprotected"], world["externalportunprotected"]),
                             ("127.0.0.1", running.config.protected_port,
                              "127.0.0.1", running.config.unprotected_port))
            self.assertTrue({"id", "name", "previewstate", "location", "pvptype"} <= set(world))
        session = reply["session"]
        self.assertEqual(session["sessionkey"], running.config.session_key)
        self.assertEqual((session["ispremium"], session["status"]), (True, "active"))
        # Thirty whole days left at this login and at any later one of the run.
        self.assertEqual((session["premiumuntil"] - int(time.time())) // 86400, 30)
        self.assertEqual(webservice.session(running.config)["premiumuntil"], session["premiumuntil"])
        (event,) = running.events("request")
        self.assertEqual((event["service"], event["body"]["type"], event["reply"]), ("web", "login", 0))

    def test_error_replies_per_scenario(self):
        cases = (
            ("normal", login_document(password="wrong"), 3, {}),
            ("web-refused", login_document(), 3, {}),
            ("token-required", login_document(), 6, {}),
            ("token-required", login_document(token="000000"), 4,
             {"errorMessage": "The two-factor token is not correct."}),
            ("emailcode-required", login_document(), 8, {"showresendbutton": True}),
            ("emailcode-required", login_document(emailcode="000000"), 4,
             {"errorMessage": "The e-mail login code is not correct."}),
            ("emailcode-too-many", {"type": "emailcoderequest", "email": scenario.DEMO_EMAIL,
                                    "password": scenario.DEMO_PASSWORD}, 9, {}),
            ("emailcode-recent", {"type": "emailcoderequest", "email": scenario.DEMO_EMAIL,
                                  "password": scenario.DEMO_PASSWORD}, 10, {}),
            ("normal", {"type": "unknown"}, 2, {}),
            ("normal", ["not", "an", "object"], 2, {}),
        )
        for name, document, code, extra in cases:
            with self.subTest(scenario=name, document=document):
                _, status, body = self.run_case(name, document)
                reply = json.loads(body)
                self.assertEqual((status, reply["errorCode"]), (200, code))
                self.assertTrue(reply["errorMessage"])
                self.assertNotIn("playdata", reply)
                for member, value in extra.items():
                    self.assertEqual(reply[member], value)

    def test_second_factor_accepted(self):
        for name, member, value in (("token-required", "token", scenario.DEMO_TOKEN),
                                    ("emailcode-required", "emailcode", scenario.DEMO_EMAIL_CODE)):
            with self.subTest(name):
                _, _, body = self.run_case(name, login_document(**{member: value}))
                self.assertIn("session", json.loads(body))

    def test_emailcode_request(self):
        _, status, body = self.run_case("normal", {"type": "emailcoderequest", "email": scenario.DEMO_EMAIL,
                                                   "password": scenario.DEMO_PASSWORD})
        self.assertEqual(json.loads(body), {"emailcoderequestsuccessful": True})

    def test_transport_failures(self):
        _, status, body = self.run_case("web-invalid-json", login_document())
        self.assertEqual(status, 200)
        with self.assertRaises(ValueError):
            json.loads(body)
        _, status, _ = self.run_case("web-http-500", login_document())
        self.assertEqual(status, 500)
        with self.assertRaises((urllib.error.URLError, http.client.HTTPException, ConnectionError)):
            self.run_case("web-drop", login_document())

    def test_accounts_get_their_own_characters_and_session(self):
        running = Running()
        self.addCleanup(running.close)
        cases = (
            ("demo", scenario.DEMO_EMAIL, scenario.DEMO_PASSWORD,
             ["Aldo Vance", "Bryn Halloway", "Cato Preview"], {"ispremium": True, "status": "active"}),
            ("only character plays the tutorial", "tutorial@standin.invalid", "tutorial-password",
             ["Dara Fennick"], {"ispremium": True, "status": "active"}),
            ("free", "free@standin.invalid", "free-password", ["Edric Holm"],
             {"ispremium": False, "premiumuntil": 0, "status": "active"}),
            ("frozen", "frozen@standin.invalid", "frozen-password", ["Ferris Quill"],
             {"ispremium": True, "status": "frozen"}),
        )
        for label, email, password, names, session in cases:
            with self.subTest(label):
                status, body = testclient.post_json(running.url, login_document(email=email, password=password))
                reply = json.loads(body)
                characters = reply["playdata"]["characters"]
                self.assertEqual([c["name"] for c in characters], names)
                for member, value in session.items():
                    self.assertEqual(reply["session"][member], value)
                self.assertEqual(reply["session"]["sessionkey"], running.config.session_key)
                for character in characters:
                    self.assertEqual(set(character), set(scenario.CHARACTER_MEMBERS))
                    self.assertIn(character["worldid"], [world["id"] for world in scenario.WORLDS])
        tutorial = json.loads(testclient.post_json(running.url, login_document(
            email="tutorial@standin.invalid", password="tutorial-password"))[1])["playdata"]["characters"]
        self.assertEqual([c["tutorial"] for c in tutorial], [True])
        # Credentials only count as a pair: another account's password is refused.
        _, body = testclient.post_json(running.url, login_document(email="free@standin.invalid",
                                                                   password=scenario.DEMO_PASSWORD))
        self.assertEqual(json.loads(body)["errorCode"], 3)

    def test_notices_scenario_adds_returner_flags_payments_and_survey(self):
        running = Running("notices")
        self.addCleanup(running.close)
        for email, password in ((scenario.DEMO_EMAIL, scenario.DEMO_PASSWORD),
                                ("free@standin.invalid", "free-password")):
            with self.subTest(email):
                reply = json.loads(testclient.post_json(running.url, login_document(email=email,
                                                                                    password=password))[1])
                self.assertEqual({member: reply["session"][member] for member in
                                  ("isreturner", "showrewardnews", "returnernotification")},
                                 {"isreturner": True, "showrewardnews": True, "returnernotification": True})
                self.assertEqual(reply["charactertradepayments"], [
                    {"name": "Bryn Halloway", "dueamount": 250, "duetimestamp": 1799971200},
                    {"name": "Cato Preview", "dueamount": 1200, "duetimestamp": 1801440000}])
                self.assertEqual(reply["survey"], {
                    "id": 7, "invitationtext": "Tell us what you think of <b>Standin</b> & its world.",
                    "invitationtoken": "survey-token-7", "endtimestamp": 1806451200})
        # A failed login carries no notices, and without the scenario there are none.
        refused = json.loads(testclient.post_json(running.url, login_document(password="wrong"))[1])
        self.assertFalse({"charactertradepayments", "survey", "session"} & set(refused))
        plain = Running()
        self.addCleanup(plain.close)
        reply = json.loads(testclient.post_json(plain.url, login_document())[1])
        self.assertFalse({"charactertradepayments", "survey"} & set(reply))
        self.assertEqual((reply["session"]["isreturner"], reply["session"]["returnernotification"]), (False, False))

    def test_demo_aliases_meet_their_own_web_scenario_in_a_normal_run(self):
        running = Running()
        self.addCleanup(running.close)

        def login(email, password=scenario.DEMO_PASSWORD, **members):
            return json.loads(testclient.post_json(running.url, login_document(email=email, password=password,
                                                                               **members))[1])
        notices = login("notices@standin.invalid")
        self.assertEqual([c["name"] for c in notices["playdata"]["characters"]],
                         [c["name"] for c in scenario.CHARACTERS])
        self.assertEqual(len(notices["charactertradepayments"]), 2)
        self.assertEqual(notices["survey"]["id"], 7)
        self.assertTrue(notices["session"]["returnernotification"])
        # The e-mail code first, then the characters with it.
        self.assertEqual(login("emailcode@standin.invalid")["errorCode"], 8)
        coded = login("emailcode@standin.invalid", emailcode=scenario.DEMO_EMAIL_CODE)
        self.assertEqual([c["name"] for c in coded["playdata"]["characters"]],
                         [c["name"] for c in scenario.CHARACTERS])
        # An alias takes the demo password only; the demo account stays plain.
        self.assertEqual(login("notices@standin.invalid", password="wrong")["errorCode"], 3)
        plain = login(scenario.DEMO_EMAIL)
        self.assertFalse({"charactertradepayments", "survey", "errorCode"} & set(plain))
        # The premium's last days: two whole days left, the rest as the demo's.
        ending = login("premium-ending@standin.invalid")
        self.assertEqual((ending["session"]["premiumuntil"] - int(time.time())) // 86400, 2)
        self.assertEqual(ending["session"]["ispremium"], True)
        self.assertFalse({"charactertradepayments", "survey"} & set(ending))

    def test_request_that_is_no_json_is_recorded_raw(self):
        running = Running()
        self.addCleanup(running.close)
        connection = http.client.HTTPConnection("127.0.0.1", running.standin.web.port, timeout=5)
        connection.request("POST", "/login", body=b"{broken", headers={"Content-Type": "application/json"})
        reply = json.loads(connection.getresponse().read())
        connection.close()
        self.assertEqual(reply["errorCode"], 2)
        self.assertEqual(running.events("request")[0]["raw"], "{broken")


def open_session(running, character=scenario.CHARACTERS[0], port=None, world=None, session_key=None,
                 **request_fields):
    """Connects, answers the challenge and returns the connection."""
    world = world or running.config.world(character["worldid"])["name"]
    connection = testclient.GameConnection(port or running.config.protected_port, world)
    connection.login(character["name"], session_key or running.config.session_key, protocol.load_rsa_key(),
                     **request_fields)
    return connection


def others_walking(messages, character):
    """True for a packet of nothing but other creatures' steps. The world's
    monster walks its loop (a step each 1.2 s) in every scenario, and on a
    loaded machine a test may take longer than that between two reads."""
    return bool(messages) and all(opcode == sm.OP_MOVE_CREATURE and body.get("id") != character["creature_id"]
                                  for opcode, body in messages)


def next_packet_but_walking(connection, character):
    """The next packet that is more than other creatures' steps, or None once closed."""
    while (packet := connection.read_packet()) is not None and others_walking(packet[1], character):
        pass
    return packet


def assert_nothing_but_walking(test, connection, character, seconds):
    """Nothing but other creatures' steps arrives for these seconds."""
    deadline = time.monotonic() + seconds
    waiting = connection.socket.gettimeout()
    try:
        while (left := deadline - time.monotonic()) > 0:
            connection.socket.settimeout(left)
            try:
                packet = connection.read_packet()
            except socket.timeout:
                return
            test.assertIsNotNone(packet, "the link closed")
            test.assertTrue(others_walking(packet[1], character), packet[1])
    finally:
        connection.socket.settimeout(waiting)


def read_until(connection, opcode, limit=20):
    """Messages up to and including the first of the given opcode."""
    seen = []
    for _ in range(limit):
        packet = connection.read_packet()
        if packet is None:
            raise AssertionError("closed before opcode %d; saw %s" % (opcode, seen))
        for message in packet[1]:
            seen.append(message)
            if message[0] == opcode:
                return seen
    raise AssertionError("no opcode %d in %s" % (opcode, seen))


def enter_world(test, running, character=scenario.CHARACTERS[0]):
    """Logs the character in, enters the world and returns the connection
    with the messages up to the end of the entry (the ambient light)."""
    connection = open_session(running, character)
    test.addCleanup(connection.close)
    read_until(connection, sm.OP_PENDING_STATE_ENTERED)
    connection.send(bytes([protocol.REQ_ENTER_WORLD]))
    return connection, read_until(connection, sm.OP_AMBIENT_LIGHT)


class GameSessions(unittest.TestCase):
    def start(self, name="normal", **options):
        running = Running(name, **options)
        self.addCleanup(running.close)
        return running

    def test_session_through_challenge_login_and_world_entered(self):
        for compression in (0, 1, 2):
            with self.subTest(compression=compression):
                running = self.start(compression=compression)
                character = scenario.CHARACTERS[1]
                connection = open_session(running, character, extra_text="checksum-1")
                self.addCleanup(connection.close)
                sequences = []
                first = connection.read_packet()
                sequences.append(first[0])
                self.assertEqual([opcode for opcode, _ in first[1]], [23, 10])
                self.assertEqual(first[1][0][1]["player_id"], character["creature_id"])
                connection.send(bytes([protocol.REQ_ENTER_WORLD]))
                for _ in range(2):
                    packet = connection.read_packet()
                    sequences.append(packet[0])
                    if packet[1][0][0] == 15:
                        self.assertEqual(packet[1][1][1]["position"], (1000, 1000, 7))
                self.assertEqual(sequences, sorted(set(sequences)))
                connection.send(bytes([protocol.REQ_PING]))
                read_until(connection, sm.OP_PING_BACK)
                connection.send(bytes([protocol.REQ_QUIT_GAME]))
                self.assertEqual(read_until(connection, sm.OP_SESSION_END_INFORMATION)[-1][1]["reason"], 0)
                self.assertIsNone(connection.read_packet())
                (login,) = running.events("login")
                self.assertEqual((login["connection"], login["request"]["character_name"],
                                  login["request"]["session_key"], login["request"]["asset_checksum"],
                                  login["request"]["protocol_version"]),
                                 ("protected", character["name"], running.config.session_key, "checksum-1", 1334))
                self.assertEqual(login["request"]["xtea_key"], connection.key.hex())
                names = [e["name"] for e in running.events("request")]
                self.assertEqual(names[:3], ["EnterWorld", "Ping", "QuitGame"])
                self.assertEqual(running.events("world_name")[0]["name"], "Standin")

    def test_login_success_names_the_configured_world_type(self):
        for options, expected in (({}, 0), ({"world_type": 1}, 1)):
            with self.subTest(**options):
                running = self.start(**options)
                connection = open_session(running)
                self.addCleanup(connection.close)
                _, messages = connection.read_packet()
                self.assertEqual((messages[0][0], messages[0][1]["world_type"]), (23, expected))
        self.assertEqual(parse_arguments(["--world-type", "1"]).world_type, 1)
        with self.assertRaises(SystemExit), contextlib.redirect_stderr(io.StringIO()):
            parse_arguments(["--world-type", "5"])

    def test_server_pings(self):
        running = self.start(ping_interval=0.2)
        connection = open_session(running)
        self.addCleanup(connection.close)
        read_until(connection, sm.OP_PING)

    def test_a_client_slow_to_read_loses_nothing(self):
        # A client on a loaded machine may read nothing for a while: the
        # stand-in's sends wait for it, and every packet arrives in order.
        running = self.start(compression=0, ping_interval=0)
        connection = open_session(running)
        self.addCleanup(connection.close)
        connection.read_packet()
        # Small buffers on both sides: the sends outgrow them at once.
        connection.socket.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        (session,) = running.standin.game._sessions
        session._connections[0].setsockopt(socket.SOL_SOCKET, socket.SO_SNDBUF, 4096)
        bursts, size = 3, 20000
        sender = threading.Thread(target=lambda: [session.send(bytes([sm.OP_PING_BACK]) * size)
                                                  for _ in range(bursts)], daemon=True)
        sender.start()
        sender.join(1.0)
        self.assertTrue(sender.is_alive(), "the sends ended before the client read anything")
        for _ in range(bursts):
            _, messages = connection.read_packet()
            self.assertEqual(messages, [(sm.OP_PING_BACK, {})] * size)
        sender.join(5.0)
        connection.send(bytes([protocol.REQ_PING]))
        read_until(connection, sm.OP_PING_BACK)
        self.assertEqual(running.events("send_failed"), [])

    def test_refused_logins(self):
        cases = (
            ("login-error", {}, 20, None),
            ("normal", {"session_key": "stale"}, 20, "expired"),
            ("normal", {"world": "Standin Preview"}, 20, "not on this game world"),
            ("normal", {"character": {"name": "Nobody", "worldid": 1}}, 20, "does not exist"),
            ("login-wait", {}, 22, None),
        )
        for name, options, opcode, text in cases:
            with self.subTest(scenario=name, options=options):
                running = self.start(name)
                connection = open_session(running, **options)
                self.addCleanup(connection.close)
                (reply_opcode, body), = connection.read_packet()[1]
                self.assertEqual(reply_opcode, opcode)
                if text:
                    self.assertIn(text, body["text"])
                if opcode == 22:
                    self.assertEqual(body["seconds"], 5)
                self.assertIsNone(connection.read_packet())
                running.wait_for("login_refused")

    def test_login_block_for_another_key_closes_the_link(self):
        running = self.start()
        connection = testclient.GameConnection(running.config.protected_port, "Standin")
        self.addCleanup(connection.close)
        key = protocol.load_rsa_key()
        connection.login("Aldo Vance", running.config.session_key, dict(key, n=key["n"] - 2))
        self.assertIsNone(connection.read_packet())
        self.assertIn("zero byte", running.wait_for("error")[0]["reason"])

    def test_failure_scripts(self):
        running = self.start("close-before-challenge")
        connection = testclient.GameConnection(running.config.protected_port, "Standin")
        self.addCleanup(connection.close)
        self.assertIsNone(connection.read_plain())
        self.assertEqual(running.wait_for("world_name")[0]["name"], "Standin")

        running = self.start("close-after-login")
        connection = open_session(running)
        self.addCleanup(connection.close)
        self.assertEqual([op for op, _ in connection.read_packet()[1]], [23, 10])
        self.assertIsNone(connection.read_packet())

        running = self.start("session-end")
        connection = open_session(running)
        self.addCleanup(connection.close)
        connection.send(bytes([protocol.REQ_ENTER_WORLD]))
        self.assertEqual(read_until(connection, sm.OP_SESSION_END_INFORMATION)[-1][1]["reason"], 99)
        self.assertIsNone(connection.read_packet())

        running = self.start("login-advice")
        connection = open_session(running)
        self.addCleanup(connection.close)
        self.assertEqual([op for op, _ in read_until(connection, sm.OP_LOGIN_SUCCESS)], [21, 23])

    def test_flow_scripts(self):
        running = self.start("advice-with-success")
        connection = open_session(running)
        self.addCleanup(connection.close)
        # One packet: the advice, the success and the pending state.
        self.assertEqual([op for op, _ in connection.read_packet()[1]], [21, 23, 10])

        running = self.start("hold-before-challenge")
        running.config.hold_seconds = 0.3
        connection = testclient.GameConnection(running.config.protected_port, "Standin")
        self.addCleanup(connection.close)
        started = time.monotonic()
        self.assertIsNone(connection.read_plain())
        self.assertGreaterEqual(time.monotonic() - started, 0.25)
        self.assertIn("held 0.3 s", running.wait_for("closed")[0]["reason"])
        # A client that gives up first is heard at once.
        running.config.hold_seconds = 30
        connection = testclient.GameConnection(running.config.protected_port, "Standin")
        running.wait_for("world_name", 2)
        connection.close()
        self.assertEqual(running.wait_for("disconnected", timeout=5)[0]["reason"], "closed by the client while held")

        running = self.start("half-frame")
        connection, _ = enter_world(self, running)
        # The frame's first half, then the end of the link.
        frames = connection._frames
        while True:
            data = connection.socket.recv(65536)
            if not data:
                break
            frames.feed(data)
            list(frames.frames())
        self.assertGreater(frames.pending(), 0, "no part of a frame was left when the link ended")
        self.assertIn("half of a", running.wait_for("closed")[0]["reason"])

        running = self.start("two-modal-dialogs")
        connection, _ = enter_world(self, running)
        shown = [body for op, body in read_until(connection, sm.OP_SHOW_MODAL_DIALOG) if op == sm.OP_SHOW_MODAL_DIALOG]
        self.assertEqual(running.wait_for("modal_dialogs_sent")[0]["ids"], [6161, 6162])
        self.assertTrue(shown)

    def test_ping_pause_holds_every_send_then_sends_them_and_a_ping(self):
        running = self.start("ping-pause", ping_interval=0.1)
        running.config.pause_seconds = 0.6
        connection, _ = enter_world(self, running)
        started = running.wait_for("pause_started")[0]["time"]
        connection.send(bytes([protocol.REQ_PING]))
        running.wait_for("request")
        seen = read_until(connection, sm.OP_PING_BACK, limit=200)
        # Held back: the answer came no earlier than the pause's end.
        self.assertGreaterEqual(running.wait_for("pause_ended")[0]["time"] - started, 0.6)
        self.assertGreaterEqual(time.monotonic() - running.transcript._start, started + 0.6)
        self.assertIn(sm.OP_PING, [op for op, _ in read_until(connection, sm.OP_PING, limit=200)] +
                      [op for op, _ in seen])
        # The second silence, and the second end of it.
        running.wait_for("pause_started", 2)
        running.wait_for("pause_ended", 2)

    def test_the_game_scenario_file_names_each_new_connections_scenario(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "game-scenario")
            running = self.start(game_scenario_file=path)
            # No file: the --scenario.
            connection = open_session(running)
            self.addCleanup(connection.close)
            self.assertEqual([op for op, _ in connection.read_packet()[1]], [23, 10])
            for line, scenario_name in (("close-before-challenge\n", "close-before-challenge"), ("", "normal"),
                                        ("session-end 4", "session-end")):
                with open(path, "w") as out:
                    out.write(line)
                count = len(running.events("connected"))
                probe = testclient.GameConnection(running.config.protected_port, "Standin")
                self.addCleanup(probe.close)
                self.assertEqual(running.wait_for("connected", count + 1)[-1]["scenario"], scenario_name)
            self.assertEqual(running.config.scenario, "normal", "the binding leaked out of its connection")
            connection = open_session(running)
            self.addCleanup(connection.close)
            connection.send(bytes([protocol.REQ_ENTER_WORLD]))
            self.assertEqual(read_until(connection, sm.OP_SESSION_END_INFORMATION, limit=50)[-1][1]["reason"], 4)
            # "advice" adds the login advice to the success's packet.
            with open(path, "w") as out:
                out.write("normal advice")
            connection = open_session(running)
            self.addCleanup(connection.close)
            self.assertEqual([op for op, _ in connection.read_packet()[1]], [21, 23, 10])
            # "ports-closed" refuses on both ports until the line changes.
            with open(path, "w") as out:
                out.write("ports-closed")
            running.wait_for("port_closed", 2)
            for port in (running.config.protected_port, running.config.unprotected_port):
                with self.assertRaises(ConnectionRefusedError):
                    socket.create_connection(("127.0.0.1", port), timeout=2).close()
            with open(path, "w") as out:
                out.write("normal")
            running.wait_for("port_opened", 2)
            connection = open_session(running)
            self.addCleanup(connection.close)
            self.assertEqual([op for op, _ in connection.read_packet()[1]], [23, 10])
            # A line naming no scenario ends that connection only.
            with open(path, "w") as out:
                out.write("no-such-scenario")
            refused = testclient.GameConnection(running.config.protected_port, "Standin")
            self.addCleanup(refused.close)
            self.assertIsNone(refused.read_plain())
            self.assertIn("names no scenario", running.wait_for("error")[0]["reason"])

    def test_silent_pings(self):
        running = self.start("silent-pings", ping_interval=0.1)
        connection = open_session(running)
        self.addCleanup(connection.close)
        connection.read_packet()
        connection.send(bytes([protocol.REQ_PING]))
        running.wait_for("request")
        connection.socket.settimeout(0.6)
        with self.assertRaises(socket.timeout):
            connection.read_packet()

    def test_closed_ports(self):
        running = self.start("port-closed")
        with self.assertRaises(ConnectionRefusedError):
            socket.create_connection(("127.0.0.1", running.config.protected_port), timeout=2).close()
        connection = open_session(running, port=running.config.unprotected_port)
        self.addCleanup(connection.close)
        self.assertEqual(connection.read_packet()[1][0][0], 23)
        self.assertEqual(running.events("login")[0]["connection"], "unprotected")

        running = self.start("ports-closed")
        for port in (running.config.protected_port, running.config.unprotected_port):
            with self.assertRaises(ConnectionRefusedError):
                socket.create_connection(("127.0.0.1", port), timeout=2).close()

    def test_secondary_connection(self):
        running = self.start("secondary", ping_interval=0)
        primary = open_session(running)
        self.addCleanup(primary.close)
        primary.read_packet()
        primary.send(bytes([protocol.REQ_ENTER_WORLD]))
        token = read_until(primary, sm.OP_READY_FOR_SECONDARY_CONNECTION)[-1][1]["text"]
        secondary = testclient.GameConnection(running.config.unprotected_port, "Standin")
        self.addCleanup(secondary.close)
        (opcode, challenge), = secondary.read_plain()
        self.assertEqual(opcode, sm.OP_LOGIN_CHALLENGE)
        secondary.key = primary.key
        block = testclient.rsa_encrypt(testclient.secondary_block_plaintext(
            protocol.session_key_hash(running.config.session_key), token), protocol.load_rsa_key())
        secondary.send_plain(testclient.secondary_login_request(block))
        # Both links now carry the same packets under the same sequence numbers,
        # up to the ping that greets the secondary link; the copy is inflated
        # once, as the session has one inflate stream. The monster's steps
        # may come first: those sent before the secondary link joined are on
        # the primary one only.
        character = scenario.CHARACTERS[0]
        on_primary = []
        while True:
            on_primary.append(primary.read_frame())
            messages = primary.decode(on_primary[-1])[1]
            if messages == [(sm.OP_PING, {})]:
                break
            self.assertTrue(others_walking(messages, character), messages)
        on_secondary = [secondary.read_frame()]
        while on_secondary[-1] != on_primary[-1] and len(on_secondary) < len(on_primary):
            on_secondary.append(secondary.read_frame())
        self.assertEqual(on_secondary, on_primary[-len(on_secondary):])
        # A ping sent on both links is one request: answered once.
        primary.send(bytes([protocol.REQ_PING]))
        secondary._sequence = primary._sequence - 1
        secondary.send(bytes([protocol.REQ_PING]))
        requests = running.wait_for("request", 3)
        pings = [e for e in requests if e["name"] == "Ping"]
        self.assertEqual(sorted(e["duplicate"] for e in pings), [False, True])
        self.assertEqual([op for op, _ in next_packet_but_walking(primary, character)[1]], [sm.OP_PING_BACK])
        assert_nothing_but_walking(self, primary, character, 0.4)
        self.assertEqual(running.events("secondary_login")[0]["request"]["secondary_token"], token)

    def enter_world(self, running, character=scenario.CHARACTERS[0]):
        connection = open_session(running, character)
        self.addCleanup(connection.close)
        self.assertEqual([op for op, _ in connection.read_packet()[1]], [sm.OP_LOGIN_SUCCESS,
                                                                        sm.OP_PENDING_STATE_ENTERED])
        connection.send(bytes([protocol.REQ_ENTER_WORLD]))
        read_until(connection, sm.OP_AMBIENT_LIGHT)
        return connection

    def test_player_state_after_the_world(self):
        running = self.start("player-state", ping_interval=0)
        character = scenario.CHARACTERS[0]
        connection = self.enter_world(running, character)
        _, messages = connection.read_packet()
        bodies = dict(messages)
        self.assertEqual([op for op, _ in messages], [
            sm.OP_PLAYER_STATE, sm.OP_CREATURE_SPEED, sm.OP_SNAP_BACK, sm.OP_STOP, sm.OP_SET_TACTICS, sm.OP_OUTFIT,
            sm.OP_CONFIGURE_CREATURE_PODIUM, sm.OP_PLAYER_SKILLS, sm.OP_SPELL_DELAY, sm.OP_SPELL_GROUP_DELAY,
            sm.OP_MULTI_USE_DELAY, sm.OP_BLESSINGS, sm.OP_SWITCH_PRESET, sm.OP_RESOURCE_BALANCE,
            sm.OP_HIRELING_NAME_CHANGE, sm.OP_PASSIVE_ABILITY_DATA, sm.OP_SPELL_DATA_MODIFICATION,
            sm.OP_PREMIUM_TRIGGER, sm.OP_SHOW_MODAL_DIALOG])
        # The values the client's live-session test asserts, read back as a client reads them.
        self.assertEqual(bodies[sm.OP_PLAYER_STATE]["states"], [0, 2, 14, 105])
        self.assertEqual(bodies[sm.OP_CREATURE_SPEED], {"id": character["creature_id"], "base_speed": 230,
                                                        "speed": 260})
        self.assertEqual(bodies[sm.OP_SNAP_BACK]["direction"], 3)
        self.assertEqual(bodies[sm.OP_SET_TACTICS], {"attack": 3, "chase": True, "secure": False, "pvp": 2})
        outfit = bodies[sm.OP_OUTFIT]
        self.assertEqual((outfit["current"], [o["look"] for o in outfit["outfits"]], outfit["outfits"][1]["offer"],
                          outfit["mode"], outfit["random_mount"]),
                         ({"look": 128, "colours": [10, 20, 30, 40], "addons": 1}, [128, 129], 4711, 0, True))
        podium = bodies[sm.OP_CONFIGURE_CREATURE_PODIUM]
        self.assertEqual((podium["podium"], podium["value"], podium["skins"][0]["name"], podium["socket"]),
                         ({"look": 0, "object": 150}, 3, "Grey Wolf",
                          {"position": (1001, 1000, 7), "target_3": 150, "target_2": 5, "show_socket": True,
                           "show_outfit": False, "direction": 2}))
        self.assertEqual(bodies[sm.OP_PLAYER_SKILLS]["boosts"], [(1, 2), (7, -1)])
        self.assertEqual((bodies[sm.OP_SPELL_DELAY], bodies[sm.OP_SPELL_GROUP_DELAY]),
                         ({"spell": 1, "delay": 2000}, {"group": 2, "delay": 1000}))
        self.assertEqual((bodies[sm.OP_MULTI_USE_DELAY]["value"], bodies[sm.OP_SWITCH_PRESET]["value"]), (1500, 4))
        self.assertEqual(bodies[sm.OP_BLESSINGS], {"blessings": [1, 4], "completion": 2})
        self.assertEqual(bodies[sm.OP_RESOURCE_BALANCE], {"kind": 0, "amount": 1234567})
        self.assertEqual(bodies[sm.OP_HIRELING_NAME_CHANGE], {"creature": 0x40000001, "object": 0x50000002})
        self.assertEqual(bodies[sm.OP_PASSIVE_ABILITY_DATA], {"ability": 1, "kind": 0, "values": (30, 120, True)})
        self.assertEqual(bodies[sm.OP_SPELL_DATA_MODIFICATION]["modifications"],
                         [(1, 0, 5), (6, 1, -1000), (1, 1, -500)])
        self.assertEqual(bodies[sm.OP_PREMIUM_TRIGGER]["features"], [3, 6, 17])
        # Then the exiva options the optional-PvP world offers, in a packet of their own.
        _, messages = connection.read_packet()
        self.assertEqual(messages, [(sm.OP_UPDATE_EXIVA_OPTIONS, {"flags": list(prey.EXIVA[0]),
                                                                  "lists": [["Party Lumen"], [], ["Standin Guild"], []]})])
        self.assertEqual(bodies[sm.OP_SHOW_MODAL_DIALOG], {
            "id": 4242, "title": "Ferry", "text": "Where do you want to go?",
            "buttons": [("Go", 1), ("Cancel", 2)], "choices": [("North Harbour", 10), ("South Cove", 11)],
            "escape": 1, "enter": 0, "flag": True})
        # The client's answers: the blessings dialog is answered, the modal dialog's answer recorded.
        connection.send(bytes([protocol.REQ_BLESSINGS_DIALOG]))
        dialog = read_until(connection, sm.OP_BLESSINGS_DIALOG)[-1][1]
        self.assertEqual((dialog["charges"], dialog["backpack"], dialog["items"], dialog["history"]),
                         ([(1, 1, 0), (4, 2, 1)], (100, 100), (57, 5), [(1767225600, 0, "Used on death.")]))
        connection.send(bytes([protocol.REQ_ANSWER_MODAL_DIALOG]) + struct.pack("<IBB", 4242, 1, 10))
        answer = [e for e in running.wait_for("request", 3) if e["name"] == "AnswerModalDialog"]
        self.assertEqual(answer[0]["message"], "f992100000010a")
        self.assertEqual(len(running.events("player_state_sent")), 1)
        # A line in the chat sends the podium configuration once more.
        connection.send(chat.encode_talk({"mode": 1, "text": "!podium"}))
        again = read_until(connection, sm.OP_CONFIGURE_CREATURE_PODIUM)[-1][1]
        self.assertEqual(again, podium)
        self.assertEqual(len(running.wait_for("podium_configured")), 1)

    def test_death_then_pending_state_and_no_automatic_return(self):
        running = self.start("death", ping_interval=0)
        character = scenario.CHARACTERS[0]
        connection = self.enter_world(running, character)
        dead = connection.read_packet()[1]
        pending = connection.read_packet()[1]
        self.assertEqual(dead, [(sm.OP_DEAD, {"kind": 0, "fair_fight": 70, "flag": True})])
        self.assertEqual(pending, [(sm.OP_PENDING_STATE_ENTERED, {})])
        self.assertEqual(running.wait_for("died")[0]["character"], character["name"])
        # Nothing more comes unless the client enters the world again ...
        waiting = connection.socket.gettimeout()
        connection.socket.settimeout(0.4)
        with self.assertRaises(socket.timeout):
            connection.read_packet()
        connection.socket.settimeout(waiting)
        # ... which (the player accepted the death) enters it afresh, without a second death.
        connection.send(bytes([protocol.REQ_ENTER_WORLD]))
        self.assertEqual(read_until(connection, sm.OP_WORLD_ENTERED)[-1][0], sm.OP_WORLD_ENTERED)
        read_until(connection, sm.OP_AMBIENT_LIGHT)
        self.assertEqual(len(running.wait_for("world_entered", 2)), 2)
        connection.send(bytes([protocol.REQ_PING]))
        # In the world again, the monster walks again.
        self.assertEqual([op for op, _ in next_packet_but_walking(connection, character)[1]], [sm.OP_PING_BACK])
        self.assertEqual(len(running.events("died")), 1)

    def test_characters_of_the_other_accounts_play(self):
        running = self.start(ping_interval=0)
        for account in scenario.ACCOUNTS[1:]:
            character, = account["characters"]
            with self.subTest(character["name"]):
                connection = self.enter_world(running, character)
                connection.send(bytes([protocol.REQ_QUIT_GAME]))
                read_until(connection, sm.OP_SESSION_END_INFORMATION)
        accepted = [e["character"] for e in running.events("login_accepted")]
        self.assertEqual(accepted, [a["characters"][0]["name"] for a in scenario.ACCOUNTS[1:]])

    def test_secondary_login_with_a_wrong_token_is_refused(self):
        running = self.start("secondary")
        secondary = testclient.GameConnection(running.config.unprotected_port, "Standin")
        self.addCleanup(secondary.close)
        secondary.read_plain()
        block = testclient.rsa_encrypt(testclient.secondary_block_plaintext(
            protocol.session_key_hash(running.config.session_key), "guessed"), protocol.load_rsa_key())
        secondary.send_plain(testclient.secondary_login_request(block))
        self.assertEqual(secondary.socket.recv(10), b"")
        self.assertIn("no known session", running.wait_for("error")[0]["reason"])


def listening_addresses(pid):
    """Local addresses of the TCP sockets in LISTEN state that the process owns."""
    inodes = set()
    for fd in os.listdir("/proc/%d/fd" % pid):
        try:
            target = os.readlink("/proc/%d/fd/%s" % (pid, fd))
        except OSError:
            continue
        if target.startswith("socket:["):
            inodes.add(target[8:-1])
    addresses = []
    for table in ("/proc/net/tcp", "/proc/net/tcp6"):
        if not os.path.exists(table):
            continue
        with open(table) as lines:
            next(lines)
            for line in lines:
                columns = line.split()
                if columns[3] == "0A" and columns[9] in inodes:
                    address, port = columns[1].split(":")
                    addresses.append((address, int(port, 16)))
    return addresses


class Program(unittest.TestCase):
    def test_binds_loopback_only_and_stops_at_its_time_limit(self):
        program = os.path.join(HERE, "standin.py")
        with tempfile.TemporaryDirectory() as folder:
            transcript = os.path.join(folder, "transcript.json")
            launched = time.time()
            # Served until told to stop: the checks take as long as a loaded
            # machine makes them, with no time limit running out meanwhile.
            process = subprocess.Popen([sys.executable, program, "--time-limit", "60", "--transcript", transcript],
                                       stdout=subprocess.PIPE, text=True)
            try:
                announcement = json.loads(process.stdout.readline())
                ports = {announcement["web_port"], announcement["protected_port"],
                         announcement["unprotected_port"]}
                self.assertEqual(len(ports), 3)
                listening = listening_addresses(process.pid)
                self.assertEqual({port for _, port in listening}, ports)
                # 0100007F is 127.0.0.1 as the kernel's table writes it.
                self.assertEqual({address for address, _ in listening}, {"0100007F"})
                status, _ = testclient.post_json(announcement["login_url"], login_document())
                self.assertEqual(status, 200)
                process.terminate()
                self.assertEqual(process.wait(timeout=30), 0)
            finally:
                if process.poll() is None:
                    process.kill()
                    process.wait()
                process.stdout.close()
            with open(transcript) as recorded:
                events = json.load(recorded)
            kinds = [event["kind"] for event in events]
            self.assertEqual((kinds[0], kinds[-1]), ("started", "stopped"))
            self.assertIn("request", kinds)
            # The wall clock at the transcript's time 0, which end-to-end
            # tests place its events by.
            self.assertLessEqual(launched - 0.001, events[0]["epoch"])
            self.assertLessEqual(events[0]["epoch"] + events[-1]["time"], time.time() + 0.001)

            # Left alone, it stops by itself once its limit has passed, counted
            # by its own clock from serving (its start-up is not part of it);
            # the run's deadline only ends one that never stops.
            limit = 0.5
            transcript = os.path.join(folder, "limited.json")
            result = subprocess.run([sys.executable, program, "--time-limit", str(limit), "--transcript", transcript],
                                    stdout=subprocess.DEVNULL, timeout=30)
            self.assertEqual(result.returncode, 0)
            with open(transcript) as recorded:
                events = json.load(recorded)
            self.assertEqual((events[0]["kind"], events[-1]["kind"]), ("started", "stopped"))
            self.assertGreaterEqual(events[-1]["time"] - events[0]["time"], limit - 0.001)

    def test_sigusr1_closes_every_game_link_without_a_message_and_keeps_serving(self):
        with tempfile.TemporaryDirectory() as folder:
            transcript = os.path.join(folder, "transcript.json")
            process = subprocess.Popen([sys.executable, os.path.join(HERE, "standin.py"), "--time-limit", "60",
                                        "--ping-interval", "0", "--transcript", transcript],
                                       stdout=subprocess.PIPE, text=True)
            self.addCleanup(process.stdout.close)
            self.addCleanup(lambda: process.poll() is None and (process.kill(), process.wait()))
            announcement = json.loads(process.stdout.readline())

            def recorded(kind, count):
                deadline = time.monotonic() + 30
                while time.monotonic() < deadline:
                    try:
                        with open(transcript) as events:
                            found = [e for e in json.load(events) if e["kind"] == kind]
                    except (OSError, ValueError):
                        found = []
                    if len(found) >= count:
                        return found
                    time.sleep(0.02)
                raise AssertionError("fewer than %d %r events" % (count, kind))

            def logged_in(character):
                connection = testclient.GameConnection(announcement["protected_port"], "Standin")
                self.addCleanup(connection.close)
                connection.login(character["name"], announcement["session_key"], protocol.load_rsa_key())
                self.assertEqual([op for op, _ in connection.read_packet()[1]],
                                 [sm.OP_LOGIN_SUCCESS, sm.OP_PENDING_STATE_ENTERED])
                return connection

            # Without a session the signal only leaves its mark.
            os.kill(process.pid, signal.SIGUSR1)
            self.assertEqual(recorded("sessions_dropped", 1)[0]["characters"], [])

            first, second = logged_in(scenario.CHARACTERS[0]), logged_in(scenario.CHARACTERS[1])
            second.send(bytes([protocol.REQ_ENTER_WORLD]))
            recorded("world_entered", 1)  # every world packet has gone out; no pings follow
            os.kill(process.pid, signal.SIGUSR1)
            for connection in (first, second):
                # The link ends without a session-end message (or anything else new).
                left = []
                while (packet := connection.read_packet()) is not None:
                    left.extend(op for op, _ in packet[1])
                self.assertNotIn(sm.OP_SESSION_END_INFORMATION, left)
            dropped = recorded("sessions_dropped", 2)[1]
            self.assertEqual((dropped["reason"], sorted(dropped["characters"])),
                             ("SIGUSR1", ["Aldo Vance", "Bryn Halloway"]))

            # Listeners and the web service are still up: the same character logs in again.
            self.assertEqual(testclient.post_json(announcement["login_url"], login_document())[0], 200)
            again = logged_in(scenario.CHARACTERS[0])
            again.send(bytes([protocol.REQ_ENTER_WORLD]))
            recorded("world_entered", 2)
            self.assertIsNone(process.poll())
            process.terminate()
            self.assertEqual(process.wait(timeout=10), 0)

    def test_lists_every_scenario(self):
        result = subprocess.run([sys.executable, os.path.join(HERE, "standin.py"), "--list-scenarios"],
                                capture_output=True, text=True, timeout=10)
        self.assertEqual(result.returncode, 0)
        listed = [line.split()[0] for line in result.stdout.splitlines() if line.strip()]
        self.assertEqual(listed, sorted(scenario.SCENARIOS))
        self.assertTrue({"notices", "player-state", "death"} <= set(listed))

    def test_rejects_time_limits_out_of_range(self):
        for limit in ("0", "-1", "100000"):
            with self.subTest(limit=limit):
                result = subprocess.run([sys.executable, os.path.join(HERE, "standin.py"), "--time-limit", limit],
                                        capture_output=True, text=True, timeout=10)
                self.assertEqual(result.returncode, 2)


if __name__ == "__main__":
    unittest.main()
