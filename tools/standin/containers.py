#!/usr/bin/env python3
"""Containers and the inventory in the stand-in's world: what the character
wears, what its backpack holds (a nested bag, runes and coins, twenty
objects on pages of eight), the container requests as the client writes
them and the answers that change this state.

The messages go out through servermessages.py. Standard library only.
"""

import protocol
import servermessages as sm
import world

REQ_USE_OBJECT = 130
REQ_CLOSE_CONTAINER = 135
REQ_UP_CONTAINER = 136
REQ_SEEK_IN_CONTAINER = 204
REQ_GET_OBJECT_INFO = 243
REQ_STASH_ACTION = 40
REQ_DEPOT_SEARCH_RETRIEVE = 41
REQ_QUICK_LOOT = 143
REQ_MANAGED_CONTAINER = 144
REQ_OPEN_DEPOT_SEARCH = 146
REQ_CLOSE_DEPOT_SEARCH = 147
REQ_DEPOT_SEARCH_TYPE = 148
REQ_OPEN_PARENT_CONTAINER = 149
REQ_CYCLOPEDIA_MAP_ACTION = 219
REQ_GATHER_ALL = 255
REQUEST_NAMES = {REQ_USE_OBJECT: "UseObject", REQ_CLOSE_CONTAINER: "CloseContainer",
                 REQ_UP_CONTAINER: "UpContainer", REQ_SEEK_IN_CONTAINER: "SeekInContainer",
                 REQ_GET_OBJECT_INFO: "GetObjectInfo", REQ_STASH_ACTION: "StashAction",
                 REQ_DEPOT_SEARCH_RETRIEVE: "DepotSearchRetrieve", REQ_QUICK_LOOT: "QuickLoot",
                 REQ_MANAGED_CONTAINER: "ManagedContainer", REQ_OPEN_DEPOT_SEARCH: "OpenDepotSearch",
                 REQ_CLOSE_DEPOT_SEARCH: "CloseDepotSearch", REQ_DEPOT_SEARCH_TYPE: "DepotSearchType",
                 REQ_OPEN_PARENT_CONTAINER: "OpenParentContainer", REQ_CYCLOPEDIA_MAP_ACTION: "CyclopediaMapAction",
                 REQ_GATHER_ALL: "GatherAll"}
# Stash actions: stow one stack, a container's content, all of a type; retrieve.
STASH_STOW, STASH_STOW_CONTAINER, STASH_STOW_ALL, STASH_RETRIEVE = 0, 1, 2, 3
# Managed containers: the fallback action carries a flag instead of a category.
MANAGED_SELECT, MANAGED_FALLBACK, OBTAIN_SELECT = 0, 3, 4
CONTAINER_REQUESTS = frozenset(REQUEST_NAMES)

# What the character wears: inventory slot -> (object name, extra data).
INVENTORY = {1: ("leather_helmet", {}), 2: ("bone_amulet", {}), 3: ("backpack", {"flags": 0}),
             4: ("chain_armor", {}), 5: ("wooden_shield", {}), 6: ("short_sword", {}), 7: ("cloth_legs", {}),
             8: ("sandals", {}), 9: ("copper_ring", {}), 10: ("arrows", {"count": 75})}
# The backpack's twenty objects, shown eight to a page; the first is a bag
# with a rune and a coin in it.
BACKPACK_PAGE = 8
BACKPACK = ([("bag", {"flags": 0})]
            + [("light_rune", {"count": count}) for count in (1, 50, 100)]
            + [("gold_coin", {"count": 100}), ("platinum_coin", {"count": 20}), ("crystal_coin", {"count": 1})]
            + [("light_rune", {"count": 3 + n}) for n in range(13)])
BAG = [("light_rune", {"count": 5}), ("gold_coin", {"count": 7})]
NAMES = {"backpack": "backpack", "bag": "bag", "corpse": "dead rat", "depot": "depot"}
# The supply stash (type name -> count) and the depot's objects.
STASH = {"light_rune": 40, "gold_coin": 1000}
DEPOT = [("gold_coin", {"count": 3}), ("light_rune", {"count": 12}), ("bone_amulet", {}), ("light_rune", {"count": 7})]
# Loot categories the managed-container requests may name.
LOOT_FALLBACK = False
# Containers on the map beside the spawn (world.PLACED): offset -> (name,
# contents). The depot's contents are the depot itself (DEPOT), so that the
# depot search and the opened depot show the same objects.
MAP_CONTAINERS = {world.BAG_AT: ("bag", [("gold_coin", {"count": 1}), ("vial", {"liquid": 0}),
                                         ("light_rune", {"count": 2})]),
                  world.CORPSE_AT: ("corpse", [("gold_coin", {"count": 3}), ("light_rune", {"count": 1})])}


