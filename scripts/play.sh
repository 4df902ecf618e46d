#!/usr/bin/env bash
# Builds the game (installing what is missing) and starts it. Extra arguments go to the game, e.g. --seed 42.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZEMBRA_BUILD_DIR:-$top/build}"
"$top/scripts/setup.sh" "$build"
exec "$build/zembra" "$@"
