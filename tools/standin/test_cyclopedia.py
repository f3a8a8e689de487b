#!/usr/bin/env python3
"""The stand-in's cyclopedia: the request layouts as the transcript decodes
them, the state the requests change (charms, houses, boss slots, tracking),
the character pages of both players, inspection, and the scenarios
"cyclopedia-edge" and "bestiary-2000"."""

import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cyclopedia  # noqa: E402
import protocol  # noqa: E402
import scenario  # noqa: E402
import servermessages as sm  # noqa: E402
import testclient  # noqa: E402
from test_standin import Running, enter_world, read_until  # noqa: E402

IDS = protocol.load_ids()
ALDO = scenario.CHARACTERS[0]


def text(value):
    return sm.text(value)


def house_action(action, house=None, *rest):
    data = bytes([173, action])
    if action == 0:
        return data + text(house)
    data += struct.pack("<I", house)
    return data + b"".join(rest)


def character_info(character, page, per_page=None, number=None):
    data = bytes([229]) + struct.pack("<IB", character, page)
    if per_page is not None:
        data += struct.pack("<HH", per_page, number)
    return data


class RequestLayout(unittest.TestCase):
    def test_each_request_decodes(self):
        cases = [
            (bytes([42, 3, 0, 1]), {"race": 3, "tracked": True}),
            (house_action(0, ""), {"action": 0, "town": ""}),
            (house_action(1, 100, struct.pack("<Q", (1 << 32) + 5)), {"action": 1, "house": 100,
                                                                      "amount": (1 << 32) + 5}),
            (house_action(2, 200, struct.pack("<I", 1719820800)), {"action": 2, "date": 1719820800}),
            (house_action(3, 200, struct.pack("<I", 7), text("Bo"), struct.pack("<Q", 9)),
             {"action": 3, "date": 7, "new_owner": "Bo", "amount": 9}),
            (house_action(7, 410), {"action": 7, "house": 410}),
            (bytes([174]), {"request": "OpenBosstiary"}),
            (bytes([175]), {"request": "OpenBossSlots"}),
            (bytes([176, 2]) + struct.pack("<I", 5006), {"slot": 2, "race": 5006}),
            (bytes([205, 0]) + struct.pack("<HHB", 0xFFFF, 6, 0), {"location": 0, "position": (0xFFFF, 6, 0)}),
            (bytes([205, 3]) + struct.pack("<HB", 130, 0), {"location": 3, "type_id": 130, "detail": 0}),
            (bytes([205, 2, 1, 4]), {"location": 2, "side": 1, "index": 4}),
            (bytes([206, 6]), {"command": 6}),
            (bytes([206, 4]) + struct.pack("<I", cyclopedia.SECOND_PLAYER), {"command": 4,
                                                                            "player": cyclopedia.SECOND_PLAYER}),
            (bytes([225]), {"request": "OpenMonsterCyclopedia"}),
            (bytes([226, 0]) + text("Beasts"), {"search": 0, "classification": "Beasts"}),
            (bytes([226, 1, 2, 0, 1, 0, 6, 0]), {"search": 1, "races": [1, 6]}),
            (bytes([227, 6, 0]), {"race": 6}),
            (bytes([228, 2, 1, 6, 0]), {"charm": 2, "action": 1, "race": 6}),
            (bytes([228, 2, 2]), {"charm": 2, "action": 2}),
            (character_info(7, 1), {"character": 7, "page": 1}),
            (character_info(7, 3, 23, 2), {"character": 7, "page": 3, "entries_per_page": 23, "page_number": 2}),
        ]
        for message, expected in cases:
            with self.subTest(message=message.hex()):
                fields = cyclopedia.parse(message)
                self.assertEqual({k: fields[k] for k in expected}, expected)

    def test_malformed_requests_are_refused(self):
        for message in (bytes([42, 3, 0]), bytes([173, 1, 1, 0, 0, 0]), bytes([173, 8, 1, 0, 0, 0]),
                        bytes([205, 4]), bytes([226, 2]), bytes([227, 6, 0, 0]), character_info(7, 3),
                        bytes([228, 1, 1])):
            with self.subTest(message=message.hex()), self.assertRaises(protocol.ProtocolError):
                cyclopedia.parse(message)


