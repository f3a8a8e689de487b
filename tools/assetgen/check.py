"""--check: reads a written set back from its files (not from the plan) and
reports every way in which it breaks the rules the client relies on."""
import hashlib
import io
import json
import os
import wave

import content
import images
import pbwire
import schemas as S

CATALOGUE_TYPES = ("sprite", "appearances", "staticdata", "staticmapdata", "map", "sounds", "sound")


class Problems(list):
    def add(self, text, *args):
        self.append(text % args if args else text)


def _read(base, relative):
    with open(os.path.join(base, relative), "rb") as source:
        return source.read()


def _asset_bytes(folder, name):
    """The content of a catalogue file name as the client finds it: the plain
    file, else its ".lzma" twin; ".lzma" files are unpacked."""
    path = os.path.join(folder, name)
    if not os.path.isfile(path) and os.path.isfile(path + ".lzma"):
        path += ".lzma"
    with open(path, "rb") as source:
        data = source.read()
    return images.lzma_unpack(data) if path.endswith(".lzma") else data


def _exists(folder, name):
    path = os.path.join(folder, name)
    return os.path.isfile(path) or os.path.isfile(path + ".lzma")


def check(base, ids_path, marker_sample=None):
    problems = Problems()
    with open(ids_path, "rb") as source:
        ids = json.loads(source.read())
    try:
        manifest_bytes = _read(base, "assets.json")
        manifest = json.loads(manifest_bytes)
    except (OSError, ValueError) as error:
        return ["no readable manifest: %s" % error], "nothing checked"
    if not manifest.get("complete"):
        problems.add("the manifest is not complete (an interrupted run?)")
    try:
        digest_text = _read(base, "assets.json.sha256").decode()
        if digest_text != hashlib.sha256(manifest_bytes).hexdigest() + "\n":
            problems.add("assets.json.sha256 does not hold the manifest's SHA-256 and a line feed")
    except OSError:
        problems.add("assets.json.sha256 is missing")
    for relative, digest in manifest.get("files", {}).items():
        try:
            if hashlib.sha256(_read(base, relative)).hexdigest() != digest:
                problems.add("%s: SHA-256 differs from the manifest", relative)
        except OSError:
            problems.add("%s: listed in the manifest but missing", relative)

    assets = os.path.join(base, "assets")
    sounds_folder = os.path.join(base, "sounds")
    sheets = _check_catalogues(base, assets, sounds_folder, problems)
    appearances = _check_appearances(assets, manifest, ids, sheets, problems)
    _check_probe_colours(manifest, problems)
    _check_sheet_pixels(assets, manifest, sheets, problems, marker_sample)
    _check_sounds(sounds_folder, manifest, problems)
    _check_static_and_map(assets, manifest, ids, appearances, problems)
    summary = "%d files, %d sheets, %d appearance types" % (
        len(manifest.get("files", {})), len(sheets),
        sum(len(types) for types in appearances.values()) if appearances else 0)
    return list(problems), summary


def _check_catalogues(base, assets, sounds_folder, problems):
    sheets = []
    for folder, name in ((assets, "catalog-content.json"), (sounds_folder, "catalog-sound.json")):
        try:
            entries = json.loads(_read(folder, name))
        except (OSError, ValueError) as error:
            problems.add("%s: unreadable (%s)", name, error)
            continue
        if not isinstance(entries, list) or not entries:
            problems.add("%s: not a non-empty array", name)
            continue
        for entry in entries:
            if entry.get("type") not in CATALOGUE_TYPES or not isinstance(entry.get("file"), str):
                problems.add("%s: bad entry %r", name, entry)
                continue
            if not _exists(folder, entry["file"]):
                problems.add("%s: %s exists neither plain nor as .lzma", name, entry["file"])
            if entry["type"] == "sprite":
                sheets.append(entry)
    seen = set()
    for entry in sheets:
        sprite_type, first, last = entry.get("spritetype"), entry.get("firstspriteid"), entry.get("lastspriteid")
        if sprite_type not in images.CAPACITY or not isinstance(first, int) or not isinstance(last, int):
            problems.add("sheet %s: sprite type or range missing", entry["file"])
            continue
        if entry["file"] in seen:
            problems.add("sheet %s listed twice", entry["file"])
        seen.add(entry["file"])
        if first < 1 or last < first or last - first + 1 > images.CAPACITY[sprite_type]:
            problems.add("sheet %s: range %d..%d does not fit %d sprites", entry["file"], first, last,
                         images.CAPACITY[sprite_type])
    ordered = sorted(sheets, key=lambda entry: entry.get("firstspriteid", 0))
    for lower, upper in zip(ordered, ordered[1:]):
        if upper["firstspriteid"] <= lower["lastspriteid"] + 1:
            problems.add("sheets %s and %s: no gap between their ranges", lower["file"], upper["file"])
    return ordered


