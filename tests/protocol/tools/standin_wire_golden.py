#!/usr/bin/env python3
"""Golden bytes of the stand-in's later-area messages, as
tests/protocol/servertranslator/standinwire_test.cpp pastes them: one
message of each area, written by the stand-in's own writers
(tools/standin/servermessages.py) from the data its areas send. Run it and
paste the output when a message changes; the CTest
golden_table_standin_wire_golden fails while the two differ. Only messages
that carry no objects are listed, so their length does not depend on the
object-type data.
"""

import os
import sys

_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(_ROOT, "tools", "standin"))

import analysers  # noqa: E402
import commerce  # noqa: E402
import cyclopedia  # noqa: E402
import prey  # noqa: E402
import servermessages as sm  # noqa: E402
import social  # noqa: E402
import wheel  # noqa: E402


def golden_cases():
    return [
        ("stand-in classifications", sm.monster_cyclopedia(cyclopedia.classification_summary())),
        ("stand-in boss slots", sm.boss_slots(*cyclopedia.BOSS_SLOT_POINTS,
                                              [cyclopedia.SLOT_FIRST, ("empty",), ("locked", 4000)], [(3003, 2)])),
        ("stand-in offered house", sm.cyclopedia_current_house_data(
            [next(h for h in cyclopedia.initial_houses("Aldo Vance") if h.get("offered_to_me"))])),
        ("stand-in store categories", sm.store_categories(commerce.CATEGORIES[:6])),
        ("stand-in coin balance", sm.credit_balance(commerce.COINS)),
        ("stand-in skill wheel of the second player",
         sm.skill_wheel(wheel.SECOND_PLAYER, wheel.wheel_of({"vocation_id": 4}, wheel.MODE_READ_ONLY,
                                                            wheel.SECOND_PLAYER_TILES, {}, ()))),
        ("stand-in active prey slot", sm.prey_data(0, 2, creature=prey.RAT, bonus=(0, 20, 5, prey.PREY_SECONDS),
                                                   reroll=1200)),
        ("stand-in second player in the VIP list", sm.buddy_data(social.SECOND_PLAYER, *social.BUDDIES[social.SECOND_PLAYER])),
        ("stand-in damage taken", analysers.message_of(*analysers.EVENTS[1][1:])),
    ]


if __name__ == "__main__":
    for name, data in golden_cases():
        print('%-45s "%s"' % (name, data.hex()))
