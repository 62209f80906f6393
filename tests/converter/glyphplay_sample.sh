#!/usr/bin/env bash
# glyphcut through glyphplay on the demo sheet: the font file beside the sheet,
# the screen shot of the sample display, and exit code 0.
# Usage: glyphplay_sample.sh GLYPHPLAY MAKE_DEMO_SHEET SCRIPT [COPY_OF_SHOT]
set -euo pipefail
glyphplay=$1 make_sheet=$2 script=$3 copy=${4:-}
source "$(dirname "$0")/../support/shell_test.sh"
scratch_start

"$make_sheet" sheet.bmp || fail_now "cannot make the demo sheet"
status=0
"$glyphplay" glyphcut "$script" > out.txt 2> err.txt || status=$?
[ "$status" -eq 0 ] || fail_now "glyphplay status $status: $(cat err.txt)"
[ -s err.txt ] && fail_now "unexpected reports: $(cat err.txt)"
[ "$(stat -c %s sheet.fon)" = 13388 ] || fail_now "sheet.fon is not 140 + 138 x 96 bytes"
grep -qx 'Type height of the font...' out.txt || fail_now "the dialogue: $(cat out.txt)"
[ -s sample.png ] || fail_now "no screen shot"
if [ -n "$copy" ]; then cp sample.png "$copy" || fail_now "cannot copy the shot to $copy"; fi
echo "glyphcut sample through glyphplay: ok"
