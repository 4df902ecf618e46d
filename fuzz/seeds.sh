#!/usr/bin/env bash
# Writes the seed corpora of the fuzz targets from the delivered data into <build>/fuzz/seeds/<target>:
# the content/ JSON files, the reward texts of the challenges, the catalogue's rows, the generated
# pictures (and some cut short or lying about their size), hand-over and markup examples.
# Usage: fuzz/seeds.sh <build dir>     (the build dir holds data/players19.db and generated/)
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:?usage: fuzz/seeds.sh <build dir>}" && pwd)"
out="$build/fuzz/seeds"
rm -rf "$out"
mkdir -p "$out"/{fuzzPackInventory,fuzzRewardList,fuzzHandOver,fuzzSettingsReaders,fuzzRichText,fuzzFormation,fuzzChallengeLayout,fuzzCatalogueRow,fuzzPicture}
us=$'\x1f'
n=0
seed() { # seed <target> <text>
  n=$((n + 1))
  printf '%s' "$2" > "$out/$1/s$n"
}

# formation templates and challenge layouts as delivered
for f in "$top"/content/Formations/*.json; do cp "$f" "$out/fuzzFormation/$(basename "$f")"; done
for f in "$top"/content/Sbc/Prefabs/*.json; do
  cp "$f" "$out/fuzzChallengeLayout/$(basename "$f")"
  cp "$f" "$out/fuzzFormation/sbc-$(basename "$f")"
done

# the reward texts of the challenges and the catalogue (players, coins, packs), the daily gift list
python3 - "$top" "$out/fuzzRewardList" <<'PY'
import json, pathlib, sys
top, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
found = []
def walk(node):
    if isinstance(node, dict):
        r = node.get("rewards")
        if isinstance(r, dict):
            found.append("\x1f".join(str(r.get(k, "")) for k in ("players", "coins", "packs")))
        for v in node.values():
            walk(v)
    elif isinstance(node, list):
        for v in node:
            walk(v)
for f in sorted((top / "content").rglob("*.json")):
    walk(json.loads(f.read_text()))
for i, text in enumerate(sorted(set(found))):
    (out / f"reward{i}").write_text(text)
PY
seed fuzzRewardList "1000/1:1/2500/3:1/10:1/102:2/r1"
seed fuzzRewardList "r12/i3${us}5000${us}3:2/102:1"
seed fuzzRewardList "x0/r/${us} 12 ${us}3:0/3:101/:1/999:1"

# the pack inventory "myPacks"
seed fuzzPackInventory "102:102:30${us}102"
seed fuzzPackInventory "1:2:3:1${us}1"
seed fuzzPackInventory "${us}7"
seed fuzzPackInventory "::a:${us}"

# hand-over texts
seed fuzzHandOver "Zembra FC:87:83"
seed fuzzHandOver "Zembra FC"
seed fuzzHandOver "Old:Boys:-3:999999999"
seed fuzzHandOver "Zembra FC:2:Vale Rovers:1"
seed fuzzHandOver 'Old\:Boys:2:Back\\slash:0'
seed fuzzHandOver "A:B:1:C:D:2"
seed fuzzHandOver "Zembra FC${us}Vale Rovers"

# what the screens leave for each other: squad names and challenge ids
seed fuzzSettingsReaders "My Squad"
seed fuzzSettingsReaders "sbc1"
seed fuzzSettingsReaders "x' OR '1'='1"
seed fuzzSettingsReaders "../Formations/4-4-2"
seed fuzzSettingsReaders "other"

# colour markup
seed fuzzRichText "x<color=yellow>2</color>"
seed fuzzRichText "<color=#ffff00ff>+5</color> rating"
seed fuzzRichText "<color=#f0fa>a<color=red>b</color></color>"
seed fuzzRichText "</color><color=javascript:x><b>bold</b>&amp;"
seed fuzzRichText $'line\none<color=#12345>'

# catalogue rows, their fields as the catalogue holds them
db="$build/data/players19.db"
if [ -f "$db" ]; then
  i=0
  for t in RARE INFORM; do
    (sqlite3 -separator "$us" "$db" "SELECT * FROM \"$t\" LIMIT 3" 2>/dev/null || true) | while IFS= read -r line; do
      i=$((i + 1))
      printf '%s' "${line#*$us}" > "$out/fuzzCatalogueRow/$t$i"
    done
  done
fi
seed fuzzCatalogueRow "Name${us}99${us}ST${us}1${us}2${us}3${us}4${us}5${us}6${us}7${us}8${us}9${us}10${us}1"
seed fuzzCatalogueRow "${us}${us}${us}"

# pictures: two slot bytes, then the file; a few generated ones, cut short ones and ones whose
# header claims sides far beyond the limit
pics=()
while IFS= read -r p; do pics+=("$p"); done < <(find "$build/generated" -name '*.png' -size -64k 2>/dev/null | sort | head -8)
k=0
for p in "${pics[@]}"; do
  k=$((k + 1))
  { printf '\x50\x78'; cat "$p"; } > "$out/fuzzPicture/pic$k"
  { printf '\x50\x78'; head -c 200 "$p"; } > "$out/fuzzPicture/cut$k"
done
python3 - "$out/fuzzPicture" <<'PY'
import struct, sys, zlib, pathlib
out = pathlib.Path(sys.argv[1])
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
def png(w, h, rows):
    head = struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
slot = b"\x50\x78"
(out / "png-small").write_bytes(slot + png(4, 4, b"".join(b"\0" + b"\x80" * 12 for _ in range(4))))
(out / "png-huge").write_bytes(slot + png(60000, 60000, b"\0" * 64))
(out / "png-wide").write_bytes(slot + png(4097, 1, b"\0" + b"\0" * 3 * 4097))
(out / "bmp-huge").write_bytes(slot + b"BM" + struct.pack("<IHHI", 70, 0, 0, 54) + struct.pack("<IiiHHIIiiII", 40, 30000, 30000, 1, 24, 0, 0, 0, 0, 0, 0) + b"\0" * 16)
(out / "ppm-huge").write_bytes(slot + b"P6\n40000 40000\n255\n" + b"\0" * 32)
(out / "ppm-small").write_bytes(slot + b"P6\n2 2\n255\n" + b"\xff\0\0" * 4)
(out / "gif-huge").write_bytes(slot + b"GIF89a" + struct.pack("<HH", 65535, 65535) + b"\0\0\0;")
(out / "jpeg-head").write_bytes(slot + b"\xff\xd8\xff\xc0\x00\x11\x08\xff\xff\xff\xff\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xff\xd9")
PY

for d in "$out"/*; do echo "$(basename "$d"): $(ls "$d" | wc -l) seeds"; done
