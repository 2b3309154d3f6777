"""One output file of the pack and how it is made."""

import subprocess
from collections.abc import Callable
from dataclasses import dataclass


@dataclass
class Asset:
    name: str
    kind: str  # image, sound, voice, particles, font
    purpose: str
    key: object  # what the output depends on, hashed into the stamp
    build: Callable[[str, str], str]  # (output path, scratch dir) -> size or duration text
    source: str = ""  # the file that defines it (under assets/ or assetgen.art)


def run(cmd, **kw):
    """Runs a tool; a failure raises with the tool's own message."""
    out = subprocess.run(cmd, capture_output=True, **kw)
    if out.returncode != 0:
        msg = (out.stderr or b"").decode(errors="replace").strip().splitlines()
        raise RuntimeError(f"{cmd[0]} failed: {msg[-1] if msg else out.returncode}")
    return out


def render_svg(svg_text, w, h, out_path, scratch):
    src = out_path + ".svg"
    with open(src, "w", encoding="utf-8") as f:
        f.write(svg_text)
    run(["rsvg-convert", "-w", str(w), "-h", str(h), "-f", "png", "-o", out_path, src])
    # The same pixels in the smallest colour type and depth that holds them: a picture of few
    # colours becomes a palette, which the game inflates and decodes several times faster.
    run(["optipng", "-quiet", "-o1", "-strip", "all", out_path])


def image_asset(name, purpose, canvas, source):
    svg = canvas.svg()

    def build(out_path, scratch):
        render_svg(svg, canvas.w, canvas.h, out_path, scratch)
        return f"{canvas.w}x{canvas.h}"

    return Asset(name, "image", purpose, svg, build, source)


def bytes_asset(name, kind, purpose, data, source, info=None):
    """A file written as the given bytes (a licence, a table)."""

    def build(out_path, scratch):
        with open(out_path, "wb") as f:
            f.write(data)
        return info or f"{len(data)} bytes"

    return Asset(name, kind, purpose, data, build, source)
