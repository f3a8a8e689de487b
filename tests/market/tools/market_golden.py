#!/usr/bin/env python3
"""Golden bytes of the stand-in's market messages, as the market's table
tests (tests/market/*_test.cpp) paste them: written by the stand-in's own
writer (tools/standin/servermessages.py). Run it and paste the output when a
message changes; the CTest golden_table_market fails while the two differ.
"""

import os
import sys

_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(_ROOT, "tools", "standin"))

import servermessages as sm  # noqa: E402


def _offer(end, counter, amount, price, name="", type_id=3031, state=0):
    return {"end": end, "counter": counter, "type_id": type_id, "amount": amount, "price": price,
            "name": name, "state": state}


DETAIL_TEXTS = ["text %d" % (index + 1) for index in range(23)]


def golden_cases():
    return [
        ("enterWithRepeatedKey",
         sm.market_enter(99, [(3031, None, 5), (3035, None, 2), (3031, None, 9)])),
        ("detailsWithTwoDays",
         sm.market_detail(3031, None, DETAIL_TEXTS, [(4, 4000, 1200, 800), (2, 1000, 600, 400)], [])),
        ("browseOfOneType",
         sm.market_browse(sm.MARKET_OBJECT,
                          [_offer(1000, 1, 5, 400, "Buyer A"), _offer(1000, 2, 3, 500, "Buyer B")],
                          [_offer(2000, 1, 7, 900, "Seller A"), _offer(1000, 3, 0, 100, "Seller B")],
                          type_id=3031)),
        ("historyWithBadState",
         sm.market_browse(sm.MARKET_HISTORY, [_offer(1000, 1, 5, 400, state=3), _offer(1000, 2, 1, 10, state=4)],
                          [])),
        ("history", sm.market_browse(sm.MARKET_HISTORY, [_offer(1000, 1, 5, 400, state=3)],
                                            [_offer(1000, 2, 1, 10, state=1)])),
        ("leave", sm.market_leave()),
        # The market page's tests (tests/marketui/market_test.cpp).
        ("pageEnter", sm.market_enter(99, [(3031, None, 5)])),
        ("pageDetailsWithDubiousPrices",
         sm.market_detail(3031, None, [""] * 23, [], [(2, 2000, 1100, 900)] * 5)),
        ("pageBrowse",
         sm.market_browse(sm.MARKET_OBJECT,
                          [_offer(1000, 1, 5, 700, "Low Bidder"), _offer(1000, 2, 5, 900, "High Bidder")],
                          [_offer(1000, 3, 2, 1250, "Greedy"), _offer(1000, 4, 2, 1100, "Fair"),
                           _offer(1000, 5, 1, 2 ** 63 + 5, "Huge")],
                          type_id=3031)),
        ("pageLeave", sm.market_leave()),
    ]


if __name__ == "__main__":
    for name, data in golden_cases():
        print('%-45s "%s"' % (name, data.hex()))
