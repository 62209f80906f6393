#!/usr/bin/env bash
# tests/web/run_page_tests.sh GLYPHPLAY GLYPHORA09_DATA_DIR: builds the
# browser pages, serves them on a loopback port for the length of the run and
# drives them in chromium with the pinned driver (node --test).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
glyphplay=$(realpath "$1")
data=$(realpath "$2")
"$root/tools/web-build.sh" "$root/build/web" >/dev/null
# The files the build writes with its node programs are the person's to
# rewrite at the next build.
for made in "$root"/build/web/editor09/glyphora.{pal,dat}; do
  mode=$(stat -c %a "$made")
  [ "$mode" = 644 ] || { echo "$made is mode $mode, not 644" >&2; exit 1; }
done
cd "$root/tests/web/browser"
npm ci --no-audit --no-fund --loglevel=error >/dev/null
source "$root/tools/serve-site.sh"
serve_site "$root/build/web/site"
GLYPH_SITE="$SITE_URL" GLYPHPLAY="$glyphplay" GLYPHORA09_DATA="$data" node --test
