"""The caption table: every voice line's words in each title language, made from the same
tables the voices are spoken from (sounds/voices.tsv and sounds/translations.tsv), so what is
shown and what is said never disagree."""

import os
import sys

from assetgen.asset import bytes_asset

LANGUAGES = ["en", "fr", "es", "ru", "ja", "ar"]


def read_table(path):
    """{first column: [the other columns]} of a tab-separated table; '#' lines are comments."""
    rows = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cells = line.rstrip("\n").split("\t")
            rows[cells[0]] = cells[1:]
    return rows


def translations(assets_dir):
    """{file: {lang: words}} for every voice line, English from voices.tsv. A line without a
    translation is shown in English in that language (and named once here)."""
    base = os.path.join(assets_dir, "sounds")
    english = {name: cells[-1] for name, cells in read_table(os.path.join(base, "voices.tsv")).items()}
    others = read_table(os.path.join(base, "translations.tsv"))
    table = {}
    for name, words in english.items():
        cells = others.get(name, [])
        table[name] = {"en": words}
        for i, lang in enumerate(LANGUAGES[1:]):
            text = cells[i].strip() if i < len(cells) else ""
            if not text:
                print(f"assetgen: no {lang} words for {name!r}; its caption is the English one", file=sys.stderr)
            table[name][lang] = text or words
    for name in others.keys() - english.keys():
        raise SystemExit(f"assetgen: translations.tsv has {name!r}, which voices.tsv does not speak")
    return table


def caption_table(assets_dir):
    table = translations(assets_dir)
    lines = ["# file\t" + "\t".join(LANGUAGES)]
    for name in sorted(table):
        texts = [table[name][lang] for lang in LANGUAGES]
        if any("\t" in t or "\n" in t for t in texts):
            raise SystemExit(f"assetgen: a caption of {name!r} holds a tab")
        lines.append("\t".join([name] + texts))
    return bytes_asset(
        "captions.tsv",
        "captions",
        "the voice lines' words in every title language",
        ("\n".join(lines) + "\n").encode("utf-8"),
        "assets/sounds/translations.tsv",
        f"{len(table)} lines",
    )
