#!/usr/bin/env python3
"""Fails when a test of the sanitizer build runs one of the build's own
programs without the LeakSanitizer suppressions in its environment: such a
test reports the third-party leaks that every other test passes over.

    check_test_environment.py BUILD_DIR
"""
import json
import os
import subprocess
import sys


def runs_built_program(command, build_dir):
    return any(os.path.abspath(arg).startswith(build_dir + os.sep) for arg in command
               if os.path.isabs(arg))


def main(build_dir):
    build_dir = os.path.abspath(build_dir)
    listing = subprocess.run(["ctest", "--test-dir", build_dir, "--show-only=json-v1"],
                             check=True, capture_output=True, text=True).stdout
    missing = []
    for test in json.loads(listing).get("tests", []):
        command = test.get("command") or []
        # ctest names no command for a program that is not built yet; only
        # the build's own programs can be missing.
        if command and not runs_built_program(command, build_dir):
            continue
        environment = []
        for prop in test.get("properties", []):
            if prop.get("name") == "ENVIRONMENT":
                environment = prop.get("value") or []
        if not any(entry.startswith("LSAN_OPTIONS=") for entry in environment):
            missing.append(test["name"])
    if missing:
        print("tests without the sanitizer environment (orvan_sanitizer_test_environment): "
              + ", ".join(sorted(missing)))
        return 1
    print("every test of a built program has the sanitizer environment")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
