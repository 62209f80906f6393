#!/bin/bash
# glyphkit convert beside the programs that do the same jobs, each in one
# process, timed with hyperfine in one run: BDF -> OTB (fonttosfnt),
# BDF -> PSF (bdf2psf), PCF -> BDF (pcf2bdf), TTF -> BDF (otf2bdf) and
# BDF -> TTF (FontForge drawing each pixel as a square, fontforge_pixel_ttf.py),
# on Terminus 16 (Debian's ter-u16n ISO 8859-2 PCF) and on a whole font (the
# 14 x 17 font of make_bench_font, every glyph inked). Then the sizes of the
# files: the one-colour TTF against FontForge's, the OTB against fonttosfnt's.
#
#   bench/glyphkit/measure_peers.sh [BUILD_DIR] [RUNS]
#
# Goals: every job within 1 x its peer's time (the medians, which a machine
# busy with other work spoils least); the TTF within 1.1 x
# FontForge's size and the OTB within 1.2 x fonttosfnt's. Prints Markdown
# tables with the ratios; exit status 1 when a goal is missed, 2 when a tool
# is missing. The peers are Debian packages: the script names the apt-get
# line for those that are not installed.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$repo/build/test}")
runs=${2:-100}
glyphkit=$build/glyphkit/glyphkit
make_font=$build/bench/glyphkit/make_bench_font
source "$repo/bench/glyphkit/bench_setup.sh"
bench_needs measure_peers "$glyphkit" "$make_font"
"$repo/tools/ensure-packages.sh" hyperfine xfonts-utils console-setup pcf2bdf otf2bdf \
  python3-fontforge xfonts-terminus || exit 2
terminus=/usr/share/fonts/X11/misc/ter-u16n_iso-8859-2.pcf.gz
pixel_ttf="/usr/bin/python3 $repo/bench/glyphkit/fontforge_pixel_ttf.py"
sets=/usr/share/bdf2psf/fontsets/Lat2.256+/usr/share/bdf2psf/useful.set
equivalents=/usr/share/bdf2psf/standard.equivalents

bench_work_dir peers

# The sources, each job's peer and glyphkit reading the same file: Terminus
# as Debian ships it (unpacked) and as pcf2bdf writes it out; the whole font
# as glyphkit's BDF, bdftopcf's PCF of that, and glyphkit's TrueType font.
gzip -dc "$terminus" >t16.pcf
pcf2bdf -o t16.bdf t16.pcf
"$glyphkit" convert t16.pcf t16.ttf --format ttf --colour off >/dev/null 2>&1
"$make_font" whole.fon
"$glyphkit" export whole.fon whole.bdf --format bdf
bdftopcf -o whole.pcf whole.bdf
"$glyphkit" export whole.fon whole.ttf --format ttf --colour off

commands=()
names=()
add_job() {  # NAME PEER GLYPHKIT
  names+=("$1")
  commands+=("$2" "$3")
}
for font in t16 whole; do
  size=16
  [ "$font" = whole ] && size=17
  add_job "$font: BDF -> OTB vs fonttosfnt" "fonttosfnt -o peer.otb $font.bdf" \
    "$glyphkit convert $font.bdf ours.otb --format otb"
  add_job "$font: BDF -> PSF vs bdf2psf" "bdf2psf --fb $font.bdf $equivalents $sets 512 peer.psf" \
    "$glyphkit convert $font.bdf ours.psf --format psf"
  add_job "$font: PCF -> BDF vs pcf2bdf" "pcf2bdf -o peer.bdf $font.pcf" \
    "$glyphkit convert $font.pcf ours.bdf --format bdf"
  add_job "$font: TTF -> BDF vs otf2bdf" "otf2bdf -p $size -r 72 -o peer.bdf $font.ttf" \
    "$glyphkit convert $font.ttf ours.bdf --format bdf --size $size"
  add_job "$font: BDF -> TTF vs FontForge" "$pixel_ttf $font.bdf peer.ttf" \
    "$glyphkit convert $font.bdf ours.ttf --format ttf --colour off"
done
# Every command once first: a command that fails stops the benchmark here.
for command in "${commands[@]}"; do
  # shellcheck disable=SC2086  # each command is words, as hyperfine takes it
  $command >/dev/null 2>&1 || {
    # otf2bdf ends with 1 when it has converted the font
    [[ $command == otf2bdf* ]] || { echo "measure_peers: $command failed" >&2; exit 2; }
  }
done
hyperfine -N -i --warmup 10 --runs "$runs" --export-json times.json "${commands[@]}" >/dev/null

# The files of each pair, for their sizes.
fonttosfnt -o t16-peer.otb t16.bdf
"$glyphkit" convert t16.bdf t16-ours.otb --format otb >/dev/null
fonttosfnt -o whole-peer.otb whole.bdf
"$glyphkit" convert whole.bdf whole-ours.otb --format otb >/dev/null
$pixel_ttf t16.bdf t16-peer.ttf >/dev/null 2>&1
"$glyphkit" convert t16.bdf t16-ours.ttf --format ttf --colour off >/dev/null
$pixel_ttf whole.bdf whole-peer.ttf >/dev/null 2>&1
"$glyphkit" convert whole.bdf whole-ours.ttf --format ttf --colour off >/dev/null

/usr/bin/python3 - "${names[@]}" <<'PY'
import json, os, sys
names = sys.argv[1:]
results = json.load(open("times.json"))["results"]
missed = 0
print("| job (median of the runs) | peer | glyphkit convert | × peer |")
print("|:---|---:|---:|---:|")
for i, name in enumerate(names):
    peer, ours = results[2 * i]["median"], results[2 * i + 1]["median"]
    missed += ours > peer
    print(f"| {name} | {peer * 1000:.2f} ms | {ours * 1000:.2f} ms | {ours / peer:.2f} |")
print()
print("| file | peer's | glyphkit's | × peer | goal |")
print("|:---|---:|---:|---:|---:|")
for font in ("t16", "whole"):
    for kind, peer_name, goal in (("otb", "fonttosfnt", 1.2), ("ttf", "FontForge", 1.1)):
        peer, ours = (os.path.getsize(f"{font}-{who}.{kind}") for who in ("peer", "ours"))
        missed += ours > goal * peer
        print(f"| {font}: {kind.upper()} vs {peer_name} | {peer} B | {ours} B | "
              f"{ours / peer:.2f} | {goal} |")
print()
print("goals met" if not missed else f"goals missed: {missed}")
sys.exit(1 if missed else 0)
PY
