#!/usr/bin/env bash
# Installs what is missing, builds the client and runs it.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
BUILD_DIR=${ORVAN_BUILD_DIR:-build/release}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVAN_BUILD_BENCHMARKS=OFF
cmake --build "$BUILD_DIR" --target orvan-client
exec "$BUILD_DIR/bin/orvan-client" "$@"
