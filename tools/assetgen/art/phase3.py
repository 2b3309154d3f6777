"""Treatment phase three: the close-up inside the nose seen through a magnifying glass, its
hidden problems, the joystick and the five tools."""

import math
import random

from assetgen.art.phase2 import syringe_part
from assetgen.art.style import (
    BERRY,
    CORAL,
    MINT,
    SKY,
    STEEL,
    SUN,
    TOMATO,
    WHITE,
    arrow,
    canvas,
    germ,
    gloss,
    hint_card,
    soft_ball,
    spark,
)
from assetgen.svgkit import OUTLINE, shade

LENS_R = 150  # the clear circle of the glass and of the dark overlay, in page units
GERM_COLOURS = ["#8bd450", "#b388ff", "#4dd0e1", "#ffb74d", "#f06292"]


def background():
    # Seen stretched about 1.85 times in height; soft folds read well stretched.
    c = canvas(768, 1024)
    c.rect(0, 0, 768, 1024, c.radial([(0, "#ffc4c4"), (1, "#e88a94")], r=0.8), None, 0)
    rnd = random.Random(7)
    for _i in range(9):
        x = rnd.uniform(-50, 800)
        c.path(f"M{x},0 C{x + 120},300 {x - 100},700 {x + 40},1024", "none", "#f7a9b0", 40, ' opacity="0.55"')
    for _ in range(40):
        c.circle(rnd.uniform(0, 768), rnd.uniform(0, 1024), rnd.uniform(4, 12), "#ffd6d9", None, 0, ' opacity="0.6"')
    return c


def healed_nose():
    """The close-up once every problem is treated: a clean, rosy passage glowing bright at its
    far end, its walls shining. Shown stretched like the background, so round shapes are drawn
    flattened by the same factor."""
    c = canvas(768, 1024)
    flat = 1 / 1.85
    c.rect(0, 0, 768, 1024, "#f59aa8", None, 0)
    # Soft rings of the passage, each paler toward the far end, which glows.
    cx, cy = 384, 560
    for k, colour in enumerate(["#f7a7b4", "#f9b6c1", "#fbc6cf", "#fdd6dd", "#fee6ea"]):
        r = 470 - k * 85
        c.ellipse(cx, cy, r, r * flat * 1.15, colour, shade(colour, 0.93), 10)
    c.ellipse(cx, cy, 90, 90 * flat * 1.15, c.radial([(0, WHITE, 1.0), (1, "#fee6ea", 0.0)]), None, 0)
    # Wet gleams on the walls: a healthy shine.
    for gx, gy, rx, tilt in ((170, 720, 95, -25), (600, 700, 80, 20), (230, 330, 70, 20), (560, 360, 60, -20)):
        c.group(
            lambda rx=rx: c.ellipse(0, 0, rx, rx * 0.32, WHITE, None, 0, ' opacity="0.75"'),
            transform=f"translate({gx},{gy}) scale(1,{flat * 1.6}) rotate({tilt})",
        )
    # Twinkles and little hearts say "all better".
    for tx, ty, r in ((150, 880, 34), (620, 880, 28), (660, 540, 40), (300, 470, 26), (110, 500, 30), (480, 180, 36)):
        c.group(lambda r=r: spark(c, 0, 0, r), transform=f"translate({tx},{ty}) scale(1,{flat})")
    for hx, hy, k in ((540, 760, 1.0), (250, 200, 0.8), (680, 300, 0.7)):
        c.group(
            lambda: c.heart(0, 0, 30, "#ff6f91", OUTLINE, 4),
            transform=f"translate({hx},{hy}) scale({k},{k * flat})",
            extra=' opacity="0.9"',
        )
    return c


def shine():
    """A soft white band swept across the healed close-up."""
    c = canvas(220, 1024)
    c.rect(0, 0, 220, 1024, c.linear([(0, WHITE, 0.0), (0.5, WHITE, 0.75), (1, WHITE, 0.0)], x2=1, y2=0), None, 0)
    return c


def thank_you_face(patient):
    """The healed patient's happy face in a round frame, popped in over the close-up."""
    from assetgen.art.figure import portrait

    c = canvas(460, 460)
    c.circle(230, 230, 220, c.radial([(0, "#fffbe6"), (1, "#ffe08a")]), OUTLINE, 8)
    c.circle(230, 230, 196, "none", SUN, 10)
    portrait(c, patient, 230, 215, 1.0)
    for x, y, r in ((70, 380, 26), (395, 395, 20), (400, 80, 24)):
        spark(c, x, y, r, SUN)
    return c


