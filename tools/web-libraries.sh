#!/usr/bin/env bash
# tools/web-libraries.sh DIR: builds zlib, libpng, brotli, woff2 and FreeType
# for WebAssembly with Debian's emscripten into DIR/prefix/ (lib/, include/),
# from Debian 12's source packages, the versions this machine's own libraries
# come from where the mirror still has them.
#
# The sources come through apt's deb-src, from the mirrors the machine's own
# sources name, with a private configuration in DIR/apt/: the machine's apt
# set-up is left as it is. apt checks the files against the signed index;
# dpkg-source checks them against their .dsc when it unpacks them. The files
# stay in DIR/downloads/ and the built libraries in DIR/prefix/, so a second
# build fetches and builds nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
script=$PWD/tools/web-libraries.sh
dir=$(realpath -m "${1:-build/web/libraries}")
packages=(zlib libpng1.6 brotli woff2 freetype)
# The binary package each source package's version is read from.
declare -A installed_from=([zlib]=zlib1g [libpng1.6]=libpng16-16 [brotli]=libbrotli1
                           [woff2]=libwoff1 [freetype]=libfreetype6)
prefix=$dir/prefix
stamp=$prefix/built-by
if [ -f "$stamp" ] && cmp -s "$stamp" "$script"; then exit 0; fi
mkdir -p "$dir"

apt_options=()
prepare_apt() {
  local apt=$dir/apt
  mkdir -p "$apt/lists/partial" "$apt/parts" "$apt/cache/archives/partial"
  # The machine's sources, for source packages: deb822 files and one-line lists alike.
  : >"$apt/sources.list"
  : >"$apt/parts/machine.sources"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >>"$apt/sources.list"
  fi
  for file in /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$apt/sources.list"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$file" >>"$apt/parts/machine.sources"
    echo >>"$apt/parts/machine.sources"
  done
  apt_options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts"
               -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o Debug::NoLocking=1
               -o "APT::Sandbox::User=$(id -un)")
  quietly apt-get "${apt_options[@]}" -q update
}

# PACKAGE=VERSION for the version the machine's library is built from, when
# the mirror has it; else the package, and apt takes the newest.
wanted_version() {
  local package=$1 version
  version=$(dpkg-query -W -f='${source:Version}' "${installed_from[$package]}" 2>/dev/null || true)
  if [ -n "$version" ] &&
     apt-cache "${apt_options[@]}" showsrc "$package" 2>/dev/null | grep -qx "Version: $version"; then
    echo "$package=$version"
  else
    echo "$package"
  fi
}

fetch_sources() {
  local downloads=$dir/downloads missing=()
  mkdir -p "$downloads"
  for package in "${packages[@]}"; do
    compgen -G "$downloads/${package}_*.dsc" >/dev/null || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Fetching the source packages of ${missing[*]}" >&2
  prepare_apt
  local wanted=()
  for package in "${missing[@]}"; do wanted+=("$(wanted_version "$package")"); done
  (cd "$downloads" && quietly apt-get "${apt_options[@]}" -q source --download-only "${wanted[@]}")
}

# Unpacks a package with Debian's patches; prints the folder.
unpack() {
  local package=$1 dsc
  dsc=$(compgen -G "$dir/downloads/${package}_*.dsc" | sort -V | tail -n1)
  rm -rf "$dir/src/$package"
  mkdir -p "$dir/src"
  quietly dpkg-source --no-copy -x "$dsc" "$dir/src/$package"
  echo "$dir/src/$package"
}

jobs=$(nproc)

# Runs a step with its output kept in DIR/log: shown only when the step fails.
quietly() {
  "$@" >"$dir/log" 2>&1 || { cat "$dir/log" >&2; echo "Failed: $*" >&2; return 1; }
}
# Built for size: the page sends the module; the code computes the same at any level.
cmake_options=(-DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF)

build_zlib() {
  # Debian's zlib source has no win32/ folder, which its CMake file reads.
  local source
  source=$(unpack zlib)
  (cd "$source" && CFLAGS=-Os quietly emconfigure ./configure --static --prefix="$prefix" &&
   quietly emmake make -j"$jobs" libz.a && quietly emmake make install)
}

build_libpng() {
  local source
  source=$(unpack libpng1.6)
  quietly emcmake cmake -S "$source" -B "$source/build" "${cmake_options[@]}" -DPNG_SHARED=OFF \
    -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DZLIB_INCLUDE_DIR="$prefix/include"
  quietly cmake --build "$source/build" -j"$jobs" --target install
}

build_brotli() {
  # Under emscripten brotli's install step installs nothing: the archives
  # and headers are copied.
  local source
  source=$(unpack brotli)
  quietly emcmake cmake -S "$source" -B "$source/build" "${cmake_options[@]}"
  quietly cmake --build "$source/build" -j"$jobs" --target brotlicommon-static brotlidec-static \
    brotlienc-static
  cp "$source"/build/libbrotli{common,dec,enc}-static.a "$prefix/lib/"
  cp -r "$source/c/include/brotli" "$prefix/include/"
}

build_woff2() {
  local source
  source=$(unpack woff2)
  quietly emcmake cmake -S "$source" -B "$source/build" "${cmake_options[@]}" \
    -DBROTLIDEC_INCLUDE_DIRS="$prefix/include" \
    -DBROTLIDEC_LIBRARIES="$prefix/lib/libbrotlidec-static.a;$prefix/lib/libbrotlicommon-static.a" \
    -DBROTLIENC_INCLUDE_DIRS="$prefix/include" \
    -DBROTLIENC_LIBRARIES="$prefix/lib/libbrotlienc-static.a;$prefix/lib/libbrotlicommon-static.a"
  quietly cmake --build "$source/build" -j"$jobs" --target woff2common woff2enc woff2dec
  cp "$source"/build/libwoff2{common,enc,dec}.a "$prefix/lib/"
  cp -r "$source/include/woff2" "$prefix/include/"
}

build_freetype() {
  local source
  source=$(unpack freetype)
  quietly emcmake cmake -S "$source" -B "$source/build" "${cmake_options[@]}" -DFT_REQUIRE_ZLIB=ON \
    -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_BROTLI=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
    -DPNG_LIBRARY="$prefix/lib/libpng.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include" \
    -DBROTLIDEC_INCLUDE_DIRS="$prefix/include" \
    -DBROTLIDEC_LIBRARIES="$prefix/lib/libbrotlidec-static.a;$prefix/lib/libbrotlicommon-static.a"
  quietly cmake --build "$source/build" -j"$jobs" --target install
}

# Debian's emscripten finds its node modules only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
fetch_sources
rm -rf "$prefix"
mkdir -p "$prefix/lib" "$prefix/include"
for package in zlib libpng brotli woff2 freetype; do
  echo "Building $package for WebAssembly" >&2
  "build_$package"
done
rm -rf "$dir/src"
cp "$script" "$stamp"
