"""Tests of tools/run-fuzzers.sh over tiny libFuzzer targets built here.

Each target is a few lines of C compiled with the sanitizers the fuzz build
uses; the script runs them from a build folder that holds only them (it is
told not to build), so a run takes seconds.
"""

import os
import pathlib
import re
import shutil
import subprocess
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "tools" / "run-fuzzers.sh"
CLANG = os.environ.get("ORVAN_FUZZSCRIPT_CLANG", "clang")

# What each target does with an input that starts with "bad"; any other input
# passes through a few branches, so the fuzzer has something to find.
BEHAVIOURS = {
    "clean": "",
    "crash": "abort();",
    # Reported, then the run goes on: only the log shows it.
    "recovered_ubsan": "int big = INT_MAX; volatile int one = size > 0; big += one; sink = big;",
    "leak": "leaked = malloc(64); leaked = 0;",
}

SOURCE = r"""
#include <limits.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
volatile int sink;
void* volatile leaked;
int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size >= 1 && data[0] == 'x') sink = 1;
    if (size >= 2 && data[1] == 'y') sink = 2;
    if (size >= 3 && memcmp(data, "bad", 3) == 0) { BEHAVIOUR }
    return 0;
}
"""


class RunFuzzers(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        cls.build = pathlib.Path(cls.dir.name) / "build"
        cls.build.mkdir()
        for name, behaviour in BEHAVIOURS.items():
            source = cls.build / f"{name}.c"
            source.write_text(SOURCE.replace("BEHAVIOUR", behaviour))
            flags = ["-fsanitize=fuzzer,address,undefined", "-g", "-O1"]
            if name != "recovered_ubsan":
                flags.append("-fno-sanitize-recover=undefined")
            subprocess.run([CLANG, *flags, str(source), "-o", str(cls.build / f"fuzz_{name}")], check=True)

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def run_script(self, target, seeds, workers, env=None):
        corpus = pathlib.Path(self.dir.name) / f"corpus-{target}-{workers}"
        corpus.mkdir()
        for index, seed in enumerate(seeds):
            (corpus / f"seed{index}").write_bytes(seed)
        (self.build / "fuzz-targets.txt").write_text(f"fuzz_{target}|{corpus}\n")
        for folder in ("fuzz-corpus", "fuzz-artifacts", "fuzz-logs"):
            shutil.rmtree(self.build / folder, ignore_errors=True)
        # The sanitizer options of the test run (suppressions of the
        # product's tests) are not the script's: it sets its own.
        environment = {key: value for key, value in os.environ.items()
                       if key not in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS")}
        environment.update(ORVAN_BUILD_DIR=str(self.build), ORVAN_FUZZ_NO_BUILD="1",
                           ORVAN_FUZZ_WORKERS=str(workers), **(env or {}))
        return subprocess.run(["bash", str(SCRIPT), "2", f"fuzz_{target}"], env=environment,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=120)

    def worker_counts(self, target):
        counts = []
        for log in sorted((self.build / "fuzz-logs" / f"fuzz_{target}.workers").glob("fuzz-*.log")):
            found = re.findall(r"^stat::number_of_executed_units: *(\d+)", log.read_text(), re.M)
            counts.append(int(found[-1]))
        return counts

    def test_a_clean_run_passes_and_counts_every_workers_executions(self):
        for workers in (1, 2):
            with self.subTest(workers=workers):
                result = self.run_script("clean", [b"x", b"xy"], workers)
                self.assertEqual(result.returncode, 0, result.stdout)
                self.assertIn("all 1 fuzz targets ran clean", result.stdout)
                executions = int(re.search(r"executions (\d+)", result.stdout).group(1))
                if workers == 1:
                    log = (self.build / "fuzz-logs" / "fuzz_clean.log").read_text()
                    counts = [int(re.findall(r"^stat::number_of_executed_units: *(\d+)", log, re.M)[-1])]
                else:
                    counts = self.worker_counts("clean")
                self.assertEqual(len(counts), workers)
                self.assertTrue(all(count > 0 for count in counts), counts)
                self.assertEqual(executions, sum(counts))

    def test_a_finding_fails_the_run(self):
        cases = [
            ("crash", {}, "deadly signal"),
            ("recovered_ubsan", {"UBSAN_OPTIONS": "halt_on_error=0:print_stacktrace=1"}, "runtime error:"),
            # Not looked for while fuzzing: the replay of the corpus after it
            # finds it.
            ("leak", {}, "ERROR: LeakSanitizer"),
        ]
        for target, env, report in cases:
            for workers in (1, 2):
                with self.subTest(target=target, workers=workers):
                    result = self.run_script(target, [b"x", b"bad"], workers, env)
                    self.assertEqual(result.returncode, 1, result.stdout)
                    self.assertIn(f"fuzz targets with findings: fuzz_{target}", result.stdout)
                    self.assertIn(report, result.stdout)
                    if target == "crash":
                        artifacts = list((self.build / "fuzz-artifacts" / "fuzz_crash").glob("crash-*"))
                        self.assertTrue(artifacts)
                        self.assertTrue(artifacts[0].read_bytes().startswith(b"bad"))

    def test_a_missing_target_fails(self):
        (self.build / "fuzz-targets.txt").write_text(f"fuzz_absent|{self.build}\n")
        environment = dict(os.environ, ORVAN_BUILD_DIR=str(self.build), ORVAN_FUZZ_NO_BUILD="1")
        result = subprocess.run(["bash", str(SCRIPT), "1", "fuzz_absent"], env=environment,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=60)
        self.assertEqual(result.returncode, 1)
        self.assertIn("fuzz_absent: not built", result.stdout)


if __name__ == "__main__":
    unittest.main()
