#!/usr/bin/env python3
"""The stand-in's skill wheel, gem atelier and exaltation forge: the wheel
of the own character (by its vocation) and of the inspected second player,
applied wheels echoed back, gems revealed, destroyed, locked and moved, and
the forge behind the object that opens beside the spawn, whose fusions,
transfers and conversions change the objects, the dust, slivers and cores
and the history. Scenario "forge-edge" lives here too. Written from the
documented byte layouts. Standard library only.
"""

import time

import protocol
import servermessages as sm

REQ_REQUEST_SKILL_WHEEL = 97
REQ_APPLY_SKILL_WHEEL = 98
REQ_EXALTATION_ACTION = 191
REQ_OPEN_EXALTATION_HISTORY = 192
REQ_GEM_ATELIER = 231

REQUEST_NAMES = {REQ_REQUEST_SKILL_WHEEL: "RequestSkillWheel", REQ_APPLY_SKILL_WHEEL: "ApplySkillWheel",
                 REQ_EXALTATION_ACTION: "ExaltationAction", REQ_OPEN_EXALTATION_HISTORY: "OpenExaltationHistory",
                 REQ_GEM_ATELIER: "GemAtelier"}
WHEEL_REQUESTS = frozenset(REQUEST_NAMES)

FUSE, TRANSFER, CREATE_SLIVERS, CREATE_CORE, INCREASE_DUST_LIMIT = range(5)
DESTROY, REVEAL, SWITCH_AFFINITY, TOGGLE_LOCK = range(4)
DUST, SLIVERS, CORES = 70, 71, 72


def parse(message):
    """A wheel or forge request from its type byte on -> its fields; raises
    ProtocolError on anything else or trailing bytes."""
    r, fields = protocol.begin_request(message, REQUEST_NAMES, "wheel or forge")
    request = fields["type"]
    if request == REQ_REQUEST_SKILL_WHEEL:
        fields["creature"] = r.u32()
    elif request == REQ_APPLY_SKILL_WHEEL:
        fields["tiles"] = [r.u16() for _ in range(36)]
        fields["gems"] = [r.u8() if r.u8() else None for _ in range(4)]
    elif request == REQ_EXALTATION_ACTION:
        action = fields["action"] = r.u8()
        if action in (FUSE, TRANSFER):
            fields["convergence"] = bool(r.u8())
            fields["type_id"], fields["tier"], fields["second_type_id"] = r.u16(), r.u8(), r.u16()
            if action == FUSE and not fields["convergence"]:
                fields["success_chance_increased"], fields["tier_loss_improved"] = bool(r.u8()), bool(r.u8())
        elif action > INCREASE_DUST_LIMIT:
            raise protocol.ProtocolError("forge action %d is none" % action)
    elif request == REQ_OPEN_EXALTATION_HISTORY:
        fields["page"], fields["entries_per_page"] = r.u16(), r.u8()
    elif request == REQ_GEM_ATELIER:
        action = fields["action"] = r.u8()
        if action == REVEAL:
            fields["quality"] = r.u8()
        elif action in (DESTROY, SWITCH_AFFINITY, TOGGLE_LOCK):
            fields["gem"] = r.u8()
        else:
            raise protocol.ProtocolError("gem atelier action %d is none" % action)
    return protocol.end_request(r, fields)


# --- the world's wheels ----------------------------------------------------------------
SECOND_PLAYER = 0x10000010
# The upgradeable object type of the generated small asset set (seed 1).
TIERED = 1007
# The transfer's target: an object of another type of the same classification
# (the generated set's fixed "tiered_class_3"); a tier is never transferred
# onto an object of the source's own type.
TRANSFER_TARGET = 40003
LIGHT_RUNE = 189
POINTS = (40, 2)
# A wheel the rules allow: points only on two of the four centre tiles, 8 of
# the 42 spent.
TILES = tuple({14: 5, 21: 3}.get(n, 0) for n in range(36))
SECOND_PLAYER_TILES = tuple(n % 3 for n in range(36))
# id -> (locked, domain, quality, modifiers); gems 1 and 3 are socketed.
GEMS = {1: (False, 0, 0, (5,)), 2: (True, 1, 1, (5, 6)), 3: (False, 2, 2, (5, 6, 7)), 4: (False, 3, 0, (9,))}
SOCKETED = (1, 3)
MODE_READ_ONLY, MODE_EDIT = 0, 1

