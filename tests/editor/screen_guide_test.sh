#!/bin/bash
# The README's picture of the start screen is what docs/make_screen_guide.sh
# makes from the program as it is now (rebuild it with the screen_guide
# target when the screen changes).
# Usage: screen_guide_test.sh GLYPHPLAY SOURCE_DIR
set -euo pipefail
if ! command -v convert > /dev/null || ! command -v compare > /dev/null; then exit 77; fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$2/docs/make_screen_guide.sh" "$1" "$dir/guide.png" || exit 1
# compare fails when the pictures differ: the count it prints tells.
differing=$(compare -metric AE "$2/docs/glyphora-guide.png" "$dir/guide.png" null: 2>&1) || true
[ "$differing" = 0 ] || { echo "FAIL: docs/glyphora-guide.png is stale ($differing pixels differ)"; exit 1; }
echo "screen guide: current"
