#!/bin/bash
# The editor's keys in the real window under Xvfb, with presses held as
# people hold them: two strokes painted cell by cell, Ctrl+Z twice and
# Ctrl+Y and Ctrl+Shift+Z from xdotool; the arrow pad held and taken back;
# a typed character made current; Ctrl+G's guides on and off.
# Usage: history_window_test.sh GLYPHORA
set -euo pipefail
glyphora=$1
source "$(dirname "$0")/../window/xvfb_harness.sh"
xvfb_begin import convert

# The colours of grid cells (c, r) of a shot, one per cell.
cells() {  # shot "c r"...
  local shot=$1 cell c r
  shift
  for cell in "$@"; do
    read -r c r <<<"$cell"
    xvfb_screen_pixel "$shot" $((203 + 5 * c)) $((111 + 5 * r))
  done
}
# A stroke held along a row of the grid, one cell every 80 ms.
stroke() {  # win row first last
  xvfb_move "$1" $((203 + 5 * $3)) $((111 + 5 * $2))
  sleep 0.05
  xdotool mousedown 1
  for c in $(seq $(($3 + 1)) "$4"); do
    sleep 0.08
    xvfb_move "$1" $((203 + 5 * c)) $((111 + 5 * $2))
  done
  sleep 0.08
  xdotool mouseup 1
  sleep 0.3
}
keys() {  # win keys...
  local win=$1
  shift
  xdotool key --delay 150 "$@"
  xvfb_move "$win" 240 66
  sleep 0.4
}
row0=("0 0" "1 0" "2 0" "3 0")
row2=("1 2" "2 2" "3 2" "4 2")

xvfb_run_program "$glyphora"
win=$(xvfb_find_window "$XVFB_APP_PID") || exit 1
sleep 0.5
xvfb_geometry "$win"
xvfb_hold "$win" 135 40  # closes the banner
xvfb_move "$win" 240 66
sleep 0.2
xvfb_shot "$win" start.png

stroke "$win" 0 0 3
stroke "$win" 2 1 4
xvfb_move "$win" 240 66
sleep 0.2
xvfb_shot "$win" strokes.png
[ "$(cells strokes.png "${row0[@]}" "${row2[@]}" | sort -u)" = 000000 ] ||
  fail "the strokes did not paint every cell in colour 0: $(cells strokes.png "${row0[@]}" "${row2[@]}" | tr '\n' ' ')"

keys "$win" ctrl+z
xvfb_title_is "$win" "glyphora — untitled* — undone: stroke" "after Ctrl+Z"
xvfb_shot "$win" undone1.png
[ "$(cells undone1.png "${row2[@]}")" = "$(cells start.png "${row2[@]}")" ] ||
  fail "Ctrl+Z did not take the second stroke back whole"
[ "$(cells undone1.png "${row0[@]}")" = "$(cells strokes.png "${row0[@]}")" ] ||
  fail "Ctrl+Z took more than the second stroke"
keys "$win" ctrl+z
xvfb_title_is "$win" "glyphora — untitled — undone: stroke" "after the second Ctrl+Z"
xvfb_shot "$win" undone2.png
[ "$(cells undone2.png "${row0[@]}" "${row2[@]}")" = "$(cells start.png "${row0[@]}" "${row2[@]}")" ] ||
  fail "two Ctrl+Z did not give the start font back"
keys "$win" ctrl+y ctrl+shift+z
xvfb_title_is "$win" "glyphora — untitled* — redone: stroke" "after Ctrl+Y and Ctrl+Shift+Z"
xvfb_shot "$win" redone.png
[ "$(cells redone.png "${row0[@]}" "${row2[@]}")" = "$(cells strokes.png "${row0[@]}" "${row2[@]}")" ] ||
  fail "Ctrl+Y and Ctrl+Shift+Z did not do both strokes again"

