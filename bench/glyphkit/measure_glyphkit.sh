#!/bin/bash
# Each glyphkit command on a 14 x 17 font, timed with hyperfine in one run
# beside the floor of starting a process that does nothing (a C++ main that
# returns 0), against the goal: every command within 2 x the floor.
#
#   bench/glyphkit/measure_glyphkit.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR (default build/test) is a build with the benchmarks. The files
# are written in a directory on /dev/shm where there is one, so that the
# figures are the program's and not the disk's (a saved file is synced);
# GLYPHKIT_BENCH_DIR names another directory (a disk) to measure there.
# Prints a Markdown table; exit status 1 when a command misses the goal.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$repo/build/test}")
runs=${2:-300}
glyphkit=$build/glyphkit/glyphkit
floor=$build/bench/glyphkit/do_nothing
make_font=$build/bench/glyphkit/make_bench_font
source "$repo/bench/glyphkit/bench_setup.sh"
bench_needs measure_glyphkit "$glyphkit" "$floor" "$make_font"
command -v hyperfine >/dev/null || { echo "measure_glyphkit: hyperfine is missing" >&2; exit 2; }

bench_work_dir bench
"$make_font" font.fon
"$glyphkit" sheet font.fon sheet.bmp
"$glyphkit" sheet font.fon sheet.png

commands=(
  "$floor"
  "$glyphkit info font.fon"
  "$glyphkit info font.fon --json"
  "$glyphkit cut sheet.bmp cut.fon -w 14 -h 17"
  "$glyphkit cut sheet.png cut.fon -w 14 -h 17 --palette-out cut.pal"
  "$glyphkit sheet font.fon out.png"
  "$glyphkit sheet font.fon out.bmp"
  "$glyphkit render font.fon out.png Zeměpis,_z_ní_piš. Ahoj,_světe!"
  "$glyphkit export font.fon game --format bmfont"
  "$glyphkit export font.fon font.bdf --format bdf"
  "$glyphkit export font.fon font.h --format c"
  "$glyphkit export font.fon mono.ttf --format ttf --colour off"
  "$glyphkit export font.fon colour.ttf --format ttf --colour on"
  "$glyphkit export font.fon mono.woff2 --format woff2 --colour off"
  "$glyphkit export font.fon font.otb --format otb"
  "$glyphkit export font.fon font.psf --format psf"
)
hyperfine -N --warmup 30 --runs "$runs" --export-json times.json "${commands[@]}" >/dev/null

/usr/bin/python3 - "$floor" "$glyphkit" <<'PY'
import json, sys
floor_path, glyphkit = sys.argv[1], sys.argv[2]
results = json.load(open("times.json"))["results"]
floor = results[0]["mean"]
print("| command | mean | stddev | × floor |")
print("|:---|---:|---:|---:|")
missed = 0
for r in results:
    name = r["command"].replace(glyphkit, "glyphkit").replace(floor_path, "do-nothing C++ main")
    ratio = r["mean"] / floor
    missed += ratio > 2
    print(f"| `{name}` | {r['mean'] * 1000:.2f} ms | {r['stddev'] * 1000:.2f} ms | {ratio:.2f} |")
print()
print("goal met: every command within 2 x the floor" if not missed
      else f"goal missed by {missed} command(s)")
sys.exit(1 if missed else 0)
PY
