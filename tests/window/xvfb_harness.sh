# shellcheck shell=bash
# Drives programs of the window PC in a private X server (Xvfb). Source it:
#
#   source tests/window/xvfb_harness.sh
#   xvfb_start                        # a free display; exports DISPLAY and the SDL drivers
#   xvfb_run_program ./glyphora       # starts it in the background: $XVFB_APP_PID
#   win=$(xvfb_find_window "$XVFB_APP_PID") || exit 1
#   xvfb_geometry "$win"              # WIN_WIDTH WIN_HEIGHT WIN_SCALE WIN_LEFT WIN_TOP
#   xvfb_click "$win" 100 60          # screen pixel (100, 60), left button
#   xvfb_shot "$win" shot.png
#   [ "$(xvfb_screen_pixel shot.png 100 60)" = "ffffff" ] || fail
#   xvfb_key Return
#   xvfb_wait_exit "$XVFB_APP_PID" 5 && echo "ended with $XVFB_EXIT_CODE"
#
# Functions (screen pixels are the program's 320 x 200 pixels; window pixels
# are those of the X window; colours are six lower-case hex digits "rrggbb"):
#   xvfb_begin TOOL...          The start of most tests: ends the test as skipped
#                               unless Xvfb, xdotool, xdpyinfo and the TOOLs are
#                               installed, runs xvfb_start (the test ends with 1 when
#                               Xvfb does not start) and makes $XVFB_TMP the working
#                               directory.
#   xvfb_start                  Starts Xvfb -noreset on a display it finds free itself
#                               (safe for tests run in parallel; screen size
#                               $XVFB_SCREEN, default 1280x1024x24), waits until it
#                               answers, makes a scratch directory $XVFB_TMP, exports
#                               DISPLAY, SDL_VIDEODRIVER=x11, SDL_AUDIODRIVER=dummy
#                               and LC_ALL=C.UTF-8,
#                               and sets an EXIT trap that runs xvfb_cleanup (set
#                               XVFB_NO_TRAP=1 before to call xvfb_cleanup yourself).
#   xvfb_start_window_manager   Starts openbox on the display and waits until it manages
#                               windows; fails when openbox is not installed or does
#                               not come up.
#   xvfb_run_program CMD...     Runs CMD in the background; its pid in XVFB_APP_PID
#                               (also remembered for xvfb_cleanup).
#   xvfb_find_window PID [S]    Prints the id of PID's visible window, waiting up to S
#                               seconds (default 10); fails when none appears.
#   xvfb_geometry WIN           Sets WIN_X WIN_Y (on the root) WIN_WIDTH WIN_HEIGHT and
#                               the letterbox of the window PC: WIN_SCALE WIN_LEFT WIN_TOP.
#   xvfb_window_point X Y       Prints "wx wy", the window pixel at the centre of screen
#                               pixel (X, Y) (after xvfb_geometry).
#   xvfb_move WIN X Y           Moves the pointer onto screen pixel (X, Y).
#   xvfb_down / xvfb_up [B]     Presses / releases button B (1 left, 2 middle, 3 right).
#   xvfb_click WIN X Y [B]      Moves onto screen pixel (X, Y) and clicks button B
#                               (default 1). The press and release come at once; the
#                               window PC reports the press to a few polls anyway.
#                               xdotool moves the pointer in jumps: a drag that must
#                               paint every cell moves one cell at a time, pausing.
#   xvfb_type TEXT              Types TEXT (UTF-8) into the focused window (with no
#                               window manager a window takes the focus when shown).
#   xvfb_key NAME...            Presses keys by X name (Return, Escape, Up, F1, ...).
#   xvfb_close WIN              Asks the window to close, as a window manager's close
#                               button does (builds a small helper with c++ and
#                               libX11 on first use).
#   xvfb_shot WIN FILE          Writes a PNG of the window (window pixels).
#   xvfb_pixel FILE X Y         Prints the colour of window pixel (X, Y) of a shot.
#   xvfb_screen_pixel FILE X Y  Prints the colour of screen pixel (X, Y) of a shot
#                               (after xvfb_geometry).
#   xvfb_wait_pixel WIN FILE X Y COLOUR [S]
#                               Takes shots of WIN into FILE until window pixel (X, Y)
#                               has COLOUR, for up to S seconds (default 5); the
#                               colour last seen is in XVFB_SEEN; fails when COLOUR
#                               does not come. Call it without $(...), or the
#                               variables it sets are lost.
#   xvfb_wait_screen_pixel WIN FILE X Y COLOUR [S]
#                               The same for screen pixel (X, Y); reads the geometry
#                               (WIN_*) anew.
#   xvfb_window_screen SHOT OUT Writes the window's 320 x 200 screen of a shot as the PNG
#                               OUT, one pixel of each scaled block (after xvfb_geometry).
#   xvfb_wait_screen WIN FILE REFERENCE [S]
#                               Takes shots of WIN into FILE until its whole 320 x 200
#                               screen equals the PNG REFERENCE, for up to S seconds
#                               (default 10); the number of differing pixels last
#                               seen is in XVFB_DIFFERING. Call it without $(...).
#   xvfb_wait_points WIN FILE REFERENCE "X Y"...
#                               The same for the listed screen pixels only (up to 10
#                               s); XVFB_DIFFERING names the points that still differ.
#   xvfb_wait_exit PID [S]      Waits up to S seconds (default 10) for PID to end and
#                               sets XVFB_EXIT_CODE to its exit code; fails on
#                               timeout. PID must be a child of this shell: call it
#                               without $(...).
#   xvfb_until S PAUSE PID CMD...
#                               Runs CMD until it succeeds, PAUSE seconds apart, for
#                               up to S seconds; fails when the time is up or at
#                               once when PID (unless empty) has ended.
#   xvfb_cleanup                Kills what this harness started (by pid), newest
#                               first, and removes $XVFB_TMP.
#   xvfb_title_is WIN TEXT WHAT Fails (as fail does) unless WIN's title is TEXT; WHAT
#                               says when.
#   xvfb_require TOOL...        Ends the test as skipped (status 77) when a tool is
#                               not installed.
#   fail MESSAGE...             Prints "FAIL: MESSAGE" and counts it in $failures
#                               (tests/support/shell_test.sh).
#
# Needs Xvfb, xdotool, xdpyinfo (x11-utils), xmodmap (x11-xserver-utils) and
# ImageMagick's import and convert.
#
# SDL 2.26 reads a byte past a buffer of its own when a key of a character
# beyond Latin-1 is pressed; a sanitizer build would end there, so the
# harness tells AddressSanitizer to let that library's reads pass
# (sdl_asan_suppressions.txt).

