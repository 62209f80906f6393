#!/usr/bin/env bash
# Builds the browser pages of the three programs into build/web/site/ and
# serves them on this machine (PORT, default 8080): open the printed address.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh cmake make g++ pkgconf emscripten python3 dpkg-dev bzip2 xz-utils \
  libcli11-dev nlohmann-json3-dev libpng-dev zlib1g-dev libfreetype-dev libwoff-dev
tools/web-build.sh build/web
port=${1:-8080}
exec python3 tools/serve-pages.py build/web/site "$port"
