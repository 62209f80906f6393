#!/bin/bash
# LOAD > Font of the fonts Debian ships, typed by the names they have (a
# console font is NAME.psf.gz, an X11 font NAME.pcf.gz): the editor takes
# each through the import, as glyphkit import does, and SAVE then writes it
# as NAME.fon, leaving the source as it was.
# Usage: load_typed_import_test.sh GLYPHPLAY GLYPHKIT
set -euo pipefail
glyphplay=$(realpath "$1")
glyphkit=$(realpath "$2")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

sources=(/usr/share/consolefonts/Lat2-Terminus16.psf.gz
         /usr/share/fonts/X11/misc/6x13-ISO8859-2.pcf.gz)
for source in "${sources[@]}"; do
  if [ ! -f "$source" ]; then
    echo "skipped: $source is not installed"
    exit 77
  fi
done

for source in "${sources[@]}"; do
  file=$(basename "$source")
  saved=${file%%.*}.fon
  cp "$source" "$file"
  # The banner; LOAD > Font, "YEAH!!!", the name, the summary's box; SAVE of
  # the name offered.
  cat > script.txt <<SCRIPT
settle
click 230 62
settle
click 260 17
settle
click 160 37
settle
click 180 38
settle
type $file
key enter
settle
key escape
settle
expect-title glyphora — $saved*
click 260 29
settle
key enter
settle
expect-title glyphora — $saved
SCRIPT
  status=0
  "$glyphplay" glyphora script.txt > out.txt 2> err.txt || status=$?
  if [ "$status" != 0 ]; then
    fail "$file: glyphplay ended with $status: $(cat err.txt)"
    continue
  fi
  "$glyphkit" import "$file" reference.fon > /dev/null 2>&1 || fail "$file: glyphkit import refused it"
  cmp -s "$saved" reference.fon || fail "$file: SAVE did not write the font the import makes"
  cmp -s "$file" "$source" || fail "$file: the source was changed"
  rm -f "$saved" reference.fon
done
[ "$failures" = 0 ] || exit 1
echo "the typed names were loaded through the import"
