#!/usr/bin/env python3
"""The stand-in's commerce: the request layouts as the transcript decodes
them, the state that NPC trade, player trade, market and store requests
change, the character-trade answers, a session that opens the NPC's trade
and the market, and scenario "commerce-edge"."""

import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import commerce  # noqa: E402
import protocol  # noqa: E402
import scenario  # noqa: E402
import servermessages as sm  # noqa: E402
import testclient  # noqa: E402
import world  # noqa: E402
from test_standin import Running, open_session, read_until  # noqa: E402

IDS = protocol.load_ids()
ALDO = scenario.CHARACTERS[0]
RUNE, SWORD, AMULET, GOLD = (IDS["objects"][n]["id"] for n in ("light_rune", "short_sword", "bone_amulet",
                                                                 "gold_coin"))


def text(value):
    return sm.text(value)


def buy(type_id, amount):
    return bytes([122]) + struct.pack("<HBHBB", type_id, 0, amount, 0, 0)


def sell(type_id, amount):
    return bytes([123]) + struct.pack("<HBHB", type_id, 0, amount, 0)


class RequestLayout(unittest.TestCase):
    def test_each_request_decodes(self):
        cases = [
            (bytes([118, 0]), {"action": 0}),
            (bytes([118, 2]) + struct.pack("<II", 7, 8) + bytes([1]) + struct.pack("<H", RUNE) + bytes([0, 1])
             + struct.pack("<H", 4), {"first": 7, "second": 8, "items": [[RUNE, None]], "texts": [4]}),
            (bytes([121]) + struct.pack("<HB", RUNE, 1), {"type_id": RUNE, "detail": 1}),
            (bytes.fromhex("7ad70b006400010" + "0"), {"type_id": 3031, "amount": 100, "ignore_capacity": True,
                                                     "in_backpacks": False}),
            (bytes.fromhex("7bd70b07050001"), {"type_id": 3031, "detail": 7, "amount": 5, "ignore_equipped": True}),
            (bytes([124]), {"request": "CloseNPCTrade"}),
            (bytes([125]) + struct.pack("<HHBHBI", 0xFFFF, 6, 0, SWORD, 0, commerce.SECOND_PLAYER),
             {"position": (0xFFFF, 6, 0), "type_id": SWORD, "creature": commerce.SECOND_PLAYER}),
            (bytes.fromhex("7e0102"), {"side": 1, "index": 2}),
            (bytes([127]), {"request": "AcceptTrade"}), (bytes([128]), {"request": "RejectTrade"}),
            (bytes([201, 5, 0, 0, 0]), {"id": 5}), (bytes([209]), {"request": "MarketStatistics"}),
            (bytes([232, 201, 0, 0, 0]), {"id": 201}),
            (bytes([233, 1]) + text("runes"), {"event": 1, "filter": "runes"}),
            (bytes([233, 2, 2]), {"event": 2, "sort": 2}),
            (bytes([237, 30]), {"resource": 30}),
            (bytes([239]) + text("Bryn Halloway") + struct.pack("<I", 50), {"recipient": "Bryn Halloway",
                                                                              "amount": 50}),
            (bytes([244]), {"request": "MarketLeave"}), (bytes([245, 2]), {"browse": 2}),
            (bytes([245, 3, 0xD7, 0x0B]), {"browse": 3, "type_id": 3031}),
            (bytes([246, 1, 0xD7, 0x0B, 0x64, 0, 0x88, 0x13, 0, 0, 0, 0, 0, 0, 0]),
             {"offer_type": 1, "type_id": 3031, "amount": 100, "price": 5000, "anonymous": False}),
            (bytes([247]) + struct.pack("<IH", 1000, 7), {"end": 1000, "counter": 7}),
            (bytes([248, 0xE8, 3, 0, 0, 7, 0, 3, 0]), {"end": 1000, "counter": 7, "amount": 3}),
            (bytes([250]), {"request": "RequestStoreCategories"}),
            (bytes([251, 0, 3, 3]), {"open": 0, "sort": 3, "source": 3}),
            (bytes([251, 4, 2, 1, 0, 0, 0, 1]), {"open": 4, "value": 258, "sort": 0, "source": 1}),
            (bytes([251, 2, 0, 0, 0, 0, 0, 0]), {"open": 2, "value": ["", ""]}),
            (bytes([252]) + struct.pack("<I", 303) + bytes([3]) + text("Bo") + bytes([2]),
             {"offer": 303, "purchase_type": 3, "name": "Bo", "sex": 2}),
            (bytes([252]) + struct.pack("<I", 302) + bytes([2]) + text("Standin Preview"),
             {"purchase_type": 2, "world": "Standin Preview"}),
            (bytes([253, 26]), {"entries_per_page": 26}),
            (bytes([254, 1, 0, 0, 0, 26]), {"page": 1, "entries_per_page": 26}),
        ]
        for message, expected in cases:
            with self.subTest(message=message.hex()):
                fields = commerce.parse(message)
                self.assertEqual({k: (list(map(list, fields[k])) if k == "items" else fields[k]) for k in expected},
                                 expected)

    def test_malformed_requests_are_refused(self):
        for message in (bytes([118, 4]), bytes([122, 1, 0, 0, 5, 0, 0]), bytes([124, 0]), bytes([247, 1, 0, 0, 0]),
                        bytes([251, 5, 1, 0]), bytes([239, 1, 0])):
            with self.subTest(message=message.hex()), self.assertRaises(protocol.ProtocolError):
                commerce.parse(message)


