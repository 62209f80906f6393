#!/bin/bash
# The window PC in a real X window: the probe's colours through the DAC and
# the PEL mask, the 3x start scale, the letterbox after a resize, a click
# mapped back to the exact screen pixel, a typed Czech letter, the exit code.
# Usage: window_probe_test.sh PROBE
set -u
probe=$1
for tool in Xvfb xdotool xdpyinfo import convert; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/xvfb_harness.sh"
xvfb_start || exit 1

failures=0
expect_colour() {  # what, got, expected
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1 is $2, expected $3"
    failures=$((failures + 1))
  fi
}

xvfb_run_program "$probe"
win=$(xvfb_find_window "$XVFB_APP_PID") || exit 1
xvfb_geometry "$win"
[ "$WIN_WIDTH x $WIN_HEIGHT" = "960 x 600" ] || {
  echo "FAIL: the window starts at ${WIN_WIDTH} x ${WIN_HEIGHT}, expected 960 x 600"
  failures=$((failures + 1))
}
sleep 0.3
shot=$XVFB_TMP/start.png
xvfb_shot "$win" "$shot"
expect_colour "red at (10, 10)" "$(xvfb_screen_pixel "$shot" 10 10)" ff0000
expect_colour "masked 12h at (200, 50)" "$(xvfb_screen_pixel "$shot" 200 50)" 00aa00
expect_colour "blue at (10, 150)" "$(xvfb_screen_pixel "$shot" 10 150)" 000055
expect_colour "black at (319, 199)" "$(xvfb_screen_pixel "$shot" 319 199)" 000000

# 700 x 500 holds the screen twice, with borders of 30 and 50 pixels.
xdotool windowsize "$win" 700 500
sleep 0.3
xvfb_geometry "$win"
[ "$WIN_SCALE $WIN_LEFT $WIN_TOP" = "2 30 50" ] || {
  echo "FAIL: resize gave ${WIN_WIDTH} x ${WIN_HEIGHT}"
  failures=$((failures + 1))
}
shot=$XVFB_TMP/resized.png
xvfb_shot "$win" "$shot"
expect_colour "left border" "$(xvfb_pixel "$shot" 29 100)" 000000
expect_colour "top border" "$(xvfb_pixel "$shot" 100 49)" 000000
expect_colour "first picture pixel" "$(xvfb_pixel "$shot" 30 50)" ff0000
expect_colour "red at (10, 10), scaled 2x" "$(xvfb_screen_pixel "$shot" 10 10)" ff0000

xvfb_click "$win" 100 60
sleep 0.3
shot=$XVFB_TMP/clicked.png
xvfb_shot "$win" "$shot"
expect_colour "the clicked pixel (100, 60)" "$(xvfb_screen_pixel "$shot" 100 60)" ffffff
expect_colour "its left neighbour" "$(xvfb_screen_pixel "$shot" 99 60)" ff0000
expect_colour "its right neighbour" "$(xvfb_screen_pixel "$shot" 101 60)" ff0000
expect_colour "the pixel above" "$(xvfb_screen_pixel "$shot" 100 59)" ff0000
expect_colour "the pixel below" "$(xvfb_screen_pixel "$shot" 100 61)" ff0000

xvfb_type "č"
code=$(xvfb_wait_exit "$XVFB_APP_PID" 10) || exit 1
# č is code 135 of the code page.
[ "$code" = 135 ] || { echo "FAIL: exit code $code, expected 135"; failures=$((failures + 1)); }

[ "$failures" = 0 ] && echo "window probe: all checks passed"
exit $((failures > 0))
