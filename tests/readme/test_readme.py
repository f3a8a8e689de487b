"""The README's commands and paths against the tree: a script it gives as a
command runs as written (it exists and is executable), and a source path it
names exists, so that a move or a lost mode bit does not leave a new user
with a command that fails."""
import os
import re
import unittest

ROOT = os.environ.get("ORVAN_SOURCE_DIR",
                      os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
SOURCE_ROOTS = ("src/", "tools/", "tests/", "cmake/", "qml/", "qmlcomponents/", "bench/", "translations/")
SOURCE_SUFFIXES = (".h", ".cpp", ".py", ".sh", ".qml", ".table", ".cmake", ".txt", ".list", ".supp")
ENV_ASSIGNMENT = re.compile(r"^[A-Z_][A-Z0-9_]*=\S*$")


def spans(text):
    """The inline code spans and the lines of fenced blocks, in order."""
    found, fenced = [], False
    for line in text.splitlines():
        if line.startswith("```"):
            fenced = not fenced
            continue
        if fenced:
            found.append(line.split("#", 1)[0].strip())
        else:
            found.extend(re.findall(r"`([^`]+)`", line))
    return [s for s in found if s]


def command_scripts(text):
    """The scripts that spans run directly: the first word after environment
    assignments and `taskset -c CPUS`, when it is a path to a .py or .sh file
    given with arguments, after an assignment, or as "./script"."""
    scripts = []
    for span in spans(text):
        for command in re.split(r"\s*(?:&&|\|\||;)\s*", span):
            words = command.split()
            while words and ENV_ASSIGNMENT.match(words[0]):
                words = words[1:]
            if len(words) >= 3 and words[0] == "taskset" and words[1] == "-c":
                words = words[3:]
            # A lone path is a mention, unless it starts with "./" or
            # follows an assignment: only those read as commands.
            runs = len(words) > 1 or words[:1] != command.split()[:1] or command.startswith("./")
            if words and runs and "/" in words[0] and words[0].endswith((".py", ".sh")):
                scripts.append(words[0])
    return scripts


def source_paths(text):
    """The repository paths the spans name: a first word under a source root
    with a source suffix, no placeholder in it."""
    paths = []
    for span in spans(text):
        word = span.split()[0].rstrip(",.:;)")
        if word.startswith("./"):
            word = word[2:]
        if (word.startswith(SOURCE_ROOTS) and word.endswith(SOURCE_SUFFIXES)
                and not re.search(r"[<>*…]|NAME", word)):
            paths.append(word)
    return paths


class ReadmeExtraction(unittest.TestCase):
    def test_finds_commands_behind_environment_and_taskset(self):
        text = ("Run `ORVAN_EXIT_AFTER_MS=3000 ./run.sh` or\n"
                "`CCACHE_DISABLE=1 taskset -c 0,1 cmake --build b -j2` and `tools/report.py b`;\n"
                "`python3 tools/assetgen/assetgen.py --out DIR` is run by Python, `tools/x/mention.py` named.\n"
                "```sh\n./test.sh    # builds everything\n```\n")
        self.assertEqual(command_scripts(text), ["./run.sh", "tools/report.py", "./test.sh"])

    def test_source_paths_skip_placeholders_and_build_outputs(self):
        text = ("`src/game/sessionparts.h`, `src/<area>/<area>sessionparts.h`, `tools/deps/*.list`,\n"
                "`conf/clientoptions.json`, `tests/gamewindowbase/dialogsession_test.cpp`.\n")
        self.assertEqual(source_paths(text),
                         ["src/game/sessionparts.h", "tests/gamewindowbase/dialogsession_test.cpp"])


class Readme(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
            cls.text = f.read()

    def test_every_command_script_runs_as_written(self):
        scripts = command_scripts(self.text)
        self.assertIn("bench/client/ingame_cpu.py", scripts)
        for script in scripts:
            with self.subTest(script=script):
                path = os.path.join(ROOT, script)
                self.assertTrue(os.path.isfile(path), f"{script} is missing")
                self.assertTrue(os.access(path, os.X_OK), f"{script} is not executable")

    def test_every_named_source_path_exists(self):
        paths = source_paths(self.text)
        self.assertIn("src/gamewindowbase/dialogcontrollerbase.h", paths)
        for path in paths:
            with self.subTest(path=path):
                self.assertTrue(os.path.exists(os.path.join(ROOT, path)), f"{path} is missing")


if __name__ == "__main__":
    unittest.main()
