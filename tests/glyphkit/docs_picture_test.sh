#!/usr/bin/env bash
# The README's glyphkit pictures are what tools/make-docs-pictures.sh makes
# now: the render the same size, indices and colours (read with pypng), the
# web page the same pixels (read with Pillow).
# Usage: docs_picture_test.sh BUILD_DIR
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$repo/tools/make-docs-pictures.sh" "$1" "$dir"
/usr/bin/python3 - "$repo/docs" "$dir" <<'PY'
import os
import sys
import png
from PIL import Image
def picture(path):
    width, height, rows, info = png.Reader(filename=path).read()
    return width, height, [list(row) for row in rows], info["palette"]
def page(path):
    with Image.open(path) as image:
        return image.size, list(image.convert("RGB").getdata())
docs, made = sys.argv[1:3]
stale = [name for name, read in (("glyphkit-render.png", picture), ("glyphkit-web.png", page))
         if read(os.path.join(docs, name)) != read(os.path.join(made, name))]
if stale:
    sys.exit(f"docs/{', docs/'.join(stale)} stale: run tools/make-docs-pictures.sh BUILD_DIR")
print("docs/glyphkit-render.png and docs/glyphkit-web.png are current")
PY
