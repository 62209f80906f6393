#!/usr/bin/env bash
# bench/web/measure_pages.sh: builds the pages, serves them on a loopback
# port and measures them in chromium (bench/web/measure_pages.mjs).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/tools/web-build.sh" "$root/build/web" >/dev/null
(cd "$root/tests/web/browser" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()')
python3 -m http.server --bind 127.0.0.1 --directory "$root/build/web/site" "$port" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html')" 2>/dev/null && break
  sleep 0.1
done
node "$root/bench/web/measure_pages.mjs" "http://127.0.0.1:$port" "$root/build/web/site"
