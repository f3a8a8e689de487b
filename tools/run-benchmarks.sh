#!/usr/bin/env bash
# Builds (Release) and runs every benchmark under bench/, printing their figures.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
BUILD_DIR=${ORVAN_BUILD_DIR:-build/bench}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVAN_BUILD_BENCHMARKS=ON
cmake --build "$BUILD_DIR"

# The large generated asset set, written only when missing or stale.
ORVAN_ASSETS_LARGE_DIR=${ORVAN_ASSETS_LARGE_DIR:-$BUILD_DIR/assets-large}
export ORVAN_ASSETS_LARGE_DIR
python3 -B tools/assetgen/assetgen.py --out "$ORVAN_ASSETS_LARGE_DIR" --seed 1 --size large --keep-current
for b in "$BUILD_DIR"/bench/*/bench_* "$BUILD_DIR"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  QT_QPA_PLATFORM=offscreen "$b" "$@"
done
