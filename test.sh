#!/usr/bin/env bash
# Builds everything and runs every test twice: as built (warnings are errors,
# then clang-tidy), and built with AddressSanitizer and
# UndefinedBehaviorSanitizer (no recovery); then runs each fuzzer a while.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh cmake g++ make libsdl2-dev libpng-dev libcli11-dev nlohmann-json3-dev \
  libgtest-dev libbenchmark-dev xvfb xdotool x11-utils x11-xserver-utils imagemagick \
  fonts-dejavu-core clang-tidy clang libclang-rt-14-dev emscripten chromium nodejs attr acl \
  e2fsprogs openbox python3-pil python3-png xfonts-utils hyperfine scdoc lintian \
  desktop-file-utils man-db shared-mime-info dpkg-dev file strace
# npm comes with some builds of nodejs and as a package of its own with Debian's.
command -v npm >/dev/null || tools/ensure-packages.sh npm
# glyphkit's BMFont files are read back by a pinned npm package.
(cd tests/glyphkit/bmfont_reader && npm ci --no-audit --no-fund --loglevel=error)
jobs=$(nproc)
run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}
echo "== tests, as built"
run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS=-Werror
echo "== static checks (clang-tidy)"
run-clang-tidy -p build/test -quiet -j"$jobs" \
  "$(pwd)/(pictures|platform|command_line|screen|fonts|font_exports|dialogs|editor|converter|editor09|tools|glyphkit)/" >build/test/clang-tidy.log 2>&1 ||
  { grep -E 'warning:|error:' -A3 build/test/clang-tidy.log; echo "clang-tidy found faults"; exit 1; }
echo "== tests, with AddressSanitizer and UndefinedBehaviorSanitizer"
# clang's UndefinedBehaviorSanitizer also checks pointer arithmetic.
run_suite build/sanitize -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DGLYPH_SANITIZE=ON \
  -DGLYPH_BENCH=OFF
echo "== the browser pages, in chromium"
tests/web/run_page_tests.sh build/test/tools/glyphplay build/test/editor09
echo "== fuzzing, ${GLYPH_FUZZ_SECONDS:-30} s a harness"
tests/fuzz/run_fuzzers.sh "${GLYPH_FUZZ_SECONDS:-30}" build/fuzz
