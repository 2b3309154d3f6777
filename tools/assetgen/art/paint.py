"""The paint screen: a colouring page of each healed patient, its tools and its sticker tray.

A colouring page is the treatment figure itself, drawn again through a canvas that keeps only
its outlines: every filled shape still hides what lies behind it, so the lines are exactly the
edges the figure shows, and every area between them is closed. The page holds the lines alone,
in the outline colour over full transparency; the screen fills the areas between them.
"""

import re

from assetgen.art import figure
from assetgen.art.style import BERRY, CORAL, LEAF, SKY, SUN, TOMATO, WHITE, canvas, gloss, round_button
from assetgen.art.ui import BTN, _button
from assetgen.svgkit import OUTLINE, Canvas, fmt, shade

PAGE_W, PAGE_H = 768, 1024
SCALE = 0.72  # of the treatment figure on the page: the pigtails' tips still fit across
TOP = 1000  # the figure's y at the page's top edge: a strip of background over the hair
LINE_W = 9  # page pixels of an outline
DETAIL_W = 6  # the thinnest line (an iris' rim)
DARK = 0.6  # luminance under which an unstroked detail (freckle, pupil) stays as solid line


def _luminance(colour):
    r, g, b = (int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5))
    return 0.299 * r + 0.587 * g + 0.114 * b


_ATTR = re.compile(r' (fill|stroke|stroke-width|opacity)="([^"]*)"')


