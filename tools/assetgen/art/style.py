"""Palette and shared pieces of the pack's flat cartoon style: warm colours, a soft brown
outline, a highlight on top and a darker band below for soft shading."""

import math

from assetgen.svgkit import OUTLINE, Canvas, shade

CREAM = "#fff4e0"
PEACH = "#ffd9b3"
CORAL = "#ff8a65"
TOMATO = "#f25c54"
SUN = "#ffc94d"
LEAF = "#7cc36b"
MINT = "#8fe3c8"
SKY = "#7cc4f2"
BERRY = "#c86bd1"
STEEL = "#b8c4cc"
WHITE = "#ffffff"
MUCUS = "#a8d36a"
CRUST = "#f2c23c"
BLOOD = "#d8343f"
PINK_IN = "#f49aa0"


def soft_ball(c, cx, cy, rx, ry, colour, sw=5, stroke=OUTLINE):
    """An ellipse with a light top and a darker bottom."""
    fill = c.radial([(0, shade(colour, 1.25)), (0.7, colour), (1, shade(colour, 0.85))], cx=0.4, cy=0.62, r=0.75)
    c.ellipse(cx, cy, rx, ry, fill, stroke, sw)


def gloss(c, cx, cy, rx, ry, opacity=0.55):
    c.ellipse(cx, cy, rx, ry, WHITE, None, 0, f' opacity="{opacity}"')


def round_button(c, cx, cy, r, colour):
    """The round glossy button every UI control sits on."""
    c.circle(cx, cy - r * 0.06, r, shade(colour, 0.7), OUTLINE, 0)
    fill = c.linear([(0, shade(colour, 0.85)), (1, shade(colour, 1.2))])
    c.circle(cx, cy, r * 0.94, fill, OUTLINE, r * 0.07)
    gloss(c, cx - r * 0.2, cy + r * 0.45, r * 0.45, r * 0.2, 0.45)


def hint_card(c, w, h, colour):
    """A rounded speech-card that hint pictures are drawn on."""
    c.rect(8, 14, w - 16, h - 22, shade(colour, 0.75), None, 0, r=34)
    c.rect(8, 20, w - 16, h - 28, c.linear([(0, shade(colour, 0.95)), (1, shade(colour, 1.35))]), OUTLINE, 6, r=34)


def arrow(c, x1, y1, x2, y2, colour=TOMATO, sw=10):
    """A curved dashed motion arrow from (x1, y1) to (x2, y2)."""
    mx, my = (x1 + x2) / 2 - (y2 - y1) * 0.25, (y1 + y2) / 2 + (x2 - x1) * 0.25
    c.path(f"M{x1},{y1} Q{mx},{my} {x2},{y2}", "none", colour, sw, ' stroke-dasharray="14 12"')
    a = math.atan2(y2 - my, x2 - mx)
    L = sw * 2.4
    p1 = (x2 + L * math.cos(a + 2.5), y2 + L * math.sin(a + 2.5))
    p2 = (x2 + L * math.cos(a - 2.5), y2 + L * math.sin(a - 2.5))
    c.poly([(x2 + sw * 0.6 * math.cos(a), y2 + sw * 0.6 * math.sin(a)), p1, p2], colour, OUTLINE, 3)


def mini_nose(c, cx, cy, s, skin="#f6c39b"):
    """A small cartoon nose used on hint cards."""
    c.path(
        f"M{cx - 30 * s},{cy - 20 * s} C{cx - 40 * s},{cy + 10 * s} {cx - 12 * s},{cy + 60 * s} {cx},{cy + 70 * s} "
        f"C{cx + 12 * s},{cy + 60 * s} {cx + 40 * s},{cy + 10 * s} {cx + 30 * s},{cy - 20 * s} "
        f"C{cx + 20 * s},{cy - 36 * s} {cx - 20 * s},{cy - 36 * s} {cx - 30 * s},{cy - 20 * s}Z",
        skin,
        OUTLINE,
        5 * s,
    )
    c.ellipse(cx - 14 * s, cy - 16 * s, 9 * s, 6 * s, "#7a3b2e", None, 0)
    c.ellipse(cx + 14 * s, cy - 16 * s, 9 * s, 6 * s, "#7a3b2e", None, 0)


def face(c, cx, cy, s, mood="happy", eye=OUTLINE):
    """Two eyes and a mouth, for germs and other small characters."""
    for dx in (-1, 1):
        c.ellipse(cx + dx * 14 * s, cy + 8 * s, 9 * s, 11 * s, WHITE, OUTLINE, 3 * s)
        c.circle(cx + dx * 14 * s + 2 * s, cy + 6 * s, 5 * s, eye, None, 0)
        c.circle(cx + dx * 14 * s + 4 * s, cy + 9 * s, 1.8 * s, WHITE, None, 0)
    if mood == "laugh":
        c.path(
            f"M{cx - 16 * s},{cy - 8 * s} Q{cx},{cy - 34 * s} {cx + 16 * s},{cy - 8 * s}Z", "#8c2b3a", OUTLINE, 3 * s
        )
        c.path(f"M{cx - 7 * s},{cy - 20 * s} Q{cx},{cy - 16 * s} {cx + 7 * s},{cy - 20 * s}", "none", "#ff8fa3", 4 * s)
    elif mood == "grin":
        c.path(
            f"M{cx - 16 * s},{cy - 10 * s} Q{cx},{cy - 24 * s} {cx + 16 * s},{cy - 10 * s}", "none", OUTLINE, 3.5 * s
        )
        c.poly([(cx - 6 * s, cy - 15 * s), (cx - 2 * s, cy - 15.5 * s), (cx - 4 * s, cy - 10 * s)], WHITE, None, 0)
    else:
        c.path(f"M{cx - 12 * s},{cy - 8 * s} Q{cx},{cy - 20 * s} {cx + 12 * s},{cy - 8 * s}", "none", OUTLINE, 3.5 * s)


