"""User files of a set: the per-character configuration parts of two
characters (valid, mistyped and corrupt), skill-wheel preset codes good and
bad with what a reader makes of them, "wheelOfDestiny.json" variants, and the
news compendium cache whole and cut.

Layout below FOLDER:
  characterdata/<character id>/<part>.json  the first character's parts valid,
                                            the second's mistyped
  parts/<part>/<variant>.json               every variant of every part
  cache/compendium.json                     the news cache (and -cut, -500)
The manifest's "userfiles" says what each file holds and how it reads.
"""
import json
import os
import sys

import wheelcodes as W

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "standin"))
import scenario  # noqa: E402  the stand-in's accounts and characters

FOLDER = "userfiles"
PARTS = ("itemprices", "gainandwaste", "impactanalyser", "damageinputanalyser", "xpanalyser",
         "huntingsessionanalyser", "itemtracking", "questtracking", "wheelOfDestiny")
NEWS_TIME = 1767225600                      # 2026-01-01 00:00 UTC
CATEGORIES = ("CLIENT FEATURES", "USEFUL INFO", "GAME CONTENTS", "MAJOR UPDATES", "SUPPORT")


def _json(value):
    return (json.dumps(value, indent=4, sort_keys=False) + "\n").encode()


def _cut(data):
    return data[:len(data) // 2]


# --- wheel codes ------------------------------------------------------------------------

def _listed(name, code, note, expect_wheel=True):
    wheel, reason = W.import_code(code)
    entry = {"name": name, "code": code, "note": note, "reading": reason}
    if wheel is None:
        assert not expect_wheel, (name, reason)
        entry["result"] = "empty"
    else:
        assert expect_wheel, (name, reason)
        entry.update(result="wheel", vocation=wheel["vocation"], points=wheel["points"],
                     gems=[list(gem) if gem else None for gem in wheel["gems"]], valid=W.valid_wheel(wheel))
    return entry


def wheel_codes():
    """The manifest's list of codes, each with its expected reading."""
    codes = [_listed("given-empty-knight", "K0Y2AgDP4jAQA", "the empty knight wheel"),
             _listed("given-knight-gem", "K0Y2CAAG8wacSADTBz_ocDAA",
                     "75 points in tile 8, 50 in tile 14, a regular gem 3/9 in domain 0")]
    for vocation, letter in enumerate(W.LETTERS):
        empty = {"vocation": vocation, "points": [0] * 36, "gems": [None] * 4}
        codes.append(_listed("valid-%s-empty" % letter, W.export_code(empty), "empty wheel"))
        codes.append(_listed("valid-%s-300" % letter, W.export_code(W.grown_wheel(vocation, 300)),
                             "300 points from the centre outwards"))
        full = W.grown_wheel(vocation, 1234 + 111 * vocation)
        full["gems"] = [(vocation, None, None), (10, 20, None), (30, 40, 50), None]
        codes.append(_listed("valid-%s-gems" % letter, W.export_code(full), "points and a lesser, a regular and a "
                             "greater gem in domains 0 to 2"))
    base = W.export_code(W.grown_wheel(0, 300))
    over = W.grown_wheel(0, 0)
    over["points"][14] = 51
    short = "K0" + W.to_text(W.deflate(bytes(40))).rstrip(".")
    long = "K0" + W.to_text(W.deflate(bytes(60))).rstrip(".")
    trailing = "K0" + W.to_text(W.deflate(W.block(W.grown_wheel(0, 10))) + b"\x00\x00\x00").rstrip(".")
    supreme_only = bytearray(W.block(W.grown_wheel(1, 50)))
    supreme_only[36:39] = bytes((5, 255, 30))
    legacy_points = bytes(W.grown_wheel(0, 400)["points"])
    legacy_text = W.to_text(legacy_points)
    assert len(legacy_text) == 48
    codes += [
        _listed("bad-version", "K1" + base[2:], "version character 1", False),
        _listed("bad-letter", "X0" + base[2:], "no vocation letter", False),
        _listed("bad-single-k", "K", "the letter alone", False),
        _listed("bad-empty", "", "empty text", False),
        _listed("bad-alphabet", base[:6] + "!" + base[7:], "a character outside the alphabet", False),
        _listed("bad-single-last", base + "A" * ((1 - (len(base) - 2)) % 4 or 4),
                "a single character in the last group", False),
        _listed("bad-short-stream", short, "inflates to 40 bytes, fewer than the 48 of a wheel (a reader may also "
                "read the missing bytes as zero)", False),
        _listed("bad-long-stream", long, "inflates to more than 48 bytes", False),
        _listed("bad-trailing-data", trailing, "bytes after the stream's end", False),
        _listed("bad-garbage-stream", "K0" + W.to_text(b"\xff\xfe\xfd\xfc\xfb\xfa").rstrip("."),
                "not a deflate stream", False),
        _listed("tile-above-maximum", "K0" + W.to_text(W.deflate(W.block(over))).rstrip("."),
                "decodes; tile 14 holds 51 of 50, so the wheel is invalid"),
        _listed("supreme-without-second", "P0" + W.to_text(W.deflate(bytes(supreme_only))).rstrip("."),
                "decodes; domain 0's gem has a supreme mod without a second mod and is dropped"),
        _listed("legacy-48", "EK" + legacy_text, "legacy form"),
        _listed("legacy-line-breaks", "EK" + legacy_text[:20] + "\n" + legacy_text[20:46] + "\n",
                "legacy form of 50 characters holding two line breaks: 46 characters decode"),
        _listed("legacy-47", "EK" + legacy_text[:47], "legacy form one character short", False),
        _listed("legacy-49", "EK" + legacy_text + "A", "legacy form one character long", False),
    ]
    names = [entry["name"] for entry in codes]
    assert len(names) == len(set(names))
    return codes


# --- wheelOfDestiny.json -----------------------------------------------------------------

def wheel_files(codes, vocation):
    """{variant: (bytes, expected)} of the "wheelOfDestiny" part for a
    character of the skill-wheel vocation given; expected lists the presets
    that load (name: code) and the entries a reader must keep as they are."""
    by_name = {entry["name"]: entry["code"] for entry in codes}
    letter = W.LETTERS[vocation]
    other = W.LETTERS[(vocation + 2) % 4]
    presets = [{"name": "Empty", "exportString": by_name["valid-%s-empty" % letter]},
               {"name": "Grown", "exportString": by_name["valid-%s-300" % letter]},
               {"name": "With gems", "exportString": by_name["valid-%s-gems" % letter]}]
    files = {"valid": ({"presets": presets}, {p["name"]: p["exportString"] for p in presets}, [])}
    mistyped = [{"name": 5, "exportString": by_name["valid-%s-empty" % letter]},
                {"name": "Array code", "exportString": [by_name["valid-%s-300" % letter]]},
                "not an object",
                {"name": "Fine", "exportString": by_name["valid-%s-300" % letter]}]
    files["mistyped"] = ({"presets": mistyped}, {"Fine": by_name["valid-%s-300" % letter]}, mistyped[:3])
    files["presets-not-array"] = ({"presets": {"name": "x"}}, {}, [])
    blank = {"name": "Blank", "exportString": ""}
    files["empty-code"] = ({"presets": [blank, presets[1]]}, {"Grown": presets[1]["exportString"]}, [blank])
    invalid = {"name": "Too much", "exportString": by_name["tile-above-maximum"]}
    broken = {"name": "Broken", "exportString": by_name["bad-alphabet"]}
    files["invalid-wheel"] = ({"presets": [invalid, broken, presets[0]]}, {"Empty": presets[0]["exportString"]},
                              [invalid, broken])
    twins = [{"name": "Twin", "exportString": by_name["valid-%s-empty" % letter]},
             {"name": "Twin", "exportString": by_name["valid-%s-gems" % letter]}]
    # The first of a name is used; the second is kept as it came.
    files["duplicate-names"] = ({"presets": twins}, {"Twin": twins[0]["exportString"]}, [twins[1]])
    legacy = {"name": "Old", "exportString": by_name["legacy-line-breaks"]}
    files["legacy-line-breaks"] = ({"presets": [legacy]}, {"Old": legacy["exportString"]}, [])
    foreign = {"name": "Borrowed", "exportString": by_name["valid-%s-300" % other]}
    files["other-vocation"] = ({"presets": [foreign]}, {"Borrowed": foreign["exportString"]}, [])
    out = {}
    for variant, (document, loaded, kept) in files.items():
        out[variant] = (_json(document), {"loads": loaded, "kept": kept})
    whole = out["valid"][0]
    out["corrupt"] = (_cut(whole), {"corrupt": True})
    return out


# --- the other parts ---------------------------------------------------------------------

def part_files(trade_types):
    """{part: {variant: (bytes, expected)}} of the eight parts besides the
    wheel's: valid, mistyped (every member of the wrong JSON type, so each
    reads as the default the part gives) and corrupt (cut in the middle)."""
    sold, bought = trade_types["npc_goods"]["npc_sold_single"], trade_types["npc_goods"]["npc_bought_single"]
    tiered = trade_types["tiered"]["1"]
    parts = {
        "itemprices": (
            {"customSalePrices": {str(sold): 50, str(bought): 1200}, "primaryLootValueSources": {str(tiered): "market"}},
            {"customSalePrices": {str(sold): 50, str(bought): 1200}, "primaryLootValueSources": {str(tiered): "market"}},
            {"customSalePrices": [50], "primaryLootValueSources": "market"},
            {"customSalePrices": {}, "primaryLootValueSources": {}}),
        "gainandwaste": (
            {"gainGaugeVisible": True, "wasteGaugeVisible": False, "gainGraphVisible": True, "wasteGraphVisible": True,
             "gainGaugeTarget": 25000, "wasteGaugeTarget": 4000},
            None,
            {"gainGaugeVisible": "true", "wasteGaugeVisible": 1, "gainGraphVisible": None, "wasteGraphVisible": [],
             "gainGaugeTarget": "25000", "wasteGaugeTarget": {}},
            {"gainGaugeVisible": False, "wasteGaugeVisible": False, "gainGraphVisible": False,
             "wasteGraphVisible": False, "gainGaugeTarget": 0, "wasteGaugeTarget": 0}),
        "impactanalyser": (
            {"showSessionValues": True, "desiredDpsGaugeVisible": False, "dpsGaugeTargetValue": 250.5,
             "desiredHpsGaugeVisible": True, "hpsGaugeTargetValue": 80.0, "desiredDpsGraphVisible": False,
             "desiredHpsGraphVisible": True, "desiredDamageTypesVisible": False, "maxDamageImpact": 1234},
            None,
            {"showSessionValues": "yes", "desiredDpsGaugeVisible": 0, "dpsGaugeTargetValue": "250",
             "desiredHpsGaugeVisible": None, "hpsGaugeTargetValue": [], "desiredDpsGraphVisible": "false",
             "desiredHpsGraphVisible": {}, "desiredDamageTypesVisible": 1, "maxDamageImpact": "1234"},
            {"showSessionValues": False, "desiredDpsGaugeVisible": True, "dpsGaugeTargetValue": 100.0,
             "desiredHpsGaugeVisible": True, "hpsGaugeTargetValue": 100.0, "desiredDpsGraphVisible": True,
             "desiredHpsGraphVisible": True, "desiredDamageTypesVisible": True, "maxDamageImpact": 0}),
        "damageinputanalyser": (
            {"showSessionValues": True, "showDamageGraph": False, "showDamageTypes": True, "showDamageSources": False},
            None,
            {"showSessionValues": 1, "showDamageGraph": "true", "showDamageTypes": None, "showDamageSources": "no"},
            {"showSessionValues": False, "showDamageGraph": True, "showDamageTypes": True, "showDamageSources": True}),
        "xpanalyser": (
            {"desiredExperienceGaugeVisible": False, "experienceGaugeTargetValue": 500.0,
             "desiredXPGraphVisible": True, "showBaseXp": True},
            None,
            {"desiredExperienceGaugeVisible": "false", "experienceGaugeTargetValue": "500",
             "desiredXPGraphVisible": 0, "showBaseXp": "true"},
            {"desiredExperienceGaugeVisible": True, "experienceGaugeTargetValue": 100.0,
             "desiredXPGraphVisible": True, "showBaseXp": False}),
        "huntingsessionanalyser": ({"showBaseXp": True}, None, {"showBaseXp": "true"}, {"showBaseXp": False}),
        "itemtracking": (
            {"trackedItems": [{"objectType": tiered, "recordStartTimestamp": NEWS_TIME * 1000, "dropCount": 3},
                              {"objectType": sold, "recordStartTimestamp": NEWS_TIME * 1000 + 5000, "dropCount": 0}],
             "autoTrackAboveValue": 10000},
            None,
            {"trackedItems": {"objectType": tiered}, "autoTrackAboveValue": "10000"},
            {"trackedItems": []}),
        "questtracking": ({"trackedQuests": [5, 9, 3, 70000]}, {"trackedQuests": [5, 9, 3, 70000 & 0xFFFF]},
                          {"trackedQuests": "5,9,3"}, {"trackedQuests": []}),
    }
    out = {}
    for part, (valid, valid_reads, mistyped, mistyped_reads) in parts.items():
        out[part] = {"valid": (_json(valid), {"reads": valid_reads if valid_reads is not None else valid}),
                     "mistyped": (_json(mistyped), {"reads": mistyped_reads}),
                     "corrupt": (_cut(_json(valid)), {"corrupt": True})}
    return out


# --- the news compendium cache -----------------------------------------------------------

def compendium(count):
    """The cache document of count entries over the five categories; entry 3
    holds an "http:" image and a link."""
    entries, counts = [], {}
    for index in range(count):
        category = CATEGORIES[index % len(CATEGORIES)]
        position = counts.get(category, 0)
        counts[category] = position + 1
        message = "<p>News number %d.</p>" % (index + 1)
        if index == 2:
            message += ('<p><img src="http://127.0.0.1:9/news.png"/> and '
                        '<a href="https://example.invalid/news/3">a link</a></p>')
        entries.append({"id": 1000 + index, "index": position, "category": category,
                        "type": ("REGULAR", "TUTORIAL", "NEW CUSTOMER", "RETURNER")[index % 4],
                        "headline": "Headline %d" % (index + 1), "message": message,
                        "publishdate": NEWS_TIME - 3600 * index, "campaignid": index % 3})
    return {"categorycounts": counts, "gamenews": entries, "idOfNewestReadEntry": 1000 + min(count, 5) - 1,
            "isreturner": False, "maxeditdate": NEWS_TIME, "showrewardnews": False,
            "lastupdatetimestamp": NEWS_TIME}


# --- all of it ---------------------------------------------------------------------------

def files(trade_types):
    """({relative path: bytes}, the manifest's "userfiles")."""
    out = {}
    codes = wheel_codes()
    characters = scenario.CHARACTERS[:2]
    # The skill-wheel vocation of a character: knight 0, paladin 1, sorcerer 2, druid 3.
    wheel_vocation = {1: 0, 2: 1, 3: 2, 4: 3}
    listing = {"folder": FOLDER, "parts": list(PARTS), "wheel_codes": codes, "variants": {}, "characters": []}
    others = part_files(trade_types)
    for index, character in enumerate(characters):
        vocation = wheel_vocation[character["vocation_id"]]
        wheel = wheel_files(codes, vocation)
        variants = dict(others, wheelOfDestiny=wheel)
        chosen = "valid" if index == 0 else "mistyped"
        folder = "characterdata/%d" % character["creature_id"]
        for part in PARTS:
            data, _ = variants[part][chosen]
            out["%s/%s/%s.json" % (FOLDER, folder, part)] = data
        listing["characters"].append({"name": character["name"], "id": character["creature_id"],
                                      "wheel_vocation": vocation, "folder": "%s/%s" % (FOLDER, folder),
                                      "variant": chosen})
        if index == 0:
            for part in PARTS:
                listing["variants"][part] = {}
                for variant, (data, expected) in variants[part].items():
                    path = "%s/parts/%s/%s.json" % (FOLDER, part, variant)
                    out[path] = data
                    listing["variants"][part][variant] = dict(expected, file=path)
    whole = _json(compendium(25))
    out[FOLDER + "/cache/compendium.json"] = whole
    out[FOLDER + "/cache/compendium-cut.json"] = _cut(whole)
    out[FOLDER + "/cache/compendium-500.json"] = _json(compendium(500))
    listing["compendium"] = {"whole": FOLDER + "/cache/compendium.json", "cut": FOLDER + "/cache/compendium-cut.json",
                             "large": FOLDER + "/cache/compendium-500.json", "entries": 25, "large_entries": 500,
                             "with_image_and_link": 1002}
    return out, listing
