"""The fonts the game names, made from Debian's font packages (see assets/fonts): copied whole,
or cut down with fontTools to the characters they are there for."""

import hashlib
import os
import shutil

from assetgen.asset import Asset, bytes_asset


def fonts(assets_dir):
    table = os.path.join(assets_dir, "fonts", "fonts.tsv")
    with open(table, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            name, source, characters, licence, purpose = line.rstrip("\n").split("\t")
            yield _font(name, source, characters, purpose)
            yield _licence(name, os.path.join(assets_dir, "fonts", licence))


def _font(name, source, characters, purpose):
    with open(source, "rb") as f:
        digest = hashlib.sha256(f.read()).hexdigest()
    if characters == "all":

        def build(out_path, scratch):
            shutil.copyfile(source, out_path)
            return f"{os.path.getsize(source)} bytes"

        return Asset(name, "font", purpose, source + digest, build, "assets/fonts/fonts.tsv")

    wanted = CHARACTER_SETS[characters]()

    def build(out_path, scratch):
        _subset(source, wanted, out_path)
        return f"{os.path.getsize(out_path)} bytes"

    key = f"{source}{digest}{characters}{_fonttools_version()}"
    return Asset(name, "font", purpose, key, build, "assets/fonts/fonts.tsv")


def japanese():
    """What a Japanese caption can hold: ASCII, CJK punctuation, hiragana, katakana (full and
    half width), fullwidth forms, and every character of Shift_JIS (JIS X 0208: its kanji, and
    the symbols Japanese text uses, such as ・ … 〜)."""
    chars = set(range(0x20, 0x7F))
    for first, last in ((0x3000, 0x30FF), (0xFF00, 0xFFEF)):
        chars.update(range(first, last + 1))
    for c in range(0x80, 0x10000):
        if not 0xD800 <= c <= 0xDFFF and _in_shift_jis(chr(c)):
            chars.add(c)
    return chars


def _in_shift_jis(char):
    try:
        char.encode("shift_jis")
        return True
    except UnicodeEncodeError:
        return False


CHARACTER_SETS = {"japanese": japanese}


def _subset(source, unicodes, out_path):
    """Face 0 of the source, with only the glyphs of these characters (and those their shaping
    reaches). The source's timestamps are kept, so the bytes only change with the source."""
    try:
        from fontTools import subset
        from fontTools.ttLib import TTFont
    except ImportError as missing:
        raise RuntimeError("no fontTools: install Debian's python3-fonttools (tools/setup.sh)") from missing
    font = TTFont(source, fontNumber=0, recalcTimestamp=False)
    options = subset.Options()
    options.recalc_timestamp = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    font.save(out_path)


def _fonttools_version():
    try:
        import fontTools

        return "fontTools " + fontTools.version
    except ImportError:
        return "no fontTools"


def _licence(font_name, source):
    """The licence travels with the font it covers, as FONT.LICENSE.txt."""
    name = os.path.splitext(font_name)[0] + ".LICENSE.txt"
    with open(source, "rb") as f:
        text = f.read()
    return bytes_asset(name, "licence", f"licence of {font_name}", text, "assets/fonts/" + os.path.basename(source))
