"""Review pictures: the pack's images put together the way the screens place them, on the
768 x 1024 page, so a person can judge whether the parts line up and the screens read well.
Written to the review folder next to the contact sheet; not part of the pack."""

import base64
import os
import struct

from assetgen import review_scenes
from assetgen.asset import run

UNIFORM = ((320 / 768 + 480 / 1024) / 2) / (320 / 768), ((320 / 768 + 480 / 1024) / 2) / (480 / 1024)
TOOL = (0.9, 0.9)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


class Page:
    def __init__(self, pack):
        self.pack = pack
        self.items = []

    def put(self, name, x, y, scale=(1, 1), rot=0, anchor=(0.5, 0.5), flip_x=False, flip_y=False, alpha=1.0):
        self.items.append((name, x, y, scale, rot, anchor, flip_x, flip_y, alpha))
        return self

    def svg(self, squash=0.9):
        out = [
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="768" height="1024">',
            '<rect width="768" height="1024" fill="#222"/>',
            f'<g transform="translate(0,{512 - 512 * squash}) scale(1,{squash})">',
        ]
        for name, x, y, (sx, sy), rot, (ax, ay), fx, fy, alpha in self.items:
            path = os.path.join(self.pack, name)
            w, h = png_size(path)
            with open(path, "rb") as f:
                data = base64.b64encode(f.read()).decode()
            # page y is up; the svg is drawn y-down, so the image's top-left sits at (x - ax w, 1024 - y - (1 - ay) h)
            t = f"translate({x},{1024 - y}) rotate({rot}) scale({sx * (-1 if fx else 1)},{sy * (-1 if fy else 1)})"
            out.append(
                f'<g transform="{t}" opacity="{alpha}"><image x="{-ax * w}" y="{-(1 - ay) * h}" width="{w}" height="{h}" '
                f'xlink:href="data:image/png;base64,{data}"/></g>'
            )
        out.append("</g></svg>")
        return "".join(out)

    def write(self, path, squash=0.9):
        src = path + ".svg"
        with open(src, "w") as f:
            f.write(self.svg(squash))
        run(["rsvg-convert", "-w", "384", "-h", "512", "-o", path, src])
        os.remove(src)


def figure_selection(page, n):
    k = f"Char{n}"
    dx = -40
    if n != 2:
        page.put(f"{k}_Back-Hair.png", 384 + dx, 515)
    page.put("Char1_body_sel_char.png", 384 + dx, 250)
    page.put(f"{k}-Dress.png", 384 + dx, 228 if n in (1, 3) else 290)
    page.put(f"{k}_EarL.png", 250 + dx, 585).put(f"{k}_EarR.png", 515 + dx, 585)
    page.put("Char1_face_sel_char.png", 384 + dx, 625).put(f"{k}_Eye_whitepart.png", 384 + dx, 625)
    page.put(f"{k}_Eyeball-2.png", 384 + dx, 625, UNIFORM).put(f"{k}_Eye-Open.png", 384 + dx, 625)
    page.put(f"{k}_Eye-Bro.png", 384 + dx, 655).put(f"{k}_Nose_sel_char.png", 384 + dx, 580)
    page.put(f"{k}_Normal_lips.png", 384 + dx, 530).put(f"{k}_Top-Hair.png", 384 + dx, 685)


def figure_treatment(page, n):
    if n != 2:
        page.put(f"Back-Hair-{n}.png", 375, 330)
    page.put(f"char{n}_ear_L.png", 80, 450).put(f"char{n}_ear_R.png", 675, 450)
    page.put("char1_body.png", 384, -320).put(f"Dress{n}.png", 385, -370 if n in (1, 3) else -230)
    page.put(f"char{n}_face.png", 384, 512)
    page.put(f"char{n}_white_part_L.png", 255, 515).put(f"char{n}_white_part_R.png", 500, 515)
    page.put(f"char{n}_eyeball_L.png", 255, 510).put(f"char{n}_eyeball_R.png", 500, 510)
    page.put(f"char{n}_eye_ani_L_1.png", 250, 510).put(f"char{n}_eye_ani_R_1.png", 505, 510)
    page.put(f"char{n}_eyebrow_L_5.png", 250, 570).put(f"char{n}_eyebrow_R_5.png", 505, 570)
    page.put(f"char{n}_lips_14.png", 375, 290).put(f"Front-Hair-{n}.png", 375, 680)


def scenes(pack):
    """(file name, page, squash) for each review picture."""
    for n in (1, 2, 3, 4):
        p = Page(pack)
        if os.path.exists(os.path.join(pack, "Choose_char_screen_BG.png")):
            p.put("Choose_char_screen_BG.png", 384, 512, (1, 1 + 0.4 * 1024 / 480))
        figure_selection(p, n)
        for name, x, y, s in (
            ("Table.png", 384, 150, (1, 1)),
            ("Choose_Character1.png", 615, 790, (0.9, 0.9)),
            ("Choose_Character2.png", 615, 330, (0.9, 0.9)),
            ("Back-UI.png", 125, 850, (1, 1)),
        ):
            if os.path.exists(os.path.join(pack, name)):
                p.put(name, x, y, s)
        yield f"selection-{n}.png", p, 0.9
        p = Page(pack)
        if os.path.exists(os.path.join(pack, "Phase1_BG.png")):
            p.put("Phase1_BG.png", 384, 512, (1, 1 + 0.4 * 1024 / 480))
        figure_treatment(p, n)
        yield f"figure-{n}.png", p, 0.9
    try:
        yield from review_scenes.scenes(pack, Page, figure_treatment)
    except FileNotFoundError:  # the treatment screens, once their art exists
        pass


def write_all(pack, review_dir):
    os.makedirs(review_dir, exist_ok=True)
    for name, page, squash in scenes(pack):
        try:
            page.write(os.path.join(review_dir, name), squash)
        except FileNotFoundError:
            continue
