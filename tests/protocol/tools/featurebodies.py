#!/usr/bin/env python3
"""Independent writer of the feature server messages (containers, trade,
market, store, bestiary, cyclopedia, prey, outfits, social, forge and
analysers) and of the messages the client's translator must make of them.

Written from the documented body layouts, standard library only, sharing
nothing with the client's C++ code; the wire primitives (the stand-in's
message writer, tools/standin/servermessages.py) and the hand encoder of the
expected envelopes come through serverbodies.py beside this file. Prints
the same JSON document as serverbodies.py; --corpus DIR writes each case as a
seed of the translator's fuzz target (mode byte 0, then the messages), named
"features-NN".
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from serverbodies import (CATEGORIES, B, C, D, F, M, S, V, boolean, coord, decimal, element, sent, sm,  # noqa: E402
                          item, main, msg, outfit, s8, s16, s32, s64, skill_info, text, u8, u16, u32,
                          u64, with_type)

cases = []


def case(name, *steps):
    cases.append({"name": name, "steps": [{"wire": w.hex(), "expected": e.hex()} for w, e in steps]})


UPGRADEABLE = CATEGORIES["upgradeable"][0]      # 3079
CUMULATIVE = CATEGORIES["cumulative"][0]        # 3031
LIQUID = CATEGORIES["liquid"][0]                # 2874
CONTAINER = CATEGORIES["container"][0]          # 2854
PLAIN = 4526


def up(type_id, tier=None):
    """An upgradeable type: wire bytes and AppearanceTypeUpgradeable fields."""
    if type_id in CATEGORIES["upgradeable"]:
        return u16(type_id) + u8(tier), [V(1, type_id), V(2, tier)]
    return u16(type_id), [V(1, type_id)]


def texts(count_writer, values):
    return count_writer(len(values)) + b"".join(text(v) for v in values)


def full_outfit(look, colours=None, addons=0, object_look=0):
    return outfit(look, colours, addons, object_look)


# ---------------------------------------------------------------------------

def containers():
    steps = []
    bag_wire, bag = with_type(item(CONTAINER, flags=2, content=3))
    o1_wire, o1 = with_type(item(CUMULATIVE, count=25))
    o2_wire, o2 = with_type(item(UPGRADEABLE, tier=1))
    o3_wire, o3 = with_type(item(PLAIN))
    wire = (u8(3) + bag_wire + text("Backpäck") + u8(20) + boolean(True) + boolean(False) + boolean(True)
            + boolean(False) + u16(3) + u16(0) + u8(3) + o1_wire + o2_wire + o3_wire + u8(1)
            + u8(2) + u8(0) + text("All") + u8(1) + text("Loot"))
    fields = [V(1, 3), M(2, bag), S(3, "Backpäck"), V(4, 20), B(5, True), B(6, False), B(7, True),
              B(8, False), V(9, 3), V(10, 0), M(11, o1), M(11, o2), M(11, o3), V(12, 1),
              M(13, [V(1, 0), S(2, "All")]), M(13, [V(1, 1), S(2, "Loot")])]
    steps.append(msg(110, wire, fields))
    # Both lists empty: the byte between them is still read.
    wire = (u8(0) + u16(PLAIN) + text("") + u8(8) + boolean(False) * 4 + u16(0) + u16(0) + u8(0) + u8(0) + u8(0))
    steps.append(msg(110, wire, [V(1, 0), M(2, [V(1, PLAIN)]), S(3, ""), V(4, 8), B(5, False), B(6, False),
                                 B(7, False), B(8, False), V(9, 0), V(10, 0), V(12, 0)]))
    for opcode in (112, 114):
        steps.append(msg(opcode, u8(3) + u16(7) + u16(0), [V(1, 3), V(2, 7)]))
        w, f = item(CUMULATIVE, count=4)[1:]
        steps.append(msg(opcode, u8(3) + u16(8) + u16(CUMULATIVE) + w, [V(1, 3), V(2, 8), M(3, f)]))
    w, f = with_type(item(3097, wear=99, flag=False))
    steps.append(msg(113, u8(1) + u16(2) + w, [V(1, 1), V(2, 2), M(3, f)]))
    w, f = with_type(item(PLAIN))
    steps.append(msg(120, u8(6) + w, [V(1, 6), M(2, f)]))
    steps.append(msg(41, u16(2) + u16(PLAIN) + u32(100000) + u16(CUMULATIVE) + u32(7) + u16(65535),
                     [M(1, [V(1, PLAIN), V(2, 100000)]), M(1, [V(1, CUMULATIVE), V(2, 7)]), V(2, 65535)]))
    a_wire, a = up(UPGRADEABLE, 3)
    b_wire, b = up(PLAIN)
    steps.append(msg(148, u16(2) + a_wire + u16(5) + b_wire + u16(6),
                     [M(1, [M(1, a), V(2, 5)]), M(1, [M(1, b), V(2, 6)])]))
    d1_wire, d1 = with_type(item(UPGRADEABLE, tier=2))
    i1_wire, i1 = with_type(item(UPGRADEABLE, tier=0))
    steps.append(msg(153, a_wire + u32(1) + u8(1) + d1_wire + u32(2) + u8(1) + i1_wire + u8(1) + u16(UPGRADEABLE)
                     + u32(9),
                     [M(1, a), V(2, 1), M(3, d1), V(4, 2), M(5, i1), M(6, [V(1, UPGRADEABLE), V(2, 9)])]))
    steps.append(msg(192, boolean(True) + u8(2) + u8(30) + u16(CONTAINER) + u16(0) + u8(1) + u16(0) + u16(CONTAINER),
                     [B(1, True), M(2, [V(1, 30), V(2, CONTAINER), V(3, 0)]),
                      M(2, [V(1, 1), V(2, 0), V(3, CONTAINER)])]))
    steps.append(msg(244, u8(2) + u16(PLAIN) + u8(0) + text("torch") + u16(LIQUID) + u8(5) + text("vial of oil"),
                     [M(1, [M(1, [V(1, PLAIN), V(2, 0)]), S(2, "torch")]),
                      M(1, [M(1, [V(1, LIQUID), V(2, 5)]), S(2, "vial of oil")])]))
    steps.append(msg(244, u8(0), []))
    steps.append(msg(245, u16(1) + u16(CUMULATIVE) + u8(0) + u16(300),
                     [M(1, [M(1, [V(1, CUMULATIVE), V(2, 0)]), V(2, 300)])]))
    steps.append(msg(42, boolean(True) + boolean(False), [B(1, True), B(2, False)]))
    case("containers, inventory and depot", *steps)


def trade_and_market():
    steps = []
    wire = text("Ülla") + u16(0) + text("") + u16(3)
    offers = []
    for type_id, value, name, weight, buy, sell in ((CUMULATIVE, 1, "gold", 10, 0, 1),
                                                    (LIQUID, 7, "vial", 180, 5, 0),
                                                    (PLAIN, 9, "torch", 500, 2, 0)):
        wire += u16(type_id) + u8(value) + text(name) + u32(weight) + u32(buy) + u32(sell)
        instance = [V(1, type_id)]
        if type_id == CUMULATIVE:
            instance.append(M(101, [V(2, value)]))
        elif type_id == LIQUID:
            instance.append(M(102, [V(2, value)]))
        offers.append(M(2, [M(1, instance), S(2, name), V(3, weight), V(4, sell), V(5, buy)]))
    steps.append(msg(122, wire, [S(1, "Ülla"), V(3, 0), S(4, "")] + offers))
    steps.append(msg(123, u16(2) + u16(PLAIN) + u16(3) + u16(CUMULATIVE) + u16(500),
                     [M(1, [V(1, PLAIN), V(2, 3)]), M(1, [V(1, CUMULATIVE), V(2, 500)])]))
    o1_wire, o1 = with_type(item(CUMULATIVE, count=3))
    o2_wire, o2 = with_type(item(CONTAINER, flags=0))
    for opcode in (125, 126):
        steps.append(msg(opcode, text("Anna") + u8(2) + o1_wire + o2_wire, [S(1, "Anna"), M(2, o1), M(2, o2)]))

    # Character trade: every kind.
    ow, of = full_outfit(130, (1, 2, 3, 4), 3)
    steps.append(msg(128, u8(0) + text("Hero") + u16(250) + u8(14) + ow + u8(2) + u32(100) + u32(200) + u16(50)
                     + u8(2) + text("no house") + boolean(True) + text("no debts") + boolean(False),
                     [V(1, 0), M(2, [S(1, "Hero"), V(2, 250), V(3, 4), B(4, True), M(5, of), V(6, 2), V(7, 100),
                                     V(8, 200), V(9, 50), M(10, [S(1, "no house"), B(2, True)]),
                                     M(10, [S(1, "no debts"), B(2, False)])])]))
    for kind in (1, 2):
        steps.append(msg(128, u8(kind) + u16(2) + u16(UPGRADEABLE) + u8(4) + u32(1) + u16(PLAIN) + u32(20),
                         [V(1, kind), M(3, [M(1, [V(1, UPGRADEABLE), V(2, 1), V(3, 4)]),
                                            M(1, [V(1, PLAIN), V(2, 20)])])]))
    steps.append(msg(128, u8(3) + u8(1) + u8(2) + text("Achievements") + u16(2) + u16(7) + text("first")
                     + u16(8) + text("second"),
                     [V(1, 3), M(4, [M(1, [V(1, 2), S(2, "Achievements"), M(3, [V(1, 7), S(2, "first")]),
                                           M(3, [V(1, 8), S(2, "second")])])])]))
    steps.append(msg(128, u8(4) + u16(75) + texts(u8, ["one", "two"]),
                     [V(1, 4), M(5, [S(1, "one"), S(1, "two"), V(2, 75)])]))
    steps.append(msg(128, u8(5), []))

    # Market.
    a_wire, a = up(UPGRADEABLE, 2)
    b_wire, b = up(PLAIN)
    steps.append(msg(246, u8(3) + u16(2) + a_wire + u16(1) + b_wire + u16(40),
                     [V(1, 3), M(2, [M(1, a), V(2, 1)]), M(2, [M(1, b), V(2, 40)])]))
    asset_texts = ["a%d" % i for i in range(1, 24)]
    wire = a_wire + b"".join(text(t) for t in asset_texts)
    asset_fields = []
    for position, value in enumerate(asset_texts, start=1):
        number = {16: 17, 17: 16}.get(position, position)
        asset_fields.append(S(number, value))
    day = u32(3) + u64(300) + u64(120) + u64(80)
    day_fields = [V(1, 3), V(2, 300), V(3, 120), V(4, 80)]
    wire += u8(1) + day + u8(2) + day + day
    steps.append(msg(248, wire, [M(1, a), M(2, asset_fields), M(3, day_fields), M(4, day_fields),
                                 M(4, day_fields)]))

    def offer_id(stamp, counter):
        return u32(stamp) + u16(counter), M(1, [V(1, stamp), V(2, counter)])

    # Expired offers: own type and a state per offer.
    i_wire, i_f = offer_id(1767225600, 1)
    steps.append(msg(249, u8(1) + u32(1) + i_wire + a_wire + u16(5) + u64(1000) + u8(2) + u32(0),
                     [V(1, 1), M(3, [i_f, M(2, a), V(3, 5), V(4, 1000), V(5, 2)])]))
    # Active offers: own type, nothing after the price.
    steps.append(msg(249, u8(2) + u32(0) + u32(1) + i_wire + b_wire + u16(1) + u64(7),
                     [V(1, 2), M(4, [i_f, M(2, b), V(3, 1), V(4, 7)])]))
    # A single object: the browsed type for every offer, a name each.
    j_wire, j_f = offer_id(1767225601, 2)
    steps.append(msg(249, u8(3) + a_wire + u32(1) + i_wire + u16(2) + u64(99) + text("Anna") + u32(1) + j_wire
                     + u16(3) + u64(98) + text("Bo"),
                     [V(1, 3), M(2, a), M(3, [i_f, M(2, a), V(3, 2), V(4, 99), S(6, "Anna")]),
                      M(4, [j_f, M(2, a), V(3, 3), V(4, 98), S(6, "Bo")])]))
    # A negative count reads no offers.
    steps.append(msg(249, u8(2) + u32(0x80000000) + u32(0xFFFFFFFF), [V(1, 2)]))
    case("NPC trade, player trade, character trade and market", *steps)


def quantity(offer_id, amount, price, currency, disabled, reasons, state, sale=None):
    """A store offer's quantity configuration: wire bytes and fields."""
    wire = u32(offer_id) + u16(amount) + u32(price) + u8(currency) + boolean(disabled)
    fields = [V(1, offer_id), V(2, amount), V(3, price), V(9, currency), B(5, not disabled)]
    if disabled:
        wire += u8(len(reasons)) + b"".join(u16(r) for r in reasons)
        fields += [V(6, r) for r in reasons]
    wire += u8(state)
    fields.append(V(7, state))
    if state == 2:
        wire += u32(sale[0]) + u32(sale[1])
        fields += [V(8, sale[0]), V(4, sale[1])]
    return wire, fields


def store():
    steps = []
    steps.append(msg(25, boolean(False) + boolean(True), [B(1, False), B(2, True)]))
    steps.append(msg(168, u8(2) + text("Mounts") + text("new") + u8(1) + u8(3),
                     [M(1, [V(1, 2), M(3, [S(1, "Mounts"), S(2, "new")]), V(7, 1), V(8, 3)])]))
    steps.append(msg(223, boolean(True) + u32(500) + u32(0xFFFFFFFF) + u32(25),
                     [B(1, True), M(2, [V(1, 500), V(2, -1), V(3, 25)])]))
    steps.append(msg(223, boolean(False), [B(1, False)]))
    steps.append(msg(242, boolean(False), [B(1, True)]))
    steps.append(msg(242, u8(7), [B(1, False)]))
    # The three signed kinds: bonus-effect points, quest-flag currency,
    # unspent skill points.
    steps.append(msg(238, u8(30) + s32(12), [V(1, 30), V(3, 12)]))
    steps.append(msg(238, u8(60) + s32(-1), [V(1, 60), V(3, -1)]))
    steps.append(msg(238, u8(80) + s32(-3), [V(1, 80), V(3, -3)]))
    steps.append(msg(238, u8(0) + u64(1 << 40), [V(1, 0), V(2, 1 << 40)]))
    steps.append(msg(234, u32(77) + text("A fine offer."), [V(1, 77), S(2, "A fine offer.")]))
    steps.append(msg(251, u16(2) + text("Home") + u8(0) + texts(u8, []) + text("")
                     + text("Mounts") + u8(1) + texts(u8, ["m.png", "n.png"]) + text("Home"),
                     [M(1, [S(1, "Home"), V(3, 0), S(5, "")]),
                      M(1, [S(1, "Mounts"), V(3, 1), S(4, "m.png"), S(4, "n.png"), S(5, "Home")])]))


    q1 = quantity(10, 1, 250, 0, False, [], 2, (1767225600, 300))
    q2 = quantity(11, 5, 1000, 1, True, [0, 2], 1)
    q3 = quantity(12, 1, 90, 2, True, [], 0)
    # Outfit visualisation: look type, head, body, legs, then the feet.
    outfit_visual = u8(2) + u16(368) + u8(1) + u8(0) + u8(0) + u8(0)
    outfit_visual_fields = [V(1, 2), M(4, [V(1, 368), M(2, [V(1, 1), V(2, 0), V(3, 0), V(4, 0)])])]
    both_visual = u8(4) + u8(2) + u16(128) + u16(136) + u8(1) + u8(2) + u8(3) + u8(4)
    both_visual_fields = [V(1, 4), M(6, [V(1, 2), V(2, 128), V(3, 136), M(4, [V(1, 1), V(2, 2), V(3, 3), V(4, 4)])])]
    offer = (text("Mount") + u8(2) + q1[0] + q2[0] + outfit_visual + u8(1) + text("tag") + u16(12) + u32(99)
             + boolean(True) + u16(2) + text("Saddle") + u8(3) + u16(PLAIN) + text("Look") + both_visual)
    offer_fields = [S(1, "Mount"), M(2, q1[1]), M(2, q2[1]), M(3, outfit_visual_fields),
                    V(4, 1), S(5, "tag"), V(6, 12), V(7, 99), B(8, True),
                    M(9, [S(1, "Saddle"), M(2, [V(1, 3), V(5, PLAIN)])]),
                    M(9, [S(1, "Look"), M(2, both_visual_fields)])]
    small = text("Rune") + u8(1) + q3[0] + u8(0) + text("r.png") + u8(0) + text("") + u16(0) + u32(0) \
        + boolean(False) + u16(0)
    small_fields = [S(1, "Rune"), M(2, q3[1]), M(3, [V(1, 0), S(2, "r.png")]), V(4, 0), S(5, ""), V(6, 0),
                    V(7, 0), B(8, False)]
    steps.append(msg(252, text("Home") + u32(0) + u8(1) + texts(u8, ["all", "new"]) + text("all")
                     + texts(u16, ["too poor"]) + u16(2) + offer + small + u8(1) + text("banner.png")
                     + u8(4) + u32(10) + u8(0) + u8(2) + u8(30),
                     [S(1, "Home"), V(3, 1), S(4, "all"), S(4, "new"), S(5, "all"), S(6, "too poor"),
                      M(7, offer_fields), M(7, small_fields),
                      M(8, [S(1, "banner.png"), M(2, [V(1, 4), V(5, 10), V(7, 0), V(8, 2)])]), V(9, 30)]))
    steps.append(msg(252, text("Search") + u32(5) + u8(0) + u8(0) + text("") + u16(0) + u16(0) + boolean(True),
                     [S(1, "Search"), V(2, 5), V(3, 0), S(5, ""), B(10, True)]))
    # Exact comparison: no tail for "home".
    steps.append(msg(252, text("home") + u32(0) + u8(3) + u8(0) + text("") + u16(0) + u16(0),
                     [S(1, "home"), V(3, 3), S(5, "")]))

    steps.append(msg(225, u32(5) + u8(2) + boolean(True) + u8(2) + text("Aldora") + boolean(True) + boolean(False)
                     + u8(1) + text("Belka") + boolean(False) + boolean(True) + u8(4)
                     + boolean(True) + boolean(False) + boolean(True) + boolean(False) + boolean(True),
                     [V(1, 5), V(2, 2), M(3, [B(1, True), M(2, [S(1, "Aldora"), B(2, True), B(3, False), V(4, 1)]),
                                              M(2, [S(1, "Belka"), B(2, False), B(3, True), V(4, 4)]),
                                              M(3, [B(1, True), B(2, False), B(3, True), B(4, False),
                                                    B(5, True)])])]))
    steps.append(msg(225, u32(6) + u8(4) + u8(1) + text("Main") + text("Aldora") + text("Knight") + u16(300),
                     [V(1, 6), V(2, 4), M(6, [S(1, "Main"), S(2, "Aldora"), S(3, "Knight"), V(4, 300)])]))
    steps.append(msg(225, u32(7) + u8(6) + text("Sure?"), [V(1, 7), V(2, 6), S(7, "Sure?")]))
    steps.append(msg(225, u32(8) + u8(3), [V(1, 8), V(2, 3)]))
    steps.append(msg(253, u32(1) + u32(4) + u8(2)
                     + u32(100) + u32(1767225600) + u8(1) + u32(0xFFFFFF9C) + u8(0) + text("gift") + boolean(True)
                     + u32(101) + u32(1767225601) + u8(0) + u32(250) + u8(2) + text("bought") + boolean(False),
                     [V(1, 1), V(2, 4),
                      M(3, [V(1, 100), V(2, 1767225600), V(3, 1), V(4, -100), S(5, "gift"), V(6, 0), B(7, True)]),
                      M(3, [V(1, 101), V(2, 1767225601), V(3, 0), V(4, 250), S(5, "bought"), V(6, 2),
                            B(7, False)])]))
    steps.append(msg(203, u32(100) + u8(0) + u32(1767225600) + text("coins") + text("Anna") + s32(-25) + u64(40)
                     + s64(-1000),
                     [V(1, 100), V(2, 0), M(3, [V(1, 1767225600), S(2, "coins"), S(3, "Anna"), V(4, -25), V(5, 40),
                                                V(6, -1000)])]))
    steps.append(msg(203, u32(101) + u8(1) + text("Bo") + u32(10) + u32(6) + u32(4) + u64(50) + u64(300) + u16(1)
                     + u32(1767225602) + text("sold") + u8(1) + s64(300),
                     [V(1, 101), V(2, 1), M(4, [S(1, "Bo"), V(2, 10), V(3, 6), V(4, 4), V(5, 50), V(6, 300),
                                                M(7, [V(1, 1767225602), S(2, "sold"), V(3, 1), V(4, 300)])])]))
    # 2 is no details kind: it stays unset and nothing more is read.
    steps.append(msg(203, u32(102) + u8(2), [V(1, 102)]))
    case("store, balances and transactions", *steps)


def bestiary():
    steps = []
    steps.append(msg(213, u16(2) + text("Amphibics") + u16(12) + u16(3) + text("Bosses") + u16(4) + u16(0),
                     [M(1, [S(1, "Amphibics"), V(2, 12), V(3, 3)]), M(1, [S(1, "Bosses"), V(2, 4), V(3, 0)])]))
    steps.append(msg(214, text("Amphibics") + u16(2) + u16(17) + u8(0) + u16(18) + u8(4) + u8(2),
                     [S(1, "Amphibics"), M(2, [V(1, 17), V(2, 0)]), M(2, [V(1, 18), V(2, 4), V(3, 2)])]))
    def race_head(progress):
        return u16(18) + text("Frog") + u8(progress) + u32(5) + u16(25) + u16(250) + u16(500)

    head_fields = [V(1, 18), S(2, "Frog"), V(4, 5), V(5, 25), V(6, 250), V(7, 500)]
    steps.append(msg(215, race_head(0), head_fields + [V(3, 0)]))
    m_wire, m = decimal(2, 2147483647 + 1250)
    full = race_head(4)
    full += (u8(2) + u8(1) + u8(2) + u16(PLAIN) + u8(3) + boolean(False) + text("torch") + u8(1)
             + u16(0) + u8(4) + boolean(True)
             + u16(15) + u8(1) + boolean(True) + u32(120) + u32(90) + u16(200) + u16(8) + m_wire
             + u8(2) + u8(1) + s16(-10) + u8(4) + s16(25) + texts(u16, ["swamp", "river"])
             + boolean(True) + u8(3) + u32(5000))
    steps.append(msg(215, full, head_fields + [
        V(3, 4), V(8, 2), V(9, 1),
        M(10, [V(1, PLAIN), S(2, "torch"), V(3, 1), V(4, 3), B(5, False)]), M(10, [V(1, 0), V(4, 4), B(5, True)]),
        V(11, 15), V(12, 1), B(13, True), V(14, 120), V(15, 90), V(16, 200), V(17, 8), D(18, m),
        M(19, [V(1, 1), V(2, -10)]), M(19, [V(1, 4), V(2, 25)]), S(20, "swamp"), S(20, "river"),
        M(21, [V(1, 3), M(7, [V(2, 5000)])])]))
    part = race_head(1) + u8(0) + u8(0) + u8(0)
    steps.append(msg(215, part, head_fields + [V(3, 1), V(8, 0), V(9, 0)]))
    part = (race_head(4) + u8(0) + u8(0) + u8(0) + u16(0) + u8(0)
            + boolean(False) + u32(0) + u32(0) + u16(0) + u16(0) + m_wire + u8(0) + u16(0) + boolean(False)
            + boolean(True))
    steps.append(msg(215, part, head_fields + [V(3, 4), V(8, 0), V(9, 0), V(11, 0), V(12, 0), B(13, False),
                                               V(14, 0), V(15, 0), V(16, 0), V(17, 0), D(18, m), B(22, True)]))
    steps.append(msg(216, s32(-4) + u8(2)
                     + u8(1) + text("Strike") + text("more damage") + u8(0) + u16(100) + boolean(True) + boolean(True)
                     + u16(18) + u32(50)
                     + u8(2) + text("Guard") + text("less damage") + u8(1) + u16(200) + boolean(False)
                     + boolean(False) + u8(254) + u16(2) + u16(17) + u16(18),
                     [V(1, -4), M(2, [V(1, 1), S(2, "Strike"), S(3, "more damage"), V(4, 0), V(5, 100), B(6, True),
                                      M(7, [V(1, 18), V(2, 50)])]),
                      M(2, [V(1, 2), S(2, "Guard"), S(3, "less damage"), V(4, 1), V(5, 200), B(6, False)]),
                      V(3, 254), V(4, 17), V(4, 18)]))
    steps.append(msg(216, s32(0) + u8(0) + u8(255) + u16(0), [V(1, 0)]))
    steps.append(msg(217, u16(18), [V(1, 18)]))
    steps.append(msg(185, u8(1) + u8(1) + u16(18) + u32(7) + u16(5) + u16(25) + u16(50) + boolean(False),
                     [V(1, 1), M(2, [V(1, 18), V(2, 7), V(3, 5), V(4, 25), V(5, 50), B(6, False)])]))
    values = list(range(1, 19))
    steps.append(msg(97, b"".join(u16(v) for v in values),
                     [M(n + 1, [V(1, values[3 * n]), V(2, values[3 * n + 1]), V(3, values[3 * n + 2])])
                      for n in range(6)]))
    steps.append(msg(115, u16(1) + u32(900) + u8(2) + u32(12) + u8(3) + boolean(True),
                     [M(1, [M(1, [V(1, 900), V(4, 2)]), V(2, 12), V(3, 3), B(4, True)])]))
    occupied = boolean(True) + u32(900) + u8(1) + u32(3) + u16(25) + u8(5) + u8(2) + u32(1000) + boolean(True)
    occupied_fields = [B(1, True), M(2, [V(1, 900), V(4, 1)]), V(3, 3), V(4, 25), V(5, 5), V(6, 2), V(7, 1000),
                       B(8, True)]
    steps.append(msg(98, u32(100) + u32(200) + u16(5) + u16(6) + occupied + boolean(False) + u32(700)
                     + boolean(True) + u32(0) + boolean(True) + u16(2) + u32(901) + u8(0) + u32(902) + u8(2),
                     [V(3, 100), V(4, 200), V(5, 5), V(6, 6), M(7, occupied_fields), M(8, [B(1, False), V(9, 700)]),
                      M(9, [B(1, True), M(2, [V(1, 0)])]), M(10, [V(1, 901), V(4, 0)]), M(10, [V(1, 902), V(4, 2)])]))
    steps.append(msg(98, u32(1) + u32(2) + u16(3) + u16(4) + boolean(False) + u32(1) + boolean(False) + u32(2)
                     + boolean(False) + u32(3) + boolean(False),
                     [V(3, 1), V(4, 2), V(5, 3), V(6, 4), M(7, [B(1, False), V(9, 1)]), M(8, [B(1, False), V(9, 2)]),
                      M(9, [B(1, False), V(9, 3)])]))
    steps.append(msg(119, u32(0x10000123) + u8(3), [M(1, [V(1, 0x10000123), V(2, 0x10000123), V(20, 3)])]))
    o_wire, o = with_type(item(UPGRADEABLE, tier=1))
    steps.append(msg(118, u8(0) + u8(1) + u32(0) + u8(1) + text("sword") + o_wire + u8(2) + u16(5) + u16(6)
                     + u8(1) + text("Attack") + text("40"),
                     [V(1, 0), V(2, 1), V(3, 0), M(4, [M(1, o), S(2, "sword"), V(3, 5), V(3, 6),
                                                         M(4, [S(1, "Attack"), S(2, "40")])])]))
    p_wire, p = with_type(item(PLAIN))
    ow, of = full_outfit(128, (1, 2, 3, 4), 1)
    steps.append(msg(118, u8(1) + u8(0) + u32(0x10000124) + u8(1) + u8(6) + text("shield") + p_wire + u8(0) + u8(0)
                     + text("Anna") + ow + u8(1) + text("Level") + text("80"),
                     [V(1, 1), V(2, 0), V(3, 0x10000124), M(4, [M(1, p), S(2, "shield"), V(5, 6)]),
                      M(4, [S(2, "Anna"), M(4, [S(1, "Level"), S(2, "80")]), M(6, of)])]))
    steps.append(msg(230, u32(900), [V(1, 900)]))
    case("bestiary, bosstiary, boss slots and inspection", *steps)


