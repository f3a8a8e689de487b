#!/usr/bin/env python3
"""The stand-in's commerce: the NPC's trade (opened by the keyword "trade"),
a player trade with the second player, the market behind the usable object
beside the spawn, the store with its coins, and the character-trade and
store-service answers. It decodes the area's requests for the transcript,
answers them with the messages the client reads and keeps what they change
(goods and gold, market offers, coins, history). Scenario "commerce-edge"
lives here too. Written from the documented byte layouts. Standard library
only.
"""

import time

import protocol
import servermessages as sm

REQ_CHARACTER_TRADE = 118
REQ_LOOK_NPC_TRADE = 121
REQ_BUY_OBJECT = 122
REQ_SELL_OBJECT = 123
REQ_CLOSE_NPC_TRADE = 124
REQ_TRADE_OBJECT = 125
REQ_LOOK_TRADE = 126
REQ_ACCEPT_TRADE = 127
REQ_REJECT_TRADE = 128
REQ_GET_TRANSACTION_DETAILS = 201
REQ_MARKET_STATISTICS = 209
REQ_GET_OFFER_DESCRIPTION = 232
REQ_STORE_EVENT = 233
REQ_REQUEST_RESOURCE_BALANCE = 237
REQ_TRANSFER_CURRENCY = 239
REQ_MARKET_LEAVE = 244
REQ_MARKET_BROWSE = 245
REQ_MARKET_CREATE = 246
REQ_MARKET_CANCEL = 247
REQ_MARKET_ACCEPT = 248
REQ_REQUEST_STORE_CATEGORIES = 250
REQ_REQUEST_STORE_OFFERS = 251
REQ_BUY_STORE_OFFER = 252
REQ_OPEN_TRANSACTION_HISTORY = 253
REQ_GET_TRANSACTION_HISTORY = 254

REQUEST_NAMES = {
    REQ_CHARACTER_TRADE: "CharacterTradeConfigurationAction", REQ_LOOK_NPC_TRADE: "LookNPCTrade",
    REQ_BUY_OBJECT: "BuyObject", REQ_SELL_OBJECT: "SellObject", REQ_CLOSE_NPC_TRADE: "CloseNPCTrade",
    REQ_TRADE_OBJECT: "TradeObject", REQ_LOOK_TRADE: "LookTrade", REQ_ACCEPT_TRADE: "AcceptTrade",
    REQ_REJECT_TRADE: "RejectTrade", REQ_GET_TRANSACTION_DETAILS: "GetTransactionDetails",
    REQ_MARKET_STATISTICS: "MarketStatistics", REQ_GET_OFFER_DESCRIPTION: "GetOfferDescription",
    REQ_STORE_EVENT: "StoreEvent", REQ_REQUEST_RESOURCE_BALANCE: "RequestResourceBalance",
    REQ_TRANSFER_CURRENCY: "TransferCurrency", REQ_MARKET_LEAVE: "MarketLeave", REQ_MARKET_BROWSE: "MarketBrowse",
    REQ_MARKET_CREATE: "MarketCreate", REQ_MARKET_CANCEL: "MarketCancel", REQ_MARKET_ACCEPT: "MarketAccept",
    REQ_REQUEST_STORE_CATEGORIES: "RequestStoreCategories", REQ_REQUEST_STORE_OFFERS: "RequestStoreOffers",
    REQ_BUY_STORE_OFFER: "BuyStoreOffer", REQ_OPEN_TRANSACTION_HISTORY: "OpenTransactionHistory",
    REQ_GET_TRANSACTION_HISTORY: "GetTransactionHistory",
}
COMMERCE_REQUESTS = frozenset(REQUEST_NAMES)

# Types without tiers in the stand-in's world: no upgradeable type follows a tier byte.
UPGRADEABLE = frozenset()
LOOK, STATUS, FAILURE, MARKET_MODE = 20, 19, 21, 42


def _u64(reader):
    low = reader.u32()
    return low | reader.u32() << 32


def _identifier(reader):
    return {"type_id": reader.u16(), "detail": reader.u8()}


def _tiered(reader):
    type_id = reader.u16()
    return type_id, (reader.u8() if type_id in UPGRADEABLE else None)


