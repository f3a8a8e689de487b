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


if __name__ == "__main__":
    unittest.main()