class Model(unittest.TestCase):
    def setUp(self):
        self.sent = []
        self.model = commerce.Commerce(ALDO, IDS, self.sent.append, clock=lambda: 1800000000,
                                       charm_points=lambda: 1200)

    def ask(self, message):
        return testclient.answered(self.model, commerce.parse, self.sent, message)

    def bodies(self, messages, opcode):
        return [body for op, body in messages if op == opcode]

    def test_npc_trade_buying_and_selling_change_goods_and_gold(self):
        del self.sent[:]
        self.model.opened_by_keyword()
        messages = [m for data in self.sent for m in testclient.read_server_messages(data)]
        (offer,) = self.bodies(messages, sm.OP_NPC_OFFER)
        self.assertEqual((offer["trader"], offer["currency"]), ("Ysolde", 0))
        rows = {row[0]: row for row in offer["offers"]}
        self.assertEqual(rows[AMULET][4], 0)              # the NPC only buys it
        (goods,) = self.bodies(messages, sm.OP_PLAYER_GOODS)
        self.assertIn((RUNE, 273), goods["goods"])
        messages, outcome = self.ask(buy(RUNE, 5))
        self.assertEqual((outcome["gold"], outcome["goods"]), (commerce.INVENTORY_GOLD - 200, 278))
        self.assertIn((RUNE, 278), self.bodies(messages, sm.OP_PLAYER_GOODS)[0]["goods"])
        balances = {b["kind"]: b["amount"] for b in self.bodies(messages, sm.OP_RESOURCE_BALANCE)}
        self.assertEqual(balances, {0: commerce.BANK_GOLD, 1: commerce.INVENTORY_GOLD - 200})
        messages, outcome = self.ask(sell(AMULET, 1))
        self.assertEqual((outcome["gold"], outcome["goods"]), (commerce.INVENTORY_GOLD - 150, 0))
        self.assertEqual(self.ask(sell(AMULET, 1))[1]["refused"], "too few")
        self.assertEqual(self.ask(buy(AMULET, 1))[1]["refused"], "not sold")
        self.assertEqual(self.ask(sell(IDS["objects"]["vial"]["id"], 1))[1]["refused"], "not bought")
        # Beyond the inventory gold the bank pays; beyond both the purchase fails.
        outcome = self.ask(buy(SWORD, 150))[1]
        self.assertEqual((outcome["gold"], outcome["bank"]), (0, commerce.BANK_GOLD + commerce.INVENTORY_GOLD - 150
                                                              - 18000))
        self.assertEqual(self.ask(buy(SWORD, 65535))[1]["refused"], "too little gold")
        self.assertEqual(self.ask(bytes([124]))[0], [(sm.OP_CLOSE_NPC_TRADE, {})])

    def test_player_trade_with_the_second_player(self):
        request = bytes([125]) + struct.pack("<HHBHBI", 0xFFFF, 6, 0, SWORD, 0, commerce.SECOND_PLAYER)
        messages, _ = self.ask(request)
        own, counter = messages
        self.assertEqual((own[0], own[1]["name"], own[1]["objects"]), (sm.OP_OWN_OFFER, "Aldo Vance", [SWORD]))
        self.assertEqual((counter[0], counter[1]["name"], counter[1]["objects"]),
                         (sm.OP_COUNTER_OFFER, "Party Lumen", [(GOLD, "cumulative", 50)]))
        messages, outcome = self.ask(bytes([127]))
        self.assertEqual(messages[0], (sm.OP_CLOSE_TRADE, {}))
        self.assertEqual((outcome["gold"], outcome["goods"]), (commerce.INVENTORY_GOLD + 50, 0))
        self.assertEqual(self.ask(bytes([127]))[1]["refused"], "no trade")
        self.ask(request)
        self.assertEqual(self.ask(bytes([128]))[0][0], (sm.OP_CLOSE_TRADE, {}))
        wrong = bytes([125]) + struct.pack("<HHBHBI", 0xFFFF, 6, 0, SWORD, 0, 0x10000099)
        self.assertEqual(self.ask(wrong)[1]["refused"], "no such trading partner")

    def test_market_browse_create_cancel_and_accept_change_the_lists(self):
        self.assertEqual(testclient.read_server_messages(self.model.market_enter()),
                         [(sm.OP_MARKET_ENTER, {"active_offers": 2, "counts": [
                             ((IDS["objects"]["arrows"]["id"], None, 75)), (AMULET, None, 1),
                             (commerce.MARKETABLE["imbuable_weapon"]["id"], None, 2), (RUNE, None, 273),
                             (SWORD, None, 1)]})])
        messages, _ = self.ask(bytes([245, 3]) + struct.pack("<H", RUNE))
        detail, browse = messages
        self.assertEqual((len(detail[1]["texts"]), len(detail[1]["buy_days"]), len(detail[1]["sell_days"])),
                         (23, 1, 4))
        self.assertEqual(detail[1]["buy_days"][0][0], 9)
        self.assertEqual(([o["counter"] for o in browse[1]["buy"]], [o["counter"] for o in browse[1]["sell"]]),
                         ([1], [2, 3]))
        self.assertEqual(self.ask(bytes([245, 3]) + struct.pack("<H", IDS["objects"]["vial"]["id"]))[0][0][1]
                         ["buy_days"], [])
        # Creating a sell offer takes the objects; cancelling it gives them back.
        messages, outcome = self.ask(bytes([246, 1]) + struct.pack("<HHQB", RUNE, 20, 41, 0))
        sells = self.bodies(messages, sm.OP_MARKET_BROWSE)[0]["sell"]
        self.assertEqual([(o["amount"], o["price"], o["name"]) for o in sells][-1], (20, 41, "Aldo Vance"))
        self.assertEqual(self.model.goods["light_rune"], 253)
        new = sells[-1]
        own = self.bodies(self.ask(bytes([245, 2]))[0], sm.OP_MARKET_BROWSE)[0]
        self.assertEqual(sorted(o["counter"] for o in own["buy"] + own["sell"]), [3, 4, new["counter"]])
        messages, _ = self.ask(bytes([247]) + struct.pack("<IH", new["end"], new["counter"]))
        own = self.bodies(messages, sm.OP_MARKET_BROWSE)[0]
        self.assertEqual(sorted(o["counter"] for o in own["buy"] + own["sell"]), [3, 4])
        self.assertEqual(self.model.goods["light_rune"], 273)
        # Accepting part of someone's sell offer buys from the bank.
        messages, outcome = self.ask(bytes([248]) + struct.pack("<IHH", 1801000000, 2, 10))
        self.assertEqual(outcome, {"bank": commerce.BANK_GOLD - 450, "left": 30})
        history = self.bodies(self.ask(bytes([245, 1]))[0], sm.OP_MARKET_BROWSE)[0]
        self.assertEqual(sorted(o["state"] for o in history["buy"] + history["sell"]), [1, 2, 3, 3])
        self.assertEqual(self.ask(bytes([248]) + struct.pack("<IHH", 1801000000, 2, 31))[1]["refused"],
                         "no such offer or amount")
        self.assertEqual(self.ask(bytes([247]) + struct.pack("<IH", 1801000000, 2))[1]["refused"],
                         "no such own offer")
        self.assertEqual(self.ask(bytes([244]))[0], [(sm.OP_MARKET_LEAVE, {})])

    def test_store_pages_purchases_transfers_and_history(self):
        messages, _ = self.ask(bytes([250]))
        categories = self.bodies(messages, sm.OP_STORE_CATEGORIES)[0]["categories"]
        names = [c[0] for c in categories]
        self.assertEqual(len(categories), 29)
        self.assertNotIn("Home", names, "the main page is no category")
        self.assertLess(names.index("Runes"), names.index("Extras"))
        self.assertEqual(names.count("Runes"), 2)
        self.assertEqual(self.bodies(messages, sm.OP_CREDIT_BALANCE)[0]["balance"], commerce.COINS)
        home = self.bodies(self.ask(bytes([251, 0, 0, 0]))[0], sm.OP_STORE_OFFERS)[0]
        self.assertEqual((home["category"], len(home["featured"]), home["featured_byte"]), ("Home", 2, 2))
        search = self.bodies(self.ask(bytes([251, 5]) + text("character") + bytes([0, 0]))[0], sm.OP_STORE_OFFERS)[0]
        self.assertEqual((len(search["offers"]), search["more"]), (2, True))
        none = self.bodies(self.ask(bytes([251, 5]) + text("nothing") + bytes([0, 0]))[0], sm.OP_STORE_OFFERS)[0]
        self.assertEqual((none["offers"], none["more"]), ([], False))
        runes = self.bodies(self.ask(bytes([251, 4]) + struct.pack("<I", 202) + bytes([0, 0]))[0],
                            sm.OP_STORE_OFFERS)[0]
        self.assertEqual((runes["category"], runes["selected"], runes["active_tag"]), ("Runes", 202, ""))
        self.assertEqual(runes["offers"][0]["quantities"][1]["sale"], (150, 1801440000))
        # A deep link names a well-known category or offer, not a place in the list: the
        # hireling menu's house extra services (7) open the hireling services.
        for kind, link, category in ((1, 7, "Services"), (1, 4, "Runes"), (1, 0, "Premium Time"), (1, 2, "Home"),
                                     (3, 1, "Home")):
            page = self.bodies(self.ask(bytes([251, kind, link, 0, 0]))[0], sm.OP_STORE_OFFERS)[0]
            self.assertEqual(page["category"], category, (kind, link))
            self.assertTrue(page["offers"], (kind, link))
        services = self.bodies(self.ask(bytes([251, 1, 7, 0, 0]))[0], sm.OP_STORE_OFFERS)[0]
        self.assertIn("Hireling Name Change", [o["name"] for o in services["offers"]])
        description = self.ask(bytes([232]) + struct.pack("<I", 201))[0][0][1]["description"]
        self.assertIn("\n", description)
        self.assertIn("<img", description)
        # Offers that need input first, and one that asks for a confirmation.
        asked = {offer: self.ask(bytes([252]) + struct.pack("<IB", offer, 0))[0][0][1]
                 for offer in (301, 302, 303, 304, 305, 306)}
        self.assertEqual([asked[o]["kind"] for o in (301, 302, 303, 304, 305, 306)], [1, 2, 3, 4, 6, 3])
        self.assertEqual([w[0] for w in asked[302]["worlds"]], ["Standin", "Standin Preview", "Locked Shore"])
        self.assertEqual(asked[302]["conditions"], (False,) * 5, "the character may move")
        self.assertEqual(len(asked[304]["candidates"]), 2)
        messages, outcome = self.ask(bytes([252]) + struct.pack("<IB", 201, 0))
        self.assertEqual(messages[0], (sm.OP_STORE_SUCCESS, {"kind": 0, "text": "You have bought offer 201."}))
        self.assertEqual(messages[1][1]["balance"], (1190, 1000, 0))
        self.assertEqual(self.ask(bytes([252]) + struct.pack("<IB", 303, 3) + text("Bo") + bytes([1]))[1]["refused"],
                         "disabled")
        self.assertEqual(self.ask(bytes([252]) + struct.pack("<IB", 999, 0))[0][0][0], sm.OP_STORE_ERROR)
        # Transfers go in whole packets of the transferable coins.
        self.assertEqual(self.ask(bytes([239]) + text("Bryn Halloway") + struct.pack("<I", 30))[1]["refused"],
                         "not whole packets")
        self.assertEqual(self.ask(bytes([239]) + text("Bryn Halloway") + struct.pack("<I", 50))[1],
                         {"coins": 1140, "transferable": 950})
        first = self.bodies(self.ask(bytes([253, 26]))[0], sm.OP_TRANSACTION_HISTORY)[0]
        self.assertEqual((first["page"], first["pages"], len(first["entries"])), (0, 2, 26))
        self.assertEqual(first["entries"][0][3], -50)
        self.assertEqual(first["entries"][1][3], -60)
        last = self.bodies(self.ask(bytes([254, 1, 0, 0, 0, 26]))[0], sm.OP_TRANSACTION_HISTORY)[0]
        self.assertEqual(len(last["entries"]), 16)
        past = self.bodies(self.ask(bytes([254, 5, 0, 0, 0, 26]))[0], sm.OP_TRANSACTION_HISTORY)[0]
        self.assertEqual(past["entries"], [])
        single = self.ask(bytes([201, 4, 0, 0, 0]))[0][0][1]
        multi = self.ask(bytes([201, 5, 0, 0, 0]))[0][0][1]
        self.assertEqual((single["kind"], multi["kind"], [c[3] for c in multi["children"]]), (0, 1, [-250, 0, 5]))

    def test_character_trade_answers_actions_0_to_3(self):
        kinds = [[body["kind"] for _, body in self.ask(bytes([118, action]) + (
            struct.pack("<II", 7, 8) + bytes([0, 0, 0]) if action > 1 else b""))[0] if _ == 128]
            for action in range(4)]
        self.assertEqual(kinds, [[0], [1, 2, 3], [4], [4]])
        base = self.ask(bytes([118, 0]))[0][0][1]
        self.assertEqual((base["name"], base["vocation"]), ("Aldo Vance", 11))

    def test_resource_balances(self):
        for resource, amount in ((0, commerce.BANK_GOLD), (1, commerce.INVENTORY_GOLD), (30, 1200)):
            with self.subTest(resource=resource):
                self.assertEqual(self.ask(bytes([237, resource]))[0],
                                 [(sm.OP_RESOURCE_BALANCE, {"kind": resource, "amount": amount})])
        self.assertEqual(self.ask(bytes([237, 70])), ([], {"refused": "no such resource here"}))