def hair(i):
    c = canvas(90, 170)
    rnd = random.Random(i)
    for k in range(3):
        x0 = 30 + k * 15 + rnd.uniform(-5, 5)
        c.path(f"M{x0},0 C{x0 + 30},50 {x0 - 30},110 {x0 + rnd.uniform(-10, 10)},168", "none", "#3e2723", 7)
    return c


def cut(w, h, angle):
    c = canvas(w, h)
    cx, cy = w / 2, h / 2
    c.group(
        lambda: (
            c.ellipse(cx, cy, w * 0.45, h * 0.38, "#ffcdd2", None, 0, ' opacity="0.8"'),
            c.path(
                f"M{cx - w * 0.36},{cy} Q{cx},{cy + h * 0.18} {cx + w * 0.36},{cy} Q{cx},{cy - h * 0.18} {cx - w * 0.36},{cy}Z",
                "#d32f2f",
                OUTLINE,
                4,
            ),
        ),
        transform=f"rotate({angle},{cx},{cy})",
    )
    return c


def tube_drop():
    c = canvas(50, 70)
    c.path("M19,70 L31,70 C34,52 46,40 46,24 C46,10 36,3 25,3 C14,3 4,10 4,24 C4,40 16,52 19,70Z", WHITE, OUTLINE, 4)
    gloss(c, 18, 26, 6, 8, 0.7)
    return c


def dust(seed, colour, fluffy):
    c = canvas(100, 90)
    rnd = random.Random(seed)
    for _ in range(9):
        x, y, r = rnd.uniform(25, 75), rnd.uniform(25, 65), rnd.uniform(12, 20)
        c.circle(x, y, r, colour, OUTLINE if not fluffy else shade(colour, 0.7), 3)
    for _ in range(6):
        c.circle(
            rnd.uniform(25, 75), rnd.uniform(25, 65), rnd.uniform(3, 6), shade(colour, 1.3 if fluffy else 0.7), None, 0
        )
    return c


def swelling(seed):
    c = canvas(120, 100)
    soft_ball(c, 60, 50, 54, 42, "#ef6f7c", 5)
    gloss(c, 44, 68, 16, 8)
    return c


def germ_frame(i, frame):
    c = canvas(100, 100)
    germ(c, 50, 48, 30, GERM_COLOURS[i], "laugh" if frame == 1 else "grin", 9, 0.0 if frame == 1 else 0.18)
    return c


def blast():
    # Light so the tint of each germ's colour shows.
    c = canvas(140, 140)
    pts = []
    for k in range(24):
        r = 66 if k % 2 == 0 else 36
        a = math.radians(k * 15)
        pts.append((70 + r * math.cos(a), 70 + r * math.sin(a)))
    c.poly(pts, "#fffbe6", "#ffffff", 4)
    c.circle(70, 70, 26, WHITE, None, 0)
    return c


def black_overlay():
    # Covers the whole window wherever the glass goes (its centre moves over x 0-768, y 150-1024).
    c = canvas(1600, 2200)
    cx, cy = 800, 1100
    # The hole in quarter arcs: two half-circle arcs are ambiguous and may bulge the wrong way.
    r = LENS_R
    hole = (
        f"M{cx + r},{cy} A{r},{r} 0 0 1 {cx},{cy + r} A{r},{r} 0 0 1 {cx - r},{cy} "
        f"A{r},{r} 0 0 1 {cx},{cy - r} A{r},{r} 0 0 1 {cx + r},{cy}Z"
    )
    c.path(f"M0,0 L1600,0 L1600,2200 L0,2200Z {hole}", "#140c12", None, 0, ' fill-rule="evenodd" fill-opacity="0.96"')
    return c


def glass():
    c = canvas(600, 600)
    cx = cy = 300
    a = math.radians(-45)
    hx, hy = cx + 175 * math.cos(a), cy + 175 * math.sin(a)
    ex, ey = cx + 285 * math.cos(a), cy + 285 * math.sin(a)
    c.line(hx, hy, ex, ey, OUTLINE, 48)
    c.line(hx, hy, ex, ey, "#8d5a3b", 36)
    c.line(hx + 6, hy + 6, ex - 20, ey + 20, "#b07a52", 8)
    c.circle(cx, cy, LENS_R + 12, "none", OUTLINE, 34)
    c.circle(cx, cy, LENS_R + 12, "none", c.linear([(0, "#f9a825"), (1, "#ffe082")]), 24)
    c.path(f"M{cx - 110},{cy + 60} A125,125 0 0 1 {cx - 40},{cy + 118}", "none", WHITE, 10, ' opacity="0.5"')
    return c