def character_info():
    steps = []

    def page(kind, body, fields):
        steps.append(msg(218, u8(kind) + u8(0) + body, [V(1, kind), V(2, 0)] + fields))

    steps.append(msg(218, u8(3) + u8(2), [V(1, 3), V(2, 2)]))
    steps.append(msg(218, u8(12) + u8(0), [V(1, 12), V(2, 0)]))
    ow, of = full_outfit(128, (10, 20, 30, 40), 3)
    page(0, text("Anna") + text("Knight") + u16(120) + ow + boolean(True) + text("Champion"),
         [M(3, [S(1, "Anna"), S(2, "Knight"), V(3, 120), M(4, of), B(6, True), S(7, "Champion")])])

    sw, sf = skill_info(80, 78, 79, 4321)
    general = (u64(123456789) + u16(120) + u8(55) + u16(1) + u16(2) + u16(3) + u16(4) + u16(5) + boolean(True)
               + u32(1000) + u32(1200) + u32(300) + u32(400) + u8(9) + u16(2520) + u16(60) + u16(300)
               + u16(11) + u16(12) + u32(5000) + u32(4800) + u32(700)
               + u8(1) + u8(8) + sw + u8(2) + u8(1) + s16(-5) + u8(3) + s16(7))
    page(1, general, [M(4, [V(2, 123456789), V(1, 120), V(3, 55), V(4, 1), V(6, 2), V(7, 3), V(8, 4), V(9, 5),
                            B(10, True), V(11, 1000), V(12, 1200), V(13, 300), V(14, 400), V(17, 9), V(18, 2520),
                            V(19, 60), V(20, 300), M(21, [V(1, 11), V(2, 12)]), M(15, [V(1, 5000), V(2, 4800)]),
                            V(16, 700), M(22, [V(1, 8), M(2, sf)]), M(23, [V(1, 1), V(2, -5)]),
                            M(23, [V(1, 3), V(2, 7)])])])
    m_wire, m = decimal(1, 2147483647 + 155)
    combat = b""
    combat_fields = []
    for index, number in enumerate((11, 12, 14, 16, 17, 18, 19, 20)):
        combat += u16(100 * index + 1) + u16(50 * index)
        combat_fields.append(M(number, [F(1, (100 * index + 1) / 100), F(2, 50 * index / 100)]))
    for number in range(22, 31):
        combat += u16(number * 3)
        combat_fields.append(V(number, number * 3))
    combat += (u8(5) + u8(7) + u16(45) + u8(1) + u8(10) + u8(4) + u16(30) + u16(28) + m_wire
               + u8(1) + u8(6) + s16(-20) + u8(1) + u16(PLAIN) + u16(600))
    combat_fields += [V(1, 5), V(2, 7), V(3, 45), V(4, 1), V(5, 10), V(6, 4), V(7, 30), V(8, 28), D(9, m),
                      M(10, [V(1, 6), V(2, -20)]), M(21, [V(1, PLAIN), V(2, 600)])]
    page(2, combat, [M(5, combat_fields)])
    page(3, u16(1) + u16(3) + u16(1) + u32(1767225600) + text("Killed by a rat."),
         [M(6, [V(1, 1767225600), S(2, "Killed by a rat.")]), V(15, 1), V(16, 3)])
    page(4, u16(2) + u16(2) + u16(1) + u32(1767225601) + text("Bo") + u8(1),
         [M(7, [V(1, 1767225601), S(2, "Bo"), V(3, 1)]), V(15, 2), V(16, 2)])
    page(5, u16(90) + u16(2) + u16(2) + u16(7) + u32(1767225600) + boolean(False)
         + u16(8) + u32(1767225601) + boolean(True) + text("Hidden") + text("found it") + u8(2),
         [M(8, [V(1, 90), V(2, 2), M(3, [V(1, 7), V(2, 1767225600), B(3, False)]),
                M(3, [V(1, 8), V(2, 1767225601), B(3, True), S(4, "Hidden"), S(5, "found it"), V(6, 2)])])])
    items = b""
    item_fields = []
    for number in range(1, 6):
        if number == 2:
            items += u16(0)
            continue
        items += u16(2) + u16(UPGRADEABLE) + u8(number) + u32(number) + u16(PLAIN) + u32(10 * number)
        item_fields += [M(number, [V(1, UPGRADEABLE), V(2, number), V(3, number)]),
                        M(number, [V(1, PLAIN), V(3, 10 * number)])]
    page(6, items, [M(9, item_fields)])
    page(7, u16(1) + u16(128) + text("Citizen") + u8(3) + u8(1) + u32(0) + u8(1) + u8(2) + u8(3) + u8(4)
         + u16(0) + u16(1) + u16(900) + text("Skin") + u8(2) + u32(77),
         [M(10, [M(1, [V(1, 128), S(2, "Citizen"), V(6, 3), V(5, 1), V(4, 0)]),
                 M(2, [V(1, 1), V(2, 2), V(3, 3), V(4, 4)]),
                 M(5, [V(1, 900), S(2, "Skin"), V(5, 2), V(4, 77)])])])
    # No outfits: no outfit colours; the mount's colours follow its list.
    page(7, u16(0) + u16(1) + u16(370) + text("Horse") + u8(0) + u32(0) + u8(5) + u8(6) + u8(7) + u8(8) + u16(0),
         [M(10, [M(3, [V(1, 370), S(2, "Horse"), V(5, 0), V(4, 0)]), M(4, [V(1, 5), V(2, 6), V(3, 7), V(4, 8)])])])
    page(8, u32(3600) + u32(1800) + u8(1) + text("Adventurer") + u8(2) + u8(3) + u8(5) + u8(1) + boolean(True)
         + u8(2) + u8(3) + u8(1) + u8(9) + u8(3) + u8(1) + text("Butler") + u8(1) + u16(1) + u16(PLAIN)
         + text("Lamp") + u8(4),
         [M(11, [V(1, 3600), V(2, 1800), M(3, [S(1, "Adventurer"), V(2, 2)]), V(4, 3), V(5, 5), V(6, 1),
                 B(7, True), V(8, 2), V(9, 1), V(9, 3), M(10, [S(1, "Butler"), V(2, 1)]),
                 M(11, [V(1, PLAIN), S(2, "Lamp"), V(3, 4)])])])
    e_wire, e = with_type(item(UPGRADEABLE, tier=2))
    ow, of = full_outfit(0, object_look=PLAIN)
    page(9, u8(1) + u8(1) + text("helmet") + e_wire + u8(1) + u16(9) + u8(0) + text("Anna") + ow + u8(1)
         + text("Level") + text("120"),
         [M(12, [M(1, e), S(2, "helmet"), V(3, 9), V(5, 1)]),
          M(12, [S(2, "Anna"), M(4, [S(1, "Level"), S(2, "120")]), M(6, of)])])
    page(10, boolean(False), [M(13, [B(1, False)])])
    page(10, boolean(True) + boolean(True) + boolean(False) + text("Loyal") + u8(1) + u32(4) + text("Badge"),
         [M(13, [B(1, True), B(2, True), B(3, False), S(4, "Loyal"), M(5, [V(1, 4), S(2, "Badge")])])])
    page(11, u8(2) + u8(1) + u8(2) + text("Hunter") + text("Hunts") + boolean(True) + boolean(False),
         [M(14, [V(1, 2), M(2, [V(1, 2), S(2, "Hunter"), S(3, "Hunts"), B(4, True), B(5, False)])])])
    case("cyclopedia character information", *steps)


def cyclopedia_map_and_houses():
    steps = []
    steps.append(msg(221, u8(0) + coord(100, 200, 7) + u8(3) + text("Temple"),
                     [M(1, [C(1, 100, 200, 7), V(2, 3), S(3, "Temple")])]))
    steps.append(msg(221, u8(1) + u16(2) + u16(10) + u8(1) + u8(37) + u16(11) + u8(3) + u8(100)
                     + u16(1) + u16(12) + u16(2) + u16(13) + u16(14),
                     [M(2, [M(1, [V(1, 10), V(2, 1), F(3, 37 / 100)]), M(1, [V(1, 11), V(2, 3), F(3, 1.0)]),
                            V(2, 12), V(3, 13), V(3, 14)])]))
    steps.append(msg(221, u8(2) + coord(1, 2, 3) + u8(1), [M(3, [C(1, 1, 2, 3), V(2, 1)])]))
    steps.append(msg(221, u8(3) + u16(40) + u8(2), [M(4, [V(1, 40), V(3, 2)])]))
    steps.append(msg(221, u8(4) + u16(41) + u8(1), [M(4, [V(2, 41), V(3, 1)])]))
    steps.append(msg(221, u8(5) + u16(42) + u8(4) + u8(2) + coord(5, 6, 7) + u8(0) + coord(8, 9, 6) + u8(1),
                     [M(5, [V(1, 42), V(2, 4), M(3, [C(1, 5, 6, 7), V(2, 0)]), M(3, [C(1, 8, 9, 6), V(2, 1)])])]))
    steps.append(msg(221, u8(6) + coord(10, 11, 12) + u8(2) + u16(17) + u16(18),
                     [M(6, [C(1, 10, 11, 12), V(2, 17), V(2, 18)])]))
    steps.append(msg(221, u8(7) + u8(2) + u16(43) + u8(1) + u16(17) + boolean(True) + u8(2) + u16(44) + u8(0),
                     [M(7, [V(1, 43), M(2, [V(1, 17), B(2, True), V(3, 2)])]), M(7, [V(1, 44)])]))
    steps.append(msg(221, u8(8) + u16(17) + boolean(False), [M(8, [V(1, 17), B(2, False)])]))
    steps.append(msg(221, u8(9) + u64(10 ** 12) + u8(1) + u16(45) + boolean(True) + u64(5000),
                     [M(9, [V(1, 10 ** 12), M(2, [V(1, 45), B(2, True), V(3, 5000)])])]))
    steps.append(msg(221, u8(10) + u16(46), [M(10, [V(1, 46)])]))
    steps.append(msg(221, u8(11), []))
    steps.append(msg(198, u32(1767225600) + u8(1) + u8(2) + u8(3) + u8(4) + u8(5) + u8(6) + u8(2) + u32(70)
                     + u32(71) + u16(1) + u32(72),
                     [V(1, 1767225600), V(2, 1), V(3, 2), V(4, 3), V(5, 4), V(6, 5), V(7, 6), V(8, 70), V(8, 71),
                      V(9, 72)]))
    houses = [
        # Auctioned, with a bidder and an own limit.
        (u32(1) + boolean(True) + u8(0) + text("Anna") + boolean(True) + u8(0) + u32(1767225600) + u64(5000)
         + u64(9000),
         [V(1, 1), B(2, True), V(3, 0), S(4, "Anna"), B(5, True), V(6, 0), V(7, 1767225600), V(8, 5000),
          V(9, 9000)]),
        # Auctioned without bidder and without limit.
        (u32(2) + boolean(True) + u8(0) + text("") + boolean(False) + u8(3),
         [V(1, 2), B(2, True), V(3, 0), S(4, ""), B(5, False), V(6, 3)]),
        (u32(3) + boolean(False) + u8(1), [V(1, 3), B(2, False), V(3, 1)]),
        # Rented, not one's own.
        (u32(4) + boolean(True) + u8(2) + text("Bo") + u32(1767225601) + boolean(False),
         [V(1, 4), B(2, True), V(3, 2), S(10, "Bo"), V(11, 1767225601), B(12, False)]),
        # Transfer pending, own house, offered to me.
        (u32(5) + boolean(True) + u8(3) + text("Cid") + u32(7) + boolean(True) + u8(1) + u8(2) + u32(8)
         + text("Dan") + boolean(True) + u64(600) + boolean(True) + u8(3) + u8(4) + u8(5),
         [V(1, 5), B(2, True), V(3, 3), S(10, "Cid"), V(11, 7), B(12, True), V(13, 1), V(14, 2), V(15, 8),
          S(16, "Dan"), B(17, True), V(18, 600), B(19, True), V(20, 3), V(21, 4), V(22, 5)]),
        # Move-out pending, not one's own: field 23 and nothing more.
        (u32(6) + boolean(True) + u8(4) + text("Eve") + u32(9) + boolean(False) + u32(10),
         [V(1, 6), B(2, True), V(3, 4), S(10, "Eve"), V(11, 9), B(12, False), V(23, 10)]),
        (u32(7) + boolean(True) + u8(4) + text("Eve") + u32(9) + boolean(True) + u8(1) + u8(2) + u32(10) + u8(6),
         [V(1, 7), B(2, True), V(3, 4), S(10, "Eve"), V(11, 9), B(12, True), V(13, 1), V(14, 2), V(23, 10),
          V(24, 6)]),
    ]
    steps.append(msg(199, u16(len(houses)) + b"".join(w for w, _ in houses), [M(1, f) for _, f in houses]))
    steps.append(msg(195, u32(5) + u8(1) + u8(0) + boolean(True), [V(1, 1), V(2, 5), V(3, 0), B(4, True)]))
    steps.append(msg(195, u32(5) + u8(1) + u8(2), [V(1, 1), V(2, 5), V(3, 2)]))
    steps.append(msg(195, u32(6) + u8(2) + u8(0), [V(1, 2), V(2, 6), V(3, 0)]))
    case("cyclopedia map and houses", *steps)


def name_and_outfit(name, look, colours=None, addons=0, object_look=0):
    w, f = full_outfit(look, colours, addons, object_look)
    return text(name) + w, [S(1, name), M(2, f)]


def prey_and_rewards():
    steps = []
    rat_w, rat = name_and_outfit("Rat", 21, (1, 2, 3, 4), 0)
    bug_w, bug = name_and_outfit("Bug", 0, object_look=0)
    tail = u32(300) + u8(1)
    tail_fields = [V(9, 300), V(10, 1)]
    steps.append(msg(232, u8(0) + u8(0) + u8(1) + tail, [V(1, 0), V(2, 0), V(3, 1)] + tail_fields))
    steps.append(msg(232, u8(1) + u8(1) + tail, [V(1, 1), V(2, 1)] + tail_fields))
    steps.append(msg(232, u8(2) + u8(2) + rat_w + u8(3) + u16(40) + u8(7) + u16(7200) + tail,
                     [V(1, 2), V(2, 2), M(4, rat), V(5, 3), V(6, 40), V(7, 7), V(8, 7200)] + tail_fields))
    steps.append(msg(232, u8(0) + u8(3) + u8(2) + rat_w + bug_w + tail,
                     [V(1, 0), V(2, 3), M(4, rat), M(4, bug)] + tail_fields))
    steps.append(msg(232, u8(1) + u8(4) + u8(1) + u16(20) + u8(2) + u8(1) + rat_w + tail,
                     [V(1, 1), V(2, 4), M(4, rat), V(5, 1), V(6, 20), V(7, 2)] + tail_fields))
    steps.append(msg(232, u8(2) + u8(5) + u16(2) + u16(17) + u16(18) + tail,
                     [V(1, 2), V(2, 5), V(11, 17), V(11, 18)] + tail_fields))
    steps.append(msg(232, u8(2) + u8(6) + u8(0) + u16(5) + u8(1) + u16(0) + tail,
                     [V(1, 2), V(2, 6), V(5, 0), V(6, 5), V(7, 1)] + tail_fields))
    steps.append(msg(231, u8(1) + u16(3600), [V(1, 1), V(2, 3600)]))
    steps.append(msg(233, u32(1) + u8(2) + u8(3) + u32(4) + u32(5) + u8(6) + u8(7),
                     [V(1, 1), V(2, 2), V(3, 3), V(4, 4), V(5, 5), V(6, 6), V(7, 7)]))
    steps.append(msg(186, u16(2) + u16(17) + u8(1) + u16(18) + u8(4) + u8(1) + u8(2) + u8(3) + u16(100) + u16(5)
                     + u16(400) + u16(20),
                     [M(1, [V(1, 17), V(2, 1)]), M(1, [V(1, 18), V(2, 4)]),
                      M(2, [V(1, 2), V(2, 3), M(3, [V(1, 100), V(2, 5)]), M(4, [V(1, 400), V(2, 20)])])]))
    steps.append(msg(187, u8(0) + u8(0) + u8(0) + u32(9), [V(1, 0), V(2, 0), V(3, 0), V(9, 9)]))
    steps.append(msg(187, u8(1) + u8(2) + u16(2) + u16(17) + boolean(True) + u16(18) + boolean(False) + u32(9),
                     [V(1, 1), V(2, 2), M(4, [V(1, 17), B(2, True)]), M(4, [V(1, 18), B(2, False)]), V(9, 9)]))
    steps.append(msg(187, u8(1) + u8(4) + u16(17) + boolean(True) + u16(400) + u16(120) + u8(3) + u32(9),
                     [V(1, 1), V(2, 4), M(4, [V(1, 17), B(2, False)]), B(5, True), V(6, 120), V(7, 400), V(8, 3),
                      V(9, 9)]))
    steps.append(msg(187, u8(1) + u8(1) + u32(9), [V(1, 1), V(2, 1), V(9, 9)]))

    def imbuement(iid):
        wire = (u32(iid) + text("Vampirism") + text("life leech") + text("Leech") + u16(3) + u32(72000)
                + boolean(True) + u8(1) + u16(PLAIN) + text("fang") + u16(25) + u32(5000) + u8(90) + u32(1000))
        fields = [V(1, iid), S(2, "Vampirism"), S(3, "life leech"), S(4, "Leech"), V(5, 3), V(6, 72000),
                  B(7, True), M(8, [M(1, [V(1, PLAIN), V(2, 25)]), S(2, "fang")]), V(9, 5000), V(10, 90),
                  V(11, 1000)]
        return wire, fields

    i1_w, i1 = imbuement(1)
    i2_w, i2 = imbuement(2)
    steps.append(msg(235, u16(UPGRADEABLE) + u8(2) + u8(2) + boolean(False) + boolean(True) + i1_w + u32(60)
                     + u32(15) + u16(1) + i2_w + u32(1) + u16(PLAIN) + u16(8),
                     [V(1, UPGRADEABLE), V(2, 2), M(3, [B(1, False)]),
                      M(3, [B(1, True), M(2, i1), V(3, 60), V(4, 15)]), M(4, i2),
                      M(5, [V(1, PLAIN), V(2, 8)])]))
    steps.append(msg(235, u16(PLAIN) + u8(0) + u16(0) + u32(0), [V(1, PLAIN)]))
    o_wire, o = with_type(item(UPGRADEABLE, tier=1))
    steps.append(msg(93, u8(1) + u8(1) + o_wire + u8(2) + boolean(True) + text("Strike") + u16(4) + u32(500)
                     + boolean(True) + boolean(False),
                     [M(1, [V(1, 1), M(2, o), M(3, [B(1, True), S(2, "Strike"), V(3, 4), V(4, 500), B(5, True)]),
                            M(3, [B(1, False)])])]))
    head = boolean(True) + u32(1767225600) + u8(3)
    head_fields = [B(1, True), V(2, 1767225600), V(3, 3)]
    steps.append(msg(226, head + u8(0) + u8(0) + u16(4), head_fields + [V(4, 0), V(6, 0), V(9, 4)]))
    steps.append(msg(226, head + u8(2) + text("Come back later.") + u8(2) + u32(1767230000) + u16(1) + u16(5),
                     head_fields + [V(4, 2), S(5, "Come back later."), V(6, 2), V(7, 1767230000), V(8, 1),
                                    V(9, 5)]))
    steps.append(msg(226, head + u8(1) + text("") + u8(1) + u16(2) + u16(6),
                     head_fields + [V(4, 1), S(5, ""), V(6, 1), V(8, 2), V(9, 6)]))
    pick = (u8(1) + u8(2) + u8(2) + u16(PLAIN) + text("torch") + u32(50) + u16(CUMULATIVE) + text("coins")
            + u32(10))
    pick_fields = [V(1, 1), V(2, 2), M(3, [M(1, [V(1, PLAIN)]), S(2, "torch"), V(3, 50)]),
                   M(3, [M(1, [V(1, CUMULATIVE)]), S(2, "coins"), V(3, 10)])]
    fixed = (u8(2) + u8(5) + u8(2) + u8(3) + u8(1) + u16(PLAIN) + text("torch") + u8(2) + u8(4) + u8(2) + u8(4)
             + u8(3) + u16(30))
    fixed_fields = [V(1, 2), M(3, [M(1, [V(1, PLAIN)]), S(2, "torch"), V(4, 2)]), V(4, 7), V(5, 30)]
    empty = u8(2) + u8(0)
    empty_fields = [V(1, 2), V(4, 0), V(5, 0)]
    steps.append(msg(228, u8(2) + pick + fixed + empty + u8(3) + u8(1) + text("Regeneration") + u8(2) + u8(7),
                     [M(1, [M(1, pick_fields), M(2, fixed_fields)]), M(1, [M(1, empty_fields), M(2, [])]),
                      M(2, [S(1, "Regeneration"), V(2, 2)]), V(3, 7)]))
    steps.append(msg(229, u8(2) + u32(1767225600) + u8(0) + text("collected") + u16(3) + u32(1767225601) + u8(2)
                     + text("joker") + u16(0),
                     [M(1, [V(1, 1767225600), V(2, 0), S(3, "collected"), V(4, 3)]),
                      M(1, [V(1, 1767225601), V(2, 2), S(3, "joker"), V(4, 0)])]))
    steps.append(msg(222, boolean(True), [B(1, True)]))
    steps.append(msg(169, boolean(True) + boolean(False) + text("Resting"), [B(1, True), B(2, False),
                                                                             S(3, "Resting")]))
    case("prey, hunting tasks, imbuing and daily rewards", *steps)


def available(look, name, addons, state, offer=None, with_addons=True):
    wire = u16(look) + text(name)
    fields = [V(1, look), S(2, name)]
    if with_addons:
        wire += u8(addons)
        fields.append(V(6, addons))
    wire += u8(state)
    fields.append(V(3, state))
    if state == 1:
        wire += u32(offer)
        fields.append(V(4, offer))
    return wire, fields


def socket_configuration(x, y, z, type_id, stack, show_socket, show_outfit, direction):
    wire = coord(x, y, z) + u16(type_id) + u8(stack) + boolean(show_socket) + boolean(show_outfit) + u8(direction)
    return wire, [M(1, [C(1, x, y, z), V(2, stack), V(3, type_id)]), B(2, show_socket), B(3, show_outfit),
                  V(4, direction)]


def outfits_and_quests():
    steps = []
    head_w, head_f = outfit(128, (1, 2, 3, 4), 3, with_object_look=False)
    mount_wire = u16(368) + u8(0) + u8(0) + u8(0) + u8(0)
    mount_fields = [V(1, 368), M(2, [V(1, 0), V(2, 0), V(3, 0), V(4, 0)])]
    a1 = available(128, "Citizen", 3, 0)
    a2 = available(136, "Noble", 0, 1, 4711)
    m1 = available(368, "Horse", 0, 2, with_addons=False)
    s1 = available(900, "Skin", 0, 1, 12, with_addons=False)
    lists = (u16(2) + a1[0] + a2[0] + u16(1) + m1[0] + u16(1) + s1[0])
    list_fields = [M(4, a1[1]), M(4, a2[1]), M(5, m1[1]), M(6, s1[1])]
    base = head_w + mount_wire + u16(5) + lists
    base_fields = [M(1, head_f), M(2, mount_fields), V(3, 5)] + list_fields
    steps.append(msg(200, base + u8(0) + boolean(True) + boolean(False),
                     base_fields + [V(7, 0), B(8, True), B(12, False)]))
    steps.append(msg(200, base + u8(3) + boolean(False) + u32(99),
                     base_fields + [V(7, 3), B(8, False), V(9, 99)]))
    steps.append(msg(200, base + u8(4) + boolean(False) + u16(1) + u16(128) + u16(136),
                     base_fields + [V(7, 4), B(8, False), M(10, [V(1, 128), V(2, 136)])]))
    sw, sf = socket_configuration(100, 200, 7, 35973, 2, True, False, 3)
    steps.append(msg(200, base + u8(5) + boolean(False) + u16(0) + sw,
                     base_fields + [V(7, 5), B(8, False), M(11, sf)]))
    steps.append(msg(200, base + u8(1) + boolean(True), base_fields + [V(7, 1), B(8, True)]))

    pw, pf = full_outfit(0, object_look=PLAIN)
    sk_w, sk_f = full_outfit(21, (5, 6, 7, 8), 0)
    sw, sf = socket_configuration(101, 201, 6, 35973, 1, False, True, 0)
    steps.append(msg(194, pw + u16(17) + boolean(True) + u16(1) + u16(18) + text("Frog") + sk_w + sw,
                     [M(1, pf), V(2, 17), M(3, [V(1, 18), S(2, "Frog"), M(3, sk_f)]), M(4, sf)]))
    steps.append(msg(194, pw + u16(17) + boolean(False) + u16(2) + u16(18) + u16(19) + sw,
                     [M(1, pf), V(2, 17), M(3, [V(1, 18)]), M(3, [V(1, 19)]), M(4, sf)]))
    steps.append(msg(176, u32(1) + u32(2) + u32(3) + texts(u16, ["a"]) + texts(u16, []) + texts(u16, ["b", "c"])
                     + u16(7) + u16(8) + u16(9) + u16(10) + u16(11) + u16(12) + texts(u16, ["d"])
                     + texts(u16, ["e"]) + texts(u16, []),
                     [V(1, 1), V(2, 2), V(3, 3), S(4, "a"), S(6, "b"), S(6, "c"), V(7, 7), V(8, 8), V(9, 9),
                      V(10, 10), V(11, 11), V(12, 12), S(13, "d"), S(14, "e")]))
    steps.append(msg(156, u16(3) + u8(2), [V(1, 1), V(1, 2), V(2, 2)]))
    steps.append(msg(156, u16(0x1FF) + u8(3), [V(1, v) for v in (1, 32, 64, 16, 4, 8, 2, 128, 256)] + [V(2, 3)]))
    steps.append(msg(156, u16(0) + u8(1), [V(2, 1)]))
    steps.append(msg(155, u8(2) + u16(1) + u8(1) + u8(0) + u16(256) + u8(0) + u8(2) + boolean(True)
                     + u8(30) + u8(10) + u8(20) + u8(15) + u8(255) + u8(57) + boolean(False) + boolean(True)
                     + u8(1) + u32(1767225600) + u8(3) + text("bought"),
                     [M(1, [V(1, 1), V(2, 1), V(3, 0)]), M(1, [V(1, 256), V(2, 0), V(3, 2)]), B(2, True),
                      V(3, 30), V(4, 10), V(5, 20), V(6, 15), V(7, 100), V(8, 57), V(9, 100), V(10, 5),
                      B(11, False), B(12, True), M(13, [V(1, 1767225600), V(2, 3), S(3, "bought")])]))
    steps.append(msg(240, u16(2) + u16(1) + text("The Beginning") + boolean(True) + u16(2) + text("Later")
                     + boolean(False),
                     [M(1, [V(1, 1), S(2, "The Beginning"), B(3, True)]),
                      M(1, [V(1, 2), S(2, "Later"), B(3, False)])]))
    steps.append(msg(241, u16(1) + u8(1) + u16(10) + text("Find the key") + text("It is somewhere."),
                     [V(1, 1), M(2, [V(1, 10), S(2, "Find the key"), S(3, "It is somewhere.")])]))
    steps.append(msg(208, boolean(True) + u8(3) + u8(2) + u16(10) + text("Line") + text("Mission") + text("Do it")
                     + u16(11) + text("Line") + text("Other") + text(""),
                     [B(1, True), V(2, 3), M(3, [V(1, 10), S(2, "Line"), S(3, "Mission"), S(4, "Do it")]),
                      M(3, [V(1, 11), S(2, "Line"), S(3, "Other"), S(4, "")])]))
    steps.append(msg(208, boolean(False) + u16(12) + text("Mission") + text("Done"),
                     [M(3, [V(1, 12), S(3, "Mission"), S(4, "Done")])]))
    steps.append(msg(202, boolean(True) + boolean(False) + boolean(True) + boolean(False) + boolean(True)
                     + boolean(False) + texts(u16, ["Anna"]) + texts(u16, []) + texts(u16, ["Guild A", "Guild B"])
                     + texts(u16, ["Old Guild"]),
                     [M(1, [B(1, True), B(2, False), B(3, True), B(4, False), B(5, True), B(6, False), S(7, "Anna"),
                            S(9, "Guild A"), S(9, "Guild B"), S(10, "Old Guild")])]))
    steps.append(msg(219, u32(0x80000001) + u32(0x40000002), [V(1, 0x80000001), V(2, 0x40000002)]))
    case("outfits, podiums, blessings, quests, exiva options and hirelings", *steps)


