#!/usr/bin/env bash
# ./test.sh [STAGE...]: builds everything and runs every test. With no stage
# it runs them all, in this order:
#   build     g++ build (warnings are errors) and its tests
#   tidy      clang-tidy over the sources
#   lint      clang-format and shellcheck over the repository
#   sanitize  clang build with AddressSanitizer and UndefinedBehaviorSanitizer
#             (no recovery) and its tests
#   web       the browser pages in chromium
#   fuzz      each fuzzer a while (GLYPH_FUZZ_SECONDS, default 30)
# "quick" is another name of the build stage (./test.sh quick lint).
set -euo pipefail
cd "$(dirname "$0")"
all_stages=(build tidy lint sanitize web fuzz)
stages=()
for stage in "$@"; do
  [ "$stage" = quick ] && stage=build
  stages+=("$stage")
done
[ ${#stages[@]} -eq 0 ] && stages=("${all_stages[@]}")
for stage in "${stages[@]}"; do
  case " ${all_stages[*]} " in
    *" $stage "*) ;;
    *) echo "Unknown stage '$stage'; the stages are: quick ${all_stages[*]}" >&2; exit 2 ;;
  esac
done

tools/ensure-packages.sh cmake g++ make libsdl2-dev libpng-dev libcli11-dev nlohmann-json3-dev \
  libgtest-dev libbenchmark-dev xvfb xdotool x11-utils x11-xserver-utils imagemagick \
  fonts-dejavu-core clang-tidy clang-format clang libclang-rt-14-dev emscripten chromium nodejs attr acl \
  e2fsprogs openbox python3-pil python3-png xfonts-utils hyperfine scdoc lintian \
  desktop-file-utils man-db shared-mime-info dpkg-dev file strace shellcheck pkgconf libwoff-dev \
  python3-fonttools python3-brotli opentype-sanitizer python3-freetype libharfbuzz-bin \
  python3-fontforge fontforge-nox fontconfig kbd libfreetype-dev zlib1g-dev console-setup-linux xfonts-base \
  xfonts-terminus fonts-terminus-otb fonts-unifont bdf2psf grub-common pango1.0-tools firefox-esr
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

test_build_options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPH_WERROR=ON)

# The g++ build that the later stages read, brought up to date whether or
# not the build stage ran first (after it, there is nothing left to build).
ensure_test_build() {
  cmake -S . -B build/test "${test_build_options[@]}" >/dev/null
  cmake --build build/test -j"$jobs"
}

stage_build() {
  echo "== tests, as built"
  run_suite build/test "${test_build_options[@]}"
}

stage_tidy() {
  echo "== static checks (clang-tidy)"
  ensure_test_build
  # The build writes the folders of the sources; headers outside them are not ours.
  local folders
  folders=$(cat build/test/source_folders.regex)
  # The build of g++ warns as clang does but for the signedness of conversions:
  # the compilers hold the code to the same rule.
  run-clang-tidy -p build/test -quiet -j"$jobs" -header-filter="^$folders" -extra-arg=-Wno-sign-conversion "^$folders" \
    >build/test/clang-tidy.log 2>&1 ||
    { grep -E 'warning:|error:' -A3 build/test/clang-tidy.log; echo "clang-tidy found faults"; exit 1; }
}

stage_lint() {
  echo "== formatting (clang-format), shell scripts (shellcheck), Python (pyflakes), JavaScript (eslint) and the layers"
  local sources scripts python javascript
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t sources < <(git ls-files -- '*.cpp' '*.h' '*.h.in')
    mapfile -t scripts < <(git ls-files -- '*.sh' .ci/run)
    mapfile -t python < <(git ls-files -- '*.py')
    mapfile -t javascript < <(git ls-files -- '*.js' '*.mjs')
  else  # a copy without its history: every file but the builds' and npm's
    mapfile -t sources < <(find . \( -name build -o -name node_modules -o -name .git \) -prune -o \
      -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.h.in' \) -print)
    mapfile -t scripts < <(find . \( -name build -o -name node_modules -o -name .git \) -prune -o \
      -type f -name '*.sh' -print)
    scripts+=(.ci/run)
    mapfile -t python < <(find . \( -name build -o -name node_modules -o -name .git \) -prune -o \
      -type f -name '*.py' -print)
    mapfile -t javascript < <(find . \( -name build -o -name node_modules -o -name .git \) -prune -o \
      -type f \( -name '*.js' -o -name '*.mjs' \) -print)
  fi
  clang-format --dry-run --Werror "${sources[@]}"
  shellcheck -x "${scripts[@]}"
  pyflakes3 "${python[@]}"
  (cd tools/lint && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
  tools/lint/node_modules/.bin/eslint --config tools/lint/eslint.config.mjs "${javascript[@]}"
  # The layers below the PCs and the font tools above them name no PC and
  # draw nothing on its screen.
  if grep -rnE '#include "(platform|screen|dialogs)/' -- files fonts font_exports font_imports glyphkit; then
    echo "a layer below the PCs or a font tool includes a header of platform/, screen/ or dialogs/"
    exit 1
  fi
}

stage_sanitize() {
  echo "== tests, with AddressSanitizer and UndefinedBehaviorSanitizer"
  # clang's UndefinedBehaviorSanitizer also checks pointer arithmetic.
  run_suite build/sanitize -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DGLYPH_SANITIZE=ON \
    -DGLYPH_BENCH=OFF
}

stage_web() {
  echo "== the browser pages, in chromium"
  ensure_test_build
  tests/web/run_page_tests.sh build/test/tools/glyphplay build/test/editor09
}

stage_fuzz() {
  echo "== fuzzing, ${GLYPH_FUZZ_SECONDS:-30} s a harness"
  tests/fuzz/run_fuzzers.sh "${GLYPH_FUZZ_SECONDS:-30}" build/fuzz
}

for stage in "${stages[@]}"; do
  "stage_$stage"
done
