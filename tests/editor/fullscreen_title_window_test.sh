#!/bin/bash
# Fullscreen has no title bar: the window title is written into the black
# border under the picture, and follows the title as it changes.
# Usage: fullscreen_title_window_test.sh GLYPHORA
set -euo pipefail
glyphora=$(realpath "$1")
source "$(dirname "$0")/../window/xvfb_harness.sh"
xvfb_begin import convert openbox xprop  # a screen of 1280 x 1024
xvfb_start_window_manager || exit 1

# The share of pixels that are not black in a band of window rows.
ink_in_rows() {  # shot top height
  convert "$1" -crop "1280x$3+0+$2" +repage -fill white +opaque black -format '%[fx:mean]' info:
}
tap() {  # win x y, then a pause to look
  xvfb_tap "$@"
  sleep 0.5
}

xvfb_run_program "$glyphora" --fullscreen
win=$(xvfb_find_window "$XVFB_APP_PID") || exit 1
sleep 1
xvfb_geometry "$win"
if [ "$WIN_WIDTH" != 1280 ] || [ "$WIN_HEIGHT" != 1024 ] || [ "$WIN_SCALE" != 4 ]; then
  echo "FAIL: not fullscreen at scale 4: $WIN_WIDTH x $WIN_HEIGHT, scale $WIN_SCALE"
  exit 1
fi
below=$((WIN_TOP + 800))
tap "$win" 230 62  # closes the banner
tap "$win" 300 5   # COPY waits
xvfb_move "$win" 240 66
sleep 0.3
xvfb_shot "$win" copy.png
tap "$win" 125 40  # onto B: the font's title again
xvfb_move "$win" 240 66
sleep 0.3
xvfb_shot "$win" font.png

for shot in copy.png font.png; do
  [ "$(ink_in_rows "$shot" "$below" $((1024 - below)))" != 0 ] ||
    fail "$shot: nothing written in the border under the picture"
  [ "$(ink_in_rows "$shot" 0 "$WIN_TOP")" = 0 ] || fail "$shot: the border over the picture is not black"
done
convert copy.png -crop "1280x$((1024 - below))+0+$below" +repage copy_band.png
convert font.png -crop "1280x$((1024 - below))+0+$below" +repage font_band.png
[ "$(compare -metric AE copy_band.png font_band.png null: 2>&1)" != 0 ] ||
  fail "the line under the picture did not follow the title"
# The picture itself is as the window shows it without the line: its bottom
# row is the editor's background.
[ "$(xvfb_screen_pixel font.png 100 199)" = "$(xvfb_screen_pixel font.png 100 195)" ] ||
  fail "the picture's bottom rows differ"
kill "$XVFB_APP_PID" || true

[ "${failures:-0}" -eq 0 ] || exit 1
echo "fullscreen title: ok"
