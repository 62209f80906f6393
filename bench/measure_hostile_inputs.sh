#!/bin/bash
# What two inputs that once cost without bound cost now, against their goals:
#  - glyphkit cut of a 782 KB palette PNG carrying 100 zTXt chunks of 8 MiB of
#    text each: at most 64 MiB peak resident memory and 2 s;
#  - glyphplay of a script of ten `wait 100000000` lines (a billion virtual
#    ms, under --max-virtual-ms 2000000000) on glyphora: at most 2 s.
#
#   bench/measure_hostile_inputs.sh [BUILD_DIR]
#
# BUILD_DIR (default build/test) holds glyphkit and glyphplay. Prints a
# Markdown table (the median of 5 runs); exit status 1 when a goal is missed.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$repo/build/test}")
glyphkit=$build/glyphkit/glyphkit
glyphplay=$build/tools/glyphplay
for file in "$glyphkit" "$glyphplay"; do
  [ -x "$file" ] || { echo "measure_hostile_inputs: $file is not built" >&2; exit 2; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/hostile-inputs-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

/usr/bin/python3 - <<'PY'
import struct, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
w, h = 60, 28
pixels = b"".join(b"\0" + bytes((x + y) % 4 for x in range(w)) for y in range(h))
text = b"Comment\0\0" + zlib.compress(b"\0" * ((8 << 20) - (64 << 10)), 9)  # under libpng's cap
parts = [chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 3, 0, 0, 0)), chunk(b"PLTE", bytes(12))]
parts += [chunk(b"zTXt", text)] * 100
parts += [chunk(b"IDAT", zlib.compress(pixels)), chunk(b"IEND", b"")]
open("flood.png", "wb").write(b"\x89PNG\r\n\x1a\n" + b"".join(parts))
PY
for _ in $(seq 10); do echo "wait 100000000"; done >long-waits.txt

# measure NAME COMMAND...: the median of 5 runs' seconds and peak KiB; a
# run that fails ends the measurement.
measure() {
  local name=$1
  shift
  for _ in 1 2 3 4 5; do
    /usr/bin/time -f '%e %M' -o run.txt "$@" >/dev/null 2>err.txt ||
      { echo "measure_hostile_inputs: $name failed: $(cat err.txt)" >&2; exit 2; }
    cat run.txt
  done | sort -n | sed -n 3p | { read -r seconds kib; echo "$name $seconds $kib"; }
}
{
  measure flood "$glyphkit" cut flood.png flood.fon -w 3 -h 4
  measure waits "$glyphplay" --max-virtual-ms 2000000000 glyphora long-waits.txt
} >figures.txt

/usr/bin/python3 - "$(stat -c %s flood.png)" <<'PY'
import sys
size = int(sys.argv[1])
figures = {name: (float(s), int(k)) for name, s, k in (line.split() for line in open("figures.txt"))}
rows = [
    (f"glyphkit cut of a {size // 1000} KB PNG of 100 zTXt chunks", "flood", 2.0, 64 * 1024),
    ("glyphplay glyphora, 10 × `wait 100000000`", "waits", 2.0, None),
]
missed = 0
print("| run | real time | peak memory | goal |")
print("|:---|---:|---:|:---|")
for what, name, seconds_goal, kib_goal in rows:
    seconds, kib = figures[name]
    ok = seconds <= seconds_goal and (kib_goal is None or kib <= kib_goal)
    missed += not ok
    goal = f"≤ {seconds_goal:g} s" + (f", ≤ {kib_goal // 1024} MiB" if kib_goal else "")
    print(f"| {what} | {seconds:.2f} s | {kib / 1024:.1f} MiB | {goal} {'met' if ok else 'MISSED'} |")
sys.exit(1 if missed else 0)
PY
