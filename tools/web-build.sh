#!/usr/bin/env bash
# tools/web-build.sh DIR: builds the browser pages with emscripten into
# DIR/site/ (web.sh and the page tests use it).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build/web}
# The pages' icons are drawn by make_icon on this machine (the browser's
# toolchain has no PNG writer): a small build of the headless PC for it.
cmake -S . -B "$dir/host" -DGLYPH_PLATFORM=headless -DBUILD_TESTING=OFF -DGLYPH_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir/host" -j"$(nproc)" --target make_icon >/dev/null
# glyphkit's module links zlib, libpng, brotli, woff2 and FreeType built
# for WebAssembly from Debian's source packages, kept in the build folder.
tools/web-libraries.sh "$dir/libraries"
# Debian's emscripten finds its node modules only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B "$dir" -DGLYPH_PLATFORM=web -DCMAKE_BUILD_TYPE=Release \
  -DGLYPH_MAKE_ICON="$(realpath "$dir")/host/tools/make_icon" \
  -DGLYPH_WEB_LIBRARIES="$(realpath "$dir")/libraries/prefix" >/dev/null
cmake --build "$dir" -j"$(nproc)"