class Session(unittest.TestCase):
    def test_trade_keyword_market_object_and_transcript(self):
        running = Running("normal", ping_interval=0)
        self.addCleanup(running.close)
        connection = open_session(running)
        self.addCleanup(connection.close)
        login = dict(read_until(connection, sm.OP_PENDING_STATE_ENTERED))[sm.OP_LOGIN_SUCCESS]
        self.assertEqual(login["store_url"], running.config.store_image_base)
        self.assertTrue(login["store_url"].startswith("http://127.0.0.1:"))
        connection.send(bytes([protocol.REQ_ENTER_WORLD]))
        read_until(connection, sm.OP_AMBIENT_LIGHT)
        entry = read_until(connection, sm.OP_SET_STORE_BUTTON_DEEPLINK)
        # The coin balance comes with the entry: the market's and the other
        # dialogs' coin views would otherwise wait for the store.
        self.assertEqual(entry[-3], (sm.OP_CREDIT_BALANCE, {"balance": commerce.COINS}))
        self.assertEqual(entry[-2][1], {"indicators": (True, False)})
        self.assertEqual(entry[-1][1]["value"], ("Runes", ""))
        connection.send(bytes([150, 12]) + text("trade"))
        offer = read_until(connection, sm.OP_NPC_OFFER)[-1][1]
        self.assertEqual(offer["trader"], "Ysolde")
        x, y, z = world.PLAYER_POSITION
        dx, dy = commerce.MARKET_AT
        connection.send(bytes([130]) + struct.pack("<HHBHBB", x + dx, y + dy, z,
                                                   IDS["objects"][commerce.MARKET_OBJECT]["id"], 1, 0))
        self.assertEqual(read_until(connection, sm.OP_MARKET_ENTER)[-1][1]["active_offers"], 2)
        connection.send(buy(RUNE, 1))
        read_until(connection, sm.OP_PLAYER_GOODS)
        connection.send(bytes([245, 2]))
        self.assertEqual(read_until(connection, sm.OP_MARKET_BROWSE)[-1][1]["kind"], 2)
        events = running.wait_for("commerce", 4)
        self.assertEqual([e["request"] for e in events], ["NPCTradeKeyword", "UseMarket", "BuyObject", "MarketBrowse"])
        self.assertEqual(events[3]["browse"], 2)
        self.assertEqual(events[2]["goods"], 274)


    def test_a_bought_object_lands_in_the_open_backpack_first(self):
        running = Running("normal", ping_interval=0)
        self.addCleanup(running.close)
        connection = open_session(running)
        self.addCleanup(connection.close)
        read_until(connection, sm.OP_PENDING_STATE_ENTERED)
        connection.send(bytes([protocol.REQ_ENTER_WORLD]))
        read_until(connection, sm.OP_SET_STORE_BUTTON_DEEPLINK)
        connection.send(bytes([130]) + struct.pack("<HHBHBB", 0xFFFF, 3, 0, IDS["objects"]["backpack"]["id"], 0, 0))
        opened = read_until(connection, sm.OP_CONTAINER)[-1][1]
        connection.send(bytes([150, 12]) + text("trade"))
        read_until(connection, sm.OP_NPC_OFFER)
        vial = IDS["objects"]["vial"]["id"]
        connection.send(buy(vial, 1))
        page = read_until(connection, sm.OP_CONTAINER)[-1][1]
        self.assertEqual(page["total"], opened["total"] + 1)
        first = page["objects"][0]
        self.assertEqual(first[0] if isinstance(first, tuple) else first, vial)


