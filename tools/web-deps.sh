#!/usr/bin/env bash
# Builds the C libraries the browser build links, for wasm, from Debian's own source packages
# (zlib, libpng, libdeflate, pugixml) into build/web-deps/{include,lib}. Nothing comes from anywhere but
# Debian's archive (tools/debian-source.sh). Only what is missing is fetched or built.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deps="$root/build/web-deps"
src="$deps/src"
mkdir -p "$src" "$deps/include" "$deps/lib"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

source "$root/tools/debian-source.sh"
unpack() { debian_source_unpack "$deps" "$@"; }

# Every listed C file of a folder compiled into one static library.
archive() {
  local name="$1" folder="$2"
  shift 2
  [ -f "$deps/lib/lib$name.a" ] && return
  local objects=()
  for file in "$@"; do
    emcc -O2 -c "$folder/$file" -I"$folder" -I"$deps/include" -o "$folder/${file%.c}.o"
    objects+=("$folder/${file%.c}.o")
  done
  emar rcs "$deps/lib/lib$name.a" "${objects[@]}"
}

unpack zlib zlib-1.2.13.dfsg
zlib="$src/zlib-1.2.13.dfsg"
cp "$zlib/zlib.h" "$zlib/zconf.h" "$deps/include/"
archive z "$zlib" adler32.c crc32.c inflate.c inffast.c inftrees.c deflate.c trees.c zutil.c \
  compress.c uncompr.c

unpack libpng1.6 libpng-1.6.39
png="$src/libpng-1.6.39"
cp "$png/scripts/pnglibconf.h.prebuilt" "$png/pnglibconf.h"
cp "$png/png.h" "$png/pngconf.h" "$png/pnglibconf.h" "$deps/include/"
archive png16 "$png" png.c pngerror.c pngget.c pngmem.c pngpread.c pngread.c pngrio.c \
  pngrtran.c pngrutil.c pngset.c pngtrans.c pngwio.c pngwrite.c pngwtran.c pngwutil.c

# The PNG reader's inflate.
unpack libdeflate libdeflate-1.14
deflate="$src/libdeflate-1.14"
cp "$deflate/libdeflate.h" "$deps/include/"
archive deflate "$deflate" lib/deflate_decompress.c lib/zlib_decompress.c lib/adler32.c \
  lib/crc32.c lib/utils.c

unpack pugixml pugixml-1.13
pugi="$src/pugixml-1.13/src"
cp "$pugi/pugixml.hpp" "$pugi/pugiconfig.hpp" "$deps/include/"
if [ ! -f "$deps/lib/libpugixml.a" ]; then
  em++ -O2 -std=c++17 -c "$pugi/pugixml.cpp" -o "$pugi/pugixml.o"
  emar rcs "$deps/lib/libpugixml.a" "$pugi/pugixml.o"
fi