def _sheet_lookup(sheets):
    def lookup(sprite_id):
        for entry in sheets:
            if entry["firstspriteid"] <= sprite_id <= entry["lastspriteid"]:
                return entry
        return None
    if len(sheets) > 64:  # the large set: a bisecting lookup
        import bisect
        firsts = [entry["firstspriteid"] for entry in sheets]

        def lookup(sprite_id):  # noqa: F811
            position = bisect.bisect_right(firsts, sprite_id) - 1
            entry = sheets[position] if position >= 0 else None
            return entry if entry and sprite_id <= entry["lastspriteid"] else None
    return lookup


def _check_appearances(assets, manifest, ids, sheets, problems):
    try:
        data = pbwire.decode(S.APPEARANCES, _asset_bytes(assets, manifest["asset_files"]["appearances"]))
    except (OSError, ValueError, KeyError) as error:
        problems.add("appearances: unreadable (%s)", error)
        return None
    lookup = _sheet_lookup(sheets)
    corrupt = {sheet["file"] for sheet in manifest.get("sheets", []) if sheet["form"] == "corrupt"}
    types = {}
    listing = []
    for kind in S.KINDS:
        types[kind] = {}
        for appearance in data.get(kind, []):
            type_id = appearance.get("id", 0)
            if type_id in types[kind]:
                problems.add("%s %d defined twice", kind, type_id)
            types[kind][type_id] = appearance
            if kind == "object" and (type_id in content.RESERVED_OBJECT_IDS
                                     or type_id >= content.FIRST_RESERVED_HIGH_ID):
                problems.add("object id %d is reserved", type_id)
            used = set()
            for group in appearance.get("frame_group", []):
                if "fixed_frame_group" not in group:
                    problems.add("%s %d: a frame group without fixed_frame_group", kind, type_id)
                info = group.get("sprite_info", {})
                product = 1
                for key in ("pattern_width", "pattern_height", "pattern_depth", "layers"):
                    product *= info.get(key, 0)
                sprite_ids = info.get("sprite_id", [])
                if product == 0 or len(sprite_ids) % product or not sprite_ids:
                    problems.add("%s %d: %d sprites do not fit the pattern", kind, type_id, len(sprite_ids))
                phases = len(info.get("animation", {}).get("sprite_phase", [])) or 1
                if product and len(sprite_ids) != product * phases:
                    problems.add("%s %d: %d sprites for %d phases", kind, type_id, len(sprite_ids), phases)
                for sprite_id in sprite_ids:
                    entry = lookup(sprite_id)
                    if entry is None:
                        problems.add("%s %d: sprite %d lies in no sheet", kind, type_id, sprite_id)
                        continue
                    used.add(entry["file"])
            if used & corrupt:
                problems.add("%s %d draws from the corrupt sheet", kind, type_id)
            flags = appearance.get("flags", {})
            for vocation in flags.get("market", {}).get("restrict_to_vocation", []):
                if not 0 <= vocation <= 4:
                    problems.add("%s %d: market vocation %d", kind, type_id, vocation)
            listing.append({"kind": kind, "id": type_id,
                            "classes": content.classes_of(flags) if kind == "object" else [],
                            "sheets": sorted(used)})
    drawn = {name for item in listing for name in item["sheets"]}
    for entry in sheets:
        if entry["file"] not in drawn and entry["file"] not in corrupt:
            problems.add("sheet %s is used by no appearance", entry["file"])
    if listing != manifest.get("appearances"):
        problems.add("the manifest's appearance list differs from the appearances file")

    objects = types["object"]
    # the classification sets are disjoint
    for type_id, appearance in objects.items():
        found = content.classes_of(appearance.get("flags", {}))
        if len(found) - ("decokit" in found) > 1:
            problems.add("object %d is in more than one class: %s", type_id, ", ".join(found))
    for type_id, appearance in objects.items():
        former = appearance.get("flags", {}).get("changedtoexpire", {}).get("former_object_typeid")
        if former is not None and former not in objects:
            problems.add("object %d: former type %d is no object", type_id, former)
    expiring = [a for a in objects.values() if "expire" in content.classes_of(a.get("flags", {}))
                and "changedtoexpire" in a.get("flags", {})]
    if not any("expirestop" in content.classes_of(objects[a["flags"]["changedtoexpire"]["former_object_typeid"]]
                                                  .get("flags", {}))
               for a in expiring if a["flags"]["changedtoexpire"]["former_object_typeid"] in objects):
        problems.add("no expire object whose former type is an expire-stop object")
    effect = types["effect"].get(13)
    if effect is None:
        problems.add("effect 13 is missing")
    elif not all("fixed_frame_group" in group for group in effect.get("frame_group", [])):
        problems.add("effect 13 leaves fixed_frame_group to its default")
    for name, entry in ids.get("objects", {}).items():
        appearance = objects.get(entry["id"])
        if appearance is None:
            problems.add("ids.json object %s (%d) is not defined", name, entry["id"])
            continue
        flags = appearance.get("flags", {})
        wanted = entry.get("class")
        have = content.classes_of(flags)
        expected = [{"cumulative": "cumulative", "liquid": "liquid", "container": "container"}[wanted]] if wanted else []
        if have != expected:
            problems.add("ids.json object %s (%d): classes %s, expected %s", name, entry["id"], have, expected)
        if entry.get("kind") == "ground" and "bank" not in flags:
            problems.add("ids.json ground %s (%d) has no bank", name, entry["id"])
        if bool(entry.get("unpassable")) != bool(flags.get("unpass")):
            problems.add("ids.json object %s (%d): unpass flag differs", name, entry["id"])
    for name, entry in ids.get("outfits", {}).items():
        outfit = types["outfit"].get(entry["id"])
        if outfit is None:
            problems.add("ids.json outfit %s (%d) is not defined", name, entry["id"])
            continue
        for group in outfit.get("frame_group", []):
            info = group.get("sprite_info", {})
            if (info.get("layers"), info.get("pattern_depth"), info.get("pattern_height"),
                    info.get("pattern_width")) != (2, 2, 3, 4):
                problems.add("ids.json outfit %s: a group is not 4 directions x 3 add-ons x on foot and mounted x 2 layers",
                             name)
    special = data.get("special_meaning_appearance_ids", {})
    for key, value in special.items():
        if value not in objects:
            problems.add("special id %s = %d names no object", key, value)
    for key in ("gold_coin_id", "platinum_coin_id", "crystal_coin_id"):
        value = special.get(key)
        if value is not None and "cumulative" not in content.classes_of(objects.get(value, {}).get("flags", {})):
            problems.add("special id %s = %d is not a cumulative object", key, value)
    if special != manifest.get("special_ids"):
        problems.add("the manifest's special ids differ from the appearances file")
    return types