def parse_position(reader):
    return (reader.u16(), reader.u16(), reader.u8())


def parse(message):
    """A container request from its type byte on -> its fields; raises
    ProtocolError on anything else or trailing bytes."""
    reader = protocol.Reader(message)
    request = reader.u8()
    if request not in CONTAINER_REQUESTS:
        raise protocol.ProtocolError("request %d is no container request" % request)
    fields = {"request": REQUEST_NAMES[request], "type": request}
    if request == REQ_USE_OBJECT:
        fields["position"] = parse_position(reader)
        fields["type_id"], fields["stack"], fields["container"] = reader.u16(), reader.u8(), reader.u8()
    elif request in (REQ_CLOSE_CONTAINER, REQ_UP_CONTAINER):
        fields["container"] = reader.u8()
    elif request == REQ_SEEK_IN_CONTAINER:
        fields["container"], fields["first"], fields["filter"] = reader.u8(), reader.u16(), reader.u8()
    elif request == REQ_GET_OBJECT_INFO:
        fields["objects"] = [(reader.u16(), reader.u8()) for _ in range(reader.u8())]
    elif request == REQ_STASH_ACTION:
        fields["action"] = reader.u8()
        if fields["action"] == STASH_RETRIEVE:
            fields["type_id"], fields["amount"], fields["source"] = reader.u16(), reader.u32(), reader.u8()
        else:
            _object_reference(reader, fields)
            if fields["action"] == STASH_STOW:
                fields["amount"] = reader.u8()
    elif request == REQ_DEPOT_SEARCH_RETRIEVE:
        fields["type_id"] = reader.u16()
        if reader.remaining() == 2:
            fields["tier"] = reader.u8()
        fields["source"] = reader.u8()
    elif request in (REQ_QUICK_LOOT, REQ_GATHER_ALL):
        _object_reference(reader, fields)
        if request == REQ_QUICK_LOOT:
            fields["all_corpses"] = bool(reader.u8())
    elif request == REQ_MANAGED_CONTAINER:
        fields["action"] = reader.u8()
        if fields["action"] == MANAGED_FALLBACK:
            fields["fallback"] = bool(reader.u8())
        else:
            fields["category"] = reader.u8()
            if fields["action"] in (MANAGED_SELECT, OBTAIN_SELECT):
                _object_reference(reader, fields)
    elif request == REQ_DEPOT_SEARCH_TYPE:
        fields["type_id"] = reader.u16()
        if reader.remaining():
            fields["tier"] = reader.u8()
    elif request == REQ_OPEN_PARENT_CONTAINER:
        fields["position"] = parse_position(reader)
    elif request == REQ_CYCLOPEDIA_MAP_ACTION and reader.remaining():
        fields["action"], fields["area"] = reader.u8(), reader.u16()
        if fields["action"] == 1:
            fields["amount"] = reader.u32()
    if reader.remaining():
        raise protocol.ProtocolError("%d bytes after the %s request" % (reader.remaining(), fields["request"]))
    return fields


def _object_reference(reader, fields):
    fields["position"] = parse_position(reader)
    fields["type_id"], fields["stack"] = reader.u16(), reader.u8()


class Node:
    """A container and what it holds."""

    def __init__(self, name, thing, contents, parent=None, page=None):
        self.name = name
        self.thing = thing
        self.contents = contents      # [Node or Object]
        self.parent = parent
        self.page = page


