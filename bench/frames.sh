#!/usr/bin/env bash
# Every screen's frame benchmark, the ways a player's screen draws: offscreen (the software scene
# graph), and in a real X window (Xvfb, OpenGL through Mesa's llvmpipe) with the threaded render
# loop and with the basic one. Each run, and the X server with it, is pinned to the same cores.
# Prints one table of every figure line the benchmarks print (frameFigures.h): benchmark and
# figure, platform/loop, count, p50, p99, max and the frames over 33 ms and over 50 ms.
# Usage: bench/frames.sh [cores] [benchmark ...]   (from the build folder; defaults: cores 0,1 and
# every screen benchmark of bench/screenBenches.txt)
#   ZEMBRA_BENCH_DISPLAY=:71   the X display to start Xvfb on (default: the first free from :90)
#   ZEMBRA_BENCH_LOGS=folder   keep each run's whole output there (default: a folder removed at the end)
#   ZEMBRA_BENCH_WAYS="offscreen xcb/threaded xcb/basic"   the ways to run (default: all three)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cores="${1:-0,1}"
shift || true
benches=("$@")
if ((${#benches[@]} == 0)); then
  mapfile -t benches < <(grep -v '^[[:space:]]*$' "$here/screenBenches.txt")
fi
ways=(${ZEMBRA_BENCH_WAYS:-offscreen xcb/threaded xcb/basic})

tmp="$(mktemp -d)"
xpid=""
cleanup() {
  if [[ -n "$xpid" ]]; then kill "$xpid" 2>/dev/null || true; wait "$xpid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
logs="${ZEMBRA_BENCH_LOGS:-$tmp/logs}"
mkdir -p "$logs"
export HOME="$tmp" XDG_CACHE_HOME="$tmp/cache" XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset QT_QUICK_BACKEND QSG_RENDER_LOOP

pin=()
if command -v taskset >/dev/null 2>&1 && taskset -c "$cores" true 2>/dev/null; then
  pin=(taskset -c "$cores")
else
  echo "(taskset not available: running unpinned)" >&2
fi

startX() {
  command -v Xvfb >/dev/null 2>&1 || { echo "(Xvfb not found: scripts/installPackages.sh installs xvfb)" >&2; return 1; }
  local display="${ZEMBRA_BENCH_DISPLAY:-}"
  if [[ -z "$display" ]]; then
    for n in $(seq 90 199); do
      [[ -e "/tmp/.X$n-lock" || -e "/tmp/.X11-unix/X$n" ]] || { display=":$n"; break; }
    done
  fi
  "${pin[@]}" Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
  xpid=$!
  for _ in $(seq 100); do
    [[ -e "/tmp/.X11-unix/X${display#:}" ]] && { export DISPLAY="$display"; return 0; }
    kill -0 "$xpid" 2>/dev/null || break
    sleep 0.05
  done
  echo "(Xvfb did not start on $display: $(cat "$tmp/xvfb.log"))" >&2
  return 1
}

# one benchmark one way: its figure lines as "figure<TAB>n<TAB>p50<TAB>p99<TAB>max<TAB>over33<TAB>over50"
runOne() {
  local bench="$1" way="$2" log="$logs/$1.${2//\//-}.log" status=0
  case "$way" in
    offscreen) QT_QPA_PLATFORM=offscreen "${pin[@]}" "$here/$bench" >"$log" 2>&1 || status=$? ;;
    xcb/*) QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 QSG_RENDER_LOOP="${way#xcb/}" \
             "${pin[@]}" "$here/$bench" >"$log" 2>&1 || status=$? ;;
  esac
  sed -nE 's/^(.*[^ ]) +n=([0-9]+) +p50 +([0-9.]+) ms +p90 +([0-9.]+) ms +p99 +([0-9.]+) ms +max +([0-9.]+) ms +over 33 ms ([0-9]+) +over 50 ms ([0-9]+)$/\1\t\2\t\3\t\5\t\6\t\7\t\8/p' "$log"
  ((status == 0)) || printf '(exit %d, see %s)\t-\t-\t-\t-\t-\t-\n' "$status" "$log"
}

haveX=0
for way in "${ways[@]}"; do [[ "$way" == xcb/* ]] && haveX=1; done
if ((haveX)) && ! startX; then
  ways=(offscreen)
fi

rows=()
for bench in "${benches[@]}"; do
  [[ -x "$here/$bench" ]] || { echo "(no $here/$bench: build it first)" >&2; continue; }
  for way in "${ways[@]}"; do
    echo "(running $bench, $way)" >&2
    while IFS=$'\t' read -r figure rest; do
      rows+=("$bench: $figure"$'\t'"$way"$'\t'"$rest")
    done < <(runOne "$bench" "$way")
  done
done

echo "screen frames, ${pin[*]:-unpinned}$( ((haveX)) && echo ", Xvfb ${DISPLAY:-} pinned alike, LIBGL_ALWAYS_SOFTWARE=1 (llvmpipe)")"
width=17
for row in "${rows[@]}"; do
  name="${row%%$'\t'*}"
  ((${#name} > width)) && width=${#name}
done
line='%-*s  %-13s %6s %8s %8s %8s %5s %5s\n'
printf "$line" "$width" "benchmark: figure" "platform/loop" "n" "p50" "p99" "max" ">33" ">50"
for row in "${rows[@]}"; do
  IFS=$'\t' read -r name way n p50 p99 max over33 over50 <<<"$row"
  printf "$line" "$width" "$name" "$way" "$n" "$p50" "$p99" "$max" "$over33" "$over50"
done
[[ -n "${ZEMBRA_BENCH_LOGS:-}" ]] && echo "(each run's whole output: $logs)"
exit 0
