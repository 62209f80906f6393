#!/bin/bash
# What inputs that once cost without bound cost now, against their goals:
#  - glyphkit cut of a 782 KB palette PNG carrying 100 zTXt chunks of 8 MiB of
#    text each: at most 64 MiB peak resident memory and 2 s;
#  - glyphplay of a script of ten `wait 100000000` lines (a billion virtual
#    ms, under --max-virtual-ms 2000000000) on glyphora: at most 2 s;
#  - the imports of fonts of a few kilobytes that claim gigabytes, each by
#    glyphkit import and by glyphora's LOAD through glyphplay, at most 64 MiB
#    and 2 s: a 65 KB .psf.gz of 67,108,800 glyphs of 1 x 1 (refused: it
#    unpacks past 16 MiB), a .psf.gz of 16,000,000 such glyphs (the most that
#    limit lets in), a BMFont of 137 page lines naming one 8000 x 8000 PNG, and
#    a 1 MB .fnt.gz of 200,000 page lines and 120,000 char lines, a BMFont
#    whose 138 chars of 200 x 200 lie on an 8000 x 8000 true-colour page of a
#    different colour at every pixel, and a BMFont of 90 chars on a 540 KB
#    RLE8 BMP page of 16384 x 4096 (runs of 255 pixels).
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

/usr/bin/python3 - <<'PY'
import gzip, struct, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
def png(width, height, row_of):
    packer = zlib.compressobj(9)
    data = b"".join(packer.compress(b"\0" + row_of(y)) for y in range(height)) + packer.flush()
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", data) + chunk(b"IEND", b""))
def psf_gz(name, count):
    with gzip.open(name, "wb", 9) as out:
        out.write(struct.pack("<8I", 0x864AB572, 0, 32, 0, count, 1, 1, 1))
        block = b"\x80" * (1 << 20)
        while count:
            out.write(block[:min(count, len(block))])
            count -= min(count, len(block))
psf_gz("claims.psf.gz", 67_108_800)
psf_gz("many.psf.gz", 16_000_000)
side = 8000
flat = bytes([200, 100, 50, 255]) * side
open("flat_0.png", "wb").write(png(side, side, lambda y: flat))
head = 'info face="x" unicode=1\ncommon lineHeight=8 base=8 pages=%d\n'
char = "char id=%d x=%d y=%d width=%d height=%d xoffset=0 yoffset=0 xadvance=8 page=%d\n"
open("pages.fnt", "w").write(head % 137 + "".join(f'page id={i} file="flat_0.png"\n' for i in range(137))
                             + "".join(char % (33 + i % 90, 40 * i, 0, 8, 8, i) for i in range(137)))
# Every pixel a colour of its own along a row; the rows differ too.
open("colours_0.png", "wb").write(png(side, side, lambda y: b"".join(
    bytes((x & 255, (x >> 8) * 8 + (y & 7), y & 255, 255)) for x in range(side)) if y < 1400 else flat))
# 1 MB of gzip: 200,000 page lines naming pages that do not exist, then
# char lines on the one that does.
lines = head % 1 + 'page id=0 file="flat_0.png"\n'
lines += "".join(f'page id={i} file="p{i}.png"\n' for i in range(1, 200_000))
lines += "".join(char % (65 + j % 26, 8 * (j % 26), 0, 8, 8, 0) for j in range(120_000))
open("lines.fnt.gz", "wb").write(gzip.compress(lines.encode(), 9))
open("colours.fnt", "w").write(head % 1 + 'page id=0 file="colours_0.png"\n' + "".join(
    char % (32 + i, (i % 20) * 200, (i // 20) * 200, 200, 200, 0) for i in range(138)))
# Every row of the BMP page runs of 255 pixels of one colour each, the chars
# on one row near its top.
width, height = 16384, 4096
row = b"".join(bytes([min(255, width - x), 1 + x // 255 % 7]) for x in range(0, width, 255))
rle = (row + b"\0\0") * height + b"\0\1"
palette = bytes(v for i in range(256) for v in (i, i, i, 0))
info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 1, len(rle), 2835, 2835, 256, 0)
offset = 14 + len(info) + len(palette)
open("rle_0.bmp", "wb").write(b"BM" + struct.pack("<IHHI", offset + len(rle), 0, 0, offset) + info
                              + palette + rle)
open("rle.fnt", "w").write(head % 1 + 'page id=0 file="rle_0.bmp"\n' + "".join(
    char % (33 + i, 8 * i, 40, 8, 8, 0) for i in range(90)))
PY
# load NAME: a glyphplay script that closes glyphora's banner and loads NAME.
# shellcheck source=../tests/editor/glyphora_steps.sh
source "$repo/tests/editor/glyphora_steps.sh"
load() {
  steps_close_banner
  steps_load Font "$1"
  echo "settle 100000"
}
for name in claims.psf.gz many.psf.gz pages.fnt lines.fnt.gz colours.fnt rle.fnt; do
  load "$name" >"load-$name.txt"
done

# measure NAME COMMAND...: the median of 5 runs' seconds and peak KiB; a
# run that fails ends the measurement.
measure() {
  local name=$1
  shift
  for _ in 1 2 3 4 5; do
    # A refused import ends glyphkit with 1; anything else is a failure.
    local status=0
    /usr/bin/time -f '%e %M' -o run.txt "$@" >/dev/null 2>err.txt || status=$?
    [ "$status" -le 1 ] ||
      { echo "measure_hostile_inputs: $name failed ($status): $(cat err.txt)" >&2; exit 2; }
    tail -n 1 run.txt
  done | sort -n | sed -n 3p | { read -r seconds kib; echo "$name $seconds $kib"; }
}
{
  measure flood "$glyphkit" cut flood.png flood.fon -w 3 -h 4
  measure waits "$glyphplay" --max-virtual-ms 2000000000 glyphora long-waits.txt
  for name in claims.psf.gz many.psf.gz pages.fnt lines.fnt.gz colours.fnt rle.fnt; do
    measure "import-$name" "$glyphkit" import "$name" out.fon --crop
    measure "load-$name" "$glyphplay" glyphora "load-$name.txt"
  done
} >figures.txt

/usr/bin/python3 - "$(stat -c %s flood.png)" "$(stat -c %s rle_0.bmp)" <<'PY'
import sys
size, rle_size = int(sys.argv[1]), int(sys.argv[2])
figures = {name: (float(s), int(k)) for name, s, k in (line.split() for line in open("figures.txt"))}
rows = [
    (f"glyphkit cut of a {size // 1000} KB PNG of 100 zTXt chunks", "flood", 2.0, 64 * 1024),
    ("glyphplay glyphora, 10 × `wait 100000000`", "waits", 2.0, None),
]
sources = {
    "claims.psf.gz": "a 65 KB .psf.gz claiming 67,108,800 glyphs",
    "many.psf.gz": "a .psf.gz of 16,000,000 glyphs",
    "pages.fnt": "a BMFont of 137 pages naming one 8000 × 8000 PNG",
    "lines.fnt.gz": "a 1 MB .fnt.gz of 200,000 page lines and 120,000 char lines",
    "colours.fnt": "a BMFont of 138 chars of 200 × 200 on an 8000 × 8000 true-colour page",
    "rle.fnt": f"a BMFont of 90 chars on a {rle_size // 1000} KB RLE8 BMP page of 16384 × 4096",
}
for source, what in sources.items():
    rows.append((f"glyphkit import of {what}", f"import-{source}", 2.0, 64 * 1024))
    rows.append((f"glyphora's LOAD (glyphplay) of {what}", f"load-{source}", 2.0, 64 * 1024))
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
