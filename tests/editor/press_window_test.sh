#!/bin/bash
# Presses as people make them (held 150 ms) in the real window under Xvfb:
# glyphora's FONT menu stays open and the next click chooses; COPY waits for
# its target and says so in the window title; a held SAVE asks for the name
# once; glyphora09's FONT box stays open and the next click chooses.
# Usage: press_window_test.sh GLYPHORA GLYPHORA09 DATA_DIR
set -euo pipefail
glyphora=$1
glyphora09=$2
data_dir=$3
source "$(dirname "$0")/../window/xvfb_harness.sh"
xvfb_begin import convert

differs() {  # shot-a shot-b x y what
  [ "$(xvfb_screen_pixel "$1" "$3" "$4")" != "$(xvfb_screen_pixel "$2" "$3" "$4")" ] ||
    fail "$5 at ($3, $4)"
}
same() {  # shot-a shot-b x y what
  [ "$(xvfb_screen_pixel "$1" "$3" "$4")" = "$(xvfb_screen_pixel "$2" "$3" "$4")" ] ||
    fail "$5 at ($3, $4)"
}
# A held press, then a shot with the pointer off the menus once the screen
# had PAUSE seconds to follow.
hold_and_shoot() {  # win x y shot pause
  xvfb_hold "$1" "$2" "$3"
  xvfb_move "$1" 240 66
  sleep "$5"
  xvfb_shot "$1" "$4"
}

# ---- glyphora ----
xvfb_run_program "$glyphora"
win=$(xvfb_find_window "$XVFB_APP_PID") || exit 1
sleep 0.5
xvfb_geometry "$win"
hold_and_shoot "$win" 135 40 start.png 0.2  # closes the banner; on the table, it selects nothing
xvfb_title_is "$win" "glyphora — untitled" "at start"

hold_and_shoot "$win" 260 41 font_menu.png 0.2  # FONT
differs start.png font_menu.png 170 20 "the Font menu is not open after a 150 ms press"
differs start.png font_menu.png 171 21 "the Font menu is not open after a 150 ms press"
hold_and_shoot "$win" 200 50 cleared.png 0.2  # Clear: every glyph in colour 0
differs font_menu.png cleared.png 170 20 "the Font menu is still open"
[ "$(xvfb_screen_pixel cleared.png 203 111)" = "$(xvfb_screen_pixel start.png 201 109)" ] ||
  fail "Clear did not fill the glyph with colour 0"
xvfb_title_is "$win" "glyphora — untitled*" "after Clear"

xvfb_hold "$win" 300 5  # COPY
xvfb_title_is "$win" "COPY: press the character that receives this glyph" "while COPY waits"
xvfb_hold "$win" 125 40  # onto B
xvfb_title_is "$win" "glyphora — untitled*" "after COPY"

xvfb_hold "$win" 260 29  # SAVE, a held press
xvfb_type "held"
xvfb_key Return
sleep 0.6
xvfb_move "$win" 240 66
sleep 0.2
xvfb_shot "$win" saved.png
[ -f held.fon ] || fail "SAVE wrote no held.fon"
same cleared.png saved.png 30 50 "SAVE asks for the name again"
xvfb_title_is "$win" "glyphora — held.fon" "after SAVE"
kill "$XVFB_APP_PID" || true

# ---- glyphora09 ----
cp "$data_dir/glyphora.pal" "$data_dir/glyphora.dat" .
xvfb_run_program "$glyphora09"
win=$(xvfb_find_window "$XVFB_APP_PID") || exit 1
sleep 0.5
xvfb_geometry "$win"
xvfb_move "$win" 240 66
sleep 0.2
xvfb_shot "$win" start09.png
xvfb_title_is "$win" "glyphora09 — untitled" "glyphora09 at start"
hold_and_shoot "$win" 260 41 font_box.png 0.3  # FONT
differs start09.png font_box.png 198 0 "glyphora09's FONT box is not open after a 150 ms press"
hold_and_shoot "$win" 220 29 cleared09.png 0.3  # CLEAR
same start09.png cleared09.png 198 0 "glyphora09's FONT box is still open"
[ "$(xvfb_screen_pixel cleared09.png 203 111)" = "$(xvfb_screen_pixel start09.png 201 109)" ] ||
  fail "glyphora09's CLEAR did not fill the glyph with colour 0"
kill "$XVFB_APP_PID" || true

[ "$failures" = 0 ] && echo "presses in the window: all checks passed"
