#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
BUILD_DIR=${ORVAN_BUILD_DIR:-build/debug}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug
# Ninja's moc step does not notice headers added since its last run; make it
# run again wherever the configure step rewrote the target's moc settings.
find "$BUILD_DIR" -name AutogenInfo.json -path '*_autogen.dir/*' | while read -r info; do
  dir=$(dirname "$info"); target=$(basename "$dir" .dir)
  stamp="$(dirname "$(dirname "$dir")")/$target/timestamp"
  if [ -f "$stamp" ] && [ "$info" -nt "$stamp" ]; then rm -f "$stamp"; fi
done
cmake --build "$BUILD_DIR"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)"