def germ(c, cx, cy, r, colour, mood="grin", spikes=9, phase=0.0):
    """A round germ with soft spikes and a face."""
    for i in range(spikes):
        a = 2 * math.pi * i / spikes + phase
        x1, y1 = cx + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a)
        x2, y2 = cx + r * 1.3 * math.cos(a), cy + r * 1.3 * math.sin(a)
        c.line(x1, y1, x2, y2, OUTLINE, r * 0.2)
        c.line(x1, y1, x2, y2, shade(colour, 0.9), r * 0.11)
        c.circle(x2, y2, r * 0.13, shade(colour, 0.9), OUTLINE, r * 0.05)
    soft_ball(c, cx, cy, r, r * 0.95, colour, r * 0.08)
    for dx, dy in ((-0.45, -0.4), (0.5, -0.35), (0.1, 0.55)):
        c.circle(cx + dx * r, cy + dy * r, r * 0.1, shade(colour, 0.8), None, 0)
    face(c, cx, cy - r * 0.05, r / 30, mood)


def pointing_hand(c, cx, cy, s):
    """A friendly hand pointing down, its fingertip at (cx, cy)."""
    skin = "#ffe0c2"
    c.rect(cx - 10 * s, cy, 20 * s, 62 * s, skin, OUTLINE, 4 * s, r=10 * s)  # the pointing finger
    c.rect(cx - 16 * s, cy + 46 * s, 60 * s, 56 * s, skin, OUTLINE, 4 * s, r=20 * s)  # the palm
    for i in range(3):  # curled fingers along the palm's lower edge
        c.ellipse(cx + (16 + i * 11) * s, cy + 50 * s, 7 * s, 9 * s, skin, OUTLINE, 3.5 * s)
    c.ellipse(cx - 18 * s, cy + 74 * s, 9 * s, 16 * s, skin, OUTLINE, 3.5 * s)  # the thumb
    c.rect(cx - 20 * s, cy + 98 * s, 68 * s, 22 * s, SKY, OUTLINE, 4 * s, r=8 * s)  # the sleeve cuff
    c.ellipse(cx - 3 * s, cy + 12 * s, 3.5 * s, 5 * s, WHITE, None, 0, ' opacity="0.7"')


def plate_with_hand(c, cx, cy, s=1.0):
    """A hand holding a plate, coming in from the right."""
    c.ellipse(cx, cy - 6 * s, 110 * s, 30 * s, shade(STEEL, 0.6), None, 0, ' opacity="0.5"')
    c.ellipse(cx, cy, 110 * s, 34 * s, c.linear([(0, "#dfe7ec"), (1, WHITE)]), OUTLINE, 5 * s)
    c.ellipse(cx, cy + 4 * s, 72 * s, 18 * s, "#eef3f6", "#b9c6cd", 3 * s)
    skin = "#ffd0a8"
    c.path(
        f"M{cx + 96 * s},{cy - 14 * s} C{cx + 120 * s},{cy - 40 * s} {cx + 150 * s},{cy - 30 * s} {cx + 160 * s},{cy - 48 * s} "
        f"L{cx + 160 * s},{cy + 12 * s} C{cx + 140 * s},{cy + 14 * s} {cx + 120 * s},{cy + 8 * s} {cx + 96 * s},{cy - 14 * s}Z",
        skin,
        OUTLINE,
        4 * s,
    )
    c.rect(cx + 150 * s, cy - 60 * s, 40 * s, 80 * s, SKY, OUTLINE, 4 * s, r=10 * s)


def shadow_blob(c, cx, cy, rx, ry, opacity=0.28):
    c.ellipse(cx, cy, rx, ry, "#4a2e1f", None, 0, f' opacity="{opacity}"')


def spark(c, cx, cy, r, colour=WHITE, opacity=1.0):
    """A four-pointed twinkle."""
    d = (
        f"M{cx},{cy + r} Q{cx + r * 0.15},{cy + r * 0.15} {cx + r},{cy} Q{cx + r * 0.15},{cy - r * 0.15} {cx},{cy - r} "
        f"Q{cx - r * 0.15},{cy - r * 0.15} {cx - r},{cy} Q{cx - r * 0.15},{cy + r * 0.15} {cx},{cy + r}Z"
    )
    c.path(d, colour, None, 0, f' opacity="{opacity}"')


def canvas(w, h):
    return Canvas(w, h)