class Containers:
    """The inventory and open containers of one session. send(bytes) sends one packet."""

    def __init__(self, ids, spawn, send):
        self.ids = ids
        self.spawn = spawn
        self.send = send
        self.open = {}                # container id -> Node
        self.first = {}               # container id -> index of the page's first object
        self.inventory = {slot: self._object(name, extra) for slot, (name, extra) in INVENTORY.items()}
        bag = Node("bag", self._object("bag", {"flags": 0}), [self._object(n, e) for n, e in BAG])
        backpack = [bag] + [self._object(n, e) for n, e in BACKPACK[1:]]
        self.backpack = Node("backpack", self.inventory[3], backpack, page=BACKPACK_PAGE)
        bag.parent = self.backpack
        self.on_map = {}
        for offset, (name, contents) in MAP_CONTAINERS.items():
            extra = {"flags": 2, "content": len(contents)}
            self.on_map[self._at(offset)] = Node(name, self._object(name, extra),
                                                 [self._object(n, e) for n, e in contents])
        self._setup_depot()
        self.on_map[self._at(world.DEPOT_AT)] = Node("depot", self._object("depot", {"flags": 2,
                                                                                     "content": len(DEPOT)}),
                                                     self.depot)
        self.stash_at = self._at(world.STASH_AT)

    def _at(self, offset):
        return (self.spawn[0] + offset[0], self.spawn[1] + offset[1], self.spawn[2])

    def _setup_depot(self):
        self.stash = {self.ids["objects"][name]["id"]: count for name, count in STASH.items()}
        self.depot = [self._object(n, e) for n, e in DEPOT]
        self.managed = {}             # category -> [loot container type, obtain container type]
        self.fallback = LOOT_FALLBACK

    def _object(self, name, extra):
        entry = self.ids["objects"][name]
        return sm.Object(entry["id"], entry.get("class"), **extra)

    def inventory_messages(self):
        return b"".join(sm.set_inventory(slot, self.inventory[slot]) for slot in sorted(self.inventory))

    def owned_counts(self):
        """PlayerInventory of what the character owns: the inventory's
        objects and everything inside the backpack, counted by type."""
        counts = {}

        def add(thing):
            counts[thing.type_id] = counts.get(thing.type_id, 0) + thing.extra.get("count", 1)

        def walk(node):
            add(node.thing)
            for entry in node.contents:
                walk(entry) if isinstance(entry, Node) else add(entry)

        for slot, thing in self.inventory.items():
            walk(self.backpack) if slot == 3 else add(thing)
        return sm.player_inventory([(type_id, 0, min(count, 65535)) for type_id, count in sorted(counts.items())])

    def name_of(self, type_id):
        for name, entry in self.ids["objects"].items():
            if entry["id"] == type_id:
                return NAMES.get(name, name.replace("_", " "))
        return None

    def _page(self, container_id, node, first):
        page = node.page or len(node.contents)
        first = max(0, min(first, max(0, len(node.contents) - 1)))
        if node.page:
            first -= first % page
        objects = [entry.thing if isinstance(entry, Node) else entry for entry in node.contents[first:first + page]]
        self.first[container_id] = first
        return sm.container(container_id, node.thing, NAMES.get(node.name, node.name), page, objects,
                            total=len(node.contents), first=first, has_parent=node.parent is not None,
                            depot_search=node.name == "depot", paginated=bool(node.page))

    def _referenced(self, position, stack):
        """The container node a use request names, or None."""
        x, y, z = position
        if x == 0xFFFF and y == 3:
            return self.backpack
        if x == 0xFFFF and 64 <= y < 64 + 256:
            parent = self.open.get(y - 64)
            if parent is None:
                return None
            index = self.first.get(y - 64, 0) + z
            if index < len(parent.contents) and isinstance(parent.contents[index], Node):
                return parent.contents[index]
            return None
        return self.on_map.get(position)

    def handle(self, fields):
        kind = fields["type"]
        if kind == REQ_USE_OBJECT:
            if fields["position"] == self.stash_at and fields["type_id"] == self.ids["objects"]["stash"]["id"]:
                # At the stash it is available: the objects' menus offer to stow into it.
                self.send(sm.special_containers_available(True, False) + self._stash_message())
                return
            node = self._referenced(fields["position"], fields["stack"])
            if node is None or node.thing.type_id != fields["type_id"]:
                self.send(sm.message(21, "You cannot use this object."))
                return
            target = fields["container"]
            # A container already open in a window is reopened in that window.
            for number, shown in self.open.items():
                if shown is node:
                    target = number
            self.open[target] = node
            self.send(self._page(target, node, 0))
        elif kind == REQ_CLOSE_CONTAINER:
            if self.open.pop(fields["container"], None) is not None:
                self.send(sm.close_container(fields["container"]))
        elif kind == REQ_UP_CONTAINER:
            node = self.open.get(fields["container"])
            if node is not None and node.parent is not None:
                self.open[fields["container"]] = node.parent
                self.send(self._page(fields["container"], node.parent, 0))
        elif kind == REQ_SEEK_IN_CONTAINER:
            node = self.open.get(fields["container"])
            if node is not None:
                self.send(self._page(fields["container"], node, fields["first"]))
        elif kind == REQ_OPEN_PARENT_CONTAINER:
            x, y, _ = fields["position"]
            node = self.open.get(y - 64) if x == 0xFFFF else None
            if node is not None and node.parent is not None:
                self.open[y - 64] = node.parent
                self.send(self._page(y - 64, node.parent, 0))
        elif kind == REQ_STASH_ACTION:
            self._stash(fields)
        elif kind in (REQ_OPEN_DEPOT_SEARCH, REQ_DEPOT_SEARCH_TYPE, REQ_DEPOT_SEARCH_RETRIEVE,
                      REQ_CLOSE_DEPOT_SEARCH):
            self._depot_search(kind, fields)
        elif kind == REQ_QUICK_LOOT:
            self._quick_loot(fields)
        elif kind == REQ_MANAGED_CONTAINER:
            action = fields["action"]
            if action == MANAGED_FALLBACK:
                self.fallback = fields["fallback"]
            else:
                entry = self.managed.setdefault(fields["category"], [0, 0])
                if action in (MANAGED_SELECT, OBTAIN_SELECT):
                    entry[0 if action == MANAGED_SELECT else 1] = fields["type_id"]
                elif action in (1, 5):
                    entry[0 if action == 1 else 1] = 0
            self.send(sm.loot_containers(self.fallback, [(category, loot, obtain) for category, (loot, obtain)
                                                         in sorted(self.managed.items())]))
        elif kind == REQ_GATHER_ALL:
            self._gather_all(fields)
        elif kind == REQ_GET_OBJECT_INFO:
            entries = [(type_id, detail, self.name_of(type_id)) for type_id, detail in fields["objects"]
                       if self.name_of(type_id) is not None]
            self.send(sm.object_info(entries))

    # --- the stash, the depot search, quick loot and gathering ----------------------------

    def _slot(self, position):
        """(container id, node, index) of a container slot position, or None."""
        x, y, z = position
        node = self.open.get(y - 64) if x == 0xFFFF and 64 <= y < 64 + 256 else None
        if node is None:
            return None
        index = self.first.get(y - 64, 0) + z
        return (y - 64, node, index) if index < len(node.contents) else None

    def _stash_message(self):
        return sm.stash(sorted(self.stash.items()), 0)

    def _stash(self, fields):
        if fields["action"] == STASH_RETRIEVE:
            have = self.stash.get(fields["type_id"], 0)
            taken = min(have, fields["amount"])
            if taken:
                self.stash[fields["type_id"]] = have - taken
                if not self.stash[fields["type_id"]]:
                    del self.stash[fields["type_id"]]
                self.backpack.contents.append(sm.Object(fields["type_id"], "cumulative", count=min(taken, 100)))
            self.send(self._stash_message())
            return
        slot = self._slot(fields["position"])
        if slot is None or isinstance(slot[1].contents[slot[2]], Node):
            self.send(sm.message(21, "You cannot stow this object."))
            return
        number, node, index = slot
        stowed = node.contents[index]
        count = stowed.extra.get("count", 1)
        if fields["action"] == STASH_STOW and fields["amount"] < count:
            stowed.extra["count"] = count - fields["amount"]
            count = fields["amount"]
            answer = sm.change_in_container(number, index, stowed)
        else:
            del node.contents[index]
            answer = sm.delete_in_container(number, index, self._moved_up(number, node))
        self.stash[stowed.type_id] = self.stash.get(stowed.type_id, 0) + count
        self.send(answer + self._stash_message())

    def _moved_up(self, number, node):
        """The object that moves into the last slot of the shown page, if any."""
        last = self.first.get(number, 0) + (node.page or len(node.contents) + 1) - 1
        if node.page and last < len(node.contents):
            entry = node.contents[last]
            return entry.thing if isinstance(entry, Node) else entry
        return None

    def _depot_search(self, kind, fields):
        if kind == REQ_OPEN_DEPOT_SEARCH:
            totals = {}
            for entry in self.depot:
                totals[entry.type_id] = totals.get(entry.type_id, 0) + entry.extra.get("count", 1)
            for type_id, count in self.stash.items():
                totals[type_id] = totals.get(type_id, 0) + count
            self.send(sm.depot_search_result(sorted(totals.items())))
        elif kind == REQ_DEPOT_SEARCH_TYPE:
            found = [entry for entry in self.depot if entry.type_id == fields["type_id"]]
            stash = [(fields["type_id"], self.stash[fields["type_id"]])] if fields["type_id"] in self.stash else []
            self.send(sm.depot_search_detail_list(fields["type_id"], sum(e.extra.get("count", 1) for e in found),
                                                  found, 0, [], stash))
        elif kind == REQ_DEPOT_SEARCH_RETRIEVE:
            found = [entry for entry in self.depot if entry.type_id == fields["type_id"]]
            if found:
                self.depot.remove(found[0])
                self.backpack.contents.append(found[0])
            self.send(sm.depot_search_detail_list(fields["type_id"], sum(e.extra.get("count", 1) for e in found[1:]),
                                                  found[1:], 0, [], []))
        else:
            self.send(sm.close_depot_search())

    def _quick_loot(self, fields):
        corpse = self.on_map.get(fields["position"])
        if corpse is not None and corpse.name == "depot":
            corpse = None             # a depot is no loot; its objects leave through the depot search
        slot = None if corpse is not None else self._slot(fields["position"])
        if corpse is None and slot is None:
            self.send(sm.message(21, "There is nothing to loot."))
            return
        if corpse is not None:
            taken, corpse.contents = corpse.contents, []
        else:
            number, node, index = slot
            taken = [node.contents.pop(index)]
        self.backpack.contents.extend(taken)
        names = ", ".join("{%d|%s}" % (entry.type_id, self.name_of(entry.type_id)) for entry in taken)
        answer = sm.message(31, "You looted: %s." % (names or "nothing"))
        for number, node in self.open.items():
            if node is self.backpack:
                answer += self._page(number, node, self.first.get(number, 0))
            elif node is corpse:
                answer += self._page(number, node, 0)
        self.send(answer)

    def receive(self, thing):
        """An object the player bought: it goes into the backpack's first slot,
        and an open window of the backpack shows its page anew."""
        self.backpack.contents.insert(0, thing)
        answer = b""
        for number, node in self.open.items():
            if node is self.backpack:
                answer += self._page(number, node, self.first.get(number, 0))
        if answer:
            self.send(answer)

    def _gather_all(self, fields):
        """Joins every stack of the object's type in the backpack into as few stacks of 100 as hold them."""
        type_id = fields["type_id"]
        stacks = [e for e in self.backpack.contents if not isinstance(e, Node) and e.type_id == type_id
                  and "count" in e.extra]
        total = sum(e.extra["count"] for e in stacks)
        rest = [e for e in self.backpack.contents if e not in stacks]
        joined = [sm.Object(type_id, "cumulative", count=min(100, total - start)) for start in range(0, total, 100)]
        self.backpack.contents = rest + joined
        answer = b""
        for number, node in self.open.items():
            if node is self.backpack:
                answer += self._page(number, node, 0)
        self.send(answer or sm.message(30, "Gathered %d objects." % total))


