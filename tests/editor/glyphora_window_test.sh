#!/bin/bash
# glyphora in a real window under Xvfb, driven with xdotool: the banner is
# closed with a click, character B and colour 255 are picked, a pixel is
# painted, and QUIT is confirmed in the "Really?" menu. The window's pixels
# are compared with the same screens made by glyphplay on the headless PC.
# Usage: glyphora_window_test.sh GLYPHORA GLYPHPLAY
set -u
glyphora=$1
glyphplay=$2
source "$(dirname "$0")/../window/xvfb_harness.sh"
xvfb_require Xvfb xdotool xdpyinfo import convert
xvfb_start || exit 1
cd "$XVFB_TMP" || exit 1

# Screen pixel (x, y) of a 320 x 200 headless shot.
headless_pixel() { xvfb_pixel "$1" "$2" "$3"; }
expect_same() {  # what, window shot, headless shot, x, y
  local got expected
  got=$(xvfb_screen_pixel "$2" "$4" "$5")
  expected=$(headless_pixel "$3" "$4" "$5")
  [ -n "$expected" ] && [ "$got" = "$expected" ] || fail "$1 at ($4, $5) is $got, expected $expected"
}
press() {  # win x y [button]: a press held long enough for several samples
  xvfb_move "$1" "$2" "$3"
  sleep 0.05
  xvfb_down "${4:-1}"
  sleep 0.08
  xvfb_up "${4:-1}"
  sleep 0.3
}

# The same session on the headless PC, with a shot after each step.
cat > session.txt <<'SCRIPT'
wait 200
shot banner.png
move 230 62
wait 5
down
wait 30
up
wait 50
shot start.png
move 125 40
wait 5
down
wait 30
up
wait 20
move 319 199
wait 5
down
wait 30
up
wait 20
move 203 111
wait 5
down
wait 30
up
wait 20
shot painted.png
SCRIPT
"$glyphplay" glyphora session.txt > /dev/null 2>&1
for shot in banner start painted; do
  [ -s "$shot.png" ] || { echo "FAIL: glyphplay made no $shot.png"; exit 1; }
done

xvfb_run_program "$glyphora"
win=$(xvfb_find_window "$XVFB_APP_PID") || exit 1
sleep 0.5
xvfb_shot "$win" window_banner.png
xvfb_geometry "$win"
for point in "97 50" "99 52" "100 53" "102 55" "150 60" "222 68"; do
  # shellcheck disable=SC2086
  expect_same "the banner" window_banner.png banner.png $point
done

press "$win" 230 62
xvfb_move "$win" 240 66
sleep 0.2
xvfb_shot "$win" window_start.png
for point in "97 50" "150 60" "248 0" "282 30" "319 60" "250 5" "279 71" "285 75" "201 109" \
  "202 110" "203 100" "260 80" "105 36" "1 1" "210 80"; do
  # shellcheck disable=SC2086
  expect_same "the start screen" window_start.png start.png $point
done

press "$win" 125 40
press "$win" 319 199
press "$win" 203 111
xvfb_move "$win" 240 66
sleep 0.2
xvfb_shot "$win" window_painted.png
for point in "202 110" "206 114" "207 110" "121 37" "120 36" "105 36" "314 195" "260 80" \
  "213 100"; do
  # shellcheck disable=SC2086
  expect_same "after painting" window_painted.png painted.png $point
done

# A quick left click on QUIT: the click sound passes before "Really?" opens,
# so the menu waits for a click of its own.
xvfb_click "$win" 260 5
xvfb_move "$win" 240 66
sleep 0.2
xvfb_shot "$win" window_really.png
for point in "170 20" "233 59" "171 21" "200 40"; do
  # shellcheck disable=SC2086
  [ "$(xvfb_screen_pixel window_really.png $point)" != "$(xvfb_screen_pixel window_start.png $point)" ] ||
    fail "the \"Really?\" menu is not shown at ($point)"
done
press "$win" 200 38
code=$(xvfb_wait_exit "$XVFB_APP_PID" 10) || { fail "glyphora still runs after QUIT"; code=; }
[ -z "$code" ] || [ "$code" = 0 ] || fail "exit code $code, expected 0"

# Closing the window is the person's QUIT: "Really?" asks first.
really_shown() {  # shot
  [ "$(xvfb_screen_pixel "$1" 170 20)" = "$(headless_pixel banner.png 97 50)" ]  # frame colour 25
}
xvfb_run_program "$glyphora"
win=$(xvfb_find_window "$XVFB_APP_PID") || exit 1
sleep 0.5
press "$win" 230 62
xvfb_move "$win" 240 66
# The request alone wakes the idle editor: the pointer does not move.
close_window() {
  xvfb_close "$win" || fail "cannot ask the window to close"
  sleep 0.4
}
close_window
xvfb_shot "$win" window_close.png
xvfb_geometry "$win"
really_shown window_close.png || fail "closing the window does not ask \"Really?\""
press "$win" 200 50  # NNNO...
kill -0 "$XVFB_APP_PID" 2>/dev/null || fail "NNNO... ended glyphora"
close_window
press "$win" 200 38  # YEAH!!!
code=$(xvfb_wait_exit "$XVFB_APP_PID" 10) || { fail "glyphora still runs after closing"; code=; }
[ -z "$code" ] || [ "$code" = 0 ] || fail "exit code $code after closing, expected 0"

[ "$failures" = 0 ] && echo "glyphora window: all checks passed"
exit $((failures > 0))