def parse(message):
    """A commerce request from its type byte on -> its fields; raises
    ProtocolError on anything else or trailing bytes."""
    r, fields = protocol.begin_request(message, REQUEST_NAMES, "commerce")
    request = fields["type"]
    if request == REQ_CHARACTER_TRADE:
        fields["action"] = r.u8()
        if fields["action"] in (2, 3):
            fields["first"], fields["second"] = r.u32(), r.u32()
            fields["items"] = [_tiered(r) for _ in range(r.u8())]
            fields["store_items"] = [_tiered(r) for _ in range(r.u8())]
            fields["texts"] = [r.u16() for _ in range(r.u8())]
        elif fields["action"] > 3:
            raise protocol.ProtocolError("character-trade action %d is none" % fields["action"])
    elif request == REQ_LOOK_NPC_TRADE:
        fields.update(_identifier(r))
    elif request == REQ_BUY_OBJECT:
        fields.update(_identifier(r))
        fields["amount"], fields["ignore_capacity"], fields["in_backpacks"] = r.u16(), bool(r.u8()), bool(r.u8())
    elif request == REQ_SELL_OBJECT:
        fields.update(_identifier(r))
        fields["amount"], fields["ignore_equipped"] = r.u16(), bool(r.u8())
    elif request == REQ_TRADE_OBJECT:
        fields["position"] = (r.u16(), r.u16(), r.u8())
        fields["type_id"], fields["stack"], fields["creature"] = r.u16(), r.u8(), r.u32()
    elif request == REQ_LOOK_TRADE:
        fields["side"], fields["index"] = r.u8(), r.u8()
    elif request in (REQ_GET_TRANSACTION_DETAILS, REQ_GET_OFFER_DESCRIPTION):
        fields["id"] = r.u32()
    elif request == REQ_STORE_EVENT:
        kind = fields["event"] = r.u8()
        if kind == 0:
            fields["offer"] = r.u32()
        elif kind == 1:
            fields["filter"] = r.text()
        elif kind == 2:
            fields["sort"] = r.u8()
        elif kind == 3:
            fields["duration"] = r.u32()
    elif request == REQ_REQUEST_RESOURCE_BALANCE:
        fields["resource"] = r.u8()
    elif request == REQ_TRANSFER_CURRENCY:
        fields["recipient"], fields["amount"] = r.text(), r.u32()
    elif request == REQ_MARKET_BROWSE:
        fields["browse"] = r.u8()
        if fields["browse"] == sm.MARKET_OBJECT:
            fields["type_id"] = r.u16()
            # A tier byte follows only for upgradeable types, which the world has none of.
    elif request == REQ_MARKET_CREATE:
        fields["offer_type"], fields["type_id"] = r.u8(), r.u16()
        fields["amount"], fields["price"], fields["anonymous"] = r.u16(), _u64(r), bool(r.u8())
    elif request == REQ_MARKET_CANCEL:
        fields["end"], fields["counter"] = r.u32(), r.u16()
    elif request == REQ_MARKET_ACCEPT:
        fields["end"], fields["counter"], fields["amount"] = r.u32(), r.u16(), r.u16()
    elif request == REQ_REQUEST_STORE_OFFERS:
        kind = fields["open"] = r.u8()
        if kind in (1, 3):
            fields["value"] = r.u8()
        elif kind == 2:
            fields["value"] = [r.text(), r.text()]
        elif kind == 4:
            fields["value"] = r.u32()
        elif kind == 5:
            fields["value"] = r.text()
        fields["sort"], fields["source"] = r.u8(), r.u8()
    elif request == REQ_BUY_STORE_OFFER:
        fields["offer"], kind = r.u32(), r.u8()
        fields["purchase_type"] = kind
        if kind in (1, 3):
            fields["name"] = r.text()
            if kind == 3:
                fields["sex"] = r.u8()
        elif kind == 2:
            fields["world"] = r.text()
        elif kind == 4:
            fields["main_character"] = r.text()
    elif request == REQ_OPEN_TRANSACTION_HISTORY:
        fields["entries_per_page"] = r.u8()
    elif request == REQ_GET_TRANSACTION_HISTORY:
        fields["page"], fields["entries_per_page"] = r.u32(), r.u8()
    return protocol.end_request(r, fields)


# --- the world's commerce --------------------------------------------------------------
TRADER = "Ysolde"
SECOND_PLAYER = 0x10000010
SECOND_PLAYER_NAME = "Party Lumen"
# The usable object beside the spawn that opens the market (world: action_use at (4, -1)).
MARKET_OBJECT = "action_use"
MARKET_AT = (4, -1)
# What the NPC trades: object name, value byte, shown name, weight, sale price (the player buys),
# purchase price (the NPC buys; 0 not bought).
NPC_WARES = (("light_rune", 1, "light rune", 120, 40, 10), ("vial", 0, "vial", 180, 5, 0),
             ("short_sword", 0, "short sword", 3500, 120, 30), ("bone_amulet", 0, "bone amulet", 550, 0, 50),
             ("arrows", 1, "arrow", 70, 3, 1))
# A type that the market of every generated asset set lists (a fixed id of
# the sets), by the name the stand-in gives it.
MARKETABLE = {"imbuable_weapon": {"id": 40010, "kind": "item"}}
# What the character carries, by object name, and its gold.
GOODS = {"light_rune": 273, "short_sword": 1, "bone_amulet": 1, "arrows": 75, "vial": 0, "imbuable_weapon": 2}
INVENTORY_GOLD = 12107      # the backpack's coins: 100 gold, 20 platinum, 1 crystal, and the bag's 7 gold
BANK_GOLD = 50000
# The second player's side of a trade: 50 gold coins.
COUNTER_OFFER = (("gold_coin", {"count": 50}),)

