#!/usr/bin/env bash
# Builds the browser pages of the three programs into build/web/site/ and
# serves them on this machine (PORT, default 8080): open the printed address.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-packages.sh cmake make emscripten python3
tools/web-build.sh build/web
port=${1:-8080}
exec python3 tools/serve-pages.py build/web/site "$port"
