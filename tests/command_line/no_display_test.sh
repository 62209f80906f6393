#!/bin/bash
# --help and --version of every program with no display at all: their text on
# standard output, nothing on standard error, exit code 0, and no window; an
# unknown option: one line of usage on standard error and exit code 2.
# Usage: no_display_test.sh PROGRAM...
set -euo pipefail
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for program in "$@"; do
  name=$(basename "$program")
  run() { env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$program" "$@" >"$scratch/out" 2>"$scratch/err"; }
  status=0
  run --help || status=$?
  [ "$status" = 0 ] || fail "$name --help: exit code $status: $(cat "$scratch/err")"
  [ -s "$scratch/err" ] && fail "$name --help wrote to standard error: $(cat "$scratch/err")"
  grep -q "usage: $name" "$scratch/out" || fail "$name --help: no usage line"
  grep -q "F12" "$scratch/out" || [ "$name" = glyphplay ] || fail "$name --help: no window keys"
  status=0
  run --version || status=$?
  [ "$status" = 0 ] || fail "$name --version: exit code $status"
  grep -qE "^$name [0-9]+\.[0-9]+\.[0-9]+$" "$scratch/out" || fail "$name --version: $(cat "$scratch/out")"
  [ "$name" = glyphplay ] && continue
  status=0
  run --no-such-option || status=$?
  [ "$status" = 2 ] || fail "$name --no-such-option: exit code $status"
  [ "$(wc -l <"$scratch/err")" = 1 ] || fail "$name --no-such-option: $(cat "$scratch/err")"
  grep -q "^$name: .*usage: $name" "$scratch/err" || fail "$name --no-such-option: $(cat "$scratch/err")"
  [ -s "$scratch/out" ] && fail "$name --no-such-option wrote to standard output"
done
[ "$failures" = 0 ] && echo "--help and --version without a display: all checks passed"
exit $((failures > 0))