def team_settings(activity, first=0, second=0):
    wire = u16(100) + u16(200) + u8(3) + u16(5) + u16(2) + u32(1767225600) + u8(activity)
    fields = [V(1, 100), V(2, 200), V(3, 3), V(4, 5), V(5, 2), V(6, 1767225600)]
    act = [V(1, activity)]
    if activity == 1:
        wire += u16(first)
        act.append(V(4, first))
    elif activity == 2:
        wire += u16(first) + u16(second)
        act += [V(2, first), V(3, second)]
    elif activity == 3:
        wire += u16(first)
        act.append(V(5, first))
    return wire, fields + [M(7, act)]


def social():
    steps = []
    steps.append(msg(116, u8(0) + u8(2), [V(1, 0), M(2, [V(1, 2)])]))
    steps.append(msg(116, u8(0) + u8(1) + text("Try later."), [V(1, 0), M(2, [V(1, 1), S(2, "Try later.")])]))
    ow, of = full_outfit(128, (1, 2, 3, 4), 0)
    steps.append(msg(116, u8(2) + u16(1) + u32(7) + u32(0x10000123) + text("Anna") + text("Hero") + text("Aldora")
                     + text("Knight") + u16(120) + ow + u8(2) + u32(33),
                     [V(1, 2), M(3, [M(1, [V(1, 7), V(2, 0x10000123), S(3, "Anna"), B(4, True), S(5, "Hero"),
                                           S(6, "Aldora"), S(7, "Knight"), V(8, 120), M(10, of)]),
                                     V(2, 33), V(3, 2)])]))
    steps.append(msg(116, u8(3) + u16(1) + boolean(True) + u32(8) + text("Bo") + text("Scout") + text("Anna")
                     + u32(1767225600),
                     [V(1, 3), M(4, [M(1, [V(1, 8), S(3, "Bo"), B(4, True), S(5, "Scout")]), V(2, 1767225600),
                                     B(3, True), S(4, "Anna")])]))
    steps.append(msg(116, u8(4) + u16(1) + u32(9) + text("Cid") + u32(1767225601),
                     [V(1, 4), M(5, [M(1, [V(1, 9), S(3, "Cid"), B(4, True)]), V(2, 1767225601)])]))
    cw, cf = full_outfit(0, object_look=0)
    steps.append(msg(116, u8(5) + u32(10) + boolean(True) + boolean(False) + boolean(True) + boolean(True)
                     + u32(1767225602) + boolean(False) + text("Loyal") + u8(1) + u32(3) + text("Badge")
                     + u8(1) + u32(0x10000124) + text("Dan") + boolean(False) + text("") + text("Belka")
                     + text("Druid") + u16(50) + boolean(True) + cw,
                     [V(1, 5), M(6, [B(1, True), B(2, True), B(3, False), B(4, True), B(5, False), V(6, 10),
                                     V(7, 1767225602), S(8, "Loyal"), M(9, [V(1, 3), S(2, "Badge")]),
                                     M(10, [V(2, 0x10000124), S(3, "Dan"), B(4, False), S(5, ""), S(6, "Belka"),
                                            S(7, "Druid"), V(8, 50), B(9, True), M(10, cf)])])]))
    steps.append(msg(116, u8(5) + u32(11) + boolean(False) + boolean(False) + boolean(False) + u8(0),
                     [V(1, 5), M(6, [B(1, False), B(4, False), B(5, False), V(6, 11)])]))
    steps.append(msg(116, u8(6) + u8(1) + u32(4) + text("Explorer") + text("Saw it all") + boolean(True)
                     + boolean(False),
                     [V(1, 6), M(7, [V(1, 4), S(2, "Explorer"), S(3, "Saw it all"), B(4, True), B(5, False)])]))
    steps.append(msg(116, u8(8) + u8(1) + u8(3) + boolean(True) + boolean(False) + boolean(True),
                     [V(1, 8), M(8, [V(1, 3), B(2, True), B(3, False), B(4, True)])]))
    steps.append(msg(116, u8(7), [V(1, 7)]))
    steps.append(msg(210, u32(0x10000125) + text("Eve") + text("friend") + u32(2) + boolean(True) + u8(1) + u8(2)
                     + u8(1) + u8(3),
                     [M(1, [V(1, 0x10000125), S(2, "Eve"), S(3, "friend"), V(4, 2), B(5, True), V(6, 1), V(7, 1),
                            V(7, 3)])]))
    steps.append(msg(211, u32(0x10000125) + u8(5), [M(1, [V(1, 0x10000125), V(6, 5)])]))
    steps.append(msg(212, u8(2) + u8(1) + text("Friends") + boolean(False) + u8(4) + text("Guild") + boolean(True)
                     + u8(3),
                     [M(1, [V(1, 1), S(2, "Friends"), B(3, False)]), M(1, [V(1, 4), S(2, "Guild"), B(3, True)]),
                      V(2, 3)]))
    sw, sf = team_settings(2, 40, 41)
    steps.append(msg(44, u8(0) + sw + u16(1) + u32(0x10000126) + text("Fay") + u16(90) + u8(3) + u8(2),
                     [V(1, 0), M(2, sf), M(3, [V(1, 0x10000126), S(2, "Fay"), V(3, 90), V(4, 3), V(5, 2)])]))
    steps.append(msg(44, u8(1), [V(1, 1)]))
    t1w, t1f = team_settings(4)
    t2w, t2f = team_settings(1, 900)
    t3w, t3f = team_settings(3, 17)
    steps.append(msg(45, u8(0) + u16(3) + u32(1) + text("Gil") + t1w + u8(0) + u32(2) + text("Hal") + t2w + u8(4)
                     + u32(3) + text("Ida") + t3w + u8(1),
                     [V(1, 0), M(2, [V(1, 1), S(2, "Gil"), M(3, t1f), V(4, 0)]),
                      M(2, [V(1, 2), S(2, "Hal"), M(3, t2f), V(4, 4)]),
                      M(2, [V(1, 3), S(2, "Ida"), M(3, t3f), V(4, 1)])]))
    steps.append(msg(177, u8(1), [V(1, 1)]))
    steps.append(msg(177, u8(0) + texts(u8, ["Aldora", "Belka"]) + text("Aldora") + u8(2) + u8(0) + u8(4) + s8(-1)
                     + u8(2) + s32(-1) + text("All") + s32(4) + text("Druids") + s32(-1)
                     + u8(1) + u8(0) + text("Experience") + u8(0) + u16(1) + u16(20)
                     + u8(1) + u32(1) + text("Anna") + text("Loyal") + u8(12) + text("Aldora") + u16(500)
                     + boolean(True) + u64(123456789012) + s8(-1) + boolean(True) + u8(1) + u32(60),
                     [V(1, 0), S(2, "Aldora"), S(2, "Belka"), S(3, "Aldora"), V(4, 0), V(4, 4), V(5, -1),
                      M(6, [V(1, -1), S(2, "All")]), M(6, [V(1, 4), S(2, "Druids")]), V(7, -1),
                      M(8, [V(1, 0), S(2, "Experience")]), V(9, 0), V(10, 1), V(11, 20),
                      M(12, [V(1, 1), S(2, "Anna"), S(3, "Loyal"), V(4, 2), B(5, True), S(6, "Aldora"), V(7, 500),
                             B(8, True), V(9, 123456789012)]),
                      V(13, -1), B(14, True), V(15, 1), V(16, 60)]))
    case("friends, VIP list, team finder and highscores", *steps)


def forge():
    steps = []
    steps.append(msg(95, u32(0x10000123) + boolean(False), [V(1, 0x10000123)]))
    tiles = list(range(100, 136))
    steps.append(msg(95, u32(0x10000123) + boolean(True) + u8(1) + u8(4) + u16(10) + u16(2)
                     + b"".join(u16(t) for t in tiles) + u16(1) + u16(PLAIN) + u8(2) + u8(5) + u8(6)
                     + u8(3) + u8(1) + boolean(True) + u8(0) + u8(0) + u8(9)
                     + u8(2) + boolean(False) + u8(1) + u8(1) + u8(9) + u8(8)
                     + u8(3) + boolean(False) + u8(3) + u8(2) + u8(9) + u8(8) + u8(7),
                     [V(1, 0x10000123), V(2, 1), V(3, 4), V(4, 10), V(5, 2)] + [V(6, t) for t in tiles]
                     + [V(7, PLAIN), V(8, 5), V(8, 6),
                        M(9, [V(1, 1), B(2, True), V(3, 0), V(4, 0), V(5, 9)]),
                        M(9, [V(1, 2), B(2, False), V(3, 1), V(4, 1), V(5, 9), V(6, 8)]),
                        M(9, [V(1, 3), B(2, False), V(3, 3), V(4, 2), V(5, 9), V(6, 8), V(7, 7)])]))
    steps.append(msg(134, u8(2) + u8(1) + u8(2) + u8(0) + u64(100) + u8(1) + u64(200) + u8(4) + u8(0)
                     + u8(1) + u8(1) + u8(3) + u8(1) + u8(2) + u64(500) + u8(0)
                     + u8(1) + u8(2) + u8(3) + u8(4) + u16(5) + u16(6) + u8(7) + u8(8) + u8(9) + u8(10) + u8(11)
                     + u8(12) + u8(13),
                     [M(1, [V(1, 1), V(2, 0), V(3, 100)]), M(1, [V(1, 1), V(2, 1), V(3, 200)]),
                      V(2, 1), V(3, 2), V(4, 3), V(5, 4), V(6, 5), V(7, 6), V(8, 7), V(9, 8), V(10, 9), V(11, 10),
                      V(12, 11), V(13, 12), V(14, 13), M(15, [V(1, 1), V(2, 3)]), M(16, [V(1, 2), V(2, 500)])]))
    a_wire, a = up(UPGRADEABLE, 1)
    b_wire, b = up(PLAIN)
    steps.append(msg(135, u16(2) + u8(1) + a_wire + u16(2) + u8(0) + u16(1) + u8(1) + b_wire + u16(3)
                     + u8(1) + u16(1) + a_wire + u16(1) + u16(1) + u16(PLAIN) + u16(4) + u8(0) + u16(70),
                     [M(1, [M(1, [M(1, a), V(2, 2)])]), M(1, []), M(2, [M(1, [M(1, a), V(2, 1)]),
                                                                      M(2, [V(1, PLAIN), V(2, 4)])]),
                      V(3, 70), M(4, [M(1, [M(1, b), V(2, 3)])])]))
    steps.append(msg(136, u16(1) + u16(3) + u8(1) + u32(1767225600) + u8(2) + text("fused") + boolean(True),
                     [V(1, 1), V(2, 3), M(3, [V(1, 1767225600), V(2, 2), S(3, "fused"), B(4, True)])]))
    c_wire, c = up(UPGRADEABLE, 2)
    head = u8(0) + boolean(False) + boolean(True) + a_wire + c_wire
    head_fields = [V(1, 0), B(2, True), M(3, a), M(4, c), B(8, False)]
    steps.append(msg(138, head + u8(3), head_fields + [V(5, 3)]))
    steps.append(msg(138, head + u8(2) + u8(1), head_fields + [V(5, 2), V(6, 1)]))
    # Bonuses 4 to 8 name an object; both ends of that range.
    for bonus in (4, 6, 8):
        steps.append(msg(138, head + u8(bonus) + b_wire, head_fields + [V(5, bonus), M(7, b)]))
    steps.append(msg(138, head + u8(9), head_fields + [V(5, 9)]))
    case("skill wheel and exaltation forge", *steps)


def analysers():
    steps = []
    stats = u32(0x10000123) + boolean(True) + u64(1000) + u64(200) + u64(30000) + u64(4000)
    stats_fields = [V(1, 0x10000123), B(2, True), V(3, 1000), V(4, 200), V(5, 30000), V(6, 4000)]
    steps.append(msg(43, u32(3600) + u32(0x10000123) + u8(1) + u8(1) + stats + boolean(False),
                     [V(1, 3600), V(2, 0x10000123), V(3, 1), M(4, stats_fields)]))
    steps.append(msg(43, u32(3600) + u32(0x10000123) + u8(0) + u8(1) + stats + boolean(True) + u8(1)
                     + u32(0x10000123) + text("Anna"),
                     [V(1, 3600), V(2, 0x10000123), V(3, 0), M(4, stats_fields),
                      M(5, [V(1, 0x10000123), S(2, "Anna")])]))
    steps.append(msg(43, u32(1) + u32(2) + u8(0) + u8(0) + boolean(True) + u8(0), [V(1, 1), V(2, 2), V(3, 0)]))
    steps.append(msg(204, u8(0) + u32(150), [V(1, 0), V(2, 150)]))
    steps.append(msg(204, u8(1) + u32(300) + u8(3), [V(1, 1), V(2, 300), V(3, 3)]))
    steps.append(msg(204, u8(2) + u32(45) + u8(11) + text("a dragon"), [V(1, 2), V(2, 45), V(3, 11),
                                                                        S(4, "a dragon")]))
    steps.append(msg(205, u16(2) + u16(UPGRADEABLE) + u8(3) + u64(90000) + u16(PLAIN) + u64(12),
                     [M(1, [V(1, UPGRADEABLE), V(2, 90000), V(3, 3)]), M(1, [V(1, PLAIN), V(2, 12)])]))
    steps.append(msg(206, u16(PLAIN), [V(1, PLAIN)]))
    o_wire, o = with_type(item(CUMULATIVE, count=17))
    steps.append(msg(207, o_wire + text("gold coins"), [M(1, o), S(2, "gold coins")]))
    nw, nf = name_and_outfit("Dragon", 34, (0, 0, 0, 0), 0)
    l1_wire, l1 = with_type(item(CUMULATIVE, count=80))
    l2_wire, l2 = with_type(item(UPGRADEABLE, tier=0))
    steps.append(msg(209, nw + u8(2) + l1_wire + l2_wire, [M(1, nf), M(2, l1), M(2, l2)]))
    steps.append(msg(209, nw + u8(0), [M(1, nf)]))
    case("hunting analysers and trackers", *steps)


# ---------------------------------------------------------------------------
# Long bodies: the lists of a busy session at full length (see long_case in
# serverbodies.py: checked whole, never cut at every length).

long_cases = []


def long_case(name, *steps):
    long_cases.append({"name": name, "steps": [{"wire": w.hex(), "expected": e.hex()} for w, e in steps]})


def any_object(index):
    """One object of every category in turn, with its own type id."""
    return with_type([item(PLAIN + index % 5), item(CUMULATIVE, count=index % 100 + 1),
                      item(LIQUID, liquid=index % 10), item(UPGRADEABLE, tier=index % 4),
                      item(CONTAINER, flags=2, content=index % 20), item(3097, wear=index, flag=True),
                      item(3049, seconds=index * 10, flag=False)][index % 7])


def long_lists():
    steps = []
    bag_wire, bag = with_type(item(CONTAINER, flags=3, loot=1, content=255))
    objects = [any_object(i) for i in range(255)]
    categories = [(i, "Category %d" % i) for i in range(30)]
    wire = (u8(7) + bag_wire + text("Bottomless bag") + u8(255) + boolean(True) + boolean(True)
            + boolean(False) + boolean(True) + u16(255) + u16(0) + u8(len(objects))
            + b"".join(w for w, _ in objects) + u8(4) + u8(len(categories))
            + b"".join(u8(i) + text(n) for i, n in categories))
    fields = ([V(1, 7), M(2, bag), S(3, "Bottomless bag"), V(4, 255), B(5, True), B(6, True), B(7, False),
               B(8, True), V(9, 255), V(10, 0), V(12, 4)] + [M(11, f) for _, f in objects]
              + [M(13, [V(1, i), S(2, n)]) for i, n in categories])
    steps.append(msg(110, wire, fields))

    wire = text("Merchant of everything") + u16(0) + text("") + u16(600)
    offers = []
    for index in range(600):
        type_id = (CUMULATIVE, LIQUID, PLAIN + index)[index % 3]
        value, name = index % 256, "ware number %d" % index
        weight, buy, sell = index * 7, index * 3, index
        wire += u16(type_id) + u8(value) + text(name) + u32(weight) + u32(buy) + u32(sell)
        instance = [V(1, type_id)]
        if type_id == CUMULATIVE:
            instance.append(M(101, [V(2, value)]))
        elif type_id == LIQUID:
            instance.append(M(102, [V(2, value)]))
        offers.append(M(2, [M(1, instance), S(2, name), V(3, weight), V(4, sell), V(5, buy)]))
    steps.append(msg(122, wire, [S(1, "Merchant of everything"), V(3, 0), S(4, "")] + offers))

    steps.append(msg(125, text("Anna") + u8(255) + b"".join(w for w, _ in objects),
                     [S(1, "Anna")] + [M(2, f) for _, f in objects]))

    a_wire, a = up(UPGRADEABLE, 2)

    def offers_of(field, count, first):
        wire, fields = u32(count), []
        for index in range(first, first + count):
            name = "Trader %d" % index
            wire += u32(1767225600 + index) + u16(index % 65536) + u16(index % 100 + 1) + u64(index * 1000) + text(name)
            fields.append(M(field, [M(1, [V(1, 1767225600 + index), V(2, index % 65536)]), M(2, a),
                                    V(3, index % 100 + 1), V(4, index * 1000), S(6, name)]))
        return wire, fields
    buy_wire, buy = offers_of(3, 400, 0)
    sell_wire, sell = offers_of(4, 400, 400)
    steps.append(msg(249, u8(3) + a_wire + buy_wire + sell_wire, [V(1, 3), M(2, a)] + buy + sell))
    long_case("long containers, trade lists and market offers", *steps)


# ---------------------------------------------------------------------------
# The stand-in's cyclopedia (tools/standin/cyclopedia.py) as it answers each
# request, and its edge scenario; the expected fields follow the body
# layouts, values outside a closed enumeration left unset.

DAMAGE_TYPES = range(12)            # physical .. agony


