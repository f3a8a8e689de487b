#!/usr/bin/env python3
"""Writes, as JSON, the stand-in game server's world-entry messages for every
scripted character, and what the stand-in's own reader finds in their full
map when it is told the object classes of a generated asset set.

    standinworld.py STANDIN_DIR MANIFEST OUT

Each entry: the character's name, the message bytes as hex, the opcodes in
order, and the fields of the full map that hold something, each with its
coordinate and items ({"id"}, {"id", "class", "byte"} or {"creature"}).
"""
import json
import sys


def main(standin_dir, manifest_path, out_path):
    sys.path.insert(0, standin_dir)
    import gameserver
    import protocol
    import scenario
    import servermessages
    import testclient

    with open(manifest_path, encoding="utf-8") as source:
        manifest = json.load(source)
    classes = {entry["id"]: entry["classes"][0] for entry in manifest["appearances"]
               if entry["kind"] == "object" and entry["classes"]}
    ids = protocol.load_ids()
    result = []
    for character in scenario.CHARACTERS:
        entered = gameserver.build_world_packets(character, ids)[0]
        messages = testclient.read_server_messages(entered, classes)
        full_map = dict(messages)[servermessages.OP_FULL_MAP]
        fields = []
        for (x, y, z), items in sorted(full_map["fields"].items()):
            out = []
            for item in items:
                if isinstance(item, dict):
                    out.append({"creature": item["outfit"]["look"]})
                elif isinstance(item, tuple):
                    out.append({"id": item[0], "class": item[1], "byte": item[2]})
                else:
                    out.append({"id": item})
            fields.append({"x": x, "y": y, "z": z, "items": out})
        result.append({"name": character["name"], "bytes": entered.hex(),
                       "opcodes": [opcode for opcode, _ in messages], "fields": fields})
    with open(out_path, "w", encoding="utf-8") as target:
        json.dump(result, target)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
