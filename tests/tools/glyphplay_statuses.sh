#!/usr/bin/env bash
# glyphplay's statuses: 125 for a malformed script (naming the line), 0 with a
# note when the script ends while the program still runs, 1 for a failed
# expect-pixel or expect-title, and the program's own exit code when it ends.
set -u
glyphplay=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
fail() { echo "FAIL: $*"; exit 1; }

printf 'wait 10\nfly away\n' > bad.txt
"$glyphplay" glyphcut bad.txt 2> err.txt
[ $? -eq 125 ] || fail "malformed script status"
grep -q 'bad.txt:2:' err.txt || fail "malformed script message: $(cat err.txt)"

printf 'wait 10\n' > short.txt
"$glyphplay" glyphcut short.txt > out.txt 2> err.txt
[ $? -eq 0 ] || fail "still-running status"
grep -qx 'glyphplay: still running at end of script' err.txt || fail "still-running message"

printf 'wait 10\nexpect-pixel 0 0 77\nwait 10\n' > expect.txt
"$glyphplay" glyphcut expect.txt > out.txt 2> err.txt
[ $? -eq 1 ] || fail "expect-pixel status"
grep -q 'line 2' err.txt || fail "expect-pixel message: $(cat err.txt)"

# The window title the program set, read by expect-title (UTF-8, as set).
printf 'wait 300\nexpect-title glyphora \xe2\x80\x94 untitled\nwait 10\n' > title.txt
"$glyphplay" glyphora title.txt > out.txt 2> err.txt
[ $? -eq 0 ] || fail "expect-title of the start title: $(cat err.txt)"
printf 'wait 300\nexpect-title glyphora \xe2\x80\x94 other.fon\nwait 10\n' > title.txt
"$glyphplay" glyphora title.txt > out.txt 2> err.txt
[ $? -eq 1 ] || fail "expect-title status"
grep -q 'line 2: the window title is "glyphora' err.txt || fail "expect-title message: $(cat err.txt)"

printf 'line sheet.BMP\nwait 10\n' > refused.txt
"$glyphplay" glyphcut refused.txt > out.txt 2> err.txt
[ $? -eq 0 ] || fail "orderly end status"
grep -q "This isn't a .BMP file !" out.txt || fail "console output to standard output"

"$glyphplay" nosuchprogram short.txt 2> /dev/null && fail "unknown program accepted"
echo "glyphplay statuses: ok"
