#!/bin/bash
# --help and --version of every program with no display at all: their text on
# standard output, nothing on standard error, exit code 0, and no window; an
# unknown option: one line of usage on standard error and exit code 2.
# Usage: no_display_test.sh PROGRAM...
set -euo pipefail
source "$(dirname "$0")/../support/shell_test.sh"
scratch_start
for program in "$@"; do
  name=$(basename "$program")
  run() { env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$program" "$@" >out.txt 2>err.txt; }
  status=0
  run --help || status=$?
  [ "$status" = 0 ] || fail "$name --help: exit code $status: $(cat err.txt)"
  [ -s err.txt ] && fail "$name --help wrote to standard error: $(cat err.txt)"
  grep -q "usage: $name" out.txt || fail "$name --help: no usage line"
  grep -q "F12" out.txt || [ "$name" = glyphplay ] || fail "$name --help: no window keys"
  status=0
  run --version || status=$?
  [ "$status" = 0 ] || fail "$name --version: exit code $status"
  grep -qE "^$name [0-9]+\.[0-9]+\.[0-9]+$" out.txt || fail "$name --version: $(cat out.txt)"
  [ "$name" = glyphplay ] && continue
  status=0
  run --no-such-option || status=$?
  [ "$status" = 2 ] || fail "$name --no-such-option: exit code $status"
  [ "$(wc -l <err.txt)" = 1 ] || fail "$name --no-such-option: $(cat err.txt)"
  grep -q "^$name: .*usage: $name" err.txt || fail "$name --no-such-option: $(cat err.txt)"
  [ -s out.txt ] && fail "$name --no-such-option wrote to standard output"
done
[ "$failures" = 0 ] && echo "--help and --version without a display: all checks passed"
exit $((failures > 0))
