#!/usr/bin/env bash
# glyphplay's bounded scripts, its trace and its settle step, through the
# binary: scripts that are too large, not regular files or hold a line that
# is too long are refused with status 125 and one line; an error quotes at
# most 80 characters; an exhausted heap is the report 203; closed standard
# descriptors are no trap; the trace names a keystroke the program flushed
# unread; settle waits for a still screen; a shot inside glyphora09's sheet
# view shows the sheet; and dump and shot write a file whole, a pipe or
# standard output as a stream.
# Usage: glyphplay_scripts.sh GLYPHPLAY GLYPHORA09_DATA_DIR SANITIZED(0/1)
set -euo pipefail
glyphplay=$1 data_dir=$2 sanitized=$3
source "$(dirname "$0")/../support/shell_test.sh"
scratch_start
# Debian's Python, which has Pillow (python3-pil), whatever else is on the path.
python=/usr/bin/python3

# expect_refused SCRIPT REASON: status 125 and the one line naming the reason.
expect_refused() {
  local status=0
  timeout 20 "$glyphplay" glyphcut "$1" >out.txt 2>err.txt || status=$?
  [ "$status" = 125 ] || fail "$1: status $status, expected 125"
  [ "$(wc -l <err.txt)" = 1 ] || fail "$1: more than one line: $(head -c 300 err.txt)"
  grep -qF -- "$2" err.txt || fail "$1: '$(head -c 300 err.txt)' does not say '$2'"
}
truncate -s $((16 * 1024 * 1024 + 1)) oversize.txt
expect_refused oversize.txt "larger than 16 MiB"
mkdir folder.txt
expect_refused folder.txt "not a regular file (a directory)"
expect_refused /dev/zero "not a regular file (a device)"
mkfifo pipe.txt
expect_refused pipe.txt "not a regular file (a named pipe)"
{ printf 'wait 10\ntype '; head -c 70000 /dev/zero | tr '\0' a; printf '\n'; } >longline.txt
expect_refused longline.txt "longline.txt:2: the line is longer than 65536 bytes"
{ printf 'wait 10\n'; head -c 1000 /dev/zero | tr '\0' z; printf ' 1 2\n'; } >longverb.txt
expect_refused longverb.txt "longverb.txt:2: unknown step '$(printf 'z%.0s' $(seq 80))...'"
[ "$(wc -c <err.txt)" -lt 200 ] || fail "the message quotes $(wc -c <err.txt) bytes"
# A script of exactly 16 MiB is no error of size.
{ printf 'wait 10\n#'; head -c $((16 * 1024 * 1024 - 10)) /dev/zero | tr '\0' c; printf '\n'; } >largest.txt
status=0
timeout 20 "$glyphplay" glyphcut largest.txt >out.txt 2>err.txt || status=$?
if [ "$status" != 125 ] || ! grep -q "longer than" err.txt; then
  fail "16 MiB: $(head -c 200 err.txt)"
fi

# The heap running out while a script is read into steps: the report, not an
# abort. (A sanitizer reserves its own memory: no limit there.)
if [ "$sanitized" = 0 ]; then
  for _ in $(seq 250); do printf 'type %s\n' "$(head -c 60000 /dev/zero | tr '\0' q)"; done >heavy.txt
  status=0
  (ulimit -v 400000; exec "$glyphplay" glyphcut heavy.txt) >out.txt 2>err.txt || status=$?
  [ "$status" = 203 ] || fail "exhausted heap: status $status: $(head -c 200 err.txt)"
  grep -qx "Runtime error 203 at allocate: heap" err.txt || fail "no report 203: $(head -c 200 err.txt)"
fi

# Standard input, output and error closed: no file the run opens may take
# descriptor 0, 1 or 2, where console lines and reports would go into it.
printf 'shot closed.png\nline nosuch\nwait 10\n' >closed.txt
# The run's status is no matter here: the opens strace saw are.
strace -f -e trace=open,openat -o opens.txt "$glyphplay" glyphcut closed.txt <&- >&- 2>&- || true
grep -q '"closed.txt"' opens.txt || fail "strace saw no open of the script: $(tail -5 opens.txt)"
# (The loader's opens of libraries and a sanitizer's of /proc, before main, close
# again.)
if grep -vE '"(/dev/null|/etc/ld.so.cache|/lib/[^"]*|/usr/lib/[^"]*|/proc/[^"]*)"' opens.txt | grep -E ' = [012]$'
then
  fail "a file or socket took a standard descriptor"
fi
[ -s closed.png ] || fail "no closed.png"

# glyphora: keys typed right after the press on SAVE arrive while the click
# sound plays; the prompt empties the type-ahead buffer when it opens.
cat >early.txt <<'SCRIPT'
wait 100
click 230 62
wait 50
click 260 30
type xy
wait 500
SCRIPT
# The trace tells, whatever the status.
"$glyphplay" --trace glyphora early.txt >out.txt 2>trace.txt || true
grep -q "line 5: key 120 'x' flushed unread" trace.txt || fail "no flushed 'x' in the trace: $(cat trace.txt)"
grep -q "^\[100 ms\] line 2: move 230 62$" trace.txt || fail "the trace's times: $(head -3 trace.txt)"
# A press released before the program sampled the buttons.
printf 'wait 100\nmove 230 62\ndown\nup\nwait 100\n' >unsampled.txt
"$glyphplay" --trace glyphora unsampled.txt >out.txt 2>trace.txt || true
grep -q "line 4: press of left (line 3) released before the program sampled the buttons" trace.txt ||
  fail "no unsampled press in the trace: $(cat trace.txt)"

