#!/usr/bin/env bash
# bench/web/measure_pages.sh: builds the pages, serves them on a loopback
# port and measures them in chromium (bench/web/measure_pages.mjs), glyphkit
# in them (bench/web/measure_toolset.mjs) and Lighthouse's performance score of
# each (bench/web/measure_lighthouse.mjs).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/tools/web-build.sh" "$root/build/web" >/dev/null
(cd "$root/tests/web/browser" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
source "$root/tools/serve-site.sh"
serve_site "$root/build/web/site"
node "$root/bench/web/measure_pages.mjs" "$SITE_URL" "$root/build/web/site"
node "$root/bench/web/measure_toolset.mjs" "$SITE_URL" "$root/build/web/site"
node "$root/bench/web/measure_lighthouse.mjs" "$SITE_URL" "$root/build/web/site"
