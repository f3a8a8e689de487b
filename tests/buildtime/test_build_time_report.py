"""Tests of tools/build-time-report.py over small Ninja logs."""

import importlib.util
import io
import pathlib
import subprocess
import sys
import tempfile
import unittest

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools" / "build-time-report.py"
_module_location = importlib.util.spec_from_file_location("build_time_report", TOOL)
report_tool = importlib.util.module_from_spec(_module_location)
_module_location.loader.exec_module(report_tool)


def log(*rows):
    return "# ninja log v5\n" + "".join("\t".join(map(str, row)) + "\n" for row in rows)


class BuildTimeReport(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        self.path = pathlib.Path(self.dir.name)

    def write(self, text):
        (self.path / ".ninja_log").write_text(text)

    def report(self):
        out = io.StringIO()
        report_tool.report(str(self.path), 20, out)
        return out.getvalue()

    def test_only_the_last_build_counts_and_a_step_with_several_outputs_once(self):
        self.write(log(
            # An earlier build, which the end times falling back close.
            (0, 90000, 0, "src/shared/CMakeFiles/orvan_shared.dir/old.cpp.o", "a1"),
            (100, 95000, 0, "src/shared/liborvan_shared.a", "a2"),
            # The last one, in the order the steps ended: a generator step with
            # two outputs, two compiles.
            (10, 2010, 0, "src/protocol/generated/q.h", "b1"),
            (10, 2010, 0, "src/protocol/generated/q.cpp", "b1"),
            (2010, 7010, 0, "src/protobuf/CMakeFiles/orvan_protobuf_assets_objects.dir/generated/a.pb.cc.o", "b3"),
            (2010, 32010, 0, "src/protocol/CMakeFiles/orvan_protocol.dir/Unity/unity_0_cxx.cxx.o", "b2"),
        ))
        steps = report_tool.read_steps(str(self.path / ".ninja_log"))
        self.assertEqual(len(steps), 3)
        text = self.report()
        self.assertIn("3 steps", text)
        self.assertIn("wall time          0 h 00 min 32 s", text)
        self.assertIn("sum of step times  0 h 00 min 37 s", text)
        self.assertIn("1 above 20 s", text)
        self.assertNotIn("old.cpp.o", text)
        slowest = text.split("slowest steps:")[1].splitlines()[1]
        self.assertIn("unity_0_cxx.cxx.o", slowest)

    def test_steps_are_summed_per_source_folder(self):
        cases = [
            ("src/protocol/CMakeFiles/orvan_protocol.dir/a.cpp.o", "src/protocol"),
            ("src/game/session/CMakeFiles/orvan_gamesession.dir/b.cpp.o", "src/game"),
            ("src/protobuf/generated/protobuf/protocol/x.pb.cc", "src/protobuf"),
            ("tests/client/tests_client_autogen/timestamp", "tests/client"),
            ("tests/client/tests_client", "tests/client"),
            ("CMakeFiles/orvan_pch_test.dir/cmake_pch.hxx.gch", "(top)"),
            ("/work/build/CMakeFiles/cmake.verify_globs", "(top)"),
        ]
        for output, folder in cases:
            with self.subTest(output=output):
                self.assertEqual(report_tool.folder_of(output), folder)

    def test_steps_are_summed_per_kind(self):
        cases = [
            ("qml/AboutDialog_qml.cpp", "QML compiler"),
            ("qmlcomponents/qmlcache_loader.cpp", "QML compiler"),
            ("qml/CMakeFiles/orvan_qml_resources_objects.dir/Unity/unity_0_cxx.cxx.o", "compile"),
            ("tests/client/tests_client_autogen/timestamp", "moc, rcc and autogen"),
            ("src/shared/liborvan_shared.a", "link and archive"),
        ]
        for output, kind in cases:
            with self.subTest(output=output):
                self.assertEqual(report_tool.kind_of(output), kind)

    def test_a_file_that_is_no_ninja_log_is_refused_clearly(self):
        for text, said in (("not a log\n", "not a Ninja log"),
                           ("# ninja log v5\n1\t2\tthree\n", ":2: expected 5 tab-separated fields")):
            with self.subTest(said=said):
                self.write(text)
                result = subprocess.run([sys.executable, str(TOOL), str(self.path)],
                                        capture_output=True, text=True)
                self.assertEqual(result.returncode, 1)
                self.assertIn(said, result.stderr)
                self.assertNotIn("Traceback", result.stderr)


if __name__ == "__main__":
    unittest.main()
