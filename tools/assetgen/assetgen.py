#!/usr/bin/env python3
"""Writes a complete, seeded set of client assets for tests, benchmarks and
the demo: catalogues, spritesheets, appearances, static data, static map data,
the cyclopedia map with its pictures, the sound catalogue with its files, and
user files (character parts, skill-wheel codes, the news cache).

    assetgen.py --out DIR [--seed N] [--size small|large] [--jobs N] [--keep-current]
    assetgen.py --out DIR --check

The same seed and options give byte-identical files, and each file depends
only on the seed and its own index, so files are written in parallel. The
generator writes only into DIR and refuses a non-empty DIR that holds no
manifest of its own ("assets.json"). --keep-current leaves a complete set of
the same seed, size, generator and id table alone. --check verifies an
existing set and writes nothing. Standard library only.
"""
import argparse
import hashlib
import io
import json
import math
import multiprocessing
import os
import sys
import time
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
if HERE not in sys.path:
    sys.path.insert(0, HERE)

import backups  # noqa: E402
import content  # noqa: E402
import images  # noqa: E402
import minimaptiles  # noqa: E402
import pbwire  # noqa: E402
import sessiondumps  # noqa: E402
import tutorialhints  # noqa: E402
import userfiles  # noqa: E402
import schemas as S  # noqa: E402

GENERATOR = "orvan-assetgen"
FORMAT = 1
MANIFEST = "assets.json"
DIGEST_FILE = "assets.json.sha256"
DEFAULT_IDS = os.path.normpath(os.path.join(HERE, "..", "standin", "ids.json"))
SHEET_PRESET = 2  # LZMA preset for sheets: near the size of preset 6 at a third of the time
DATA_PRESET = 6
ASSET_FILES = {"appearances": "appearances.dat", "staticdata": "staticdata.dat",
               "staticmapdata": "staticmapdata.dat", "map": "map.dat"}
SOUNDS_FILE = "sounds.dat"


class GeneratorError(Exception):
    pass


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def generator_digest():
    digest = hashlib.sha256()
    for name in sorted(os.listdir(HERE)):
        if name.endswith(".py") and not name.startswith("test_"):
            with open(os.path.join(HERE, name), "rb") as source:
                digest.update(name.encode() + b"\0" + source.read())
    # The session dumps hold the stand-in's messages of its world.
    standin = os.path.join(HERE, "..", "standin")
    for name in sorted(os.listdir(standin)):
        if name.endswith(".py") and not name.startswith("test_"):
            with open(os.path.join(standin, name), "rb") as source:
                digest.update(b"standin/" + name.encode() + b"\0" + source.read())
    return digest.hexdigest()


# --- file contents -------------------------------------------------------------

def sheet_bytes(seed, sheet):
    if sheet["form"] == "corrupt":
        return images.corrupt_container(seed)
    pixels = images.paint_sheet(seed, sheet["index"], sheet["spritetype"], sheet["first"], sheet["last"],
                                frozenset(sheet["masks"]), frozenset(sheet["opaque"]))
    side = images.SHEET_SIDE
    picture = images.png_rgba(pixels, side, side) if sheet["form"] == "png-lzma" else images.bmp32(pixels, side, side)
    return picture if sheet["form"] == "bmp-plain" else images.lzma_pack(picture, SHEET_PRESET)


def probes(plan):
    """{"size", "sprites": {sprite id: [x, y, "#rrggbb"]}}: the probe block of
    every sprite of the appearances but the colour masks (x, y its top-left
    pixel within the sprite)."""
    sprites = {}
    for sheet in plan.sheets:
        if sheet["form"] == "corrupt":
            continue
        masks = set(sheet["masks"])
        x, y = images.probe_point(sheet["spritetype"])
        for sprite_id in range(sheet["first"], sheet["last"] + 1):
            if sprite_id not in masks:
                sprites[str(sprite_id)] = [x, y, "#%06x" % images.probe_colour(sprite_id)]
    return {"size": images.PROBE_SIZE, "sprites": sprites}


TONE_RATE = 11025


def wav_bytes(frequency, seconds):
    """A mono 16-bit PCM sine tone."""
    count = int(round(TONE_RATE * seconds))
    samples = b"".join(int(8000 * math.sin(2 * math.pi * frequency * i / TONE_RATE)).to_bytes(2, "little", signed=True)
                       for i in range(count))
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(TONE_RATE)
        out.writeframes(samples)
    return buffer.getvalue()


