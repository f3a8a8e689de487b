#!/usr/bin/env python3
"""The hints document of the generated tutorial dump: every hint kind and
every condition type at the dump's times, and broken variants, each with
what a reader should make of it. Standard library only.
"""

import json

FOLDER = "sessiondumps"
HINTS_FILE = "tutorial-hints.json"
NPC_ID = 0x80000001                 # the stand-in's NPC Ysolde
MONSTER_ID = 0x40000001             # the stand-in's Loop Rat
SERVER_LOG_CHANNEL = 131070

# Location objects of every kind a condition may name.
MAP_FIELD = {"x": 1002, "y": 1002, "z": 7}
MAP_STACK = {"x": 1001, "y": 999, "z": 7, "stackposition": 1}
INVENTORY_SLOT = {"x": 65535, "y": 3, "z": 0}
CONTAINER_SLOT = {"x": 65535, "y": 64 + 2, "z": 5}


def _text_hint(text, **extra):
    return dict({"text": text}, **extra)


def _condition(kind, **data):
    return {"type": "CONDITION", "conditiontype": kind, "conditiondata": data}


def document():
    """The hints document at the tutorial dump's times (milliseconds)."""
    actions = {
        "1000": [{"type": "SWITCH_CHANNEL", "channelid": SERVER_LOG_CHANNEL}],
        # Each hint frames what it names and its bubble stands beside the
        # frame; the readers' tests cover frameless and unknown anchors.
        "2000": [_condition("AUTOWALK", coordinate=MAP_FIELD,
                            texthint=_text_hint("tutorial_hint_walk", textanchor="bottomRight"))],
        "20000": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "walked"},
                  {"type": "SWITCH_CHANNEL", "channelid": 0}],
        "029000": [_condition("GREET", creatureid=NPC_ID, texthint=_text_hint("tutorial_hint_greet"))],
        "30000": [_condition("TALK", text="hi")],
        "36000": [_condition("TALK", text="job")],
        "50000": [_condition("ATTACK", creatureid=MONSTER_ID)],
        "55000": [_condition("USE", usetypeid=162, coordinate=MAP_STACK)],
        "60000": [_condition("OPEN_IN_NEW_WINDOW", usetypeid=152, coordinate=INVENTORY_SLOT)],
        "65000": [_condition("MOVE", objecttypeid=189, amount=5, source=CONTAINER_SLOT, destination=MAP_FIELD,
                             texthint=_text_hint("tutorial_hint_drag"),
                             destinationtexthint=_text_hint("tutorial_hint_drop", textanchor="topCenter"))],
        "70000": [_condition("USE_WITH", objecttypeid=189, targettypeid=140, coordinate=CONTAINER_SLOT,
                             multiusetarget=MAP_STACK)],
        "75000": [_condition("ACTION_BUTTON_TRIGGERED", actionbarid=1, actionbuttonid=4)],
        "80000": [{"type": "UNKNOWN_KIND", "value": 1}, _condition("DANCE", steps=3),
                  {"type": "TUTORIAL_PROGRESS", "tutorialprogress": "finished"}],
        "100000": [{"type": "SKIP_TO", "skiptotimestamp": 110000}],
    }
    return {"outfit": {"male": {"id": 128, "head": 78, "torso": 69, "legs": 58, "detail": 76, "addons": 3},
                       "female": {"id": 136, "head": 140, "torso": 0, "legs": 133, "detail": 300, "addons": 6}},
            "actions": actions}


def _dump(value):
    return (json.dumps(value, indent=2, sort_keys=True) + "\n").encode()


def files():
    """({relative path: bytes}, manifest entry)."""
    good = document()
    kinds = sorted({hint["type"] for hints in good["actions"].values() for hint in hints})
    conditions = sorted({hint["conditiontype"] for hints in good["actions"].values() for hint in hints
                         if hint["type"] == "CONDITION"})
    no_outfit = dict(good)
    del no_outfit["outfit"]
    bad_condition = json.loads(json.dumps(good))
    bad_condition["actions"]["2000"][0]["conditiondata"] = "not an object"
    broken = {
        "tutorial-hints-not-json.json": (_dump(good)[:40], "not JSON: the document is refused"),
        "tutorial-hints-no-outfit.json": (_dump(no_outfit), "\"outfit\" missing: the document is refused"),
        "tutorial-hints-actions-array.json": (_dump(dict(good, actions=[])),
                                              "\"actions\" is no object: the document is refused"),
        "tutorial-hints-bad-condition.json": (_dump(bad_condition),
                                              "a condition whose \"conditiondata\" is no object: "
                                              "Invalid sessiondump hint json object"),
    }
    out = {"%s/%s" % (FOLDER, HINTS_FILE): _dump(good)}
    manifest = {"file": "%s/%s" % (FOLDER, HINTS_FILE), "kinds": kinds, "conditions": conditions,
                "skipped": ["UNKNOWN_KIND", "DANCE"],
                # 140 lies past the palette (white, stored as 0); 300 is taken modulo 256 first.
                "female_palette_indices": {"head": 0, "detail_before_normalising": 44},
                "female_addons": [False, True], "broken": {}}
    for name, (data, expected) in broken.items():
        out["%s/%s" % (FOLDER, name)] = data
        manifest["broken"][name] = expected
    return out, manifest
