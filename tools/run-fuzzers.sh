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

# The longest input a target may try, where libFuzzer's own choice (the
# largest seed, grown only while nothing new turns up) is too short. The
# translator's input is a stream of server messages: it must hold a full map
# and the longest bodies, each at most one packet's payload (0xFFFF - 4 bytes)
# after the mode byte and the opcode.
max_len_of() {
  case "$1" in
    fuzz_servertranslator) echo 65536 ;;
    *) echo "" ;;
  esac
}

while IFS='|' read -r target corpus; do
  [ -n "$target" ] || continue
  exe=$(find "$BUILD_DIR" -type f -name "$target" -perm -u+x | head -n1)
  options=(-max_total_time="$SECONDS_PER_TARGET" -print_final_stats=1)
  max_len=$(max_len_of "$target")
  if [ -n "$max_len" ]; then
    # libFuzzer silently cuts seeds longer than -max_len.
    largest=$(find "$corpus" -type f -printf '%s\n' | sort -n | tail -n1)
    if [ "${largest:-0}" -gt "$max_len" ]; then
      echo "$target: a seed of $largest bytes is longer than -max_len=$max_len" >&2
      exit 1
    fi
    options+=(-max_len="$max_len")
  fi
  work=$(mktemp -d)
  cp -r "$corpus"/. "$work"/ 2>/dev/null || true
  echo "== $target (${SECONDS_PER_TARGET}s${max_len:+, max_len $max_len})"
  QT_QPA_PLATFORM=offscreen "$exe" "${options[@]}" "$work" 2>&1 | tail -n 12
  rm -rf "$work"
done < "$BUILD_DIR/fuzz-targets.txt"