def lens_area():
    c = canvas(260, 260)
    c.rect(0, 0, 260, 260, WHITE, None, 0, extra=' opacity="0.15"')
    return c


def joystick_base():
    c = canvas(240, 240)
    c.circle(120, 118, 112, shade(SKY, 0.55), None, 0)
    c.circle(120, 122, 110, c.radial([(0, "#90caf9"), (1, "#42a5f5")]), OUTLINE, 6)
    c.circle(120, 122, 70, "#64b5f6", shade(SKY, 0.5), 3)
    for ang in (90, 180, 0, 270):  # arrows toward the four pads
        a = math.radians(ang)
        x, y = 120 + 92 * math.cos(a), 122 + 92 * math.sin(a)
        p = [
            (x + 13 * math.cos(a), y + 13 * math.sin(a)),
            (x + 12 * math.cos(a + 2.2), y + 12 * math.sin(a + 2.2)),
            (x + 12 * math.cos(a - 2.2), y + 12 * math.sin(a - 2.2)),
        ]
        c.poly(p, WHITE, OUTLINE, 3)
    return c


def joystick_knob():
    c = canvas(76, 76)
    soft_ball(c, 38, 38, 34, 34, TOMATO, 5)
    gloss(c, 30, 50, 12, 7)
    return c


def pad():
    c = canvas(28, 28)
    c.circle(14, 14, 12, WHITE, None, 0, ' opacity="0.25"')
    return c


def drill():
    """The dentist-style drill: it rests below the tray with its top 177 pixels showing, so the
    handpiece, head and bit are drawn there and only the arm hangs below. The bit's tip is
    95 x 570 page units from the centre (at 0.8 of the standard scale)."""
    c = canvas(340, 1480)
    tip = (289, 1453)
    c.path("M40,0 C80,500 150,1000 214,1318", "none", OUTLINE, 56)
    c.path("M40,0 C80,500 150,1000 214,1318", "none", c.linear([(0, "#b0bec5"), (1, "#eceff1")], x2=1, y2=0), 44)
    c.line(214, 1318, 252, 1398, OUTLINE, 52)
    c.line(214, 1318, 252, 1398, SUN, 40)
    for k in range(3):
        c.line(204 + k * 11, 1336 + k * 20, 232 + k * 11, 1324 + k * 20, shade(SUN, 0.8), 5)
    c.circle(258, 1410, 26, STEEL, OUTLINE, 5)
    c.circle(258, 1410, 11, TOMATO, OUTLINE, 3)
    c.line(266, 1428, tip[0], tip[1], OUTLINE, 12)
    c.line(266, 1428, tip[0], tip[1], "#90a4ae", 6)
    c.circle(tip[0], tip[1], 8, "#cfd8dc", OUTLINE, 3)
    return c


def hit_box(w, h):
    c = canvas(w, h)
    c.rect(4, 4, w - 8, h - 8, WHITE, None, 0, extra=' opacity="0.2"', r=20)
    return c


def cotton_bottle():
    c = canvas(110, 150)
    c.rect(12, 6, 86, 110, c.linear([(0, "#80deea"), (1, "#e0f7fa")]), OUTLINE, 5, r=18)
    c.rect(30, 110, 50, 22, WHITE, OUTLINE, 4, r=6)
    for x, y in ((40, 122), (55, 138), (70, 124), (55, 120)):
        c.circle(x, y, 12, WHITE, shade(SKY, 0.7), 2)
    c.rect(24, 40, 62, 38, WHITE, OUTLINE, 3, r=8)
    c.circle(55, 59, 10, "#ffffff", shade(SKY, 0.6), 3)
    return c


def cotton(dirty):
    c = canvas(90, 90)
    rnd = random.Random(3)
    for _ in range(9):
        c.circle(rnd.uniform(28, 62), rnd.uniform(28, 62), rnd.uniform(16, 22), WHITE, "#b0bec5", 3)
    if dirty:
        for _ in range(6):
            c.circle(rnd.uniform(30, 60), rnd.uniform(28, 55), rnd.uniform(5, 9), "#a1887f", None, 0, ' opacity="0.85"')
    return c


