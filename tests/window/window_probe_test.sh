#!/bin/bash
# The window PC in a real X window: the probe's colours through the DAC and
# the PEL mask, the 3x start scale, the letterbox after a resize, a click
# mapped back to the exact screen pixel, a typed Czech letter, the exit code,
# a tone with and without a sound device, the command interpreter, closing
# the window, and the end of the program when its X server goes away.
# Usage: window_probe_test.sh PROBE
set -euo pipefail
probe=$1
source "$(dirname "$0")/xvfb_harness.sh"
xvfb_require Xvfb xdotool xdpyinfo import convert
xvfb_start || exit 1

expect_colour() {  # what, seen, expected
  [ "$2" = "$3" ] || fail "$1 is $2, expected $3"
}
# Types TEXT until the probe ends (its key read first empties the type-ahead
# buffer, so a key typed too early is dropped); the code in XVFB_EXIT_CODE.
type_until_exit() {
  for _ in 1 2 3 4 5; do
    xvfb_type "$1"
    xvfb_wait_exit "$XVFB_APP_PID" 2 2>/dev/null && return 0
  done
  return 1
}
# Waits for the first colour of a phase, so that a slow machine is no fault.
wait_screen_colour() {  # what, shot, x, y, expected
  xvfb_wait_screen_pixel "$win" "$2" "$3" "$4" "$5" || fail "$1 is $XVFB_SEEN, expected $5"
}

xvfb_run_program "$probe"
win=$(xvfb_find_window "$XVFB_APP_PID") || exit 1
shot=$XVFB_TMP/start.png
wait_screen_colour "red at (10, 10)" "$shot" 10 10 ff0000
[ "$WIN_WIDTH x $WIN_HEIGHT" = "960 x 600" ] ||
  fail "the window starts at $WIN_WIDTH x $WIN_HEIGHT, expected 960 x 600"
expect_colour "masked 12h at (200, 50)" "$(xvfb_screen_pixel "$shot" 200 50)" 00aa00
expect_colour "blue at (10, 150)" "$(xvfb_screen_pixel "$shot" 10 150)" 000055
expect_colour "black at (319, 199)" "$(xvfb_screen_pixel "$shot" 319 199)" 000000

# 700 x 500 holds the screen twice, with borders of 30 and 50 pixels; window
# pixel (29, 100) was red at 3x and is border now. The server paints the
# grown window black at once: the picture comes with the next frame.
xdotool windowsize "$win" 700 500
shot=$XVFB_TMP/resized.png
xvfb_wait_pixel "$win" "$shot" 30 50 ff0000 || fail "the first picture pixel is $XVFB_SEEN"
xvfb_wait_pixel "$win" "$shot" 29 100 000000 || fail "the left border is $XVFB_SEEN"
xvfb_geometry "$win"
[ "$WIN_SCALE $WIN_LEFT $WIN_TOP" = "2 30 50" ] || fail "resize gave $WIN_WIDTH x $WIN_HEIGHT"
expect_colour "top border" "$(xvfb_pixel "$shot" 100 49)" 000000
expect_colour "right border" "$(xvfb_pixel "$shot" 670 100)" 000000
expect_colour "first picture pixel" "$(xvfb_pixel "$shot" 30 50)" ff0000
expect_colour "red at (10, 10), scaled 2x" "$(xvfb_screen_pixel "$shot" 10 10)" ff0000

xvfb_click "$win" 100 60
shot=$XVFB_TMP/clicked.png
wait_screen_colour "the clicked pixel (100, 60)" "$shot" 100 60 ffffff
expect_colour "its left neighbour" "$(xvfb_screen_pixel "$shot" 99 60)" ff0000
expect_colour "its right neighbour" "$(xvfb_screen_pixel "$shot" 101 60)" ff0000
expect_colour "the pixel above" "$(xvfb_screen_pixel "$shot" 100 59)" ff0000
expect_colour "the pixel below" "$(xvfb_screen_pixel "$shot" 100 61)" ff0000

if type_until_exit "č"; then
  # č is code 135 of the code page.
  [ "$XVFB_EXIT_CODE" = 135 ] || fail "exit code $XVFB_EXIT_CODE, expected 135"
else
  fail "the probe did not end after the key"
fi