# The arrow pad held for 750 ms rotates the glyph four or five times (never
# the seven that would bring it back); one Ctrl+Z takes the whole hold back.
xvfb_move "$win" 205 80
sleep 0.05
xdotool mousedown 1
sleep 0.75
xdotool mouseup 1
xvfb_move "$win" 240 66
sleep 0.3
xvfb_shot "$win" held.png
xvfb_title_is "$win" "glyphora — untitled*" "after the held pad"
keys "$win" ctrl+z
xvfb_title_is "$win" "glyphora — untitled* — undone: shift" "after Ctrl+Z of the held pad"
xvfb_shot "$win" unheld.png
[ "$(cells unheld.png "${row0[@]}" "${row2[@]}" "0 5" "6 8")" = \
  "$(cells redone.png "${row0[@]}" "${row2[@]}" "0 5" "6 8")" ] ||
  fail "Ctrl+Z did not take back the whole hold of the arrow pad"

# A typed b is current: the grid shows the table's b (its cell at (15, 90)).
keys "$win" b
xvfb_shot "$win" b.png
for r in 2 4 6 8; do
  for c in 1 3 5; do
    [ "$(xvfb_screen_pixel b.png $((202 + 5 * c)) $((110 + 5 * r)))" = \
      "$(xvfb_screen_pixel b.png $((16 + c)) $((91 + r)))" ] ||
      fail "the grid does not show b at ($c, $r)"
  done
done

# Ctrl+G: the baseline dashed in red and black under row 9; the title
# tells the pointer's cell; Ctrl+G again leaves the screen as it was.
keys "$win" ctrl+g
xvfb_move "$win" 218 131
sleep 0.3
xvfb_title_is "$win" "glyphora — untitled* — cell (3, 4) of 98 U+0062 b, advance 7" "with the guides"
xvfb_move "$win" 240 66
sleep 0.3
xvfb_shot "$win" guides.png
xvfb_window_screen guides.png guides-screen.png
dash=$(xvfb_screen_pixel guides.png 202 160)
if [ $((16#${dash:0:2})) -le 192 ] || [ $((16#${dash:2:2})) -ge 48 ] || [ $((16#${dash:4:2})) -ge 48 ]; then
  fail "the baseline's dash at (202, 160) is $dash, not red"
fi
[ "$(xvfb_screen_pixel guides.png 204 160)" = 000000 ] || fail "no dark dash of the baseline"
keys "$win" ctrl+g
xvfb_window_screen b.png b-screen.png
xvfb_wait_screen "$win" unguided.png b-screen.png 5 ||
  fail "Ctrl+G again did not leave the screen as it was ($XVFB_DIFFERING pixels differ)"
[ -n "${GLYPH_KEEP_SHOTS:-}" ] && cp guides-screen.png "$GLYPH_KEEP_SHOTS/"

kill "$XVFB_APP_PID" 2>/dev/null || true
xvfb_wait_exit "$XVFB_APP_PID" 5 || true

# With --save-settings the guides' choice is kept, and the next start shows
# them from its first screen.
export XDG_CONFIG_HOME=$XVFB_TMP/config
xvfb_run_program "$glyphora" --save-settings
win=$(xvfb_find_window "$XVFB_APP_PID") || exit 1
sleep 0.5
xvfb_geometry "$win"
xvfb_hold "$win" 135 40
keys "$win" ctrl+g
grep -qx 'guides = yes' "$XDG_CONFIG_HOME/glyphora/window.conf" ||
  fail "the guides are not kept: $(cat "$XDG_CONFIG_HOME/glyphora/window.conf")"
kill "$XVFB_APP_PID" 2>/dev/null || true
xvfb_wait_exit "$XVFB_APP_PID" 5 || true
xvfb_run_program "$glyphora"
win=$(xvfb_find_window "$XVFB_APP_PID") || exit 1
sleep 0.5
xvfb_geometry "$win"
xvfb_shot "$win" kept.png
if [ "$(xvfb_screen_pixel kept.png 204 160)" != 000000 ] ||
  [ "$(xvfb_screen_pixel kept.png 202 160)" != "$(xvfb_screen_pixel guides.png 202 160)" ]; then
  fail "the next start does not show the kept guides"
fi
kill "$XVFB_APP_PID" 2>/dev/null || true

[ "$failures" = 0 ] || exit 1
echo "the editor's keys in the window: ok"
