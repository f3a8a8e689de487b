#!/usr/bin/env python3
"""Probe blocks of one appearance type of a generated asset set, per frame
group and pattern position, read from the set's appearances and manifest:

    spriteprobes.py SET_DIR KIND ID
    spriteprobes.py SET_DIR race RACE_ID

prints {"width", "height", "groups": {GROUP: {"X,Y,Z": [[x, y, "#rrggbb"], ...]}}}
with the probes of every phase of layer 0 at that pattern position; for a
race (from the set's static data) also its "name", "kind" and "id"."""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "assetgen"))

import images  # noqa: E402
import pbwire  # noqa: E402
import schemas  # noqa: E402


def main(argv):
    folder, kind, type_id = argv[1], argv[2], int(argv[3])
    with open(os.path.join(folder, "assets.json")) as source:
        manifest = json.load(source)
    with open(os.path.join(folder, "assets", "appearances.dat.lzma"), "rb") as source:
        data = pbwire.decode(schemas.APPEARANCES, images.lzma_unpack(source.read()))
    probes = manifest["probes"]["sprites"]
    result = {"groups": {}}
    if kind == "race":
        with open(os.path.join(folder, "assets", "staticdata.dat.lzma"), "rb") as source:
            static = pbwire.decode(schemas.STATIC_DATA, images.lzma_unpack(source.read()))
        monster = next(m for m in static["monsters"] + static.get("boss_monsters", []) if m["race_id"] == type_id)
        outfit = monster["outfit"]
        if outfit.get("look_object"):
            kind, type_id = "object", outfit["look_object"]
        else:
            kind, type_id = "outfit", outfit["look_type"]
        result.update(name=monster["name"], kind=kind, id=type_id)
    entry = next(e for e in data[kind] if e["id"] == type_id)
    for group in entry["frame_group"]:
        info = group["sprite_info"]
        layers = info.get("layers", 1)
        px, py, pz = info.get("pattern_width", 1), info.get("pattern_height", 1), info.get("pattern_depth", 1)
        cells = {}
        for index, sprite in enumerate(info["sprite_id"]):
            if index % layers:
                continue
            cell = index // layers
            x, y, z = cell % px, (cell // px) % py, (cell // (px * py)) % pz
            cells.setdefault("%d,%d,%d" % (x, y, z), []).append(probes[str(sprite)])
        result["groups"][str(group.get("fixed_frame_group", 0))] = cells
        for first, last, sprite_type in ((s["first"], s["last"], s["spritetype"]) for s in manifest["sheets"]):
            if first <= info["sprite_id"][0] <= last:
                result["width"], result["height"] = images.SPRITE_SIZES[sprite_type]
    print(json.dumps(result))


if __name__ == "__main__":
    main(sys.argv)
