#!/usr/bin/env bash
# The memory benchmark both ways the game draws: offscreen (the software scene graph) and in a real
# window under Xvfb (xcb, OpenGL through Mesa's llvmpipe). Arguments go to bench_memory
# (e.g. "packs 200"); without any it runs packs 200, matches 50 and collection 3 in each.
# Usage: bench/memory.sh [args]   (from the build folder)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
export HOME="$tmp" XDG_CACHE_HOME="$tmp/cache" XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset QT_QUICK_BACKEND

echo "== offscreen, software scene graph"
QT_QPA_PLATFORM=offscreen "$here/bench_memory" "$@"

if command -v xvfb-run >/dev/null 2>&1; then
  echo "== xcb under Xvfb, OpenGL (llvmpipe)"
  QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$here/bench_memory" "$@"
else
  echo "(xvfb-run not found: scripts/installPackages.sh installs xvfb)"
fi
