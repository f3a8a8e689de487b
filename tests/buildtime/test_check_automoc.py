"""Tests of cmake/check_automoc.py, which decides where moc is turned off."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "cmake" / "check_automoc.py"


class CheckAutomoc(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        self.path = pathlib.Path(self.dir.name)
        self.files = []

    def source(self, name, text):
        path = self.path / name
        path.write_text(text)
        self.files.append(path)
        return path

    def run_script(self, *args):
        listing = self.path / "list.txt"
        listing.write_text("".join(f"{f}\n" for f in self.files) + f"{self.path / 'missing.h'}\n")
        return subprocess.run([sys.executable, str(SCRIPT), "--list", str(listing), *args],
                              capture_output=True, text=True)

    def test_scan_names_each_file_that_needs_moc_and_no_other(self):
        needing = [
            self.source("object.h", "class A : public QObject {\n    Q_OBJECT\n};\n"),
            self.source("gadget.h", "struct B {\n  Q_GADGET\n};\n"),
            self.source("space.h", "namespace c {\nQ_NAMESPACE\n}\n"),
            self.source("inline_test.cpp", "class D : public QObject { Q_OBJECT };\n#include \"inline_test.moc\"\n"),
            self.source("included.cpp", "#include \"moc_included.cpp\"\n"),
        ]
        self.source("plain.h", "class E : public QObject {};\n// Q_OBJECTS is not the macro\n")
        self.source("plain.cpp", "#include <QObject>\n#include \"mocking.h\"\n")
        result = self.run_script("--scan")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(sorted(result.stdout.split()), sorted(str(p) for p in needing))

    def test_check_passes_and_stamps_while_no_file_needs_moc(self):
        self.source("plain.h", "class E {};\n")
        stamp, rescan = self.path / "stamp", self.path / "rescan"
        result = self.run_script("--check", "--rescan", str(rescan), "--stamp", str(stamp))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(stamp.exists())
        self.assertFalse(rescan.exists())

    def test_check_fails_naming_the_file_and_marks_the_configuration_out_of_date(self):
        edited = self.source("edited.h", "class F : public QObject {\n    Q_OBJECT\n};\n")
        stamp, rescan = self.path / "stamp", self.path / "rescan"
        result = self.run_script("--check", "--rescan", str(rescan), "--stamp", str(stamp))
        self.assertEqual(result.returncode, 1)
        self.assertIn(str(edited), result.stderr)
        self.assertTrue(rescan.exists())
        self.assertFalse(stamp.exists())


if __name__ == "__main__":
    unittest.main()