def standin_cyclopedia():
    import cyclopedia as cy
    import protocol as standin_protocol
    import scenario as standin_scenario
    ids = standin_protocol.load_ids()
    character = standin_scenario.CHARACTERS[0]
    out = []
    model = cy.Cyclopedia(character, ids, out.append, clock=lambda: 1800000000)

    def ask(message):
        del out[:]
        model.handle(cy.parse(message))
        return b"".join(out)

    def split(data, *lengths):
        """The messages of one answer, cut at the given lengths."""
        parts, at = [], 0
        for length in lengths:
            parts.append(data[at:at + length])
            at += length
        if at != len(data):
            raise AssertionError("the answer has %d bytes more than its messages" % (len(data) - at))
        return parts

    def outfit_fields(look, colours, addons):
        return full_outfit(look, colours, addons)[1]

    def charms_fields():
        fields = [V(1, model.charm_points)]
        for charm, name, description, kind, price in cy.CHARMS:
            entry = [V(1, charm), S(2, name), S(3, description), V(4, kind), V(5, price),
                     B(6, charm in model.unlocked)]
            if charm in model.assigned:
                entry.append(M(7, [V(1, model.assigned[charm]), V(2, cy.CHARM_REMOVAL_PRICE)]))
            fields.append(M(2, entry))
        return fields + [V(4, race) for race in (1, 6)]

    # --- bestiary and charms
    steps = []
    data = ask(bytes([225]))
    summary = sm.monster_cyclopedia(cy.classification_summary())
    charms = sm.monster_cyclopedia_bonus_effects(model.charm_points, [], 255, [])
    first, second, third = split(data, len(summary), len(data) - len(summary) - 6, 6)
    steps.append(sent(first, [M(1, [S(1, "Beasts"), V(2, 5), V(3, 4)]), M(1, [S(1, "Undead"), V(2, 2), V(3, 1)]),
                              M(1, [S(1, "Amphibics"), V(2, 1), V(3, 1)])]))
    steps.append(sent(second, charms_fields()))
    steps.append(sent(third, [V(1, 30), V(3, cy.CHARM_POINTS)]))
    steps.append(sent(ask(bytes([226, 0]) + text("Beasts")),
                      [S(1, "Beasts")] + [M(2, [V(1, race), V(2, state)] + ([V(3, state % 3)] if state else []))
                                          for race, state in ((1, 4), (2, 3), (3, 2), (4, 1), (5, 0))]))
    loot = [M(10, [V(1, 130), S(2, "gold coin"), V(3, 1), V(4, 0), B(5, False)]),
            M(10, [V(1, 189), S(2, "light rune"), V(3, 0), V(4, 3), B(5, True)]),
            M(10, [V(1, 0), V(4, 4), B(5, False)])]
    for race, classification, state, kills in ((5, "Beasts", 0, 0), (4, "Beasts", 1, 2), (3, "Beasts", 2, 12),
                                               (2, "Beasts", 3, 40), (1, "Beasts", 4, 260), (6, "Undead", 4, 51)):
        fields = [V(1, race), S(2, classification), V(3, state), V(4, kills), V(5, 5), V(6, 25), V(7, 50)]
        if state >= 1:
            fields += [V(8, race % 6), V(9, race % 4)] + loot
        if state >= 2:
            fields += [V(11, 5 * race), V(12, race % 3), B(13, race % 2 == 1), V(14, 100 * race), V(15, 30 * race),
                       V(16, 100 + race), V(17, race), D(18, 1.25)]
        if state >= 3:
            fields += [M(19, [V(1, 0), V(2, 100)]), M(19, [V(1, 1), V(2, -10)]), M(19, [V(1, 11), V(2, 50)]),
                       S(20, "the lake shore"), S(20, "the maze")]
        if state == 4:
            fields += ([M(21, [V(1, 0), M(7, [V(2, cy.CHARM_REMOVAL_PRICE)])])] if race == 1 else [B(22, True)])
        steps.append(sent(ask(bytes([227, race, 0])), fields))
    # Unlocking Gut: the points drop by its price.
    data = ask(bytes([228, 3, 0]))
    steps.append(sent(data[:-6], charms_fields()))
    steps.append(sent(data[-6:], [V(1, 30), V(3, cy.CHARM_POINTS - 800)]))
    steps.append(sent(sm.monster_cyclopedia_new_details(cy.NEW_DETAILS_RACE), [V(1, 2)]))
    steps.append(sent(ask(bytes([42, 8, 0, 1])),
                      [V(1, 0)] + [M(2, [V(1, race), V(2, kills), V(3, 5), V(4, 25), V(5, 50), B(6, done)])
                                   for race, kills, done in ((1, 260, True), (8, 9, False))]))
    case("the stand-in's bestiary and charms", *steps)

    # --- character pages
    steps = []
    me = character["creature_id"]

    def page(number, fields, **request):
        extra = struct_pack("<HH", request["per_page"], request["list_page"]) if "per_page" in request else b""
        data = ask(bytes([229]) + struct_pack("<IB", request.get("character", me), number) + extra)
        steps.append(sent(data, [V(1, number), V(2, 0)] + fields))

    look, colours, addons = character["game_outfit"]
    page(0, [M(3, [S(1, "Aldo Vance"), S(2, "Knight"), V(3, 9), M(4, outfit_fields(look, colours, addons)),
                   B(6, True), S(7, "Lake Diver")])])

    def skill(a, b, c, h):
        return [V(1, a), V(2, b), V(3, c), F(4, h / 100)]

    page(1, [M(4, [V(2, 4200 * 9), V(1, 9), V(3, 55), V(4, 100), V(6, 50), V(7, 0), V(8, 2520), V(9, 60),
                   B(10, False), V(11, 185), V(12, 185), V(13, 90), V(14, 90), V(17, 100), V(18, 2520), V(19, 600),
                   V(20, 720), M(21, [V(1, 220), V(2, 220)]), M(15, [V(1, 470000), V(2, 450000)]), V(16, 400000),
                   M(22, [V(1, 1), M(2, skill(12, 10, 11, 4550))]), M(22, [V(1, 8), M(2, skill(20, 20, 0, 1000))]),
                   M(23, [V(1, 1), V(2, 2)]), M(23, [V(1, 7), V(2, -1)])])])
    combat = [M(number, [F(1, (100 * n + 1) / 100), F(2, 50 * n / 100)])
              for n, number in enumerate((11, 12, 14, 16, 17, 18, 19, 20))]
    combat += [V(number, 3 * number) for number in range(22, 31)]
    combat += [V(1, 5), V(2, 7), V(3, 45), V(4, 1), V(5, 10), V(6, 4), V(7, 30), V(8, 28), D(9, 15.5),
               M(10, [V(1, 6), V(2, -20)]), M(10, [V(1, 0), V(2, 5)]), M(21, [V(1, 189), V(2, 600)])]
    page(2, [M(5, combat)])
    page(3, [M(6, [V(1, when), S(2, cause)]) for when, cause in cy.DEATHS[23:]] + [V(15, 2), V(16, 2)],
         per_page=23, list_page=2)
    page(4, [M(7, [V(1, when), S(2, who), V(3, kind)]) for when, who, kind in cy.KILLS] + [V(15, 1), V(16, 1)],
         per_page=23, list_page=1)
    page(3, [V(15, 4), V(16, 2)], per_page=23, list_page=4)
    page(5, [M(8, [V(1, 35), V(2, 2), M(3, [V(1, 1), V(2, 1767225600), B(3, False)]),
                   M(3, [V(1, 4), V(2, 1767229200), B(3, True), S(4, "Lake Diver"), S(5, "Swam across the lake."),
                         V(6, 3)]),
                   M(3, [V(1, 9), V(2, 1767232800), B(3, True), S(4, "Rat Catcher"), S(5, "Caught a rat."),
                         V(6, 1)])])])
    page(6, [M(9, [M(1, [V(1, 130), V(3, 1234)]), M(3, [V(1, 189), V(3, 273)]), M(4, [V(1, 152), V(3, 1)])])])
    page(7, [M(10, [M(1, [V(1, 128), S(2, "Citizen"), V(6, 1), V(5, 0), V(4, 0)]),
                    M(1, [V(1, 129), S(2, "Wanderer"), V(6, 3), V(5, 1), V(4, 4711)]),
                    M(1, [V(1, 1102), S(2, "Crawler"), V(6, 0), V(5, 2), V(4, 0)]),
                    M(2, [V(1, 10), V(2, 20), V(3, 30), V(4, 40)]),
                    M(3, [V(1, 1180), S(2, "Pony"), V(5, 0), V(4, 0)]),
                    M(4, [V(1, 1), V(2, 2), V(3, 3), V(4, 4)]),
                    M(5, [V(1, 1103), S(2, "Boar Skin"), V(5, 0), V(4, 0)])])])
    page(8, [M(11, [V(1, 3600), V(2, 1800), M(3, [S(1, "Spiritual Shielding"), V(2, 2)]), V(4, 3), V(5, 5),
                    V(6, 1), B(7, True), V(8, 2), V(9, 1), V(9, 3), M(10, [S(1, "Butler"), V(2, 1)]),
                    M(11, [V(1, 130), S(2, "Gold Heap"), V(3, 4)])])])

    def worn(slot, name, type_id, count=None):
        thing = [V(1, type_id)] + ([M(101, [V(2, count)])] if count is not None else [])
        return M(12, [V(5, slot), S(2, name), M(1, thing), M(4, [S(1, "Weight"), S(2, "%d oz" % (10 * slot))])]
                 + ([V(3, 0), V(3, 0)] if slot == 1 else []))

    page(9, [worn(1, "leather helmet", 180), worn(2, "bone amulet", 181), worn(4, "chain armor", 182),
             worn(5, "wooden shield", 184),
             M(12, [S(2, "Aldo Vance"), M(6, outfit_fields(look, colours, addons)), M(4, [S(1, "Level"), S(2, "9")])])])
    page(10, [M(13, [B(1, True), B(2, True), B(3, False), S(4, "Standin account"), M(5, [V(1, 3), S(2, "Loyal")]),
                     M(5, [V(1, 7), S(2, "Veteran")])])])
    page(11, [M(14, [V(1, 1), M(2, [V(1, 1), S(2, "Lake Diver"), S(3, "Swam across the lake."), B(4, True),
                                    B(5, False)]),
                     M(2, [V(1, 2), S(2, "Rat Catcher"), S(3, "Caught a rat."), B(4, False), B(5, True)])])])
    page(12, [])
    lumen = cy.SECOND_PLAYER
    page(0, [M(3, [S(1, "Party Lumen"), S(2, "Druid"), V(3, 30), M(4, outfit_fields(128, (1, 2, 3, 4), 0)),
                   B(6, False), S(7, "")])], character=lumen)
    steps.append(sent(ask(bytes([229]) + struct_pack("<IB", lumen, 1)), [V(1, 1), V(2, 2)]))
    steps.append(sent(ask(bytes([229]) + struct_pack("<IB", 0x7777, 0)), [V(1, 0), V(2, 1)]))
    lumen_player = M(12, [S(2, "Party Lumen"), M(6, outfit_fields(128, (1, 2, 3, 4), 0)),
                          M(4, [S(1, "Level"), S(2, "30")]), M(4, [S(1, "Vocation"), S(2, "Druid")])])
    lumen_worn = [worn(1, "leather helmet", 180), worn(4, "chain armor", 182), worn(6, "short sword", 183)]
    page(9, lumen_worn + [lumen_player], character=lumen)
    # Inspection: an object's information (window 1), a worn object (window 0), the second player.
    steps.append(sent(ask(bytes([205, 3]) + struct_pack("<HB", 130, 0)),
                      [V(1, 0), V(2, 1), V(3, 0), M(4, [S(2, "gold coin"), M(1, [V(1, 130), M(101, [V(2, 1)])]),
                                                         M(4, [S(1, "Type"), S(2, "item")]),
                                                         M(4, [S(1, "Id"), S(2, "130")])])]))
    steps.append(sent(ask(bytes([205, 0]) + struct_pack("<HHB", 0xFFFF, 6, 0)),
                      [V(1, 0), V(2, 0), V(3, 0), M(4, [S(2, "short sword"), M(1, [V(1, 183)]),
                                                         M(4, [S(1, "Type"), S(2, "item")]),
                                                         M(4, [S(1, "Id"), S(2, "183")])])]))
    steps.append(sent(ask(bytes([206, 4]) + struct_pack("<I", lumen)),
                      [V(1, 1), V(2, 0), V(3, lumen)] + [M(4, f[2]) for f in lumen_worn]
                      + [M(4, lumen_player[2])]))
    steps.append(sent(ask(bytes([206, 2]) + struct_pack("<I", lumen)),
                      [M(1, [V(1, lumen), V(2, lumen), V(20, cy.INSPECTION_STATE_ALLOWS_ME)])]))
    case("the stand-in's character pages and inspection", *steps)

    # --- houses
    steps = []

    def house_fields(h):
        f = [V(1, h["id"]), B(2, h["rentable"]), V(3, h["state"])]
        if h["state"] == 0:
            f += [S(4, h["bidder"]), B(5, h["own_bid"]), V(6, h["bid_flags"])]
            if h["bidder"]:
                f += [V(7, h["bid_end"]), V(8, h["bid"])]
            if h["own_bid"]:
                f.append(V(9, h["limit"]))
        elif h["state"] in (2, 3, 4):
            f += [S(10, h["tenant"]), V(11, h["paid_until"]), B(12, h["own"])]
            if h["own"]:
                f += [V(13, h["own_values"][0]), V(14, h["own_values"][1])]
            if h["state"] == 3:
                f += [V(15, h["transfer_date"]), S(16, h["new_owner"]), B(17, h["accepted"]), V(18, h["price"]),
                      B(19, h["offered_to_me"])]
                if h["offered_to_me"]:
                    f += [V(20, h["offered_values"][0]), V(21, h["offered_values"][1])]
                if h["own"]:
                    f.append(V(22, h["own_flag"]))
            if h["state"] == 4:
                f.append(V(23, h["move_out_date"]))
                if h["own"]:
                    f.append(V(24, h["own_flag"]))
        return f

    static = [V(1, 200), V(2, 1), V(3, 0), V(4, 1), V(5, 3), V(6, 1), V(7, 2), V(8, cy.GUILD_HALL), V(9, cy.SHOP)]
    static_length = len(sm.cyclopedia_static_house_data(0, (0,) * 6, [0], [0]))
    for town in ("Oakford", "Saltmere", ""):
        data = ask(bytes([173, 0]) + text(town))
        houses = sorted((h for h in cy.initial_houses("Aldo Vance")
                         if (h["town"] == town if town else h.get("own") or h.get("offered_to_me"))),
                        key=lambda h: h["id"])
        steps.append(sent(data[:static_length], static))
        steps.append(sent(data[static_length:], [M(1, house_fields(h)) for h in houses]))
    data = ask(bytes([173, 1]) + struct_pack("<IQ", 101, 3000))
    bid = dict(cy.initial_houses("Aldo Vance")[1], bidder="Aldo Vance", own_bid=True, limit=3000, bid=1000,
               bid_end=cy.AUCTION_END)
    steps.append(sent(data[:8], [V(1, 1), V(2, 101), V(3, 0), B(4, False)]))
    steps.append(sent(data[8:], [M(1, house_fields(bid))]))
    steps.append(sent(ask(bytes([173, 1]) + struct_pack("<IQ", 100, 10)), [V(1, 1), V(2, 100), V(3, 5)]))
    data = ask(bytes([173, 2]) + struct_pack("<II", 200, 1801440000))
    moving = dict(cy.initial_houses("Aldo Vance")[3], state=4, move_out_date=1801440000, own_flag=0)
    steps.append(sent(data[:7], [V(1, 2), V(2, 200), V(3, 0)]))
    steps.append(sent(data[7:], [M(1, house_fields(moving))]))
    steps.append(sent(ask(bytes([173, 7]) + struct_pack("<I", 4242)), [V(1, 7), V(2, 4242), V(3, 1)]))
    case("the stand-in's houses and house actions", *steps)

    # --- bosstiary, slots and tracking
    steps = []
    data = ask(bytes([174]))
    static_data = sm.bosstiary_static_data(cy.BOSS_UNLOCK_KILLS, cy.BOSS_POINTS)
    listed = sm.bosstiary([(0, 0, 0, 0, False)] * 17)
    podium = sm.show_message_dialog(60, cy.PODIUM_TEXT)
    parts = split(data, len(static_data), len(listed), len(podium), len(data) - len(static_data) - len(listed)
                  - len(podium))
    kills = [tuple(k) for k in cy.BOSS_UNLOCK_KILLS]
    points = [tuple(p) for p in cy.BOSS_POINTS]
    steps.append(sent(parts[0], [M(n + 1, [V(1, a), V(2, b), V(3, c)]) for n, (a, b, c) in enumerate(kills + points)]))
    entries = []
    for n in range(17):
        boss, rarity, count = 5000 + n, n % 3, (0, 1, 2, 5, 16, 31)[n % 6]
        grade = sum(1 for needed in cy.BOSS_UNLOCK_KILLS[rarity] if count >= needed)
        entries.append(M(1, [M(1, [V(1, boss), V(4, rarity)]), V(2, count), V(3, grade), B(4, n in (0, 4))]))
    steps.append(sent(parts[1], entries))
    steps.append(sent(parts[2], [V(1, 60), S(2, cy.PODIUM_TEXT)]))
    # Dialog kind 20 is a value of the enumeration too.
    steps.append(sent(parts[3], [V(1, 20), S(2, cy.OTHER_DIALOG_TEXT)]))

    def occupied(race, rarity, kills_, loot_bonus, kill_bonus, grade, price, boosted):
        return [B(1, True), M(2, [V(1, race), V(4, rarity)]), V(3, kills_), V(4, loot_bonus), V(5, kill_bonus),
                V(6, grade), V(7, price), B(8, boosted)]

    selectable = [(5002, 2), (5004, 1), (5005, 2), (5008, 2), (5009, 0), (5010, 1), (5011, 2), (5014, 2),
                  (5015, 0)]
    steps.append(sent(ask(bytes([175])),
                      [V(3, 1500), V(4, 2500), V(5, 25), V(6, 30), M(7, occupied(5003, 0, 5, 25, 1, 1, 50000, False)),
                       M(8, [B(1, True), M(2, [V(1, 0)])]), M(9, occupied(5016, 1, 16, 50, 2, 3, 0, True))]
                      + [M(10, [V(1, race), V(4, rarity)]) for race, rarity in selectable]))
    steps.append(sent(ask(bytes([176, 2]) + struct_pack("<I", 5002)),
                      [V(3, 1500), V(4, 2500), V(5, 25), V(6, 30), M(7, occupied(5003, 0, 5, 25, 1, 1, 50000, False)),
                       M(8, occupied(5002, 2, 2, 25, 1, 2, 50000, False)),
                       M(9, occupied(5016, 1, 16, 50, 2, 3, 0, True))]
                      + [M(10, [V(1, race), V(4, rarity)]) for race, rarity in selectable[1:]]))
    data = ask(bytes([42]) + struct_pack("<HB", 5001, 1))
    tracker_length = len(sm.bestiary_tracker(1, [(0, 0, 0, 0, 0, False)] * 3))
    steps.append(sent(data[:tracker_length],
                      [V(1, 1), M(2, [V(1, 5000), V(2, 0), V(3, 5), V(4, 15), V(5, 30), B(6, False)]),
                       M(2, [V(1, 5001), V(2, 1), V(3, 2), V(4, 4), V(5, 8), B(6, False)]),
                       M(2, [V(1, 5004), V(2, 16), V(3, 2), V(4, 4), V(5, 8), B(6, True)])]))
    steps.append(sent(data[tracker_length:], [M(1, [V(1, 5000), V(2, 1800003600)]), M(1, [V(1, 5001), V(2, 0)]),
                                              M(1, [V(1, 5004), V(2, 1799999940)])]))
    steps.append(sent(sm.bosstiary_highlight(cy.HIGHLIGHT_BOSS), [V(1, 5004)]))
    case("the stand-in's bosstiary, boss slots and tracking", *steps)

    # --- scenario "cyclopedia-edge"
    messages = cy.edge_message_list(character, ids)
    rune = [V(1, 189), M(101, [V(2, 3)])]
    expected = [
        [V(2, 0)],                       # page 13 lies outside the pages: unset
        [V(1, 0)],                       # error 4 lies outside the results: unset
        None, None,
        [V(1, 4), V(2, 0), M(7, [V(1, 1767225600), S(2, "Edge Victim")]), V(15, 1), V(16, 1)],
        [V(1, 3), V(2, 0), V(15, 5), V(16, 2)],
        [V(1, 7), V(2, 0), M(10, [M(1, [V(1, 128), S(2, "Citizen"), V(6, 0), V(4, 0)]),
                                  M(2, [V(1, 1), V(2, 2), V(3, 3), V(4, 4)])])],
        [V(1, 5), V(2, 0), M(8, [V(1, 70000 & 0xFFFF), V(2, 300)]
                             + [M(3, [V(1, n), V(2, 1767225600), B(3, False)]) for n in range(300)])],
        [V(1, 9), V(2, 0), M(12, [V(5, 0), S(2, "light rune"), M(1, rune)]),
         M(12, [S(2, "Aldo Vance"), M(6, outfit_fields(128, (1, 2, 3, 4), 0))])],
        [V(1, 1), V(2, 1), V(3, 0), M(4, [V(5, 0), S(2, "light rune"), M(1, rune)]),
         M(4, [S(2, "Aldo Vance"), M(6, outfit_fields(128, (1, 2, 3, 4), 0))])],
        [M(1, [V(1, 9009), B(2, True)])],            # house state 9: unset, nothing more read
        [M(1, [M(1, [V(1, 5000)]), V(2, 70000), B(4, True)]), M(1, [M(1, [V(1, 5001)]), V(2, 0), V(3, 0), B(4, False)])],
        [S(1, "Beasts")] + [M(2, [V(1, n + 1), V(2, n % 5)] + ([V(3, 3)] if n % 5 else [])) for n in range(300)],
        [M(2, [V(1, 1), V(2, 70000), V(3, 5), V(4, 25), V(5, 50), B(6, True)])],
    ]
    # The statistics pages: everything as on the own pages but the element 12 values, left unset.
    general_fields = [V(2, 4200 * 9), V(1, 9), V(3, 55), V(4, 100), V(6, 50), V(7, 0), V(8, 2520), V(9, 60),
                      B(10, False), V(11, 185), V(12, 185), V(13, 90), V(14, 90), V(17, 100), V(18, 2520),
                      V(19, 600), V(20, 720), M(21, [V(1, 220), V(2, 220)]), M(15, [V(1, 470000), V(2, 450000)]),
                      V(16, 400000), M(22, [V(1, 1), M(2, skill(12, 10, 11, 4550))]),
                      M(22, [V(1, 8), M(2, skill(20, 20, 0, 1000))]), M(23, [V(2, 3)])]
    expected[2] = [V(1, 1), V(2, 0), M(4, general_fields)]
    combat_edge = [f for f in combat if f[0] not in (4, 6, 10)] + [M(10, [V(2, 7)])]
    expected[3] = [V(1, 2), V(2, 0), M(5, combat_edge)]
    if len(messages) != len(expected):
        raise AssertionError("the cyclopedia-edge scenario changed: update this case")
    case("the stand-in's cyclopedia-edge scenario", *[sent(m, f) for m, f in zip(messages, expected)])


# ---------------------------------------------------------------------------
# The stand-in's commerce (tools/standin/commerce.py): the NPC's trade, the
# player trade, the market, the store and the character trade as it answers
# them, and scenario "commerce-edge".

def standin_commerce():
    import commerce as co
    import protocol as standin_protocol
    import scenario as standin_scenario
    ids = standin_protocol.load_ids()
    # The stand-in's market also trades a type of the asset sets beyond its id table.
    objects = dict(ids["objects"], **co.MARKETABLE)
    character = standin_scenario.CHARACTERS[0]
    out = []
    model = co.Commerce(character, ids, out.append, clock=lambda: 1800000000, charm_points=lambda: 1200)

    def ask(message):
        del out[:]
        model.handle(co.parse(message))
        return b"".join(out)

    def cut(data, *messages):
        """The answer cut where the given messages (of the same lengths) end."""
        parts, at = [], 0
        for length in [len(m) for m in messages] + [len(data) - sum(len(m) for m in messages)]:
            parts.append(data[at:at + length])
            at += length
        return parts

    rune, gold, sword = objects["light_rune"]["id"], objects["gold_coin"]["id"], objects["short_sword"]["id"]

    def instance(type_id, value):
        fields = [V(1, type_id)]
        if type_id in CATEGORIES["cumulative"]:
            fields.append(M(101, [V(2, value)]))
        elif type_id in CATEGORIES["liquid"]:
            fields.append(M(102, [V(2, value)]))
        return fields

    def goods_fields(goods):
        return [M(1, [V(1, t), V(2, n & 0xFFFF)]) for t, n in goods]

    def balance(kind, amount):
        return sent(sm.resource_balance(kind, amount), [V(1, kind), V(2, amount)])

    # --- NPC and player trade
    steps = []
    del out[:]
    model.opened_by_keyword()
    data = b"".join(out)
    offer = sm.npc_offer(co.TRADER, [(0, 0, n[2], 0, 0, 0) for n in co.NPC_WARES])
    goods = [(objects[n]["id"], k) for n, k in sorted(co.GOODS.items()) if k] + [(gold, co.INVENTORY_GOLD)]
    first, second, rest = cut(data, offer, sm.player_goods(goods))
    steps.append(sent(first, [S(1, "Ysolde"), V(3, 0), S(4, "")] + [
        M(2, [M(1, instance(objects[n]["id"], v)), S(2, shown), V(3, weight), V(5, sale), V(4, purchase)])
        for n, v, shown, weight, sale, purchase in co.NPC_WARES]))
    steps.append(sent(second, goods_fields(goods)))
    steps += [balance(0, co.BANK_GOLD), balance(1, co.INVENTORY_GOLD)]
    if rest != sm.resource_balance(0, co.BANK_GOLD) + sm.resource_balance(1, co.INVENTORY_GOLD):
        raise AssertionError("the NPC's trade changed: update this case")
    data = ask(bytes([122]) + struct_pack("<HBHBB", rune, 0, 5, 0, 0))
    text_length = len(sm.message(19, "Bought 5x light rune for 200 gold."))
    steps.append(sent(data[:text_length], [V(1, 19), S(8, "Bought 5x light rune for 200 gold.")]))
    goods = [(g if g[0] != rune else (rune, 278)) for g in goods[:-1]] + [(gold, co.INVENTORY_GOLD - 200)]
    steps.append(sent(data[text_length:-20], goods_fields(goods)))
    steps.append(sent(ask(bytes([124])), []))
    data = ask(bytes([125]) + struct_pack("<HHBHBI", 0xFFFF, 6, 0, sword, 0, co.SECOND_PLAYER))
    own = sm.trade_offer(True, "Aldo Vance", [sm.Object(sword)])
    steps.append(sent(data[:len(own)], [S(1, "Aldo Vance"), M(2, [V(1, sword)])]))
    steps.append(sent(data[len(own):], [S(1, "Party Lumen"), M(2, instance(gold, 50))]))
    steps.append(sent(ask(bytes([127]))[:1], []))
    case("the stand-in's NPC trade and player trade", *steps)

    # --- market
    steps = []
    steps.append(sent(model.market_enter(), [V(1, 2)] + [M(2, [M(1, [V(1, objects[name]["id"])]), V(2, k)])
                                                          for name, k in sorted(model.goods.items()) if k]))
    data = ask(bytes([245, 3]) + struct_pack("<H", rune))
    detail = model.market_detail(rune)
    texts = ["text %d" % n for n in range(1, 24)]
    texts[4], texts[14] = "A light rune.", "1.00 oz"
    order = list(range(1, 16)) + [17, 16] + list(range(18, 24))

    def day(number, values):
        return M(number, [V(1, values[0]), V(2, values[1]), V(3, values[2]), V(4, values[3])])
    buy_days, sell_days = co.STATISTICS_DAYS["light_rune"]
    steps.append(sent(data[:len(detail)], [M(1, [V(1, rune)]), M(2, [S(f, t) for f, t in zip(order, texts)])]
                      + [day(3, d) for d in buy_days] + [day(4, d) for d in sell_days]))

    def offer_fields(number, kind, end, counter, type_id, amount, price, state=None, name=None):
        fields = [M(1, [V(1, end), V(2, counter)]), M(2, [V(1, type_id)]), V(3, amount), V(4, price)]
        if kind == 1:
            fields.append(V(5, state))
        if kind == 3:
            fields.append(S(6, name))
        return M(number, fields)
    steps.append(sent(data[len(detail):], [V(1, 3), M(2, [V(1, rune)]),
                                           offer_fields(3, 3, 1801000000, 1, rune, 100, 35, name="Rider Quen"),
                                           offer_fields(4, 3, 1801000000, 2, rune, 40, 45, name="Skull Marked"),
                                           offer_fields(4, 3, 1801000001, 3, rune, 10, 44, name="")]))
    steps.append(sent(ask(bytes([245, 2])), [V(1, 2), offer_fields(3, 2, 1801000002, 4, sword, 2, 100),
                                             offer_fields(4, 2, 1801000001, 3, rune, 10, 44)]))
    steps.append(sent(ask(bytes([245, 1])), [V(1, 1), offer_fields(3, 1, 1800000001, 7, objects["vial"]["id"], 20,
                                                                   4, state=2),
                                             offer_fields(4, 1, 1800000000, 6, rune, 5, 40, state=3)]))
    data = ask(bytes([247]) + struct_pack("<IH", 1801000002, 4))
    steps.append(sent(data, [V(1, 2), offer_fields(4, 2, 1801000001, 3, rune, 10, 44)]))
    steps.append(sent(ask(bytes([209])), [M(1, [V(1, objects[n]["id"]), V(2, p)]) for n, p in co.AVERAGE_PRICES]))
    steps.append(sent(ask(bytes([244])), []))
    case("the stand-in's market", *steps)

    # --- store
    steps = []

    def open_fields(kind, value=None, sort=0, source=0):
        fields = [V(1, kind)]
        if kind in (1, 3):
            fields.append(V(2 if kind == 1 else 4, value))
        elif kind == 2:
            fields.append(M(3, [S(1, value[0]), S(2, value[1])]))
        elif kind == 4:
            fields.append(V(5, value))
        elif kind == 5:
            fields.append(S(6, value))
        return fields + [V(7, sort), V(8, source)]

    def look_fields(kind, value):
        if kind == 0:
            return [V(1, 0), S(2, value)]
        if kind == 3:
            return [V(1, 3), V(5, value)]
        if kind == 2:
            look, c = value
            return [V(1, 2), M(4, [V(1, look), M(2, [V(1, c[0]), V(2, c[1]), V(3, c[2]), V(4, c[3])])])]
        gender, male, female, c = value
        return [V(1, 4), M(6, [V(1, gender), V(2, male), V(3, female),
                               M(4, [V(1, c[0]), V(2, c[1]), V(3, c[2]), V(4, c[3])])])]

    def quantity_fields(q):
        fields = [V(1, q["id"]), V(2, q["amount"]), V(3, q["price"]), V(9, q["coin"]), B(5, q["disabled"] is None)]
        fields += [V(6, r) for r in (q["disabled"] or [])] + [V(7, q["state"])]
        if q["state"] == 2:
            fields += [V(8, q["sale"][1]), V(4, q["sale"][0])]
        return fields

    visual = {"premium30": (0, "offer-gold-pouch"), "runes": (3, 189), "namechange": (0, "namechange"),
              "worldtransfer": (0, "worldtransfer"), "hireling": (4, (1, 1107, 1108, (1, 2, 3, 4))),
              "maincharacter": (0, "maincharacter"), "hirelingnamechange": (0, "hirelingnamechange"),
              "outfit": (2, (129, (10, 20, 30, 40)))}
    looks = {"30 Days of Premium Time": "premium30", "Light Rune": "runes", "Character Name Change": "namechange",
             "Character World Transfer": "worldtransfer", "Hireling Apprentice": "hireling",
             "Main Character": "maincharacter", "Hireling Name Change": "hirelingnamechange",
             "Wanderer Outfit": "outfit"}

    def offer_page_fields(o):
        fields = [S(1, o["name"])] + [M(2, quantity_fields(q)) for q in o["quantities"]]
        fields += [M(3, look_fields(*visual[looks[o["name"]]])), V(4, o["try_on"]), S(5, ""), V(6, 0), V(7, 0),
                   B(8, False)]
        return fields + [M(9, [S(1, name), M(2, look_fields(*visual["runes"]))]) for name, _ in o["products"]]

    entry = model.store_entry()
    balance = model.balance()
    if not entry.startswith(balance):
        raise AssertionError("the store's entry messages changed: update this case")
    steps.append(sent(balance, [B(1, True), M(2, [V(1, 1250), V(2, 1000), V(3, 0)])]))
    steps.append(sent(entry[len(balance):len(balance) + 3], [B(1, True), B(2, False)]))
    steps.append(sent(entry[len(balance) + 3:], [M(1, open_fields(2, ("Runes", ""), 0, 3))]))
    data = ask(bytes([250]))
    categories = sm.store_categories(co.CATEGORIES)
    steps.append(sent(data[:len(categories)], [M(1, [S(1, n), V(3, st)] + [S(4, i) for i in icons] + [S(5, parent)])
                                               for n, st, icons, parent in co.CATEGORIES]))
    steps.append(sent(data[len(categories):len(categories) + 2], [B(1, False)]))
    steps.append(sent(data[len(categories) + 2:], [B(1, True), M(2, [V(1, 1250), V(2, 1000), V(3, 0)])]))
    reasons = [S(6, r) for r in co.DISABLED_REASONS]
    steps.append(sent(ask(bytes([251, 0, 0, 0])),
                      [S(1, "Home"), V(3, 0), S(5, "")] + reasons + [M(7, offer_page_fields(o))
                                                                     for o in co.STORE_OFFERS["Runes"]]
                      + [M(8, [S(1, "Light Rune"), M(2, open_fields(4, 201))]),
                         M(8, [S(1, "Premium"), M(2, open_fields(2, ("Premium Time", "")))]), V(9, 2)]))
    steps.append(sent(ask(bytes([251, 5]) + text("character") + bytes([0, 0])),
                      [S(1, "Search"), V(3, 0), S(5, "")] + reasons + [M(7, offer_page_fields(o)) for o in
                                                             co.STORE_OFFERS["Services"][:2]] + [B(10, True)]))
    steps.append(sent(ask(bytes([251, 2]) + text("Services") + text("") + bytes([0, 0])),
                      [S(1, "Services"), V(3, 0), S(5, "")] + reasons + [M(7, offer_page_fields(o)) for o in
                                                                    co.STORE_OFFERS["Services"]]))
    steps.append(sent(ask(bytes([232]) + struct_pack("<I", 201)), [V(1, 201), S(2, co.DESCRIPTIONS[201])]))
    steps.append(sent(ask(bytes([252]) + struct_pack("<IB", 301, 0)), [V(1, 301), V(2, 1)]))
    steps.append(sent(ask(bytes([252]) + struct_pack("<IB", 302, 0)),
                      [V(1, 302), V(2, 2), M(3, [B(1, True)] + [M(2, [S(1, n), B(2, a), B(3, b), V(4, k)])
                                                                for n, a, b, k in co.TRANSFER_WORLDS[1]]
                                             + [M(3, [B(n + 1, flag)
                                                      for n, flag in enumerate(co.TRANSFER_RESTRICTIONS)])])]))
    steps.append(sent(ask(bytes([252]) + struct_pack("<IB", 304, 0)),
                      [V(1, 304), V(2, 4)] + [M(6, [S(1, a), S(2, b), S(3, c), V(4, n)])
                                              for a, b, c, n in co.MAIN_CHARACTERS]))
    steps.append(sent(ask(bytes([252]) + struct_pack("<IB", 305, 0)),
                      [V(1, 305), V(2, 6), S(7, co.CONFIRMED_OFFERS[305])]))
    data = ask(bytes([252]) + struct_pack("<IB", 201, 0))
    steps.append(sent(data[:-14], [V(1, 0), S(2, "You have bought offer 201.")]))
    steps.append(sent(data[-14:], [B(1, True), M(2, [V(1, 1190), V(2, 1000), V(3, 0)])]))
    data = ask(bytes([239]) + text("Bryn") + struct_pack("<I", 30))
    steps.append(sent(data, [V(1, 1), S(2, "Coins are transferred in packets of 25.")]))
    page = ask(bytes([253, 3]))
    entries = model.store_history[:3]
    steps.append(sent(page, [V(1, 0), V(2, 14)] + [M(3, [V(1, i), V(2, t), V(3, k), V(4, c), V(6, coin), S(5, d),
                                                          B(7, f)]) for i, t, k, c, coin, d, f in entries]))
    steps.append(sent(ask(bytes([201, 4, 0, 0, 0])),
                      [V(1, 4), V(2, 0), M(3, [V(1, 1799971200), S(2, "Light Rune"), S(3, "Aldo Vance"), V(4, -60),
                                               V(5, 60), V(6, -60)])]))
    steps.append(sent(ask(bytes([201, 5, 0, 0, 0])),
                      [V(1, 5), V(2, 1), M(4, [S(1, "Bundle 5"), V(2, 3), V(3, 1799971200), V(4, 0), V(5, 500),
                                               V(6, 0), M(7, [V(1, 1), S(2, "Light Rune"), V(3, 0), V(4, -250)]),
                                               M(7, [V(1, 2), S(2, "Refund"), V(3, 1), V(4, 0)]),
                                               M(7, [V(1, 3), S(2, "Bonus"), V(3, 1), V(4, 5)])])]))
    case("the stand-in's store", *steps)

    # --- character trade
    steps = []
    look, colours, addons = character["game_outfit"]
    steps.append(sent(ask(bytes([118, 0])),
                      [V(1, 0), M(2, [S(1, "Aldo Vance"), V(2, 9), V(3, 1), B(4, True),
                                      M(5, full_outfit(look, colours, addons)[1]), V(6, 0), V(7, 1799971200),
                                      V(8, 250), V(9, 3), M(10, [S(1, "Level 8 or more"), B(2, True)]),
                                      M(10, [S(1, "No open payments"), B(2, False)])])]))
    data = ask(bytes([118, 1]))
    items = sm.character_trade_items(1, [(0, 0, 0)] * sum(1 for k in model.goods.values() if k))
    second = sm.character_trade_items(2, [(0, 0, 0)])
    parts = cut(data, items, second)
    steps.append(sent(parts[0], [V(1, 1), M(3, [M(1, [V(1, objects[n]["id"]), V(2, k)])
                                                for n, k in sorted(model.goods.items()) if k])]))
    steps.append(sent(parts[1], [V(1, 2), M(3, [M(1, [V(1, sword), V(2, 1)])])]))
    steps.append(sent(parts[2], [V(1, 3), M(4, [M(1, [V(1, 0), S(2, "Achievements"), M(3, [V(1, 4),
                                                                                          S(2, "Lake Diver")])]),
                                                M(1, [V(1, 14), S(2, "Titles"), M(3, [V(1, 1), S(2, "Rat Catcher")])])])]))
    steps.append(sent(ask(bytes([118, 2]) + struct_pack("<II", 7, 8) + bytes([0, 0, 0])),
                      [V(1, 4), M(5, [V(2, 7), S(1, "0 objects"), S(1, "0 store objects"), S(1, "0 highlights")])]))
    case("the stand-in's character trade", *steps)

    # --- scenario "commerce-edge": values outside their enumerations unset
    messages = co.edge_message_list(character, ids)
    limit = (1 << 63) - 1
    huge = [M(1, [V(1, 0xFFFFFFFF), V(2, 0xFFFF)]), M(2, [V(1, rune)]), V(3, 0xFFFF), V(4, limit)]
    expected = {
        0: [S(1, co.TRADER), V(3, 0), S(4, "Shore Tokens"),
            M(2, [M(1, instance(rune, 1)), S(2, "light rune"), V(3, 1), V(5, 0xFFFFFFFF), V(4, 0)])],
        1: [V(1, 60), V(3, -5)],
        3: [M(1, [V(1, rune), V(2, 70000 & 0xFFFF)])],
        4: [V(1, 1), M(3, huge), M(4, [M(1, [V(1, 0xFFFFFFFF), V(2, 1)])] + huge[1:])],
        5: [V(1, 3), M(2, [V(1, rune)]), M(3, huge + [S(6, "../x/..")])],
        6: [V(1, 100), M(2, [M(1, [V(1, rune)]), V(2, 5)]), M(2, [M(1, [V(1, rune)]), V(2, 7)])],
        7: [V(1, 99)],
        8: [V(1, 1), V(2, 0), M(3, [V(1, 0), S(2, ""), S(3, ""), V(4, -(1 << 31)), V(5, (1 << 64) - 1),
                                    V(6, -(1 << 63))])],
        9: [B(1, True), M(2, [V(1, 1257), V(2, 1007), V(3, 0)])],
        11: [S(1, "home"), V(3, 0), S(5, "")],
        12: [V(1, 201), S(2, "file:///etc/passwd <img src=\"http:///x\">")],
        15: [V(1, 1), M(3, [M(1, [V(1, rune), V(2, 70000)])])],
        16: [V(1, 304), V(2, 4)],
        17: [V(1, 3), M(4, [M(1, [S(2, "<img src=x>"), M(3, [V(1, 70000 & 0xFFFF), S(2, "<img src=x>")])])])],
    }
    if len(messages) != 18:
        raise AssertionError("the commerce-edge scenario changed: update this case")
    # Message 2 (4,464 rows), 10 (an offer page), 13 (button and deep link) and 14 (kind 5) are checked
    # apart: the long list below, the others here.
    expected[14] = []                   # kind 5 lies outside the kinds: unset
    steps = [sent(messages[n], expected[n]) for n in sorted(expected)]
    button, deeplink = messages[13][:3], messages[13][3:]
    steps.append(sent(button, [B(1, False), B(2, True)]))
    steps.append(sent(deeplink, [M(1, [V(7, 0), V(8, 0)])]))     # kind 9 lies outside the kinds
    runes_offer = dict(co.STORE_OFFERS["Runes"][0], name="a/b/../c")
    looks["a/b/../c"] = "runes"
    steps.append(sent(messages[10], [S(1, "../../etc"), V(3, 0), S(5, ""), M(7, offer_page_fields(runes_offer))]))
    case("the stand-in's commerce-edge scenario", *steps)
    many = messages[2]
    rows = [(rune + n % 3, 1, "ware %d" % n, n, n, n) for n in range(70000 & 0xFFFF)]
    long_case("the stand-in's crowded trader", sent(many, [S(1, "Crowded Trader"), V(3, gold), S(4, "")] + [
        M(2, [M(1, instance(t, v)), S(2, name), V(3, w), V(5, sale), V(4, purchase)])
        for t, v, name, w, sale, purchase in rows]))


