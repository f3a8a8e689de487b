"""The format check on small trees: what it refuses, with its report, and what it takes."""

import io
import os
import shutil
import subprocess
import tempfile
import unittest
from contextlib import redirect_stdout

from tools.format import check_format

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CLANG_FORMAT = os.environ.get("ORVAN_CLANG_FORMAT", "clang-format")


class CheckFormatTest(unittest.TestCase):
    def setUp(self):
        self.tree = tempfile.mkdtemp()
        shutil.copy(os.path.join(ROOT, ".clang-format"), self.tree)
        subprocess.run(["git", "init", "-q", self.tree], check=True)

    def tearDown(self):
        shutil.rmtree(self.tree)

    def add(self, name, text):
        path = os.path.join(self.tree, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as stream:
            stream.write(text)
        subprocess.run(["git", "-C", self.tree, "add", name], check=True)

    def run_check(self):
        output = io.StringIO()
        with redirect_stdout(output):
            status = check_format.main(["--root", self.tree, "--clang-format", CLANG_FORMAT, "--jobs", "2"])
        return status, output.getvalue()

    def test_formatted_files_pass(self):
        self.add("src/a.cpp", "int answer()\n{\n    return 42;\n}\n")
        self.add("src/a.h", "#pragma once\n\nint answer();\n")
        status, output = self.run_check()
        self.assertEqual(status, 0, output)
        self.assertIn("2 files formatted", output)

    def test_an_unformatted_file_fails_and_is_named(self):
        self.add("src/a.cpp", "int answer()\n{\n    return 42;\n}\n")
        self.add("src/b.cpp", "int  answer(){return 42;}\n")
        status, output = self.run_check()
        self.assertEqual(status, 1)
        self.assertIn("1 of 2 files", output)
        self.assertIn("src/b.cpp:", output)
        self.assertNotIn("src/a.cpp:", output)
        self.assertIn("clang-format -i src/b.cpp", output)

    def test_untracked_and_exempt_files_are_left_alone(self):
        self.add("src/a.cpp", "int answer()\n{\n    return 42;\n}\n")
        self.add("tools/naming/rules-fixture.cpp", "int  refused_Name ;\n")
        with open(os.path.join(self.tree, "src", "untracked.cpp"), "w", encoding="utf-8") as stream:
            stream.write("int  x ;\n")
        status, output = self.run_check()
        self.assertEqual(status, 0, output)
        self.assertIn("1 files formatted", output)

    def test_a_missing_clang_format_fails(self):
        self.add("src/a.cpp", "int answer()\n{\n    return 42;\n}\n")
        output = io.StringIO()
        with redirect_stdout(output):
            status = check_format.main(["--root", self.tree, "--clang-format", "/nonexistent/clang-format"])
        self.assertEqual(status, 1)
        self.assertIn("cannot run", output.getvalue())

    def fake_clang_format(self, version_line):
        """A program that says the given version and formats as the real one does."""
        path = os.path.join(self.tree, "fake-clang-format")
        with open(path, "w", encoding="utf-8") as stream:
            stream.write('#!/bin/sh\nif [ "$1" = --version ]; then echo "%s"; exit 0; fi\nexec %s "$@"\n'
                         % (version_line, shutil.which(CLANG_FORMAT) or CLANG_FORMAT))
        os.chmod(path, 0o755)
        return path

    def test_only_the_major_the_tree_is_formatted_with_checks(self):
        self.add("src/a.cpp", "int answer()\n{\n    return 42;\n}\n")
        rows = [
            ("Debian clang-format version %d.0.6" % check_format.FORMAT_MAJOR, 0, "1 files formatted"),
            ("Ubuntu clang-format version %d.1.0" % (check_format.FORMAT_MAJOR + 1), 1,
             "is clang-format %d; the tree is formatted with clang-format %d"
             % (check_format.FORMAT_MAJOR + 1, check_format.FORMAT_MAJOR)),
            ("clang-format version %d.0.0" % (check_format.FORMAT_MAJOR - 1), 1,
             "is clang-format %d;" % (check_format.FORMAT_MAJOR - 1)),
            ("some formatter 1.0", 1, "does not say its version"),
        ]
        for version_line, expected_status, expected_text in rows:
            with self.subTest(version_line=version_line):
                output = io.StringIO()
                with redirect_stdout(output):
                    status = check_format.main(["--root", self.tree, "--clang-format",
                                                self.fake_clang_format(version_line)])
                self.assertEqual(status, expected_status, output.getvalue())
                self.assertIn(expected_text, output.getvalue())


if __name__ == "__main__":
    unittest.main()
