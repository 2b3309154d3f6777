#!/usr/bin/env python3
"""Builds Wendlow's default asset pack from the sources under assets/.

Every output has a recipe (SVG text, a sound recipe, a particle description, a font file); the
recipe's hash plus the versions of the tools that turn it into bytes is kept in a stamp file, so
a rebuild only redoes what changed. Outputs are byte-for-byte reproducible.

    cd tools && /usr/bin/python3 -m assetgen --out ../build/debug/assets [--review DIR] [--jobs 2]

fontTools, for the Japanese caption font, is Debian's python3-fonttools, which only Debian's own
/usr/bin/python3 sees (the build runs that one).
"""

import argparse
import concurrent.futures
import functools
import hashlib
import json
import os
import subprocess
import sys
import tempfile

from assetgen import audio, captions, compose, contact, fonts, paintreview, particles, registry

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(ROOT, "assets")

STAMP_FILE = ".stamps.json"


def tool_versions():
    def first_line(cmd):
        try:
            out = subprocess.run(cmd, capture_output=True, text=True, check=False)
            return (out.stdout or out.stderr).splitlines()[0]
        except (OSError, IndexError):
            return "missing"

    sound = " | ".join(
        first_line(c)
        for c in (
            ["sox", "--version"],
            ["ffmpeg", "-version"],
            ["espeak-ng", "--version"],
            ["flite", "--version"],
            ["festival", "--version"],
            ["praat", "--version"],
        )
    )
    return {
        "image": first_line(["rsvg-convert", "--version"]) + " | " + first_line(["optipng", "--version"]),
        "sound": sound,
        "voice": sound,
        "particles": first_line(["rsvg-convert", "--version"]) + " | " + first_line(["optipng", "--version"]),
        "captions": "text",
        "font": "copy",
        "licence": "copy",
    }


# The generator code that turns each kind of recipe into bytes: a change there redoes that kind.
PIPELINE = {
    "image": ("asset.py",),
    "sound": ("audio.py", "loudness.py"),
    "voice": ("audio.py", "loudness.py", "voices.py", "htsvoice.py", "speech.py", "voice.praat"),
    "particles": ("particles.py",),
    "captions": ("asset.py", "captions.py"),
    "font": ("fonts.py",),
    "licence": ("asset.py",),
}


@functools.cache
def pipeline_digest(kind):
    h = hashlib.sha256()
    for name in PIPELINE[kind]:
        with open(os.path.join(HERE, name), "rb") as f:
            h.update(f.read())
    return h.hexdigest()


def recipe_hash(asset, versions):
    h = hashlib.sha256()
    h.update(versions[asset.kind].encode())
    h.update(pipeline_digest(asset.kind).encode())
    h.update(b"\0")
    h.update(asset.key.encode() if isinstance(asset.key, str) else asset.key)
    return h.hexdigest()


def load_stamps(out_dir):
    try:
        with open(os.path.join(out_dir, STAMP_FILE), encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def save_stamps(out_dir, stamps):
    path = os.path.join(out_dir, STAMP_FILE)
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        json.dump(stamps, f, indent=0, sort_keys=True)
    os.replace(path + ".tmp", path)


def build_one(asset, out_dir):
    """Builds one output into a temporary name and renames it over the target."""
    target = os.path.join(out_dir, asset.name)
    os.makedirs(os.path.dirname(target), exist_ok=True)  # a language's own folder
    with tempfile.TemporaryDirectory(prefix="wendlow-asset-") as tmp:
        staged = os.path.join(tmp, "out" + os.path.splitext(asset.name)[1])
        info = asset.build(staged, tmp)
        os.replace(staged, target) if _same_fs(tmp, out_dir) else _copy_into(staged, target)
    return info


def _same_fs(a, b):
    return os.stat(a).st_dev == os.stat(b).st_dev


def _copy_into(src, target):
    with open(src, "rb") as f:
        data = f.read()
    with open(target + ".part", "wb") as f:
        f.write(data)
    os.replace(target + ".part", target)


def all_assets():
    assets = (
        list(registry.images())
        + list(audio.sounds(ASSETS))
        + [captions.caption_table(ASSETS)]
        + list(particles.systems())
        + list(fonts.fonts(ASSETS))
    )
    names = [a.name for a in assets]
    dupes = {n for n in names if names.count(n) > 1}
    if dupes:
        raise SystemExit(f"assetgen: two recipes for {sorted(dupes)}")
    return sorted(assets, key=lambda a: a.name)


def check_coverage(assets):
    with open(os.path.join(ASSETS, "names.txt"), encoding="utf-8") as f:
        wanted = [line.rstrip("\n") for line in f if line.strip()]
    have = {a.name for a in assets}
    missing = [n for n in wanted if n not in have]
    if missing:
        print("assetgen: no recipe yet for:\n  " + "\n  ".join(missing), file=sys.stderr)
    return not missing


def write_manifest(out_dir, assets, stamps):
    lines = ["# name\tkind\tsize\tpurpose"]
    for a in assets:
        lines.append(f"{a.name}\t{a.kind}\t{stamps[a.name]['info']}\t{a.purpose}")
    data = ("\n".join(lines) + "\n").encode()
    path = os.path.join(out_dir, "manifest.tsv")
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except OSError:
        pass
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)


