"""A tiny SVG writer for the pack's flat cartoon style.

Drawing code works in y-up coordinates, like the game's 768 x 1024 page, so figure parts can be
drawn straight at their page positions: a canvas maps a window of the page (or of a local frame)
onto the image and flips y once for the whole drawing.
"""

import math

OUTLINE = "#5a3825"
OUTLINE_W = 5


def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


class Canvas:
    """An image of `w` x `h` pixels showing the y-up rectangle (x0, y0, vw, vh)."""

    def __init__(self, w, h, view=None):
        self.w, self.h = int(w), int(h)
        self.x0, self.y0, self.vw, self.vh = view if view else (0, 0, w, h)
        self.defs = []
        self.body = []
        self._ids = 0
        # The drawing's width is multiplied by this about the image's middle (the image keeps its
        # size): for a picture the game draws stretched across, so that it shows as drawn.
        self.across = 1.0

    @classmethod
    def placed(cls, w, h, cx, cy, sx=1.0, sy=1.0):
        """A sprite image of w x h pixels shown centred at page point (cx, cy) at scale (sx, sy)
        of the standard scale: its pixels cover w*sx by h*sy page units."""
        vw, vh = w * sx, h * sy
        return cls(w, h, (cx - vw / 2, cy - vh / 2, vw, vh))

    # -- building blocks -------------------------------------------------------------------
    def uid(self, stem):
        self._ids += 1
        return f"{stem}{self._ids}"

    def add(self, element):
        self.body.append(element)
        return self

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A gradient in object-box units; with the y flip, y 0 is the bottom of the shape."""
        gid = self.uid("g")
        s = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}"{_op(a)}/>' for o, c, a in _stops(stops))
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}">{s}</linearGradient>'
        )
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self.uid("r")
        s = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}"{_op(a)}/>' for o, c, a in _stops(stops))
        f = f' fx="{fmt(fx)}" fy="{fmt(fy)}"' if fx is not None else ""
        self.defs.append(
            f'<radialGradient id="{gid}" cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"{f}>{s}</radialGradient>'
        )
        return f"url(#{gid})"

    def clip(self, element):
        cid = self.uid("c")
        self.defs.append(f'<clipPath id="{cid}">{element}</clipPath>')
        return cid

    # -- shapes (y-up coordinates) ---------------------------------------------------------
    def ellipse(self, cx, cy, rx, ry, fill, stroke=OUTLINE, sw=OUTLINE_W, extra=""):
        return self.add(
            f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}"{_paint(fill, stroke, sw)}{extra}/>'
        )

    def circle(self, cx, cy, r, fill, stroke=OUTLINE, sw=OUTLINE_W, extra=""):
        return self.ellipse(cx, cy, r, r, fill, stroke, sw, extra)

    def rect(self, x, y, w, h, fill, stroke=OUTLINE, sw=OUTLINE_W, r=0, extra=""):
        return self.add(
            f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(r)}"{_paint(fill, stroke, sw)}{extra}/>'
        )

    def path(self, d, fill="none", stroke=OUTLINE, sw=OUTLINE_W, extra=""):
        return self.add(
            f'<path d="{d}"{_paint(fill, stroke, sw)} stroke-linejoin="round" stroke-linecap="round"{extra}/>'
        )

    def poly(self, points, fill, stroke=OUTLINE, sw=OUTLINE_W, extra=""):
        return self.add(f'<polygon points="{pts(points)}"{_paint(fill, stroke, sw)} stroke-linejoin="round"{extra}/>')

    def line(self, x1, y1, x2, y2, stroke=OUTLINE, sw=OUTLINE_W, extra=""):
        return self.add(
            f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linecap="round"{extra}/>'
        )

    def star(self, cx, cy, r_out, r_in, fill, points=5, rot=90, stroke=OUTLINE, sw=OUTLINE_W):
        ps = []
        for i in range(points * 2):
            r = r_out if i % 2 == 0 else r_in
            a = math.radians(rot + i * 180 / points)
            ps.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        return self.poly(ps, fill, stroke, sw)

    def heart(self, cx, cy, s, fill, stroke=OUTLINE, sw=OUTLINE_W):
        d = (
            f"M{fmt(cx)},{fmt(cy - s)} C{fmt(cx - 1.6 * s)},{fmt(cy)} {fmt(cx - s)},{fmt(cy + 1.1 * s)} {fmt(cx)},{fmt(cy + 0.45 * s)} "
            f"C{fmt(cx + s)},{fmt(cy + 1.1 * s)} {fmt(cx + 1.6 * s)},{fmt(cy)} {fmt(cx)},{fmt(cy - s)}Z"
        )
        return self.path(d, fill, stroke, sw)

    def text(
        self, x, y, s, size, fill, family="Comic Neue", weight="bold", anchor="middle", stroke=OUTLINE, sw=0, extra=""
    ):
        """Text with its baseline at y (y-up); drawn unflipped."""
        paint = (
            f' stroke="{stroke}" stroke-width="{fmt(sw)}" paint-order="stroke" stroke-linejoin="round"' if sw else ""
        )
        return self.add(
            f'<text transform="translate({fmt(x)},{fmt(y)}) scale(1,-1)" font-family="{family}" '
            f'font-size="{fmt(size)}" font-weight="{weight}" text-anchor="{anchor}" fill="{fill}"{paint}{extra}>{_esc(s)}</text>'
        )

    def group(self, elements_fn, transform="", extra=""):
        """Runs `elements_fn()` and wraps what it drew in a group."""
        start = len(self.body)
        elements_fn()
        inner = "".join(self.body[start:])
        del self.body[start:]
        return self.add(f'<g transform="{transform}"{extra}>{inner}</g>')

    def svg(self):
        flip = f"translate(0,{fmt(2 * self.y0 + self.vh)}) scale(1,-1)"
        if self.across != 1.0:
            mid = self.x0 + self.vw / 2
            flip += f" translate({fmt(mid)},0) scale({fmt(self.across)},1) translate({fmt(-mid)},0)"
        view = f"{fmt(self.x0)} {fmt(self.y0)} {fmt(self.vw)} {fmt(self.vh)}"
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" viewBox="{view}" '
            f'preserveAspectRatio="none"><defs>{"".join(self.defs)}</defs>'
            f'<g transform="{flip}">{"".join(self.body)}</g></svg>'
        )


def _stops(stops):
    for s in stops:
        yield (s[0], s[1], s[2] if len(s) > 2 else 1.0)


def _op(a):
    return "" if a >= 1.0 else f' stop-opacity="{fmt(a)}"'


def _paint(fill, stroke, sw):
    if stroke and sw:
        return f' fill="{fill}" stroke="{stroke}" stroke-width="{fmt(sw)}"'
    return f' fill="{fill}"'


def _esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def shade(hex_colour, f):
    """Darkens (f < 1) or lightens (f > 1) a colour."""
    r, g, b = (int(hex_colour[i : i + 2], 16) for i in (1, 3, 5))
    if f < 1:
        r, g, b = (int(c * f) for c in (r, g, b))
    else:
        r, g, b = (int(c + (255 - c) * (f - 1)) for c in (r, g, b))
    return f"#{min(r, 255):02x}{min(g, 255):02x}{min(b, 255):02x}"