LASER = (560, 1400)
LASER_TIP = (LASER[0] / 2 - 260, LASER[1] / 2 + 720)  # where the beam ends, in the laser's own frame
LASER_NOZZLE = (34, 1318)
BEAM_AT, BEAM_ROT, BEAM = (-10, 1360), -10, (120, 200)


def _beam_frame(p):
    """A point of the laser's frame in the frame of its beam picture (placed at BEAM_AT, turned)."""
    a = math.radians(-BEAM_ROT)
    dx, dy = p[0] - BEAM_AT[0], p[1] - BEAM_AT[1]
    # the beam is turned counter-clockwise by 10 degrees, so undo it by turning clockwise
    x = dx * math.cos(a) + dy * math.sin(a)
    y = -dx * math.sin(a) + dy * math.cos(a)
    return x + BEAM[0] / 2, y + BEAM[1] / 2


def laser():
    """A little ray gun pointing up: it rests below the tray with its top 155 pixels showing, so
    the whole gun sits there and only its cable hangs below. The beam leaves the nozzle."""
    c = canvas(*LASER)
    nx, ny = LASER_NOZZLE
    c.path(f"M520,0 C470,500 330,1000 {nx + 130},{ny - 50}", "none", OUTLINE, 30)
    c.path(f"M520,0 C470,500 330,1000 {nx + 130},{ny - 50}", "none", "#90a4ae", 18)
    c.rect(nx - 16, ny - 68, 150, 40, c.linear([(0, "#7e57c2"), (1, "#b39ddb")]), OUTLINE, 6, r=20)
    for k in range(3):
        c.line(nx + 50 + k * 26, ny - 64, nx + 50 + k * 26, ny - 32, MINT, 8)
    c.poly([(nx - 14, ny - 30), (nx + 18, ny - 30), (nx + 12, ny - 6), (nx - 8, ny - 6)], STEEL, OUTLINE, 5)
    c.circle(nx, ny, 16, "#ff5252", OUTLINE, 5)
    c.circle(nx - 4, ny + 4, 5, WHITE, None, 0)
    return c


def laser_light():
    c = canvas(*BEAM)
    x1, y1 = _beam_frame(LASER_NOZZLE)
    x2, y2 = _beam_frame(LASER_TIP)
    ex, ey = x2 + (x2 - x1) * 0.3, y2 + (y2 - y1) * 0.3
    c.line(x1, y1, ex, ey, "#ff1744", 22, ' opacity="0.45"')
    c.line(x1, y1, ex, ey, "#ff8a80", 10)
    c.line(x1, y1, ex, ey, WHITE, 4)
    spark(c, x2, y2, 22, "#ffeb3b")
    return c


def tube():
    c = canvas(120, 180)
    c.path("M22,10 L98,10 L90,120 L30,120Z", c.linear([(0, "#ffab91"), (1, "#fbe9e7")], x2=1, y2=0), OUTLINE, 5)
    c.rect(18, 4, 84, 14, shade(CORAL, 0.8), OUTLINE, 4, r=3)
    c.rect(38, 50, 44, 40, WHITE, OUTLINE, 3, r=8)
    c.rect(56, 56, 8, 28, TOMATO, None, 0)
    c.rect(46, 66, 28, 8, TOMATO, None, 0)
    c.rect(44, 118, 32, 24, STEEL, OUTLINE, 4, r=4)
    c.path("M50,142 L70,142 L64,172 L56,172Z", "#eceff1", OUTLINE, 4)
    return c


def hint(kind):
    c = canvas(220, 220)
    colour = {"drill": SUN, "cotton": SKY, "laser": BERRY, "inject": MINT, "tube": CORAL}[kind]
    hint_card(c, 220, 220, colour)
    if kind == "drill":
        d = dust(1, "#8d6e63", False)
        c.add(f'<g transform="translate(30,60) scale(0.8)">{"".join(d.body)}</g>')
        dr = drill()
        # the handpiece, as it shows above the tray; its arm runs off the card
        c.add(f'<g transform="translate(-62,-1150) scale(0.9)">{"".join(dr.body)}</g>')
    elif kind == "cotton":
        d = dust(4, "#bdbdbd", True)
        c.add(f'<g transform="translate(30,60) scale(0.8)">{"".join(d.body)}</g>')
        ct = cotton(False)
        c.add(f'<g transform="translate(120,100) scale(0.9)">{"".join(ct.body)}</g>')
        arrow(c, 150, 96, 96, 110)
    elif kind == "laser":
        germ(c, 70, 110, 30, GERM_COLOURS[0], "laugh")
        c.line(200, 40, 100, 100, "#ff1744", 10)
        c.line(200, 40, 100, 100, WHITE, 3)
        spark(c, 100, 100, 24, "#ffeb3b")
    elif kind == "inject":
        soft_ball(c, 72, 100, 40, 32, "#ef6f7c", 4)
        for n in (3, 1, 2):
            p = syringe_part(n)
            c.add(f'<g transform="translate(150,40) rotate(30) scale(0.6)">{"".join(p.body)}</g>')
    else:
        cc = cut(120, 90, 10)
        c.add(f'<g transform="translate(14,50) scale(0.8)">{"".join(cc.body)}</g>')
        t = tube()
        c.add(f'<g transform="translate(130,30) scale(0.6)">{"".join(t.body)}</g>')
        arrow(c, 140, 90, 90, 100)
    return c