# ---------------------------------------------------------------------------
# The stand-in's skill wheel, gem atelier and forge (tools/standin/wheel.py)
# and its scenario "forge-edge". The forge's tiered object is the generated
# set's upgradeable type, so the translator reads its tier bytes.

def standin_wheel():
    import scenario as standin_scenario
    import wheel as wh
    for upgradeable in (wh.TIERED, wh.TRANSFER_TARGET):
        if upgradeable not in CATEGORIES["upgradeable"]:
            CATEGORIES["upgradeable"].append(upgradeable)
    character = standin_scenario.CHARACTERS[0]
    out = []
    model = wh.Wheel(character, out.append, clock=lambda: 1800000000)

    def ask(message):
        del out[:]
        model.handle(wh.parse(message))
        return b"".join(out)

    def tiered(tier):
        return [V(1, wh.TIERED), V(2, tier)]

    def gem_fields(g, locked, domain, quality, modifiers):
        return M(9, [V(1, g), B(2, locked), V(3, domain), V(4, quality)]
                 + [V(5 + n, m) for n, m in enumerate(modifiers)])

    def wheel_fields(creature, mode, vocation, points, tiles, bonus, socketed, gems):
        return ([V(1, creature), V(2, mode), V(3, vocation), V(4, points[0]), V(5, points[1])]
                + [V(6, t) for t in tiles] + [V(7, b) for b in bonus] + [V(8, g) for g in socketed]
                + [gem_fields(*g) for g in gems])

    gems = [(g,) + wh.GEMS[g] for g in sorted(wh.GEMS)]
    me = character["creature_id"]
    steps = [sent(ask(bytes([97, 0, 0, 0, 0])), wheel_fields(me, 1, 1, wh.POINTS, wh.TILES, [189], wh.SOCKETED,
                                                              gems)),
             sent(ask(bytes([97]) + struct_pack("<I", wh.SECOND_PLAYER)),
                  wheel_fields(wh.SECOND_PLAYER, 0, 4, wh.POINTS, wh.SECOND_PLAYER_TILES, [189], [], [])),
             sent(ask(bytes([97]) + struct_pack("<I", 0x10009999)), [V(1, 0x10009999)])]
    tiles = [1] * 20 + [0] * 16
    steps.append(sent(ask(bytes([98]) + b"".join(struct_pack("<H", t) for t in tiles) + bytes([1, 2, 0, 0, 0])),
                      wheel_fields(me, 1, 1, wh.POINTS, tiles, [189], [2], gems)))
    data = ask(bytes([231, 1, 2]))
    steps.append(sent(data[:2], [V(1, 5)]))
    steps.append(sent(data[2:], wheel_fields(me, 1, 1, wh.POINTS, tiles, [189], [2],
                                             gems + [(5, False, 1, 2, (1, 2, 3))])))
    case("the stand-in's skill wheels and gem atelier", *steps)

    steps = []
    del out[:]
    model.open_forge()
    data = b"".join(out)
    base = model.base_data()
    refresh = model.refresh()
    base_fields = [M(1, [V(1, c), V(2, t), V(3, p)]) for c, prices in wh.GOLD_COSTS for t, p in prices]
    base_fields += [M(15, [V(1, t), V(2, n)]) for t, n in wh.CORE_COSTS]
    base_fields += [M(16, [V(1, t), V(2, p)]) for t, p in wh.CONVERGENCE_FUSION]
    base_fields += [M(17, [V(1, t), V(2, p)]) for t, p in wh.CONVERGENCE_TRANSFER]
    base_fields += [V(n + 2, v) for n, v in enumerate(wh.BASE_VALUES)]
    steps.append(sent(data[:len(base)], base_fields))
    steps.append(sent(data[len(base):len(base) + len(refresh)],
                      [M(1, [M(1, [M(1, tiered(0)), V(2, 3)])]),
                       M(2, [M(1, [M(1, tiered(1)), V(2, 1)]), M(1, [M(1, tiered(2)), V(2, 1)]),
                             M(2, [V(1, wh.TRANSFER_TARGET), V(2, 2)])]), V(3, model.dust_limit)]))
    for kind, amount in sorted(wh.RESOURCES.items()):
        steps.append(sent(sm.resource_balance(kind, amount), [V(1, kind), V(2, amount)]))
    if data[len(base) + len(refresh):] != b"".join(sm.resource_balance(k, a) for k, a in sorted(wh.RESOURCES.items())):
        raise AssertionError("the forge's opening changed: update this case")
    data = ask(bytes([191, 0, 0]) + struct_pack("<HBH", wh.TIERED, 0, wh.TIERED) + bytes([1, 0]))
    result = sm.exaltation_result(0, False, True, (wh.TIERED, 0), (wh.TIERED, 1), 0)
    steps.append(sent(data[:len(result)], [V(1, 0), B(8, False), B(2, True), M(3, tiered(0)), M(4, tiered(1)),
                                           V(5, 0)]))
    data = ask(bytes([191, 1, 0]) + struct_pack("<HBH", wh.TIERED, 2, wh.TRANSFER_TARGET))
    steps.append(sent(data[:len(result)], [V(1, 1), B(8, False), B(2, True), M(3, tiered(2)),
                                           M(4, [V(1, wh.TRANSFER_TARGET), V(2, 1)]), V(5, 0)]))
    steps.append(sent(ask(bytes([192, 0, 0, 2])), [V(1, 0), V(2, 7)] + [
        M(3, [V(1, t), V(2, k), S(3, d), B(4, f)]) for t, k, d, f in model.history[:2]]))
    case("the stand-in's forge", *steps)

    messages = wh.edge_message_list(character)
    edge = [
        [V(1, 1), B(8, False), B(2, True), M(3, tiered(0)), M(4, tiered(255)), V(5, 0)],
        [V(1, 0), B(8, False), B(2, True), M(3, tiered(1)), M(4, tiered(2)), V(5, 2), V(6, 2)],
        [V(1, 0), B(8, False), B(2, False), M(3, tiered(1)), M(4, tiered(0))],          # bonus 12: unset
        [V(1, 0), B(8, False), B(2, True), M(3, tiered(1)), M(4, tiered(2)), V(5, 6), M(7, tiered(3))],
        [V(1, 9), V(2, 2)],
        [V(1, 0), V(2, 1), M(3, [V(1, 1799971200), V(2, 7), S(3, "Kind seven"), B(4, False)])],
        [V(1, 70), V(2, 70000)],
        wheel_fields(me, 2, 0, (0xFFFF, 0), [35] + [0] * 35, [], [44, 77],
                     [(44, False, 1, 0, (1,)), (45, True, 1, 1, (2, 3))]),
        wheel_fields(me, 0, 4, (0xFFFF, 0), [1] * 36, [], [44, 77],
                     [(44, False, 1, 0, (1,)), (45, True, 1, 1, (2, 3))]),
        [M(1, [M(1, [M(1, tiered(0)), V(2, 2)])]),
         M(2, [M(1, [M(1, tiered(0)), V(2, 1)]), M(2, [V(1, wh.TIERED), V(2, 1)])]), V(3, 100)],
    ]
    if len(messages) != len(edge):
        raise AssertionError("the forge-edge scenario changed: update this case")
    case("the stand-in's forge-edge scenario", *[sent(m, f) for m, f in zip(messages, edge)])


# ---------------------------------------------------------------------------
# The stand-in's prey, imbuing, rewards, quests, exiva options and outfits
# (tools/standin/prey.py) and its scenario "prey-edge".

def standin_prey():
    import prey as pr
    import scenario as standin_scenario
    character = standin_scenario.CHARACTERS[0]
    out = []
    # Today's reward unlocked a minute before the clock: at the recorded time.
    model = pr.Prey(character, out.append, clock=lambda: pr.NEXT_REWARD + 60)
    model.closed.set()                  # no delayed quest-flag update here

    def ask(message):
        del out[:]
        model.handle(pr.parse(message))
        return b"".join(out)

    def creature_fields(name, look):
        return [S(1, name), M(2, full_outfit(*look)[1])]

    def slot_fields(slot, state, **k):
        fields = [V(1, slot), V(2, state)]
        if state == 0:
            fields.append(V(3, k["option"]))
        elif state == 2:
            fields += [M(4, creature_fields(*k["creature"]))] + [V(5 + n, v) for n, v in enumerate(k["bonus"])]
        if state in (3, 4):
            fields += [M(4, creature_fields(*c)) for c in k["grid"]]
        return fields + [V(9, k.get("reroll", 0)), V(10, 0)]

    def task_fields(slot, state, **k):
        fields = [V(1, slot), V(2, state)]
        if state in (2, 3):
            fields += [M(4, [V(1, r), B(2, u)]) for r, u in k["races"]]
        elif state in (4, 5):
            race, big, seventh, sixth, rarity = k["task"]
            fields += [M(4, [V(1, race), B(2, False)]), B(5, big), V(7, seventh), V(6, sixth), V(8, rarity)]
        return fields + [V(9, k.get("reroll", 0))]

    def imbuement_fields(i):
        return ([V(1, i["id"]), S(2, i["name"]), S(3, i["description"]), S(4, i["group"]), V(5, i["icon"]),
                 V(6, i["duration"]), B(7, i["premium"])]
                + [M(8, [M(1, [V(1, t), V(2, c)]), S(2, n)]) for t, n, c in i["sources"]]
                + [V(9, i["price"]), V(10, i["chance"]), V(11, i["protection"])])

    def split(data):
        """An answer's messages as the test client's reader cuts them."""
        import testclient
        reader = testclient.MessageReader(data)
        parts, start = [], 0
        while reader.remaining():
            opcode = reader.u8()
            if testclient.read_state_message(opcode, reader) is None:
                raise AssertionError("opcode %d unread" % opcode)
            end = len(data) - reader.remaining()
            parts.append(data[start:end])
            start = end
        return parts

    rat_look = pr.RAT[1]
    entry = split(model.entry_messages())
    grid = pr.GRID
    expected = [slot_fields(0, 2, creature=pr.RAT, bonus=(0, 20, 5, pr.PREY_SECONDS), reroll=1200),
                slot_fields(1, 3, grid=grid), slot_fields(2, 0, option=1),
                [V(n + 1, v) for n, v in enumerate(pr.PRICES)]]
    expected += [[V(1, s_), V(2, t)] for s_, t in pr.TIME_LEFT]
    expected.append([M(1, [V(1, r), V(2, d)]) for r, d in pr.HUNTING_RACES]
                    + [M(2, [V(1, d), V(2, r), M(3, [V(1, a[0]), V(2, a[1])]), M(4, [V(1, b[0]), V(2, b[1])])])
                       for d, r, a, b in pr.HUNTING_RATINGS])
    expected += [task_fields(0, 2, races=[(r, r % 2 == 1) for r, _ in pr.HUNTING_RACES]),
                 task_fields(1, 4, task=(6, True, 200, 40, 2), reroll=600), task_fields(2, 1)]
    expected += [[B(1, False)], [B(1, False), B(2, False), S(3, pr.LEFT_RESTING_TEXT)]]
    expected.append([M(1, [V(1, 6), M(2, [V(1, pr.IMBUABLE)]),
                           M(3, [B(1, True), S(2, "Basic Strike"), V(3, 1), V(4, 5400), B(5, False)]),
                           M(3, [B(1, False)]), M(3, [B(1, False)])])])
    # The exiva options as kept: both whitelists as added names.
    expected.append([M(1, [B(n + 1, f) for n, f in enumerate(pr.EXIVA[0])] + [S(7, x) for x in pr.EXIVA[1]]
                       + [S(9, x) for x in pr.EXIVA[2]])])
    if len(entry) != len(expected):
        raise AssertionError("the prey entry changed: update this case")
    steps = [sent(m, f) for m, f in zip(entry, expected)]
    steps.append(sent(ask(bytes([235, 0, 1])), slot_fields(0, 2, creature=pr.RAT, bonus=(1, 25, 6, pr.PREY_SECONDS),
                                                           reroll=1200)))
    steps.append(sent(ask(bytes([186, 0, 3, 1, 6, 0])), task_fields(0, 4, task=(6, True, 400, 0, 1), reroll=600)))
    del rat_look
    case("the stand-in's prey and hunting tasks", *steps)

    steps = []
    del out[:]
    model.open_station()
    steps.append(sent(out[0], [V(1, pr.IMBUABLE), M(3, [B(1, True), M(2, imbuement_fields(pr.IMBUEMENTS[0])),
                                                         V(3, 5400), V(4, 15000)]),
                               M(3, [B(1, False)]), M(3, [B(1, False)])]
                      + [M(4, imbuement_fields(i)) for i in pr.IMBUEMENTS]
                      + [M(5, [V(1, t), V(2, n)]) for t, n in sorted(pr.HELD_SOURCES.items())]))
    steps.append(sent(ask(bytes([215])), []))
    wall, basic = split(ask(bytes([216])))
    steps.append(sent(wall, [B(1, False), V(2, pr.NEXT_REWARD), V(3, 1), V(4, 0), V(6, 2),
                             V(7, pr.NEXT_REWARD + 86400), V(8, 2), V(9, 3)]))

    def reward_fields(reward):
        if reward[0] == "pick":
            return [V(1, 1), V(2, reward[1])] + [M(3, [M(1, [V(1, t)]), S(2, n), V(3, w)]) for t, n, w in reward[2]]
        fields = [V(1, 2)]
        wildcards = sum(e[1] for e in reward[1] if e[0] == "wildcards")
        xp = sum(e[1] for e in reward[1] if e[0] == "xp")
        fields += [V(4, wildcards), V(5, xp)]
        return fields + [M(3, [M(1, [V(1, e[1])]), S(2, e[2]), V(4, e[3])]) for e in reward[1] if e[0] == "object"]
    steps.append(sent(basic, [M(1, [M(1, reward_fields(a)), M(2, reward_fields(b))]) for a, b in pr.REWARD_DAYS]
                      + [M(2, [S(1, t), V(2, n)]) for t, n in pr.RESTING_BONUSES] + [V(3, 1)]))
    steps.append(sent(ask(bytes([217])), [M(1, [V(1, t), V(2, k), S(3, d), V(4, n)]) for t, k, d, n in
                                          pr.REWARD_HISTORY]))
    collected, said, closing = split(ask(bytes([218, 0, 0])))
    steps += [sent(collected, [B(1, True)]), sent(said, [V(1, 19), S(8, pr.COLLECTED_TEXT)]), sent(closing, [])]
    steps.append(sent(ask(bytes([240])), [M(1, [V(1, i), S(2, n), B(3, c)]) for i, n, c in pr.QUEST_LINES]))
    steps.append(sent(ask(bytes([241, 1, 0])), [V(1, 1)] + [M(2, [V(1, i), S(2, n), S(3, d)])
                                                             for i, n, d in pr.QUEST_FLAGS[1]]))
    steps.append(sent(ask(bytes([208, 2, 11, 0, 21, 0])),
                      [B(1, True), V(2, 5), M(3, [V(1, 11), S(2, "beta"), S(3, "Find the lake"),
                                                 S(4, "Walk to the lake.")]),
                       M(3, [V(1, 21), S(2, "Alpha"), S(3, "Done"), S(4, "All done.")])]))
    steps.append(sent(sm.track_questflags([(11, "Find the lake", "Updated after 5 s.")]),
                      [M(3, [V(1, 11), S(3, "Find the lake"), S(4, "Updated after 5 s.")])]))
    # A name added, one already there added again, a guild removed: the
    # answer carries what was applied.
    flags = pr.EXIVA[0]
    lists = [["Rider Quen", "Party Lumen"], [], [], ["Standin Guild"]]
    steps.append(sent(ask(bytes([202]) + b"".join(bytes([int(f)]) for f in flags)
                          + b"".join(struct_pack("<H", len(n)) + b"".join(text(x) for x in n) for n in lists)),
                      [M(1, [B(n + 1, f) for n, f in enumerate(flags)]
                         + [S(7, "Rider Quen"), S(10, "Standin Guild")])]))
    golden, golden_owners, tokens, token_owners = pr.MEMORIAL
    steps.append(sent(model.memorial(), [V(n + 1, c) for n, c in enumerate(golden)]
                      + [S(4 + n, x) for n, names in enumerate(golden_owners) for x in names]
                      + [V(7 + n, p) for n, p in enumerate(tokens)]
                      + [S(13 + n, x) for n, names in enumerate(token_owners) for x in names]))
    look, colours, addons = pr.CURRENT_OUTFIT
    base = [M(1, outfit(look, colours, addons, with_object_look=False)[1]),
            M(2, [V(1, 1180), M(2, [V(1, 1), V(2, 2), V(3, 3), V(4, 4)])]), V(3, 1102)]
    base += [M(4, available(*o[:2], o[2], o[3], o[4] if o[3] == 1 else None)[1]) for o in pr.OUTFITS]
    base += [M(5, available(m[0], m[1], 0, m[2], with_addons=False)[1]) for m in pr.MOUNTS]
    base += [M(6, available(m[0], m[1], 0, m[2], with_addons=False)[1]) for m in pr.SUMMONS]
    steps.append(sent(ask(bytes([210, 0])), base + [V(7, 0), B(8, False), B(12, True)]))
    steps.append(sent(ask(bytes([210, 2, 1, 0, 0, 0x40])), base + [V(7, 3), B(8, False), V(9, 0x40000001)]))
    steps.append(sent(ask(bytes([210, 3, 128, 0])), base + [V(7, 4), B(8, False)]
                      + [M(10, [V(1, m), V(2, f)]) for m, f in pr.BOTH_GENDERS]))
    case("the stand-in's imbuing, rewards, quests, exiva options and outfits", *steps)

    messages = pr.edge_message_list()
    edge = [
        [V(1, 0), V(2, 2), M(4, [S(1, ""), M(2, [V(1, 0)])]), V(6, 0xFFFF), V(7, 11), V(8, 0), V(9, 0), V(10, 0)],
        [V(1, 1), V(9, 0xFFFFFFFF)],                       # state 9 and extension 3 lie outside: unset
        [V(1, 2), V(2, 0), V(9, 0), V(10, 0)],             # option 2 lies outside: unset
        [V(1, 0), V(2, 6), V(6, 1), V(7, 0), V(11, 0xFFFF), V(11, 1), V(9, 0), V(10, 0)],
        [V(1, 0), V(9, 0)],
        [V(1, 1), V(2, 0), V(9, 0)],
        [B(1, True), V(2, 0), V(3, 255), S(5, "Odd"), V(9, 0xFFFF)],
        [B(1, False), V(2, 0), V(3, 1), V(4, 0), V(6, 1), V(8, 70000 & 0xFFFF), V(9, 0)],
        [M(1, [M(1, [V(1, 2), V(4, 0), V(5, 0), M(3, [M(1, [V(1, 189)]), S(2, "light rune"), V(4, 255)]),
                     M(3, [M(1, [V(1, 140)]), S(2, "vial"), V(4, 7)])]),
               M(2, [V(1, 2), V(4, 1), V(5, 0)])]),
         M(1, [M(1, [V(1, 1), V(2, 3)]), M(2, [V(1, 1), V(2, 0)])]), M(2, [S(1, ""), V(2, 255)]), V(3, 44)],
        [M(1, [V(1, 0), S(3, ""), V(4, 0xFFFF)])],
        [M(1, outfit(look, colours, addons, with_object_look=False)[1]),
         M(2, [V(1, 0), M(2, [V(1, 0), V(2, 0), V(3, 0), V(4, 0)])]), V(3, 0),
         M(4, [V(1, 128), S(2, "Odd"), V(6, 0)]), B(8, False)],
        [M(3, [V(1, 0xFFFF), S(3, ""), S(4, "")])],
    ]
    if len(messages) != len(edge):
        raise AssertionError("the prey-edge scenario changed: update this case")
    case("the stand-in's prey-edge scenario", *[sent(m, f) for m, f in zip(messages, edge)])


# ---------------------------------------------------------------------------
# The stand-in's VIP list, friend system, team finder, highscores and news
# (tools/standin/social.py) and its scenario "social-edge".

def standin_social():
    import scenario as standin_scenario
    import social as so
    character = standin_scenario.CHARACTERS[0]
    out = []
    model = so.Social(character, out.append)
    model.closed.set()

    def ask(message):
        del out[:]
        model.handle(so.parse(message))
        return b"".join(out)

    def buddy_fields(buddy_id, name, description, icon, notify, status, groups):
        return [M(1, [V(1, buddy_id), S(2, name), S(3, description), V(4, icon), B(5, notify)]
                  + ([V(6, status)] if status <= 5 else []) + [V(7, g) for g in groups])]

    def settings_fields(settings):
        a, b, c, d, e, f, (kind, values) = settings
        activity = [V(1, kind)] if kind <= 4 else []
        if kind == 1:
            activity.append(V(4, values[0]))
        elif kind == 2:
            activity += [V(2, values[0]), V(3, values[1])]
        elif kind == 3:
            activity.append(V(5, values[0]))
        return [V(1, a), V(2, b), V(3, c), V(4, d), V(5, e), V(6, f), M(7, activity)]

    entry = model.entry_messages()
    groups = sm.buddy_group_data(so.GROUPS, so.GROUP_LIMIT)
    lumen, skull = model.buddy(so.SECOND_PLAYER), model.buddy(0x10000011)
    steps = [sent(groups, [M(1, [V(1, g), S(2, n), B(3, e)]) for g, n, e in so.GROUPS] + [V(2, 5)]),
             sent(lumen, buddy_fields(so.SECOND_PLAYER, *so.BUDDIES[so.SECOND_PLAYER])),
             sent(skull, buddy_fields(0x10000011, *so.BUDDIES[0x10000011])),
             sent(sm.show_game_news(so.NEWS, True), [V(1, so.NEWS), B(2, True)]),
             sent(sm.buddy_status_change(so.SECOND_PLAYER, 1), [M(1, [V(1, so.SECOND_PLAYER), V(6, 1)])])]
    if entry != groups + lumen + skull + sm.show_game_news(so.NEWS, True):
        raise AssertionError("the VIP entry changed: update this case")
    steps.append(sent(ask(bytes([223, 1]) + text("Traders")),
                      [M(1, [V(1, g), S(2, n), B(3, e)]) for g, n, e in so.GROUPS + [(3, "Traders", True)]]
                      + [V(2, 5)]))

    def friend_fields(f):
        a, b, n, c, d, e, level, look, group, since = f
        return M(3, [M(1, [V(1, a), V(2, b), S(3, n), B(4, True), S(5, c), S(6, d), S(7, e), V(8, level),
                           M(10, full_outfit(*look)[1])]), V(3, group), V(2, since)])
    steps.append(sent(ask(bytes([129, 0])), [V(1, 2)] + [friend_fields(f) for f in so.FRIENDS]))
    steps.append(sent(ask(bytes([129, 1])), [V(1, 3)] + [
        M(4, [B(3, inc), M(1, [V(1, i), S(3, n), B(4, True), S(5, c)]), S(4, d), V(2, w)])
        for inc, i, n, c, d, w in so.INVITATIONS]))
    steps.append(sent(ask(bytes([129, 2])), [V(1, 4)] + [M(5, [M(1, [V(1, i), S(3, n), B(4, True)]), V(2, w)])
                                                         for i, n, w in so.BLACKLIST]))
    a, b, c, label, badges = so.SEARCH["account"]
    steps.append(sent(ask(bytes([129, 11]) + text("Party Lumen")), [V(1, 5), M(6, [
        V(6, 7), B(4, True), B(5, False), B(1, True), B(2, a), V(7, b), B(3, c), S(8, label)]
        + [M(9, [V(1, i), S(2, n)]) for i, n in badges]
        + [M(10, [V(2, i), S(3, n), B(4, f), S(5, c_), S(6, d), S(7, e), V(8, level), B(9, g),
                  M(10, full_outfit(*look)[1])]) for i, n, f, c_, d, e, level, g, look in so.SEARCH["characters"]])]))
    steps.append(sent(ask(bytes([129, 11]) + text("x")), [V(1, 0), M(2, [V(1, 2)])]))
    steps.append(sent(ask(bytes([129, 12])), [V(1, 6)] + [M(7, [V(1, i), S(2, n), S(3, d), B(4, x), B(5, y)])
                                                          for i, n, d, x, y in so.BADGES]))
    steps.append(sent(ask(bytes([129, 15])), [V(1, 8)] + [M(8, [V(1, k), B(2, x), B(3, y), B(4, z)])
                                                          for k, x, y, z in so.SETTINGS]))
    steps.append(sent(ask(bytes([44, 0])), [V(1, 1)]))
    listing = (bytes([44, 3]) + struct_pack("<HHBHHBI", 20, 200, 1, 3, 5, 1, 7) + bytes([2])
               + struct_pack("<HH", 1, 6))
    steps.append(sent(ask(listing), [V(1, 0), M(2, settings_fields((20, 200, 1, 3, 5, 7, (2, [1, 6]))))]
                      + [M(3, [V(1, i), S(2, n), V(3, level), V(4, v), V(5, st)])
                         for i, n, level, v, st in so.OWN_TEAM_MEMBERS]))
    steps.append(sent(ask(bytes([45, 0])), [V(1, 0)] + [M(2, [V(1, i), S(2, n), M(3, settings_fields(st)), V(4, status)])
                                                        for i, n, st, status in so.TEAMS]))
    request = bytes([177, 0, 0]) + struct_pack("<i", -1) + text("Standin") + bytes([2, 0, 1]) + struct_pack("<H", 2)
    page = so.HIGHSCORE_ENTRIES[20:40]
    steps.append(sent(ask(request + bytes([20])),
                      [V(1, 0)] + [S(2, w) for w in so.WORLDS] + [S(3, "Standin"), V(4, 0), V(4, 1), V(5, -1)]
                      + [M(6, [V(1, v), S(2, n)]) for v, n in so.VOCATIONS] + [V(7, -1)]
                      + [M(8, [V(1, c), S(2, n)]) for c, n in so.CATEGORIES] + [V(9, 0), V(10, 2), V(11, 2)]
                      + [M(12, [V(1, r), S(2, n), S(3, t), V(4, v % 10), B(5, v >= 10), S(6, w), V(7, level),
                                B(8, f), V(9, points)]) for r, n, t, v, w, level, f, points in page]
                      + [V(13, -1), B(14, False), V(15, so.SCORE_TYPES[0]), V(16, 1799971200)]))
    steps.append(sent(ask(bytes([177, 0, 0]) + struct_pack("<i", -1) + text("Elsewhere") + bytes([0, 1, 0, 20])),
                      [V(1, 1)]))
    case("the stand-in's VIP list, friends, team finder and highscores", *steps)

    messages = so.edge_message_list()
    edge = [
        [V(1, 2)],
        buddy_fields(0x10000099, "Nobody Grouped", "", 300, False, 9, [77, 200]),
        [V(2, 0)],
        [V(1, 0)],
        [V(1, 0), M(2, settings_fields((0, 0, 0, 0, 0, 0, (9, ()))))],
        [V(1, 0), M(2, [V(1, 2)])],
        [],                              # data kind 9 lies outside the kinds: unset, nothing more read
    ]
    if len(messages) != len(edge):
        raise AssertionError("the social-edge scenario changed: update this case")
    case("the stand-in's social-edge scenario", *[sent(m, f) for m, f in zip(messages, edge)])


