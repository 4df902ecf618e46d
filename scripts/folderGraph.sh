#!/usr/bin/env bash
# The folder-import graph of src/: one line "from -> to (n)" for each pair of folders where a file of
# the first includes ("...") a file of the second, n the number of such includes. A layered tree has
# no pair both ways and no line from a folder to one listed after it in src/CMakeLists.txt.
set -u
cd "$(dirname "${BASH_SOURCE[0]}")/../src"
find . \( -name '*.h' -o -name '*.cpp' \) | sed 's|^\./||' | sort | while read -r f; do
  grep -ho '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*"' "$f" | sed 's/.*"\(.*\)"/\1/' | while read -r inc; do
    if [ -f "$inc" ]; then to=$(dirname "$inc")
    elif [ -f "$(dirname "$f")/$inc" ]; then to=$(dirname "$f")
    else continue; fi
    from=$(dirname "$f")
    if [ "$from" != "$to" ]; then echo "$from -> $to"; fi
  done
done | sort | uniq -c | awk '{print $2, $3, $4, "(" $1 ")"}'
