#!/bin/bash
# The window PC's footprint under Xvfb, against its targets: the window mapped
# at most 25 ms after start, 0.0 % of a core while the program waits for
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
#
# The map time is a person's start, the median of 15. libX11 keeps the parsed
# Compose table of an earlier start in a cache only for a user who is not
# root, so run as root (as CI runs) the map time is taken twice: as the user
# nobody, with a home of their own whose cache the first start makes (that
# figure is held against the target), and as root, who parses the table at
# every start. The programs run in a scratch directory, so a save of last
# resort at their end is left in no directory of the caller's.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$repo/build}
meter=$build/bench/window/window_footprint
program=${1:-$build/tests/window/window_probe}
press_x=${2:-100}
press_y=${3:-60}
for file in "$meter" "$program"; do
  [ -x "$file" ] || { echo "measure_window: $file is not built (BUILD_DIR=$build)" >&2; exit 2; }
done
# The programs run in a scratch directory: the paths are made absolute first.
meter=$(cd "$(dirname "$meter")" && pwd)/$(basename "$meter")
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
source "$repo/tests/window/xvfb_harness.sh"
xvfb_start || exit 2
map_runs=15

figures=$XVFB_TMP/figures
figure() { awk -v name="$1" '$1 == name { print $2 }' "$figures"; }
# A person's start, for root: the meter runs as nobody too (so no change of
# user lies in the timed start), with copies of itself and the program, as a
# build may lie in a directory of root's own.
person_name=
if [ "$(id -u)" = 0 ] && id nobody >/dev/null 2>&1; then
  person_name=nobody
  home=$XVFB_TMP/person
  mkdir -p "$home"
  cp "$meter" "$program" "$home/"
  chown -R nobody "$home"
  chmod 755 "$XVFB_TMP"
  cd "$home" || exit 2
  setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups \
    env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
    "$home/$(basename "$meter")" --idle-seconds 0 --map-runs "$map_runs" \
    --press "$press_x" "$press_y" "$home/$(basename "$program")" >"$figures" || exit 2
  person_map="$(figure map_ms) $(figure map_ms_fastest) $(figure map_ms_slowest)"
else
  cd "$XVFB_TMP" || exit 2
fi
"$meter" --idle-seconds 10 --map-runs "$map_runs" --press "$press_x" "$press_y" "$program" \
  >"$figures" || exit 2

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
if [ -n "$person_name" ]; then
  read -r person_ms person_fastest person_slowest <<<"$person_map"
  within "$person_ms" 25 && ok=1 || ok=0
  report "window mapped after start" "$person_ms" ms "<= 25 ms" "$ok"
  echo "  (as the user $person_name: median of $map_runs starts; fastest $person_fastest ms," \
    "slowest $person_slowest ms)"
  echo "  as root, with no Compose cache: $map_ms ms (fastest $(figure map_ms_fastest) ms," \
    "slowest $(figure map_ms_slowest) ms)"
else
  within "$map_ms" 25 && ok=1 || ok=0
  report "window mapped after start" "$map_ms" ms "<= 25 ms" "$ok"
  echo "  (median of $map_runs starts; fastest $(figure map_ms_fastest) ms," \
    "slowest $(figure map_ms_slowest) ms)"
fi
within "$idle" 0.049 && ok=1 || ok=0
report "idle CPU, one core, 10 s" "$idle" % "0.0 %" "$ok"
within "$rss_mib" 16 && ok=1 || ok=0
report "peak resident memory" "$rss_mib" MiB "<= 16 MiB" "$ok"
within "$press_ms" "$frame_ms" && ok=1 || ok=0
report "press answered on screen" "$press_ms" ms "<= $frame_ms ms" "$ok"
echo "  (the screen is sampled every $(figure press_resolution_ms) ms around the press)"

if [ "$(basename "$program")" = glyphora ]; then
  export XDG_CONFIG_HOME=$XVFB_TMP/config  # no kept settings
  "$meter" --idle-seconds 1 --map-runs 1 --motion-seconds 5 --press 230 62 "$program" >"$figures" || exit 2
  motion=$(figure motion_cpu_percent)
  within "$motion" 1.5 && ok=1 || ok=0
  report "CPU, pointer moving" "$motion" % "<= 1.5 %" "$ok"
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
    report "$what" "$press_ms" ms "<= $limit ms" "$ok"
  done
  xvfb_start_window_manager || echo "  (no window manager: fullscreen is not measured)"
  "$meter" --idle-seconds 2 --map-runs 1 --press 230 62 "$program" --fullscreen --aspect 4:3 \
    >"$figures" || exit 2
  rss_mib=$(awk -v k="$(figure peak_rss_kib)" 'BEGIN { printf "%.1f", k / 1024 }')
  within "$rss_mib" 16 && ok=1 || ok=0
  report "memory, fullscreen 4:3" "$rss_mib" MiB "<= 16 MiB" "$ok"
  idle=$(figure idle_cpu_percent)
  within "$idle" 0.049 && ok=1 || ok=0
  report "idle CPU, fullscreen 4:3" "$idle" % "0.0 %" "$ok"
fi
exit $((failures > 0))
