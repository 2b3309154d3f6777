"""Treatment phase one: the nose and its problems, the tray and its tools, the lamps and hints.
Nose pieces are drawn at their page places (see figure.py); tools in their own frame."""

import math
import random

from assetgen.art.style import (
    BLOOD,
    CORAL,
    CRUST,
    LEAF,
    MINT,
    MUCUS,
    SKY,
    STEEL,
    SUN,
    TOMATO,
    WHITE,
    arrow,
    canvas,
    gloss,
    hint_card,
    mini_nose,
    plate_with_hand,
    pointing_hand,
    soft_ball,
)
from assetgen.svgkit import OUTLINE, Canvas, shade

# One nose serves every patient, so it is a see-through rosy tint over the face: it takes on the
# patient's own skin tone, a little redder, like a sore nose.
NOSE_TINT = "#e8604c"
NOSE_ALPHA = 0.42
NOSTRILS = ((315, 335), (452, 330))
NOSTRIL_R = (44, 32)
TOOL = 0.9


def placed(w, h, cx, cy, s=1.0):
    return Canvas.placed(w, h, cx, cy, s, s)


def anchored(w, h, x, y, ax, ay):
    """A page window for a sprite whose anchor point (ax, ay) is put at page point (x, y)."""
    return Canvas(w, h, (x - ax * w, y - ay * h, w, h))


