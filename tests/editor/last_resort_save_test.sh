#!/bin/bash
# The editors ended from outside under Xvfb: SIGTERM, SIGHUP, SIGINT and the X
# server going away. With unsaved changes the font is written whole to NAME.save
# beside the name it was last saved under (glyphora.fon.save without one,
# .save.1 when that exists), one line on standard error names it, and the
# program ends as the signal ends it; with none nothing is written. The
# bytes are those of the same edit saved by glyphplay. And the standard
# descriptors a program was started without are /dev/null.
# Usage: last_resort_save_test.sh GLYPHORA GLYPHORA09 GLYPHPLAY GLYPHORA09_DATA_DIR
set -euo pipefail
glyphora=$1 glyphora09=$2 glyphplay=$3 data_dir=$4
source "$(dirname "$0")/../window/xvfb_harness.sh"
source "$(dirname "$0")/glyphora_steps.sh"
xvfb_require Xvfb xdotool xdpyinfo import convert
# shellcheck disable=SC2034  # read by xvfb_start
XVFB_NO_TRAP=1
trap xvfb_cleanup EXIT
xvfb_start || exit 1
cd "$XVFB_TMP" || exit 1
cp "$data_dir/glyphora.pal" "$data_dir/glyphora.dat" .

press() {  # win x y: a press held long enough for several samples
  xvfb_move "$1" "$2" "$3"
  sleep 0.05
  xvfb_down 1
  sleep 0.08
  xvfb_up 1
  sleep 0.3
}

# The reference: colour 255 picked and one grid pixel painted, then saved.
{ steps_close_banner; steps_paint_pixel; steps_save_as reference; } >edit.txt
# The saved font tells, whatever the status.
"$glyphplay" glyphora edit.txt >/dev/null 2>&1 || true
[ -s reference.fon ] || { echo "FAIL: glyphplay wrote no reference.fon"; exit 1; }
cmp -s reference.fon <(head -c 10766 "$data_dir/glyphora.dat") &&
  { echo "FAIL: the reference edit changed nothing"; exit 1; }

# start PROGRAM: in a directory of its own, its banner closed (glyphora).
start() {
  rm -rf run && mkdir run && cd run || exit 1
  cp ../glyphora.pal ../glyphora.dat .
  xvfb_run_program "$1" 2>err.txt
  win=$(xvfb_find_window "$XVFB_APP_PID") || { fail "no window"; return 1; }
  sleep 0.3
  [ "$(basename "$1")" = glyphora ] && press "$win" 230 62
  return 0
}
edit() {
  press "$win" 319 199
  press "$win" 203 111
}
# ended_by SIGNAL STATUS: the program ends at the signal with that status.
ended_by() {
  kill -"$1" "$XVFB_APP_PID"
  if xvfb_wait_exit "$XVFB_APP_PID" 10; then
    [ "$XVFB_EXIT_CODE" = "$2" ] || fail "$what: exit code $XVFB_EXIT_CODE after SIG$1, expected $2"
  else
    fail "$what: still runs after SIG$1"
  fi
}
# The names here that hold ".save", one a line.
save_files() {
  local name
  for name in *.save*; do
    if [ -e "$name" ]; then echo "$name"; fi
  done
}
# saved NAME: the only .save file is NAME, holding the reference font, and
# the one line on standard error names it.
saved() {
  cmp -s "$1" ../reference.fon || fail "$what: $1 does not hold the edited font"
  [ "$(save_files | wc -l)" = "${2:-1}" ] || fail "$what: save files: $(ls)"
  grep -qx "$3: the unsaved font is saved in $1" err.txt || fail "$what: stderr: $(cat err.txt)"
  [ "$(wc -l <err.txt)" = 1 ] || fail "$what: more on stderr: $(cat err.txt)"
}

what="SIGTERM without changes"
start "$glyphora" && ended_by TERM 143
[ -n "$(save_files)" ] && fail "$what: wrote $(save_files)"
[ -s err.txt ] && fail "$what: stderr: $(cat err.txt)"
cd ..

