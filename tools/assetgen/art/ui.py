"""Buttons of the frame and the title screen, and the alert box."""

import math

from assetgen.art.style import BERRY, CORAL, LEAF, SKY, SUN, TOMATO, WHITE, canvas, gloss, round_button
from assetgen.svgkit import OUTLINE, shade

BTN = 110  # frame buttons: about a fingertip and a half on a phone

# The treatment screens draw their layer at nine tenths of its height. The share and settings
# buttons are scaled alike both ways on it, so they are drawn nine tenths as wide to show round.
TREATMENT_SQUASH = 0.9


def _button(colour, icon, size=BTN, across=1.0):
    c = canvas(size, size)
    c.across = across
    r = size / 2 - 4
    round_button(c, size / 2, size / 2, r, colour)
    icon(c, size / 2, size / 2, r / 50)
    return c


def _arrow_icon(direction):
    def icon(c, x, y, s):
        d = direction
        c.poly(
            [
                (x - 20 * s * d, y + 12 * s),
                (x + 2 * s * d, y + 12 * s),
                (x + 2 * s * d, y + 26 * s),
                (x + 26 * s * d, y),
                (x + 2 * s * d, y - 26 * s),
                (x + 2 * s * d, y - 12 * s),
                (x - 20 * s * d, y - 12 * s),
            ],
            WHITE,
            OUTLINE,
            4 * s,
        )

    return icon


def _home_icon(c, x, y, s):
    c.poly(
        [
            (x, y + 26 * s),
            (x - 28 * s, y + 2 * s),
            (x - 18 * s, y + 2 * s),
            (x - 18 * s, y - 24 * s),
            (x + 18 * s, y - 24 * s),
            (x + 18 * s, y + 2 * s),
            (x + 28 * s, y + 2 * s),
        ],
        WHITE,
        OUTLINE,
        4 * s,
    )
    c.rect(x - 6 * s, y - 24 * s, 12 * s, 18 * s, CORAL, OUTLINE, 3 * s, r=3 * s)


def _menu_icon(c, x, y, s):
    for dy in (14, 0, -14):
        c.rect(x - 22 * s, y + dy * s - 4 * s, 44 * s, 9 * s, WHITE, OUTLINE, 3 * s, r=4 * s)


def _share_icon(c, x, y, s):
    pts = [(x - 18 * s, y), (x + 16 * s, y + 18 * s), (x + 16 * s, y - 18 * s)]
    c.line(pts[0][0], pts[0][1], pts[1][0], pts[1][1], OUTLINE, 10 * s)
    c.line(pts[0][0], pts[0][1], pts[2][0], pts[2][1], OUTLINE, 10 * s)
    c.line(pts[0][0], pts[0][1], pts[1][0], pts[1][1], WHITE, 5 * s)
    c.line(pts[0][0], pts[0][1], pts[2][0], pts[2][1], WHITE, 5 * s)
    for px, py in pts:
        c.circle(px, py, 9 * s, WHITE, OUTLINE, 3.5 * s)


def _speaker(c, x, y, s):
    c.poly(
        [
            (x - 24 * s, y + 9 * s),
            (x - 12 * s, y + 9 * s),
            (x + 4 * s, y + 22 * s),
            (x + 4 * s, y - 22 * s),
            (x - 12 * s, y - 9 * s),
            (x - 24 * s, y - 9 * s),
        ],
        WHITE,
        OUTLINE,
        4 * s,
    )


def _sound_on_icon(c, x, y, s):
    _speaker(c, x - 4 * s, y, s)
    for r in (12, 22):
        c.path(
            f"M{x + 6 * s + r * s * 0.5},{y + r * s * 0.8} Q{x + 6 * s + r * s * 1.1},{y} {x + 6 * s + r * s * 0.5},{y - r * s * 0.8}",
            "none",
            WHITE,
            5 * s,
        )


def _sound_off_icon(c, x, y, s):
    _speaker(c, x - 8 * s, y, s)
    c.line(x + 8 * s, y + 12 * s, x + 28 * s, y - 12 * s, WHITE, 6 * s)
    c.line(x + 8 * s, y - 12 * s, x + 28 * s, y + 12 * s, WHITE, 6 * s)


def _gear_icon(c, x, y, s):
    teeth = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 27 * s if i % 2 == 0 else 20 * s
        teeth.append((x + r * math.cos(a), y + r * math.sin(a)))
    c.poly(teeth, WHITE, OUTLINE, 4 * s)
    c.circle(x, y, 8 * s, shade(SKY, 0.8), OUTLINE, 3 * s)