XVFB_HARNESS_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/shell_test.sh
source "$XVFB_HARNESS_DIR/../support/shell_test.sh"

XVFB_PIDS=()
XVFB_APP_PID=
XVFB_TMP=
XVFB_SEEN=
XVFB_DIFFERING=
XVFB_EXIT_CODE=
XVFB_SCREEN=${XVFB_SCREEN:-1280x1024x24}

xvfb_start() {
  XVFB_TMP=$(mktemp -d)
  if [ -z "${XVFB_NO_TRAP:-}" ]; then trap xvfb_cleanup EXIT; fi
  # Xvfb picks the first free display and writes its number to the file.
  Xvfb -displayfd 3 -screen 0 "$XVFB_SCREEN" -nolisten tcp -noreset \
    3>"$XVFB_TMP/display" >/dev/null 2>&1 &
  XVFB_PIDS+=("$!")
  if ! xvfb_until 10 0.05 "${XVFB_PIDS[-1]}" xvfb_display_answers; then
    echo "xvfb_harness: Xvfb did not start" >&2
    return 1
  fi
  export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$XVFB_HARNESS_DIR/sdl_asan_suppressions.txt"
  # xdotool and the programs read typed text as UTF-8 whatever the caller's locale.
  export LC_ALL=C.UTF-8
}

