#!/bin/bash
# The window's start leaves out what its first frame does not need, and keeps
# what typing needs: no session bus is launched where there is none; the
# locale's Compose table is kept in a cache of the person's own, and a dead
# key still composes a letter when the table comes from that cache; what the
# program runs later has the environment the program was started with.
# Usage: window_start_test.sh PROBE
set -euo pipefail
probe=$1
source "$(dirname "$0")/xvfb_harness.sh"
xvfb_require Xvfb xdotool xdpyinfo xmodmap strace
xvfb_start || exit 1
unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR XCOMPOSECACHE XDG_CACHE_HOME

# Clicks into the probe's window until it marks the pixel, then presses the
# keys until the probe ends (its key read empties the type-ahead buffer
# first); the code in XVFB_EXIT_CODE.
click_and_press_until_exit() {  # key names...
  local win
  win=$(xvfb_find_window "$XVFB_APP_PID") || return 1
  for _ in 1 2 3; do
    xvfb_click "$win" 100 60
    xvfb_wait_screen_pixel "$win" "$XVFB_TMP/click.png" 100 60 ffffff 2 && break
  done
  for _ in 1 2 3 4 5; do
    xvfb_key "$@"
    xvfb_wait_exit "$XVFB_APP_PID" 2 2>/dev/null && return 0
  done
  return 1
}

# No dbus-launch is started, not even one that is not installed. The click
# sounds a tone, so the sound device's start is seen too.
trace=$XVFB_TMP/start.trace
xvfb_run_program strace -f -qq -e trace=execve -o "$trace" "$probe"
tracer=$XVFB_APP_PID
for _ in $(seq 100); do
  XVFB_APP_PID=$(pgrep -P "$tracer") && break
  sleep 0.05
done
XVFB_PIDS+=("$XVFB_APP_PID")
if click_and_press_until_exit x; then
  # strace ends with the probe's code, which the key chose.
  wait "$tracer" || true
else
  fail "the traced probe did not end"
fi
[ -s "$trace" ] || fail "strace wrote no trace"
if grep -q dbus-launch "$trace"; then
  fail "the start launched a session bus: $(grep -m1 dbus-launch "$trace")"
fi

# libX11 keeps no cache for root, so as root the cache is seen through the
# user nobody, who runs a copy of the probe from a home of their own.
home=$XVFB_TMP/home
mkdir -p "$home"
run_as=()
if [ "$(id -u)" = 0 ]; then
  id nobody >/dev/null 2>&1 || { echo "skipped: no user nobody"; exit 77; }
  cp "$probe" "$home/probe"
  probe=$home/probe
  # The checkout may lie in a directory only root can enter: the sanitizers'
  # suppressions travel with the copy.
  cp "$XVFB_HARNESS_DIR/sdl_asan_suppressions.txt" "$home/"
  export ASAN_OPTIONS=${ASAN_OPTIONS//"$XVFB_HARNESS_DIR"\//"$home"\/}
  chown -R nobody "$home"
  chmod 755 "$XVFB_TMP"
  run_as=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
fi
cache=$home/.cache/glyphora/compose

# č from the dead caron and c, through the locale's table: code 135.
xmodmap -e "keycode 250 = dead_caron" || fail "cannot map a dead key"
for start in first cached; do
  HOME=$home xvfb_run_program "${run_as[@]}" "$probe"
  if click_and_press_until_exit dead_caron c; then
    [ "$XVFB_EXIT_CODE" = 135 ] || fail "$start start: dead caron, c gave $XVFB_EXIT_CODE, expected 135"
  else
    fail "$start start: the probe did not end after dead caron, c"
  fi
  cached=$(find "$cache" -type f 2>/dev/null | wc -l) || true
  [ "$cached" = 1 ] || fail "$start start: $cached files in the Compose cache $cache, expected 1"
done

# A named pipe in the place of the cached table would hold libX11's start for
# good: the start goes without the cache, and the dead key still composes.
table=$(find "$cache" -type f | head -1) || true
rm -f "$table" && mkfifo "$table" && [ "$(id -u)" = 0 ] && chown nobody "$table"
HOME=$home xvfb_run_program "${run_as[@]}" "$probe"
if click_and_press_until_exit dead_caron c; then
  [ "$XVFB_EXIT_CODE" = 135 ] || fail "a pipe in the cache: dead caron, c gave $XVFB_EXIT_CODE"
else
  fail "a pipe in the cache: the probe did not start and end"
fi
rm -f "$table"

# The command interpreter sees neither variable of the start.
interpreter=$home/interpreter
seen=$home/interpreter.seen
# shellcheck disable=SC2016  # the interpreter's own variables, not ours
printf '#!/bin/sh\necho "${XCOMPOSECACHE-unset} ${DBUS_SESSION_BUS_ADDRESS-unset}" >"%s"\n' \
  "$seen" >"$interpreter"
chmod 755 "$interpreter"
[ "$(id -u)" = 0 ] && chown nobody "$home"
HOME=$home COMSPEC=$interpreter xvfb_run_program "${run_as[@]}" "$probe" shell
for _ in $(seq 100); do
  [ -s "$seen" ] && break
  sleep 0.05
done
[ "$(cat "$seen" 2>/dev/null)" = "unset unset" ] ||
  fail "the interpreter saw '$(cat "$seen" 2>/dev/null)', expected 'unset unset'"
# The probe's key read empties the type-ahead buffer first: a key that comes
# before it is lost, so the key is pressed until the probe ends.
ended=0
if win=$(xvfb_find_window "$XVFB_APP_PID"); then
  for _ in 1 2 3 4 5; do
    xvfb_key x
    xvfb_wait_exit "$XVFB_APP_PID" 2 2>/dev/null && ended=1 && break
  done
fi
[ "$ended" = 1 ] || fail "the probe did not end after the interpreter"

[ "$failures" = 0 ] && echo "window start: all checks passed"
exit $((failures > 0))
