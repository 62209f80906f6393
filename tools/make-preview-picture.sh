#!/usr/bin/env bash
# tools/make-preview-picture.sh BUILD_DIR [DOCS_DIR]: draws the README's
# picture of the live preview into DOCS_DIR (default docs/): the demo font
# (the editor's interface font's demo sheet, cut) loaded into glyphora's
# page and a line of it in the preview at 3 x, as headless Chromium shows it.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:?usage: make-preview-picture.sh BUILD_DIR [DOCS_DIR]}")
docs=$(realpath "${2:-$repo/docs}")
for file in "$build/glyphkit/glyphkit" "$build/tests/converter/make_demo_sheet"; do
  [ -x "$file" ] || { echo "make-preview-picture: $file is not built" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tests/converter/make_demo_sheet" "$work/sheet.bmp"
"$build/glyphkit/glyphkit" cut "$work/sheet.bmp" "$work/demo.fon" --width 8 --height 12
"$repo/tools/web-build.sh" "$repo/build/web" >/dev/null
(cd "$repo/tests/web/browser" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
source "$repo/tools/serve-site.sh"
serve_site "$repo/build/web/site"
trap 'kill "$SITE_SERVER_PID" 2>/dev/null || true; rm -rf "$work"' EXIT
node "$repo/tools/make-preview-picture.mjs" "$SITE_URL" "$work/demo.fon" "$docs/glyphora-preview.png"
