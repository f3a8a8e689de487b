#!/usr/bin/env python3
"""Golden bytes of the stand-in's prey messages, as tests/prey/preymessages.h
pastes them: written by the stand-in's own writers
(tools/standin/servermessages.py) from the slots, prices and tasks its prey
(tools/standin/prey.py) sends at the world entry, and the scenario
"prey-edge". Run it and paste the output when a message changes; the CTest
golden_table_prey_golden fails while the two differ.
"""

import os
import sys

_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(_ROOT, "tools", "standin"))

import prey  # noqa: E402
import servermessages as sm  # noqa: E402


def golden_cases():
    world = prey.Prey({"creature_id": 0x10000001}, lambda data: None)
    edge = prey.edge_message_list()
    return [
        ("preyActiveRat", world.prey_slot(0)),
        ("preyGridOfNine", world.prey_slot(1)),
        ("preyLockedByStore", world.prey_slot(2)),
        ("preyPrices", sm.prey_prices(*prey.PRICES)),
        ("preyTimeLeftHour", sm.prey_time_left(0, 3600)),
        ("preyTaskBaseData", sm.prey_hunting_task_base_data(prey.HUNTING_RACES, prey.HUNTING_RATINGS)),
        ("preyTaskSelectionGrid", world.hunting_task(0)),
        ("preyTaskRunning", world.hunting_task(1)),
        ("preyTaskExhausted", world.hunting_task(2)),
        ("preyWildcards", sm.resource_balance(10, 7)),
        ("preyTokens", sm.resource_balance(50, 1234)),
        ("preyWildcardsHuge", sm.resource_balance(10, 2 ** 33)),
        ("preyMessageDialog", sm.show_message_dialog(20, "Your prey was chosen.")),
        ("preyErrorDialog", sm.show_message_dialog(21, "Not enough wildcards.")),
        ("otherMessageDialog", sm.show_message_dialog(40, "Not prey.")),
        ("preyBestiaryChoice", sm.prey_data(1, 5, races=[1, 2, 0xFFFF], reroll=0)),
        ("preyBestiaryChangeMonster", sm.prey_data(1, 6, bonus=(3, 12, 2), races=[4, 6], reroll=30)),
        ("preyGridChangeMonster", sm.prey_data(1, 4, bonus=(1, 9, 1), grid=prey.GRID[:2], reroll=0)),
        ("preyInactiveExtending", sm.prey_data(0, 1, reroll=0, extend=2)),
        ("preyGridEmpty", sm.prey_data(1, 3, grid=(), reroll=120, extend=1)),
        ("preyTaskSelectionAll", sm.prey_hunting_task_data(0, 3, races=[(1, True), (99, False)])),
        ("preyTaskFinished", sm.prey_hunting_task_data(1, 5, task=(4, False, 200, 150, 3), reroll=0)),
        ("preyTaskLocked", sm.prey_hunting_task_data(2, 0, unlock_option=1)),
        ("preyEdgeActiveWithoutMonster", edge[0]),
        ("preyEdgeStateNine", edge[1]),
        ("preyEdgeLockedOptionTwo", edge[2]),
        ("preyEdgeBonusFour", edge[3]),
        ("preyEdgeTaskStateSeven", edge[4]),
        ("preyEdgeTaskLockedOptionFive", edge[5]),
    ]


if __name__ == "__main__":
    for name, data in golden_cases():
        print('inline const std::string %s = "%s";' % (name, data.hex()))