class CommerceEdge(unittest.TestCase):
    def test_values_near_the_limits_and_odd_names(self):
        running = Running("commerce-edge", ping_interval=0)
        self.addCleanup(running.close)
        connection = open_session(running)
        self.addCleanup(connection.close)
        login = dict(read_until(connection, sm.OP_PENDING_STATE_ENTERED))[sm.OP_LOGIN_SUCCESS]
        self.assertEqual(login["store_url"], "file:///etc/")
        connection.send(bytes([protocol.REQ_ENTER_WORLD]))
        read_until(connection, sm.OP_AMBIENT_LIGHT)
        messages = read_until(connection, 225)
        by_kind = {}
        for op, body in messages:
            by_kind.setdefault(op, []).append(body)
        offers = by_kind[sm.OP_NPC_OFFER]
        self.assertEqual((offers[0]["currency"], offers[0]["quest_flag"]), (0, "Shore Tokens"))
        self.assertEqual(offers[1]["currency"], GOLD)
        self.assertEqual(len(offers[1]["offers"]), 70000 - 65536)
        self.assertEqual(by_kind[sm.OP_PLAYER_GOODS][0]["goods"], [(RUNE, 70000 - 65536)])
        history, single = by_kind[sm.OP_MARKET_BROWSE]
        self.assertEqual((history["buy"][0]["price"], history["buy"][0]["state"]), ((1 << 63) - 1, 4))
        self.assertEqual(single["sell"], [])          # a count of 2^31 is negative
        self.assertEqual([b["active_offers"] for b in by_kind[sm.OP_MARKET_ENTER]], [100, 99])
        self.assertEqual(by_kind[sm.OP_CREDIT_BALANCE][0]["balance"][1] % commerce.CREDIT_PACKET, 7)
        self.assertIn("..", by_kind[sm.OP_STORE_OFFERS][0]["category"])
        self.assertNotIn("featured", by_kind[sm.OP_STORE_OFFERS][1])     # "home" is not "Home"
        self.assertEqual(by_kind[sm.OP_REQUEST_PURCHASE_DATA][0]["candidates"], [])
        other = open_session(running, scenario.CHARACTERS[1])
        self.addCleanup(other.close)
        self.assertEqual(read_until(other, sm.OP_LOGIN_SUCCESS)[-1][1]["store_url"], "http:///x")


if __name__ == "__main__":
    unittest.main()
