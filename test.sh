#!/usr/bin/env bash
# Builds everything and runs every test twice: as built, and built with
# AddressSanitizer and UndefinedBehaviorSanitizer (no recovery).
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh cmake g++ make libsdl2-dev libpng-dev libgtest-dev libbenchmark-dev \
  xvfb xdotool x11-utils imagemagick clang-tidy
jobs=$(nproc)
run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}
echo "== tests, as built"
run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== static checks (clang-tidy)"
run-clang-tidy -p build/test -quiet -j"$jobs" \
  "$(pwd)/(platform|screen|fonts|dialogs|editor|converter|editor09|tools)/" >build/test/clang-tidy.log 2>&1 ||
  { grep -E 'warning:|error:' -A3 build/test/clang-tidy.log; echo "clang-tidy found faults"; exit 1; }
echo "== tests, with AddressSanitizer and UndefinedBehaviorSanitizer"
run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DGLYPH_SANITIZE=ON -DGLYPH_BENCH=OFF
