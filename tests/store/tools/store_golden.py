#!/usr/bin/env python3
"""Golden bytes of the stand-in's store messages, as the store's table tests
(tests/store/*_test.cpp) paste them: written by the stand-in's own writer
(tools/standin/servermessages.py). Run it and paste the output when a
message changes; the CTest golden_table_store fails while the two differ.
"""

import os
import sys

_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(_ROOT, "tools", "standin"))

import servermessages as sm  # noqa: E402


def _offer(name, offer_id, popularity, newness, disabled=None, tag=""):
    return {"name": name, "quantities": [{"id": offer_id, "amount": 1, "price": 250, "coin": 0,
                                          "disabled": disabled, "state": 0}],
            "visualisation": sm.store_visualisation(3, 3031), "try_on": 0, "description": tag,
            "number": popularity, "value": newness, "flag": False, "products": []}


def golden_cases():
    return [
        ("thirtyCategories", sm.store_categories([("Category %d" % index, 0, (), "") for index in range(30)])),
        ("balance", sm.credit_balance((1250, 1000, 50))),
        ("balanceWithoutValidFlag", sm.credit_balance(None)),
        ("homeUnsorted", sm.store_offers("Home", [_offer("Older", 11, 9, 1), _offer("Newer", 12, 1, 5)],
                                         featured=[("banner", sm.store_open_parameters(1, 3))])),
        ("emptySearch", sm.store_offers("Search", [])),
        ("offersOfAnUnknownCategory", sm.store_offers("Nowhere", [_offer("Lost", 13, 1, 1)])),
        ("transferError", sm.store_error(3, "Not enough coins.")),
    ]


if __name__ == "__main__":
    for name, data in golden_cases():
        print('%-30s "%s"' % (name, data.hex()))