# Where no sound device opens the click tone is silent and nothing else
# changes.
SDL_AUDIODRIVER=no-such-driver xvfb_run_program "$probe"
win=$(xvfb_find_window "$XVFB_APP_PID") || exit 1
shot=$XVFB_TMP/silent.png
wait_screen_colour "red, without sound" "$shot" 10 10 ff0000
xvfb_click "$win" 50 150
wait_screen_colour "the clicked pixel (50, 150), without sound" "$shot" 50 150 ffffff
if type_until_exit x; then
  [ "$XVFB_EXIT_CODE" = 120 ] || fail "exit code $XVFB_EXIT_CODE without sound, expected 120"
else
  fail "the silent probe did not end"
fi

# The command interpreter: started with no arguments while the window is
# hidden, its own exit code 127 still a run; an interpreter that cannot be
# started is reported. The window comes back afterwards and takes keys.
interpreter=$XVFB_TMP/interpreter
seen_file=$XVFB_TMP/interpreter.seen
{
  echo '#!/bin/bash'
  # shellcheck disable=SC2016  # the interpreter's own $PPID, not ours
  echo 'if xdotool search --onlyvisible --pid $PPID >/dev/null 2>&1; then state=visible; else state=hidden; fi'
  echo "echo \"\$state \$#\" >'$seen_file'"
  echo 'exit 127'
} >"$interpreter"
chmod +x "$interpreter"
for comspec in "$interpreter" /no/such/interpreter; do
  rm -f "$seen_file"
  COMSPEC=$comspec xvfb_run_program "$probe" shell
  if [ "$comspec" = "$interpreter" ]; then
    for _ in $(seq 100); do
      [ -e "$seen_file" ] && break
      sleep 0.05
    done
  fi
  win=$(xvfb_find_window "$XVFB_APP_PID") || { fail "no window after $comspec"; continue; }
  type_until_exit x || { fail "no end after $comspec"; continue; }
  code=$XVFB_EXIT_CODE
  if [ "$comspec" = "$interpreter" ]; then
    [ "$code" = 1 ] || fail "the interpreter gave $code, expected 1 (ran)"
    seen=$(cat "$seen_file" 2>/dev/null) || true
    [ "$seen" = "hidden 0" ] || fail "the interpreter saw '$seen', expected 'hidden 0'"
  else
    [ "$code" = 2 ] || fail "a missing interpreter gave $code, expected 2 (not run)"
  fi
done

# Closing the window: a request the program takes at its next poll, or, when
# the program asked for it, the end of the program with exit code 0.
for mode in close-request close-ends; do
  xvfb_run_program "$probe" "$mode"
  win=$(xvfb_find_window "$XVFB_APP_PID") || { fail "no window in $mode"; continue; }
  sleep 0.3  # into its wait
  xvfb_close "$win" || { fail "cannot close the window"; continue; }
  xvfb_wait_exit "$XVFB_APP_PID" 5 || { fail "$mode: no end after the close"; continue; }
  expected=3
  [ "$mode" = close-ends ] && expected=0
  [ "$XVFB_EXIT_CODE" = "$expected" ] ||
    fail "$mode: exit code $XVFB_EXIT_CODE after the close, expected $expected"
done

# A press let go of while the program waits for a key is up when it looks
# again, although only one poll saw it down.
xvfb_run_program "$probe" key-latch
if win=$(xvfb_find_window "$XVFB_APP_PID"); then
  sleep 0.3
  xvfb_move "$win" 100 50
  sleep 0.1
  xvfb_down 1
  sleep 0.15
  xvfb_up 1
  sleep 0.15
  xvfb_key a
  xvfb_wait_exit "$XVFB_APP_PID" 5 || fail "key-latch: no end after the key"
  [ "$XVFB_EXIT_CODE" = 10 ] || fail "key-latch: exit code $XVFB_EXIT_CODE, expected 10 (the press let go of during the key wait is up)"
else
  fail "no window in key-latch"
fi

# When the X server goes away the program ends instead of spinning on the
# dead connection.
xvfb_run_program "$probe"
xvfb_find_window "$XVFB_APP_PID" >/dev/null || exit 1
sleep 0.3  # into its wait for a click
kill "${XVFB_PIDS[0]}"
xvfb_wait_exit "$XVFB_APP_PID" 5 || fail "the probe outlived its X server"

[ "$failures" = 0 ] && echo "window probe: all checks passed"
exit $((failures > 0))
