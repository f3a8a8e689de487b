#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
BUILD_DIR=${ORVAN_BUILD_DIR:-build/debug}
# Benchmarks build under their own option (tools/run-benchmarks.sh): no test runs them.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVAN_BUILD_BENCHMARKS=OFF
# As many jobs as cores this process may use (taskset narrows nproc): Ninja's
# default of two more than the cores only inflates each step's time.
cmake --build "$BUILD_DIR" -j "$(nproc)"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)"