def images():
    yield "Phse3_Backgrounds.png", "phase three: close-up inside the nose", background()
    yield "phs3_healed_nose.png", "phase three: the close-up healed, clean and shining", healed_nose()
    yield "phs3_shine.png", "phase three: the shine swept over the healed close-up", shine()
    for n in range(1, 5):
        yield f"phs3_thank_you_{n}.png", f"phase three: patient {n}'s happy face saying thank you", thank_you_face(n)
    for i in range(4):
        yield f"phs3_Hair ({i + 1}).png", "phase three: nose hair", hair(i)
    yield "phs3_INJURY 1.png", "phase three: cut for the ointment tube", cut(120, 90, 12)
    yield "phs3_INJURY 2.png", "phase three: cut for the ointment tube", cut(120, 90, -18)
    yield "Tube_drop.png", "ointment drop (hangs from its top)", tube_drop()
    for i in range(3):
        yield f"Drial_Dust-{i + 1}.png", "phase three: dust for the drill", dust(i, "#8d6e63", False)
    for i, name in enumerate(
        (
            "Cotton_Dust 3 (1).png",
            "Cotton_Dust 3 (2).png",
            "Cotton_Dust 2 (1).png",
            "Cotton_Dust 2 (2).png",
            "Cotton_Dust 2 (3).png",
        )
    ):
        yield name, "phase three: fluffy dust for the cotton", dust(10 + i, "#bdbdbd", True)
    yield "phs3_Swell - 1.png", "phase three: swelling for the syringe", swelling(1)
    yield "phs3_Swell - 2.png", "phase three: swelling for the syringe", swelling(2)
    for g in range(5):
        for f in (1, 2):
            yield f"Germ_{g + 1}_anim_{f}.png", f"phase three: germ {g + 1}, frame {f}", germ_frame(g, f)
    yield "germs_blast_1.png", "laser blast (tinted per germ)", blast()
    yield "BLACKPART.png", "dark overlay with the glass's clear circle", black_overlay()
    yield "Glass.png", "magnifying glass", glass()
    yield "phs3_dummy_in_glass.png", "the glass's reveal box (hidden)", lens_area()
    yield "Round-Part-1.png", "joystick base", joystick_base()
    yield "Round-Part-2.png", "joystick knob", joystick_knob()
    yield "Injury3.png", "joystick direction pad box (hidden)", pad()
    yield "Drial-Use.png", "drill; rests below the tray with its head showing", drill()
    yield "Drial-Button.png", "drill's pick-up box (hidden)", hit_box(140, 140)
    yield "cotton_Bottle.png", "cotton bottle", cotton_bottle()
    yield "cotton_1.png", "cotton ball", cotton(False)
    yield "cotton_2.png", "dirty cotton ball", cotton(True)
    yield "Laser.png", "laser; rests below the tray with its nozzle showing", laser()
    yield "laserlight1.png", "laser beam", laser_light()
    yield "Laser-Button.png", "laser's pick-up box (hidden)", hit_box(140, 140)
    yield "Tube-Use.png", "ointment tube", tube()
    yield "phs3-Hint-Drial-To-Clean-Dust.png", "hint: drill the dust", hint("drill")
    yield "phs3-Hint-cotton-To-Cean-Dust.png", "hint: wipe the dust with cotton", hint("cotton")
    yield "phs3-Hint-Laser-To-Kill-Germs.png", "hint: zap the germs", hint("laser")
    yield "phs3-hint-Injection-To=Clean-Swell.png", "hint: drain the swelling", hint("inject")
    yield "phs3_hint-Tube-To-Cean-Injury.png", "hint: put ointment on the cut", hint("tube")