# The forge, opened by UseObject of the object at (5, -1) (world: action_open).
FORGE_OBJECT = "action_open"
FORGE_AT = (5, -1)
GOLD_COSTS = ((1, ((0, 10000), (1, 25000))), (2, ((0, 20000), (1, 50000), (2, 100000))),
              (3, ((0, 30000), (1, 60000), (2, 120000))),
              (4, ((0, 40000), (1, 90000), (2, 180000), (3, 400000))))
CORE_COSTS = ((1, 1), (2, 2), (3, 5))
CONVERGENCE_FUSION = ((1, 55000000), (2, 110000000))
CONVERGENCE_TRANSFER = ((1, 65000000),)
# dust per sliver, slivers per conversion, slivers per core, dust-limit offset, dust limit, maximum limit,
# fusion dust, convergence fusion dust, transfer dust, convergence transfer dust, success chance,
# success bonus, improved tier-loss chance. The limit holds the character's dust (RESOURCES): a
# character never has more dust than its limit. The offset goes out in one byte.
BASE_VALUES = (3, 3, 50, 250, 300, 325, 100, 130, 100, 160, 50, 15, 50)
# What the character holds: tier -> count of the tiered object; and its resources.
HELD = {0: 3, 1: 1, 2: 1}
# The transfer targets held: tier -> count.
HELD_TARGETS = {0: 2}
RESOURCES = {DUST: 300, SLIVERS: 60, CORES: 3}
# Sent with the world entry: unspent skill points (lights the wheel button) and
# the unrevealed lesser, regular and greater gems of the atelier.
UNSPENT_SKILL_POINTS, LESSER_GEMS, REGULAR_GEMS, GREATER_GEMS = 80, 81, 82, 83
ENTRY_RESOURCES = ((UNSPENT_SKILL_POINTS, sum(POINTS) - sum(TILES)), (LESSER_GEMS, 2), (REGULAR_GEMS, 1), (GREATER_GEMS, 0))
HISTORY = [(1799971200 - 3600 * n, n % 5, "Entry %d" % n, n % 2 == 0) for n in range(12)]


def wheel_of(character, mode=MODE_EDIT, tiles=TILES, gems=None, socketed=SOCKETED):
    """The wheel a character's vocation makes; None for a character without one."""
    vocation = character["vocation_id"] % 10
    if vocation == 0:
        return None
    gems = GEMS if gems is None else gems
    return {"mode": mode, "vocation": vocation, "points": POINTS, "tiles": list(tiles), "bonus_objects": [LIGHT_RUNE],
            "socketed": list(socketed),
            "gems": [(g, locked, domain, quality, modifiers) for g, (locked, domain, quality, modifiers)
                     in sorted(gems.items())]}