MARKET_NOW = 1801440000         # the end time of offers made now
# Market offers: (end, counter, kind 0 buy 1 sell, object, amount, price, name, own)
MARKET_OFFERS = ((1801000000, 1, 0, "light_rune", 100, 35, "Rider Quen", False),
                 (1801000000, 2, 1, "light_rune", 40, 45, "Skull Marked", False),
                 (1801000001, 3, 1, "light_rune", 10, 44, "", True),
                 (1801000002, 4, 0, "short_sword", 2, 100, "", True),
                 (1801000003, 5, 1, "bone_amulet", 1, 600, "Party Lumen", False),
                 (1801000004, 1, 1, "imbuable_weapon", 3, 900, "Rider Quen", False))
MARKET_HISTORY = ((1800000000, 6, 1, "light_rune", 5, 40, 3), (1800000001, 7, 0, "vial", 20, 4, 2))
# Days of statistics of a type: buy and sell (transactions, total, highest, lowest).
STATISTICS_DAYS = {"light_rune": ([(9, 405, 50, 40)], [(4, 160, 45, 35), (0, 0, 0, 0), (2, 90, 45, 45),
                                                         (1, 44, 44, 44)])}
AVERAGE_PRICES = (("light_rune", 42), ("short_sword", 110), ("bone_amulet", 600))

# The store.
COINS = (1250, 1000, 0)         # total, transferable, reserved
CREDIT_PACKET = 25
# "Home" is the main page's name, never a category.
CATEGORIES = (("Premium Time", 1, ["premium.png"], ""),
              ("Runes", 2, ["runes.png"], "Extras"), ("Extras", 0, ["extras.png"], ""),
              ("Services", 3, ["services.png"], "Extras"), ("Runes", 0, ["runes2.png"], "Premium Time")) + tuple(
    ("Decorations %d" % n, n % 4, [], "Extras" if n % 2 else "") for n in range(1, 25))
OFFER_STATE_SALE = 2


def _quantity(offer_id, amount, price, state=0, sale=None, disabled=None):
    return {"id": offer_id, "amount": amount, "price": price, "coin": 0, "disabled": disabled, "state": state,
            "sale": sale}


STORE_OFFERS = {
    "Premium Time": [
        {"name": "30 Days of Premium Time", "quantities": [_quantity(101, 1, 250)],
         "visualisation": sm.store_visualisation(0, "offer-gold-pouch"), "try_on": 0, "description": "", "number": 0,
         "value": 0, "flag": False, "products": []}],
    "Runes": [
        {"name": "Light Rune", "quantities": [_quantity(201, 100, 60), _quantity(202, 250, 135, OFFER_STATE_SALE,
                                                                                    (150, 1801440000))],
         "visualisation": sm.store_visualisation(3, 189), "try_on": 0, "description": "", "number": 0, "value": 0,
         "flag": False, "products": [("Light Rune", sm.store_visualisation(3, 189))]}],
    "Services": [
        {"name": "Character Name Change", "quantities": [_quantity(301, 1, 250)],
         "visualisation": sm.store_visualisation(0, "namechange"), "try_on": 0, "description": "", "number": 0,
         "value": 0, "flag": False, "products": []},
        {"name": "Character World Transfer", "quantities": [_quantity(302, 1, 750)],
         "visualisation": sm.store_visualisation(0, "worldtransfer"), "try_on": 0, "description": "", "number": 0,
         "value": 0, "flag": False, "products": []},
        {"name": "Hireling Apprentice", "quantities": [_quantity(303, 1, 150, disabled=[3])],
         "visualisation": sm.store_visualisation(4, (1, 1107, 1108, (1, 2, 3, 4))), "try_on": 2, "description": "",
         "number": 0, "value": 0, "flag": False, "products": []},
        {"name": "Main Character", "quantities": [_quantity(304, 1, 0)],
         "visualisation": sm.store_visualisation(0, "maincharacter"), "try_on": 0, "description": "", "number": 0,
         "value": 0, "flag": False, "products": []},
        {"name": "Hireling Name Change", "quantities": [_quantity(306, 1, 100)],
         "visualisation": sm.store_visualisation(0, "hirelingnamechange"), "try_on": 0, "description": "",
         "number": 0, "value": 0, "flag": False, "products": []},
        {"name": "Wanderer Outfit", "quantities": [_quantity(305, 1, 500)],
         "visualisation": sm.store_visualisation(2, (129, (10, 20, 30, 40))), "try_on": 1, "description": "",
         "number": 0, "value": 0, "flag": False, "products": []}],
}
# The texts that offers' disabled-reason indexes point into, sent with every page
# (the Hireling Apprentice points at the last).
DISABLED_REASONS = ("This offer cannot be bought right now.", "This offer needs a premium account.",
                    "You own this already.", "You already have as many hirelings as a character may have.")
