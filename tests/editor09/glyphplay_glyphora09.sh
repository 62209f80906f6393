#!/usr/bin/env bash
# glyphora09 through the glyphplay binary, in a directory holding the data
# files the build wrote: paints, saves and quits; the status is the program's.
set -euo pipefail
glyphplay=$1
script=$2
data_dir=$3
source "$(dirname "$0")/../support/shell_test.sh"
scratch_start
cp "$data_dir/glyphora.pal" "$data_dir/glyphora.dat" .

status=0
"$glyphplay" glyphora09 "$script" > out.txt 2> err.txt || status=$?
[ $status -eq 0 ] || fail_now "status $status: $(cat err.txt)"
[ -s err.txt ] && fail_now "unexpected messages: $(cat err.txt)"
[ "$(cat out.txt)" = "GLYPHORA ver.0.9  Creating fonts in 256colors/320x200" ] ||
  fail_now "console: $(cat out.txt)"
[ "$(stat -c %s painted.fon)" -eq 10766 ] || fail_now "saved size"
# Glyph A starts at 140 + 33 * 77 = 2681; its first pixel was painted 255.
[ "$(od -An -tu1 -j 2681 -N1 painted.fon | tr -d ' ')" = 255 ] || fail_now "painted pixel"
cmp -s -n 2681 painted.fon glyphora.dat || fail_now "the rest of the font"

# Without its palette file the program ends before graphics mode.
rm glyphora.pal
status=0
"$glyphplay" glyphora09 "$script" > out.txt 2> err.txt || status=$?
[ $status -eq 2 ] || fail_now "status without glyphora.pal: $status"
grep -q "Runtime error 2 at .*glyphora.pal" err.txt || fail_now "report: $(cat err.txt)"
echo "glyphora09 through glyphplay: ok"
