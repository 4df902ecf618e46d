#!/usr/bin/env bash
# Builds the game and its tests (installing what is missing) and runs the whole test suite.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZEMBRA_BUILD_DIR:-$top/build}"
"$top/scripts/setup.sh" "$build"

# Qt wants a home, a private runtime folder and a cache; give it throw-away ones when there is no desktop session.
if [ -n "${CI:-}" ] || [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  scratch="$(mktemp -d)"
  trap 'rm -rf "$scratch"' EXIT
  mkdir -p "$scratch/home" "$scratch/runtime" "$scratch/cache"
  chmod 700 "$scratch/runtime"
  export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" XDG_CACHE_HOME="$scratch/cache"
fi
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc 2>/dev/null || echo 2)"
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
