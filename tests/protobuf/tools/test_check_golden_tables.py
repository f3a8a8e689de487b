#!/usr/bin/env python3
"""The golden-table check finds each case in the forms the C++ tests use and
reports every way a table and its script can part."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from check_golden_tables import compare  # noqa: E402

TABLE = r'''
// {"commented", "00"},
const Case kCases[] = {
    {"go north", [](M& m) { request(m, pp::go_north); }, "65"},
    {"text that looks like hex",
     [](M& m) {
         request(m, pp::add_buddy)->set_name("abcd");  // "ab" is a name here, not the bytes
         m.set_other("{\"x\", \"ff\"}");
     },
     "dc"
     "0400"  /* split */ "61626364"},
    {"DataFirst", "08e1fa01", make<pp::Coordinate>([](auto& m) { set(&m, 1'000, 2); })},
    {"no bytes here", [](M& m) { request(m, pp::ping); }, expectedHexOf("ping")},
};
const std::string kPing =
    "081d"
    "ea01";
const std::string kPackage = "orvan.protobuf.protocol.";
'''


ROWS = ["go north", "text that looks like hex", "DataFirst", "kPing"]


class GoldenTableCheck(unittest.TestCase):
    def test_rows_and_constants_in_every_form_agree(self):
        cases = [("go north", b"\x65"), ("text that looks like hex", bytes.fromhex("dc040061626364")),
                 ("DataFirst", bytes.fromhex("08e1fa01")), ("kPing", bytes.fromhex("081dea01"))]
        self.assertEqual(compare(cases, [TABLE]), [])
        # Rows the script names as written by hand need no bytes from it.
        self.assertEqual(compare(cases[:2], [TABLE], ["DataFirst", "kPing"]), [])

    def test_differences_are_reported(self):
        cases = (
            ("changed bytes", [("go north", b"\x66")], "go north: table 65, script 66"),
            ("changed constant", [("kPing", b"\x08")], "kPing: table 081dea01, script 08"),
            ("missing row", [("go south", b"\x67")], "go south: in the script, not in the table (script: 67)"),
            ("commented row counts as missing", [("commented", b"\x00")],
             "commented: in the script, not in the table (script: 00)"),
            ("row without literal bytes", [("no bytes here", b"\x1d")],
             "no bytes here: in the script, not in the table (script: 1d)"),
            ("row twice", [("go north", b"\x65")], "go north: 2 times in the table"),
        )
        for label, script_cases, problem in cases:
            with self.subTest(label):
                sources = [TABLE, TABLE] if label == "row twice" else [TABLE]
                # Every other row of the table is named as written by hand.
                others = [name for name in ROWS if name not in dict(script_cases)]
                self.assertEqual(compare(script_cases, sources, others), [problem])

    def test_rows_the_script_no_longer_writes_are_reported(self):
        cases = (
            ("dropped row", "go north", "go north: in the table, not in the script (table: 65)"),
            ("dropped constant", "kPing", "kPing: in the table, not in the script (table: 081dea01)"),
        )
        for label, dropped, problem in cases:
            with self.subTest(label):
                others = [name for name in ROWS if name != dropped]
                self.assertEqual(compare([], [TABLE], others), [problem])
        # A row named as written by hand must still be in the table.
        self.assertEqual(compare([], [TABLE], ROWS + ["gone"]), ["gone: named as written by hand, not in the table"])


if __name__ == "__main__":
    unittest.main()
