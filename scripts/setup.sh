#!/usr/bin/env bash
# Installs what the build needs on Debian 12 (only the missing packages) and configures and builds the game.
# Usage: scripts/setup.sh [build-dir]   (default: build)
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$top/build}"

"$top/scripts/installPackages.sh"

jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}"
cmake --build "$build" -j "$jobs"
