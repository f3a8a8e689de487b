#!/usr/bin/env python3
"""The naming rules check notices a rule that was loosened or broken."""

import contextlib
import io
import os
import shutil
import sys
import tempfile
import unittest

from tools.naming.check_naming_rules import main

try:
    import clang.cindex  # noqa: F401
    LIBCLANG = True
except ImportError:
    LIBCLANG = False

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def fixture_line(text):
    """The number of the fixture's first line holding text."""
    with open(os.path.join(ROOT, "tools", "naming", "rules-fixture.cpp"), encoding="utf-8") as stream:
        return next(number for number, line in enumerate(stream, start=1) if text in line)


@unittest.skipUnless(shutil.which("clang-tidy"), "clang-tidy is not installed")
class NamingRules(unittest.TestCase):
    def run_with_configuration(self, edit):
        """The check's exit code and output on the fixture, with the
        repository's configuration changed by edit."""
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "tools", "naming"))
            shutil.copy(os.path.join(ROOT, "tools", "naming", "rules-fixture.cpp"),
                        os.path.join(root, "tools", "naming"))
            with open(os.path.join(ROOT, ".clang-tidy"), encoding="utf-8") as stream:
                configuration = edit(stream.read())
            with open(os.path.join(root, ".clang-tidy"), "w", encoding="utf-8") as stream:
                stream.write(configuration)
            output = io.StringIO()
            with contextlib.redirect_stdout(output):
                code = main(["check_naming_rules.py", "--root", root] + (["--libclang"] if LIBCLANG else []))
            return code, output.getvalue()

    def test_the_repository_configuration_passes(self):
        code, output = self.run_with_configuration(lambda text: text)
        self.assertEqual(code, 0, output)

    def test_changed_rules_are_reported_by_name(self):
        cases = [
            ("parameters taking any case", "ParameterCase, value: camelBack", "ParameterCase, value: aNy_CasE",
             ["line %d: 'race_id' is taken but should be refused" % fixture_line("int race_id")]),
            ("the compiler's loop index no longer ignored",
             "LocalVariableIgnoredRegexp, value: '^__i[0-9]+$'", "LocalVariableIgnoredRegexp, value: '^$'",
             ["line %d: '__i0' is refused but should be taken" % fixture_line("struct TFilter")]),
            ("an unreadable configuration", "CheckOptions:", "CheckOptions: [",
             ["line %d: 'race_id' is taken but should be refused" % fixture_line("int race_id"),
              "line %d: 'm_name' is taken but should be refused" % fixture_line("int m_name")]),
        ]
        for reason, old, new, expected_lines in cases:
            with self.subTest(reason):
                code, output = self.run_with_configuration(lambda text: text.replace(old, new))
                self.assertEqual(code, 1, output)
                for line in expected_lines:
                    self.assertIn("clang-tidy: " + line, output)
                    # The compiler's own loop index is in code libclang
                    # does not show, and the product's parse cannot see.
                    if LIBCLANG and "__i0" not in line:
                        self.assertIn("libclang: " + line, output)

    @unittest.skipUnless(LIBCLANG, "libclang's Python module is not installed")
    def test_a_rule_the_libclang_reading_lacks_fails_it(self):
        # Rules for class names: clang-tidy applies them, the product check
        # in the unreached report's parse cannot, and must not pass unseen.
        code, output = self.run_with_configuration(lambda text: text.replace(
            "CheckOptions:", "CheckOptions:\n  - { key: readability-identifier-naming.ClassCase, value: CamelCase }"))
        self.assertEqual(code, 1, output)
        self.assertIn("the rules cannot be read: rules for Class names", output)
        self.assertRegex(output, r"naming rules \(clang-tidy\): \d+ names refused as marked, 0 differences")


@unittest.skipUnless(shutil.which("clang-tidy") and LIBCLANG, "clang-tidy or libclang's Python module is missing")
class MirroredVersion(unittest.TestCase):
    def test_another_major_version_of_clang_tidy_is_refused_by_name(self):
        # clang-tidy itself as it is, but naming itself version 15: the copy
        # of its check must not judge by rules another version may apply.
        with tempfile.TemporaryDirectory() as folder:
            fake = os.path.join(folder, "clang-tidy")
            with open(fake, "w", encoding="utf-8") as stream:
                stream.write('#!/bin/sh\nif [ "$1" = --version ]; then echo "Debian LLVM version 15.0.7"; exit 0; fi\n'
                             'exec %s "$@"\n' % shutil.which("clang-tidy"))
            os.chmod(fake, 0o755)
            output = io.StringIO()
            with contextlib.redirect_stdout(output):
                code = main(["check_naming_rules.py", "--root", ROOT, "--clang-tidy", fake, "--libclang"])
        self.assertEqual(code, 1, output.getvalue())
        self.assertIn("copies the naming check of clang-tidy 14, but %s is version 15.0.7" % fake, output.getvalue())


if __name__ == "__main__":
    unittest.main()
