"""The two fonts the game names, copied from Debian's font packages (see assets/fonts)."""
import hashlib
import os
import shutil

from asset import Asset, bytes_asset


def fonts(assets_dir):
    table = os.path.join(assets_dir, "fonts", "fonts.tsv")
    with open(table, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            name, source, licence, purpose = line.rstrip("\n").split("\t")
            yield _font(name, source, purpose)
            yield _licence(name, os.path.join(assets_dir, "fonts", licence))


def _font(name, source, purpose):
    with open(source, "rb") as f:
        digest = hashlib.sha256(f.read()).hexdigest()

    def build(out_path, scratch):
        shutil.copyfile(source, out_path)
        return f"{os.path.getsize(source)} bytes"
    return Asset(name, "font", purpose, source + digest, build, "assets/fonts/fonts.tsv")


def _licence(font_name, source):
    """The licence travels with the font it covers, as FONT.LICENSE.txt."""
    name = os.path.splitext(font_name)[0] + ".LICENSE.txt"
    with open(source, "rb") as f:
        text = f.read()
    return bytes_asset(name, "licence", f"licence of {font_name}", text, "assets/fonts/" + os.path.basename(source))
