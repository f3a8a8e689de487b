#!/usr/bin/env bash
# Builds (Release) and runs every benchmark under bench/, printing their figures.
# Every benchmark runs even when an earlier one fails; the exit status is
# non-zero when any of them failed.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
BUILD_DIR=${ORVAN_BUILD_DIR:-build/bench}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVAN_BUILD_BENCHMARKS=ON
# The benchmarks only (with what they link and load), not the tests.
cmake --build "$BUILD_DIR" --target orvan_benchmarks

# The large generated asset set, written only when missing or stale.
ORVAN_ASSETS_LARGE_DIR=${ORVAN_ASSETS_LARGE_DIR:-$BUILD_DIR/assets-large}
export ORVAN_ASSETS_LARGE_DIR
python3 -B tools/assetgen/assetgen.py --out "$ORVAN_ASSETS_LARGE_DIR" --seed 1 --size large --keep-current

shopt -s nullglob
failed=()
ran=0
for b in "$BUILD_DIR"/bench/*/bench_* "$BUILD_DIR"/bench/bench_*; do
  # The glob also matches the bench_*_autogen folders, which are executable too.
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  ran=$((ran + 1))
  output=$(mktemp)
  status=0
  if [ "$(basename "$b")" = bench_fullframe ]; then
    # Whole frames on a real window: Xvfb's display, Mesa's software OpenGL.
    QT_QPA_PLATFORM=xcb QSG_RENDER_LOOP=basic LIBGL_ALWAYS_SOFTWARE=1 \
      xvfb-run -a -s "-screen 0 1280x1024x24" "$b" "$@" 2>&1 | tee "$output" || status=$?
  else
    QT_QPA_PLATFORM=offscreen "$b" "$@" 2>&1 | tee "$output" || status=$?
  fi
  # A benchmark that stops with SkipWithError still exits 0: its line says so.
  if [ "$status" -ne 0 ] || grep -q "ERROR OCCURRED" "$output"; then
    failed+=("$(basename "$b")")
  fi
  rm -f "$output"
done
if [ "$ran" -eq 0 ]; then
  echo "no benchmark executable found under $BUILD_DIR/bench" >&2
  exit 1
fi
if [ "${#failed[@]}" -gt 0 ]; then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
