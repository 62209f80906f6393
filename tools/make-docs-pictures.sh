#!/usr/bin/env bash
# tools/make-docs-pictures.sh BUILD_DIR [DOCS_DIR]: writes the README's
# pictures that glyphkit makes into DOCS_DIR (default docs/): the demo sheet
# of the editor's interface font cut into a font, then a preview rendered in
# it, exactly as the README's pipeline does it.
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