def _check_probe_colours(manifest, problems):
    """Every probe colour once in the set, none a mask colour."""
    seen = {}
    masks = {colour & 0xFFFFFF for colour in images.MASK_COLOURS}
    for sprite_id, (_, _, colour) in manifest.get("probes", {}).get("sprites", {}).items():
        value = int(colour[1:], 16)
        if value in masks:
            problems.add("sprite %s: its probe colour %s is a mask colour", sprite_id, colour)
        if value in seen:
            problems.add("sprites %s and %s share the probe colour %s", seen[value], sprite_id, colour)
        seen[value] = sprite_id
    if not seen:
        problems.add("the manifest lists no probes")


def _check_sheet_pixels(assets, manifest, sheets, problems, sample):
    """Decodes BMP sheets and reads every sprite's id marker back at its
    place in the sheet, its probe block at its probe point, and every pixel
    of a ground sprite opaque; sample limits the count of sheets read."""
    probes = manifest.get("probes", {}).get("sprites", {})
    size = manifest.get("probes", {}).get("size", images.PROBE_SIZE)
    stored = {sheet["file"]: sheet for sheet in manifest.get("sheets", [])}
    read = 0
    for entry in sheets:
        sheet = stored.get(entry["file"])
        if sheet is None:
            problems.add("sheet %s is not in the manifest", entry["file"])
            continue
        if sheet["form"] == "corrupt":
            try:
                images.lzma_unpack(_read(assets, sheet["stored"]))
                problems.add("the corrupt sheet %s unpacks", entry["file"])
            except (OSError, ValueError):
                pass
            continue
        if sheet["form"] == "png-lzma" or (sample is not None and read >= sample):
            continue
        read += 1
        try:
            data = _asset_bytes(assets, entry["file"])
            width, height, pixel_row = images.decode_bmp32(data)
        except (OSError, ValueError) as error:
            problems.add("sheet %s: unreadable (%s)", entry["file"], error)
            continue
        if (width, height) != (images.SHEET_SIDE, images.SHEET_SIDE):
            problems.add("sheet %s is %dx%d", entry["file"], width, height)
            continue
        sprite_w, sprite_h = images.SPRITE_SIZES[entry["spritetype"]]
        per_row = images.SHEET_SIDE // sprite_w
        rows = {}

        def row_at(r):
            if r not in rows:
                rows[r] = pixel_row(r)
            return rows[r]
        count = min(entry["lastspriteid"] - entry["firstspriteid"] + 1, images.CAPACITY[entry["spritetype"]])
        for offset in range(count):
            x = (offset % per_row) * sprite_w
            y = (offset // per_row) * sprite_h
            margin = images.MARGIN
            row = row_at(y + margin)[x + margin:x + margin + images.ID_PIXELS]
            found = images.read_id_marker(row)
            if found != (entry["firstspriteid"] + offset) & 0xFFFFFF:
                problems.add("sheet %s: sprite %d reads as %r", entry["file"], entry["firstspriteid"] + offset, found)
                break
            sprite_id = entry["firstspriteid"] + offset
            opaque = sprite_id in sheet.get("opaque", ())
            if opaque:
                if any(pixel >> 24 != 0xFF for r in range(y, y + sprite_h) for pixel in row_at(r)[x:x + sprite_w]):
                    problems.add("sheet %s: ground sprite %d is not opaque", entry["file"], sprite_id)
                    break
            elif row_at(y)[x] >> 24 != 0:
                problems.add("sheet %s: sprite %d has no transparent margin", entry["file"], sprite_id)
                break
            probe = probes.get(str(sprite_id))
            if probe is not None:
                px, py, colour = probe
                wanted = 0xFF000000 | int(colour[1:], 16)
                block = [pixel for r in range(y + py, y + py + size) for pixel in row_at(r)[x + px:x + px + size]]
                if block != [wanted] * (size * size):
                    problems.add("sheet %s: sprite %d lacks its probe %s at (%d, %d)", entry["file"], sprite_id,
                                 colour, px, py)
                    break


def _check_sounds(folder, manifest, problems):
    try:
        catalogue = pbwire.decode(S.SOUNDS, _asset_bytes(folder, manifest["asset_files"]["sounds"]))
    except (OSError, ValueError, KeyError) as error:
        problems.add("sounds: unreadable (%s)", error)
        return
    priorities = content.sound_priorities(catalogue)
    for sound in catalogue.get("sound", []):
        path = os.path.join(folder, sound.get("filename", ""))
        preloaded = priorities.get(sound["id"] & 0xFFFF, 0) > 0
        if sound.get("filename", "") in manifest["sounds"].get("encoded", {}):
            continue  # written and read back by the build's sound encoder
        if preloaded:
            try:
                with wave.open(io.BytesIO(_read(folder, sound["filename"]))) as reader:
                    if reader.getsampwidth() != 2 or reader.getnframes() == 0:
                        problems.add("sound %s is not 16-bit PCM", sound["filename"])
            except (OSError, EOFError, wave.Error) as error:
                problems.add("preloaded sound %d (%s): %s", sound["id"], sound["filename"], error)
        elif sound["filename"] in manifest["sounds"]["without_file"] and os.path.exists(path):
            problems.add("sound %s should have no file", sound["filename"])
    effect_ids = {effect["id"] for effect in catalogue.get("numeric_sound_effect", [])}
    for sound_id in manifest["sounds"]["interface_ids"]:
        if sound_id not in effect_ids:
            problems.add("interface sound %d is missing", sound_id)
    if not any(music.get("music_type") == S.MUSIC_TYPE_TITLE for music in catalogue.get("music_template", [])):
        problems.add("no title music")
    if not any(sound["id"] > 0xFFFF for sound in catalogue.get("sound", [])):
        problems.add("no sound id above 65535")


def _check_static_and_map(assets, manifest, ids, appearances, problems):
    files = manifest.get("asset_files", {})
    known = {entry["id"] for entry in ids.get("objects", {}).values()}
    try:
        static = pbwire.decode(S.STATIC_DATA, _asset_bytes(assets, files["staticdata"]))
        if not any(boss.get("hidden_from_team_finder") for boss in static.get("boss_monsters", [])):
            problems.add("staticdata: no boss hidden from the team finder")
        if not any(house.get("rent", 0) < 0 for house in static.get("houses", [])):
            problems.add("staticdata: no negative rent")
        outfits = appearances["outfit"] if appearances else {}
        for monster in static.get("monsters", []):
            look = monster.get("outfit", {}).get("look_type")
            if look is not None and look not in outfits:
                problems.add("staticdata: monster %d wears undefined outfit %d", monster.get("race_id", 0), look)
        houses = {house["house_id"] for house in static.get("houses", [])}
        static_map = pbwire.decode(S.STATIC_MAP_DATA, _asset_bytes(assets, files["staticmapdata"]))
        for area in static_map.get("house_map_areas", []):
            if area.get("house_id") not in houses:
                problems.add("staticmapdata: house %s is not in the static data", area.get("house_id"))
            raw = area.get("area", {}).get("field_data", {}).get("raw_fields")
            if raw is None:
                problems.add("staticmapdata: house %s has no serialised fields", area.get("house_id"))
                continue
            fields = pbwire.decode(S.MAP_FIELDS, raw).get("fields", [])
            for field in fields:
                for instance in field.get("appearances", []):
                    if instance.get("id") not in known:
                        problems.add("staticmapdata: object %s is not an ids.json object", instance.get("id"))
            # The fields and their skips cover the box exactly, but in the one
            # area made to run past its end.
            extent = area.get("area", {}).get("extent", {})
            expected = extent.get("width", 0) * extent.get("height", 0) * extent.get("depth", 0)
            processed = sum(1 + field.get("skip_count", 0) for field in fields)
            bad = area.get("house_id") == manifest.get("static_data", {}).get("bad_house")
            if (processed > expected) != bad or (not bad and processed != expected):
                problems.add("staticmapdata: house %s's fields cover %d of %d fields", area.get("house_id"),
                             processed, expected)
        world_map = pbwire.decode(S.MAP, _asset_bytes(assets, files["map"]))
        kinds = set()
        for picture in world_map.get("resource_files", []):
            kinds.add(picture.get("file_type", 0))
            if not os.path.isfile(os.path.join(assets, picture.get("file_name", ""))):
                problems.add("map: picture %s is missing", picture.get("file_name"))
        if kinds != {S.MAP_FILE_SUBAREA, S.MAP_FILE_SATELLITE, S.MAP_FILE_MINIMAP}:
            problems.add("map: picture kinds %s, expected all three", sorted(kinds))
        if not world_map.get("npcs"):
            problems.add("map: no NPCs")
        _check_cyclopedia_map(assets, manifest.get("cyclopedia_map", {}), world_map, problems)
    except (OSError, ValueError, KeyError) as error:
        problems.add("static data or map: unreadable (%s)", error)


def _check_cyclopedia_map(assets, listing, world_map, problems):
    """The map's pictures against the manifest's "cyclopedia_map": each lies
    where the map puts it, each cell is one flat colour (a map picture's
    opaque, a mask's opaque white inside and transparent black outside), each
    kind of map picture comes at every level of detail, each mask has cells
    inside and outside its sub-area, and each NPC, listed as the map places
    him, stands inside his sub-area's mask."""
    files = {picture.get("file_name"): picture for picture in world_map.get("resource_files", [])}
    levels = {}
    inside, outside = int(images.MASK_INSIDE), int(images.MASK_OUTSIDE)
    for entry in listing.get("pictures", []) + listing.get("masks", []):
        name, is_mask = entry["file"], "subarea" in entry
        placed = files.get(name, {})
        corner = placed.get("top_left_coordinate", {})
        where = ([corner.get("x", 0), corner.get("y", 0), corner.get("z", 0)],
                 [placed.get("fields_width", 0), placed.get("fields_height", 0)], placed.get("scale_factor", 0.0))
        if where != (entry["origin"], entry["fields"], entry["scale"]):
            problems.add("cyclopedia map: %s is not where the map puts it", name)
        if is_mask and placed.get("area_id", 0) != entry["subarea"]:
            problems.add("cyclopedia map: %s is no picture of sub-area %d", name, entry["subarea"])
        if not is_mask:
            levels.setdefault(entry["kind"], set()).add(entry["scale"])
        try:
            width, height, pixels = images.read_png_rgba(_read(assets, name))
        except (OSError, ValueError) as error:
            problems.add("cyclopedia map: %s unreadable (%s)", name, error)
            continue
        if [width, height] != entry["pixels"]:
            problems.add("cyclopedia map: %s is %d x %d pixels, the manifest says %s", name, width, height,
                         entry["pixels"])
            continue
        for cell in entry["cells"]:
            if is_mask:
                expected = inside if cell["inside"] else outside
            else:
                expected = 0xFF000000 | int(cell["colour"][1:], 16)
            left, top, cell_width, cell_height = cell["pixels"]
            seen = {pixels[row * width + column] for row in range(top, top + cell_height)
                    for column in range(left, left + cell_width)}
            if seen != {expected}:
                problems.add("cyclopedia map: %s cell at %s holds %s, expected #%08x", name, cell["fields"],
                             sorted("#%08x" % value for value in seen), expected)
        if is_mask and {cell["inside"] for cell in entry["cells"]} != {True, False}:
            problems.add("cyclopedia map: mask %s is not partly inside and partly outside", name)
    for kind, scales in sorted(levels.items()):
        if sorted(scales) != sorted(listing.get("levels_of_detail", [])):
            problems.add("cyclopedia map: %s pictures at %s, expected every level of detail", kind, sorted(scales))
    listed = {entry["file"] for entry in listing.get("pictures", []) + listing.get("masks", [])}
    for name in sorted(set(files) - listed):
        problems.add("cyclopedia map: %s has no cells in the manifest", name)
    _check_npcs_in_their_masks(listing, world_map, problems)


def _check_npcs_in_their_masks(listing, world_map, problems):
    placed = [{"name": npc.get("name", ""), "subarea": npc.get("subarea_id", 0),
               "field": [npc.get("tile_coordinate", {}).get(axis, 0) for axis in ("x", "y", "z")]}
              for npc in world_map.get("npcs", [])]
    if listing.get("npcs") != placed:
        problems.add("cyclopedia map: the manifest's NPCs are not the map's")
    masks = {mask["subarea"]: mask for mask in listing.get("masks", [])}
    for npc in placed:
        x, y, z = npc["field"]
        mask = masks.get(npc["subarea"], {})
        cell = next((c for c in mask.get("cells", []) if mask["origin"][2] == z
                     and c["fields"][0] <= x < c["fields"][0] + c["fields"][2]
                     and c["fields"][1] <= y < c["fields"][1] + c["fields"][3]), None)
        if not cell or not cell["inside"]:
            problems.add("cyclopedia map: NPC %s at %s stands outside the mask of sub-area %d", npc["name"],
                         npc["field"], npc["subarea"])
