#!/usr/bin/env python3
"""Golden bytes of the stand-in's forge messages, as
tests/exaltation/exaltationhandlers_test.cpp pastes them: written by the
stand-in's own writers (tools/standin/servermessages.py) from the data its
forge (tools/standin/wheel.py) sends. Run it and paste the output when a
message changes; the CTest golden_table_exaltation_golden fails while the two
differ. The forge's object is type 1007, an upgradeable type.
"""

import os
import sys

_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(_ROOT, "tools", "standin"))

import servermessages as sm  # noqa: E402
import wheel  # noqa: E402


def golden_cases():
    forge = wheel.Wheel({"creature_id": 0x10000001, "vocation_id": 1}, lambda data: None)
    edge = wheel.edge_message_list({"creature_id": 0x10000001})
    return [
        ("forgeBaseData", forge.base_data()),
        ("forgeRefresh", forge.refresh()),
        ("forgeHistoryFirstPage", sm.exaltation_history(0, 2, wheel.HISTORY[:9])),
        ("forgeTransferFromTierZero", edge[0]),
        ("forgeFusionSavingTwoCores", edge[1]),
        ("forgeFusionWithBonusTwelve", edge[2]),
        ("forgeFusionUpgradingTheResource", edge[3]),
        ("forgeHistoryPastTheEnd", edge[4]),
        ("forgeHistoryOfKindSeven", edge[5]),
        ("forgeDust70000", edge[6]),
        ("forgeRefreshWithTransfer", edge[9]),
        ("forgeClose", sm.close_exaltation_dialog()),
    ]


if __name__ == "__main__":
    for name, data in golden_cases():
        print('const std::string %s = "%s";' % (name, data.hex()))
