#!/usr/bin/env bash
# Installs what is missing, builds the client and runs it against the local
# stand-in services (tools/run-with-standin.py): it places the generated
# small asset set, starts the stand-in, points the client's login at it,
# prints the demo account and stops the stand-in when the client ends.
# Without a display the client runs under a virtual X server (Xvfb).
# ORVAN_EXIT_AFTER_MS=<ms> closes the window after that long, through the
# same path as its close button; otherwise the client runs until its window
# is closed. Arguments go to the client.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
BUILD_DIR=${ORVAN_BUILD_DIR:-build/release}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVAN_BUILD_BENCHMARKS=OFF
cmake --build "$BUILD_DIR" --target orvan-client
# The client's base folder is the parent of its executable's folder: the log
# and the stand-in's transcript go to "$BUILD_DIR/log", the options and the
# login address to "$BUILD_DIR/conf".
exec "${ORVAN_PYTHON3:-python3}" -B ./tools/run-with-standin.py --build-dir "$BUILD_DIR" -- "$@"