class Model(unittest.TestCase):
    """The session's cyclopedia without a connection: each answer read back
    by the test client's independent reader."""

    def setUp(self):
        self.sent = []
        self.model = cyclopedia.Cyclopedia(ALDO, IDS, self.sent.append, clock=lambda: 1800000000)

    def ask(self, message):
        return testclient.answered(self.model, cyclopedia.parse, self.sent, message)

    def test_classifications_races_of_every_state_and_details(self):
        messages, _ = self.ask(bytes([225]))
        self.assertEqual([op for op, _ in messages], [213, 216, sm.OP_RESOURCE_BALANCE])
        self.assertEqual(messages[0][1]["classifications"], [("Beasts", 5, 4), ("Undead", 2, 1), ("Amphibics", 1, 1)])
        self.assertEqual(messages[2][1], {"kind": 30, "amount": cyclopedia.CHARM_POINTS})
        (_, monsters), = self.ask(bytes([226, 0]) + text("Beasts"))[0]
        self.assertEqual([state for _, state, _ in monsters["races"]], [4, 3, 2, 1, 0])
        self.assertIsNone(monsters["races"][4][2])
        for race, last in ((5, "grades"), (4, "loot"), (3, "mitigation"), (2, "locations"), (1, "charm"),
                           (6, "charm_flag")):
            with self.subTest(race=race):
                (op, details), = self.ask(bytes([227, race, 0]))[0]
                self.assertEqual((op, list(details)[-1]), (215, last))
        self.assertEqual(self.ask(bytes([227, 1, 0]))[0][0][1]["charm"], (0, cyclopedia.CHARM_REMOVAL_PRICE))

    def test_charms_unlock_assign_and_unassign_change_the_points(self):
        messages, outcome = self.ask(bytes([228, 3, 0]))
        self.assertEqual(outcome["charm_points"], cyclopedia.CHARM_POINTS - 800)
        charms = {c["id"]: c for c in messages[0][1]["charms"]}
        self.assertTrue(charms[3]["unlocked"])
        self.assertEqual(messages[1][1]["amount"], cyclopedia.CHARM_POINTS - 800)
        # Too few points left for the last locked one.
        self.assertEqual(self.ask(bytes([228, 2, 0]))[1]["refused"], "too few charm points")
        self.assertEqual(self.ask(bytes([228, 1, 1, 6, 0]))[1]["assigned"], {"0": 1, "1": 6})
        self.assertEqual(self.ask(bytes([228, 3, 1, 6, 0]))[1]["refused"], "race has a charm")
        self.assertEqual(self.ask(bytes([228, 3, 1, 2, 0]))[1]["refused"], "charm locked or race not completed")
        messages, outcome = self.ask(bytes([228, 0, 2]))
        self.assertEqual(outcome["assigned"], {"1": 6})
        self.assertIsNone({c["id"]: c for c in messages[0][1]["charms"]}[0]["assignment"])
        self.assertEqual(self.ask(bytes([227, 6, 0]))[0][0][1]["charm"], (1, cyclopedia.CHARM_REMOVAL_PRICE))

    def test_every_own_page_and_the_second_players(self):
        for page in range(12):
            with self.subTest(page=page):
                per_page = (23, 1) if page in (3, 4) else (None, None)
                (op, body), = self.ask(character_info(ALDO["creature_id"], page, *per_page))[0]
                self.assertEqual((op, body["page"], body["result"]), (218, page, 0))
        base = self.ask(character_info(ALDO["creature_id"], 0))[0][0][1]
        self.assertEqual((base["name"], base["level"], base["outfit"]["look"]), ("Aldo Vance", 9, 129))
        deaths = self.ask(character_info(ALDO["creature_id"], 3, 23, 2))[0][0][1]
        self.assertEqual((deaths["list_page"], deaths["pages"], len(deaths["entries"])), (2, 2, 7))
        past = self.ask(character_info(ALDO["creature_id"], 3, 23, 9))[0][0][1]
        self.assertEqual((past["list_page"], past["entries"]), (9, []))
        other = self.ask(character_info(cyclopedia.SECOND_PLAYER, 9))[0][0][1]
        self.assertEqual(other["player"]["name"], cyclopedia.SECOND_PLAYER_NAME)
        self.assertEqual([o["position"] for o in other["objects"]], [1, 4, 6])
        self.assertEqual(self.ask(character_info(cyclopedia.SECOND_PLAYER, 1))[0][0][1]["result"], 2)
        self.assertEqual(self.ask(character_info(0x7777, 0))[0][0][1]["result"], 1)
        self.assertEqual(self.ask(character_info(ALDO["creature_id"], 12))[0][0][1], {"page": 12, "result": 0})

    def test_inspection_windows_0_and_1(self):
        (op, listed), = self.ask(bytes([205, 3]) + struct.pack("<HB", 130, 0))[0]
        self.assertEqual((op, listed["kind"], listed["window"], listed["objects"][0]["name"]),
                         (118, 0, 1, "gold coin"))
        (_, worn), = self.ask(bytes([205, 0]) + struct.pack("<HHB", 0xFFFF, 6, 0))[0]
        self.assertEqual((worn["window"], worn["objects"][0]["name"]), (0, "short sword"))
        # A field object of the world: the topmost object of the field.
        import world
        spawn = world.SPAWN
        field = next((x, y) for y in range(spawn[1] - 3, spawn[1] + 4) for x in range(spawn[0] - 3, spawn[0] + 4)
                     if any(thing.type_id in self.model.names
                            for thing in world.World(ALDO, self.model.ids).content(x, y, spawn[2])
                            if hasattr(thing, "type_id")))
        (_, lying), = self.ask(bytes([205, 0]) + struct.pack("<HHB", field[0], field[1], spawn[2]))[0]
        self.assertEqual((lying["kind"], lying["window"], len(lying["objects"])), (0, 0, 1))
        (_, player), = self.ask(bytes([206, 4]) + struct.pack("<I", cyclopedia.SECOND_PLAYER))[0]
        self.assertEqual((player["kind"], player["window"], player["player"]["name"]), (1, 0, "Party Lumen"))
        self.assertEqual(self.ask(bytes([206, 2]) + struct.pack("<I", cyclopedia.SECOND_PLAYER))[0],
                         [(119, {"creature": cyclopedia.SECOND_PLAYER, "state": 4})])
        self.assertEqual(self.ask(bytes([206, 6]))[0], [])

    def houses(self, town):
        messages, _ = self.ask(house_action(0, town))
        self.assertEqual([op for op, _ in messages], [198, 199])
        return {h["id"]: h for h in messages[1][1]["houses"]}

    def test_houses_of_two_towns_in_every_state(self):
        standin, lakeside = self.houses("Oakford"), self.houses("Saltmere")
        self.assertEqual(sorted({h["state"] for h in list(standin.values()) + list(lakeside.values())}),
                         [0, 1, 2, 3, 4])
        # Every house of the generated static data, so none stays updating.
        self.assertEqual(sorted(standin), [100, 101, 102, 200])
        self.assertEqual(sorted(lakeside), [300, 301] + list(range(410, 418)))
        self.assertTrue(lakeside[410]["offered_to_me"])
        self.assertEqual(lakeside[410]["new_owner"], "Aldo Vance")
        self.assertIn(cyclopedia.GUILD_HALL, lakeside)
        self.assertEqual(sorted(self.houses("")), [200, 410])
        self.assertEqual(self.houses("Nowhere"), {})

    def act(self, message):
        """The result's fields, the houses sent after it and the transcript outcome."""
        messages, outcome = self.ask(message)
        return messages[0][1], [h for _, body in messages[1:] for h in body["houses"]], outcome

    def bid(self, house, amount):
        return self.act(house_action(1, house, struct.pack("<Q", amount)))

    def test_bids_are_limits_against_the_highest_bid(self):
        # Refused, with the reason the client words: too low for the minimum
        # or the highest bid, not up for auction, no such house, the house's
        # own disable-bid reason.
        for house, amount, code in ((101, 999, 5), (100, 5000, 5), (102, 3000, 9), (200, 3000, 9),
                                    (4242, 3000, 9), (415, 3000, 17)):
            with self.subTest(house=house, amount=amount):
                result, changed, outcome = self.bid(house, amount)
                self.assertEqual((result["result"], changed, outcome["result"]), (code, [], code))
                self.assertNotIn("outbid", result)
        self.assertEqual(self.houses("")[200]["state"], 2, "no refused bid lists a house as the player's")

        # The first bid on a house without bidder costs the minimum; the limit is kept.
        result, (changed,), _ = self.bid(101, 3000)
        self.assertEqual((result["result"], result["outbid"]), (0, False))
        self.assertEqual((changed["bidder"], changed["bid"], changed["limit"], changed["own_bid"]),
                         ("Aldo Vance", cyclopedia.HOUSE_MINIMUM_BID, 3000, True))
        self.assertEqual(self.bid(101, 3000)[0]["result"], 6, "a limit not above the own one")
        self.assertEqual(self.bid(101, 4000)[1][0]["bid"], cyclopedia.HOUSE_MINIMUM_BID, "raising the own limit")
        self.assertIn(101, self.houses(""))

        # Against a rival: a limit within the rival's is outbidden at once and
        # raises the highest bid to it; one above takes the auction at the
        # rival's limit plus one.
        result, (changed,), _ = self.bid(100, 6000)
        self.assertEqual((result["result"], result["outbid"], changed["bidder"], changed["bid"]),
                         (0, True, cyclopedia.AUCTION_BIDDER, 6000))
        result, (changed,), _ = self.bid(100, 9000)
        self.assertEqual((result["result"], result["outbid"], changed["bidder"], changed["bid"], changed["limit"]),
                         (0, False, "Aldo Vance", cyclopedia.AUCTION_BIDDER_LIMIT + 1, 9000))

    def test_house_actions_change_the_houses(self):
        act = self.act
        self.assertEqual(act(house_action(2, 200, struct.pack("<I", 1801440000)))[1][0]["state"], 4)
        self.assertEqual(act(house_action(3, 200, struct.pack("<I", 1), text("Bo"), struct.pack("<Q", 5)))[0],
                         {"house": 200, "action": 3, "result": 2})
        self.assertEqual(act(house_action(4, 200))[1][0]["state"], 2)
        self.assertEqual(act(house_action(4, 200))[0]["result"], 18)
        changed = act(house_action(3, 200, struct.pack("<I", 1), text("Bo"), struct.pack("<Q", 5)))[1][0]
        self.assertEqual((changed["state"], changed["new_owner"], changed["price"]), (3, "Bo", 5))
        self.assertEqual(act(house_action(2, 200, struct.pack("<I", 1)))[0]["result"], 3)
        self.assertEqual(act(house_action(5, 200))[1][0]["state"], 2)
        self.assertEqual(act(house_action(5, 200))[0]["result"], 19)
        self.assertTrue(act(house_action(6, 410))[1][0]["accepted"])
        self.assertEqual(act(house_action(6, 410))[0]["result"], 2)
        changed = act(house_action(7, 410))[1][0]
        self.assertEqual((changed["state"], changed["tenant"]), (2, "Rider Quen"))
        self.assertEqual(act(house_action(6, 410))[0]["result"], 1)
        self.assertEqual(act(house_action(4, 4242))[0]["result"], 1)
        self.assertEqual(act(house_action(2, 413, struct.pack("<I", 1)))[0]["result"], 1)

    def test_bosstiary_podium_notices_once(self):
        messages, _ = self.ask(bytes([174]))
        self.assertEqual([op for op, _ in messages], [97, 115, 237, 237])
        self.assertEqual(len(messages[1][1]["entries"]), 17)
        self.assertEqual({e[1] for e in messages[1][1]["entries"]}, {0, 1, 2})
        self.assertEqual({e[3] for e in messages[1][1]["entries"]}, {0, 1, 2, 3})
        self.assertEqual([m[1]["kind"] for m in messages[2:]], [60, 20])
        self.assertEqual([op for op, _ in self.ask(bytes([174]))[0]], [97, 115])

    def test_boss_slots_and_tracking(self):
        (_, slots), = self.ask(bytes([175]))[0]
        self.assertEqual([s.get("race") for s in slots["slots"]], [5003, 0, 5016])
        selectable = [race for race, _ in slots["selectable"]]
        self.assertNotIn(5003, selectable)
        (_, slots), = self.ask(bytes([176, 2]) + struct.pack("<I", selectable[0]))[0]
        self.assertEqual(slots["slots"][1]["race"], selectable[0])
        self.assertNotIn(selectable[0], [race for race, _ in slots["selectable"]])
        self.assertEqual(self.ask(bytes([176, 1]) + struct.pack("<I", 5001))[1]["refused"], "boss not selectable")
        messages, outcome = self.ask(bytes([42]) + struct.pack("<HB", 5001 & 0xFFFF, 1))
        self.assertEqual(outcome["tracked_bosses"], [5000, 5001, 5004])
        tracker, tracking = messages[0][1], messages[1][1]
        self.assertEqual((tracker["kind"], [e[0] for e in tracker["entries"]]), (1, [5000, 5001, 5004]))
        self.assertEqual(tracking["entries"], [(5000, 1800003600), (5001, 0), (5004, 1799999940)])
        messages, outcome = self.ask(bytes([42, 8, 0, 1]))
        self.assertEqual((messages[0][1]["kind"], outcome["tracked_races"]), (0, [1, 8]))