# Whether the display Xvfb wrote to its file answers; then it is DISPLAY.
xvfb_display_answers() {
  local display
  display=$(head -1 "$XVFB_TMP/display" 2>/dev/null) || true
  [ -n "$display" ] && DISPLAY=":$display" xdpyinfo >/dev/null 2>&1 || return 1
  export DISPLAY=":$display"
}

# xvfb_until SECONDS PAUSE PID COMMAND...: runs COMMAND until it succeeds,
# PAUSE seconds between tries, for up to SECONDS; fails when the time is
# up, or at once when PID (unless empty) has ended. COMMAND runs in this
# shell, so the variables it sets stay set.
xvfb_until() {
  local end=$((SECONDS + $1)) pause=$2 pid=$3
  shift 3
  while :; do
    "$@" && return 0
    [ -z "$pid" ] || kill -0 "$pid" 2>/dev/null || return 1
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep "$pause"
  done
}

xvfb_run_program() {
  "$@" &
  XVFB_APP_PID=$!
  XVFB_PIDS+=("$XVFB_APP_PID")
}

xvfb_find_window() {
  xvfb_until "${2:-10}" 0.05 "$1" xvfb_window_of "$1" && return 0
  echo "xvfb_harness: no window of pid $1" >&2
  return 1
}

# Prints the id of PID's visible window, if it has one yet.
xvfb_window_of() {
  local win
  # xdotool fails while the window is not there yet.
  win=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1) || true
  [ -n "$win" ] && echo "$win"
}

xvfb_geometry() {
  # shellcheck disable=SC2034  # SCREEN and WINDOW only catch what xdotool sets
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  # shellcheck disable=SC2034  # read by the sourcing test scripts
  WIN_X=$X WIN_Y=$Y WIN_WIDTH=$WIDTH WIN_HEIGHT=$HEIGHT
  local sx=$((WIDTH / 320)) sy=$((HEIGHT / 200))
  WIN_SCALE=$((sx < sy ? sx : sy))
  [ "$WIN_SCALE" -ge 1 ] || WIN_SCALE=1
  WIN_LEFT=$(((WIDTH - 320 * WIN_SCALE) / 2))
  WIN_TOP=$(((HEIGHT - 200 * WIN_SCALE) / 2))
}

xvfb_window_point() {
  echo "$((WIN_LEFT + $1 * WIN_SCALE + WIN_SCALE / 2)) $((WIN_TOP + $2 * WIN_SCALE + WIN_SCALE / 2))"
}

xvfb_move() {
  local win=$1 point
  xvfb_geometry "$win"
  point=$(xvfb_window_point "$2" "$3")
  # shellcheck disable=SC2086
  xdotool mousemove --window "$win" $point
}

xvfb_down() { xdotool mousedown "${1:-1}"; }
xvfb_up() { xdotool mouseup "${1:-1}"; }

xvfb_click() {
  xvfb_move "$1" "$2" "$3"
  xdotool click "${4:-1}"
}

# A press as a person makes it: down, 150 ms, up; then a pause to look.
xvfb_hold() {  # win x y
  xvfb_move "$1" "$2" "$3"
  sleep 0.05
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
  sleep 0.4
}

# A tap as an automation tool or a touch screen makes it: the pointer jumps
# and the button goes down at once, with no pause between them.
xvfb_tap() {  # win x y
  local point
  xvfb_geometry "$1"
  point=$(xvfb_window_point "$2" "$3")
  # shellcheck disable=SC2086
  xdotool mousemove --window "$1" $point click 1
}

