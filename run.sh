#!/usr/bin/env bash
# Installs what is missing, builds the client and runs it. Without a display
# the client runs under a virtual X server (xvfb-run). ORVAN_EXIT_AFTER_MS=<ms>
# closes the window after that long, through the same path as its close
# button; otherwise the client runs until its window is closed.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
BUILD_DIR=${ORVAN_BUILD_DIR:-build/release}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVAN_BUILD_BENCHMARKS=OFF
cmake --build "$BUILD_DIR" --target orvan-client
# The client's base folder is the parent of its executable's folder: the log
# goes to "$BUILD_DIR/log/client.log", the options to "$BUILD_DIR/conf".
CLIENT="$BUILD_DIR/bin/orvan-client"
# The generated small asset set goes beside them, so the window opens.
./tools/place-assets.sh "$BUILD_DIR" "$BUILD_DIR/assets-small"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$CLIENT" "$@"
fi
exec "$CLIENT" "$@"