# The markers file: a marker of every symbol on the fields around the spawn,
# in the file's key order (x, then y, then floor), every field written.
MARKERS_FILE = "minimapmarkers.bin"
MARKERS_CUT_FILE = "minimapmarkers-cut.bin"
MARKERS_TIME = 1767225600000      # 2026-01-01 00:00 UTC in milliseconds


def minimap_markers():
    markers = []
    for symbol in range(S.MINIMAP_MARKER_SYMBOLS):
        x, y = 1000 - 5 + symbol % 5 * 2, 1000 - 4 + symbol // 5 * 2
        markers.append({"coordinate": {"x": x, "y": y, "z": 7 - symbol % 2}, "symbol": symbol,
                        "description": "Marker %d: \u00e9t\u00e9 <b>%d</b>" % (symbol, symbol),
                        "last_modified": MARKERS_TIME + symbol * 1000})
    markers.sort(key=lambda m: (m["coordinate"]["x"], m["coordinate"]["y"], m["coordinate"]["z"]))
    return markers


def minimap_marker_files():
    """{file name: bytes}: the markers file and a copy cut in the middle."""
    data = pbwire.encode(S.MINIMAP_MARKER_FILE, {"markers": minimap_markers()})
    return {MARKERS_FILE: data, MARKERS_CUT_FILE: data[:len(data) // 2]}


def flat_tile(index, size=256, palette=None):
    return images.png_indexed(bytes([index]) * (size * size), size, size, palette or minimaptiles.colour_palette())


def minimap_bad_files():
    """({file name: bytes}, {file name: what is wrong}): tile pictures a
    reader must refuse, each beside a good waypoint-cost picture unless the
    fault is its absence."""
    good_cost = flat_tile(110, palette=minimaptiles.waypoint_palette())
    colour = flat_tile(12)
    rgb = images.png_rgba(bytes([12, 12, 12, 255]) * (256 * 256), 256, 256)
    bad = {"Minimap_Color_0_0_7.png": (flat_tile(12, 16), "16 x 16 instead of 256 x 256"),
           "Minimap_Color_256_0_7.png": (rgb, "RGB colour type, not palette-indexed"),
           "Minimap_Color_512_0_7.png": (colour[:len(colour) // 2], "PNG cut in the middle"),
           "Minimap_Color_768_0_7.png": (colour, "colour picture without its waypoint-cost picture")}
    files = {name: data for name, (data, _) in bad.items()}
    for origin in ("0_0_7", "256_0_7", "512_0_7"):
        files["Minimap_WaypointCost_%s.png" % origin] = good_cost
    return files, {name: reason for name, (_, reason) in bad.items()}


def minimap_backup_entries(tiles):
    """A minimap folder as a backup holds it: the pictures of the stand-in
    world's tiles and the markers file."""
    return backups.minimap_files(dict(tiles, **{MARKERS_FILE: minimap_marker_files()[MARKERS_FILE]}))


def cyclopedia_map_pictures(seed, pictures, npcs):
    """({relative path: bytes}, the manifest's "cyclopedia_map") of the
    cyclopedia map's pictures: each picture's and mask's cells, in fields (x,
    y, width, height on the picture's floor) and in pixels, with the colour
    of a map picture's cell or whether a mask's cell is inside its sub-area;
    and the map's NPCs with their fields and sub-areas."""
    files, listed, masks = {}, [], []
    for picture in pictures:
        width, height = picture["pixels"]
        scale, (x, y, z) = picture["scale"], picture["origin"]
        if "subarea" in picture:
            data = images.mask_picture(picture["inside"], width, height)
            rows = [[images.MASK_INSIDE if picture["inside"](column, row) else images.MASK_OUTSIDE
                     for column in range((width + images.MAP_CELL - 1) // images.MAP_CELL)]
                    for row in range((height + images.MAP_CELL - 1) // images.MAP_CELL)]
        else:
            data = images.map_picture(seed, picture["file"], width, height)
            rows = images.map_picture_cells(seed, picture["file"], width, height)
        files["assets/" + picture["file"]] = data
        cells = []
        for row, colours in enumerate(rows):
            for column, colour in enumerate(colours):
                left, top = column * images.MAP_CELL, row * images.MAP_CELL
                pixels = [left, top, min(images.MAP_CELL, width - left), min(images.MAP_CELL, height - top)]
                cell = {"pixels": pixels, "colour": "#%06x" % (colour & 0xFFFFFF),
                        "fields": [x + int(left / scale), y + int(top / scale), int(pixels[2] / scale),
                                   int(pixels[3] / scale)]}
                if "subarea" in picture:
                    cell["inside"] = colour == images.MASK_INSIDE
                cells.append(cell)
        entry = {"file": picture["file"], "origin": [x, y, z], "fields": list(picture["fields"]),
                 "pixels": [width, height], "scale": scale, "cells": cells}
        if "subarea" in picture:
            masks.append(dict(entry, subarea=picture["subarea"]))
        else:
            listed.append(dict(entry, kind=picture["kind"], file_type=picture["file_type"]))
    return files, {"cell_pixels": images.MAP_CELL, "levels_of_detail": list(content.MAP_LEVELS_OF_DETAIL),
                   "mask_argb": {"inside": "#%08x" % images.MASK_INSIDE, "outside": "#%08x" % images.MASK_OUTSIDE},
                   "pictures": listed, "masks": masks,
                   "npcs": [{"name": npc["name"], "subarea": npc["subarea_id"],
                             "field": [npc["tile_coordinate"][axis] for axis in ("x", "y", "z")]} for npc in npcs]}


def small_files(plan):
    """Every file but the sheets: {relative path: bytes}."""
    files = {}
    entries = [{"type": kind, "file": name} for kind, name in ASSET_FILES.items()]
    for sheet in plan.sheets:
        entries.append({"type": "sprite", "file": sheet["file"], "spritetype": sheet["spritetype"],
                        "firstspriteid": sheet["first"], "lastspriteid": sheet["last"]})
    files["assets/catalog-content.json"] = (json.dumps(entries, indent=1) + "\n").encode()
    files["sounds/catalog-sound.json"] = (json.dumps([{"type": "sounds", "file": SOUNDS_FILE}], indent=1)
                                          + "\n").encode()
    appearances = {kind: [plan.types[kind][key] for key in sorted(plan.types[kind])] for kind in S.KINDS}
    appearances["special_meaning_appearance_ids"] = plan.special_ids
    payloads = {
        "appearances": pbwire.encode(S.APPEARANCES, appearances),
        "staticdata": pbwire.encode(S.STATIC_DATA, plan.static_data),
        "staticmapdata": pbwire.encode(S.STATIC_MAP_DATA, plan.static_map_data),
        "map": pbwire.encode(S.MAP, plan.map),
    }
    for kind, payload in payloads.items():
        # Only the ".lzma" twin of the name in the catalogue exists.
        files["assets/%s.lzma" % ASSET_FILES[kind]] = images.lzma_pack(payload, DATA_PRESET)
    map_files, plan.cyclopedia_map = cyclopedia_map_pictures(plan.seed, plan.map_pictures, plan.map["npcs"])
    files.update(map_files)
    files["sounds/%s.lzma" % SOUNDS_FILE] = images.lzma_pack(pbwire.encode(S.SOUNDS, plan.sound_catalogue),
                                                             DATA_PRESET)
    for name, data in minimap_marker_files().items():
        files["minimap/" + name] = data
    tiles, plan.minimap_tiles = minimaptiles.world_tiles(plan.ids, plan.types["object"])
    for name, data in tiles.items():
        files["minimap/" + name] = data
    default_files, plan.minimap_default = minimaptiles.default_tiles()
    files.update(default_files)
    bad_files, plan.minimap_bad = minimap_bad_files()
    for name, data in bad_files.items():
        files["minimap-bad/" + name] = data
    dump_files, plan.sessiondumps = sessiondumps.dumps(plan.ids)
    files.update(dump_files)
    hint_files, plan.hints = tutorialhints.files()
    files.update(hint_files)
    catalog_files, plan.tutorial = sessiondumps.tutorial_catalog(
        dump_files["%s/%s" % (sessiondumps.FOLDER, sessiondumps.TUTORIAL_FILE)], tutorialhints.HINTS_FILE)
    files.update(catalog_files)
    user_files, plan.userfiles = userfiles.files(content.trade_types_listing(plan))
    files.update(user_files)
    archive_files, plan.archives = backups.archives(minimap_backup_entries(tiles))
    files.update(archive_files)
    for name in plan.sound_files:
        if name in content.ENCODED_SOUNDS:
            continue
        tone = plan.tones[name]
        files["sounds/" + name] = wav_bytes(tone["frequency"], tone["seconds"])
    return files


def _write_sheet(job):
    out, seed, sheet = job
    data = sheet_bytes(seed, sheet)
    relative = "assets/" + sheet["stored"]
    with open(os.path.join(out, relative), "wb") as target:
        target.write(data)
    return relative, sha256(data), len(data)


# --- the output folder ---------------------------------------------------------

def read_manifest(out):
    try:
        with open(os.path.join(out, MANIFEST), "rb") as source:
            manifest = json.loads(source.read())
    except (OSError, ValueError):
        return None
    return manifest if isinstance(manifest, dict) and manifest.get("generator") == GENERATOR else None


def prepare_output(out):
    """Makes sure DIR is empty or one of ours, and removes the files that our
    previous run listed."""
    if os.path.exists(out) and not os.path.isdir(out):
        raise GeneratorError("%s is not a folder" % out)
    os.makedirs(out, exist_ok=True)
    if not os.listdir(out):
        return
    manifest = read_manifest(out)
    if manifest is None:
        raise GeneratorError("refusing to write into %s: it is not empty and holds no %s of this generator"
                             % (out, MANIFEST))
    for relative in list(manifest.get("files", {})) + manifest.get("planned", []) + [DIGEST_FILE, MANIFEST]:
        path = os.path.normpath(os.path.join(out, relative))
        if os.path.commonpath([os.path.abspath(path), os.path.abspath(out)]) != os.path.abspath(out):
            continue  # never outside the folder, whatever the manifest says
        if os.path.isfile(path):
            os.remove(path)


def is_current(out, seed, size, ids_digest):
    manifest = read_manifest(out)
    if not manifest or not manifest.get("complete"):
        return False
    if (manifest.get("seed"), manifest.get("size"), manifest.get("generator_digest"), manifest.get("ids_digest"),
            manifest.get("format")) != (seed, size, generator_digest(), ids_digest, FORMAT):
        return False
    # Present is not enough: a truncated or rewritten file makes the set stale.
    for relative, digest in manifest.get("files", {}).items():
        path = os.path.join(out, relative)
        if not os.path.isfile(path):
            return False
        with open(path, "rb") as stored:
            if sha256(stored.read()) != digest:
                return False
    return True


def _dump(data):
    return (json.dumps(data, indent=1, sort_keys=True) + "\n").encode()


def generate(out, seed, size, ids_path=DEFAULT_IDS, jobs=None, log=print):
    started = time.monotonic()
    with open(ids_path, "rb") as source:
        ids_bytes = source.read()
    ids = json.loads(ids_bytes)
    plan = content.Plan(seed, size, ids)
    prepare_output(out)
    for folder in ("assets", "sounds", backups.FOLDER, userfiles.FOLDER, "minimap", "minimap-bad", minimaptiles.DEFAULT_FOLDER,
                   sessiondumps.FOLDER):
        os.makedirs(os.path.join(out, folder), exist_ok=True)
    files = small_files(plan)
    planned = sorted(list(files) + ["assets/" + sheet["stored"] for sheet in plan.sheets])
    base = {"generator": GENERATOR, "format": FORMAT, "seed": seed, "size": size,
            "generator_digest": generator_digest(), "ids_digest": sha256(ids_bytes)}
    with open(os.path.join(out, MANIFEST), "wb") as target:
        target.write(_dump(dict(base, complete=False, planned=planned)))

    hashes, total = {}, 0
    for relative, data in files.items():
        os.makedirs(os.path.dirname(os.path.join(out, relative)), exist_ok=True)
        with open(os.path.join(out, relative), "wb") as target:
            target.write(data)
        hashes[relative] = sha256(data)
        total += len(data)
    work = [(out, seed, sheet) for sheet in plan.sheets]
    jobs = jobs or min(4, os.cpu_count() or 1)
    if jobs > 1 and len(work) > 32:  # below that, starting the workers costs more than it saves
        with multiprocessing.Pool(jobs) as pool:
            results = list(pool.imap_unordered(_write_sheet, work, chunksize=4))
    else:
        results = [_write_sheet(job) for job in work]
    for relative, digest, length in results:
        hashes[relative] = digest
        total += length

    manifest = dict(base, complete=True, files=dict(sorted(hashes.items())))
    manifest["sheets"] = [{key: sheet[key] for key in ("file", "stored", "spritetype", "first", "last", "form",
                                                       "opaque")}
                          for sheet in plan.sheets]
    manifest["probes"] = probes(plan)
    sheet_of = plan.sheet_of_sprite()
    listing = []
    used_sheets = set()
    for kind in S.KINDS:
        for type_id in sorted(plan.types[kind]):
            appearance = plan.types[kind][type_id]
            sheets = sorted({sheet_of(sprite) for group in appearance["frame_group"]
                             for sprite in group["sprite_info"]["sprite_id"]})
            used_sheets.update(sheets)
            listing.append({"kind": kind, "id": type_id,
                            "classes": content.classes_of(appearance.get("flags", {})) if kind == "object" else [],
                            "sheets": sheets})
    for sheet in manifest["sheets"]:
        sheet["used"] = sheet["file"] in used_sheets
    manifest["appearances"] = listing
    manifest["special_ids"] = plan.special_ids
    manifest["roles"] = {role: list(value) for role, value in sorted(plan.roles.items())}
    manifest["catalogues"] = {"content": "assets/catalog-content.json", "sound": "sounds/catalog-sound.json"}
    manifest["asset_files"] = dict(ASSET_FILES, sounds=SOUNDS_FILE)
    manifest["map_pictures"] = [picture["file"] for picture in plan.map_pictures]
    manifest["cyclopedia_map"] = plan.cyclopedia_map
    manifest["static_data"] = plan.static_listing
    manifest["trade_types"] = content.trade_types_listing(plan)
    manifest["userfiles"] = plan.userfiles
    manifest["archives"] = {"folder": backups.FOLDER, "files": plan.archives}
    manifest["sessiondumps"] = {"folder": sessiondumps.FOLDER, "files": plan.sessiondumps}
    manifest["hints"] = plan.hints
    manifest["tutorial"] = plan.tutorial
    manifest["minimap"] = dict(plan.minimap_tiles, folder="minimap")
    manifest["minimap_default"] = plan.minimap_default
    manifest["minimap_bad"] = {"folder": "minimap-bad", "refused": plan.minimap_bad}
    manifest["markers"] = {"file": "minimap/" + MARKERS_FILE, "cut": "minimap/" + MARKERS_CUT_FILE,
                           "markers": minimap_markers()}
    manifest["sounds"] = {"files": plan.sound_files, "without_file": plan.sounds_without_file,
                          "interface_ids": list(content.INTERFACE_SOUND_IDS),
                          "interface_types": {str(key): value for key, value in content.INTERFACE_SOUND_TYPES.items()},
                          "tone_rate": TONE_RATE, "tones": plan.tones,
                          "encoded": content.ENCODED_SOUNDS, "cut_bytes": content.CUT_SOUND_BYTES}
    # The VIP list's login and logout sounds: interface effects whose tones the tests listen for.
    effects = {effect["id"]: effect for effect in plan.sound_catalogue["numeric_sound_effect"]}
    sound_files = {sound["id"]: sound["filename"] for sound in plan.sound_catalogue["sound"]}
    for key, effect_id in (("vip_login", content.VIP_LOGIN_SOUND), ("vip_logout", content.VIP_LOGOUT_SOUND)):
        name = sound_files[effects[effect_id]["simple_sound_effect"]["sound_id"]]
        manifest["sounds"][key] = {"effect_id": effect_id, "file": name, "frequency": plan.tones[name]["frequency"]}
    manifest_bytes = _dump(manifest)
    with open(os.path.join(out, MANIFEST), "wb") as target:
        target.write(manifest_bytes)
    with open(os.path.join(out, DIGEST_FILE), "wb") as target:
        target.write((sha256(manifest_bytes) + "\n").encode())
    total += len(manifest_bytes)
    elapsed = time.monotonic() - started
    log("assetgen: %s set, seed %s: %d files, %d sheets, %d appearance types, %.1f MB in %.1f s -> %s"
        % (size, seed, len(hashes) + 2, len(plan.sheets), len(listing), total / 1e6, elapsed, out))
    return manifest


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", required=True, help="output (base) folder")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--size", choices=("small", "large"), default="small")
    parser.add_argument("--check", action="store_true", help="verify the set in --out; write nothing")
    parser.add_argument("--ids", default=DEFAULT_IDS, help="the stand-in's id table")
    parser.add_argument("--jobs", type=int, default=None, help="worker processes for the sheets")
    parser.add_argument("--keep-current", action="store_true",
                        help="do nothing when --out already holds this set, complete")
    args = parser.parse_args(argv)
    try:
        if args.check:
            import check
            problems, summary = check.check(args.out, args.ids)
            for problem in problems:
                print("check: " + problem)
            print("check: %s, %d problem(s)" % (summary, len(problems)))
            return 1 if problems else 0
        if args.keep_current:
            with open(args.ids, "rb") as source:
                ids_digest = sha256(source.read())
            if is_current(args.out, args.seed, args.size, ids_digest):
                print("assetgen: %s is current" % args.out)
                return 0
        generate(args.out, args.seed, args.size, args.ids, args.jobs)
        return 0
    except GeneratorError as error:
        print("assetgen: %s" % error, file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main())
