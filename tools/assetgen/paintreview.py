"""The paint screen's review sheet: each colouring page filled area by area with the colours
the figure has there (as a child might colour it), beside the screen's stickers and buttons. For
people reviewing the art; not part of the pack."""

import base64
import hashlib
import os

from assetgen import regions
from assetgen.art import figure, paint
from assetgen.asset import render_svg, run

SKY_BLUE = (200, 230, 255)


def coloured_pages(pack_dir, review_dir):
    """Writes paint-<name>-coloured.png per patient and returns their paths."""
    out = []
    for n, p in figure.PATIENTS.items():
        name = paint.PATIENT_NAMES[n]
        w, h, lines = regions.read_rgba(os.path.join(pack_dir, f"Paint-{name}-Lines.png"))
        areas = regions.Areas(w, h, lines)
        full_png = os.path.join(review_dir, f"paint-{name}-figure.png")
        page = paint.coloured_page(p)
        render_svg(page.svg(), page.w, page.h, full_png, review_dir)
        _, _, full = regions.read_rgba(full_png)
        os.remove(full_png)
        colours = {k: tuple(c[:3]) if c[3] > 128 else SKY_BLUE for k, c in regions.area_colours(areas, full).items()}
        target = os.path.join(review_dir, f"paint-{name}-coloured.png")
        regions.write_png(target, w, h, regions.coloured(areas, lines, colours))
        out.append(target)
    return out


def _image(path, x, y, w, h):
    with open(path, "rb") as f:
        data = base64.b64encode(f.read()).decode()
    return f'<image x="{x}" y="{y}" width="{w}" height="{h}" xlink:href="data:image/png;base64,{data}"/>'


def _key(pack_dir, names):
    h = hashlib.sha256()
    here = os.path.dirname(os.path.abspath(__file__))
    for path in [os.path.join(pack_dir, n) for n in names] + [
        os.path.join(here, f) for f in ("paintreview.py", "regions.py", "art/paint.py", "art/figure.py")
    ]:
        with open(path, "rb") as f:
            h.update(f.read())
    return h.hexdigest()


def sheet(pack_dir, review_dir):
    """Writes paint-sheet.png (unless it shows the current pack already) and returns its path."""
    os.makedirs(review_dir, exist_ok=True)
    target = os.path.join(review_dir, "paint-sheet.png")
    key = _key(pack_dir, [n for n, _, _ in paint.images()])
    if os.path.exists(target) and _read(target + ".stamp") == key:
        return target
    pages = coloured_pages(pack_dir, review_dir)
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="1600" height="900">',
        '<rect width="1600" height="900" fill="#eceff1"/>',
    ]
    for i, path in enumerate(pages):
        parts.append(_image(path, 16 + i * 396, 16, 384, 512))
    names = [n for n, _, _ in paint.images() if not n.endswith("-Lines.png") and n != "Paint-Background.png"]
    x, y = 16, 548
    for name in names:
        w, h = (int(v) for v in paint_size(name))
        if x + w > 1584:
            x, y = 16, y + 136
        parts.append(_image(os.path.join(pack_dir, name), x, y, w, h))
        x += w + 12
    parts.append("</svg>")
    src = os.path.join(review_dir, "paint-sheet.svg")
    with open(src, "w", encoding="utf-8") as f:
        f.write("".join(parts))
    run(["rsvg-convert", "-o", target, src])
    os.remove(src)
    with open(target + ".stamp", "w") as f:
        f.write(key)
    return target


def _read(path):
    try:
        with open(path) as f:
            return f.read()
    except OSError:
        return ""


def paint_size(name):
    for n, _purpose, canvas in paint.images():
        if n == name:
            return canvas.w, canvas.h
    raise KeyError(name)