class Wheel:
    """One session's wheel and forge; answers through send."""

    def __init__(self, character, send, scenario="normal", clock=time.time):
        self.character = character
        self.send = send
        self.scenario = scenario
        self.clock = clock
        self.tiles = list(TILES)
        self.gems = dict(GEMS)
        self.socketed = list(SOCKETED)
        self.held = dict(HELD)
        self.targets = dict(HELD_TARGETS)
        self.resources = dict(RESOURCES)
        self.dust_limit = BASE_VALUES[4]
        self.history = list(HISTORY)

    def handle(self, fields):
        return getattr(self, "_" + fields["request"])(fields)

    def own_wheel(self):
        return sm.skill_wheel(self.character["creature_id"], wheel_of(self.character, MODE_EDIT, self.tiles,
                                                                      self.gems, self.socketed))

    def _RequestSkillWheel(self, fields):
        creature = fields["creature"]
        if creature in (0, self.character["creature_id"]):
            self.send(self.own_wheel())
        elif creature == SECOND_PLAYER:
            druid = {"vocation_id": 4}
            self.send(sm.skill_wheel(SECOND_PLAYER, wheel_of(druid, MODE_READ_ONLY, SECOND_PLAYER_TILES, {}, ())))
        else:
            self.send(sm.skill_wheel(creature))
            return {"refused": "no such character"}

    def _ApplySkillWheel(self, fields):
        if sum(fields["tiles"]) > sum(POINTS):
            self.send(self.own_wheel())
            return {"refused": "more points than the character has"}
        self.tiles = fields["tiles"]
        self.socketed = [g for g in fields["gems"] if g is not None and g in self.gems]
        self.send(self.own_wheel())
        return {"tiles": sum(self.tiles), "socketed": self.socketed}

    def _GemAtelier(self, fields):
        action = fields["action"]
        if action == REVEAL:
            gem_id = max(self.gems) + 1 if self.gems else 1
            quality = min(fields["quality"], 2)
            self.gems[gem_id] = (False, gem_id % 4, quality, (1, 2, 3)[:quality + 1])
            self.send(sm.gem_atelier_gem_revealed(gem_id) + self.own_wheel())
            return {"revealed": gem_id}
        gem_id = fields["gem"]
        if gem_id not in self.gems:
            return {"refused": "no such gem"}
        locked, domain, quality, modifiers = self.gems[gem_id]
        if action == DESTROY:
            if locked:
                return {"refused": "gem locked"}
            del self.gems[gem_id]
            self.socketed = [g for g in self.socketed if g != gem_id]
        elif action == SWITCH_AFFINITY:
            self.gems[gem_id] = (locked, (domain + 1) % 4, quality, modifiers)
        else:
            self.gems[gem_id] = (not locked, domain, quality, modifiers)
        self.send(self.own_wheel())
        return {"gems": sorted(self.gems)}

    # --- the forge -------------------------------------------------------------------------

    def base_data(self):
        values = list(BASE_VALUES)
        values[4] = self.dust_limit
        return sm.exaltation_base_data(GOLD_COSTS, CORE_COSTS, CONVERGENCE_FUSION, CONVERGENCE_TRANSFER, values)

    def refresh(self):
        fusion = [[(TIERED, tier, n)] for tier, n in sorted(self.held.items()) if n >= 2]
        sources = [(TIERED, tier, n) for tier, n in sorted(self.held.items()) if tier >= 1 and n]
        targets = [(TRANSFER_TARGET, self.targets.get(0, 0))]
        transfer = [(sources, targets)] if sources and self.targets.get(0) else []
        return sm.exaltation_dialog_refresh(fusion, [], transfer, [], self.dust_limit)

    def balances(self):
        return b"".join(sm.resource_balance(kind, amount) for kind, amount in sorted(self.resources.items()))

    def entry_messages(self):
        """The wheel's balances, sent once the world is entered."""
        return b"".join(sm.resource_balance(kind, amount) for kind, amount in ENTRY_RESOURCES)

    def open_forge(self):
        self.send(self.base_data() + self.refresh() + self.balances())
        return {"forge": "opened"}

    def _record(self, kind, description):
        self.history.insert(0, (int(self.clock()), kind, description, True))

    def _ExaltationAction(self, fields):
        action = fields["action"]
        values = BASE_VALUES
        if action == FUSE:
            tier = fields["tier"]
            dust = values[7] if fields["convergence"] else values[6]
            if fields["type_id"] != TIERED or self.held.get(tier, 0) < 2 or self.resources[DUST] < dust:
                return self._refuse("no two objects of this tier or too little dust")
            self.resources[DUST] -= dust
            self.held[tier] -= 2
            self.held[tier + 1] = self.held.get(tier + 1, 0) + 1
            self._record(3 if fields["convergence"] else 0, "Fused two of tier %d" % tier)
            result = sm.exaltation_result(FUSE, fields["convergence"], True, (TIERED, tier), (TIERED, tier + 1), 0)
        elif action == TRANSFER:
            tier = fields["tier"]
            cores = dict(CORE_COSTS).get(tier, 0)
            dust = values[10] if fields["convergence"] else values[8]
            if (fields["type_id"] != TIERED or tier == 0 or not self.held.get(tier)
                    or fields["second_type_id"] != TRANSFER_TARGET or not self.targets.get(0)
                    or self.resources[CORES] < cores or self.resources[DUST] < dust):
                return self._refuse("no source of this tier, no target, too few cores or too little dust")
            self.resources[CORES] -= cores
            self.resources[DUST] -= dust
            self.held[tier] -= 1
            self.targets[0] -= 1
            self.targets[tier - 1] = self.targets.get(tier - 1, 0) + 1
            self._record(4 if fields["convergence"] else 1, "Transferred tier %d" % tier)
            result = sm.exaltation_result(TRANSFER, fields["convergence"], True, (TIERED, tier),
                                          (TRANSFER_TARGET, tier - 1), 0)
        elif action == CREATE_SLIVERS:
            cost = values[0] * values[1]
            if self.resources[DUST] < cost:
                return self._refuse("too little dust")
            self.resources[DUST] -= cost
            self.resources[SLIVERS] += values[1]
            self._record(2, "Converted dust")
            self.send(self.balances())
            return {"resources": self._resources()}
        elif action == CREATE_CORE:
            if self.resources[SLIVERS] < values[2]:
                return self._refuse("too few slivers")
            self.resources[SLIVERS] -= values[2]
            self.resources[CORES] += 1
            self._record(2, "Made a core")
            self.send(self.balances())
            return {"resources": self._resources()}
        else:
            cost = self.dust_limit - values[3]
            if self.dust_limit >= values[5] or self.resources[DUST] < cost:
                return self._refuse("limit reached or too little dust")
            self.resources[DUST] -= cost
            self.dust_limit += 1
            self.send(self.base_data() + self.balances())
            return {"resources": self._resources(), "dust_limit": self.dust_limit}
        self.send(result + self.refresh() + self.balances())
        return {"held": {str(t): n for t, n in sorted(self.held.items())},
                "targets": {str(t): n for t, n in sorted(self.targets.items())}, "resources": self._resources()}

    def _resources(self):
        return {str(kind): amount for kind, amount in sorted(self.resources.items())}

    def _refuse(self, why):
        self.send(sm.message(21, "The forge refuses: %s." % why))
        return {"refused": why}

    def _OpenExaltationHistory(self, fields):
        per_page = max(1, fields["entries_per_page"])
        pages = max(1, -(-len(self.history) // per_page))
        page = fields["page"]
        self.send(sm.exaltation_history(page, pages, self.history[page * per_page:(page + 1) * per_page]))


# --- scenario "forge-edge" ------------------------------------------------------------------
def edge_message_list(character):
    """Scenario "forge-edge", message by message."""
    creature = character["creature_id"]
    wide = {"mode": 2, "vocation": 0, "points": (0xFFFF, 0), "tiles": [35] + [0] * 35, "bonus_objects": [],
            "socketed": [300 & 0xFF, 77], "gems": [(300 & 0xFF, False, 1, 0, (1,)), (45, True, 1, 1, (2, 3))]}
    return [
        # A normal-mode transfer from tier 0: its target's tier computes as 255.
        sm.exaltation_result(TRANSFER, False, True, (TIERED, 0), (TIERED, 255), 0),
        sm.exaltation_result(FUSE, False, True, (TIERED, 1), (TIERED, 2), 2, 2),
        sm.exaltation_result(FUSE, False, False, (TIERED, 1), (TIERED, 0), 12),
        sm.exaltation_result(FUSE, False, True, (TIERED, 1), (TIERED, 2), 6, (TIERED, 3)),
        sm.exaltation_history(9, 2, []),
        sm.exaltation_history(0, 1, [(1799971200, 7, "Kind seven", False)]),
        sm.resource_balance(DUST, 70000),
        sm.skill_wheel(creature, wide),
        sm.skill_wheel(creature, dict(wide, mode=0, vocation=4, tiles=[1] * 36)),
        sm.exaltation_dialog_refresh([[(TIERED, 0, 2)]], [], [([(TIERED, 0, 1)], [(TIERED, 1)])], [], 100),
    ]


def edge_messages(character):
    return b"".join(edge_message_list(character))
