#!/usr/bin/env bash
# glyphplay's statuses: 125 for a malformed script (naming the line), 0 with a
# note when the script ends while the program still runs, 1 for a failed
# expect-pixel or expect-title, and the program's own exit code when it ends.
set -euo pipefail
glyphplay=$1
source "$(dirname "$0")/../support/shell_test.sh"
scratch_start
# expect_status STATUS WHAT ARGUMENT...: runs glyphplay with the arguments,
# its output in out.txt and err.txt, and fails unless it ends with STATUS.
expect_status() {
  local expected=$1 what=$2 status=0
  shift 2
  "$glyphplay" "$@" > out.txt 2> err.txt || status=$?
  [ "$status" -eq "$expected" ] || fail_now "$what: status $status, not $expected: $(cat err.txt)"
}

# expect_run STATUS WHAT PROGRAM SCRIPT [FILE PATTERN]: runs PROGRAM on the
# script (printf's format) as script.txt and fails unless it ends with STATUS
# and, given them, FILE holds a line that PATTERN (grep -E) matches.
expect_run() {
  # shellcheck disable=SC2059 # the script is the format
  printf "$4" > script.txt
  expect_status "$1" "$2" "$3" script.txt
  [ $# -lt 6 ] || grep -qE -- "$6" "$5" || fail_now "$2 message: $(cat "$5")"
}
expect_run 125 "malformed script" glyphcut 'wait 10\nfly away\n' err.txt 'script\.txt:2:'
expect_run 0 "still running" glyphcut 'wait 10\n' \
  err.txt '^glyphplay: still running at end of script$'
expect_run 1 "expect-pixel" glyphcut 'wait 10\nexpect-pixel 0 0 77\nwait 10\n' err.txt 'line 2'
# The window title the program set, read by expect-title (UTF-8, as set).
expect_run 0 "expect-title of the start title" glyphora \
  'wait 300\nexpect-title glyphora \xe2\x80\x94 untitled\nwait 10\n'
expect_run 1 "expect-title of another title" glyphora \
  'wait 300\nexpect-title glyphora \xe2\x80\x94 other.fon\nwait 10\n' \
  err.txt 'line 2: the window title is "glyphora'
# The program's own status: glyphcut ends a refusal with 1, its console on
# standard output.
expect_run 1 "the program's exit status" glyphcut 'line sheet.BMP\nwait 10\n' \
  out.txt "This isn't a \.BMP file !"

# Long waits: the clock jumps over a program that only polls, and the program
# sees the steps after them as after a short wait. A run that would pass
# --max-virtual-ms (a day unless given) ends with 124 and one line.
printf 'wait 300\ndump before.bin\nclick 230 62\nsettle\ndump short.bin\n' > short-wait.txt
printf 'wait 300\nwait 50000000\nclick 230 62\nsettle\ndump long.bin\n' > long-wait.txt
expect_status 0 "short wait" glyphora short-wait.txt
expect_status 0 "long wait" glyphora long-wait.txt
cmp -s short.bin long.bin || fail_now "the click after a long wait is not the click after a short one"
cmp -s before.bin long.bin && fail_now "the click after a long wait did nothing"
for row in "86400000|" "86400000|--max-virtual-ms 86400000" "500|--max-virtual-ms 500"; do
  limit=${row%%|*} options=${row#*|}
  printf 'wait 300\nwait 100000000\nwait 10\n' > over.txt
  # shellcheck disable=SC2086 # the options are words
  expect_status 124 "past $limit ms" $options glyphora over.txt
  [ "$(cat err.txt)" = "glyphplay: the run went past $limit ms of virtual time (--max-virtual-ms)" ] ||
    fail_now "past $limit ms: $(cat err.txt)"
done
printf 'wait 300\nwait 1000\n' > within.txt
expect_status 0 "a run within --max-virtual-ms" --max-virtual-ms 1300 --trace glyphora within.txt
for options in "--max-virtual-ms" "--max-virtual-ms x1" "--max-virtual-ms -5"; do
  # shellcheck disable=SC2086 # the options are words
  expect_status 125 "$options" $options glyphora within.txt
done

printf 'wait 10\n' > short.txt
"$glyphplay" nosuchprogram short.txt 2> /dev/null && fail_now "unknown program accepted"
echo "glyphplay statuses: ok"
