#!/usr/bin/env python3
"""The stand-in's hunting-analyser stream (scenario "analysers"): for 120 s
after the world entry, at fixed times, healing, damage dealt and taken from
named sources of every element, kills with their loot and its loot text, looted and wasted
objects, experience and a three-member party report every 30 s. Its totals
are computed here and listed in scenario.py's contract. It also decodes the
party-hunt requests. Written from the documented byte layouts. Standard
library only.
"""

import threading

import protocol
import servermessages as sm

REQ_PARTY_HUNT_ANALYSER = 43
REQUEST_NAMES = {REQ_PARTY_HUNT_ANALYSER: "PartyHuntAnalyser"}
ANALYSER_REQUESTS = frozenset(REQUEST_NAMES)


def parse(message):
    r, fields = protocol.begin_request(message, REQUEST_NAMES, "analyser")
    fields["action"] = r.u8()
    if fields["action"] == 1:
        fields["price_mode"] = r.u8()
    elif fields["action"] == 2:
        fields["prices"] = [[r.u16(), r.u32() | r.u32() << 32] for _ in range(r.u16())]
    elif fields["action"] != 0:
        raise protocol.ProtocolError("party-hunt action %d is none" % fields["action"])
    return protocol.end_request(r, fields)


DURATION = 120.0
GOLD, RUNE = 130, 189
SOURCES = ("Loop Rat", "Fiendish Boar", "Shade")
VICTIMS = (("Loop Rat", (1102, (0, 0, 0, 0), 0, 0)), ("Fiendish Boar", (1103, (1, 2, 3, 4), 0, 0)))
PARTY = ((0x10000001, "Aldo Vance"), (0x10000010, "Party Lumen"), (0x10000011, "Skull Marked"))


def _events():
    """(second, kind, values) of the whole stream, in time order."""
    events = []
    for n in range(30):
        events.append((2 + 4 * n, "dealt", (100 + (n % 12) * 10, n % 12)))
    for n in range(20):
        events.append((3 + 6 * n, "taken", (20 + n, n % 12, SOURCES[n % 3])))
    for n in range(12):
        events.append((5 + 10 * n, "healing", (50 + n,)))
    for n in range(8):
        events.append((7.5 + 15 * n, "kill", (n,)))
    for n in range(6):
        events.append((10 + 20 * n, "wasted", (RUNE,)))
    for n in range(4):
        events.append((30 + 30 * n, "party", (n + 1,)))
    return sorted(events, key=lambda e: (e[0], e[1]))


EVENTS = _events()


def _kill(n):
    name, look = VICTIMS[n % 2]
    return name, look, [sm.Object(GOLD, "cumulative", count=n + 1), sm.Object(RUNE, "cumulative", count=1)]


def _party(k):
    """The party report after its k-th 30 s: each member's totals grow by k."""
    return [(i, n == 0, 1000 * k * (n + 1), 300 * k * (n + 1), 5000 * k * (n + 1), 800 * k * (n + 1))
            for n, (i, _) in enumerate(PARTY)]


def message_of(kind, values):
    if kind == "dealt":
        return sm.impact_tracking(sm.IMPACT_DAMAGE_DEALT, values[0], values[1])
    if kind == "taken":
        return sm.impact_tracking(sm.IMPACT_DAMAGE_TAKEN, values[0], values[1], values[2])
    if kind == "healing":
        return sm.impact_tracking(sm.IMPACT_HEALING, values[0])
    if kind == "kill":
        n = values[0]
        name, look, loot = _kill(n)
        data = sm.kill_tracking(name, look, loot)
        data += b"".join(sm.item_looted(thing, "gold coin" if thing.type_id == GOLD else "light rune") for thing in loot)
        data += sm.message(MODE_LOOT, loot_text(name, n + 1))
        return data + sm.xp_changed(XP_PER_KILL * (n + 1), XP_PER_KILL)
    if kind == "wasted":
        return sm.item_wasted(values[0])
    # The k-th report comes 30 k seconds into the stream, which began the party session.
    return sm.party_hunt_analyser(30 * values[0], PARTY[0][0], 0, _party(values[0]), list(PARTY))


XP_PER_KILL = 75
MODE_LOOT = 31


def loot_text(victim, coins):
    """The server's loot text of a kill: each object coded as {type id|name},
    which the client colours by the object's value."""
    return "Loot of a %s: {%d|%d gold coin%s} and {%d|a light rune}." % (
        victim.lower(), GOLD, coins, "" if coins == 1 else "s", RUNE)

# The stream's totals (listed in scenario.py's contract).
TOTALS = {
    "damage_dealt": sum(v[0] for _, k, v in EVENTS if k == "dealt"),
    "damage_taken": sum(v[0] for _, k, v in EVENTS if k == "taken"),
    "healing": sum(v[0] for _, k, v in EVENTS if k == "healing"),
    "kills": sum(1 for _, k, _ in EVENTS if k == "kill"),
    "gold_looted": sum(v[0] + 1 for _, k, v in EVENTS if k == "kill"),
    "runes_looted": sum(1 for _, k, _ in EVENTS if k == "kill"),
    "runes_wasted": sum(1 for _, k, _ in EVENTS if k == "wasted"),
    "experience": sum(XP_PER_KILL * (v[0] + 1) for _, k, v in EVENTS if k == "kill"),
    "party_reports": sum(1 for _, k, _ in EVENTS if k == "party"),
}


def stream(send, closed, scale=1.0, done=None):
    """Sends the stream on its own thread; scale shortens its times (tests)."""
    def run():
        elapsed = 0.0
        for second, kind, values in EVENTS:
            if closed.wait(max(0.0, second * scale - elapsed)):
                return
            elapsed = second * scale
            send(message_of(kind, values))
        if done is not None:
            done()
    thread = threading.Thread(target=run, daemon=True)
    thread.start()
    return thread


class Analysers:
    """The session's party-hunt requests: a reset answers an empty report."""

    def __init__(self, send):
        self.send = send
        self.price_mode = 0

    def handle(self, fields):
        if fields["action"] == 0:
            self.send(sm.party_hunt_analyser(0, PARTY[0][0], self.price_mode,
                                             [(i, n == 0, 0, 0, 0, 0) for n, (i, _) in enumerate(PARTY)],
                                             list(PARTY)))
        elif fields["action"] == 1:
            self.price_mode = fields["price_mode"]
        return {"price_mode": self.price_mode}
