#!/bin/bash
# glyphora in a real window under Xvfb, driven with xdotool: the banner is
# closed with a click, character B and colour 255 are picked, a pixel is
# painted, and QUIT is confirmed in the "Really?" menu. The window's pixels
# are compared with the same screens made by glyphplay on the headless PC.
# Usage: glyphora_window_test.sh GLYPHORA GLYPHPLAY
set -euo pipefail
glyphora=$1
glyphplay=$2
source "$(dirname "$0")/../window/xvfb_harness.sh"
xvfb_begin import convert

# Screen pixel (x, y) of a 320 x 200 headless shot.
headless_pixel() { xvfb_pixel "$1" "$2" "$3"; }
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
# The shots tell, whatever the status.
"$glyphplay" glyphora session.txt > /dev/null 2>&1 || true
for shot in banner start painted; do
  [ -s "$shot.png" ] || { echo "FAIL: glyphplay made no $shot.png"; exit 1; }
done

xvfb_run_program "$glyphora"
win=$(xvfb_find_window "$XVFB_APP_PID") || exit 1
# Each screen is waited for until the points compared show it.
xvfb_wait_points "$win" window_banner.png banner.png "97 50" "99 52" "100 53" "102 55" "150 60" \
  "222 68" || fail "the banner differs at $XVFB_DIFFERING"

press "$win" 230 62
xvfb_move "$win" 240 66
xvfb_wait_points "$win" window_start.png start.png "97 50" "150 60" "248 0" "282 30" "319 60" \
  "250 5" "279 71" "285 75" "201 109" "202 110" "203 100" "260 80" "105 36" "1 1" "210 80" ||
  fail "the start screen differs at $XVFB_DIFFERING"

press "$win" 125 40
press "$win" 319 199
press "$win" 203 111
xvfb_move "$win" 240 66
xvfb_wait_points "$win" window_painted.png painted.png "202 110" "206 114" "207 110" "121 37" \
  "120 36" "105 36" "314 195" "260 80" "213 100" || fail "after painting differs at $XVFB_DIFFERING"

# A quick left click on QUIT: the click sound passes before "Really?" opens,
# so the menu waits for a click of its own.
xvfb_click "$win" 260 5
xvfb_move "$win" 240 66
really_drawn() {  # the menu's frame and items differ from the start screen at each point
  local point
  xvfb_shot "$win" window_really.png || return 1
  for point in "170 20" "233 59" "171 21" "200 40"; do
    # shellcheck disable=SC2086
    [ "$(xvfb_screen_pixel window_really.png $point)" != "$(xvfb_screen_pixel window_start.png $point)" ] ||
      return 1
  done
}
for _ in $(seq 100); do really_drawn && break; sleep 0.1; done
really_drawn || fail "the \"Really?\" menu is not shown"
press "$win" 200 38
if xvfb_wait_exit "$XVFB_APP_PID" 10; then
  [ "$XVFB_EXIT_CODE" = 0 ] || fail "exit code $XVFB_EXIT_CODE, expected 0"
else
  fail "glyphora still runs after QUIT"
fi

# Closing the window is the person's QUIT: "Really?" asks first.
really_shown() {  # shot
  [ "$(xvfb_screen_pixel "$1" 170 20)" = "$(headless_pixel banner.png 97 50)" ]  # frame colour 25
}
xvfb_run_program "$glyphora"
win=$(xvfb_find_window "$XVFB_APP_PID") || exit 1
xvfb_wait_points "$win" window_banner.png banner.png "97 50" "150 60" ||
  fail "the second banner differs at $XVFB_DIFFERING"
press "$win" 230 62
xvfb_move "$win" 240 66
xvfb_wait_points "$win" window_start.png start.png "97 50" "150 60" "248 0" ||
  fail "the second start screen differs at $XVFB_DIFFERING"
# The request alone wakes the idle editor: the pointer does not move.
close_window() {  # then waits until "Really?" is shown
  xvfb_close "$win" || fail "cannot ask the window to close"
  for _ in $(seq 100); do
    xvfb_shot "$win" window_close.png && xvfb_geometry "$win" && really_shown window_close.png &&
      return 0
    sleep 0.1
  done
  return 1
}
close_window || fail "closing the window does not ask \"Really?\""
press "$win" 200 50  # NNNO...
xvfb_wait_points "$win" window_start.png start.png "97 50" "150 60" ||
  fail "NNNO... leaves another screen at $XVFB_DIFFERING"
kill -0 "$XVFB_APP_PID" 2>/dev/null || fail "NNNO... ended glyphora"
close_window || fail "the second close does not ask \"Really?\""
press "$win" 200 38  # YEAH!!!
if xvfb_wait_exit "$XVFB_APP_PID" 10; then
  [ "$XVFB_EXIT_CODE" = 0 ] || fail "exit code $XVFB_EXIT_CODE after closing, expected 0"
else
  fail "glyphora still runs after closing"
fi

[ "$failures" = 0 ] && echo "glyphora window: all checks passed"
exit $((failures > 0))