# Offers that need the player's input first: offer id -> purchase data kind.
CONFIGURED_OFFERS = {301: 1, 302: 2, 303: 3, 304: 4, 306: 3}
CONFIRMED_OFFERS = {305: "The outfit cannot be traded. Buy it?"}
FEATURED = (("Light Rune", sm.store_open_parameters(4, 201)), ("Premium", sm.store_open_parameters(2, ("Premium Time",
                                                                                                        ""))))
# Placeholders the client's catalogue resolves: one with an argument, one without.
DESCRIPTIONS = {201: "{ITEMNAME|Light Rune}: lights a dark cave for a while.\nA second line <img src=\"http://127.0.0.1:1/remote.png\">",
                101: "Thirty days of {PREMIUM}."}
# Red skull, black skull, guild leader, house owner, coin offers: none
# applies, so that the character may move.
TRANSFER_RESTRICTIONS = (False,) * 5
TRANSFER_WORLDS = (True, [("Standin", True, False, 0), ("Standin Preview", False, True, 1),
                          ("Locked Shore", True, True, 4)])
MAIN_CHARACTERS = (("Bryn Halloway", "Elder Druid", "Standin", 61), ("Cato Preview", "None", "Standin Preview", 2))
HISTORY = [(1000 + n, 1799971200 - 86400 * n, n % 3, (-250 if n % 2 else 1000) - n, n % 3,
            "Transaction %d" % n, n == 0) for n in range(40)]
DEEPLINK = sm.store_open_parameters(2, ("Runes", ""), 0, 3)
# The well-known categories (premium time 0, runes 4, house extra services 7,
# where the hireling services are) and offers the store has, by deep link.
CATEGORY_DEEPLINKS = {0: "Premium Time", 4: "Runes", 7: "Services"}
OFFER_DEEPLINKS = {}
BUTTON_INDICATORS = (True, False)


def _market_view(offer):
    end, counter, kind, name, amount, price, trader, own = offer
    return {"end": end, "counter": counter, "kind": kind, "object": name, "amount": amount, "price": price,
            "name": trader, "own": own}