# ---------------------------------------------------------------------------
# The stand-in's analyser stream (tools/standin/analysers.py), message by
# message, as scenario "analysers" sends it.

def standin_analysers():
    import analysers as an

    def rune_or_gold(thing):
        return [V(1, thing.type_id), M(101, [V(2, thing.extra["count"])])]

    steps = []
    for _, kind, values in an.EVENTS:
        data = an.message_of(kind, values)
        if kind == "dealt":
            steps.append(sent(data, [V(1, 1), V(2, values[0]), V(3, values[1])]))
        elif kind == "taken":
            steps.append(sent(data, [V(1, 2), V(2, values[0]), V(3, values[1]), S(4, values[2])]))
        elif kind == "healing":
            steps.append(sent(data, [V(1, 0), V(2, values[0])]))
        elif kind == "wasted":
            steps.append(sent(data, [V(1, values[0])]))
        elif kind == "kill":
            n = values[0]
            name, look, loot = an._kill(n)
            kill = sm.kill_tracking(name, look, loot)
            looted = [sm.item_looted(t, "gold coin" if t.type_id == an.GOLD else "light rune") for t in loot]
            steps.append(sent(kill, [M(1, [S(1, name), M(2, full_outfit(*look)[1])])]
                              + [M(2, rune_or_gold(t)) for t in loot]))
            for thing, message in zip(loot, looted):
                steps.append(sent(message, [M(1, rune_or_gold(thing)),
                                            S(2, "gold coin" if thing.type_id == an.GOLD else "light rune")]))
            text = an.loot_text(name, n + 1)
            loot_text = sm.message(an.MODE_LOOT, text)
            steps.append(sent(loot_text, [V(1, an.MODE_LOOT), S(8, text)]))
            xp = sm.xp_changed(an.XP_PER_KILL * (n + 1), an.XP_PER_KILL)
            steps.append(sent(xp, [V(1, an.XP_PER_KILL * (n + 1)), V(2, an.XP_PER_KILL)]))
            if data != kill + b"".join(looted) + loot_text + xp:
                raise AssertionError("a kill of the stream changed: update this case")
        else:
            steps.append(sent(data, [V(1, 30 * values[0]), V(2, an.PARTY[0][0]), V(3, 0)]
                              + [M(4, [V(1, i), B(2, f), V(3, a), V(4, b), V(5, c), V(6, d)])
                                 for i, f, a, b, c, d in an._party(values[0])]
                              + [M(5, [V(1, i), S(2, n_)]) for i, n_ in an.PARTY]))
    case("the stand-in's analyser stream", *steps)
    steps = [sent(sm.party_hunt_analyser(1, 2, 1, []), [V(1, 1), V(2, 2), V(3, 1)]),
             sent(sm.party_hunt_analyser(1, 2, 0, [], []), [V(1, 1), V(2, 2), V(3, 0)])]  # no names: nothing in 5
    case("the stand-in's party reports without and with an empty name list", *steps)


def distinctive_fields():
    """Messages whose same-width fields stand side by side, each field with a
    value no other field holds and wider than the next smaller width, so
    that a swapped order or a cut width shows."""
    steps = []

    def page(kind, body, fields):
        steps.append(msg(218, u8(kind) + u8(0) + body, [V(1, kind), V(2, 0)] + fields))

    sw, sf = skill_info(0x1D0C, 0x1E0D, 0x1F0E, 4321)
    general = (u64(0x123456789ABC) + u16(0x1201) + u8(0xB1)
               + u16(0x1302) + u16(0x1403) + u16(0x1504) + u16(0x1605) + u16(0x1706) + boolean(True)
               + u32(0x12340001) + u32(0x12350002) + u32(0x12360003) + u32(0x12370004) + u8(0xC2)
               + u16(0x1807) + u16(0x1908) + u16(0x1A09) + u16(0x1B0A) + u16(0x1C0B)
               + u32(0x12380005) + u32(0x12390006) + u32(0x123A0007)
               + u8(1) + u8(8) + sw + u8(2) + u8(1) + s16(-0x1234) + u8(3) + s16(0x2345))
    page(1, general, [M(4, [V(2, 0x123456789ABC), V(1, 0x1201), V(3, 0xB1), V(4, 0x1302), V(6, 0x1403),
                            V(7, 0x1504), V(8, 0x1605), V(9, 0x1706), B(10, True), V(11, 0x12340001),
                            V(12, 0x12350002), V(13, 0x12360003), V(14, 0x12370004), V(17, 0xC2), V(18, 0x1807),
                            V(19, 0x1908), V(20, 0x1A09), M(21, [V(1, 0x1B0A), V(2, 0x1C0B)]),
                            M(15, [V(1, 0x12380005), V(2, 0x12390006)]), V(16, 0x123A0007),
                            M(22, [V(1, 8), M(2, sf)]), M(23, [V(1, 1), V(2, -0x1234)]),
                            M(23, [V(1, 3), V(2, 0x2345)])])])
    m_wire, m = decimal(1, 2147483647 + 155)
    combat = b""
    combat_fields = []
    for index, number in enumerate((11, 12, 14, 16, 17, 18, 19, 20)):
        combat += u16(0x1100 + 0x100 * index + 1) + u16(0x2100 + 0x100 * index + 2)
        combat_fields.append(M(number, [F(1, (0x1100 + 0x100 * index + 1) / 100),
                                        F(2, (0x2100 + 0x100 * index + 2) / 100)]))
    for number in range(22, 31):
        combat += u16(0x3000 + 0x101 * number)
        combat_fields.append(V(number, 0x3000 + 0x101 * number))
    combat += (u8(0xB1) + u8(0xC2) + u16(0x1345) + u8(1) + u8(0xD3) + u8(4) + u16(0x1456) + u16(0x1567) + m_wire
               + u8(1) + u8(6) + s16(-0x1678) + u8(1) + u16(0x1789) + u16(0x189A))
    combat_fields += [V(1, 0xB1), V(2, 0xC2), V(3, 0x1345), V(4, 1), V(5, 0xD3), V(6, 4), V(7, 0x1456),
                      V(8, 0x1567), D(9, m), M(10, [V(1, 6), V(2, -0x1678)]), M(21, [V(1, 0x1789), V(2, 0x189A)])]
    page(2, combat, [M(5, combat_fields)])
    page(3, u16(0x1201) + u16(0x1302) + u16(1) + u32(0x12345678) + text("Ab"),
         [M(6, [V(1, 0x12345678), S(2, "Ab")]), V(15, 0x1201), V(16, 0x1302)])
    page(4, u16(0x1403) + u16(0x1504) + u16(1) + u32(0x23456789) + text("Cd") + u8(3),
         [M(7, [V(1, 0x23456789), S(2, "Cd"), V(3, 3)]), V(15, 0x1403), V(16, 0x1504)])

    steps.append(msg(185, u8(1) + u8(1) + u16(0x1201) + u32(0x12345678) + u16(0x1302) + u16(0x1403) + u16(0x1504)
                     + boolean(True),
                     [V(1, 1), M(2, [V(1, 0x1201), V(2, 0x12345678), V(3, 0x1302), V(4, 0x1403), V(5, 0x1504),
                                     B(6, True)])]))
    values = [0x1100 + 0x101 * n for n in range(18)]
    steps.append(msg(97, b"".join(u16(v) for v in values),
                     [M(n + 1, [V(1, values[3 * n]), V(2, values[3 * n + 1]), V(3, values[3 * n + 2])])
                      for n in range(6)]))
    steps.append(msg(215, u16(0x1201) + text("Ab") + u8(0) + u32(0x12345678) + u16(0x1302) + u16(0x1403)
                     + u16(0x1504),
                     [V(1, 0x1201), S(2, "Ab"), V(4, 0x12345678), V(5, 0x1302), V(6, 0x1403), V(7, 0x1504), V(3, 0)]))
    steps.append(msg(98, u32(0x12345678) + u32(0x23456789) + u16(0x1302) + u16(0x1403) + boolean(False)
                     + u32(0x3456789A) + boolean(False) + u32(0x456789AB) + boolean(False) + u32(0x56789ABC)
                     + boolean(False),
                     [V(3, 0x12345678), V(4, 0x23456789), V(5, 0x1302), V(6, 0x1403),
                      M(7, [B(1, False), V(9, 0x3456789A)]), M(8, [B(1, False), V(9, 0x456789AB)]),
                      M(9, [B(1, False), V(9, 0x56789ABC)])]))
    steps.append(msg(203, u32(0x12345678) + u8(1) + text("Bo") + u32(0x23456789) + u32(0x3456789A)
                     + u32(0x456789AB) + u64(0x123456789AB) + u64(0x23456789ABC) + u16(1) + u32(0x56789ABC)
                     + text("sold") + u8(1) + s64(0x3456789ABCD),
                     [V(1, 0x12345678), V(2, 1),
                      M(4, [S(1, "Bo"), V(2, 0x23456789), V(3, 0x3456789A), V(4, 0x456789AB), V(5, 0x123456789AB),
                            V(6, 0x23456789ABC),
                            M(7, [V(1, 0x56789ABC), S(2, "sold"), V(3, 1), V(4, 0x3456789ABCD)])])]))
    case("every field its own value", *steps)


def distinctive_layouts():
    """The other laid-out feature messages: each field with a value no other
    field of its message holds, each wider than the next smaller width
    (16-bit fields above 0xFF, 32-bit ones above 0xFFFF), and each branch of
    a conditional field, so that a swapped order or a cut width shows."""
    steps = []
    bag = with_type(item(CONTAINER, flags=11, loot=0x12345678, content=0x23456789, obtain=0x3456789A))
    coins = with_type(item(CUMULATIVE, count=0x63))
    tiered = with_type(item(UPGRADEABLE, tier=7))
    plain = with_type(item(PLAIN))
    for flags in ((True, False, True, False), (True, True, False, False)):
        steps.append(msg(110, u8(0xA1) + bag[0] + text("Bag Ab") + u8(0xB2)
                         + b"".join(boolean(f) for f in flags) + u16(0x1234) + u16(0x2345)
                         + u8(2) + coins[0] + plain[0] + u8(0xC3)
                         + u8(2) + u8(0xD4) + text("all") + u8(0xE5) + text("some"),
                         [V(1, 0xA1), M(2, bag[1]), S(3, "Bag Ab"), V(4, 0xB2)]
                         + [B(5 + i, f) for i, f in enumerate(flags)]
                         + [V(9, 0x1234), V(10, 0x2345), M(11, coins[1]), M(11, plain[1]), V(12, 0xC3),
                            M(13, [V(1, 0xD4), S(2, "all")]), M(13, [V(1, 0xE5), S(2, "some")])]))
    for opcode in (112, 114):
        steps.append(msg(opcode, u8(0xA1) + u16(0x1234) + coins[0], [V(1, 0xA1), V(2, 0x1234), M(3, coins[1])]))
        steps.append(msg(opcode, u8(0xA2) + u16(0x2345) + u16(0), [V(1, 0xA2), V(2, 0x2345)]))
    steps.append(msg(113, u8(0xA3) + u16(0x3456) + tiered[0], [V(1, 0xA3), V(2, 0x3456), M(3, tiered[1])]))
    steps.append(msg(120, u8(13) + coins[0], [V(1, 13), M(2, coins[1])]))
    for type_wire, type_fields in (up(UPGRADEABLE, 7), up(PLAIN)):
        steps.append(msg(153, type_wire + u32(0x12345678) + u8(1) + coins[0] + u32(0x23456789) + u8(2) + tiered[0]
                         + plain[0] + u8(2) + u16(0x1234) + u32(0x3456789A) + u16(0x2345) + u32(0x456789AB),
                         [M(1, type_fields), V(2, 0x12345678), M(3, coins[1]), V(4, 0x23456789), M(5, tiered[1]),
                          M(5, plain[1]), M(6, [V(1, 0x1234), V(2, 0x3456789A)]),
                          M(6, [V(1, 0x2345), V(2, 0x456789AB)])]))
    steps.append(msg(41, u16(2) + u16(0x1234) + u32(0x12345678) + u16(0x2345) + u32(0x23456789) + u16(0x3456),
                     [M(1, [V(1, 0x1234), V(2, 0x12345678)]), M(1, [V(1, 0x2345), V(2, 0x23456789)]),
                      V(2, 0x3456)]))
    t1, f1 = up(UPGRADEABLE, 9)
    t2, f2 = up(PLAIN)
    steps.append(msg(148, u16(2) + t1 + u16(0x1234) + t2 + u16(0x2345),
                     [M(1, [M(1, f1), V(2, 0x1234)]), M(1, [M(1, f2), V(2, 0x2345)])]))
    steps.append(msg(192, boolean(True) + u8(2) + u8(21) + u16(0x1234) + u16(0x2345) + u8(22) + u16(0x3456)
                     + u16(0x4567),
                     [B(1, True), M(2, [V(1, 21), V(2, 0x1234), V(3, 0x2345)]),
                      M(2, [V(1, 22), V(2, 0x3456), V(3, 0x4567)])]))
    steps.append(msg(244, u8(2) + u16(0x1234) + u8(0xB1) + text("first") + u16(0x2345) + u8(0xC2) + text("second"),
                     [M(1, [M(1, [V(1, 0x1234), V(2, 0xB1)]), S(2, "first")]),
                      M(1, [M(1, [V(1, 0x2345), V(2, 0xC2)]), S(2, "second")])]))
    steps.append(msg(245, u16(2) + u16(0x1234) + u8(0xB1) + u16(0x3456) + u16(0x2345) + u8(0xC2) + u16(0x4567),
                     [M(1, [M(1, [V(1, 0x1234), V(2, 0xB1)]), V(2, 0x3456)]),
                      M(1, [M(1, [V(1, 0x2345), V(2, 0xC2)]), V(2, 0x4567)])]))
    case("containers, inventory and depot, every field its own value", *steps)

    steps = []
    for opcode in (172, 178):
        steps.append(msg(opcode, u16(0x1234) + text("Channel Ab") + texts(u16, ["Inside A", "Inside B"])
                         + texts(u16, ["Invited C"]),
                         [V(1, 0x1234), S(2, "Channel Ab"),
                          M(3, [S(1, "Inside A"), S(1, "Inside B"), S(2, "Invited C")])]))
    steps.append(msg(171, u8(2) + u16(0x1234) + text("First") + u16(0x2345) + text("Second"),
                     [M(1, [V(1, 0x1234), S(2, "First")]), M(1, [V(1, 0x2345), S(2, "Second")])]))
    steps.append(msg(243, u16(0x1234) + text("Joiner") + u8(3), [V(1, 0x1234), S(2, "Joiner"), V(3, 3)]))
    steps.append(msg(150, u32(0x12345678) + coins[0] + u16(0x1234) + text("the text") + text("the author")
                     + boolean(True) + text("the date"),
                     [V(1, 0x12345678), M(2, coins[1]), V(3, 0x1234), S(4, "the text"), S(5, "the author"),
                      S(6, "the date"), B(7, True)]))
    steps.append(msg(151, u8(2) + u32(0x12345678) + text("guests"), [V(1, 2), V(2, 0x12345678), S(3, "guests")]))
    steps.append(msg(152, u32(0x12345678) + boolean(True), [V(1, 0x12345678), B(2, True)]))
    steps.append(msg(129, u32(0x12345678) + text("reported") + text("context"),
                     [V(1, 0x12345678), S(2, "reported"), S(3, "context")]))
    steps.append(msg(250, u32(0x12345678) + text("Title") + text("Body") + u8(2) + text("Yes") + u8(0xA1)
                     + text("No") + u8(0xB2) + u8(1) + text("Pick") + u8(0xC3) + u8(0xD4) + u8(0xE5) + boolean(True),
                     [V(1, 0x12345678), S(2, "Title"), S(3, "Body"), M(4, [S(1, "Yes"), V(2, 0xA1)]),
                      M(4, [S(1, "No"), V(2, 0xB2)]), M(5, [S(1, "Pick"), V(2, 0xC3)]), V(6, 0xD4), V(7, 0xE5),
                      B(8, True)]))
    for kind, number in ((0, 2), (1, 3), (2, 4)):
        steps.append(msg(133, u8(kind) + u16(0x1234 + kind), [V(1, kind), V(number, 0x1234 + kind)]))
    case("channels, texts and dialogs, every field its own value", *steps)

    steps = []
    offers = b""
    offer_fields = []
    for index, (type_id, extension) in enumerate(((CUMULATIVE, 101), (LIQUID, 102), (PLAIN, None))):
        byte = 0x61 + index
        instance = [V(1, type_id)] + ([M(extension, [V(2, byte)])] if extension else [])
        weight, buy, sell = 0x12345678 + index, 0x23456789 + index, 0x3456789A + index
        offers += u16(type_id) + u8(byte) + text("ware %d" % index) + u32(weight) + u32(buy) + u32(sell)
        offer_fields.append(M(2, [M(1, instance), S(2, "ware %d" % index), V(3, weight), V(5, buy), V(4, sell)]))
    steps.append(msg(122, text("Trader Ab") + u16(0x1234) + text("gold coin") + u16(3) + offers,
                     [S(1, "Trader Ab"), V(3, 0x1234), S(4, "gold coin")] + offer_fields))
    steps.append(msg(123, u16(2) + u16(0x1234) + u16(0x2345) + u16(0x3456) + u16(0x4567),
                     [M(1, [V(1, 0x1234), V(2, 0x2345)]), M(1, [V(1, 0x3456), V(2, 0x4567)])]))
    for opcode in (125, 126):
        steps.append(msg(opcode, text("Trader %d" % opcode) + u8(2) + coins[0] + tiered[0],
                         [S(1, "Trader %d" % opcode), M(2, coins[1]), M(2, tiered[1])]))
    steps.append(msg(246, u8(0xA1) + u16(2) + t1 + u16(0x1234) + t2 + u16(0x2345),
                     [V(1, 0xA1), M(2, [M(1, f1), V(2, 0x1234)]), M(2, [M(1, f2), V(2, 0x2345)])]))

    def market_offer(k, n, object_wire=b"", object_fields=()):
        wire = u32(0x12345678 + n) + u16(0x1234 + n) + object_wire + u16(0x2345 + n) + u64(0x123456789AB + n)
        fields = [M(1, [V(1, 0x12345678 + n), V(2, 0x1234 + n)]), M(2, list(object_fields)), V(3, 0x2345 + n),
                  V(4, 0x123456789AB + n)]
        if k == 1:
            wire += u8(3 - n % 3)
            fields.append(V(5, 3 - n % 3))
        elif k != 2:
            wire += text("seller %d" % n)
            fields.append(S(6, "seller %d" % n))
        return wire, fields

    for k in (1, 2):
        first = market_offer(k, 0, t1, f1)
        second = market_offer(k, 1, t2, f2)
        steps.append(msg(249, u8(k) + u32(1) + first[0] + u32(1) + second[0],
                         [V(1, k), M(3, first[1]), M(4, second[1])]))
    first = market_offer(3, 0, b"", f1)
    second = market_offer(3, 1, b"", f1)
    third = market_offer(3, 2, b"", f1)
    steps.append(msg(249, u8(3) + t1 + u32(1) + first[0] + u32(2) + second[0] + third[0],
                     [V(1, 3), M(2, f1), M(3, first[1]), M(4, second[1]), M(4, third[1])]))

    ow, of = full_outfit(0x2345, (0x81, 0x92, 0xA3, 0x94), 0x2B)
    steps.append(msg(128, u8(0) + text("Seller Ab") + u16(0x1234) + u8(14) + ow + u8(2) + u32(0x12345678)
                     + u32(0x23456789) + u16(0x3456) + u8(2) + text("condition a") + boolean(True)
                     + text("condition b") + boolean(False),
                     [V(1, 0), M(2, [S(1, "Seller Ab"), V(2, 0x1234), V(3, 4), B(4, True), M(5, of), V(6, 2),
                                     V(7, 0x12345678), V(8, 0x23456789), V(9, 0x3456),
                                     M(10, [S(1, "condition a"), B(2, True)]),
                                     M(10, [S(1, "condition b"), B(2, False)])])]))
    steps.append(msg(128, u8(0) + text("Seller Cd") + u16(0x1345) + u8(3) + ow + u8(4) + u32(0x3456789A)
                     + u32(0x456789AB) + u16(0x4567) + u8(0),
                     [V(1, 0), M(2, [S(1, "Seller Cd"), V(2, 0x1345), V(3, 3), B(4, False), M(5, of), V(6, 4),
                                     V(7, 0x3456789A), V(8, 0x456789AB), V(9, 0x4567)])]))
    for k in (1, 2):
        steps.append(msg(128, u8(k) + u16(2) + u16(UPGRADEABLE) + u8(0xB1) + u32(0x12345678) + u16(PLAIN)
                         + u32(0x23456789),
                         [V(1, k), M(3, [M(1, [V(1, UPGRADEABLE), V(3, 0xB1), V(2, 0x12345678)]),
                                         M(1, [V(1, PLAIN), V(2, 0x23456789)])])]))
    steps.append(msg(128, u8(3) + u8(1) + u8(14) + text("category") + u16(2) + u16(0x1234) + text("first")
                     + u16(0x2345) + text("second"),
                     [V(1, 3), M(4, [M(1, [V(1, 14), S(2, "category"), M(3, [V(1, 0x1234), S(2, "first")]),
                                           M(3, [V(1, 0x2345), S(2, "second")])])])]))
    steps.append(msg(128, u8(4) + u16(0x1234) + texts(u8, ["line a", "line b"]),
                     [V(1, 4), M(5, [S(1, "line a"), S(1, "line b"), V(2, 0x1234)])]))
    case("NPC trade, player trade, character trade and market, every field its own value", *steps)

    steps = []
    steps.append(msg(251, u16(2) + text("Category Ab") + u8(3) + texts(u8, ["a.png", "b.png"]) + text("Parent")
                     + text("Category Cd") + u8(2) + texts(u8, []) + text(""),
                     [M(1, [S(1, "Category Ab"), V(3, 3), S(4, "a.png"), S(4, "b.png"), S(5, "Parent")]),
                      M(1, [S(1, "Category Cd"), V(3, 2), S(5, "")])]))

    q = [quantity(0x12345678, 0x1234, 0x23456789, 2, True, [0x2345, 0x3456], 2, (0x3456789A, 0x456789AB)),
         quantity(0x12345679, 0x1235, 0x2345678A, 1, False, [], 3)]
    offer = (text("Offer Ab") + u8(2) + q[0][0] + q[1][0] + sm.store_visualisation(1, 0x4567) + u8(2)
             + text("tag") + u16(0x5678) + u32(0x56789ABC) + boolean(True) + u16(1) + text("Product")
             + sm.store_visualisation(3, 0x6789))
    offer_fields = [S(1, "Offer Ab"), M(2, q[0][1]), M(2, q[1][1]), M(3, [V(1, 1), V(3, 0x4567)]), V(4, 2),
                    S(5, "tag"), V(6, 0x5678), V(7, 0x56789ABC), B(8, True),
                    M(9, [S(1, "Product"), M(2, [V(1, 3), V(5, 0x6789)])])]

    def store_offers(name, preselected, tail, tail_fields):
        wire = (text(name) + u32(preselected) + u8(3) + texts(u8, ["tag a", "tag b"]) + text("tag b")
                + texts(u16, ["reason a", "reason b"]) + u16(1) + offer + tail)
        fields = ([S(1, name)] + ([V(2, preselected)] if preselected else [])
                  + [V(3, 3), S(4, "tag a"), S(4, "tag b"), S(5, "tag b"), S(6, "reason a"), S(6, "reason b"),
                     M(7, offer_fields)] + tail_fields)
        return msg(252, wire, fields)

    steps.append(store_offers("Home", 0x789ABCDE, u8(1) + text("banner") + sm.store_open_parameters(4, 0x6789ABCD, 2, 1)
                              + u8(0xC5),
                              [M(8, [S(1, "banner"), M(2, [V(1, 4), V(5, 0x6789ABCD), V(7, 2), V(8, 1)])]),
                               V(9, 0xC5)]))
    steps.append(store_offers("Search", 0, boolean(True), [B(10, True)]))
    steps.append(store_offers("Mounts", 0x789ABCDE, b"", []))
    steps.append(msg(234, u32(0x12345678) + text("described"), [V(1, 0x12345678), S(2, "described")]))
    case("store, every field its own value", *steps)

    steps = []
    for c, d in ((1, 2), (0, 1), (2, 0)):
        wire = boolean(c != 1) + u32(0x12345678) + u8(0xA1) + u8(c)
        fields = [B(1, c != 1), V(2, 0x12345678), V(3, 0xA1), V(4, c)]
        if c != 0:
            wire += text("not yet %d" % c)
            fields.append(S(5, "not yet %d" % c))
        wire += u8(d)
        fields.append(V(6, d))
        if d == 2:
            wire += u32(0x23456789)
            fields.append(V(7, 0x23456789))
        if d in (1, 2):
            wire += u16(0x1234)
            fields.append(V(8, 0x1234))
        wire += u16(0x2345)
        fields.append(V(9, 0x2345))
        steps.append(msg(226, wire, fields))
    names = [["gold a", "gold b"], ["gold c"], [], ["token a"], ["token b", "token c"], ["token d"]]
    wire = u32(0x12345678) + u32(0x23456789) + u32(0x3456789A)
    fields = [V(1, 0x12345678), V(2, 0x23456789), V(3, 0x3456789A)]
    for index, group in enumerate(names[:3]):
        wire += texts(u16, group)
        fields += [S(4 + index, n) for n in group]
    prices = [0x1234, 0x2345, 0x3456, 0x4567, 0x5678, 0x6789]
    wire += b"".join(u16(p) for p in prices)
    fields += [V(7 + i, p) for i, p in enumerate(prices)]
    for index, group in enumerate(names[3:]):
        wire += texts(u16, group)
        fields += [S(13 + index, n) for n in group]
    steps.append(msg(176, wire, fields))
    entry = (u32(0x12345678) + text("Leader Ab") + text("loyal") + u8(12) + text("World Ab") + u16(0x1234)
             + boolean(True) + u64(0x123456789AB))
    entry_fields = [V(1, 0x12345678), S(2, "Leader Ab"), S(3, "loyal"), V(4, 2), B(5, True), S(6, "World Ab"),
                    V(7, 0x1234), B(8, True), V(9, 0x123456789AB)]
    second = (u32(0x23456789) + text("Second Cd") + text("") + u8(3) + text("World Cd") + u16(0x2345)
              + boolean(False) + u64(0x23456789ABC))
    second_fields = [V(1, 0x23456789), S(2, "Second Cd"), S(3, ""), V(4, 3), B(5, False), S(6, "World Cd"),
                     V(7, 0x2345), B(8, False), V(9, 0x23456789ABC)]
    steps.append(msg(177, u8(0) + texts(u8, ["World Ab", "World Cd"]) + text("World Cd") + u8(2) + u8(1) + u8(4)
                     + s8(-3) + u8(2) + s32(-1) + text("any") + s32(4) + text("druids") + s32(2)
                     + u8(2) + u8(0xA1) + text("magic") + u8(0xB2) + text("axe") + u8(0xC3) + u16(0x3456)
                     + u16(0x4567) + u8(2) + entry + second + s8(-5) + boolean(True) + u8(2) + u32(0x3456789A),
                     [V(1, 0), S(2, "World Ab"), S(2, "World Cd"), S(3, "World Cd"), V(4, 1), V(4, 4), V(5, -3),
                      M(6, [V(1, -1), S(2, "any")]), M(6, [V(1, 4), S(2, "druids")]), V(7, 2),
                      M(8, [V(1, 0xA1), S(2, "magic")]), M(8, [V(1, 0xB2), S(2, "axe")]), V(9, 0xC3),
                      V(10, 0x3456), V(11, 0x4567), M(12, entry_fields), M(12, second_fields), V(13, -5),
                      B(14, True), V(15, 2), V(16, 0x3456789A)]))
    steps.append(msg(177, u8(2), [V(1, 2)]))
    case("daily rewards, outfits and highscores, every field its own value", *steps)


