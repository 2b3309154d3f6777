"""Title screen and patient selection: backgrounds, titles, the lamp, trees, table and cards."""

import math
import random

from assetgen.art.figure import portrait
from assetgen.art.style import CORAL, LEAF, SKY, SUN, WHITE, canvas, gloss, spark
from assetgen.svgkit import OUTLINE, Canvas, shade

TITLES = {  # language: (game name, subtitle, font)
    "English": ("Wendlow", "Nose Doctor", "Comic Neue", 104, 54),
    "French": ("Wendlow", "Docteur du Nez", "Comic Neue", 104, 50),
    "Spanish": ("Wendlow", "Doctor de Narices", "Comic Neue", 104, 46),
    "Russian": ("Вендлоу", "Доктор Нос", "DejaVu Sans", 84, 46),
    "Japanese": ("ウェンドロー", "はなのおいしゃさん", "Noto Sans CJK JP", 70, 42),
    "Arabic": ("وندلو", "طبيب الأنف", "DejaVu Sans", 96, 50),
}


def _cloud(c, x, y, s, opacity=0.95):
    for dx, dy, r in ((-40, 0, 34), (0, 16, 44), (42, 2, 32), (10, -8, 36)):
        c.circle(x + dx * s, y + dy * s, r * s, WHITE, None, 0, f' opacity="{opacity}"')


def _title_bg():
    c = canvas(768, 1024)
    c.rect(0, 0, 768, 1024, c.linear([(0, "#fff1d6"), (0.55, "#bfe6ff"), (1, "#8fd0f7")]), None, 0)
    for i in range(12):  # sun rays behind the title
        a = math.radians(i * 30 + 8)
        c.poly(
            [
                (384, 660),
                (384 + 900 * math.cos(a), 660 + 900 * math.sin(a)),
                (384 + 900 * math.cos(a + 0.22), 660 + 900 * math.sin(a + 0.22)),
            ],
            WHITE,
            None,
            0,
            ' opacity="0.18"',
        )
    _cloud(c, 150, 520, 1.1)
    _cloud(c, 640, 460, 0.9)
    _cloud(c, 420, 880, 0.7, 0.8)
    c.path("M0,330 C160,420 300,380 420,330 C540,280 660,360 768,320 L768,0 L0,0Z", shade(LEAF, 1.15), OUTLINE, 0)
    c.path("M0,250 C200,320 330,240 470,260 C600,280 690,230 768,250 L768,0 L0,0Z", LEAF, OUTLINE, 0)
    c.path("M300,0 C330,120 380,200 384,250 C388,200 440,120 470,0Z", "#f5deb3", None, 0)
    rnd = random.Random(11)
    for _ in range(40):
        x, y = rnd.uniform(10, 758), rnd.uniform(20, 230)
        if 280 < x < 490 and y < 200:
            continue
        col = rnd.choice(["#ff8fb1", "#ffd54f", WHITE, "#ff8a65"])
        for k in range(5):
            a = math.radians(k * 72)
            c.circle(x + 6 * math.cos(a), y + 6 * math.sin(a), 5, col, None, 0)
        c.circle(x, y, 4, "#ffb300", None, 0)
    return c


def _title(lang):
    name, sub, font, big, small = TITLES[lang]
    c = canvas(620, 260)
    c.path(
        "M40,120 C20,200 110,250 200,236 C260,262 360,262 420,236 C510,250 600,200 580,120 "
        "C600,50 520,14 440,28 C380,6 240,6 180,28 C100,14 20,50 40,120Z",
        shade(CORAL, 0.72),
        None,
        0,
        ' transform="translate(0,-8)"',
    )
    c.path(
        "M40,120 C20,200 110,250 200,236 C260,262 360,262 420,236 C510,250 600,200 580,120 "
        "C600,50 520,14 440,28 C380,6 240,6 180,28 C100,14 20,50 40,120Z",
        c.linear([(0, "#ffe3c2"), (1, "#fff8ee")]),
        OUTLINE,
        7,
    )
    c.text(310, 122, name, big, TOMATO_DARK, font, "bold", sw=12, stroke=WHITE)
    c.text(310, 122, name, big, TOMATO_DARK, font, "bold")
    c.text(310, 46, sub, small, shade(SKY, 0.55), font, "bold", sw=8, stroke=WHITE)
    c.text(310, 46, sub, small, shade(SKY, 0.55), font, "bold")
    for x, y in ((60, 200), (560, 200), (48, 70), (572, 70)):
        spark(c, x, y, 18, SUN)
    # Drawn on a 620 x 260 board, delivered at 520 x 218 so the lamp can stand at its right end.
    small = canvas(520, 218)
    small.defs = c.defs
    small.add(f'<g transform="scale({520 / 620})">{"".join(c.body)}</g>')
    return small


