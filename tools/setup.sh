#!/usr/bin/env bash
# Installs what Wendlow needs on Debian 12 (only what is missing), as root or through sudo.
# --speech adds the speech recogniser that only assetgen.voicecheck uses.
set -euo pipefail
packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  libsdl2-dev libsdl2-ttf-dev
  nasm make
  libcurl4-openssl-dev libpugixml-dev zlib1g-dev libpng-dev libtiff-dev libdeflate-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  default-jdk-headless xvfb xauth python3
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  espeak-ng festival festvox-us-slt-hts flite praat sox libsox-fmt-all ffmpeg librsvg2-bin optipng
  fonts-liberation fonts-dejavu-core fonts-comic-neue fonts-noto-cjk
  python3-fonttools
  clang-format clang-tidy-14 jq nodejs git
  emscripten binaryen chromium lbzip2 xz-utils
)
# npm: Debian's own package, unless the node installed brings its own (NodeSource's does, and
# Debian's npm would not install beside it).
command -v npm >/dev/null || packages+=(npm)
[ "${1:-}" = "--speech" ] && packages+=(pocketsphinx pocketsphinx-en-us)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# ruff (WebAssembly, run by node) for tools/check-style.sh, at the version tools/ruff pins.
ruff="$(dirname "$0")/ruff"
if [ ! "$ruff/node_modules/.package-lock.json" -nt "$ruff/package-lock.json" ]; then
  echo "setup: installing ruff for the Python checks"
  (cd "$ruff" && npm ci --no-audit --no-fund --loglevel=error)
fi
# playwright-core at the version the lock file pins; it drives the chromium above.
cd "$(dirname "$0")/../tests/web"
pinned=$(node -p "require('./package-lock.json').packages['node_modules/playwright-core'].version")
installed=$(node -p "require('./node_modules/playwright-core/package.json').version" 2>/dev/null || true)
[ "$pinned" = "$installed" ] || npm ci --no-audit --no-fund --loglevel=error
