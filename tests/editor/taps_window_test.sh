#!/bin/bash
# Taps in the real window under Xvfb, made as an automation tool or a touch
# screen makes them: the pointer jumps and the button goes down at once
# (xdotool mousemove --window W X Y click 1). Eight taps alternating between
# the swatches and the grid each act where they land, in both editors: every
# cell is painted in the colour of the swatch tapped before it. And the start
# without a sound card: no line of the sound library on standard error, at
# most one of the program's own.
# Usage: taps_window_test.sh GLYPHORA GLYPHORA09 DATA_DIR
set -euo pipefail
glyphora=$(realpath "$1")
glyphora09=$(realpath "$2")
data_dir=$(realpath "$3")
source "$(dirname "$0")/../window/xvfb_harness.sh"
xvfb_begin import convert

# Swatch of colour c: column c div 32 from x 280 every 5, row c mod 32 from
# y 71 every 4; grid cell (col, row) at (202 + 5 col, 110 + 5 row).
colours=(33 42 100 120)
taps_paint_each_cell() {  # win what
  local i c sx sy
  for i in 0 1 2 3; do
    c=${colours[$i]}
    sx=$((281 + 5 * (c / 32)))
    sy=$((72 + 4 * (c % 32)))
    xvfb_tap "$1" "$sx" "$sy"
    sleep 0.3  # past the pick's click sound
    xvfb_tap "$1" $((203 + 5 * i)) 111
    sleep 0.3
  done
  xvfb_move "$1" 240 66
  sleep 0.3
  xvfb_shot "$1" "$2.png"
  for i in 0 1 2 3; do
    c=${colours[$i]}
    sx=$((281 + 5 * (c / 32)))
    sy=$((72 + 4 * (c % 32)))
    local want got
    want=$(xvfb_screen_pixel "$2.png" "$sx" "$sy")
    got=$(xvfb_screen_pixel "$2.png" $((203 + 5 * i)) 111)
    [ "$want" = "$got" ] ||
      fail "$2: grid cell $i is $got, not the colour $c ($want) tapped before it"
  done
}

# ---- glyphora, started with the sound library's own choice of device ----
xvfb_run_program env -u SDL_AUDIODRIVER "$glyphora" 2> glyphora.err
win=$(xvfb_find_window "$XVFB_APP_PID") || exit 1
sleep 0.5
xvfb_geometry "$win"
xvfb_tap "$win" 230 62  # closes the banner (and sounds its click)
sleep 0.4
taps_paint_each_cell "$win" glyphora
xvfb_tap "$win" 260 5  # QUIT: "Really?"
sleep 0.4
xvfb_tap "$win" 180 50  # NNNO...: the menu's click sound opens the sound device
sleep 0.6
cp glyphora.err sound.err  # before the end, whose save of last resort says so
kill "$XVFB_APP_PID" || true
if grep -q "^ALSA lib" sound.err; then
  fail "the sound library wrote to standard error: $(head -3 sound.err)"
fi
# Not grep -q: its early exit would fail the pipeline under pipefail.
if grep -v "^glyphora: no sound: " sound.err | grep . >/dev/null; then
  fail "standard error holds more than the one line about sound: $(head -3 sound.err)"
fi
[ "$(grep -c . sound.err)" -le 1 ] || fail "more than one line on standard error"

# ---- glyphora09 ----
xvfb_run_program "$glyphora09" --data "$data_dir"
win=$(xvfb_find_window "$XVFB_APP_PID") || exit 1
sleep 0.5
xvfb_geometry "$win"
taps_paint_each_cell "$win" glyphora09
kill "$XVFB_APP_PID" || true

[ "${failures:-0}" -eq 0 ] || exit 1
echo "taps in the window: ok"
