"""The contact sheet: every image of the pack, scaled into a cell, with its name under it. It is
for people reviewing the art and is not part of the pack."""

import base64
import hashlib
import os

from assetgen.asset import run
from assetgen.svgkit import _esc

CELL_W, CELL_H, THUMB, COLS = 190, 200, 160, 16


def sheet(pack_dir, review_dir, images, stamps):
    os.makedirs(review_dir, exist_ok=True)
    target = os.path.join(review_dir, "contact-sheet.png")
    key = hashlib.sha256("".join(stamps[a.name]["hash"] for a in images).encode()).hexdigest()
    key_file = target + ".stamp"
    if os.path.exists(target) and _read(key_file) == key:
        return
    rows = (len(images) + COLS - 1) // COLS
    w, h = COLS * CELL_W, rows * CELL_H
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{w}" height="{h}">',
        f'<rect width="{w}" height="{h}" fill="#cfd8dc"/>',
    ]
    for i, a in enumerate(images):
        x, y = (i % COLS) * CELL_W, (i // COLS) * CELL_H
        iw, ih = (int(v) for v in stamps[a.name]["info"].split("x"))
        f = min(THUMB / iw, THUMB / ih, 1.0)
        tw, th = iw * f, ih * f
        with open(os.path.join(pack_dir, a.name), "rb") as png:
            data = base64.b64encode(png.read()).decode()
        parts.append(
            f'<rect x="{x + 4}" y="{y + 4}" width="{CELL_W - 8}" height="{CELL_H - 8}" fill="#eceff1" stroke="#90a4ae"/>'
        )
        parts.append(
            f'<image x="{x + (CELL_W - tw) / 2:.1f}" y="{y + 8 + (THUMB - th) / 2:.1f}" width="{tw:.1f}" height="{th:.1f}" '
            f'preserveAspectRatio="none" xlink:href="data:image/png;base64,{data}"/>'
        )
        label = a.name if len(a.name) <= 30 else a.name[:28] + "…"
        parts.append(
            f'<text x="{x + CELL_W / 2}" y="{y + CELL_H - 12}" font-family="DejaVu Sans" font-size="11" '
            f'text-anchor="middle" fill="#263238">{_esc(label)} ({iw}x{ih})</text>'
        )
    parts.append("</svg>")
    src = os.path.join(review_dir, "contact-sheet.svg")
    with open(src, "w", encoding="utf-8") as f:
        f.write("".join(parts))
    run(["rsvg-convert", "-o", target, src])
    os.remove(src)
    with open(key_file, "w") as f:
        f.write(key)


def _read(path):
    try:
        with open(path) as f:
            return f.read()
    except OSError:
        return ""
