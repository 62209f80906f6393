#!/bin/bash
# The window PC's footprint under Xvfb, against its targets: the window mapped
# at most 30 ms after start, 0.0 % of a core while the program waits for
# input in a polling loop (over 10 s), at most 16 MiB peak resident memory,
# and a press answered on screen within one frame.
#
#   bench/measure_window.sh [PROGRAM [X Y]]
#
# PROGRAM (default: the window probe of the tests) is started in a private
# X server; it must open its window at start and answer a left press at
# screen pixel (X, Y) (default 100, 60) by changing the window. BUILD_DIR
# (default build) is a build with the benchmarks, which holds the meter
# bench/window/window_footprint and the probe tests/window/window_probe.
set -u
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$repo/build}
meter=$build/bench/window/window_footprint
program=${1:-$build/tests/window/window_probe}
press_x=${2:-100}
press_y=${3:-60}
for file in "$meter" "$program"; do
  [ -x "$file" ] || { echo "measure_window: $file is not built (BUILD_DIR=$build)" >&2; exit 2; }
done
source "$repo/tests/window/xvfb_harness.sh"
xvfb_start || exit 2

figures=$XVFB_TMP/figures
"$meter" --idle-seconds 10 --press "$press_x" "$press_y" "$program" >"$figures" || exit 2
figure() { awk -v name="$1" '$1 == name { print $2 }' "$figures"; }

frame_ms=16.7
failures=0
report() {  # what, value, unit, target text, pass (0/1)
  local verdict=ok
  [ "$5" = 1 ] || { verdict=MISSED; failures=$((failures + 1)); }
  printf '%-26s %10s %-4s  target %-12s %s\n' "$1" "$2" "$3" "$4" "$verdict"
}
within() { awk -v v="$1" -v limit="$2" 'BEGIN { exit !(v != "" && v != "none" && v <= limit) }'; }

map_ms=$(figure map_ms)
idle=$(figure idle_cpu_percent)
rss_mib=$(awk -v k="$(figure peak_rss_kib)" 'BEGIN { printf "%.1f", k / 1024 }')
press_ms=$(figure press_ms)
echo "$(basename "$program") under Xvfb ($(figure threads) thread(s) while idle)"
within "$map_ms" 30 && ok=1 || ok=0
report "window mapped after start" "$map_ms" ms "<= 30 ms" $ok
echo "  (median of 5 starts; fastest $(figure map_ms_fastest) ms, slowest $(figure map_ms_slowest) ms)"
within "$idle" 0.049 && ok=1 || ok=0
report "idle CPU, one core, 10 s" "$idle" % "0.0 %" $ok
within "$rss_mib" 16 && ok=1 || ok=0
report "peak resident memory" "$rss_mib" MiB "<= 16 MiB" $ok
within "$press_ms" "$frame_ms" && ok=1 || ok=0
report "press answered on screen" "$press_ms" ms "<= $frame_ms ms" $ok
echo "  (the screen is sampled every $(figure press_resolution_ms) ms around the press)"
exit $((failures > 0))
