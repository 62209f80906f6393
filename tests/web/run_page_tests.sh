#!/usr/bin/env bash
# tests/web/run_page_tests.sh GLYPHPLAY GLYPHORA09_DATA_DIR: builds the
# browser pages, serves them on a loopback port for the length of the run and
# drives them in chromium with the pinned driver (node --test).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
glyphplay=$(realpath "$1")
data=$(realpath "$2")
"$root/tools/web-build.sh" "$root/build/web" >/dev/null
cd "$root/tests/web/browser"
npm ci --no-audit --no-fund --loglevel=error >/dev/null
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()')
python3 -m http.server --bind 127.0.0.1 --directory "$root/build/web/site" "$port" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
# The server answers once it listens.
for _ in $(seq 100); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html')" 2>/dev/null && break
  sleep 0.1
done
GLYPH_SITE="http://127.0.0.1:$port" GLYPHPLAY="$glyphplay" GLYPHORA09_DATA="$data" node --test