TOMATO_DARK = "#e0443e"


def _lamp(lit):
    """The examination lamp standing at the title's right end, its head leaning over the title and
    shining on it when lit. Drawn at its place on the page (centred at 600, 700)."""
    c = Canvas.placed(200, 280, 600, 700)
    hx, hy = 612, 806  # the lamp head
    if lit:
        c.path(
            f"M{hx - 30},{hy - 16} L{hx - 130},{hy - 150} L{hx + 10},{hy - 176} L{hx + 26},{hy - 24}Z",
            c.linear([(0, "#fff59d", 0.0), (1, "#fff59d", 0.75)]),
            None,
            0,
        )
        c.circle(hx, hy, 58, c.radial([(0, "#fffde7", 0.9), (1, "#fff59d", 0)]), None, 0)
    c.ellipse(674, 572, 22, 8, "#90a4ae", OUTLINE, 4)
    c.path(f"M674,574 L674,760 Q674,812 {hx + 34},{hy + 14}", "none", OUTLINE, 14)
    c.path(f"M674,574 L674,760 Q674,812 {hx + 34},{hy + 14}", "none", "#b0bec5", 7)
    c.group(
        lambda: (
            c.path(
                f"M{hx - 40},{hy} C{hx - 40},{hy + 56} {hx + 40},{hy + 56} {hx + 40},{hy}Z",
                c.linear([(0, "#e57373"), (1, "#ff8a80")]),
                OUTLINE,
                5,
            ),
            c.ellipse(hx, hy, 40, 12, "#fff59d" if lit else "#eceff1", OUTLINE, 4),
            gloss(c, hx - 14, hy + 32, 10, 6),
        ),
        transform=f"rotate(-28,{hx},{hy})",
    )
    return c


def _tree():
    # Hangs into the page from a top corner (both corners use the same picture, so it is symmetric).
    c = canvas(560, 640)
    c.rect(255, 250, 50, 400, shade("#8d6e63", 1.0), OUTLINE, 5)
    rnd = random.Random(5)
    blobs = [(280, 330, 230), (120, 380, 140), (440, 380, 140), (180, 250, 130), (380, 250, 130), (280, 200, 140)]
    for x, y, r in blobs:
        c.circle(x, y, r, shade(LEAF, 0.8), OUTLINE, 6)
    for x, y, r in blobs:
        c.circle(x, y + 8, r * 0.9, LEAF, None, 0)
    for x, y, r in blobs[:3]:
        gloss(c, x - r * 0.3, y + r * 0.45, r * 0.35, r * 0.14, 0.3)
    for _ in range(60):
        a, d = rnd.uniform(0, 2 * math.pi), rnd.uniform(0, 1) ** 0.5
        x, y = 280 + 250 * d * math.cos(a), 300 + 230 * d * math.sin(a)
        col = rnd.choice(["#ffb3c7", "#ff8fb1", WHITE])
        for k in range(5):
            t = math.radians(k * 72 + 18)
            c.circle(x + 7 * math.cos(t), y + 7 * math.sin(t), 6, col, None, 0)
        c.circle(x, y, 4, "#ffd54f", None, 0)
    return c


