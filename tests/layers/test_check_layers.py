"""Tests of cmake/check_layers.py, the layer order's check, on small trees."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "cmake" / "check_layers.py"

# A tree shaped like the project's: the generated messages' area low, a
# feature's low area above it, the UI areas above that, the composition root
# on top.
LAYERS = """\
shared
protobuf
feature
uibase
featureui otherui
window
root
uibase .. window !> protobuf
"""


class CheckLayers(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        self.path = pathlib.Path(self.dir.name)
        self.layers = self.path / "layers.txt"
        self.layers.write_text(LAYERS)
        for area in ("shared", "protobuf", "feature", "uibase", "featureui", "otherui", "window", "root"):
            (self.path / "src" / area).mkdir(parents=True)
        # The low area builds the message behind a typed operation.
        self.source("feature/handler.h", '#include "protobuf/protocol/messages.pb.h"\n'
                    "namespace orvan::protobuf::protocol { class Request; }\n")
        self.source("root/session.cpp", '#include "protobuf/protocol/messages.pb.h"\n'
                    "namespace pp = orvan::protobuf::protocol;\n")

    def source(self, name, text):
        path = self.path / "src" / name
        path.write_text(text)
        return path

    def run_check(self, layers=None):
        if layers is not None:
            self.layers.write_text(layers)
        stamp = self.path / "stamp"
        if stamp.exists():
            stamp.unlink()
        result = subprocess.run([sys.executable, str(SCRIPT), "--layers", str(self.layers),
                                 "--src", str(self.path / "src"), "--stamp", str(stamp)],
                                capture_output=True, text=True)
        self.assertEqual(stamp.exists(), result.returncode == 0, result.stderr)
        return result

    def test_typed_calls_from_the_ui_and_messages_below_and_above_it_pass(self):
        self.source("featureui/dialog.cpp", '#include "feature/handler.h"\n#include "shared/text.h"\n'
                    "// Asks orvan::protobuf for nothing: a comment may name it.\n"
                    "void send(Handler& h) { h.createOffer(1, 2); }\n")
        self.source("window/window.cpp", '#include "featureui/dialog.h"\n#include "uibase/base.h"\n')
        result = self.run_check()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")

    def test_each_ui_area_that_includes_a_generated_header_or_names_its_namespace_fails(self):
        cases = [
            # (file, text, the line reported, what the report says)
            ("featureui/include.cpp", '#include "feature/handler.h"\n#include "protobuf/protocol/messages.pb.h"\n',
             2, 'area featureui includes "protobuf/protocol/messages.pb.h" of area protobuf'),
            ("uibase/first.h", '#include <protobuf/assets/appearances.pb.h>\n',
             1, 'area uibase includes "protobuf/assets/appearances.pb.h" of area protobuf'),
            ("window/last.cpp", "\n\nnamespace pp = ::orvan::protobuf::protocol;\n",
             3, "area window names namespace orvan::protobuf"),
            ("otherui/peer.cpp", "void f() { emit h->send(orvan :: protobuf::protocol::Request()); }\n",
             1, "area otherui names namespace orvan::protobuf"),
        ]
        for name, text, line, said in cases:
            with self.subTest(name):
                path = self.source(name, text)
                result = self.run_check()
                path.unlink()
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"src/{name}:{line}: {said}, which ", result.stderr)
                self.assertIn("layers.txt:8 keeps out of uibase .. window", result.stderr)
                self.assertEqual(result.stderr.count("layering error:"), 1, result.stderr)

    def test_the_order_still_fails_an_upward_include_beside_the_rule(self):
        self.source("feature/up.cpp", '#include "featureui/dialog.h"\n')
        result = self.run_check()
        self.assertEqual(result.returncode, 1)
        self.assertIn('src/feature/up.cpp:1: area feature includes "featureui/dialog.h" of area featureui, '
                      "which is above it", result.stderr)

    def test_an_excepted_header_may_not_carry_a_generated_header_into_the_ui(self):
        self.source("root/record.h", '#include "protobuf/protocol/messages.pb.h"\n')
        self.source("featureui/uses.cpp", '#include "root/record.h"\n')
        result = self.run_check(LAYERS + "featureui -> root/record.h\n")
        self.assertEqual(result.returncode, 1)
        self.assertIn('src/root/record.h:1: includes "protobuf/protocol/messages.pb.h", which featureui may not '
                      "reach", result.stderr)

    def test_a_rule_that_names_no_area_or_runs_backwards_is_refused(self):
        cases = [
            ("uibase .. nowhere !> protobuf", "the rule names unlisted area nowhere"),
            ("window .. uibase !> protobuf", "area window comes after uibase"),
            ("uibase .. window !>", "expected '<first> .. <last> !> <area>'"),
        ]
        for rule, said in cases:
            with self.subTest(rule):
                result = self.run_check(LAYERS.replace("uibase .. window !> protobuf", rule))
                self.assertEqual(result.returncode, 1)
                self.assertIn(said, result.stderr)

    def test_the_projects_order_keeps_every_ui_area_off_the_generated_messages(self):
        rank, _, bans, problems = read_project_layers()
        self.assertEqual(problems, [])
        kept = {area for area in rank if any(b.target == "protobuf" and b.covers(area, rank) for b in bans)}
        for area in ("gamewindowbase", "characterinfoui", "bosstiaryui", "marketui", "questlogui", "dialogs",
                     "optionsui", "sidebarwidgets", "sidebarpanels", "gamewindow", "authenticationstatemachine"):
            self.assertIn(area, kept)
        for area in ("protocol", "game", "market", "questlog", "reporting", "authentication", "gamesession",
                     "qmlregistration", "client"):
            self.assertNotIn(area, kept)


def read_project_layers():
    # Nothing written into cmake/, whoever runs this.
    sys.dont_write_bytecode = True
    sys.path.insert(0, str(SCRIPT.parent))
    try:
        import check_layers
    finally:
        sys.path.pop(0)
    return check_layers.read_layers(ROOT / "cmake" / "layers.txt")


if __name__ == "__main__":
    unittest.main()
