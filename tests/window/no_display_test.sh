#!/bin/bash
# Without a display the window programs end at once with the reason and exit
# code 1, rather than running on unseen: DISPLAY unset, and DISPLAY naming no
# X server. SDL_VIDEODRIVER is unset, as on a person's machine.
# Usage: no_display_test.sh GLYPHORA GLYPHORA09 GLYPHCUT MAKE_DEMO_SHEET GLYPHORA09_DATA_DIR
set -u
glyphora=$1 glyphora09=$2 glyphcut=$3 make_sheet=$4 data_dir=$5
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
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
  timeout -s KILL 10 env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY "$@" <answers.txt >out.txt 2>err.txt
  status=$?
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

[ "$failures" = 0 ] && echo "no display: all checks passed"
exit $((failures > 0))
