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
#
# For glyphora (bench/measure_window.sh build/run/editor/glyphora 230 62: the
# press closes the start banner) it reports as well: the CPU the pointer's
# motion costs; a table pick, a painted cell and a menu opening, each timed
# with the banner closed first; and the peak memory with --fullscreen and
# --aspect 4:3 (fullscreen under openbox, when it is installed).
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

if [ "$(basename "$program")" = glyphora ]; then
  export XDG_CONFIG_HOME=$XVFB_TMP/config  # no kept settings
  "$meter" --idle-seconds 1 --map-runs 1 --motion-seconds 5 --press 230 62 "$program" >"$figures" || exit 2
  motion=$(figure motion_cpu_percent)
  within "$motion" 1.5 && ok=1 || ok=0
  report "CPU, pointer moving" "$motion" % "<= 1.5 %" $ok
  echo "  (a step every 10 ms over the background right of the table)"
  for press in "table pick:125 40" "painted cell:203 111" "menu opening (LOAD):260 17"; do
    what=${press%%:*} point=${press#*:}
    # shellcheck disable=SC2086
    "$meter" --idle-seconds 0.2 --map-runs 1 --before 230 62 --press $point "$program" >"$figures" || exit 2
    press_ms=$(figure press_ms)
    limit=$frame_ms
    # A press on the menu bar sounds the 100 ms click before its command.
    [[ "$what" == menu* ]] && limit=$(awk -v f="$frame_ms" 'BEGIN { print 100 + f }')
    within "$press_ms" "$limit" && ok=1 || ok=0
    report "$what" "$press_ms" ms "<= $limit ms" $ok
  done
  xvfb_start_window_manager || echo "  (no window manager: fullscreen is not measured)"
  "$meter" --idle-seconds 2 --map-runs 1 --press 230 62 "$program" --fullscreen --aspect 4:3 \
    >"$figures" || exit 2
  rss_mib=$(awk -v k="$(figure peak_rss_kib)" 'BEGIN { printf "%.1f", k / 1024 }')
  within "$rss_mib" 16 && ok=1 || ok=0
  report "memory, fullscreen 4:3" "$rss_mib" MiB "<= 16 MiB" $ok
  idle=$(figure idle_cpu_percent)
  within "$idle" 0.049 && ok=1 || ok=0
  report "idle CPU, fullscreen 4:3" "$idle" % "0.0 %" $ok
fi
exit $((failures > 0))
