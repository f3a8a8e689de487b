#!/usr/bin/env python3
"""Containers and the inventory in the stand-in's world: what the character
wears, what its backpack holds (a nested bag, runes and coins, twenty
objects on pages of eight), the container requests as the client writes
them and the answers that change this state.

The messages go out through servermessages.py. Standard library only.
"""

import protocol
import servermessages as sm

REQ_USE_OBJECT = 130
REQ_CLOSE_CONTAINER = 135
REQ_UP_CONTAINER = 136
REQ_SEEK_IN_CONTAINER = 204
REQ_GET_OBJECT_INFO = 243
REQUEST_NAMES = {REQ_USE_OBJECT: "UseObject", REQ_CLOSE_CONTAINER: "CloseContainer",
                 REQ_UP_CONTAINER: "UpContainer", REQ_SEEK_IN_CONTAINER: "SeekInContainer",
                 REQ_GET_OBJECT_INFO: "GetObjectInfo"}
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
NAMES = {"backpack": "backpack", "bag": "bag", "corpse": "dead rat"}
# Containers on the map beside the spawn: offset -> contents.
MAP_CONTAINERS = {(1, -1): [("gold_coin", {"count": 1}), ("vial", {"liquid": 0}), ("light_rune", {"count": 2})],
                  (4, -4): [("gold_coin", {"count": 3}), ("light_rune", {"count": 1})]}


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
    if reader.remaining():
        raise protocol.ProtocolError("%d bytes after the %s request" % (reader.remaining(), fields["request"]))
    return fields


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
        for offset, contents in MAP_CONTAINERS.items():
            name = "bag" if offset == (1, -1) else "corpse"
            extra = {"flags": 2, "content": len(contents)}
            where = (spawn[0] + offset[0], spawn[1] + offset[1], spawn[2])
            self.on_map[where] = Node(name, self._object(name, extra), [self._object(n, e) for n, e in contents])

    def _object(self, name, extra):
        entry = self.ids["objects"][name]
        return sm.Object(entry["id"], entry.get("class"), **extra)

    def inventory_messages(self):
        return b"".join(sm.set_inventory(slot, self.inventory[slot]) for slot in sorted(self.inventory))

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
                            paginated=bool(node.page))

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
        elif kind == REQ_GET_OBJECT_INFO:
            entries = [(type_id, detail, self.name_of(type_id)) for type_id, detail in fields["objects"]
                       if self.name_of(type_id) is not None]
            self.send(sm.object_info(entries))