def _selection_bg():
    c = canvas(768, 1024)
    c.rect(0, 0, 768, 1024, "#ffe9c9", None, 0)
    for i in range(0, 768, 64):
        c.rect(i, 0, 32, 1024, "#ffdfb5", None, 0)
    for i in range(8):  # little hearts and crosses on the wallpaper
        for j in range(6):
            x, y = 48 + i * 96 + (j % 2) * 48, 380 + j * 70
            if (i + j) % 2:
                c.heart(x, y, 8, "#ffb3a7", None, 0)
            else:
                c.rect(x - 3, y - 9, 6, 18, "#a5d6a7", None, 0)
                c.rect(x - 9, y - 3, 18, 6, "#a5d6a7", None, 0)
    c.rect(0, 296, 768, 34, shade(CORAL, 1.1), OUTLINE, 4)
    c.rect(0, 0, 768, 300, c.linear([(0, "#c98b5a"), (1, "#e0a872")]), None, 0)
    for i in range(0, 768, 96):
        c.line(i, 0, i + 40, 300, "#b97a4c", 3)
    return c


def _table():
    c = canvas(768, 300)
    c.rect(20, 0, 728, 250, c.linear([(0, "#8d5a3b"), (1, "#b07a52")]), OUTLINE, 6, r=10)
    c.rect(0, 236, 768, 50, c.linear([(0, "#c98b5a"), (1, "#e8b27e")]), OUTLINE, 6, r=18)
    gloss(c, 300, 272, 220, 6, 0.35)
    for x in (120, 384, 648):
        c.rect(x - 90, 40, 180, 150, shade("#a06a45", 1.08), OUTLINE, 4, r=12)
        c.circle(x, 150, 10, SUN, OUTLINE, 3)
    c.rect(330, 60, 108, 108, WHITE, OUTLINE, 4, r=16)
    c.rect(370, 72, 28, 84, "#ef5350", None, 0)
    c.rect(342, 100, 84, 28, "#ef5350", None, 0)
    return c


def _card(patient, name, colour):
    c = canvas(300, 380)
    c.rect(10, 4, 280, 366, shade(colour, 0.7), None, 0, r=34)
    c.rect(10, 12, 280, 360, c.linear([(0, shade(colour, 0.95)), (1, shade(colour, 1.45))]), OUTLINE, 7, r=34)
    c.circle(150, 226, 118, WHITE, None, 0, ' opacity="0.55"')
    portrait(c, patient, 150, 212, 0.7)
    c.rect(40, 26, 220, 70, WHITE, OUTLINE, 5, r=26)
    c.text(150, 46, name, 46, shade(colour, 0.55))
    for x, y in ((40, 330), (262, 330)):
        spark(c, x, y, 16, SUN)
    return c


def _sticker():
    """A gold star sticker with a white die-cut rim, stuck on the card of a healed patient."""
    c = canvas(140, 140)
    c.star(70, 66, 64, 30, WHITE, stroke=shade(OUTLINE, 1.2), sw=4)
    c.star(70, 66, 54, 24, c.linear([(0, "#f5a623"), (1, "#ffe066")]), stroke=OUTLINE, sw=4)
    gloss(c, 58, 84, 16, 8, 0.6)
    spark(c, 96, 96, 10, WHITE)
    return c


def images():
    yield "Main_screen_bg.png", "title: background", _title_bg()
    yield "Sticker_Star.png", "selection: gold star sticker on a healed patient's card", _sticker()
    for lang in TITLES:
        yield f"Title_{lang}.png", f"title: game title in {lang}", _title(lang)
    yield "Main_screen_lamp1.png", "title: blinking lamp, off", _lamp(False)
    yield "Main_screen_lamp2.png", "title: blinking lamp, on", _lamp(True)
    yield "tree1.png", "title: blossom tree hanging from a top corner", _tree()
    yield "Choose_char_screen_BG.png", "selection: waiting-room background", _selection_bg()
    yield "Table.png", "selection: reception desk in front of the patient", _table()
    yield "Choose_Character1.png", "selection: Kyla's card", _card(1, "Kyla", "#f48fb1")
    yield (
        "Choose_Character2.png",
        "selection: Brian's card (also the invisible tap area over the patient)",
        _card(2, "Brian", SKY),
    )