SOURCE_LIST = os.path.join(ASSETS, "pack.tsv")


def source_list_text(assets):
    lines = [
        "# The files of the default pack: name, kind, the source under assets/ that makes it, purpose.",
        "# Written by python3 -m assetgen --write-source-list (from tools/); the built manifest.tsv adds sizes.",
    ]
    lines += [f"{a.name}\t{a.kind}\t{a.source}\t{a.purpose}" for a in assets]
    return "\n".join(lines) + "\n"


def check_source_list(assets, write):
    text = source_list_text(assets)
    try:
        with open(SOURCE_LIST, encoding="utf-8") as f:
            current = f.read()
    except OSError:
        current = ""
    if current == text:
        return
    if write:
        with open(SOURCE_LIST, "w", encoding="utf-8") as f:
            f.write(text)
        print(f"assetgen: wrote {SOURCE_LIST}")
    else:
        print("assetgen: assets/pack.tsv is out of date; run python3 -m assetgen --write-source-list", file=sys.stderr)


def remove_strays(out_dir, assets):
    keep = {a.name for a in assets} | {"manifest.tsv"}
    for folder, _dirs, files in os.walk(out_dir, topdown=False):
        rel = os.path.relpath(folder, out_dir)
        for entry in files:
            name = entry if rel == "." else f"{rel}/{entry}"
            if not entry.startswith(".") and name not in keep:  # dot files: stamps of the generator and the build
                os.remove(os.path.join(folder, entry))
        if rel != "." and not os.listdir(folder):
            os.rmdir(folder)


def main(argv=None):
    ap = argparse.ArgumentParser(prog="python3 -m assetgen", description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True)
    ap.add_argument("--review", help="folder for the contact sheet (not part of the pack)")
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--only", nargs="*", help="build only these names (for trying out art)")
    ap.add_argument("--write-source-list", action="store_true", help="rewrite the committed assets/pack.tsv")
    args = ap.parse_args(argv)

    os.makedirs(args.out, exist_ok=True)
    assets = all_assets()
    if args.only:
        assets = [a for a in assets if a.name in set(args.only)]
    versions = tool_versions()
    stamps = load_stamps(args.out)
    todo = []
    for a in assets:
        h = recipe_hash(a, versions)
        old = stamps.get(a.name)
        if old and old.get("hash") == h and os.path.exists(os.path.join(args.out, a.name)):
            continue
        todo.append((a, h))

    failed = []
    if todo:
        print(f"assetgen: building {len(todo)} of {len(assets)} files", flush=True)
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            futures = {pool.submit(build_one, a, args.out): (a, h) for a, h in todo}
            for fut in concurrent.futures.as_completed(futures):
                a, h = futures[fut]
                try:
                    stamps[a.name] = {"hash": h, "info": fut.result()}
                except Exception as e:  # one broken recipe must not hide the others
                    failed.append(a.name)
                    print(f"assetgen: {a.name}: {e}", file=sys.stderr)
                    stamps.pop(a.name, None)
        save_stamps(args.out, stamps)
    if failed:
        return 1
    if args.only:
        return 0
    remove_strays(args.out, assets)
    stamps = {k: v for k, v in stamps.items() if k in {a.name for a in assets}}
    save_stamps(args.out, stamps)
    write_manifest(args.out, assets, stamps)
    covered = check_coverage(assets)
    check_source_list(assets, args.write_source_list)
    if args.review:
        contact.sheet(args.out, args.review, [a for a in assets if a.kind == "image"], stamps)
        compose.write_all(args.out, args.review)
        paintreview.sheet(args.out, args.review)
    return 0 if covered else 1
