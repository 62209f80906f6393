# shellcheck shell=bash
# What the glyphkit benchmarks share. Source it after setting `build`:
#
#   bench_needs NAME FILE...   # ends with 2 when a FILE is not built
#   bench_work_dir NAME        # makes and enters the directory the files are
#                              # written in, removed when the script ends
#
# The files go to /dev/shm where there is one, so that the figures are the
# program's and not the disk's (a saved file is synced); GLYPHKIT_BENCH_DIR
# names another directory (a disk) to measure there.

bench_needs() {
  local name=$1 file
  shift
  for file in "$@"; do
    [ -x "$file" ] || { echo "$name: $file is not built" >&2; exit 2; }
  done
}

bench_work_dir() {
  local base=${GLYPHKIT_BENCH_DIR:-}
  [ -z "$base" ] && [ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm
  bench_work=$(mktemp -d "${base:-${TMPDIR:-/tmp}}/glyphkit-$1-XXXXXX")
  trap 'rm -rf "$bench_work"' EXIT
  cd "$bench_work" || exit 2
}