class LineCanvas(Canvas):
    """A canvas that turns what is drawn on it into a mask: outlines white, fills black (they
    cover the lines behind them), light unstroked touches (cheeks, gloss, teeth) left out. The
    picture is the outline colour seen through that mask."""

    def __init__(self, w, h, view):
        super().__init__(w, h, view)
        self.units = view[2] / w  # view units per page pixel
        self._last = None

    def add(self, element):
        if element.startswith("<g"):
            return super().add(element)
        paint = self._paint(dict(_ATTR.findall(element)), _path_of(element))
        if paint is None:
            return self
        bare = _ATTR.sub("", element)
        cut = bare.index(" ")  # after the tag's name
        return super().add(bare[:cut] + paint + bare[cut:])

    def _paint(self, attrs, path):
        """The mask's paint for a shape of the figure, None to leave it out."""
        fill, stroke, sw = attrs.get("fill", "none"), attrs.get("stroke"), float(attrs.get("stroke-width", 0))
        last, self._last = self._last, None
        if not (stroke and sw):
            return ' fill="#fff"' if fill.startswith("#") and _luminance(fill) < DARK else None
        if fill == "none" and stroke != OUTLINE and last and last[0] == path:
            # a coloured band laid over an outline stroke of the same path: the band's inside
            return f' fill="none" stroke="#000" stroke-width="{fmt(last[1] - 2 * LINE_W * self.units)}"'
        # Every outline comes out LINE_W wide at the figure's usual 5 x 2 units, none under DETAIL_W.
        width = max(DETAIL_W, sw * LINE_W / 10) * self.units
        if stroke == OUTLINE:
            self._last = (path, width)
        return f' fill="{"none" if fill == "none" else "#000"}" stroke="#fff" stroke-width="{fmt(width)}"'

    def svg(self):
        x, y, w, h = self.x0, self.y0, self.vw, self.vh
        mask = "".join(self.body)
        self.defs.append(
            f'<mask id="lines" maskUnits="userSpaceOnUse" x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}">'
            f"{mask}</mask>"
        )
        self.body = [
            f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" fill="{OUTLINE}" mask="url(#lines)"/>'
        ]
        try:
            return super().svg()
        finally:
            self.body = [mask]
            self.defs.pop()


def _path_of(element):
    m = re.search(r' d="([^"]*)"', element)
    return m.group(1) if m else None


def _page_view():
    vw, vh = PAGE_W / SCALE, PAGE_H / SCALE
    return (figure.TRT.face[0] - vw / 2, TOP - vh, vw, vh)


def page_canvas():
    return LineCanvas(PAGE_W, PAGE_H, _page_view())


def draw_patient(c, p):
    """The healed patient as the treatment screens stack the parts, smiling."""
    g = figure.TRT
    if p.style != "curly":
        figure.draw_back_hair(c, g, p)
    figure.draw_dress(c, g, p, -40, -480, 170)
    figure.draw_ear(c, g, 0, p.skin)
    figure.draw_ear(c, g, 1, p.skin)
    figure.draw_face(c, g, p.skin)
    if p.freckles:
        figure.draw_freckles(c, g)
    figure.draw_eye_whites(c, g)
    figure.draw_pupils(c, g, p.eyes)
    figure.draw_lids(c, g, False, p.skin)
    for i in (0, 1):
        figure.draw_brow_mood(c, g, i, shade(p.hair, 0.8), "happy")
    figure.draw_small_nose(c, g, p.skin)
    figure.draw_mouth(c, g, "happy")
    figure.draw_front_hair(c, g, p)


def colouring_page(p):
    c = page_canvas()
    draw_patient(c, p)
    return c


def coloured_page(p):
    """The same page as the figure itself is coloured (for review and for naming the areas)."""
    c = Canvas(PAGE_W, PAGE_H, _page_view())
    draw_patient(c, p)
    return c


# Where the named areas of a page lie, in the figure's own measures: (fx, fy) is the point
# (cx + fx * rx, cy + fy * ry) of the treatment face. The page's tests and the screen's scripts
# tap there.
HAIR_AT = {"pigtails": (-1.35, 0), "long": (-0.95, -0.8), "spiky": (-0.6, 0.75), "curly": (1.05, 0.75)}
TRIM_AT = {"pigtails": ("bow", (0.37, 0.87)), "long": ("headband", (-0.9, 0.6))}
COLLAR = ("collar", (0, -1.55))


def _page_point(x, y):
    x0 = _page_view()[0]
    return round((x - x0) * SCALE), round((TOP - y) * SCALE)


def region_points(n):
    """{area: (x, y)} for patient n: page pixels, y down."""
    p = figure.PATIENTS[n]
    g = figure.TRT
    cx, cy = g.face

    def at(fx, fy):
        return _page_point(cx + fx * g.rx, cy + fy * g.ry)

    trim, where = TRIM_AT.get(p.style, COLLAR)
    return {
        "background": (20, 20),
        "skin": at(-0.55, -0.35),
        "hair": at(*HAIR_AT[p.style]),
        "dress": at(-0.22, -2.1),
        "neck": at(0, -1.29),
        "eye": _page_point(g.eyes[0][0] - g.eye_r[0] * 0.75, g.eyes[0][1]),
        trim: at(*where),
    }


# -- stickers ---------------------------------------------------------------------------------
STICKER = 120


def _sticker(draw):
    c = canvas(STICKER, STICKER)
    draw(c, STICKER / 2, STICKER / 2)
    return c


def _star(c, x, y):
    c.star(x, y, 54, 24, SUN, sw=6)
    gloss(c, x - 10, y + 14, 12, 6, 0.6)


def _heart(c, x, y):
    c.heart(x, y - 6, 38, TOMATO, sw=6)
    gloss(c, x - 18, y + 8, 9, 6, 0.6)


def _bandage(c, x, y):
    c.group(
        lambda: (
            c.rect(x - 54, y - 20, 108, 40, "#f6c89a", OUTLINE, 6, r=20),
            c.rect(x - 18, y - 16, 36, 32, "#fbe3c8", OUTLINE, 4, r=6),
            [c.circle(x + dx, y + dy, 2.5, shade("#f6c89a", 0.8), None, 0) for dx in (-36, -28) for dy in (-6, 6)],
            [c.circle(x + dx, y + dy, 2.5, shade("#f6c89a", 0.8), None, 0) for dx in (28, 36) for dy in (-6, 6)],
        ),
        transform=f"rotate(-30 {x} {y})",
    )


def _crown(c, x, y):
    c.poly(
        [
            (x - 48, y - 30),
            (x - 52, y + 30),
            (x - 26, y + 6),
            (x, y + 40),
            (x + 26, y + 6),
            (x + 52, y + 30),
            (x + 48, y - 30),
        ],
        SUN,
        OUTLINE,
        6,
    )
    c.rect(x - 48, y - 38, 96, 18, shade(SUN, 0.85), OUTLINE, 5, r=4)
    for dx, colour in ((-26, TOMATO), (0, SKY), (26, LEAF)):
        c.circle(x + dx, y - 29, 6, colour, OUTLINE, 3)


def _glasses(c, x, y):
    c.path(f"M{x - 14},{y + 4} Q{x},{y + 16} {x + 14},{y + 4}", "none", OUTLINE, 7)
    for side in (-1, 1):
        c.line(x + side * 46, y + 8, x + side * 56, y + 22, OUTLINE, 7)
        c.circle(x + side * 30, y, 22, "#d8f1ff", OUTLINE, 7)
        gloss(c, x + side * 30 - 6, y + 8, 8, 5, 0.8)


def _bow(c, x, y):
    c.path(
        f"M{x},{y} C{x - 30},{y + 46} {x - 64},{y + 30} {x - 52},{y} C{x - 64},{y - 30} {x - 30},{y - 46} {x},{y}Z",
        "#ff5c8a",
        OUTLINE,
        6,
    )
    c.path(
        f"M{x},{y} C{x + 30},{y + 46} {x + 64},{y + 30} {x + 52},{y} C{x + 64},{y - 30} {x + 30},{y - 46} {x},{y}Z",
        "#ff5c8a",
        OUTLINE,
        6,
    )
    c.circle(x, y, 13, "#ff85a8", OUTLINE, 5)


def _cap(c, x, y):
    x -= 4
    c.path(f"M{x - 50},{y - 16} C{x - 50},{y + 44} {x + 34},{y + 44} {x + 34},{y - 16}Z", SKY, OUTLINE, 6)
    c.path(f"M{x - 52},{y - 16} Q{x - 8},{y - 26} {x + 30},{y - 16} Z", shade(SKY, 0.8), OUTLINE, 5)
    c.path(
        f"M{x + 22},{y - 8} Q{x + 50},{y - 2} {x + 54},{y - 18} Q{x + 40},{y - 28} {x + 22},{y - 24}Z",
        shade(SKY, 0.8),
        OUTLINE,
        6,
    )
    c.circle(x - 8, y + 30, 7, TOMATO, OUTLINE, 3)
    gloss(c, x - 20, y + 14, 14, 6, 0.5)


STICKERS = {
    "Star": (_star, "a star"),
    "Heart": (_heart, "a heart"),
    "Bandage": (_bandage, "a band aid"),
    "Crown": (_crown, "a crown"),
    "Glasses": (_glasses, "glasses"),
    "Bow": (_bow, "a bow"),
    "Cap": (_cap, "a cap"),
}


# -- buttons ----------------------------------------------------------------------------------
def _brush_tip(radius):
    def icon(c, x, y, s):
        c.circle(x, y, radius * s, WHITE, OUTLINE, 4 * s)

    return icon


def _eraser_icon(c, x, y, s):
    c.group(
        lambda: (
            c.rect(x - 28 * s, y - 14 * s, 56 * s, 28 * s, "#ffb3c7", OUTLINE, 4 * s, r=6 * s),
            c.rect(x - 28 * s, y - 14 * s, 20 * s, 28 * s, WHITE, OUTLINE, 4 * s, r=6 * s),
        ),
        transform=f"rotate(30 {x} {y})",
    )


def _undo_icon(c, x, y, s):
    c.path(
        f"M{x + 22 * s},{y - 18 * s} C{x + 30 * s},{y + 10 * s} {x + 4 * s},{y + 22 * s} {x - 12 * s},{y + 12 * s}",
        "none",
        OUTLINE,
        14 * s,
    )
    c.path(
        f"M{x + 22 * s},{y - 18 * s} C{x + 30 * s},{y + 10 * s} {x + 4 * s},{y + 22 * s} {x - 12 * s},{y + 12 * s}",
        "none",
        WHITE,
        6 * s,
    )
    c.poly([(x - 26 * s, y + 4 * s), (x - 4 * s, y + 26 * s), (x - 2 * s, y - 2 * s)], WHITE, OUTLINE, 4 * s)


def _bucket_icon(c, x, y, s):
    c.poly(
        [(x - 22 * s, y + 8 * s), (x + 14 * s, y + 8 * s), (x + 10 * s, y - 24 * s), (x - 18 * s, y - 24 * s)],
        WHITE,
        OUTLINE,
        4 * s,
    )
    c.ellipse(x - 4 * s, y + 8 * s, 18 * s, 6 * s, shade(SKY, 0.9), OUTLINE, 4 * s)
    c.path(f"M{x + 14 * s},{y + 8 * s} Q{x + 28 * s},{y + 4 * s} {x + 24 * s},{y - 14 * s}", "none", OUTLINE, 4 * s)
    c.path(
        f"M{x + 24 * s},{y - 14 * s} c{-6 * s},{-8 * s} {-6 * s},{-14 * s} 0,{-14 * s} c{6 * s},0 {6 * s},{6 * s} 0,{14 * s}Z",
        shade(SKY, 0.9),
        OUTLINE,
        3 * s,
    )


def _camera_icon(c, x, y, s):
    c.rect(x - 28 * s, y - 18 * s, 56 * s, 38 * s, WHITE, OUTLINE, 4 * s, r=8 * s)
    c.rect(x - 12 * s, y + 18 * s, 22 * s, 10 * s, WHITE, OUTLINE, 4 * s, r=3 * s)
    c.circle(x, y, 12 * s, shade(SKY, 0.8), OUTLINE, 4 * s)
    c.circle(x + 18 * s, y + 12 * s, 3 * s, TOMATO, None, 0)


def _brush_badge():
    c = canvas(64, 64)
    round_button(c, 32, 32, 29, BERRY)
    c.group(
        lambda: (
            c.rect(28, 26, 8, 26, "#c98a4b", OUTLINE, 2.5, r=3),
            c.rect(27, 20, 10, 8, "#cfd8dc", OUTLINE, 2.5, r=1),
            c.path("M27,20 C26,12 30,8 32,5 C34,8 38,12 37,20Z", SUN, OUTLINE, 2.5),
        ),
        transform="rotate(-35 32 32)",
    )
    return c


def _swatch():
    c = canvas(BTN, BTN)
    c.path(
        "M55,100 C82,102 100,84 98,60 C104,44 96,20 74,14 C60,2 34,6 24,20 C6,30 6,56 14,70 C16,90 34,100 55,100Z",
        WHITE,
        OUTLINE,
        6,
    )
    return c


def _tray():
    c = canvas(768, 150)
    c.rect(4, 6, 760, 138, shade(CREAM_TRAY, 0.8), None, 0, r=36)
    c.rect(4, 12, 760, 132, c.linear([(0, shade(CREAM_TRAY, 0.92)), (1, CREAM_TRAY)]), OUTLINE, 6, r=36)
    for x in range(64, 720, 60):
        c.circle(x, 132, 4, shade(CREAM_TRAY, 0.8), None, 0)
    return c


CREAM_TRAY = "#fff1d6"


def _background():
    c = canvas(PAGE_W, PAGE_H)
    c.rect(0, 0, PAGE_W, PAGE_H, c.linear([(0, "#fde3ec"), (1, "#e3f2fd")]), None, 0)
    dots = ((90, 930, SUN), (660, 960, SKY), (700, 640, CORAL), (60, 560, LEAF), (120, 200, BERRY), (690, 260, SUN))
    for x, y, colour in dots:
        c.circle(x, y, 38, colour, None, 0, ' opacity="0.25"')
    for x, y in ((380, 990), (40, 400), (730, 440)):
        c.star(x, y, 22, 10, WHITE, stroke=None, sw=0)
    return c


PATIENT_NAMES = {n: p.name.capitalize() for n, p in figure.PATIENTS.items()}


def images():
    for n, p in figure.PATIENTS.items():
        yield (f"Paint-{PATIENT_NAMES[n]}-Lines.png", f"paint: {p.name}'s colouring page (outlines)", colouring_page(p))
    for name, (draw, what) in STICKERS.items():
        yield f"Paint-Sticker-{name}.png", f"paint: sticker, {what}", _sticker(draw)
    yield "Paint-Badge.png", "selection: paintbrush badge of a healed patient's card", _brush_badge()
    for size, radius in (("Small", 8), ("Medium", 16), ("Large", 26)):
        yield f"Paint-Brush-{size}.png", f"paint: {size.lower()} brush tip", _button(SKY, _brush_tip(radius))
    yield "Paint-Eraser.png", "paint: eraser", _button(SUN, _eraser_icon)
    yield "Paint-Undo.png", "paint: undo the last fill or stroke", _button(CORAL, _undo_icon)
    yield "Paint-Bucket.png", "paint: fill mode", _button(LEAF, _bucket_icon)
    yield "Paint-Camera.png", "paint: save the picture", _button(SKY, _camera_icon)
    yield "Paint-Swatch.png", "paint: a paint blob, tinted to each colour of the palette", _swatch()
    yield "Paint-Tray.png", "paint: the sticker tray's strip", _tray()
    yield "Paint-Background.png", "paint: the screen's backdrop", _background()
