#!/usr/bin/env bash
# scripts/screenshots.sh BUILD OUT [JOBS]: runs every test of BUILD alone, JOBS at once (10), each
# saving its screenshots into OUT/<test name>/, its log beside it and its exit status in OUT/rc.txt.
# Compare two such folders with scripts/compareScreenshots.sh.
set -u
build=$(cd "$1" && pwd); out=$2; jobs=${3:-10}
mkdir -p "$out"; out=$(cd "$out" && pwd)
export QT_QPA_PLATFORM=offscreen
scratch=$(mktemp -d); trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/runtime" "$scratch/cache"; chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" XDG_CACHE_HOME="$scratch/cache"
ctest --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: //p' > "$out/tests.txt"
: > "$out/rc.txt"
one() {
  mkdir -p "$out/$1"
  ZEMBRA_SCREENSHOTS="$out/$1" ctest --test-dir "$build" -R "^$1\$" > "$out/$1.log" 2>&1
  echo "$1 rc=$?" >> "$out/rc.txt"
}
export -f one; export build out
xargs -P "$jobs" -I{} bash -c 'one {}' < "$out/tests.txt"
grep -v 'rc=0$' "$out/rc.txt" || echo "every test passed"