def _play_icon(c, x, y, s):
    c.poly([(x - 14 * s, y + 24 * s), (x + 26 * s, y), (x - 14 * s, y - 24 * s)], WHITE, OUTLINE, 4 * s)


def _plus_icon(c, x, y, s):
    c.rect(x - 6 * s, y - 22 * s, 12 * s, 44 * s, WHITE, OUTLINE, 3 * s, r=4 * s)
    c.rect(x - 22 * s, y - 6 * s, 44 * s, 12 * s, WHITE, OUTLINE, 3 * s, r=4 * s)
    c.rect(x - 4 * s, y - 20 * s, 8 * s, 40 * s, WHITE, None, 0)


def _cart_icon(c, x, y, s):
    c.poly(
        [(x - 24 * s, y + 14 * s), (x + 22 * s, y + 14 * s), (x + 16 * s, y - 8 * s), (x - 16 * s, y - 8 * s)],
        WHITE,
        OUTLINE,
        4 * s,
    )
    c.circle(x - 10 * s, y - 18 * s, 5 * s, WHITE, OUTLINE, 3 * s)
    c.circle(x + 10 * s, y - 18 * s, 5 * s, WHITE, OUTLINE, 3 * s)


def _play_button():
    c = canvas(240, 240)
    round_button(c, 120, 120, 112, LEAF)
    c.circle(120, 120, 86, "none", WHITE, 6, ' opacity="0.6" stroke-dasharray="10 14"')
    _play_icon(c, 126, 120, 2.3)
    return c


def _alert_bg():
    # Tinted red by the alert and shown at 88 % opacity: a dark neutral gives a soft dim.
    c = canvas(800, 1100)
    c.rect(0, 0, 800, 1100, "#3c3c3c", None, 0)
    return c


def _alert_body():
    c = canvas(560, 420)
    c.rect(10, 6, 540, 400, shade(CORAL, 0.7), None, 0, r=44)
    c.rect(10, 16, 540, 394, c.linear([(0, "#fff0d6"), (1, "#fffaf0")]), OUTLINE, 7, r=44)
    # White captions sit on this band: it is deep enough for them to read.
    c.rect(24, 300, 512, 92, c.linear([(0, shade(BERRY, 0.8)), (1, shade(BERRY, 1.0))]), OUTLINE, 4, r=30)
    for x, y in ((50, 60), (510, 70), (60, 250), (500, 240)):
        c.star(x, y, 14, 6, SUN, stroke=OUTLINE, sw=3)
    return c


def _alert_button():
    c = canvas(200, 80)
    c.rect(4, 2, 192, 72, shade(LEAF, 0.7), None, 0, r=30)
    c.rect(4, 8, 192, 68, c.linear([(0, shade(LEAF, 0.95)), (1, shade(LEAF, 1.3))]), OUTLINE, 5, r=30)
    gloss(c, 100, 60, 70, 8, 0.4)
    return c


def images():
    yield "Next-UI.png", "frame: next screen button", _button(LEAF, _arrow_icon(1))
    yield "Back-UI.png", "frame and selection: back button", _button(SUN, _arrow_icon(-1))
    yield "Home-UI.png", "frame drawer: home button", _button(CORAL, _home_icon)
    yield "Menu-UI.png", "frame drawer: patient choice button", _button(BERRY, _menu_icon)
    yield "Share-UI.png", "frame: screen capture button", _button(SKY, _share_icon, across=TREATMENT_SQUASH)
    yield "Sound-On-UI.png", "sound switch, sound on", _button(LEAF, _sound_on_icon)
    yield "Sound-Off-UI.png", "sound switch, sound off", _button(shade(TOMATO, 1.1), _sound_off_icon)
    yield "setting-Ui.png", "frame: settings drawer button", _button(SKY, _gear_icon, across=TREATMENT_SQUASH)
    yield "play.png", "title: play button", _play_button()
    yield "more.png", "title: more games button (kept off-screen)", _button(BERRY, _plus_icon, 120)
    yield "shop.png", "title: shop button (kept off-screen)", _button(SUN, _cart_icon, 120)
    yield "alertbg.png", "alert: dimmed background", _alert_bg()
    yield "alert_body.png", "alert: message card", _alert_body()
    yield "alert_button1.png", "alert: button", _alert_button()