class Session(unittest.TestCase):
    def test_entry_announces_new_details_and_requests_are_recorded(self):
        running = Running("normal", ping_interval=0)
        self.addCleanup(running.close)
        connection, _ = enter_world(self, running)
        entry = read_until(connection, 230)
        self.assertEqual(entry[-2:], [(217, {"race": cyclopedia.NEW_DETAILS_RACE}),
                                      (230, {"race": cyclopedia.HIGHLIGHT_BOSS})])
        connection.send(bytes([228, 3, 0]))
        self.assertEqual(read_until(connection, sm.OP_RESOURCE_BALANCE)[-1][1]["amount"],
                         cyclopedia.CHARM_POINTS - 800)
        (event,) = running.wait_for("cyclopedia")
        self.assertEqual((event["request"], event["charm"], event["charm_points"]),
                         ("MonsterBonusEffectAction", 3, cyclopedia.CHARM_POINTS - 800))
        connection.send(bytes([227, 1]))
        events = running.wait_for("cyclopedia", 2)
        self.assertTrue(events[1]["refused"].startswith("malformed"))


class Scenarios(unittest.TestCase):
    def entry(self, name):
        running = Running(name, ping_interval=0)
        self.addCleanup(running.close)
        connection, _ = enter_world(self, running)
        return running, connection, read_until(connection, 213 if name == "bestiary-2000" else 185)

    def test_cyclopedia_edge_values_outside_their_tables(self):
        _, _, messages = self.entry("cyclopedia-edge")
        pages = [body for op, body in messages if op == 218]
        self.assertEqual((pages[0], pages[1]), ({"page": 13, "result": 0}, {"page": 0, "result": 4}))
        self.assertEqual(pages[2]["magic_boosts"], [(12, 3)])
        self.assertEqual((pages[3]["element"], pages[3]["converted_element"]), (12, 12))
        self.assertEqual(pages[4]["entries"][0][2], 7)
        self.assertEqual((pages[5]["list_page"], pages[5]["pages"], pages[5]["entries"]), (5, 2, []))
        self.assertEqual(pages[6]["outfits"][0][3], 9)
        self.assertEqual(len(pages[7]["entries"]), 300)
        self.assertEqual(pages[8]["objects"][0]["position"], 0)
        bodies = dict((op, body) for op, body in messages if op != 218)
        self.assertEqual(bodies[118]["objects"][0]["position"], 0)
        self.assertEqual(bodies[199]["houses"], [{"id": 9009, "rentable": True, "state": 9}])
        self.assertEqual(bodies[115]["entries"][0][1:3], (3, 70000))
        self.assertEqual(len(bodies[214]["races"]), 300)
        self.assertEqual(bodies[185]["kind"], 7)

    def test_bestiary_2000(self):
        _, connection, messages = self.entry("bestiary-2000")
        self.assertEqual(messages, [(213, {"classifications": [("Horde", 2000, 1600)]})])
        connection.send(bytes([226, 0]) + text("Horde"))
        body = read_until(connection, 214)[-1][1]
        self.assertEqual((len(body["races"]), body["races"][-1][0]), (2000, 11999))


if __name__ == "__main__":
    unittest.main()