# -- background -----------------------------------------------------------------------------------
def treatment_bg():
    # Stretched about 1.85 times in height by the screens, so tiles are drawn flat to look square.
    c = canvas(768, 1024)
    c.rect(0, 0, 768, 1024, "#d8f3ec", None, 0)
    th = 64 / (1 + 0.4 * 1024 / 480)
    y = 0.0
    row = 0
    while y < 1024:
        for i in range(0, 768, 64):
            if (i // 64 + row) % 2 == 0:
                c.rect(i + 2, y + 1, 60, th - 2, "#c6ece2", None, 0)
        y += th
        row += 1
    c.rect(0, 330, 768, 14, shade(MINT, 0.9), None, 0)
    c.rect(0, 0, 768, 330, "#bfe3f5", None, 0)
    return c


# -- the nose --------------------------------------------------------------------------------------
def big_nose():
    c = placed(320, 320, 380, 365)
    c.path(
        "M330,500 C320,430 300,380 268,330 C250,300 290,276 330,290 L430,290 C470,276 512,300 494,330 "
        "C462,380 440,430 432,500 Q381,520 330,500Z",
        NOSE_TINT,
        OUTLINE,
        6,
        f' fill-opacity="{NOSE_ALPHA}"',
    )
    gloss(c, 372, 440, 20, 44, 0.45)
    gloss(c, 384, 335, 40, 16, 0.3)
    return c


def nose_wing(side):
    cx = 320 if side == 0 else 440
    c = placed(220, 200, cx, 365)
    nx, ny = NOSTRILS[side]
    wx = nx + (-22 if side == 0 else 22)
    c.path(
        f"M{wx - 62},{ny - 10} C{wx - 70},{ny + 60} {wx + 60},{ny + 70} {wx + 62},{ny - 6} "
        f"C{wx + 58},{ny - 46} {wx - 58},{ny - 50} {wx - 62},{ny - 10}Z",
        NOSE_TINT,
        OUTLINE,
        6,
        f' fill-opacity="{NOSE_ALPHA * 0.6}"',
    )
    c.ellipse(nx, ny, NOSTRIL_R[0], NOSTRIL_R[1], c.radial([(0, "#5e2a22"), (1, "#8a4437")]), OUTLINE, 4)
    gloss(c, wx - 20 * (1 if side == 0 else -1), ny + 40, 16, 8, 0.35)
    return c


def nose_hair(name, x, y, curl):
    c = placed(40, 70, x, y)
    d = f"M{x},{y - 30} C{x + curl * 14},{y - 10} {x - curl * 14},{y + 8} {x + curl * 4},{y + 30}"
    c.path(d, "none", "#2b1b12", 6)
    return c


def injury_cut(w, h, length, width, angle=0):
    """A small red cut with a soft pink halo, readable on skin and in a dark nostril."""
    c = canvas(w, h)
    cx, cy = w / 2, h / 2
    c.group(
        lambda: (
            c.ellipse(cx, cy, length * 0.62, width * 1.3, "#ffc1c1", None, 0, ' opacity="0.8"'),
            c.ellipse(cx, cy, length / 2, width / 2, BLOOD, OUTLINE, 3),
            c.line(cx - length * 0.3, cy, cx + length * 0.3, cy, "#ff8a8a", 3),
        ),
        transform=f"rotate({angle},{cx},{cy})",
    )
    return c


def scratch():
    # Seen on the nose in both phases and at the drill-dust spots of phase three: a light graze.
    c = canvas(44, 44)
    c.circle(22, 22, 20, "#ffb3b3", None, 0, ' opacity="0.45"')
    for dx in (-7, 0, 7):
        c.line(22 + dx - 5, 12, 22 + dx + 5, 32, "#e35d6a", 3.5)
    return c


def swell():
    c = canvas(96, 76)
    soft_ball(c, 48, 38, 44, 32, "#ff9e9e", 4)
    gloss(c, 36, 52, 14, 7)
    return c


def injury_on_nose():
    # The bandage is laid at 60 degrees clockwise on the screen, so the cut runs along that line
    # (in this y-up frame that is a turn of -60) and stays inside the plaster's 142 x 54.
    c = canvas(120, 120)
    c.group(
        lambda: (
            c.ellipse(60, 60, 54, 21, "#ffc1c1", None, 0, ' opacity="0.85"'),
            c.path("M14,60 Q60,74 106,60 Q60,46 14,60Z", BLOOD, OUTLINE, 4),
            [c.line(x, 50, x + 4, 70, OUTLINE, 3) for x in (36, 58, 80)],
        ),
        transform="rotate(-60,60,60)",
    )
    return c


def crust(side):
    c = canvas(66, 46)
    rnd = random.Random(side + 3)
    for _ in range(7):
        c.circle(rnd.uniform(16, 50), rnd.uniform(14, 32), rnd.uniform(9, 14), CRUST, OUTLINE, 3)
    for _ in range(5):
        c.circle(rnd.uniform(18, 48), rnd.uniform(16, 30), rnd.uniform(3, 6), shade(CRUST, 1.3), None, 0)
    return c


def mucus(side):
    if side == 0:
        c = anchored(100, 76, 305, 305, 0.5, 0)
        nx, ny = NOSTRILS[0]
        c.path(
            f"M{nx - 36},{ny - 4} C{nx - 30},{ny + 26} {nx + 30},{ny + 26} {nx + 34},{ny - 6} "
            f"C{nx + 30},{ny - 24} {nx},{ny - 20} {nx - 4},{ny - 26} C{nx - 10},{ny - 30} {nx - 8},{309} {nx - 14},{309} "
            f"C{nx - 20},{309} {nx - 20},{ny - 22} {nx - 36},{ny - 4}Z",
            MUCUS,
            OUTLINE,
            4,
        )
    else:
        c = anchored(112, 112, 480, 255, 0.8, 0)
        nx, ny = NOSTRILS[1]
        c.path(
            f"M{nx - 34},{ny - 2} C{nx - 30},{ny + 24} {nx + 30},{ny + 24} {nx + 36},{ny - 4} "
            f"C{nx + 40},{ny - 30} {490},{300} {484},{262} C{482},{256} {472},{256} {470},{264} "
            f"C{468},{292} {nx},{ny - 20} {nx - 34},{ny - 2}Z",
            MUCUS,
            OUTLINE,
            4,
        )
    for dx, dy in ((-10, 6), (8, 2)):
        gloss(c, NOSTRILS[side][0] + dx, NOSTRILS[side][1] + dy, 7, 4, 0.6)
    return c


def nose_machine(side):
    c = canvas(120, 120)
    c.line(60 + (40 if side == 0 else -40), 10, 60, 60, "#78909c", 8)
    c.circle(60, 64, 44, c.linear([(0, "#cfd8dc"), (1, WHITE)]), OUTLINE, 5)
    c.rect(34, 48, 52, 32, "#263238", OUTLINE, 3, r=6)
    c.path("M38,62 L48,62 L53,74 L60,52 L66,66 L82,66", "none", "#69f0ae", 3)
    c.circle(60, 98, 6, TOMATO, OUTLINE, 2)
    return c


def blood():
    c = canvas(60, 100)
    c.path("M18,100 C14,70 26,50 24,30 C22,12 40,6 40,24 C40,46 46,70 44,100Z", BLOOD, OUTLINE, 3)
    gloss(c, 30, 60, 4, 14, 0.4)
    return c


def blood_drop():
    c = canvas(24, 34)
    c.path("M12,32 C4,18 2,10 6,6 C9,2 15,2 18,6 C22,10 20,18 12,32Z", BLOOD, OUTLINE, 2.5)
    return c


# -- tray and tools ---------------------------------------------------------------------------------
def panel():
    c = canvas(768, 240)
    c.rect(0, 0, 768, 230, c.linear([(0, "#5b8fb9"), (1, "#8cc3e8")]), OUTLINE, 6, r=24)
    c.rect(12, 150, 744, 70, c.linear([(0, "#9fd3f5"), (1, "#c9ebff")]), None, 0, r=20)
    for x in range(40, 768, 80):
        c.circle(x, 200, 5, WHITE, None, 0, ' opacity="0.5"')
    return c


def sucker_shape(c):
    """The suction wand in its own 360 x 1000 frame: hose at the bottom left, nozzle top right. It
    rests with only its top 185 pixels above the window's edge, so grip and nozzle fit there."""
    c.path("M60,0 C90,300 170,600 262,850", "none", OUTLINE, 40)
    c.path("M60,0 C90,300 170,600 262,850", "none", "#7fb3d5", 28)
    for t in range(7):
        y = 60 + t * 110
        x = 60 + (y / 850) ** 1.3 * 200
        c.line(x - 15, y, x + 15, y - 8, shade("#7fb3d5", 0.8), 5)
    c.line(262, 850, 296, 928, OUTLINE, 58)
    c.line(262, 850, 296, 928, CORAL, 46)
    for k in range(3):
        c.line(254 + k * 10, 866 + k * 22, 288 + k * 10, 852 + k * 22, shade(CORAL, 0.8), 5)
    c.circle(272, 900, 9, SUN, OUTLINE, 3)
    c.poly([(276, 930), (318, 914), (326, 994), (302, 1000)], STEEL, OUTLINE, 6)
    c.ellipse(313, 994, 14, 6, "#546e7a", OUTLINE, 3)


def sucker():
    c = canvas(360, 1000)
    sucker_shape(c)
    return c


def scissors(closed):
    c = canvas(150, 260)
    spread = 4 if closed else 16
    for side in (-1, 1):
        c.group(
            lambda side=side: (c.path("M75,120 L70,250 Q75,258 82,250 L80,120Z", STEEL, OUTLINE, 4),),
            transform=f"rotate({side * spread},75,120)",
        )
    for side in (-1, 1):
        c.group(
            lambda side=side: (
                c.line(75, 120, 75 + side * 30, 60, OUTLINE, 14),
                c.ellipse(75 + side * 32, 46, 26, 30, "none", OUTLINE, 16),
                c.ellipse(75 + side * 32, 46, 26, 30, "none", TOMATO if side < 0 else SUN, 9),
            ),
            transform=f"rotate({side * spread * 0.5},75,120)",
        )
    c.circle(75, 120, 8, "#90a4ae", OUTLINE, 3)
    return c


def tissue_box():
    c = canvas(210, 170)
    c.rect(14, 10, 182, 110, c.linear([(0, shade(SKY, 0.9)), (1, shade(SKY, 1.25))]), OUTLINE, 5, r=14)
    for x in (50, 105, 160):
        c.heart(x, 62, 12, WHITE, None, 0)
    c.ellipse(105, 120, 50, 10, shade(SKY, 0.6), OUTLINE, 3)
    c.path("M70,118 C66,150 92,168 105,140 C118,168 146,150 140,118Z", WHITE, OUTLINE, 4)
    return c


def tissue(bloody):
    c = canvas(150, 150)
    c.path(
        "M16,20 C40,8 110,8 134,18 C144,60 142,100 132,132 C100,142 50,144 18,132 C8,96 8,56 16,20Z", WHITE, OUTLINE, 5
    )
    c.path("M40,40 C60,50 90,44 110,54", "none", "#e0e6ea", 4)
    if bloody:
        for x, y, r in ((60, 70, 20), (86, 84, 14), (70, 100, 10)):
            c.circle(x, y, r, BLOOD, None, 0, ' opacity="0.85"')
    return c


def bird_shape(c, body, beak_crust=False):
    """The cleaning bird in its own 230 x 130 frame, beak pointing right (up once turned)."""
    c.poly([(150, 70), (226, 64), (150, 56)], SUN, OUTLINE, 4)
    c.rect(150, 60, 76, 8, shade(SUN, 0.85), None, 0)
    if beak_crust:
        for x in (206, 216, 222):
            c.circle(x, 66, 7, CRUST, OUTLINE, 2)
    c.ellipse(70, 58, 58, 40, body, OUTLINE, 5)
    c.path("M28,70 C40,110 70,100 84,76", shade(body, 0.8), OUTLINE, 4)
    c.circle(126, 80, 34, body, OUTLINE, 5)
    c.circle(134, 88, 9, WHITE, OUTLINE, 3)
    c.circle(136, 88, 4.5, OUTLINE, None, 0)
    c.path("M104,112 Q110,128 120,112 Q126,126 132,110", shade(body, 1.2), OUTLINE, 3)
    c.ellipse(60, 20, 8, 14, "#ff9800", OUTLINE, 3)
    c.ellipse(84, 20, 8, 14, "#ff9800", OUTLINE, 3)


def nose_bird(body, crust=False):
    c = canvas(230, 130)
    bird_shape(c, body, crust)
    return c


def lamp_stand():
    c = canvas(70, 240)
    c.rect(27, 0, 16, 230, c.linear([(0, "#90a4ae"), (1, "#cfd8dc")], x2=1, y2=0), OUTLINE, 4, r=6)
    c.circle(35, 228, 10, "#90a4ae", OUTLINE, 4)
    return c


def lamp():
    # Swung onto the patient by a vertical flip: the head faces the viewer either way.
    c = canvas(170, 200)
    c.rect(77, 0, 16, 70, "#b0bec5", OUTLINE, 4, r=6)
    c.circle(85, 122, 74, c.radial([(0, "#fffbe6", 0.9), (1, "#fff59d", 0)]), None, 0)
    c.circle(85, 122, 62, c.linear([(0, "#ef5350"), (1, "#ff8a80")]), OUTLINE, 6)
    c.circle(85, 122, 44, c.radial([(0, WHITE), (0.7, "#fff59d"), (1, "#ffe082")]), OUTLINE, 4)
    for a in range(0, 360, 60):
        r = math.radians(a)
        c.circle(85 + 26 * math.cos(r), 122 + 26 * math.sin(r), 6, WHITE, None, 0, ' opacity="0.8"')
    gloss(c, 66, 152, 14, 8)
    return c


def hint(kind):
    c = canvas(220, 220)
    hint_card(c, 220, 220, {"sucker": SKY, "scissors": SUN, "tissue": "#f8bbd0", "bird": LEAF}[kind])
    mini_nose(c, 76, 96, 1.3)
    if kind == "sucker":
        c.ellipse(58, 66, 12, 9, MUCUS, OUTLINE, 3)
        c.group(lambda: sucker_shape(c), transform="translate(120,18) scale(0.18)")
        arrow(c, 150, 130, 96, 80)
    elif kind == "scissors":
        for x in (60, 78, 96):
            c.path(f"M{x},68 q4,-12 -2,-22", "none", OUTLINE, 4)
        sc = scissors(False)
        c.add(f'<g transform="translate(118,44) scale(0.55)">{"".join(sc.body)}</g>')
        arrow(c, 140, 160, 96, 96)
    elif kind == "tissue":
        c.circle(60, 60, 10, BLOOD, OUTLINE, 2)
        t = tissue(False)
        c.add(f'<g transform="translate(120,70) scale(0.55)">{"".join(t.body)}</g>')
        arrow(c, 150, 160, 92, 72)
    else:
        c.circle(62, 78, 10, CRUST, OUTLINE, 2)
        b = nose_bird(shade(SKY, 1.1))
        c.add(f'<g transform="translate(100,120) scale(0.48)">{"".join(b.body)}</g>')
        arrow(c, 160, 176, 88, 90)
    return c


def plate():
    c = canvas(380, 140)
    plate_with_hand(c, 150, 70)
    return c


def hand():
    c = canvas(110, 150)
    pointing_hand(c, 50, 6, 1.2)
    return c


def images():
    yield "Phase1_BG.png", "phases one and two: treatment room wall", treatment_bg()
    yield "big-nose.png", "treatment: the big nose", big_nose()
    yield "left_part_of_nose.png", "treatment: left nose wing with its nostril", nose_wing(0)
    yield "right_part_of_nose.png", "treatment: right nose wing with its nostril", nose_wing(1)
    yield (
        "Injury1.png",
        "nose cut (phase two syringe target); also the suction tool's mouth box",
        injury_cut(50, 50, 34, 12, 20),
    )
    yield "Injury2.png", "nose scrape; also phase three injury target box", injury_cut(60, 44, 44, 14, -10)
    yield "Injury4.png", "small graze; also the target and tip box of many tools", scratch()
    yield "SWELL.png", "swelling on the nose", swell()
    yield "INJURY_on_nose.png", "large cut on the nose, covered by the bandage", injury_on_nose()
    for _i, (name, x, y, curl) in enumerate(
        (
            ("Left_hair1.png", 340, 335, 1),
            ("Left_hair2.png", 440, 325, -1),
            ("Left_hair3.png", 335, 390, -1),
            ("Left_hair5.png", 285, 390, 1),
            ("Left_hair6.png", 365, 350, 1),
        )
    ):
        yield name, "nose hair to cut", nose_hair(name, x, y, curl)
    yield "left-side-yellow-part.png", "yellow crust in the left nostril; also phase two plate drop box", crust(0)
    yield "right-side-yellow-part.png", "yellow crust in the right nostril", crust(1)
    yield "left-side-nose-dirt.png", "mucus in the left nostril (anchored at its bottom)", mucus(0)
    yield "right-side-nose-dirt.png", "mucus in the right nostril (anchored at its bottom right)", mucus(1)
    yield "nose-machin_1.png", "cheek sensor, left", nose_machine(0)
    yield "nose-machin_2.png", "cheek sensor, right", nose_machine(1)
    yield "blood.png", "blood trickle (anchored at its top)", blood()
    yield "blood_drop.png", "falling blood drop", blood_drop()
    yield "Panel.png", "tool tray along the bottom", panel()
    yield "nose-durt-sucker.png", "suction tool; rests below the tray with its grip showing", sucker()
    yield (
        "nose-durt-sucker-shedow.png",
        "suction tool's shadow on the tray",
        _shadow_image(400, 1000, 80, -90, (15, -280), 360, 1000, sucker_shape),
    )
    yield "cigler1.png", "scissors, open", scissors(False)
    yield "cigler2.png", "scissors, closed (snip frame)", scissors(True)
    yield "tissue-box.png", "tissue box", tissue_box()
    yield "tissue.png", "tissue sheet", tissue(False)
    yield "tissue_with_blood.png", "tissue sheet with blood", tissue(True)
    yield "nose-bird1.png", "ear-cleaning bird tool", nose_bird(SKY)
    yield "yellow nose bird.png", "cleaning bird with crust on its beak", nose_bird(SKY, True)
    yield "nose-bird2.png", "second cleaning bird resting on the tray", nose_bird("#f48fb1")
    yield "lamp_stand.png", "examination lamp stand", lamp_stand()
    yield "lamp.png", "examination lamp", lamp()
    yield "nose-durt-sucker-Hint.png", "hint: suck the mucus", hint("sucker")
    yield "cigler-Use-Hair-Cut_hint.png", "hint: cut the nose hairs", hint("scissors")
    yield "Paper-clean_blood_hint.png", "hint: wipe the blood", hint("tissue")
    yield "nose-bird_hint.png", "hint: clean the crust with the bird", hint("bird")
    yield "PLATE_with_hand.png", "a hand holding a plate", plate()
    yield "indication_hand.png", "pointing hand", hand()
    yield from shadows()


def shadows():
    yield (
        "cigler1_shedow.png",
        "scissors' shadow on the tray",
        _shadow_image(170, 280, 265, 60, (250, 55), 150, 260, lambda c: _scissor_body(c)),
    )
    yield (
        "nose-bird_shadow1.png",
        "cleaning bird's shadow on the tray",
        _shadow_image(250, 150, 655, 55, (650, 60), 230, 130, lambda c: bird_shape(c, SKY)),
    )
    yield (
        "nose-bird_shadow2.png",
        "second bird's shadow on the tray",
        _shadow_image(250, 150, 655, 55, (650, 60), 230, 130, lambda c: bird_shape(c, SKY)),
    )


def _scissor_body(c):
    sc = scissors(False)
    c.body.extend(sc.body)
    c.defs.extend(sc.defs)


def _shadow_image(w, h, x, y, tool_at, tw, th, draw):
    """The tool's own outline drawn flat and see-through, a little offset, where its shadow lies."""
    c = placed(w, h, x, y, TOOL)
    tx, ty = tool_at
    inner = Canvas(tw, th)
    draw(inner)
    c.defs.extend(inner.defs)
    c.defs.append(
        '<filter id="flat"><feColorMatrix type="matrix" values="0 0 0 0 0.3  0 0 0 0 0.2  0 0 0 0 0.15  0 0 0 0.35 0"/></filter>'
    )
    c.add(
        f'<g transform="translate({tx - tw * TOOL / 2 + 9},{ty - th * TOOL / 2 - 7}) scale({TOOL})" filter="url(#flat)">{"".join(inner.body)}</g>'
    )
    return c