# --- scenario "containers-edge" --------------------------------------------------------
EDGE_BROWSE_FIELD = 9         # the window the browse field opens in


def edge_message_list(ids, spawn):
    """300 runes owned in one stack, stash counts of 65,535 and 70,000, a
    browse field of the spawn's neighbour, depot-search results and object
    names with markup and the longest Latin-1 text."""
    objects = ids["objects"]
    rune, gold, vial = objects["light_rune"]["id"], objects["gold_coin"]["id"], objects["vial"]["id"]
    field = [sm.Object(gold, "cumulative", count=25), sm.Object(vial, "liquid", liquid=10)]
    browse = sm.Object(objects["bag"]["id"], "container", flags=0)
    return [
        sm.player_inventory([(rune, 0, 300), (gold, 0, 65535), (vial, 10, 1)]),
        sm.stash([(rune, 65535), (gold, 70000)], 65535),
        sm.special_containers_available(True, True),
        sm.container(EDGE_BROWSE_FIELD, browse, "Browse Field", 8, field, depot_search=False, updatable=True),
        sm.depot_search_result([(rune, 65535), (gold, 300), (vial, 0)]),
        sm.depot_search_detail_list(rune, 70000, [sm.Object(rune, "cumulative", count=100)] * 3, 1,
                                    [sm.Object(rune, "cumulative", count=1)], [(rune, 65535)]),
        sm.object_info([(rune, 0, "light rune"), (vial, 10, "<b>vial</b> of {130|gold coin}"),
                        (gold, 0, "\u00e9" * 300)]),
    ]
