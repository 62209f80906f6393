#!/usr/bin/env bash
# glyphora through the glyphplay binary: a script with expect-pixel and dump
# steps that paints a pixel and quits; the status is the program's exit code.
set -euo pipefail
glyphplay=$1
script=$2
source "$(dirname "$0")/../support/shell_test.sh"
scratch_start

status=0
"$glyphplay" glyphora "$script" > out.txt 2> err.txt || status=$?
[ $status -eq 0 ] || fail_now "status $status: $(cat err.txt)"
[ -s err.txt ] && fail_now "unexpected messages: $(cat err.txt)"
[ "$(stat -c %s painted.dump)" -eq 64000 ] || fail_now "dump size"
# Pixel (202, 110), the painted cell's first byte, and (201, 109) of the frame.
[ "$(od -An -tu1 -j $((320 * 110 + 202)) -N1 painted.dump | tr -d ' ')" = 255 ] ||
  fail_now "painted pixel in the dump"
[ "$(od -An -tu1 -j $((320 * 109 + 201)) -N1 painted.dump | tr -d ' ')" = 0 ] ||
  fail_now "grid frame in the dump"
echo "glyphora through glyphplay: ok"
