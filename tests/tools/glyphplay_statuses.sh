#!/usr/bin/env bash
# glyphplay's statuses: 125 for a malformed script (naming the line), 0 with a
# note when the script ends while the program still runs, 1 for a failed
# expect-pixel or expect-title, and the program's own exit code when it ends.
set -euo pipefail
glyphplay=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

printf 'wait 10\nfly away\n' > bad.txt
status=0
"$glyphplay" glyphcut bad.txt 2> err.txt || status=$?
[ $status -eq 125 ] || fail "malformed script status"
grep -q 'bad.txt:2:' err.txt || fail "malformed script message: $(cat err.txt)"

printf 'wait 10\n' > short.txt
status=0
"$glyphplay" glyphcut short.txt > out.txt 2> err.txt || status=$?
[ $status -eq 0 ] || fail "still-running status"
grep -qx 'glyphplay: still running at end of script' err.txt || fail "still-running message"

printf 'wait 10\nexpect-pixel 0 0 77\nwait 10\n' > expect.txt
status=0
"$glyphplay" glyphcut expect.txt > out.txt 2> err.txt || status=$?
[ $status -eq 1 ] || fail "expect-pixel status"
grep -q 'line 2' err.txt || fail "expect-pixel message: $(cat err.txt)"

# The window title the program set, read by expect-title (UTF-8, as set).
printf 'wait 300\nexpect-title glyphora \xe2\x80\x94 untitled\nwait 10\n' > title.txt
status=0
"$glyphplay" glyphora title.txt > out.txt 2> err.txt || status=$?
[ $status -eq 0 ] || fail "expect-title of the start title: $(cat err.txt)"
printf 'wait 300\nexpect-title glyphora \xe2\x80\x94 other.fon\nwait 10\n' > title.txt
status=0
"$glyphplay" glyphora title.txt > out.txt 2> err.txt || status=$?
[ $status -eq 1 ] || fail "expect-title status"
grep -q 'line 2: the window title is "glyphora' err.txt || fail "expect-title message: $(cat err.txt)"

# The program's own status: glyphcut ends a refusal with 1.
printf 'line sheet.BMP\nwait 10\n' > refused.txt
status=0
"$glyphplay" glyphcut refused.txt > out.txt 2> err.txt || status=$?
[ $status -eq 1 ] || fail "the program's exit status"
grep -q "This isn't a .BMP file !" out.txt || fail "console output to standard output"

# Long waits: the clock jumps over a program that only polls, and the program
# sees the steps after them as after a short wait. A run that would pass
# --max-virtual-ms (a day unless given) ends with 124 and one line.
printf 'wait 300\ndump before.bin\nclick 230 62\nsettle\ndump short.bin\n' > short-wait.txt
printf 'wait 300\nwait 50000000\nclick 230 62\nsettle\ndump long.bin\n' > long-wait.txt
"$glyphplay" glyphora short-wait.txt > /dev/null 2>&1 || fail "short wait status"
"$glyphplay" glyphora long-wait.txt > /dev/null 2> err.txt || fail "long wait status: $(cat err.txt)"
cmp -s short.bin long.bin || fail "the click after a long wait is not the click after a short one"
cmp -s before.bin long.bin && fail "the click after a long wait did nothing"
for row in "86400000|" "86400000|--max-virtual-ms 86400000" "500|--max-virtual-ms 500"; do
  limit=${row%%|*} options=${row#*|}
  printf 'wait 300\nwait 100000000\nwait 10\n' > over.txt
  status=0
  # shellcheck disable=SC2086 # the options are words
  "$glyphplay" $options glyphora over.txt > out.txt 2> err.txt || status=$?
  [ $status -eq 124 ] || fail "past $limit ms: status $status"
  [ "$(cat err.txt)" = "glyphplay: the run went past $limit ms of virtual time (--max-virtual-ms)" ] ||
    fail "past $limit ms: $(cat err.txt)"
done
printf 'wait 300\nwait 1000\n' > within.txt
"$glyphplay" --max-virtual-ms 1300 --trace glyphora within.txt > out.txt 2> err.txt ||
  fail "a run within --max-virtual-ms: $(cat err.txt)"
for options in "--max-virtual-ms" "--max-virtual-ms x1" "--max-virtual-ms -5"; do
  status=0
  # shellcheck disable=SC2086
  "$glyphplay" $options glyphora within.txt > /dev/null 2>&1 || status=$?
  [ $status -eq 125 ] || fail "$options accepted"
done

"$glyphplay" nosuchprogram short.txt 2> /dev/null && fail "unknown program accepted"
echo "glyphplay statuses: ok"