# settle in place of guessed waits: the banner, then the start screen.
cat >settle.txt <<'SCRIPT'
settle
expect-pixel 97 50 25
move 230 62
wait 5
down
wait 30
up
settle 5000
expect-pixel 97 50 64
SCRIPT
"$glyphplay" glyphora settle.txt >out.txt 2>err.txt || fail "settle: $(cat err.txt)"
# A program that is still drawing: glyphora09's sheet view holds the screen
# for three seconds, so a settle of one second runs out.
cp "$data_dir/glyphora.pal" "$data_dir/glyphora.dat" .
save_as_bitmap='wait 20
click 260 29
wait 150
type x.bmp
wait 60
key enter'
printf '%s\nsettle 1000\n' "$save_as_bitmap" >unsettled.txt
status=0
"$glyphplay" glyphora09 unsettled.txt >out.txt 2>err.txt || status=$?
[ "$status" = 1 ] || fail "settle that runs out: status $status"
grep -qx "glyphplay: line 7: the program did not settle within 1000 ms" err.txt ||
  fail "settle that runs out: $(cat err.txt)"

# A shot one second into the sheet view shows the sheet (the space glyph's
# background over the whole screen below the glyphs), one after it the editor.
printf '%s\nwait 1000\nshot inside.png\nexpect-pixel 300 190 64\nwait 3000\nshot after.png\n' \
  "$save_as_bitmap" >sheet.txt
"$glyphplay" glyphora09 sheet.txt >out.txt 2>err.txt || fail "shot in the sheet view: $(cat err.txt)"
"$python" - inside.png after.png <<'PY' || fail "the shots do not show the sheet, then the editor"
import sys
from PIL import Image
inside = Image.open(sys.argv[1]).convert("RGB")
after = Image.open(sys.argv[2]).convert("RGB")
# The sheet: glyphs at the top left, the background below; the editor has its
# panels there.
background = inside.getpixel((300, 190))
assert inside.getpixel((160, 150)) == background, "no sheet below the glyphs"
assert after.getpixel((300, 190)) != background or after.getpixel((250, 5)) != inside.getpixel((250, 5))
assert list(inside.getdata()) != list(after.getdata())
PY

# Where a dump and a shot go: a file is replaced whole and keeps its mode (a
# reader of the old file keeps the old bytes); a new name is made; a named
# pipe, standard output into a pipe and standard output into a file take the
# bytes as a stream, the last after what was written there before; a
# directory is refused.

# play STEP: runs glyphora to its start screen and then the one step.
play() {
  printf 'wait 300\n%s\nwait 10\n' "$1" >script.txt
  timeout 20 "$glyphplay" glyphora script.txt 2>err.txt
}

# A name that does not exist yet: the reference dump.
play "dump fresh.bin" >out.txt || fail "dump to a new name: $(cat err.txt)"
[ "$(wc -c <fresh.bin)" = 64000 ] || fail "the new dump holds $(wc -c <fresh.bin) bytes"
[ -s out.txt ] && fail "a dump to a file wrote to standard output"

# An existing file: replaced as a whole, with its mode.
printf 'old bytes' >kept.bin
chmod 604 kept.bin
exec 3<kept.bin
play "dump kept.bin" >/dev/null || fail "dump over a file: $(cat err.txt)"
cmp -s kept.bin fresh.bin || fail "the dump over a file differs from the new one"
[ "$(stat -c %a kept.bin)" = 604 ] || fail "the dump changed the mode to $(stat -c %a kept.bin)"
[ "$(cat <&3)" = "old bytes" ] || fail "a reader of the old file saw it change"
exec 3<&-
if ! { play "shot kept.png" >/dev/null && chmod 640 kept.png && play "shot kept.png" >/dev/null; }; then
  fail "shot over a file: $(cat err.txt)"
fi
[ "$(stat -c %a kept.png)" = 640 ] || fail "the shot changed the mode to $(stat -c %a kept.png)"

# A named pipe: the bytes arrive at its reader.
mkfifo dump.pipe
timeout 30 cat dump.pipe >from-pipe.bin &
reader=$!
play "dump dump.pipe" >/dev/null || fail "dump to a named pipe: $(cat err.txt)"
# The bytes that came through tell; the reader's status does not.
wait "$reader" || true
cmp -s from-pipe.bin fresh.bin || fail "the named pipe got $(wc -c <from-pipe.bin) other bytes"
[ -p dump.pipe ] || fail "the named pipe was replaced"

# Standard output: into a pipe, and into a file after what stands there.
# Here and below the bytes written tell, whatever the statuses.
play "dump /dev/stdout" | cat >piped.bin || true
cmp -s piped.bin fresh.bin || fail "the dump to /dev/stdout in a pipe: $(wc -c <piped.bin) bytes"
{ printf 'before\n'; play "dump /dev/stdout" || true; } >appended.bin
[ "$(head -c 7 appended.bin)" = before ] || fail "the dump overwrote what stood in standard output"
tail -c +8 appended.bin | cmp -s - fresh.bin || fail "the dump after other output: $(wc -c <appended.bin) bytes"
play "shot /dev/stdout" | "$python" -c '
import sys
from io import BytesIO
from PIL import Image
shot = Image.open(BytesIO(sys.stdin.buffer.read()))
assert shot.size == (320, 200), shot.size
' || fail "the shot to /dev/stdout is no 320 x 200 PNG"

# A directory is no output.
mkdir folder.bin
status=0
play "dump folder.bin" >/dev/null || status=$?
[ "$status" = 1 ] || fail "dump to a directory: status $status"
grep -qx "glyphplay: line 2: cannot write folder.bin" err.txt || fail "dump to a directory: $(cat err.txt)"

[ "$failures" = 0 ] && echo "glyphplay scripts: all checks passed"
exit $((failures > 0))
