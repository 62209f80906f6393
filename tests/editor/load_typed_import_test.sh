#!/bin/bash
# LOAD > Font of the fonts Debian ships, typed by the names they have (a
# console font is NAME.psf.gz, an X11 font NAME.pcf.gz): the editor takes
# each through the import, as glyphkit import does, and SAVE then writes it
# as NAME.fon, leaving the source as it was.
# Usage: load_typed_import_test.sh GLYPHPLAY GLYPHKIT
set -euo pipefail
glyphplay=$(realpath "$1")
glyphkit=$(realpath "$2")
source "$(dirname "$0")/../support/shell_test.sh"
source "$(dirname "$0")/glyphora_steps.sh"

sources=(/usr/share/consolefonts/Lat2-Terminus16.psf.gz
         /usr/share/fonts/X11/misc/6x13-ISO8859-2.pcf.gz)
for source in "${sources[@]}"; do
  if [ ! -f "$source" ]; then
    echo "skipped: $source is not installed"
    exit 77
  fi
done
scratch_start

for source in "${sources[@]}"; do
  file=$(basename "$source")
  saved=${file%%.*}.fon
  cp "$source" "$file"
  # The banner; LOAD > Font, "YEAH!!!", the name, the summary's box; SAVE of
  # the name offered.
  {
    steps_close_banner
    steps_load Font "$file"
    printf 'key escape\nsettle\nexpect-title glyphora — %s*\n' "$saved"
    steps_save
    printf 'expect-title glyphora — %s\n' "$saved"
  } >script.txt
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
