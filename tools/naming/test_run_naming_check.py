#!/usr/bin/env python3
"""The naming check's choice of units and its reading of clang-tidy's
output."""

import os
import sys
import tempfile
import unittest

from tools.naming.run_naming_check import findings, product_units, without_precompiled_header

ROOT = "/repo"
BUILD = "/repo/build/debug"


class UnitChoice(unittest.TestCase):
    def test_product_sources_and_their_unity_batches_only(self):
        commands = [
            {"directory": BUILD, "file": "/repo/src/game/a.cpp"},
            {"directory": BUILD, "file": BUILD + "/src/game/CMakeFiles/orvan_game.dir/Unity/unity_0_cxx.cxx"},
            {"directory": BUILD, "file": BUILD + "/tests/game/CMakeFiles/tests_game.dir/Unity/unity_0_cxx.cxx"},
            {"directory": BUILD, "file": BUILD + "/src/game/orvan_game_autogen/mocs_compilation.cpp"},
            {"directory": BUILD, "file": "/repo/tests/game/b_test.cpp"},
            {"directory": BUILD, "file": "/repo/src/game/a.cpp"},
        ]
        self.assertEqual(product_units(commands, ROOT, BUILD),
                         ["/repo/src/game/a.cpp",
                          BUILD + "/src/game/CMakeFiles/orvan_game.dir/Unity/unity_0_cxx.cxx"])

    def test_a_batch_of_generated_files_only_is_left_out(self):
        with tempfile.TemporaryDirectory() as build:
            batches = os.path.join(build, "src", "protobuf", "CMakeFiles", "p.dir", "Unity")
            os.makedirs(batches)
            generated = os.path.join(batches, "unity_0_cxx.cxx")
            mixed = os.path.join(batches, "unity_1_cxx.cxx")
            with open(generated, "w") as stream:
                stream.write('/* generated */\n#include "%s/src/protobuf/a.pb.cc"\n' % build)
            with open(mixed, "w") as stream:
                stream.write('#include "%s/src/protobuf/b.pb.cc"\n#include "/repo/src/game/c.cpp"\n' % build)
            commands = [{"directory": build, "file": generated}, {"directory": build, "file": mixed}]
            self.assertEqual(product_units(commands, ROOT, build), [mixed])

    def test_the_compilers_precompiled_header_is_dropped(self):
        entry = {"directory": BUILD, "file": "x.cxx",
                 "command": "/usr/bin/c++ -I/repo/src -Winvalid-pch -include " + BUILD +
                            "/CMakeFiles/orvan_pch_library.dir/cmake_pch.hxx -include other.h -c x.cxx"}
        self.assertEqual(without_precompiled_header(entry)["arguments"],
                         ["/usr/bin/c++", "-I/repo/src", "-include", "other.h", "-c", "x.cxx"])

    def test_clangs_precompiled_header_is_dropped(self):
        header = BUILD + "/CMakeFiles/orvan_pch_library.dir/cmake_pch.hxx"
        entry = {"directory": BUILD, "file": "x.cxx",
                 "command": "/usr/bin/clang++ -I/repo/src -Winvalid-pch -Xclang -include-pch -Xclang " + header +
                            ".pch -Xclang -include -Xclang " + header + " -Xclang -fno-pch-timestamp -c x.cxx"}
        self.assertEqual(without_precompiled_header(entry)["arguments"],
                         ["/usr/bin/clang++", "-I/repo/src", "-Xclang", "-fno-pch-timestamp", "-c", "x.cxx"])


class Output(unittest.TestCase):
    OUTPUT = "\n".join([
        "\x1b[1m/repo/src/a/b.h:12:30: \x1b[0m\x1b[0;1;31merror: \x1b[0minvalid case style for parameter 'SlotID' "
        "[readability-identifier-naming,-warnings-as-errors]",
        "/repo/src/a/b.h:12:30: error: invalid case style for parameter 'SlotID' [readability-identifier-naming]",
        "/repo/build/debug/src/a/gen.h:3:1: warning: invalid case style for variable 'X' [readability-identifier-naming]",
        "/usr/include/c++/12/vector:1:1: error: something [clang-diagnostic-error]",
        "Error while processing /repo/build/debug/src/a/unity_0_cxx.cxx.",
        "12 warnings generated.",
    ])

    def test_findings_in_src_once_each_and_failed_units(self):
        self.assertEqual(findings(self.OUTPUT, ROOT), [
            "src/a/b.h:12:30: invalid case style for parameter 'SlotID' "
            "[readability-identifier-naming,-warnings-as-errors]",
            "src/a/b.h:12:30: invalid case style for parameter 'SlotID' [readability-identifier-naming]",
            "Error while processing /repo/build/debug/src/a/unity_0_cxx.cxx.",
        ])


if __name__ == "__main__":
    unittest.main()
