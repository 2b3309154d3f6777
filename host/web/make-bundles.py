"""Lays the browser build's pack out for the page and writes build.json.

Each folder of the pack (the root, each language) becomes two bundles, each with an index of
sizes and names: NAME.first holds the files the title screen opens (listed in the given file,
plus the game's fonts, which the page loads before the game starts), NAME the rest; the
caption fonts stay loose files. The page
starts the game on the first bundles and fetches the others behind it. build.json names the
build's version (a digest of its files), the pack's languages and every file's size, for the
loading screen's total and the service worker's offline copy.
"""

import hashlib
import json
import os
import sys

FONTS = (".ttf", ".otf")
# Served beside the page; the loose pack files stay for other pages but the game does not use them.
PAGE_FILES = (
    "index.html",
    "wendlow-engine.js",
    "wendlow-engine.wasm",
    "wendlow-page.js",
    "wendlow-loading.js",
    "wendlow-gate.js",
    "wendlow-pack.js",
    "service-worker.js",
    "manifest.webmanifest",
    "icon-192.png",
    "icon-512.png",
)


def folder_files(folder):
    return sorted(n for n in os.listdir(folder) if os.path.isfile(os.path.join(folder, n)))


def write_bundle(pack, group, names):
    with open(f"{pack}/{group}.bundle", "wb") as bundle, open(f"{pack}/{group}.index", "w") as index:
        for name in names:
            with open(os.path.join(pack, name), "rb") as part:
                data = part.read()
            bundle.write(data)
            index.write(f"{len(data)}\t{name}\n")


def main():
    title_list, out = sys.argv[1], sys.argv[2]
    pack = os.path.join(out, "pack")
    with open(title_list) as listing:
        title = {line.strip() for line in listing if line.strip() and not line.startswith("#")}
    languages = sorted(d for d in os.listdir(pack) if os.path.isdir(os.path.join(pack, d)))
    # The bundles of an earlier run are not part of the pack.
    groups = {"root": [n for n in folder_files(pack) if not n.endswith((".bundle", ".index"))]}
    for language in languages:
        groups[language] = [f"{language}/{n}" for n in folder_files(os.path.join(pack, language))]
    served = list(PAGE_FILES)
    for group, names in groups.items():
        # The caption fonts are large and serve only their own languages: the page fetches
        # each one by itself when the language needs it.
        captions = [n for n in names if n.startswith("Caption") and n.endswith(FONTS)]
        served += [f"pack/{n}" for n in captions]
        first = [n for n in names if n not in captions and (n.split("/")[-1] in title or n.endswith(FONTS))]
        write_bundle(pack, group + ".first", first)
        write_bundle(pack, group, [n for n in names if n not in first and n not in captions])
        served += [f"pack/{group}{part}" for part in (".first.index", ".first.bundle", ".index", ".bundle")]
    digest = hashlib.sha256()
    sizes = {}
    for name in served:
        with open(os.path.join(out, name), "rb") as file:
            data = file.read()
        digest.update(name.encode() + b"\0" + data)
        sizes[name] = len(data)
    build = {"version": digest.hexdigest()[:16], "languages": languages, "sizes": sizes}
    with open(os.path.join(out, "build.json"), "w") as file:
        json.dump(build, file, indent=1)


if __name__ == "__main__":
    main()
