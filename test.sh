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
# Twice as many tests as cores: most of them wait on timers, windows and
# sockets more than they compute (one per core kept two cores 60 % busy). The
# two checks that parse the product code again start first, each with a
# process per core, and the other tests fill the gaps.
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(( $(nproc) * 2 ))"
