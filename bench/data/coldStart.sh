#!/usr/bin/env bash
# Cold start to the first frame, offscreen: the game against a bare Qt Quick window, N runs each.
# Usage: bench/coldStart.sh [runs]   (from the build folder)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
runs="${1:-10}"
export QT_QPA_PLATFORM=offscreen ZEMBRA_QUIT_AFTER_FIRST_FRAME=1
user="$(mktemp -d)"; trap 'rm -rf "$user"' EXIT
export ZEMBRA_USER_DIR="$user"
"$here/../zembra" >/dev/null 2>&1 || true   # the first start copies the catalogue; measure the later ones
measure() {
  local total=0
  for _ in $(seq "$runs"); do
    local t0 t1
    t0=$(date +%s%N); "$@" >/dev/null 2>&1; t1=$(date +%s%N)
    total=$(( total + (t1 - t0) / 1000 ))
  done
  echo $(( total / runs ))
}
bare=$(measure "$here/bareWindow")
game=$(measure "$here/../zembra")
echo "bare Qt Quick window: ${bare} us to first frame (mean of $runs)"
echo "zembra:               ${game} us to first frame (mean of $runs)"
awk -v g="$game" -v b="$bare" 'BEGIN { printf "ratio: %.2f\n", g / b }'
