#!/bin/bash
# A pop-up menu's highlight follows the pointer to the item it rests on:
# glyphora's LOAD menu is opened with a press on its cell, the pointer jumps
# onto its last item, and that item must be shown highlighted (it is the one
# a click there chooses).
# Usage: menu_highlight_window_test.sh GLYPHORA
set -euo pipefail
glyphora=$(realpath "$1")
source "$(dirname "$0")/../window/xvfb_harness.sh"
xvfb_begin import convert

xvfb_run_program "$glyphora"
win=$(xvfb_find_window "$XVFB_APP_PID") || exit 1
sleep 0.5
xvfb_hold "$win" 230 62  # closes the banner
# A highlighted row's background: colour 66, two steps darker than the
# menu's 64; a point of it right of the text of "Palette *.PAL".
highlighted=e7e7be
# Where the pointer lands in the program's round of polls depends on how
# the press before it ended, so each round opens the menu anew.
for round in $(seq 10); do
  xvfb_hold "$win" 262 17  # LOAD: the menu stays open, waiting for a click
  xvfb_move "$win" 200 64
  xvfb_wait_screen_pixel "$win" shot.png 230 59 "$highlighted" 2 ||
    fail "round $round: the pointer rests on \"Palette *.PAL\" but it is not highlighted (#$XVFB_SEEN)"
  xvfb_hold "$win" 100 190  # outside the menu: it closes, choosing nothing
done
kill "$XVFB_APP_PID" || true
[ "$failures" = 0 ] || exit 1
echo "the highlight followed the pointer in every round"
