#!/usr/bin/env bash
# tools/make-docs-pictures.sh BUILD_DIR [DOCS_DIR]: writes the README's
# pictures that glyphkit makes into DOCS_DIR (default docs/): the demo sheet
# of the editor's interface font cut into a font, then a preview rendered in
# it, exactly as the README's pipeline does it, and a web page that sets the
# font's WOFF2 export with the README's CSS, as Chromium draws it.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:?usage: make-docs-pictures.sh BUILD_DIR [DOCS_DIR]}")
docs=$(realpath "${2:-$repo/docs}")
glyphkit=$build/glyphkit/glyphkit
make_sheet=$build/tests/converter/make_demo_sheet
for file in "$glyphkit" "$make_sheet"; do
  [ -x "$file" ] || { echo "make-docs-pictures: $file is not built" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$make_sheet" sheet.bmp
"$glyphkit" cut sheet.bmp demo.fon --width 8 --height 12 --palette-out demo.pal
"$glyphkit" render demo.fon "$docs/glyphkit-render.png" "Fonts in and out:" \
  "Zeměpis, z ní piš." "Kůň úpěl ódy." --palette demo.pal --scale 3

# The web page of the README: the font as WOFF2 with its colours, set with
# the README's CSS at 3 x its height, served over loopback and drawn by
# headless Chromium.
mkdir site
"$glyphkit" export demo.fon site/demo.woff2 --format woff2 --palette demo.pal --colour on
page_colour=$("$glyphkit" info demo.fon --json | /usr/bin/python3 -c '
import json, sys
index = json.load(sys.stdin)["background_colour"]
rgb = open(sys.argv[1], "rb").read()[3 * index:3 * index + 3]
print("#%02x%02x%02x" % tuple((c >> 2 << 2) | (c >> 6) for c in rgb))' demo.pal)
cat >site/index.html <<HTML
<!DOCTYPE html>
<html lang="cs"><meta charset="utf-8"><title>glyphkit: a pixel font on the web</title>
<style>
  @font-face { font-family: "Demo"; src: url("demo.woff2") format("woff2"); }
  html, body { margin: 0; background: $page_colour; }
  .pixel { font-family: "Demo"; font-size: 36px; line-height: 36px; margin: 0;
           position: absolute; left: 24px; }
</style>
<p class="pixel" style="top: 24px">Fonts in and out:</p>
<p class="pixel" style="top: 60px">Zeměpis, z ní piš.</p>
<p class="pixel" style="top: 96px">Kůň úpěl ódy.</p>
</html>
HTML
source "$repo/tools/serve-site.sh"
serve_site "$work/site"
trap 'kill "$SITE_SERVER_PID" 2>/dev/null || true; rm -rf "$work"' EXIT
chromium --headless=new --no-sandbox --disable-gpu --hide-scrollbars --force-device-scale-factor=1 \
  --window-size=720,160 --screenshot="$docs/glyphkit-web.png" "$SITE_URL/index.html" >/dev/null 2>&1
[ -s "$docs/glyphkit-web.png" ] || { echo "make-docs-pictures: chromium drew no page" >&2; exit 1; }