class Commerce:
    """One session's commerce state; answers through send."""

    def __init__(self, character, ids, send, scenario="normal", clock=time.time, charm_points=lambda: 0,
                 deliver=lambda thing: None):
        self.character = character
        # Puts an object the player bought into its backpack.
        self.deliver = deliver
        self.charm_points = charm_points
        self.ids = dict(ids["objects"], **MARKETABLE)
        self.send = send
        self.scenario = scenario
        self.clock = clock
        self.names = {entry["id"]: name for name, entry in self.ids.items()}
        self.goods = dict(GOODS)
        self.gold = INVENTORY_GOLD
        self.bank = BANK_GOLD
        self.trade = None
        self.market_open = False
        self.offers = [_market_view(offer) for offer in MARKET_OFFERS]
        self.history = [dict(_market_view(offer[:6] + ("", True)), state=offer[6]) for offer in MARKET_HISTORY]
        self.counter = max(offer["counter"] for offer in self.offers + self.history)
        self.coins = list(COINS)
        self.store_history = list(HISTORY)
        self.purchases = []

    def type_id(self, name):
        return self.ids[name]["id"]

    def handle(self, fields):
        return getattr(self, "_" + fields["request"])(fields)

    # --- NPC trade ---------------------------------------------------------------------

    def npc_offer(self):
        offers = [(self.type_id(name), value, shown, weight, sale, purchase)
                  for name, value, shown, weight, sale, purchase in NPC_WARES]
        return sm.npc_offer(TRADER, offers) + self.player_goods() + self.gold_balances()

    def player_goods(self):
        return sm.player_goods([(self.type_id(name), n) for name, n in sorted(self.goods.items()) if n]
                               + [(self.type_id("gold_coin"), min(self.gold, 0xFFFF))])

    def gold_balances(self):
        return sm.resource_balance(0, self.bank) + sm.resource_balance(1, self.gold)

    def opened_by_keyword(self):
        """The NPC was asked for "trade"."""
        self.send(self.npc_offer())
        return {"trade": TRADER}

    def _ware(self, type_id):
        name = self.names.get(type_id)
        return next((w for w in NPC_WARES if w[0] == name), None)

    def _LookNPCTrade(self, fields):
        ware = self._ware(fields["type_id"])
        if ware is None:
            return {"refused": "not traded"}
        self.send(sm.message(LOOK, "You see a %s. It weighs %.2f oz." % (ware[2], ware[3] / 100)))

    def _BuyObject(self, fields):
        ware = self._ware(fields["type_id"])
        amount = fields["amount"]
        if ware is None or ware[4] == 0:
            self.send(sm.message(FAILURE, "Sorry, I do not sell this."))
            return {"refused": "not sold"}
        cost = ware[4] * amount
        if cost > self.gold + self.bank:
            self.send(sm.message(FAILURE, "You do not have enough money."))
            return {"refused": "too little gold"}
        from_inventory = min(cost, self.gold)
        self.gold -= from_inventory
        self.bank -= cost - from_inventory
        self.goods[ware[0]] = self.goods.get(ware[0], 0) + amount
        self.send(sm.message(STATUS, "Bought %dx %s for %d gold." % (amount, ware[2], cost)) + self.player_goods()
                  + self.gold_balances())
        self.deliver(self._thing(ware[0], amount))
        return {"gold": self.gold, "bank": self.bank, "goods": self.goods[ware[0]]}

    def _SellObject(self, fields):
        ware = self._ware(fields["type_id"])
        amount = fields["amount"]
        if ware is None or ware[5] == 0:
            self.send(sm.message(FAILURE, "Sorry, I do not buy this."))
            return {"refused": "not bought"}
        if self.goods.get(ware[0], 0) < amount:
            self.send(sm.message(FAILURE, "You do not have this many."))
            return {"refused": "too few"}
        self.goods[ware[0]] -= amount
        self.gold += ware[5] * amount
        self.send(sm.message(STATUS, "Sold %dx %s for %d gold." % (amount, ware[2], ware[5] * amount))
                  + self.player_goods() + self.gold_balances())
        return {"gold": self.gold, "goods": self.goods[ware[0]]}

    def _CloseNPCTrade(self, fields):
        self.send(sm.close_npc_trade())

    # --- player trade with the second player ---------------------------------------------

    def _TradeObject(self, fields):
        if fields["creature"] != SECOND_PLAYER:
            self.send(sm.message(FAILURE, "You cannot trade with this player."))
            return {"refused": "no such trading partner"}
        name = self.names.get(fields["type_id"])
        if name is None:
            return {"refused": "no such object"}
        thing = self._thing(name, self.goods.get(name, 1) or 1)
        extra = thing.extra
        counter = [sm.Object(self.type_id(n), self.ids[n].get("class"), **e) for n, e in COUNTER_OFFER]
        self.trade = {"object": name, "amount": extra.get("count", 1), "accepted": False}
        self.send(sm.trade_offer(True, self.character["name"], [thing])
                  + sm.trade_offer(False, SECOND_PLAYER_NAME, counter))
        return {"offered": name}

    def _thing(self, name, count):
        """One object of the type as the wire carries it: a stack of at most 100."""
        entry = self.ids[name]
        extra = {"count": min(count, 100)} if entry.get("class") == "cumulative" else {}
        if entry.get("class") == "liquid":
            extra = {"liquid": 0}
        if entry.get("class") == "container":
            extra = {"flags": 0}
        return sm.Object(entry["id"], entry.get("class"), **extra)

    def _LookTrade(self, fields):
        if self.trade is None:
            return {"refused": "no trade"}
        shown = self.trade["object"].replace("_", " ") if fields["side"] == 0 else "gold coins"
        self.send(sm.message(LOOK, "You see %s." % shown))

    def _AcceptTrade(self, fields):
        if self.trade is None:
            return {"refused": "no trade"}
        # The second player has accepted already: the objects change hands.
        name, amount = self.trade["object"], self.trade["amount"]
        self.goods[name] = max(0, self.goods.get(name, 0) - amount)
        self.gold += COUNTER_OFFER[0][1]["count"]
        self.trade = None
        self.send(sm.close_trade() + sm.message(STATUS, "Trade completed.") + self.gold_balances())
        return {"gold": self.gold, "goods": self.goods.get(name, 0)}

    def _RejectTrade(self, fields):
        self.trade = None
        self.send(sm.close_trade() + sm.message(FAILURE, "Trade cancelled."))

    # --- market --------------------------------------------------------------------------

    def market_enter(self):
        self.market_open = True
        own = sum(1 for offer in self.offers if offer["own"])
        counts = [(self.type_id(name), None, n) for name, n in sorted(self.goods.items()) if n]
        return sm.market_enter(own, counts)

    def open_market(self):
        self.send(self.market_enter())
        return {"market": "opened"}

    def _MarketLeave(self, fields):
        self.market_open = False
        self.send(sm.market_leave())

    def _offer_wire(self, offer):
        return {"end": offer["end"], "counter": offer["counter"], "type_id": self.type_id(offer["object"]),
                "amount": offer["amount"], "price": offer["price"], "name": offer["name"], "state": offer.get("state")}

    def browse_object(self, type_id):
        name = self.names.get(type_id)
        buy = [self._offer_wire(o) for o in self.offers if o["object"] == name and o["kind"] == 0]
        sell = [self._offer_wire(o) for o in self.offers if o["object"] == name and o["kind"] == 1]
        return sm.market_browse(sm.MARKET_OBJECT, buy, sell, type_id)

    def market_detail(self, type_id):
        name = self.names.get(type_id, "")
        texts = ["%s %d" % (label, n) for n, label in enumerate(["text"] * 23, start=1)]
        texts[4] = "A %s." % name.replace("_", " ")
        texts[14] = "%.2f oz" % (self.ids[name].get("weight", 100) / 100 if name else 0)
        buy, sell = STATISTICS_DAYS.get(name, ([], []))
        return sm.market_detail(type_id, None, texts, buy, sell)

    def _MarketBrowse(self, fields):
        kind = fields["browse"]
        if kind == sm.MARKET_OBJECT:
            self.send(self.market_detail(fields["type_id"]) + self.browse_object(fields["type_id"]))
        elif kind == sm.MARKET_OWN:
            self.send(self.browse_list(kind, [o for o in self.offers if o["own"]]))
        elif kind == sm.MARKET_HISTORY:
            self.send(self.browse_list(kind, self.history))
        else:
            return {"refused": "no such browse kind"}

    def browse_list(self, kind, offers):
        """Own offers or the history: buy and sell offers apart, each with its type."""
        return sm.market_browse(kind, [self._offer_wire(o) for o in offers if o["kind"] == 0],
                                [self._offer_wire(o) for o in offers if o["kind"] == 1])

    def _MarketCreate(self, fields):
        name = self.names.get(fields["type_id"])
        if name is None or fields["amount"] == 0:
            self.send(sm.message(MARKET_MODE, "This offer cannot be made."))
            return {"refused": "no such object or no amount"}
        if fields["offer_type"] == 1 and self.goods.get(name, 0) < fields["amount"]:
            self.send(sm.message(MARKET_MODE, "You do not have enough objects of this kind."))
            return {"refused": "too few objects"}
        if fields["offer_type"] == 0 and fields["amount"] * fields["price"] > self.bank:
            self.send(sm.message(MARKET_MODE, "You do not have enough gold in the bank."))
            return {"refused": "too little gold"}
        self.counter += 1
        if fields["offer_type"] == 1:
            self.goods[name] -= fields["amount"]
        else:
            self.bank -= fields["amount"] * fields["price"]
        self.offers.append({"end": MARKET_NOW, "counter": self.counter, "kind": fields["offer_type"], "object": name,
                            "amount": fields["amount"], "price": fields["price"],
                            "name": "" if fields["anonymous"] else self.character["name"], "own": True})
        self.send(self.browse_object(fields["type_id"]) + self.gold_balances())
        return {"offers": len(self.offers), "counter": self.counter}

    def _find_offer(self, fields):
        return next((o for o in self.offers if (o["end"], o["counter"]) == (fields["end"], fields["counter"])), None)

    def _MarketCancel(self, fields):
        offer = self._find_offer(fields)
        if offer is None or not offer["own"]:
            self.send(sm.message(MARKET_MODE, "This offer does not exist."))
            return {"refused": "no such own offer"}
        self.offers.remove(offer)
        self.history.append(dict(offer, state=1))
        if offer["kind"] == 1:
            self.goods[offer["object"]] = self.goods.get(offer["object"], 0) + offer["amount"]
        else:
            self.bank += offer["amount"] * offer["price"]
        self.send(self.browse_list(sm.MARKET_OWN, [o for o in self.offers if o["own"]]))
        return {"offers": len(self.offers)}

    def _MarketAccept(self, fields):
        offer = self._find_offer(fields)
        amount = fields["amount"]
        if offer is None or offer["own"] or amount == 0 or amount > offer["amount"]:
            self.send(sm.message(MARKET_MODE, "This offer cannot be accepted."))
            return {"refused": "no such offer or amount"}
        total = amount * offer["price"]
        if offer["kind"] == 1:          # the player buys
            if total > self.bank:
                self.send(sm.message(MARKET_MODE, "You do not have enough gold in the bank."))
                return {"refused": "too little gold"}
            self.bank -= total
            self.goods[offer["object"]] = self.goods.get(offer["object"], 0) + amount
        else:                           # the player sells
            if self.goods.get(offer["object"], 0) < amount:
                self.send(sm.message(MARKET_MODE, "You do not have enough objects of this kind."))
                return {"refused": "too few objects"}
            self.goods[offer["object"]] -= amount
            self.bank += total
        offer["amount"] -= amount
        if offer["amount"] == 0:
            self.offers.remove(offer)
        self.counter += 1
        self.history.append(dict(offer, amount=amount, counter=self.counter, state=3, own=True))
        self.send(self.browse_object(self.type_id(offer["object"])) + self.gold_balances())
        return {"bank": self.bank, "left": offer["amount"]}

    def _MarketStatistics(self, fields):
        self.send(sm.market_statistics([(self.type_id(name), 0, price) for name, price in AVERAGE_PRICES]))

    # --- store ------------------------------------------------------------------------------

    def store_entry(self):
        """The coin balance, which every balance view shows from the entry on,
        and the store button's state and deep link, sent after the world entry."""
        return self.balance() + sm.store_button_indicators(*BUTTON_INDICATORS) + sm.set_store_button_deeplink(DEEPLINK)

    def balance(self):
        return sm.credit_balance(tuple(self.coins))

    def _RequestStoreCategories(self, fields):
        self.send(sm.store_categories(CATEGORIES) + sm.updating_shop_balance(False) + self.balance())

    def _offers_of(self, category):
        return STORE_OFFERS.get(category, [])

    def _RequestStoreOffers(self, fields):
        kind, value = fields["open"], fields.get("value")
        page = {}
        if kind == 2:
            category = value[0]
        elif kind == 4:
            category = next((c for c, offers in STORE_OFFERS.items()
                             if any(q["id"] == value for o in offers for q in o["quantities"])), None)
            if category is None:
                self.send(sm.store_error(0, "This offer is not available."))
                return {"refused": "no such offer"}
            page = {"selected": value}
        elif kind == 5:
            found = [o for offers in STORE_OFFERS.values() for o in offers if value.lower() in o["name"].lower()]
            category = "Search"
            page = {"offers": found[:2], "more": len(found) > 2}
        elif kind == 1 or kind == 3:
            # A deep link names a well-known category or offer, never a place
            # in the category list; one the store does not have opens the
            # main page.
            category = (CATEGORY_DEEPLINKS if kind == 1 else OFFER_DEEPLINKS).get(value)
            if category is None:
                category = "Home"
                page = {"offers": STORE_OFFERS["Runes"], "featured": FEATURED, "featured_byte": 2}
        else:
            category = "Home"
            page = {"offers": STORE_OFFERS["Runes"], "featured": FEATURED, "featured_byte": 2}
        offers = page.pop("offers", None)
        self.send(sm.store_offers(category, self._offers_of(category) if offers is None else offers,
                                  disabled_reasons=DISABLED_REASONS, **page))
        return {"category": category}

    def _GetOfferDescription(self, fields):
        self.send(sm.offer_description(fields["id"], DESCRIPTIONS.get(fields["id"], "")))

    def _StoreEvent(self, fields):
        return {}

    def _quantity(self, offer_id):
        return next((q for offers in STORE_OFFERS.values() for o in offers for q in o["quantities"]
                     if q["id"] == offer_id), None)

    def _BuyStoreOffer(self, fields):
        offer_id, kind = fields["offer"], fields["purchase_type"]
        quantity = self._quantity(offer_id)
        if quantity is None:
            self.send(sm.store_error(0, "This offer is not available."))
            return {"refused": "no such offer"}
        needed = CONFIGURED_OFFERS.get(offer_id)
        if kind == 0 and needed is not None:
            if needed == 2:
                self.send(sm.request_purchase_data(offer_id, 2, worlds=TRANSFER_WORLDS,
                                                   conditions=TRANSFER_RESTRICTIONS))
            elif needed == 4:
                self.send(sm.request_purchase_data(offer_id, 4, candidates=MAIN_CHARACTERS))
            else:
                self.send(sm.request_purchase_data(offer_id, needed))
            return {"asked": needed}
        if kind == 0 and offer_id in CONFIRMED_OFFERS:
            self.send(sm.request_purchase_data(offer_id, 6, question=CONFIRMED_OFFERS[offer_id]))
            return {"asked": 6}
        if quantity.get("disabled"):
            self.send(sm.store_error(0, "This offer is disabled."))
            return {"refused": "disabled"}
        price = quantity["price"]
        if price > self.coins[0]:
            self.send(sm.store_error(0, "You do not have enough coins."))
            return {"refused": "too few coins"}
        self.coins[0] -= price
        self.coins[1] = min(self.coins[1], self.coins[0])
        self.purchases.append(offer_id)
        self.store_history.insert(0, (2000 + len(self.purchases), int(self.clock()), 0, -price, 0,
                                      "Purchase of offer %d" % offer_id, False))
        self.send(sm.store_success(0, "You have bought offer %d." % offer_id) + self.balance())
        return {"coins": self.coins[0], "purchases": list(self.purchases)}

    def _TransferCurrency(self, fields):
        amount = fields["amount"]
        if amount == 0 or amount % CREDIT_PACKET:
            self.send(sm.store_error(1, "Coins are transferred in packets of %d." % CREDIT_PACKET))
            return {"refused": "not whole packets"}
        if amount > self.coins[1]:
            self.send(sm.store_error(1, "You do not have enough transferable coins."))
            return {"refused": "too few transferable coins"}
        self.coins[0] -= amount
        self.coins[1] -= amount
        self.store_history.insert(0, (3000 + len(self.store_history), int(self.clock()), 1, -amount, 1,
                                      "Gift to %s" % fields["recipient"], False))
        self.send(sm.store_success(1, "You have transferred %d coins to %s." % (amount, fields["recipient"]))
                  + self.balance())
        return {"coins": self.coins[0], "transferable": self.coins[1]}

    def history_page(self, page, per_page):
        per_page = max(1, per_page)
        pages = max(1, -(-len(self.store_history) // per_page))
        return sm.transaction_history(page, pages, self.store_history[page * per_page:(page + 1) * per_page])

    def _OpenTransactionHistory(self, fields):
        self.send(self.history_page(0, fields["entries_per_page"]))

    def _GetTransactionHistory(self, fields):
        self.send(self.history_page(fields["page"], fields["entries_per_page"]))

    def _GetTransactionDetails(self, fields):
        transaction = fields["id"]
        if transaction % 2:
            self.send(sm.transaction_details_multi(transaction, ("Bundle %d" % transaction, 3, 1799971200, 0, 500,
                                                                 0),
                                                   [(1, "Light Rune", 0, -250), (2, "Refund", 1, 0),
                                                    (3, "Bonus", 1, 5)]))
        else:
            self.send(sm.transaction_details_single(transaction, (1799971200, "Light Rune", "Aldo Vance", -60, 60,
                                                                  -60)))
        return {"multi": bool(transaction % 2)}

    def _RequestResourceBalance(self, fields):
        values = {0: self.bank, 1: self.gold, 30: self.charm_points()}
        if fields["resource"] in values:
            self.send(sm.resource_balance(fields["resource"], values[fields["resource"]]))
            return {}
        return {"refused": "no such resource here"}

    # --- character trade ----------------------------------------------------------------------

    def _CharacterTradeConfigurationAction(self, fields):
        action = fields["action"]
        c = self.character
        if action == 0:
            look, colours, addons = c.get("game_outfit", (128, (1, 2, 3, 4), 0))
            self.send(sm.character_trade_base(c["name"], c.get("game_level", c["level"] + 1),
                                              c["vocation_id"] + (10 if c.get("game_promoted") else 0),
                                              (look, colours, addons), 0, 1799971200, 250, 3,
                                              [("Level 8 or more", True), ("No open payments", False)]))
        elif action == 1:
            self.send(sm.character_trade_items(1, [(self.type_id(n), 0, k) for n, k in sorted(self.goods.items())
                                                   if k])
                      + sm.character_trade_items(2, [(self.type_id("short_sword"), 0, 1)])
                      + sm.character_trade_textual([(0, "Achievements", [(4, "Lake Diver")]),
                                                    (14, "Titles", [(1, "Rat Catcher")])]))
        else:
            texts = ["%d objects" % len(fields["items"]), "%d store objects" % len(fields["store_items"]),
                     "%d highlights" % len(fields["texts"])]
            self.send(sm.character_trade_summary(fields["first"] & 0xFFFF, texts)
                      + (sm.message(STATUS, "Your character is offered.") if action == 3 else b""))
        return {"action": action}


# --- scenario "commerce-edge" -------------------------------------------------------------------
LIMIT = (1 << 63) - 1


def edge_message_list(character, ids):
    """Scenario "commerce-edge", message by message."""
    objects = ids["objects"]
    rune, gold = objects["light_rune"]["id"], objects["gold_coin"]["id"]
    huge = {"end": 0xFFFFFFFF, "counter": 0xFFFF, "type_id": rune, "amount": 0xFFFF, "price": LIMIT,
            "name": "../x/..", "state": 4}
    many = [(rune + n % 3, 1, "ware %d" % n, n, n, n) for n in range(70000 % 0x10000)]
    return [
        sm.npc_offer(TRADER, [(rune, 1, "light rune", 1, 0xFFFFFFFF, 0)], currency=0, quest_flag="Shore Tokens"),
        sm.resource_balance(60, -5),
        sm.npc_offer("Crowded Trader", many[:4464], currency=gold),
        sm.player_goods([(rune, 70000)]),
        sm.market_browse(sm.MARKET_HISTORY, [huge], [dict(huge, counter=1)]),
        sm.market_browse(sm.MARKET_OBJECT, [huge], [], rune, buy_count=1, sell_count=0x80000000),
        sm.market_enter(100, [(rune, None, 5), (rune, None, 7)]),
        sm.market_enter(99, []),
        sm.transaction_details_single(1, (0, "", "", -(1 << 31), (1 << 64) - 1, -(1 << 63))),
        sm.credit_balance((COINS[0] + 7, COINS[1] + 7, 0)),
        sm.store_offers("../../etc", [dict(STORE_OFFERS["Runes"][0], name="a/b/../c")]),
        sm.store_offers("home", [], featured=None),
        sm.offer_description(201, "file:///etc/passwd <img src=\"http:///x\">"),
        sm.store_button_indicators(False, True) + sm.set_store_button_deeplink(sm.store_open_parameters(9)),
        sm.character_trade_kind_only(5),
        sm.character_trade_items(1, [(rune, 0, 70000)]),
        sm.request_purchase_data(304, 4, candidates=()),
        sm.character_trade_textual([(15, "<img src=x>", [(70000 & 0xFFFF, "<img src=x>")])]),
    ]


def edge_messages(character, ids):
    return b"".join(edge_message_list(character, ids))


# Image bases of the store in scenario "commerce-edge"; the login success names the first.
EDGE_IMAGE_BASES = ("file:///etc/", "http:///x")
