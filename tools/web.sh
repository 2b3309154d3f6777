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
cmake --build build/web-build -j "$(nproc)"

out=build/web
rm -rf "$out/pack"
mkdir -p "$out"
cp -a build/debug/assets "$out/pack"
find "$out/pack" -name '.*' -type f -delete
cp host/web/index.html host/web/wendlow-page.js build/web-build/wendlow-engine.js \
  build/web-build/wendlow-engine.wasm "$out/"
# One bundle of the root files and one a language folder, each with an index of sizes and names,
# so that the page fetches its whole pack in two requests.
python3 - "$out/pack" <<'BUNDLE'
import os, sys
pack = sys.argv[1]
def files(folder, prefix=""):
    return [prefix + n for n in sorted(os.listdir(folder)) if os.path.isfile(os.path.join(folder, n))]
languages = sorted(d for d in os.listdir(pack) if os.path.isdir(os.path.join(pack, d)))
groups = {"root": files(pack)}
for language in languages:
    groups[language] = files(os.path.join(pack, language), language + "/")
for group, names in groups.items():
    with open(f"{pack}/{group}.bundle", "wb") as bundle, open(f"{pack}/{group}.index", "w") as index:
        for name in names:
            with open(os.path.join(pack, name), "rb") as part:
                data = part.read()
            bundle.write(data)
            index.write(f"{len(data)}\t{name}\n")
with open(f"{pack}/languages.txt", "w") as listing:
    listing.write("".join(language + "\n" for language in languages))
BUNDLE
echo "web: built $out"

[ "${1:-}" = "--build-only" ] && exit 0
echo "web: serving http://127.0.0.1:8080/ (Ctrl-C stops)"
exec python3 -m http.server 8080 --bind 127.0.0.1 --directory "$out"
