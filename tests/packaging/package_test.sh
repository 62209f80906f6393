#!/bin/bash
# The Debian package, made from the build and unpacked into a scratch root as
# dpkg would install it: its file list, every program's --version from there,
# glyphora09 finding its data files in the installed data directory, the
# desktop entries, the font file type, the icons, the manual pages, and
# lintian's verdict (no errors, no warnings).
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$1
for tool in cpack dpkg-deb lintian desktop-file-validate man update-mime-database; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

(cd "$build" && cpack -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1) ||
  { cat "$scratch/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$(ls "$scratch"/package/glyphora_*_amd64.deb 2>/dev/null) || true
[ -n "$deb" ] || { echo "FAIL: no glyphora_VERSION_amd64.deb"; exit 1; }
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "glyphora_${version}_amd64.deb" ] || fail "package name $(basename "$deb")"

# The dependencies come from the libraries the programs link; the programs
# carry their C++ runtime, so the package needs no libstdc++.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libsdl2-2.0-0 libpng16-16; do
  [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
[[ "$depends" != *"libstdc++"* ]] || fail "Depends names libstdc++: $depends"
# glyphkit loads the WOFF2 encoder when it needs it.
if [ -e "$build/glyphkit/glyphkit" ]; then
  [[ "$depends" == *"libwoff1"* ]] || fail "Depends lacks libwoff1: $depends"
fi

root=$scratch/root
dpkg -x "$deb" "$root"
programs="glyphora glyphcut glyphora09 glyphplay"
[ -e "$build/glyphkit/glyphkit" ] && programs="$programs glyphkit"
expected=$(
  for program in $programs; do echo "usr/bin/$program"; done
  for page in $programs; do echo "usr/share/man/man1/$page.1.gz"; done
  for size in 32 64 128; do echo "usr/share/icons/hicolor/${size}x${size}/apps/glyphora.png"; done
  echo usr/share/applications/glyphora.desktop
  echo usr/share/applications/glyphora09.desktop
  echo usr/share/mime/packages/glyphora-font.xml
  echo usr/share/glyphora/glyphora.pal
  echo usr/share/glyphora/glyphora.dat
  echo usr/share/doc/glyphora/copyright
  echo usr/share/doc/glyphora/changelog.gz
)
listed=$(cd "$root" && find . -type f | sed 's|^\./||' | sort)
[ "$listed" = "$(echo "$expected" | sort)" ] ||
  fail "file list differs: $(diff <(echo "$expected" | sort) <(echo "$listed") | grep '^[<>]' | tr '\n' ' ')"

# Every program answers --version from the unpacked root, with no display.
for program in $programs; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/$program" --version 2>&1) || true
  [ "$out" = "$program $version" ] || fail "$program --version says: $out"
done

# glyphora09 started elsewhere finds its data files in share/glyphora: it
# gets as far as opening its window (there is no display here).
mkdir "$scratch/elsewhere"
# It ends for want of a display; its report tells where it got.
(cd "$scratch/elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
  "$root/usr/bin/glyphora09" >/dev/null 2>"$scratch/glyphora09.err") || true
grep -q "Runtime error" "$scratch/glyphora09.err" && fail "glyphora09: $(cat "$scratch/glyphora09.err")"
# Without them, the report names both places it looked in.
rm "$root/usr/share/glyphora/glyphora.pal"
status=0
(cd "$scratch/elsewhere" && env -u DISPLAY "$root/usr/bin/glyphora09" >/dev/null 2>"$scratch/glyphora09.err") ||
  status=$?
report="Runtime error 2 at read palette: glyphora.pal (looked in ./glyphora.pal, $root/usr/share/glyphora/glyphora.pal)"
[ "$status" = 2 ] || fail "glyphora09 without its palette ended with $status"
[ "$(cat "$scratch/glyphora09.err")" = "$report" ] || fail "report: $(cat "$scratch/glyphora09.err")"

for entry in "$root"/usr/share/applications/*.desktop; do
  desktop-file-validate "$entry" || fail "desktop-file-validate $(basename "$entry")"
  grep -qx 'MimeType=application/x-glyphora-font;' "$entry" || fail "$(basename "$entry"): MimeType"
done
grep -qx 'Exec=glyphora %f' "$root/usr/share/applications/glyphora.desktop" || fail "glyphora.desktop: Exec"

# The type is one shared-mime-info builds its database from: *.fon is it.
update-mime-database "$root/usr/share/mime" 2>"$scratch/mime.err" || fail "update-mime-database: $(cat "$scratch/mime.err")"
grep -q 'application/x-glyphora-font:\*\.fon$' "$root/usr/share/mime/globs" || fail "no *.fon glob in the database"

for size in 32 64 128; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/glyphora.png
  [ "$(file -b "$icon" | cut -d, -f2 | tr -d ' ')" = "${size}x${size}" ] || fail "icon $size: $(file -b "$icon")"
done

for page in "$root"/usr/share/man/man1/*.1.gz; do
  rendered=$(MANWIDTH=80 man --warnings -l "$page" 2>"$scratch/man.err") || true
  [ -s "$scratch/man.err" ] && fail "man -l $(basename "$page"): $(cat "$scratch/man.err")"
  name=$(basename "$page" .1.gz)
  [[ "$rendered" == *"NAME"*"$name - "* ]] || fail "man -l $(basename "$page") renders no NAME line"
done

# lintian: nothing at the level of a warning or an error.
# lintian's lines at the level of a warning tell, not its status.
lintian --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1 || true
grep -E '^[EW]: ' "$scratch/lintian.log" && fail "lintian: $(grep -cE '^[EW]: ' "$scratch/lintian.log") errors and warnings"

[ "$failures" = 0 ] && echo "the package: all checks passed"
exit $((failures > 0))