def distinctive_bestiary():
    """Bestiary, bosstiary and inspection messages, each field its own value
    and each stage of the race body once."""
    steps = []
    steps.append(msg(213, u16(2) + text("Class Ab") + u16(0x1234) + u16(0x2345) + text("Class Cd") + u16(0x3456)
                     + u16(0x4567),
                     [M(1, [S(1, "Class Ab"), V(2, 0x1234), V(3, 0x2345)]),
                      M(1, [S(1, "Class Cd"), V(2, 0x3456), V(3, 0x4567)])]))
    steps.append(msg(214, text("Class Ab") + u16(2) + u16(0x1234) + u8(3) + u8(1) + u16(0x2345) + u8(0),
                     [S(1, "Class Ab"), M(2, [V(1, 0x1234), V(2, 3), V(3, 1)]), M(2, [V(1, 0x2345), V(2, 0)])]))
    m_wire, m = decimal(2, 2147483647 + 1234)
    for g in range(5):
        wire = u16(0x1234) + text("Race Ab") + u8(g) + u32(0x12345678) + u16(0x2345) + u16(0x3456) + u16(0x4567)
        fields = [V(1, 0x1234), S(2, "Race Ab"), V(3, g), V(4, 0x12345678), V(5, 0x2345), V(6, 0x3456),
                  V(7, 0x4567)]
        if g >= 1:
            wire += (u8(5) + u8(2) + u8(2) + u16(0x5678) + u8(4) + boolean(True) + text("Loot Ab") + u8(1)
                     + u16(0) + u8(3) + boolean(False))
            fields += [V(8, 5), V(9, 2), M(10, [V(1, 0x5678), V(4, 4), B(5, True), S(2, "Loot Ab"), V(3, 1)]),
                       M(10, [V(1, 0), V(4, 3), B(5, False)])]
        if g >= 2:
            wire += (u16(0x6789) + u8(1) + boolean(True) + u32(0x23456789) + u32(0x3456789A) + u16(0x789A)
                     + u16(0x89AB) + m_wire)
            fields += [V(11, 0x6789), V(12, 1), B(13, True), V(14, 0x23456789), V(15, 0x3456789A), V(16, 0x789A),
                       V(17, 0x89AB), D(18, m)]
        if g >= 3:
            wire += u8(2) + u8(11) + s16(-0x1234) + u8(6) + s16(0x2345) + texts(u16, ["Place A", "Place B"])
            fields += [M(19, [V(1, 11), V(2, -0x1234)]), M(19, [V(1, 6), V(2, 0x2345)]), S(20, "Place A"),
                       S(20, "Place B")]
        if g >= 4:
            wire += boolean(True) + u8(0xC7) + u32(0x456789AB)
            fields.append(M(21, [V(1, 0xC7), M(7, [V(2, 0x456789AB)])]))
        steps.append(msg(215, wire, fields))
    steps.append(msg(215, u16(0x1234) + text("Race Ab") + u8(4) + u32(0x12345678) + u16(0x2345) + u16(0x3456)
                     + u16(0x4567) + u8(0) + u8(1) + u8(0) + u16(0x6789) + u8(2) + boolean(False)
                     + u32(0x23456789) + u32(0x3456789A) + u16(0x789A) + u16(0x89AB) + m_wire + u8(0) + u16(0)
                     + boolean(False) + boolean(True),
                     [V(1, 0x1234), S(2, "Race Ab"), V(3, 4), V(4, 0x12345678), V(5, 0x2345), V(6, 0x3456),
                      V(7, 0x4567), V(8, 0), V(9, 1), V(11, 0x6789), V(12, 2), B(13, False), V(14, 0x23456789),
                      V(15, 0x3456789A), V(16, 0x789A), V(17, 0x89AB), D(18, m), B(22, True)]))
    steps.append(msg(216, s32(-0x12345678) + u8(2)
                     + u8(0xA1) + text("Effect Ab") + text("does a") + u8(2) + u16(0x1234) + boolean(True)
                     + boolean(True) + u16(0x2345) + u32(0x23456789)
                     + u8(0xB2) + text("Effect Cd") + text("does c") + u8(1) + u16(0x3456) + boolean(False)
                     + boolean(False) + u8(0xC3) + u16(2) + u16(0x4567) + u16(0x5678),
                     [V(1, -0x12345678),
                      M(2, [V(1, 0xA1), S(2, "Effect Ab"), S(3, "does a"), V(4, 2), V(5, 0x1234), B(6, True),
                            M(7, [V(1, 0x2345), V(2, 0x23456789)])]),
                      M(2, [V(1, 0xB2), S(2, "Effect Cd"), S(3, "does c"), V(4, 1), V(5, 0x3456), B(6, False)]),
                      V(3, 0xC3), V(4, 0x4567), V(4, 0x5678)]))
    steps.append(msg(216, s32(0x12345678) + u8(0) + u8(255) + u16(0), [V(1, 0x12345678)]))
    steps.append(msg(115, u16(2) + u32(0x12345678) + u8(2) + u32(0x23456789) + u8(3) + boolean(True)
                     + u32(0x3456789A) + u8(1) + u32(0x456789AB) + u8(0) + boolean(False),
                     [M(1, [M(1, [V(1, 0x12345678), V(4, 2)]), V(2, 0x23456789), V(3, 3), B(4, True)]),
                      M(1, [M(1, [V(1, 0x3456789A), V(4, 1)]), V(2, 0x456789AB), V(3, 0), B(4, False)])]))
    steps.append(msg(119, u32(0x12345678) + u8(0xB3), [M(1, [V(1, 0x12345678), V(2, 0x12345678), V(20, 0xB3)])]))
    coins = with_type(item(CUMULATIVE, count=0x63))
    ow, of = full_outfit(0x2345, (0x81, 0x92, 0xA3, 0x94), 0x2B)
    for k in (0, 1):
        wire = u8(k) + u8(1 - k) + u32(0x12345678) + u8(1)
        entry = []
        if k == 1:
            wire += u8(13)
            entry.append(V(5, 13))
        wire += (text("Object Ab") + coins[0] + u8(2) + u16(0x1234) + u16(0x3456) + u8(1) + text("key a")
                 + text("value a"))
        entry += [S(2, "Object Ab"), M(1, coins[1]), V(3, 0x1234), V(3, 0x3456),
                  M(4, [S(1, "key a"), S(2, "value a")])]
        fields = [V(1, k), V(2, 1 - k), V(3, 0x12345678), M(4, entry)]
        if k == 1:
            wire += text("Player Ab") + ow + u8(1) + text("key b") + text("value b")
            fields.append(M(4, [S(2, "Player Ab"), M(6, of), M(4, [S(1, "key b"), S(2, "value b")])]))
        steps.append(msg(118, wire, fields))
    case("bestiary, bosstiary and inspection, every field its own value", *steps)


def distinctive_store_and_houses():
    """Store balances, purchase data, history and houses, each field its own
    value and each branch once."""
    steps = []
    steps.append(msg(168, sm.store_open_parameters(1, 5, 2, 3),
                     [M(1, [V(1, 1), V(2, 5), V(7, 2), V(8, 3)])]))
    steps.append(msg(168, sm.store_open_parameters(2, ("Category Ab", "Filter Cd"), 1, 2),
                     [M(1, [V(1, 2), M(3, [S(1, "Category Ab"), S(2, "Filter Cd")]), V(7, 1), V(8, 2)])]))
    steps.append(msg(168, sm.store_open_parameters(3, 4, 2, 1), [M(1, [V(1, 3), V(4, 4), V(7, 2), V(8, 1)])]))
    steps.append(msg(168, sm.store_open_parameters(5, "search Ef", 2, 1),
                     [M(1, [V(1, 5), S(6, "search Ef"), V(7, 2), V(8, 1)])]))
    steps.append(msg(223, boolean(True) + s32(0x12345678) + s32(-0x23456789) + s32(0x3456789A),
                     [B(1, True), M(2, [V(1, 0x12345678), V(2, -0x23456789), V(3, 0x3456789A)])]))
    steps.append(msg(238, u8(30) + s32(-0x12345678), [V(1, 30), V(3, -0x12345678)]))
    steps.append(msg(238, u8(1) + u64(0x123456789AB), [V(1, 1), V(2, 0x123456789AB)]))
    steps.append(msg(253, u32(0x12345678) + u32(0x23456789) + u8(1) + u32(0x3456789A) + u32(0x456789AB) + u8(2)
                     + s32(-0x1234567) + u8(1) + text("bought") + boolean(True),
                     [V(1, 0x12345678), V(2, 0x23456789),
                      M(3, [V(1, 0x3456789A), V(2, 0x456789AB), V(3, 2), V(4, -0x1234567), V(6, 1),
                            S(5, "bought"), B(7, True)])]))
    steps.append(msg(203, u32(0x12345678) + u8(0) + u32(0x23456789) + text("single") + text("detail")
                     + s32(-0x3456789) + u64(0x123456789AB) + s64(-0x23456789ABC),
                     [V(1, 0x12345678), V(2, 0),
                      M(3, [V(1, 0x23456789), S(2, "single"), S(3, "detail"), V(4, -0x3456789),
                            V(5, 0x123456789AB), V(6, -0x23456789ABC)])]))
    steps.append(msg(198, u32(0x12345678) + u8(0xA1) + u8(0xB2) + u8(0xC3) + u8(0xD4) + u8(0xE5) + u8(0xF6)
                     + u8(2) + u32(0x23456789) + u32(0x3456789A) + u16(1) + u32(0x456789AB),
                     [V(1, 0x12345678), V(2, 0xA1), V(3, 0xB2), V(4, 0xC3), V(5, 0xD4), V(6, 0xE5), V(7, 0xF6),
                      V(8, 0x23456789), V(8, 0x3456789A), V(9, 0x456789AB)]))
    steps.append(msg(195, u32(0x12345678) + u8(1) + u8(0) + boolean(True),
                     [V(2, 0x12345678), V(1, 1), V(3, 0), B(4, True)]))
    steps.append(msg(195, u32(0x23456789) + u8(1) + u8(3), [V(2, 0x23456789), V(1, 1), V(3, 3)]))
    steps.append(msg(195, u32(0x3456789A) + u8(2) + u8(0), [V(2, 0x3456789A), V(1, 2), V(3, 0)]))
    # Store visualisations of the kinds with several fields, as an offer's products.
    products = [(sm.store_visualisation(0, "image Ab.png"), [V(1, 0), S(2, "image Ab.png")]),
                (sm.store_visualisation(2, (0x1234, (0x81, 0x92, 0xA3, 0x94))),
                 [V(1, 2), M(4, [V(1, 0x1234), M(2, [V(1, 0x81), V(2, 0x92), V(3, 0xA3), V(4, 0x94)])])]),
                (sm.store_visualisation(4, (2, 0x2345, 0x3456, (0x85, 0x96, 0xA7, 0x98))),
                 [V(1, 4), M(6, [V(1, 2), V(2, 0x2345), V(3, 0x3456),
                                 M(4, [V(1, 0x85), V(2, 0x96), V(3, 0xA7), V(4, 0x98)])])])]
    offer = (text("Looks") + u8(0) + sm.store_visualisation(3, 0x4567) + u8(1) + text("") + u16(0x5678)
             + u32(0x12345678) + boolean(False) + u16(len(products))
             + b"".join(text("Product %d" % i) + w for i, (w, _) in enumerate(products)))
    offer_fields = ([S(1, "Looks"), M(3, [V(1, 3), V(5, 0x4567)]), V(4, 1), S(5, ""), V(6, 0x5678),
                     V(7, 0x12345678), B(8, False)]
                    + [M(9, [S(1, "Product %d" % i), M(2, f)]) for i, (_, f) in enumerate(products)])
    steps.append(msg(252, text("Outfits") + u32(0) + u8(1) + u8(0) + text("") + u16(0) + u16(1) + offer,
                     [S(1, "Outfits"), V(3, 1), S(5, ""), M(7, offer_fields)]))
    case("store balances, history and houses, every field its own value", *steps)


def distinctive_prey_and_imbuing():
    """Prey, hunting tasks and imbuing, each field its own value and each
    state's branch once."""
    steps = []
    no1, nf1 = name_and_outfit("Prey Ab", 0x1234, (0x81, 0x92, 0xA3, 0x94), 2)
    no2, nf2 = name_and_outfit("Prey Cd", 0x2345, (0x85, 0x96, 0xA7, 0x98), 1)
    tail = u32(0x12345678) + u8(2)
    tail_fields = [V(9, 0x12345678), V(10, 2)]
    for state in range(7):
        wire = u8(0xC1) + u8(state)
        fields = [V(1, 0xC1), V(2, state)]
        if state == 0:
            wire += u8(1)
            fields.append(V(3, 1))
        elif state == 2:
            wire += no1 + u8(3) + u16(0x3456) + u8(0xB7) + u16(0x4567)
            fields += [M(4, nf1), V(5, 3), V(6, 0x3456), V(7, 0xB7), V(8, 0x4567)]
        elif state in (4, 6):
            wire += u8(3) + u16(0x3456) + u8(0xB7)
            fields += [V(5, 3), V(6, 0x3456), V(7, 0xB7)]
        if state in (3, 4):
            wire += u8(2) + no1 + no2
            fields += [M(4, nf1), M(4, nf2)]
        elif state in (5, 6):
            wire += u16(2) + u16(0x5678) + u16(0x6789)
            fields += [V(11, 0x5678), V(11, 0x6789)]
        steps.append(msg(232, wire + tail, fields + tail_fields))
    steps.append(msg(231, u8(0xC2) + u16(0x1234), [V(1, 0xC2), V(2, 0x1234)]))
    steps.append(msg(233, u32(0x12345678) + u8(0xA1) + u8(0xB2) + u32(0x23456789) + u32(0x3456789A) + u8(0xC3)
                     + u8(0xD4),
                     [V(1, 0x12345678), V(2, 0xA1), V(3, 0xB2), V(4, 0x23456789), V(5, 0x3456789A), V(6, 0xC3),
                      V(7, 0xD4)]))
    steps.append(msg(186, u16(2) + u16(0x1234) + u8(2) + u16(0x2345) + u8(3) + u8(1) + u8(4) + u8(0xC3)
                     + u16(0x3456) + u16(0x4567) + u16(0x5678) + u16(0x6789),
                     [M(1, [V(1, 0x1234), V(2, 2)]), M(1, [V(1, 0x2345), V(2, 3)]),
                      M(2, [V(1, 4), V(2, 0xC3), M(3, [V(1, 0x3456), V(2, 0x4567)]),
                            M(4, [V(1, 0x5678), V(2, 0x6789)])])]))
    for state in (0, 1, 2, 4):
        wire = u8(0xC4) + u8(state)
        fields = [V(1, 0xC4), V(2, state)]
        if state == 0:
            wire += u8(1)
            fields.append(V(3, 1))
        elif state == 2:
            wire += u16(2) + u16(0x1234) + boolean(True) + u16(0x2345) + boolean(False)
            fields += [M(4, [V(1, 0x1234), B(2, True)]), M(4, [V(1, 0x2345), B(2, False)])]
        elif state == 4:
            wire += u16(0x1234) + boolean(True) + u16(0x3456) + u16(0x4567) + u8(0xB5)
            fields += [M(4, [V(1, 0x1234), B(2, False)]), B(5, True), V(7, 0x3456), V(6, 0x4567), V(8, 0xB5)]
        steps.append(msg(187, wire + u32(0x12345678), fields + [V(9, 0x12345678)]))

    def imbuement(n):
        wire = (u32(0x12345678 + n) + text("Imbuement %d" % n) + text("does %d" % n) + text("kind %d" % n)
                + u16(0x1234 + n) + u32(0x23456789 + n) + boolean(n % 2 == 0) + u8(1) + u16(0x2345 + n)
                + text("source %d" % n) + u16(0x3456 + n) + u32(0x3456789A + n) + u8(0xA0 + n)
                + u32(0x456789AB + n))
        fields = [V(1, 0x12345678 + n), S(2, "Imbuement %d" % n), S(3, "does %d" % n), S(4, "kind %d" % n),
                  V(5, 0x1234 + n), V(6, 0x23456789 + n), B(7, n % 2 == 0),
                  M(8, [M(1, [V(1, 0x2345 + n), V(2, 0x3456 + n)]), S(2, "source %d" % n)]),
                  V(9, 0x3456789A + n), V(10, 0xA0 + n), V(11, 0x456789AB + n)]
        return wire, fields

    first, second = imbuement(0), imbuement(1)
    for type_wire, type_fields in ((u16(UPGRADEABLE) + u8(0xB9), [V(1, UPGRADEABLE), V(2, 0xB9)]),
                                   (u16(PLAIN), [V(1, PLAIN)])):
        steps.append(msg(235, type_wire + u8(2) + boolean(True) + first[0] + u32(0x56789ABC) + u32(0x6789ABCD)
                         + boolean(False) + u16(1) + second[0] + u32(2) + u16(0x4567) + u16(0x5678)
                         + u16(0x6789) + u16(0x789A),
                         type_fields + [M(3, [B(1, True), M(2, first[1]), V(3, 0x56789ABC), V(4, 0x6789ABCD)]),
                                        M(3, [B(1, False)]), M(4, second[1]),
                                        M(5, [V(1, 0x4567), V(2, 0x5678)]), M(5, [V(1, 0x6789), V(2, 0x789A)])]))
    coins = with_type(item(CUMULATIVE, count=0x63))
    steps.append(msg(93, u8(1) + u8(6) + coins[0] + u8(2) + boolean(True) + text("Slot Ab") + u16(0x1234)
                     + u32(0x12345678) + boolean(False) + boolean(False),
                     [M(1, [V(1, 6), M(2, coins[1]),
                            M(3, [B(1, True), S(2, "Slot Ab"), V(3, 0x1234), V(4, 0x12345678), B(5, False)]),
                            M(3, [B(1, False)])])]))
    case("prey, hunting tasks and imbuing, every field its own value", *steps)


