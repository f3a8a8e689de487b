#!/usr/bin/env python3
"""Writes the seed corpus of the appearances fuzz target from a generated
small asset set: its whole appearances file, each appearance type alone in
an otherwise empty file (with effect 13, so that postprocessing runs), and
the whole file cut in the middle.

    make_seeds.py ASSET_SET_DIR CORPUS_DIR
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "assetgen"))
import images  # noqa: E402
import pbwire  # noqa: E402
import schemas as S  # noqa: E402


def main(asset_dir, corpus_dir):
    with open(os.path.join(asset_dir, "assets", "appearances.dat.lzma"), "rb") as source:
        whole = images.lzma_unpack(source.read())
    data = pbwire.decode(S.APPEARANCES, whole)
    os.makedirs(corpus_dir, exist_ok=True)
    seeds = {"whole": whole, "cut": whole[: len(whole) // 2]}
    effect_13 = [a for a in data.get("effect", []) if a.get("id") == 13]
    for kind in S.KINDS:
        for appearance in data.get(kind, []):
            single = {kind: [appearance], "special_meaning_appearance_ids": data["special_meaning_appearance_ids"]}
            if kind != "effect" or appearance.get("id") != 13:
                single["effect"] = single.get("effect", []) + effect_13
            seeds["%s-%d" % (kind, appearance["id"])] = pbwire.encode(S.APPEARANCES, single)
    # Data that each error path of parsing and postprocessing rejects, and a
    # pattern far wider than any sprite list.
    def variant(name, change):
        copy = pbwire.decode(S.APPEARANCES, whole)
        change(copy)
        seeds[name] = pbwire.encode(S.APPEARANCES, copy)

    def first_object(copy):
        return copy["object"][0]

    variant("vocation-promoted", lambda c: first_object(c).setdefault("flags", {}).update(
        market={"trade_as_object_id": first_object(c)["id"], "restrict_to_vocation": [10]}))
    variant("cumulative-container", lambda c: first_object(c).setdefault("flags", {}).update(
        cumulative=True, container=True))
    variant("former-type-missing", lambda c: first_object(c).setdefault("flags", {}).update(
        changedtoexpire={"former_object_typeid": 65000}))
    variant("no-effect-13", lambda c: c.update(effect=[a for a in c["effect"] if a["id"] != 13]))
    variant("wide-pattern", lambda c: first_object(c)["frame_group"][0]["sprite_info"].update(
        pattern_width=4000000000, sprite_id=[], bounding_square=40))
    # Boxes whose right or bottom edge leaves the int range: refused.
    object_100 = pbwire.decode(S.APPEARANCES, seeds["object-100"])

    def with_box(name, box):
        copy = pbwire.decode(S.APPEARANCES, seeds["object-100"])
        copy["object"][0]["frame_group"][0]["sprite_info"]["bounding_box_per_direction"] = [box]
        seeds[name] = pbwire.encode(S.APPEARANCES, copy)

    if object_100.get("object"):
        with_box("box-right-overflow", {"x": 0x7FFFFFE0, "width": 32})
        with_box("box-bottom-overflow", {"y": 0xFFFFFFFF, "height": 0x80000000})
    for name, payload in seeds.items():
        with open(os.path.join(corpus_dir, name), "wb") as target:
            target.write(payload)
    print("wrote %d seeds to %s" % (len(seeds), corpus_dir))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
