#!/usr/bin/env bash
# scripts/compareScreenshots.sh A[,A2...] B[,B2...]: folders made by scripts/screenshots.sh. A shot
# counts as the same when some run of the first list and some run of the second match to the pixel
# (ImageMagick's compare); the shots that never do are listed, each saying whether it differs between
# the runs of one list too (animations, toasts, a caret), which no comparison can hold still.
set -u
IFS=, read -r -a as <<< "$1"; IFS=, read -r -a bs <<< "$2"
same() { [ -f "$1" ] && [ -f "$2" ] && [ "$(compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1)" = "0" ]; }
stable() { local s=$1; shift; local first=$1; shift; for r in "$@"; do same "$first/$s" "$r/$s" || return 1; done; }
n=0; kept=0
while read -r shot; do
  n=$((n + 1)); found=
  for a in "${as[@]}"; do for b in "${bs[@]}"; do same "$a/$shot" "$b/$shot" && found=1 && break 2; done; done
  if [ -n "$found" ]; then kept=$((kept + 1)); continue; fi
  sa=varies; stable "$shot" "${as[@]}" && sa=stable
  sb=varies; stable "$shot" "${bs[@]}" && sb=stable
  echo "differs: $shot (first runs $sa, second runs $sb)"
done < <(cd "${as[0]}" && find . -name '*.png' | sed 's|^\./||' | sort)
echo "$kept of $n shots the same"
