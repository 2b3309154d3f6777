#!/usr/bin/env bash
# Builds the browser version into build/web/ (our page, the engine's .js and .wasm, the asset
# pack with its bundles) and serves it on http://127.0.0.1:8080 until stopped.
# --build-only only builds. Run tools/setup.sh first on a fresh machine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
# Debian's emscripten runs its JS tools under the machine's node, which may not look in
# Debian's own node modules.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

bash tools/web-deps.sh
# The pack is the desktop build's: the generator runs there.
[ -f build/debug/build.ninja ] || cmake --preset debug >/dev/null
cmake --build build/debug --target wendlow_assets
[ -f build/web-build/build.ninja ] ||
  emcmake cmake -S host/web -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/web-build -j "$(( $(nproc) < 8 ? $(nproc) : 8 ))"

out=build/web
rm -rf "$out/pack"
mkdir -p "$out"
cp -a build/debug/assets "$out/pack"
find "$out/pack" -name '.*' -type f -delete
cp host/web/index.html host/web/*.js host/web/manifest.webmanifest build/web-build/wendlow-engine.js \
  build/web-build/wendlow-engine.wasm "$out/"
python3 host/web/make-icons.py "$out/pack" "$out"
python3 host/web/make-bundles.py host/web/title-files.txt "$out"
echo "web: built $out"

[ "${1:-}" = "--build-only" ] && exit 0
exec python3 tools/web-serve.py "$out" 8080