def distinctive_outfits_and_quests():
    """Outfit dialog, podium, blessings, quests, exiva options and hirelings,
    each field its own value and each mode's branch once."""
    steps = []
    cw, cf = outfit(0x1234, (0x81, 0x92, 0xA3, 0x94), 3, with_object_look=False)
    mount_wire = u16(0x2345) + u8(0x85) + u8(0x96) + u8(0xA7) + u8(0x98)
    mount_fields = M(2, [V(1, 0x2345), M(2, [V(1, 0x85), V(2, 0x96), V(3, 0xA7), V(4, 0x98)])])
    o1 = available(0x3456, "Outfit Ab", 2, 1, 0x12345678)
    o2 = available(0x4567, "Outfit Cd", 1, 0)
    m1 = available(0x5678, "Mount Ef", 0, 1, 0x23456789, with_addons=False)
    s1 = available(0x6789, "Summon Gh", 0, 3, with_addons=False)
    socket = socket_configuration(0x1234, 0x2345, 7, 0x3456, 0xB1, True, False, 2)
    for mode in (0, 1, 3, 4, 5):
        wire = (cw + mount_wire + u16(0x789A) + u16(2) + o1[0] + o2[0] + u16(1) + m1[0] + u16(1) + s1[0] + u8(mode)
                + boolean(True))
        fields = [M(1, cf), mount_fields, V(3, 0x789A), M(4, o1[1]), M(4, o2[1]), M(5, m1[1]), M(6, s1[1]),
                  V(7, mode), B(8, True)]
        if mode == 0:
            wire += boolean(False)
            fields.append(B(12, False))
        elif mode == 3:
            wire += u32(0x3456789A)
            fields.append(V(9, 0x3456789A))
        elif mode in (4, 5):
            wire += u16(2) + u16(0x1357) + u16(0x2468) + u16(0x3579) + u16(0x468A)
            fields += [M(10, [V(1, 0x1357), V(2, 0x2468)]), M(10, [V(1, 0x3579), V(2, 0x468A)])]
            if mode == 5:
                wire += socket[0]
                fields.append(M(11, socket[1]))
        steps.append(msg(200, wire, fields))
    pw, pf = full_outfit(0x1234, (0x81, 0x92, 0xA3, 0x94), 3)
    sw, sf = full_outfit(0x4567, (0x85, 0x96, 0xA7, 0x98), 1)
    steps.append(msg(194, pw + u16(0x2345) + boolean(True) + u16(2) + u16(0x3456) + text("Skin Ab") + sw
                     + u16(0x5678) + text("Skin Cd") + pw + socket[0],
                     [M(1, pf), V(2, 0x2345), M(3, [V(1, 0x3456), S(2, "Skin Ab"), M(3, sf)]),
                      M(3, [V(1, 0x5678), S(2, "Skin Cd"), M(3, pf)]), M(4, socket[1])]))
    steps.append(msg(194, pw + u16(0x2345) + boolean(False) + u16(2) + u16(0x3456) + u16(0x5678) + socket[0],
                     [M(1, pf), V(2, 0x2345), M(3, [V(1, 0x3456)]), M(3, [V(1, 0x5678)]), M(4, socket[1])]))
    for a, b in ((57, 255), (255, 43)):
        steps.append(msg(155, u8(2) + u16(32) + u8(0xA1) + u8(0xB2) + u16(256) + u8(0xC3) + u8(0xD4) + boolean(True)
                         + u8(0x61) + u8(0x72) + u8(0x83) + u8(0x94) + u8(a) + u8(b) + boolean(False) + boolean(True)
                         + u8(1) + u32(0x12345678) + u8(6) + text("used"),
                         [M(1, [V(1, 32), V(2, 0xA1), V(3, 0xB2)]), M(1, [V(1, 256), V(2, 0xC3), V(3, 0xD4)]),
                          B(2, True), V(3, 0x61), V(4, 0x72), V(5, 0x83), V(6, 0x94),
                          V(7, 100 if a == 255 else a), V(9, 100 if a == 255 else a // 10),
                          V(8, 100 if b == 255 else b), V(10, 100 if b == 255 else b // 10),
                          B(11, False), B(12, True), M(13, [V(1, 0x12345678), V(2, 6), S(3, "used")])]))
    steps.append(msg(240, u16(2) + u16(0x1234) + text("Quest Ab") + boolean(True) + u16(0x2345) + text("Quest Cd")
                     + boolean(False),
                     [M(1, [V(1, 0x1234), S(2, "Quest Ab"), B(3, True)]),
                      M(1, [V(1, 0x2345), S(2, "Quest Cd"), B(3, False)])]))
    steps.append(msg(241, u16(0x1234) + u8(2) + u16(0x2345) + text("Flag Ab") + text("does a") + u16(0x3456)
                     + text("Flag Cd") + text("does c"),
                     [V(1, 0x1234), M(2, [V(1, 0x2345), S(2, "Flag Ab"), S(3, "does a")]),
                      M(2, [V(1, 0x3456), S(2, "Flag Cd"), S(3, "does c")])]))
    steps.append(msg(208, boolean(True) + u8(0xB1) + u8(2) + u16(0x1234) + text("Line Ab") + text("Flag Ab")
                     + text("does a") + u16(0x2345) + text("Line Cd") + text("Flag Cd") + text("does c"),
                     [B(1, True), V(2, 0xB1),
                      M(3, [V(1, 0x1234), S(2, "Line Ab"), S(3, "Flag Ab"), S(4, "does a")]),
                      M(3, [V(1, 0x2345), S(2, "Line Cd"), S(3, "Flag Cd"), S(4, "does c")])]))
    steps.append(msg(208, boolean(False) + u16(0x3456) + text("Flag Ef") + text("does e"),
                     [M(3, [V(1, 0x3456), S(3, "Flag Ef"), S(4, "does e")])]))
    flags = (True, False, True, True, False, False)
    lists = [["Friend A", "Friend B"], ["Guild C"], [], ["Enemy D", "Enemy E", "Enemy F"]]
    steps.append(msg(202, b"".join(boolean(f) for f in flags) + b"".join(texts(u16, l) for l in lists),
                     [M(1, [B(i + 1, f) for i, f in enumerate(flags)]
                        + [S(7 + i, n) for i, l in enumerate(lists) for n in l])]))
    steps.append(msg(219, u32(0x12345678) + u32(0x23456789), [V(1, 0x12345678), V(2, 0x23456789)]))
    case("outfits, podiums, blessings, quests and exiva options, every field its own value", *steps)


def distinctive_social():
    """Friends, VIP list and team finder, each field its own value and each
    kind's and activity's branch once."""
    steps = []
    ow, of = full_outfit(0x1234, (0x81, 0x92, 0xA3, 0x94), 3)
    steps.append(msg(116, u8(2) + u16(1) + u32(0x12345678) + u32(0x23456789) + text("Anna") + text("Hero")
                     + text("World Ab") + text("Knight") + u16(0x2345) + ow + u8(3) + u32(0x3456789A),
                     [V(1, 2), M(3, [M(1, [V(1, 0x12345678), V(2, 0x23456789), S(3, "Anna"), B(4, True),
                                           S(5, "Hero"), S(6, "World Ab"), S(7, "Knight"), V(8, 0x2345),
                                           M(10, of)]),
                                     V(2, 0x3456789A), V(3, 3)])]))
    steps.append(msg(116, u8(3) + u16(1) + boolean(True) + u32(0x12345678) + text("Bo") + text("Scout")
                     + text("Invited by") + u32(0x23456789),
                     [V(1, 3), M(4, [M(1, [V(1, 0x12345678), S(3, "Bo"), B(4, True), S(5, "Scout")]),
                                     V(2, 0x23456789), B(3, True), S(4, "Invited by")])]))
    steps.append(msg(116, u8(4) + u16(1) + u32(0x12345678) + text("Cid") + u32(0x23456789),
                     [V(1, 4), M(5, [M(1, [V(1, 0x12345678), S(3, "Cid"), B(4, True)]), V(2, 0x23456789)])]))
    steps.append(msg(116, u8(5) + u32(0x12345678) + boolean(True) + boolean(False) + boolean(True) + boolean(False)
                     + u32(0x23456789) + boolean(True) + text("Loyal") + u8(1) + u32(0x3456789A) + text("Badge")
                     + u8(1) + u32(0x456789AB) + text("Dan") + boolean(False) + text("Title") + text("World Cd")
                     + text("Druid") + u16(0x2345) + boolean(True) + ow,
                     [V(1, 5), M(6, [B(1, True), B(2, False), B(3, True), B(4, True), B(5, False),
                                     V(6, 0x12345678), V(7, 0x23456789), S(8, "Loyal"),
                                     M(9, [V(1, 0x3456789A), S(2, "Badge")]),
                                     M(10, [V(2, 0x456789AB), S(3, "Dan"), B(4, False), S(5, "Title"),
                                            S(6, "World Cd"), S(7, "Druid"), V(8, 0x2345), B(9, True),
                                            M(10, of)])])]))
    steps.append(msg(116, u8(6) + u8(1) + u32(0x12345678) + text("Explorer") + text("Saw it all") + boolean(True)
                     + boolean(False),
                     [V(1, 6), M(7, [V(1, 0x12345678), S(2, "Explorer"), S(3, "Saw it all"), B(4, True),
                                     B(5, False)])]))
    steps.append(msg(116, u8(8) + u8(2) + u8(2) + boolean(True) + boolean(False) + boolean(True)
                     + u8(3) + boolean(False) + boolean(True) + boolean(True),
                     [V(1, 8), M(8, [V(1, 2), B(2, True), B(3, False), B(4, True)]),
                      M(8, [V(1, 3), B(2, False), B(3, True), B(4, True)])]))
    steps.append(msg(210, u32(0x12345678) + text("Buddy Ab") + text("note") + u32(0x23456789) + boolean(True)
                     + u8(4) + u8(2) + u8(0xA1) + u8(0xB2),
                     [M(1, [V(1, 0x12345678), S(2, "Buddy Ab"), S(3, "note"), V(4, 0x23456789), B(5, True),
                            V(6, 4), V(7, 0xA1), V(7, 0xB2)])]))
    steps.append(msg(211, u32(0x12345678) + u8(3), [M(1, [V(1, 0x12345678), V(6, 3)])]))
    steps.append(msg(212, u8(2) + u8(0xA1) + text("Group Ab") + boolean(True) + u8(0xB2) + text("Group Cd")
                     + boolean(False) + u8(0xC3),
                     [M(1, [V(1, 0xA1), S(2, "Group Ab"), B(3, True)]),
                      M(1, [V(1, 0xB2), S(2, "Group Cd"), B(3, False)]), V(2, 0xC3)]))

    def settings(activity):
        wire = (u16(0x1234) + u16(0x2345) + u8(0xA1) + u16(0x3456) + u16(0x4567) + u32(0x12345678)
                + u8(activity))
        fields = [V(1, 0x1234), V(2, 0x2345), V(3, 0xA1), V(4, 0x3456), V(5, 0x4567), V(6, 0x12345678)]
        act = [V(1, activity)]
        if activity == 1:
            wire += u16(0x5678)
            act.append(V(4, 0x5678))
        elif activity == 2:
            wire += u16(0x6789) + u16(0x789A)
            act += [V(2, 0x6789), V(3, 0x789A)]
        elif activity == 3:
            wire += u16(0x89AB)
            act.append(V(5, 0x89AB))
        return wire, fields + [M(7, act)]

    for activity in (1, 2, 3, 4):
        sw, sf = settings(activity)
        steps.append(msg(44, u8(0) + sw + u16(2) + u32(0x23456789) + text("Member Ab") + u16(0x1357) + u8(1)
                         + u8(3) + u32(0x3456789A) + text("Member Cd") + u16(0x2468) + u8(2) + u8(4),
                         [V(1, 0), M(2, sf), M(3, [V(1, 0x23456789), S(2, "Member Ab"), V(3, 0x1357), V(4, 1),
                                                   V(5, 3)]),
                          M(3, [V(1, 0x3456789A), S(2, "Member Cd"), V(3, 0x2468), V(4, 2), V(5, 4)])]))
    sw, sf = settings(2)
    steps.append(msg(45, u8(0) + u16(1) + u32(0x23456789) + text("Team Ab") + sw + u8(2),
                     [V(1, 0), M(2, [V(1, 0x23456789), S(2, "Team Ab"), M(3, sf), V(4, 2)])]))
    steps.append(msg(44, u8(1), [V(1, 1)]))
    steps.append(msg(45, u8(1), [V(1, 1)]))
    case("friends, VIP list and team finder, every field its own value", *steps)


def distinctive_wheel_forge_and_analysers():
    """Skill wheel, forge and hunting analysers, each field its own value and
    each branch once."""
    steps = []
    block = [0x1100 + 0x101 * n for n in range(36)]
    gems = (u8(3) + u8(0xA1) + boolean(True) + u8(3) + u8(0) + u8(0xB2)
            + u8(0xA2) + boolean(False) + u8(1) + u8(1) + u8(0xB3) + u8(0xC4)
            + u8(0xA3) + boolean(True) + u8(2) + u8(2) + u8(0xB5) + u8(0xC6) + u8(0xD7))
    gem_fields = [M(9, [V(1, 0xA1), B(2, True), V(3, 3), V(4, 0), V(5, 0xB2)]),
                  M(9, [V(1, 0xA2), B(2, False), V(3, 1), V(4, 1), V(5, 0xB3), V(6, 0xC4)]),
                  M(9, [V(1, 0xA3), B(2, True), V(3, 2), V(4, 2), V(5, 0xB5), V(6, 0xC6), V(7, 0xD7)])]
    steps.append(msg(95, u32(0x12345678) + boolean(True) + u8(2) + u8(4) + u16(0x1234) + u16(0x2345)
                     + b"".join(u16(v) for v in block) + u16(2) + u16(0x3456) + u16(0x4567) + u8(2) + u8(0xE1)
                     + u8(0xF2) + gems,
                     [V(1, 0x12345678), V(2, 2), V(3, 4), V(4, 0x1234), V(5, 0x2345)] + [V(6, v) for v in block]
                     + [V(7, 0x3456), V(7, 0x4567), V(8, 0xE1), V(8, 0xF2)] + gem_fields))
    steps.append(msg(95, u32(0x23456789) + boolean(False), [V(1, 0x23456789)]))
    steps.append(msg(134, u8(2) + u8(0xA1) + u8(2) + u8(0xB1) + u64(0x123456789AB) + u8(0xB2) + u64(0x23456789ABC)
                     + u8(0xA2) + u8(0) + u8(1) + u8(0xC1) + u8(0xC2) + u8(1) + u8(0xD1) + u64(0x3456789ABCD)
                     + u8(1) + u8(0xD2) + u64(0x456789ABCDE)
                     + u8(0x21) + u8(0x32) + u8(0x43) + u8(0x54) + u16(0x1234) + u16(0x2345) + u8(0x65)
                     + u8(0x76) + u8(0x87) + u8(0x98) + u8(0xA9) + u8(0xBA) + u8(0xCB),
                     [M(1, [V(1, 0xA1), V(2, 0xB1), V(3, 0x123456789AB)]),
                      M(1, [V(1, 0xA1), V(2, 0xB2), V(3, 0x23456789ABC)]),
                      M(15, [V(1, 0xC1), V(2, 0xC2)]), M(16, [V(1, 0xD1), V(2, 0x3456789ABCD)]),
                      M(17, [V(1, 0xD2), V(2, 0x456789ABCDE)]),
                      V(2, 0x21), V(3, 0x32), V(4, 0x43), V(5, 0x54), V(6, 0x1234), V(7, 0x2345), V(8, 0x65),
                      V(9, 0x76), V(10, 0x87), V(11, 0x98), V(12, 0xA9), V(13, 0xBA), V(14, 0xCB)]))
    t1, f1 = up(UPGRADEABLE, 7)
    t2, f2 = up(PLAIN)
    fusion = u8(2) + t1 + u16(0x1234) + t2 + u16(0x2345)
    fusion_fields = [M(1, [M(1, f1), V(2, 0x1234)]), M(1, [M(1, f2), V(2, 0x2345)])]
    transfer = u16(1) + t2 + u16(0x3456) + u16(1) + u16(0x4567) + u16(0x5678)
    transfer_fields = [M(1, [M(1, f2), V(2, 0x3456)]), M(2, [V(1, 0x4567), V(2, 0x5678)])]
    steps.append(msg(135, u16(1) + fusion + u16(1) + u8(0) + u8(1) + transfer + u8(0) + u16(0x6789),
                     [M(1, fusion_fields), M(4, []), M(2, transfer_fields), V(3, 0x6789)]))
    steps.append(msg(136, u16(0x1234) + u16(0x2345) + u8(2) + u32(0x12345678) + u8(0xA1) + text("fused")
                     + boolean(True) + u32(0x23456789) + u8(0xB2) + text("moved") + boolean(False),
                     [V(1, 0x1234), V(2, 0x2345), M(3, [V(1, 0x12345678), V(2, 0xA1), S(3, "fused"), B(4, True)]),
                      M(3, [V(1, 0x23456789), V(2, 0xB2), S(3, "moved"), B(4, False)])]))
    t3, f3 = up(UPGRADEABLE, 9)
    for bonus in (2, 6, 3):
        wire = u8(1) + boolean(True) + boolean(False) + t1 + t2 + u8(bonus)
        fields = [V(1, 1), B(8, True), B(2, False), M(3, f1), M(4, f2), V(5, bonus)]
        if bonus == 2:
            wire += u8(0xB7)
            fields.append(V(6, 0xB7))
        elif bonus == 6:
            wire += t3
            fields.append(M(7, f3))
        steps.append(msg(138, wire, fields))
    for names in (True, False):
        wire = (u32(0x12345678) + u32(0x23456789) + u8(1) + u8(1) + u32(0x3456789A) + boolean(True)
                + u64(0x123456789AB) + u64(0x23456789ABC) + u64(0x3456789ABCD) + u64(0x456789ABCDE)
                + boolean(names))
        fields = [V(1, 0x12345678), V(2, 0x23456789), V(3, 1),
                  M(4, [V(1, 0x3456789A), B(2, True), V(3, 0x123456789AB), V(4, 0x23456789ABC),
                        V(5, 0x3456789ABCD), V(6, 0x456789ABCDE)])]
        if names:
            wire += u8(1) + u32(0x3456789A) + text("Member Ab")
            fields.append(M(5, [V(1, 0x3456789A), S(2, "Member Ab")]))
        steps.append(msg(43, wire, fields))
    steps.append(msg(204, u8(0) + u32(0x12345678), [V(1, 0), V(2, 0x12345678)]))
    steps.append(msg(204, u8(1) + u32(0x23456789) + u8(11), [V(1, 1), V(2, 0x23456789), V(3, 11)]))
    steps.append(msg(204, u8(2) + u32(0x3456789A) + u8(7) + text("Source Ab"),
                     [V(1, 2), V(2, 0x3456789A), V(3, 7), S(4, "Source Ab")]))
    steps.append(msg(205, u16(2) + u16(UPGRADEABLE) + u8(0xB1) + u64(0x123456789AB) + u16(PLAIN)
                     + u64(0x23456789ABC),
                     [M(1, [V(1, UPGRADEABLE), V(3, 0xB1), V(2, 0x123456789AB)]),
                      M(1, [V(1, PLAIN), V(2, 0x23456789ABC)])]))
    coins = with_type(item(CUMULATIVE, count=0x63))
    tiered = with_type(item(UPGRADEABLE, tier=7))
    steps.append(msg(207, coins[0] + text("Coins Ab"), [M(1, coins[1]), S(2, "Coins Ab")]))
    no, nf = name_and_outfit("Monster Ab", 0x1234, (0x81, 0x92, 0xA3, 0x94), 3)
    steps.append(msg(209, no + u8(2) + coins[0] + tiered[0], [M(1, nf), M(2, coins[1]), M(2, tiered[1])]))
    case("skill wheel, forge and analysers, every field its own value", *steps)


def distinctive_character_pages():
    """The character information pages not laid out in a table, each field
    its own value and each branch once."""
    steps = []

    def page(kind, body, fields):
        steps.append(msg(218, u8(kind) + u8(0) + body, [V(1, kind), V(2, 0)] + fields))

    ow, of = full_outfit(0x1234, (0x81, 0x92, 0xA3, 0x94), 3)
    page(0, text("Name Ab") + text("Knight") + u16(0x2345) + ow + boolean(True) + text("Title Cd"),
         [M(3, [S(1, "Name Ab"), S(2, "Knight"), V(3, 0x2345), M(4, of), B(6, True), S(7, "Title Cd")])])
    page(4, u16(0x1234) + u16(0x2345) + u16(2) + u32(0x12345678) + text("Kill Ab") + u8(4) + u32(0x23456789)
         + text("Kill Cd") + u8(2),
         [V(15, 0x1234), V(16, 0x2345), M(7, [V(1, 0x12345678), S(2, "Kill Ab"), V(3, 4)]),
          M(7, [V(1, 0x23456789), S(2, "Kill Cd"), V(3, 2)])])
    page(5, u16(0x1234) + u16(0x2345) + u16(2) + u16(0x3456) + u32(0x12345678) + boolean(True) + text("Secret Ab")
         + text("found it") + u8(0xB1) + u16(0x4567) + u32(0x23456789) + boolean(False),
         [M(8, [V(1, 0x1234), V(2, 0x2345),
                M(3, [V(1, 0x3456), V(2, 0x12345678), B(3, True), S(4, "Secret Ab"), S(5, "found it"),
                      V(6, 0xB1)]),
                M(3, [V(1, 0x4567), V(2, 0x23456789), B(3, False)])])])
    lists = b""
    list_fields = []
    for number in range(1, 6):
        lists += u16(2) + u16(UPGRADEABLE) + u8(0xA0 + number) + u32(0x12345678 + number) + u16(PLAIN) \
            + u32(0x23456789 + number)
        list_fields += [M(number, [V(1, UPGRADEABLE), V(2, 0xA0 + number), V(3, 0x12345678 + number)]),
                        M(number, [V(1, PLAIN), V(3, 0x23456789 + number)])]
    page(6, lists, [M(9, list_fields)])
    page(7, u16(1) + u16(0x1234) + text("Outfit Ab") + u8(3) + u8(2) + u32(0x12345678) + u8(0x81) + u8(0x92)
         + u8(0xA3) + u8(0x94) + u16(1) + u16(0x2345) + text("Mount Cd") + u8(1) + u32(0x23456789) + u8(0x85)
         + u8(0x96) + u8(0xA7) + u8(0x98) + u16(1) + u16(0x3456) + text("Skin Ef") + u8(0) + u32(0x3456789A),
         [M(10, [M(1, [V(1, 0x1234), S(2, "Outfit Ab"), V(6, 3), V(5, 2), V(4, 0x12345678)]),
                 M(2, [V(1, 0x81), V(2, 0x92), V(3, 0xA3), V(4, 0x94)]),
                 M(3, [V(1, 0x2345), S(2, "Mount Cd"), V(5, 1), V(4, 0x23456789)]),
                 M(4, [V(1, 0x85), V(2, 0x96), V(3, 0xA7), V(4, 0x98)]),
                 M(5, [V(1, 0x3456), S(2, "Skin Ef"), V(5, 0), V(4, 0x3456789A)])])])
    page(7, u16(0) + u16(0) + u16(0), [M(10, [])])
    page(8, u32(0x12345678) + u32(0x23456789) + u8(1) + text("Blessing Ab") + u8(0xB1) + u8(0xC2) + u8(0xD3)
         + u8(0xE4) + boolean(True) + u8(0xF5) + u8(2) + u8(3) + u8(1) + u8(1) + text("Hireling Cd") + u8(0xA6)
         + u16(1) + u16(0x1234) + text("House Ef") + u8(0x97),
         [M(11, [V(1, 0x12345678), V(2, 0x23456789), M(3, [S(1, "Blessing Ab"), V(2, 0xB1)]), V(4, 0xC2),
                 V(5, 0xD3), V(6, 0xE4), B(7, True), V(8, 0xF5), V(9, 3), V(9, 1),
                 M(10, [S(1, "Hireling Cd"), V(2, 0xA6)]), M(11, [V(1, 0x1234), S(2, "House Ef"), V(3, 0x97)])])])
    coins = with_type(item(CUMULATIVE, count=0x63))
    page(9, u8(1) + u8(13) + text("Object Ab") + coins[0] + u8(2) + u16(0x1234) + u16(0x2345) + u8(1)
         + text("key a") + text("value a") + text("Character Cd") + ow + u8(1) + text("key b") + text("value b"),
         [M(12, [V(5, 13), S(2, "Object Ab"), M(1, coins[1]), V(3, 0x1234), V(3, 0x2345),
                 M(4, [S(1, "key a"), S(2, "value a")])]),
          M(12, [S(2, "Character Cd"), M(6, of), M(4, [S(1, "key b"), S(2, "value b")])])])
    page(10, boolean(True) + boolean(False) + boolean(True) + text("Loyal Ab") + u8(2) + u32(0x12345678)
         + text("Badge Cd") + u32(0x23456789) + text("Badge Ef"),
         [M(13, [B(1, True), B(2, False), B(3, True), S(4, "Loyal Ab"), M(5, [V(1, 0x12345678), S(2, "Badge Cd")]),
                 M(5, [V(1, 0x23456789), S(2, "Badge Ef")])])])
    page(10, boolean(False), [M(13, [B(1, False)])])
    page(11, u8(0xB1) + u8(2) + u8(0xC2) + text("Title Ab") + text("earned a") + boolean(True) + boolean(False)
         + u8(0xD3) + text("Title Cd") + text("earned c") + boolean(False) + boolean(True),
         [M(14, [V(1, 0xB1), M(2, [V(1, 0xC2), S(2, "Title Ab"), S(3, "earned a"), B(4, True), B(5, False)]),
                 M(2, [V(1, 0xD3), S(2, "Title Cd"), S(3, "earned c"), B(4, False), B(5, True)])])])
    case("character information pages, every field its own value", *steps)


def distinctive_map_houses_and_rewards():
    """Cyclopedia map data of every kind, house data in every state, daily
    rewards and the market's detail, each field its own value."""
    steps = []
    where = coord(0x1234, 0x2345, 7)
    here = C(1, 0x1234, 0x2345, 7)
    kinds = [
        (0, where + u8(0xB1) + text("Marker Ab"), M(1, [here, V(2, 0xB1), S(3, "Marker Ab")])),
        (1, u16(1) + u16(0x1234) + u8(3) + u8(57) + u16(2) + u16(0x2345) + u16(0x3456) + u16(1) + u16(0x4567),
         M(2, [M(1, [V(1, 0x1234), V(2, 3), F(3, 0.57)]), V(2, 0x2345), V(2, 0x3456), V(3, 0x4567)])),
        (2, where + u8(1), M(3, [here, V(2, 1)])),
        (3, u16(0x1234) + u8(0xB2), M(4, [V(1, 0x1234), V(3, 0xB2)])),
        (4, u16(0x2345) + u8(0xB3), M(4, [V(2, 0x2345), V(3, 0xB3)])),
        (5, u16(0x3456) + u8(0xB4) + u8(1) + where + u8(1), M(5, [V(1, 0x3456), V(2, 0xB4), M(3, [here, V(2, 1)])])),
        (6, where + u8(2) + u16(0x4567) + u16(0x5678), M(6, [here, V(2, 0x4567), V(2, 0x5678)])),
        (7, u8(1) + u16(0x1234) + u8(2) + u16(0x2345) + boolean(True) + u8(2) + u16(0x3456) + boolean(False) + u8(1),
         M(7, [V(1, 0x1234), M(2, [V(1, 0x2345), B(2, True), V(3, 2)]), M(2, [V(1, 0x3456), B(2, False), V(3, 1)])])),
        (8, u16(0x6789) + boolean(True), M(8, [V(1, 0x6789), B(2, True)])),
        (9, u64(0x123456789AB) + u8(1) + u16(0x789A) + boolean(True) + u64(0x23456789ABC),
         M(9, [V(1, 0x123456789AB), M(2, [V(1, 0x789A), B(2, True), V(3, 0x23456789ABC)])])),
        (10, u16(0x89AB), M(10, [V(1, 0x89AB)])),
    ]
    for k, body, field in kinds:
        steps.append(msg(221, u8(k) + body, [field]))

    def house(n, state, bidder="", a=False, f12=False, t=False):
        wire = u32(0x12345678 + n) + boolean(n % 2 == 0) + u8(state)
        fields = [V(1, 0x12345678 + n), B(2, n % 2 == 0), V(3, state)]
        if state == 0:
            wire += text(bidder) + boolean(a) + u8(0xA1)
            fields += [S(4, bidder), B(5, a), V(6, 0xA1)]
            if bidder:
                wire += u32(0x23456789) + u64(0x123456789AB)
                fields += [V(7, 0x23456789), V(8, 0x123456789AB)]
            if a:
                wire += u64(0x23456789ABC)
                fields.append(V(9, 0x23456789ABC))
            return wire, fields
        if state not in (2, 3, 4):
            return wire, fields
        wire += text("Owner %d" % n) + u32(0x3456789A) + boolean(f12)
        fields += [S(10, "Owner %d" % n), V(11, 0x3456789A), B(12, f12)]
        if f12:
            wire += u8(0xB2) + u8(0xC3)
            fields += [V(13, 0xB2), V(14, 0xC3)]
        if state == 3:
            wire += u32(0x456789AB) + text("Buyer %d" % n) + boolean(True) + u64(0x3456789ABCD) + boolean(t)
            fields += [V(15, 0x456789AB), S(16, "Buyer %d" % n), B(17, True), V(18, 0x3456789ABCD), B(19, t)]
            if t:
                wire += u8(0xD4) + u8(0xE5)
                fields += [V(20, 0xD4), V(21, 0xE5)]
            if f12:
                wire += u8(0xF6)
                fields.append(V(22, 0xF6))
        if state == 4:
            wire += u32(0x56789ABC)
            fields.append(V(23, 0x56789ABC))
            if f12:
                wire += u8(0x97)
                fields.append(V(24, 0x97))
        return wire, fields

    houses = [house(0, 0, "Bidder Ab", True), house(1, 0), house(2, 1), house(3, 2, f12=True), house(4, 3, f12=True, t=True),
              house(5, 3), house(6, 4, f12=True), house(7, 4)]
    steps.append(msg(199, u16(len(houses)) + b"".join(w for w, _ in houses), [M(1, f) for _, f in houses]))

    pick = (u8(1) + u8(0xB1) + u8(2) + u16(0x1234) + text("Pick Ab") + u32(0x12345678) + u16(0x2345) + text("Pick Cd")
            + u32(0x23456789))
    pick_fields = [V(1, 1), V(2, 0xB1), M(3, [M(1, [V(1, 0x1234)]), S(2, "Pick Ab"), V(3, 0x12345678)]),
                   M(3, [M(1, [V(1, 0x2345)]), S(2, "Pick Cd"), V(3, 0x23456789)])]
    fixed = (u8(2) + u8(4) + u8(1) + u16(0x3456) + text("Fixed Ef") + u8(0xC2) + u8(2) + u8(0xD3) + u8(3)
             + u16(0x4567) + u8(9))
    fixed_fields = [V(1, 2), V(4, 0xD3), V(5, 0x4567), M(3, [M(1, [V(1, 0x3456)]), S(2, "Fixed Ef"), V(4, 0xC2)])]
    steps.append(msg(228, u8(1) + pick + fixed + u8(2) + text("Bonus Ab") + u8(0xE4) + text("Bonus Cd") + u8(0xF5)
                     + u8(0x96),
                     [M(1, [M(1, pick_fields), M(2, fixed_fields)]), M(2, [S(1, "Bonus Ab"), V(2, 0xE4)]),
                      M(2, [S(1, "Bonus Cd"), V(2, 0xF5)]), V(3, 0x96)]))
    steps.append(msg(229, u8(2) + u32(0x12345678) + u8(2) + text("joker") + u16(0x1234) + u32(0x23456789) + u8(1)
                     + text("tool") + u16(0x2345),
                     [M(1, [V(1, 0x12345678), V(2, 2), S(3, "joker"), V(4, 0x1234)]),
                      M(1, [V(1, 0x23456789), V(2, 1), S(3, "tool"), V(4, 0x2345)])]))

    t1, f1 = up(UPGRADEABLE, 7)
    infos = ["info %02d" % n for n in range(1, 24)]
    info_fields = [S(n, infos[n - 1]) for n in range(1, 16)] + [S(17, infos[15]), S(16, infos[16])] \
        + [S(n, infos[n - 1]) for n in range(18, 24)]

    def day(n):
        return (u32(0x12345678 + n) + u64(0x123456789AB + n) + u64(0x23456789ABC + n) + u64(0x3456789ABCD + n),
                [V(1, 0x12345678 + n), V(2, 0x123456789AB + n), V(3, 0x23456789ABC + n), V(4, 0x3456789ABCD + n)])

    d1, d2, d3 = day(1), day(2), day(3)
    steps.append(msg(248, t1 + b"".join(text(i) for i in infos) + u8(1) + d1[0] + u8(2) + d2[0] + d3[0],
                     [M(1, f1), M(2, info_fields), M(3, d1[1]), M(4, d2[1]), M(4, d3[1])]))
    case("cyclopedia map data, houses, daily rewards and market details, every field its own value", *steps)


def distinctive_purchase_data():
    """The store's purchase data of each kind, each field its own value."""
    steps = []
    conditions = (True, False, False, True, True)
    steps.append(msg(225, u32(0x12345678) + u8(2) + boolean(True) + u8(2) + text("World Ab") + boolean(True)
                     + boolean(False) + u8(3) + text("World Cd") + boolean(False) + boolean(True) + u8(4)
                     + b"".join(boolean(c) for c in conditions),
                     [V(1, 0x12345678), V(2, 2),
                      M(3, [B(1, True), M(2, [S(1, "World Ab"), B(2, True), B(3, False), V(4, 3)]),
                            M(2, [S(1, "World Cd"), B(2, False), B(3, True), V(4, 4)]),
                            M(3, [B(i + 1, c) for i, c in enumerate(conditions)])])]))
    steps.append(msg(225, u32(0x23456789) + u8(4) + u8(2) + text("Main Ab") + text("World Ef") + text("Knight")
                     + u16(0x1234) + text("Main Cd") + text("World Gh") + text("Druid") + u16(0x2345),
                     [V(1, 0x23456789), V(2, 4),
                      M(6, [S(1, "Main Ab"), S(2, "World Ef"), S(3, "Knight"), V(4, 0x1234)]),
                      M(6, [S(1, "Main Cd"), S(2, "World Gh"), S(3, "Druid"), V(4, 0x2345)])]))
    steps.append(msg(225, u32(0x3456789A) + u8(6) + text("Are you sure?"),
                     [V(1, 0x3456789A), V(2, 6), S(7, "Are you sure?")]))
    steps.append(msg(225, u32(0x456789AB) + u8(1), [V(1, 0x456789AB), V(2, 1)]))
    case("store purchase data, every field its own value", *steps)


def struct_pack(layout, *values):
    import struct
    return struct.pack(layout, *values)


containers()
trade_and_market()
store()
bestiary()
character_info()
distinctive_fields()
distinctive_layouts()
distinctive_bestiary()
distinctive_store_and_houses()
distinctive_prey_and_imbuing()
distinctive_outfits_and_quests()
distinctive_social()
distinctive_wheel_forge_and_analysers()
distinctive_character_pages()
distinctive_map_houses_and_rewards()
distinctive_purchase_data()
cyclopedia_map_and_houses()
prey_and_rewards()
outfits_and_quests()
social()
forge()
analysers()
long_lists()
standin_cyclopedia()
standin_commerce()
standin_wheel()
standin_prey()
standin_social()
standin_analysers()

if __name__ == "__main__":
    main(cases, "features", long_cases)
