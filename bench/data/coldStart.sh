#!/usr/bin/env bash
# Cold start to the first frame, offscreen with software rendering: the game against a bare Qt Quick
# window, run in alternating pairs (game, bare, game, bare ...) so that both see the same machine,
# each pinned to two cores. Prints both side by side with the median, the mean and their ratio.
# Usage: bench/coldStart.sh [pairs] [cores]   (from the build folder; defaults: 30 pairs, cores 0,1)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
runs="${1:-30}"
cores="${2:-0,1}"
game="$here/../zembra"
bare="$here/bareWindow"
export QT_QPA_PLATFORM=offscreen ZEMBRA_QUIT_AFTER_FIRST_FRAME=1
user="$(mktemp -d)"; trap 'rm -rf "$user"' EXIT
export ZEMBRA_USER_DIR="$user"

pin=()
if command -v taskset >/dev/null 2>&1 && taskset -c "$cores" true 2>/dev/null; then
  pin=(taskset -c "$cores")
else
  echo "(taskset not available: running unpinned)" >&2
fi

# the first start copies the catalogue and names nothing yet; measure the later ones, and warm the
# page cache for both programs
"${pin[@]}" "$game" >/dev/null 2>&1 || true
"${pin[@]}" "$game" >/dev/null 2>&1 || true
"${pin[@]}" "$bare" >/dev/null 2>&1 || true

# one run: "<microseconds to the first frame> <microseconds to the end of the process>", from the
# shell's own clock at the launch and the time of the first frame that the program prints
once() {
  local t0=$EPOCHREALTIME out t1 frame
  out="$("${pin[@]}" "$@" 2>/dev/null)" || { echo "failed: $*" >&2; exit 1; }
  t1=$EPOCHREALTIME
  frame="$(sed -n 's/^first frame \([0-9]*\)$/\1/p' <<<"$out" | head -n1)"
  [[ -n "$frame" ]] || { echo "no first frame told by $*" >&2; exit 1; }
  echo "$(( frame - ${t0/./} )) $(( ${t1/./} - ${t0/./} ))"
}

gameFrame=() gameEnd=() bareFrame=() bareEnd=()
for _ in $(seq "$runs"); do
  read -r f e <<<"$(once "$game")"; gameFrame+=("$f"); gameEnd+=("$e")
  read -r f e <<<"$(once "$bare")"; bareFrame+=("$f"); bareEnd+=("$e")
done

stats() { # median, mean, min and max in ms of the microsecond figures given
  printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1; s += $1 }
    END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%.1f %.1f %.1f %.1f\n", m / 1000, s / NR / 1000, v[1] / 1000, v[NR] / 1000 }'
}
report() { # title, then the game's and the bare window's figures (as array names)
  local -n g=$2 b=$3
  local gmed gmean gmin gmax bmed bmean bmin bmax
  read -r gmed gmean gmin gmax <<<"$(stats "${g[@]}")"
  read -r bmed bmean bmin bmax <<<"$(stats "${b[@]}")"
  echo "$1"
  printf '  %-22s %9s %9s %9s %9s\n' "" "median" "mean" "min" "max"
  printf '  %-22s %7.1fms %7.1fms %7.1fms %7.1fms\n' "zembra" "$gmed" "$gmean" "$gmin" "$gmax"
  printf '  %-22s %7.1fms %7.1fms %7.1fms %7.1fms\n' "bare Qt Quick window" "$bmed" "$bmean" "$bmin" "$bmax"
  awk -v gm="$gmed" -v bm="$bmed" -v ga="$gmean" -v ba="$bmean" \
    'BEGIN { printf "  %-22s %8.2fx %8.2fx\n", "ratio", gm / bm, ga / ba }'
}
echo "cold start, $runs alternating pairs, ${pin[*]:-unpinned}, QT_QPA_PLATFORM=offscreen (software rendering)"
report "launch to the first frame on screen:" gameFrame bareFrame
report "launch to the end of the process (the frame, then quitting):" gameEnd bareEnd
