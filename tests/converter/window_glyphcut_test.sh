#!/bin/bash
# glyphcut on the window PC under Xvfb: the console answers come on standard
# input, the typing test is typed into the window, and the run must give the
# same font file and the same screen as the headless run of the same answers
# (glyphplay with SCRIPT, whose "type" line is typed here), then end with exit
# code 0 on a key.
# Usage: window_glyphcut_test.sh GLYPHCUT GLYPHPLAY MAKE_DEMO_SHEET SCRIPT
set -euo pipefail
glyphcut=$1 glyphplay=$2 make_sheet=$3 script=$4
source "$(dirname "$0")/../window/xvfb_harness.sh"
xvfb_require Xvfb xdotool xdpyinfo import convert compare
xvfb_start || exit 1
window_manager=
if command -v openbox >/dev/null; then
  xvfb_start_window_manager || exit 1
  window_manager=openbox
fi

# The headless run: the reference font and screen.
mkdir "$XVFB_TMP/headless" "$XVFB_TMP/window"
cd "$XVFB_TMP/headless" || exit 1
"$make_sheet" sheet.bmp || exit 1
"$glyphplay" glyphcut "$script" >/dev/null || { echo "FAIL: the headless run"; exit 1; }
typed=$(sed -n 's/^type //p' "$script")
[ -n "$typed" ] || { echo "FAIL: $script types nothing"; exit 1; }

cd "$XVFB_TMP/window" || exit 1
cp ../headless/sheet.bmp .
printf 'sheet\n8\n12\n' >answers.txt
# shellcheck disable=SC2016  # $0 is the inner shell's
xvfb_run_program bash -c 'exec "$0" <answers.txt >console.txt 2>errors.txt' "$glyphcut"
win=$(xvfb_find_window "$XVFB_APP_PID") || exit 1

# The sample line stands once colour 100 fills the screen; then the typing
# test waits for keys.
background=$(xvfb_pixel ../headless/sample.png 300 60)
xvfb_wait_screen_pixel "$win" shot.png 300 60 "$background" 10 ||
  fail "the sample's background is $XVFB_SEEN, expected $background"
xvfb_move "$win" 160 150
# The window's own keys go to the window, not to the typing test: the echo
# below is that of the typed text alone.
xvfb_key F10 F10 F12
# Fullscreen needs a window manager; without one the window is left alone.
if [ -n "$window_manager" ]; then
  xvfb_key F11
  sleep 0.3
  xvfb_key F11
  sleep 0.3
fi
xvfb_type "$typed"
xvfb_key Return
# The echo at (0, 100) shows the first typed glyph.
echo_colour=$(xvfb_pixel ../headless/sample.png 0 100)
xvfb_wait_screen_pixel "$win" shot.png 0 100 "$echo_colour" 10 ||
  fail "the echo's first pixel is $XVFB_SEEN, expected $echo_colour"

# The window's 320 x 200 screen against the headless screen: the sample line,
# the typing test and the echo of every typed key alike. Each key is echoed
# when the program reads it, so the whole screen is waited for.
xvfb_wait_screen "$win" shot.png ../headless/sample.png 10 ||
  fail "$XVFB_DIFFERING screen pixels differ from the headless run; glyphcut's standard error: $(head -c 600 errors.txt)"
for x in 0 9 100 200 295; do
  seen=$(xvfb_screen_pixel shot.png "$x" 58)
  expected=$(xvfb_pixel ../headless/sample.png "$x" 58)
  [ "$seen" = "$expected" ] || fail "sample line pixel ($x, 58) is $seen, expected $expected"
done

shots=(glyphcut-*.png)
[ -e "${shots[0]}" ] || fail "F12 wrote no glyphcut-YYYYMMDD-HHMMSS.png"
cmp -s sheet.fon ../headless/sheet.fon || fail "the font file differs from the headless run's"
[ "$(stat -c %s sheet.fon 2>/dev/null)" = 13388 ] || fail "sheet.fon is not 13,388 bytes"

xvfb_key space
if xvfb_wait_exit "$XVFB_APP_PID" 10; then
  [ "$XVFB_EXIT_CODE" = 0 ] || fail "exit code $XVFB_EXIT_CODE, expected 0"
else
  fail "glyphcut did not end after the key"
fi
grep -qx 'Type height of the font...' console.txt || fail "the dialogue: $(cat console.txt)"
grep -q '^glyphcut: screenshot glyphcut-[0-9]*-[0-9]*\.png$' errors.txt || fail "F12 said nothing"
# Not grep -q: its early exit would fail the pipeline under pipefail.
if grep -v '^glyphcut: screenshot ' errors.txt | grep . >/dev/null; then
  fail "reports: $(cat errors.txt)"
fi

[ "$failures" = 0 ] && echo "glyphcut in the window: all checks passed"
exit $((failures > 0))
