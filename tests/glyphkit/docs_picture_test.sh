#!/usr/bin/env bash
# The README's glyphkit picture is what tools/make-docs-pictures.sh makes now:
# the same size, indices and colours (read with pypng).
# Usage: docs_picture_test.sh BUILD_DIR
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$repo/tools/make-docs-pictures.sh" "$1" "$dir"
/usr/bin/python3 - "$repo/docs/glyphkit-render.png" "$dir/glyphkit-render.png" <<'PY'
import sys
import png
def picture(path):
    width, height, rows, info = png.Reader(filename=path).read()
    return width, height, [list(row) for row in rows], info["palette"]
if picture(sys.argv[1]) != picture(sys.argv[2]):
    sys.exit("docs/glyphkit-render.png is stale: run tools/make-docs-pictures.sh BUILD_DIR")
print("docs/glyphkit-render.png is current")
PY
