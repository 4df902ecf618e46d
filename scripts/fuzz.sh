#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (AddressSanitizer, UBSan) into a build folder of
# their own, writes their seed corpora from the delivered data and runs each target for a while.
# Reports per target the runs, the coverage reached and any crash file.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [build dir, default /tmp/zembra-fuzz]
#        ZEMBRA_FUZZ_PARALLEL=3 runs that many targets at once; ZEMBRA_FUZZ_TARGETS="fuzzHandOver ..." picks some.
set -uo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
build="${2:-/tmp/zembra-fuzz}"
parallel="${ZEMBRA_FUZZ_PARALLEL:-3}"
targets=(${ZEMBRA_FUZZ_TARGETS:-fuzzPackInventory fuzzRewardList fuzzHandOver fuzzSettingsReaders fuzzRichText
         fuzzFormation fuzzChallengeLayout fuzzCatalogueRow fuzzPicture})

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  scratch="$(mktemp -d)"
  trap 'rm -rf "$scratch"' EXIT
  mkdir -p "$scratch/runtime" && chmod 700 "$scratch/runtime"
  export XDG_RUNTIME_DIR="$scratch/runtime"
fi
export QT_QPA_PLATFORM=offscreen
# the build-time tools run instrumented too; a leak in them must not stop the build
ASAN_OPTIONS=detect_leaks=0 cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZEMBRA_FUZZ=ON \
  -DZEMBRA_BUILD_TESTS=OFF -DZEMBRA_BUILD_BENCH=OFF >/dev/null || exit 1
ASAN_OPTIONS=detect_leaks=0 cmake --build "$build" --target zembra_fuzzers -j "$(nproc)" || exit 1
"$top/fuzz/seeds.sh" "$build" >/dev/null || exit 1

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:symbolize=1"
export LSAN_OPTIONS="suppressions=$top/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
dir="$build/fuzz"
run() { # run <target>: the corpus grows in corpus/<target>, crash files land in crashes/<target>
  local t="$1"
  mkdir -p "$dir/corpus/$t" "$dir/crashes/$t"
  "$dir/$t" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$dir/crashes/$t/" \
    "$dir/corpus/$t" "$dir/seeds/$t" >"$dir/$t.log" 2>&1
  echo $? >"$dir/$t.rc"
}
running=0
for t in "${targets[@]}"; do
  run "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then wait -n; running=$((running - 1)); fi
done
wait

failed=0
printf '%-22s %12s %8s %8s  %s\n' target runs cov ft result
for t in "${targets[@]}"; do
  log="$dir/$t.log"
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)"
  cov="$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*')"
  ft="$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*')"
  crash="$(ls "$dir/crashes/$t" 2>/dev/null | head -1)"
  result=ok
  if [ "$(cat "$dir/$t.rc")" != 0 ] || [ -n "$crash" ]; then
    result="FAILED ${crash:+$dir/crashes/$t/$crash} (log $log)"
    failed=1
  fi
  printf '%-22s %12s %8s %8s  %s\n' "$t" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$result"
done
exit "$failed"
