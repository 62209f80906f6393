#!/bin/bash
# Without a display the window programs end at once with the reason and exit
# code 1, rather than running on unseen: DISPLAY unset, and DISPLAY naming no
# X server. SDL_VIDEODRIVER is unset, as on a person's machine.
# Usage: no_display_test.sh GLYPHORA GLYPHORA09 GLYPHCUT MAKE_DEMO_SHEET GLYPHORA09_DATA_DIR
set -euo pipefail
glyphora=$1 glyphora09=$2 glyphcut=$3 make_sheet=$4 data_dir=$5
source "$(dirname "$0")/../support/shell_test.sh"
scratch_start
cp "$data_dir/glyphora.pal" "$data_dir/glyphora.dat" .
"$make_sheet" sheet.bmp || exit 1
printf 'sheet\n8\n12\n' >answers.txt

# A display number with no server: a free socket name.
free_display=":$(($$ % 500 + 1500))"

# expect_refusal WHAT EXPECTED_MESSAGE ENV... -- CMD...
expect_refusal() {
  local what=$1 message=$2 start end status
  shift 2
  start=$(date +%s%N)
  # Ended within a second; killed after ten.
  status=0
  timeout -s KILL 10 env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY "$@" <answers.txt >out.txt 2>err.txt || status=$?
  end=$(date +%s%N)
  [ "$status" = 1 ] || fail "$what: exit code $status, expected 1"
  [ $(((end - start) / 1000000)) -lt 1000 ] || fail "$what: took $(((end - start) / 1000000)) ms"
  grep -qxF "Cannot open the window: $message" err.txt ||
    fail "$what: standard error is '$(cat err.txt)'"
}

for program in "$glyphora" "$glyphora09" "$glyphcut"; do
  name=$(basename "$program")
  expect_refusal "$name without DISPLAY" "no display (DISPLAY is not set)" -u DISPLAY "$program"
  expect_refusal "$name with DISPLAY=$free_display" \
    "no display (cannot connect to the X server $free_display)" DISPLAY="$free_display" "$program"
done
# glyphcut opens its window for the picture, before it cuts: nothing written.
[ -e sheet.fon ] && fail "glyphcut wrote sheet.fon without a window"

# The kept settings are read and kept before the display is opened. A damaged
# file's control bytes are shown escaped, never sent to the terminal; and
# --save-settings leaves a link at the settings' name, and what it names, alone.
mkdir -p config/glyphora
printf 'fullscreen = \033[31mred\a\000x\n' >config/glyphora/window.conf
expect_refusal "glyphora with damaged settings" "no display (DISPLAY is not set)" -u DISPLAY \
  XDG_CONFIG_HOME="$SCRATCH/config" "$glyphora"
grep -qxF "glyphora: ignoring the damaged settings in $SCRATCH/config/glyphora/window.conf: line 1:\
 \"fullscreen = \\x1B[31mred\\x07\\x00x\"" err.txt || fail "damaged settings: $(cat -v err.txt)"
LC_ALL=C grep -q "$(printf '[\001-\010\016-\037\177]')" err.txt &&
  fail "damaged settings: control bytes on standard error"
printf 'kept elsewhere\n' >elsewhere.conf
ln -sf ../../elsewhere.conf config/glyphora/window.conf
expect_refusal "glyphora --save-settings over a link" "no display (DISPLAY is not set)" -u DISPLAY \
  XDG_CONFIG_HOME="$SCRATCH/config" "$glyphora" --save-settings
[ "$(cat elsewhere.conf)" = "kept elsewhere" ] || fail "--save-settings wrote through the link"
[ "$(readlink config/glyphora/window.conf)" = ../../elsewhere.conf ] ||
  fail "--save-settings replaced the link"
grep -qxF "glyphora: cannot keep the settings in $SCRATCH/config/glyphora/window.conf: it is a\
 symbolic link; nothing is written" err.txt || fail "--save-settings over a link: $(cat err.txt)"

[ "$failures" = 0 ] && echo "no display: all checks passed"
exit $((failures > 0))
