#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while over a
# copy of its seed corpus. Usage: tools/run-fuzzers.sh [seconds-per-target]
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
SECONDS_PER_TARGET=${1:-60}
BUILD_DIR=${ORVAN_BUILD_DIR:-build/fuzz}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DORVAN_FUZZ=ON -DORVAN_BUILD_BENCHMARKS=OFF
cmake --build "$BUILD_DIR" --target fuzz_targets
while IFS='|' read -r target corpus; do
  [ -n "$target" ] || continue
  exe=$(find "$BUILD_DIR" -type f -name "$target" -perm -u+x | head -n1)
  work=$(mktemp -d)
  cp -r "$corpus"/. "$work"/ 2>/dev/null || true
  echo "== $target (${SECONDS_PER_TARGET}s)"
  QT_QPA_PLATFORM=offscreen "$exe" -max_total_time="$SECONDS_PER_TARGET" -print_final_stats=1 "$work" 2>&1 | tail -n 12
  rm -rf "$work"
done < "$BUILD_DIR/fuzz-targets.txt"
