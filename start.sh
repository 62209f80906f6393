#!/usr/bin/env bash
# Builds the programs and starts the editor in its window.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh cmake g++ make libsdl2-dev libpng-dev libcli11-dev nlohmann-json3-dev scdoc \
  pkgconf libwoff-dev libfreetype-dev zlib1g-dev
cmake -S . -B build/run -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DGLYPH_BENCH=OFF >/dev/null
cmake --build build/run -j"$(nproc)" >/dev/null
if [ ! -x build/run/editor/glyphora ]; then
  echo "The editor was not built: build/run/editor/glyphora is missing (its errors are above)" >&2
  exit 1
fi
exec build/run/editor/glyphora
