#!/usr/bin/env bash
# Builds the game, its build-time tools and the tests with AddressSanitizer and UndefinedBehaviorSanitizer
# into a build folder of their own and runs the whole test suite there. Any sanitizer report fails the
# test that made it (and a report from makeCatalogue or makeArt, which run sanitized too, fails the build).
# Usage: scripts/sanitize.sh [ctest args]   (build folder: ZEMBRA_SANITIZE_BUILD_DIR, default build-sanitize)
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZEMBRA_SANITIZE_BUILD_DIR:-$top/build-sanitize}"

# The packages first (setup.sh would also build the ordinary game, which this skips).
"$top/scripts/installPackages.sh"

# Qt wants a home, a private runtime folder and a cache; give it throw-away ones when there is no desktop session.
if [ -n "${CI:-}" ] || [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  scratch="$(mktemp -d)"
  trap 'rm -rf "$scratch"' EXIT
  mkdir -p "$scratch/home" "$scratch/runtime" "$scratch/cache"
  chmod 700 "$scratch/runtime"
  export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" XDG_CACHE_HOME="$scratch/cache"
fi

# Every report stops the program with a failing exit status. Leaks are looked for; the only ones let
# through are the system libraries' own one-time allocations listed in lsan.supp.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=0:strict_init_order=1:check_initialization_order=1:symbolize=1"
export LSAN_OPTIONS="suppressions=$top/scripts/lsan.supp:print_suppressions=0:report_objects=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:report_error_type=1"
export QT_QPA_PLATFORM=offscreen

flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
jobs="$(nproc 2>/dev/null || echo 2)"
# -O1 with line tables only: a quarter quicker to build than -O2 -g, and the reports still name every line
cmake --no-warn-unused-cli -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DCMAKE_C_COMPILER="${CC:-gcc}" -DCMAKE_CXX_COMPILER="${CXX:-g++}" \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" -DCMAKE_MODULE_LINKER_FLAGS="$flags" \
  -DZEMBRA_TEST_TIMEOUT_FACTOR=4 -DZEMBRA_BUILD_BENCH=OFF
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