# xdotool types a character that the keyboard map lacks by remapping a spare
# key for a moment; a program that reads the key after the map changed back
# (a busy machine, a sanitizer build) sees another character or none. So each
# such character gets a spare key of its own for the rest of the run first,
# and xdotool then finds it in the map. One character a call, with a pause.
XVFB_SPARE_KEYCODE=255
XVFB_MAPPED=
xvfb_map_characters() {
  local text=$1 i char code mapped=0
  for ((i = 0; i < ${#text}; i++)); do
    char=${text:i:1}
    code=$(printf '%d' "'$char")
    [ "$code" -lt 128 ] && continue
    case " $XVFB_MAPPED " in *" $char "*) continue ;; esac
    xmodmap -e "keycode $XVFB_SPARE_KEYCODE = $(printf 'U%04X' "$code")" 2>/dev/null || return 1
    XVFB_SPARE_KEYCODE=$((XVFB_SPARE_KEYCODE - 1))
    XVFB_MAPPED="$XVFB_MAPPED $char"
    mapped=1
  done
  [ "$mapped" = 0 ] || sleep 0.2  # the programs take the new map before the first key
}

xvfb_type() {
  local text=$1 i
  # Without the map a character may still come through as before.
  xvfb_map_characters "$text" || true
  for ((i = 0; i < ${#text}; i++)); do
    xdotool type -- "${text:i:1}"
    sleep 0.06
  done
}
xvfb_key() { xdotool key --delay 40 "$@"; }

xvfb_close() {
  local tool=$XVFB_TMP/xvfb_close_window
  if [ ! -x "$tool" ]; then
    c++ -O1 -o "$tool" "$XVFB_HARNESS_DIR/xvfb_close_window.cpp" -lX11 || return 1
  fi
  "$tool" "$1"
}

xvfb_shot() { import -window "$1" "$2"; }

xvfb_pixel() {
  convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'A-F' 'a-f'
}

xvfb_screen_pixel() {
  local point
  point=$(xvfb_window_point "$2" "$3")
  # shellcheck disable=SC2086
  xvfb_pixel "$1" $point
}

xvfb_wait_pixel() {
  XVFB_SEEN=
  xvfb_until "${6:-5}" 0.1 "" xvfb_pixel_is "$@"
}

# One shot of WIN into FILE: whether window pixel (X, Y) has COLOUR; the
# colour seen in XVFB_SEEN.
xvfb_pixel_is() {  # win file x y colour
  xvfb_shot "$1" "$2" && XVFB_SEEN=$(xvfb_pixel "$2" "$3" "$4")
  [ "$XVFB_SEEN" = "$5" ]
}

xvfb_wait_screen_pixel() {
  local point
  xvfb_geometry "$1"
  point=$(xvfb_window_point "$3" "$4")
  # shellcheck disable=SC2086
  xvfb_wait_pixel "$1" "$2" $point "$5" "${6:-5}"
}

xvfb_window_screen() {
  convert "$1" -crop "$((320 * WIN_SCALE))x$((200 * WIN_SCALE))+${WIN_LEFT}+${WIN_TOP}" \
    +repage -filter point -sample 320x200 "$2"
}

xvfb_wait_screen() {
  XVFB_DIFFERING=
  xvfb_until "${4:-10}" 0.1 "" xvfb_screen_is "$1" "$2" "$3"
}

# One shot of WIN into FILE: whether its screen is the PNG REFERENCE; the
# number of pixels that differ in XVFB_DIFFERING.
xvfb_screen_is() {  # win file reference
  xvfb_geometry "$1"
  xvfb_shot "$1" "$2" && xvfb_window_screen "$2" "$2.screen.png" || return 1
  # compare fails when the pictures differ: the count it prints tells.
  XVFB_DIFFERING=$(compare -metric AE "$2.screen.png" "$3" null: 2>&1) || true
  [ "$XVFB_DIFFERING" = 0 ]
}

xvfb_wait_points() {
  xvfb_until 10 0.1 "" xvfb_points_are "$@"
}

# One shot of WIN into FILE: whether the screen pixels "X Y"... are those of
# the PNG REFERENCE; the points that differ in XVFB_DIFFERING.
xvfb_points_are() {  # win file reference "x y"...
  local win=$1 file=$2 reference=$3 point
  shift 3
  xvfb_geometry "$win"
  XVFB_DIFFERING=
  xvfb_shot "$win" "$file" || { XVFB_DIFFERING="no shot"; return 1; }
  for point in "$@"; do
    # shellcheck disable=SC2086
    [ "$(xvfb_screen_pixel "$file" $point)" = "$(xvfb_pixel "$reference" $point)" ] ||
      XVFB_DIFFERING+="($point) "
  done
  [ -z "$XVFB_DIFFERING" ]
}

# shellcheck disable=SC2034  # XVFB_EXIT_CODE is read by the sourcing test scripts
xvfb_wait_exit() {
  local pid=$1 seconds=${2:-10}
  if ! xvfb_until "$seconds" 0.05 "" xvfb_ended "$pid"; then
    echo "xvfb_harness: pid $pid still runs after ${seconds}s" >&2
    return 1
  fi
  XVFB_EXIT_CODE=0
  wait "$pid" || XVFB_EXIT_CODE=$?
}

xvfb_ended() { ! kill -0 "$1" 2>/dev/null; }

# A program that maps its window while the window manager is still taking
# over the screen can miss the map it waits for (SDL waits for it without a
# limit), so nothing is started before the manager has announced itself on
# the root window and then mapped a window of the harness's own: the
# announcement alone comes before the manager handles new windows.
xvfb_start_window_manager() {
  command -v openbox >/dev/null || return 1
  openbox --sm-disable >/dev/null 2>&1 &
  XVFB_PIDS+=("$!")
  local tool=$XVFB_TMP/xvfb_wm_ready
  if [ ! -x "$tool" ]; then
    c++ -O1 -o "$tool" "$XVFB_HARNESS_DIR/xvfb_wm_ready.cpp" -lX11 || return 1
  fi
  xvfb_until 10 0.05 "${XVFB_PIDS[-1]}" xvfb_manager_announced && "$tool" 10 && return 0
  echo "xvfb_harness: openbox did not come up" >&2
  return 1
}

xvfb_manager_announced() {
  # Not grep -q: its early exit would fail the pipeline under pipefail.
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null
}

xvfb_begin() {
  xvfb_require Xvfb xdotool xdpyinfo "$@"
  xvfb_start || exit 1
  cd "$XVFB_TMP" || exit 1
}

xvfb_require() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
}

xvfb_title_is() {
  local title
  title=$(xdotool getwindowname "$1") || true
  [ "$title" = "$2" ] || fail "$3: the window title is \"$title\", expected \"$2\""
}

# A program stuck where it reads no signal (inside SDL's wait for a map) is
# killed outright after five seconds, so that a failed run ends with its
# report instead of hanging until the test's time is up.
xvfb_cleanup() {
  local pid i timer
  for ((i = ${#XVFB_PIDS[@]} - 1; i >= 0; i--)); do
    pid=${XVFB_PIDS[i]}
    if kill -0 "$pid" 2>/dev/null; then
      # Each of these may fail (the process ended meanwhile, was killed or
      # failed): the cleanup goes on whatever they return.
      kill "$pid" 2>/dev/null || true
      { sleep 5 && kill -KILL "$pid"; } >/dev/null 2>&1 &
      timer=$!
      wait "$pid" 2>/dev/null || true
      kill "$timer" 2>/dev/null || true
      wait "$timer" 2>/dev/null || true
    fi
  done
  XVFB_PIDS=()
  if [ -n "$XVFB_TMP" ]; then rm -rf "$XVFB_TMP"; fi
  XVFB_TMP=
}
