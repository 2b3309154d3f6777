#!/usr/bin/env bash
# Builds the part of FFmpeg the desktop's sound decoding uses, from Debian's own source package,
# into build/ffmpeg/{include,lib}: static, position-independent libavformat, libavcodec,
# libswresample and libavutil with only the demuxers and decoders of the sound formats the game
# reads (MP4/AAC for its own sounds; WAV, Ogg Vorbis, MP3 and FLAC it accepts too), and nothing
# detected from the system, so no codec library is ever loaded. Built once; again only when the
# configuration below changes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deps="$root/build/ffmpeg"
source "$root/tools/debian-source.sh"
mkdir -p "$deps"
# One build at a time: every preset's configure step calls this.
exec 9>"$deps/.lock"
flock 9

options=(
  --disable-everything --disable-autodetect --disable-programs --disable-doc --disable-network
  --disable-avdevice --disable-avfilter --disable-swscale --disable-postproc
  --enable-static --disable-shared --enable-pic
  --enable-demuxer=mov,wav,ogg,mp3,flac
  --enable-decoder=aac,pcm_s16le,pcm_s24le,pcm_f32le,pcm_u8,vorbis,mp3,mp3float,flac
  --enable-parser=aac,mpegaudio,flac,vorbis
)
stamp="$deps/configured-with"
[ -f "$deps/lib/libavformat.a" ] && [ "$(cat "$stamp" 2>/dev/null)" = "${options[*]}" ] && exit 0

tree="$(debian_source_tree "$deps" ffmpeg)"
build="$deps/src/build"
rm -rf "$build" "$deps/include" "$deps/lib"
mkdir -p "$build"
command -v nasm >/dev/null || options+=(--disable-x86asm)
(cd "$build" && "$tree"/configure --prefix="$deps" "${options[@]}" >configure.log 2>&1 &&
  make -j"${FFMPEG_JOBS:-6}" >make.log 2>&1 && make install >install.log 2>&1) || {
  echo "ffmpeg-deps: the build failed; see $build/*.log" >&2
  exit 1
}
echo "${options[*]}" >"$stamp"
# The objects and the unpacked tree are not needed again; the tarball stays for a rebuild.
rm -rf "$build" "$tree" "$deps/share"
