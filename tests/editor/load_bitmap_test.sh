#!/bin/bash
# LOAD > Bitmap of the sheets glyphkit sheet draws (PNG and BMP) gives the
# font glyphkit cut gives: each cut in the editor, then saved, equals the
# file of glyphkit cut. A sheet that is no picture is refused in a message
# box and the font stays.
# Usage: load_bitmap_test.sh GLYPHPLAY GLYPHKIT
set -euo pipefail
glyphplay=$(realpath "$1")
glyphkit=$(realpath "$2")
source "$(dirname "$0")/../support/shell_test.sh"
source "$(dirname "$0")/glyphora_steps.sh"
scratch_start

# A 6 x 9 font whose glyph bytes count through the palette.
/usr/bin/python3 -c '
import sys
w, h = 6, 9
body = bytes([w, h] + [w] * 138 + [(i * 7 + 3) % 256 for i in range(138 * w * h)])
open("source.fon", "wb").write(body)'

# The banner; LOAD > Bitmap, "YEAH!!!", the sheet's name, the width and the
# height typed over the offered ones; the steps $2; SAVE under a new name.
script() {
  steps_close_banner
  steps_load Bitmap "$1"
  printf 'type 6\nkey enter\nsettle\ntype 9\nkey enter\nsettle\n%s\n' "$2"
  steps_save_as edited.fon
}

for sheet in sheet.png sheet.bmp; do
  "$glyphkit" sheet source.fon "$sheet"
  "$glyphkit" cut "$sheet" reference.fon --width 6 --height 9
  script "$sheet" "expect-title glyphora — untitled*" > script.txt
  status=0
  "$glyphplay" glyphora script.txt > out.txt 2> err.txt || status=$?
  [ "$status" = 0 ] || fail "$sheet: glyphplay ended with $status: $(cat err.txt)"
  cmp -s edited.fon reference.fon || fail "$sheet: the cut font is not the one glyphkit cut makes"
  rm -f edited.fon reference.fon
done

# A file that is no picture: the message box (closed by a key), and SAVE
# then writes the built-in font as it was.
printf 'not a picture' > junk.png
script junk.png "key escape
settle
expect-title glyphora — untitled" > script.txt
status=0
"$glyphplay" glyphora script.txt > out.txt 2> err.txt || status=$?
[ "$status" = 0 ] || fail "junk.png: glyphplay ended with $status: $(cat err.txt)"
grep -q 'load junk.png: ' err.txt || fail "junk.png: no reason on standard error: $(cat err.txt)"
[ "$(stat -c %s edited.fon)" = 10766 ] || fail "junk.png: the font was changed"

[ "$failures" = 0 ] || exit 1
echo "LOAD > Bitmap cuts as glyphkit cut does: ok"
