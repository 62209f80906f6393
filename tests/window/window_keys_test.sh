#!/bin/bash
# The window's own keys on glyphora under Xvfb: F10 to 4:3 at two window
# sizes (the picture against the headless screen pixel for pixel, each row
# 1.2 times as tall as a pixel is wide, a table character picked at its first
# and at its last pixel), F12 screenshots equal to glyphplay's shot of the
# same state, and F11 and Alt+Enter fullscreen under a window manager (the
# window the size of the screen, the picture centred, presses on the right
# pixels). Every expected place is worked out here from the window's size.
# Usage: window_keys_test.sh GLYPHORA GLYPHPLAY PICTURE_CHECK
set -euo pipefail
glyphora=$1 glyphplay=$2 picture_check=$3
source "$(dirname "$0")/xvfb_harness.sh"
xvfb_begin import convert compare
export XDG_CONFIG_HOME=$XVFB_TMP/config  # no kept settings of the person running this

# Character B (code 66) is table cell 34: column 8, row 2, screen pixels
# 120..134 x 36..53; A's cell ends at column 119.
cat >session.txt <<'SCRIPT'
wait 200
click 230 62
wait 50
shot start.png
click 125 40
wait 50
shot picked.png
SCRIPT
# The shots tell, whatever the status.
"$glyphplay" glyphora session.txt >/dev/null 2>&1 || true
[ -s picked.png ] || { echo "FAIL: glyphplay made no shots"; exit 1; }

press_at() {  # win wx wy: a press held as a person holds one, at a window pixel
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.05
  xvfb_down 1
  sleep 0.12
  xvfb_up 1
  sleep 0.3
}
wait_size() {  # win width height
  for _ in $(seq 50); do
    xvfb_geometry "$1"
    [ "$WIN_WIDTH" = "$2" ] && [ "$WIN_HEIGHT" = "$3" ] && return 0
    sleep 0.1
  done
  return 1
}
# Until the window shows the screen: its picture at LEFT TOP WIDTH HEIGHT.
# With BELOW, the window's rows from BELOW down are taken as black: in
# fullscreen the title is written there (its own test checks that line).
wait_picture() {  # win screen.png left top width height ratio what [below]
  for _ in $(seq 30); do
    xvfb_shot "$1" window.png || continue
    if [ -n "${9:-}" ]; then
      convert window.png -fill black -draw "rectangle 0 $9 $((WIN_WIDTH - 1)) $((WIN_HEIGHT - 1))" \
        window.png
    fi
    "$picture_check" window.png "$2" "$3" "$4" "$5" "$6" "$7" 2>check.txt && return 0
    sleep 0.1
  done
  fail "$8: $(tr '\n' ' ' <check.txt)"
}
# The first window pixel of screen column or row N, of SIZE pixels from ORIGIN.
first() { echo $(($1 + $3 * $2 / $4)); }

for scale in 2 3; do
  width=$((320 * scale)) square=$((200 * scale)) tall=$((240 * scale))
  xvfb_run_program "$glyphora" --scale "$scale" --aspect square
  win=$(xvfb_find_window "$XVFB_APP_PID") || exit 1
  wait_size "$win" "$width" "$square" || fail "scale $scale: a window of $WIN_WIDTH x $WIN_HEIGHT"
  press_at "$win" $((230 * scale + 1)) $((62 * scale + 1))  # closes the banner
  wait_picture "$win" start.png 0 0 "$width" "$square" 1 "scale $scale, square"

  xvfb_key F10
  wait_size "$win" "$width" "$tall" || fail "scale $scale: F10 gave $WIN_WIDTH x $WIN_HEIGHT"
  wait_picture "$win" start.png 0 0 "$width" "$tall" 1.2 "scale $scale, 4:3"
  # B at its first pixel, then A's last column, then B at its last pixel.
  press_at "$win" "$(first 0 "$width" 120 320)" "$(first 0 "$tall" 36 200)"
  wait_picture "$win" picked.png 0 0 "$width" "$tall" 1.2 "scale $scale: B's first pixel"
  press_at "$win" $(($(first 0 "$width" 120 320) - 1)) "$(first 0 "$tall" 40 200)"
  wait_picture "$win" start.png 0 0 "$width" "$tall" 1.2 "scale $scale: A's last column"
  press_at "$win" $(($(first 0 "$width" 135 320) - 1)) $(($(first 0 "$tall" 54 200) - 1))
  wait_picture "$win" picked.png 0 0 "$width" "$tall" 1.2 "scale $scale: B's last pixel"

  # F12: the 320 x 200 screen itself, whatever the window's shape; a second
  # one in the same second gets a number.
  xvfb_key F12 F12
  sleep 0.5
  shots=(glyphora-*.png)
  [ "${#shots[@]}" = 2 ] || fail "scale $scale: F12 twice wrote ${#shots[@]} files"
  for shot in "${shots[@]}"; do
    [ -e "$shot" ] || continue
    [[ "$shot" =~ ^glyphora-[0-9]{8}-[0-9]{6}(-2)?\.png$ ]] || fail "screenshot name $shot"
    # compare fails when the pictures differ: the count it prints tells.
    differing=$(compare -metric AE "$shot" picked.png null: 2>&1) || true
    [ "$differing" = 0 ] || fail "scale $scale: $shot differs from glyphplay's shot in $differing pixels"
  done
  title=$(xdotool getwindowname "$win") || true
  [[ "$title" == *"screenshot glyphora-"* ]] || fail "the title during the note: $title"
  sleep 2.2
  title=$(xdotool getwindowname "$win") || true
  [[ "$title" == *screenshot* ]] && fail "the note outstays two seconds: $title"
  rm -f glyphora-*.png
  # Killed, it ends with the signal's status.
  kill "$XVFB_APP_PID" || true
  wait "$XVFB_APP_PID" 2>/dev/null || true
done

# Fullscreen needs a window manager that does it; the picture is then that of
# the screen's size: 1280 x 1024 takes 4 x 4 pixels, 1280 x 800 from row 112.
if command -v openbox >/dev/null; then
  xvfb_start_window_manager || exit 1
  xvfb_run_program "$glyphora" --scale 2 --aspect square
  win=$(xvfb_find_window "$XVFB_APP_PID") || exit 1
  wait_size "$win" 640 400 || fail "a window of $WIN_WIDTH x $WIN_HEIGHT under the window manager"
  for keys in F11 alt+Return; do
    xvfb_key "$keys"
    wait_size "$win" 1280 1024 || fail "$keys: $WIN_WIDTH x $WIN_HEIGHT, not the screen's size"
    [ "$WIN_X $WIN_Y" = "0 0" ] || fail "$keys: the window at $WIN_X, $WIN_Y"
    if [ "$keys" = F11 ]; then
      press_at "$win" $((230 * 4 + 1)) $((112 + 62 * 4 + 1))  # closes the banner
      wait_picture "$win" start.png 0 112 1280 800 1 "$keys: the start screen" 912
      press_at "$win" $((120 * 4)) $((112 + 36 * 4))
      wait_picture "$win" picked.png 0 112 1280 800 1 "$keys: B's first pixel" 912
    else
      wait_picture "$win" picked.png 0 112 1280 800 1 "$keys: the screen again" 912
    fi
    xvfb_key "$keys"
    wait_size "$win" 640 400 || fail "$keys again: $WIN_WIDTH x $WIN_HEIGHT"
  done
else
  echo "not tested: fullscreen (no window manager: openbox is not installed)"
fi

[ "$failures" = 0 ] && echo "the window's keys: all checks passed"
exit $((failures > 0))