what="SIGTERM after an edit"
start "$glyphora" && edit && ended_by TERM 143
saved glyphora.fon.save 1 glyphora
cd ..

what="SIGHUP after an edit, a save file already there"
start "$glyphora" && printf 'older' >glyphora.fon.save && edit && ended_by HUP 129
saved glyphora.fon.save.1 2 glyphora
[ "$(cat glyphora.fon.save)" = older ] || fail "$what: the older save file was replaced"
cd ..

# Ctrl+C reaches a program of the terminal's foreground job: a job of its own
# (job control on), not a background one, which ignores SIGINT from its start.
what="SIGINT after an edit"
set -m
start "$glyphora" && edit && ended_by INT 130
set +m
saved glyphora.fon.save 1 glyphora
cd ..

what="SIGTERM after SAVE under a name and an edit"
if start "$glyphora"; then
  press "$win" 260 30
  xvfb_type mine
  xvfb_key Return
  sleep 0.5
  [ -s mine.fon ] || fail "$what: SAVE wrote no mine.fon"
  edit && ended_by TERM 143
  saved mine.fon.save 1 glyphora
fi
cd ..

what="glyphora09, SIGTERM after an edit"
start "$glyphora09" && edit && ended_by TERM 143
saved glyphora.fon.save 1 glyphora09
cd ..

# DOS.. runs $SHELL; a SIGTERM to the editor under it ends the shell too (a
# shell that ignores SIGTERM, as an interactive one does), then the editor
# saves and ends.
what="SIGTERM while DOS.. runs a shell, after an edit"
cat >stubborn-shell <<'SHELL'
#!/bin/sh
trap '' TERM INT
echo $$ >"$PWD/shell.pid"
while :; do sleep 0.1; done
SHELL
chmod +x stubborn-shell
if SHELL=$PWD/stubborn-shell start "$glyphora"; then
  edit
  press "$win" 300 53
  for _ in $(seq 50); do [ -s shell.pid ] && break; sleep 0.1; done
  shell_pid=$(cat shell.pid 2>/dev/null) || true
  [ -n "$shell_pid" ] || fail "$what: DOS.. started no shell"
  ended_by TERM 143
  [ -n "$shell_pid" ] && kill -0 "$shell_pid" 2>/dev/null &&
    { fail "$what: the shell still runs"; kill -9 "$shell_pid" || true; }
  rm -f shell.pid
  saved glyphora.fon.save 1 glyphora
fi
cd ..

what="the standard descriptors it was started without"
rm -rf run && mkdir run && cd run && cp ../glyphora.pal ../glyphora.dat .
xvfb_run_program "$glyphora" <&- >&- 2>&-
if win=$(xvfb_find_window "$XVFB_APP_PID"); then
  for fd in 0 1 2; do
    [ "$(readlink "/proc/$XVFB_APP_PID/fd/$fd")" = /dev/null ] ||
      fail "$what: descriptor $fd is $(readlink "/proc/$XVFB_APP_PID/fd/$fd")"
  done
fi
# Only its descriptors were asked about: how it ends is no matter here.
kill "$XVFB_APP_PID" || true
xvfb_wait_exit "$XVFB_APP_PID" 10 || true
cd ..

# Last: the X server goes away under an edited font.
what="the X server killed after an edit"
if start "$glyphora"; then
  edit
  kill "${XVFB_PIDS[0]}"
  if xvfb_wait_exit "$XVFB_APP_PID" 10; then
    [ "$XVFB_EXIT_CODE" = 1 ] || fail "$what: exit code $XVFB_EXIT_CODE, expected 1"
  else
    fail "$what: still runs without its X server"
  fi
  saved glyphora.fon.save 1 glyphora
fi
cd ..

[ "$failures" = 0 ] && echo "the save of last resort: all checks passed"
exit $((failures > 0))
