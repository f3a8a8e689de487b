#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while over its
# seed corpus. Usage: tools/run-fuzzers.sh [seconds-per-target] [target...]
# (targets by name, such as fuzz_appearances; all of them when none is named).
#
# Each target's corpus grows in BUILD_DIR/fuzz-corpus/<target> (seeded from
# the committed corpus and kept between runs), its whole output goes to
# BUILD_DIR/fuzz-logs/<target>.log (each worker's also to
# BUILD_DIR/fuzz-logs/<target>.workers/) and a failing input to
# BUILD_DIR/fuzz-artifacts/<target>/. The script prints each target's
# executions (all workers' together) and final coverage, and fails when any
# run ends in a crash or any sanitizer reports anything.
#
# ORVAN_FUZZ_WORKERS (default 2) fuzzing processes run each target at once,
# sharing its grown corpus: the time given is per target, so two workers use
# two cores for it. ORVAN_FUZZ_NO_BUILD=1 runs what BUILD_DIR already holds,
# without installing or building.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET=${1:-60}
shift || true
ONLY=("$@")
BUILD_DIR=${ORVAN_BUILD_DIR:-build/fuzz}
WORKERS=${ORVAN_FUZZ_WORKERS:-2}
if [ "${ORVAN_FUZZ_NO_BUILD:-0}" != 1 ]; then
  ./tools/install-deps.sh
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DORVAN_FUZZ=ON -DORVAN_BUILD_BENCHMARKS=OFF
  if [ ${#ONLY[@]} -gt 0 ]; then
    cmake --build "$BUILD_DIR" --target "${ONLY[@]}"
  else
    cmake --build "$BUILD_DIR" --target fuzz_targets
  fi
fi
# The workers write their logs into the folder they run in: every path they
# are given is absolute.
BUILD_DIR=$(realpath "$BUILD_DIR")

# The longest input a target may try, where libFuzzer's own choice (the
# largest seed, grown only while nothing new turns up) is too short. The
# translator's input is a stream of server messages: it must hold a full map
# and the longest bodies, each at most one packet's payload (0xFFFF - 4 bytes)
# after the mode byte and the opcode. The session's target reads the same
# stream, in packets.
max_len_of() {
  case "$1" in
    fuzz_servertranslator | fuzz_sessionhandlers) echo 131072 ;;
    *) echo "" ;;
  esac
}

wanted() {
  [ ${#ONLY[@]} -eq 0 ] && return 0
  local t
  for t in "${ONLY[@]}"; do [ "$t" = "$1" ] && return 0; done
  return 1
}

# A report of any of the sanitizers, recoverable ones included.
SANITIZER_REPORT='runtime error:|ERROR: (Address|Leak|UndefinedBehavior|Memory|Thread)Sanitizer|SUMMARY: [A-Za-z]*Sanitizer|ERROR: libFuzzer'

# Stop at the first report: a finding must not scroll by as a recovered line.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

failed=()
ran=0
while IFS='|' read -r target corpus; do
  [ -n "$target" ] || continue
  wanted "$target" || continue
  exe=$(find "$BUILD_DIR" -type f -name "$target" -perm -u+x | head -n1)
  if [ -z "$exe" ]; then
    echo "$target: not built" >&2
    failed+=("$target")
    continue
  fi
  grown="$BUILD_DIR/fuzz-corpus/$target"
  artifacts="$BUILD_DIR/fuzz-artifacts/$target"
  log="$BUILD_DIR/fuzz-logs/$target.log"
  mkdir -p "$grown" "$artifacts" "$(dirname "$log")"
  options=(-max_total_time="$SECONDS_PER_TARGET" -print_final_stats=1 -artifact_prefix="$artifacts/")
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
  # New units go to the first folder (the grown corpus, kept); the committed
  # seeds are read from the second and never written.
  echo "== $target (${SECONDS_PER_TARGET}s${max_len:+, max_len $max_len}, $WORKERS worker(s))"
  status=0
  # Leaks are looked for in a second pass over the whole corpus: checked on
  # every input (Qt's JSON parser leaves allocations behind after most
  # inputs, which makes libFuzzer scan the heap each time) they cost up to
  # 30 times the executions.
  if [ "$WORKERS" -gt 1 ]; then
    # libFuzzer's jobs: as many processes as workers, each for the whole
    # time, each picking up the units the other adds to the grown corpus. A
    # job writes fuzz-<n>.log in the folder it runs in, which the main
    # process copies into its own output when the job ends; its exit status
    # is non-zero when any job failed.
    work="$BUILD_DIR/fuzz-logs/$target.workers"
    rm -rf "$work"
    mkdir -p "$work"
    (cd "$work" && QT_QPA_PLATFORM=offscreen "$exe" "${options[@]}" -detect_leaks=0 \
      -jobs="$WORKERS" -workers="$WORKERS" "$grown" "$corpus") >"$log" 2>&1 || status=$?
    worker_logs=()
    executions=0
    for n in $(seq 0 $((WORKERS - 1))); do
      worker_log="$work/fuzz-$n.log"
      if [ ! -f "$worker_log" ]; then
        echo "worker $n wrote no log" >>"$log"
        [ "$status" -ne 0 ] || status=1
        continue
      fi
      worker_logs+=("$worker_log")
      count=$(sed -n 's/^stat::number_of_executed_units: *//p' "$worker_log" | tail -n1)
      executions=$((executions + ${count:-0}))
    done
  else
    worker_logs=()
    QT_QPA_PLATFORM=offscreen "$exe" "${options[@]}" -detect_leaks=0 "$grown" "$corpus" >"$log" 2>&1 || status=$?
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
  fi
  if [ "$status" -eq 0 ]; then
    QT_QPA_PLATFORM=offscreen "$exe" -runs=0 -detect_leaks=1 -artifact_prefix="$artifacts/" "$grown" "$corpus" \
      >"$log.leaks" 2>&1 || status=$?
    cat "$log.leaks" >>"$log"
    rm -f "$log.leaks"
  fi
  ran=$((ran + 1))
  # The widest coverage any worker reached.
  coverage=$(grep -E '^#[0-9]+' "$log" | grep -oE 'cov: [0-9]+ ft: [0-9]+' | sort -k2,2n -k4,4n | tail -n1 || true)
  echo "   executions ${executions:-?}, ${coverage:-no coverage figures}, corpus $(find "$grown" -type f | wc -l) units in $grown"
  if [ "$status" -ne 0 ] || grep -qE "$SANITIZER_REPORT" "$log" "${worker_logs[@]}"; then
    echo "   FAILED (exit $status); the report, from $log:" >&2
    first=$(grep -nE "$SANITIZER_REPORT|deadly signal|==[0-9]+== ERROR" "$log" | head -n1 | cut -d: -f1 || true)
    # Sixty lines from the first report, read by sed alone: a pipe into head
    # would end sed with SIGPIPE and, under pipefail, the script with it.
    sed -n "${first:-1},+59p" "$log" >&2
    failed+=("$target")
  fi
done < "$BUILD_DIR/fuzz-targets.txt"

if [ "$ran" -eq 0 ] && [ ${#failed[@]} -eq 0 ]; then
  echo "no fuzz target matched: ${ONLY[*]}" >&2
  exit 1
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets with findings: ${failed[*]}" >&2
  exit 1
fi
echo "all $ran fuzz targets ran clean"
