#!/usr/bin/env python3
"""The bytes the stand-in game server sends its second character, written
by the stand-in's own message writer and world (tools/standin) without a
connection: the login reply (login success, pending state), the
messages of entering the world (world entered, full map, basic and current
player data, ambient light), the worn equipment that ends the entry packet,
and the answers to a walk from the spawn east
along the path to the house's door and two fields into the house (the
character's move and the map slices it brings, one step after another).

Prints one JSON document: {"categories": {...}, "playerId": n,
"position": [x, y, z], "login": hex, "world": hex, "walk": [{"to": [x, y,
z], "direction": d, "bytes": hex}, ...], "moves": [hex, ...], "inventory":
hex}. The categories
are the object classes of the stand-in's id table, as the client's
translator needs them.

--scenario NAME enters the world of another of the stand-in's scenarios
(the walk only in "normal"); --moves N adds N rounds in which every
walking creature of the world takes one step as the stand-in's schedule
moves it, one bytes object a round (none by default); --analysers adds
"analysers": [hex, ...], the messages of the stand-in's "analysers" stream,
one bytes object an event in the stream's order. Standard library only.
"""

import argparse
import json
import os
import sys

_ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
sys.path.insert(0, os.path.join(_ROOT, "tools", "standin"))
import analysers  # noqa: E402
import containers  # noqa: E402
import protocol  # noqa: E402
import scenario  # noqa: E402
import servermessages as sm  # noqa: E402
import walking  # noqa: E402
import world  # noqa: E402

# East along the spawn's row to below the house's door, then north through
# the door into the house.
WALK = [(1, 0)] * (world.HOUSE_DOOR[0]) + [(0, -1)] * 2

CATEGORY_NAMES = ("cumulative", "liquid", "container", "showOffSocket", "upgradeable", "wearout",
                  "expire", "expireStop", "decoItemKit")


def creature_moves(description, rounds):
    """rounds bytes objects: in each, every walking creature steps once, as
    the stand-in's schedule steps it when its turn comes."""
    sent = []
    state = walking.WorldState(description, sent.append)
    # The client knows every creature of the full map it was sent.
    state.full_map()
    schedule = walking.CreatureSchedule(state, world.monster_loop(), world.MONSTER_STEP_MS)
    moves = []
    for _ in range(rounds):
        # Every creature's turn has come.
        schedule._due = {cid: 0.0 for cid in schedule._due}
        schedule.run_due()
        moves.append(b"".join(sent).hex())
        sent.clear()
    return moves


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--scenario", default="normal")
    parser.add_argument("--moves", type=int, default=0)
    parser.add_argument("--analysers", action="store_true")
    arguments = parser.parse_args(argv)
    character = scenario.CHARACTERS[1]
    ids = protocol.load_ids()
    categories = {name: [] for name in CATEGORY_NAMES}
    for entry in ids["objects"].values():
        if entry.get("class"):
            categories[entry["class"]].append(entry["id"])
    # As the stand-in's game server answers an accepted login.
    login = sm.login_success(character["creature_id"]) + sm.single(sm.OP_PENDING_STATE_ENTERED)
    description = world.World(character, ids, arguments.scenario)
    entered = b"".join(world.world_messages(character, ids,
                                            sm.full_map(*world.PLAYER_POSITION, description.content)))
    sent = []
    state = walking.WorldState(world.World(character, ids), sent.append)
    walk = []
    for dx, dy in WALK if arguments.scenario == "normal" else []:
        refusal, _ = state.step(dx, dy)
        if refusal:
            raise SystemExit("the walk to the house is blocked: %s" % refusal)
        walk.append({"to": list(state.position), "direction": state.direction, "bytes": sent.pop().hex()})
    document = {"categories": categories, "playerId": character["creature_id"],
                "position": list(world.PLAYER_POSITION), "login": login.hex(), "world": entered.hex(),
                "walk": walk, "moves": creature_moves(world.World(character, ids, arguments.scenario),
                                                      arguments.moves),
                "inventory": containers.Containers(ids, world.PLAYER_POSITION, lambda packet: None)
                .inventory_messages().hex()}
    if arguments.analysers:
        document["analysers"] = [analysers.message_of(kind, values).hex() for _, kind, values in analysers.EVENTS]
    json.dump(document, sys.stdout)
    sys.stdout.write("\n")


if __name__ == "__main__":
    main()
