#!/usr/bin/env bash
# tools/web-build.sh DIR: builds the browser pages with emscripten into
# DIR/site/ (web.sh and the page tests use it).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build/web}
# Debian's emscripten finds its node modules only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B "$dir" -DGLYPH_PLATFORM=web -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" -j"$(nproc)"
