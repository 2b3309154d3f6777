"""Treatment phase two: germs, torch, tweezers, syringe, dropper, bandages and hints."""

from assetgen.art.phase1 import _shadow_image as tool_shadow
from assetgen.art.style import (
    BERRY,
    LEAF,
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
    mini_nose,
)
from assetgen.svgkit import OUTLINE, Canvas, shade

GERM_COLOURS = ["#8bd450", "#b388ff", "#4dd0e1", "#ffb74d", "#f06292", "#aed581"]


def germ_image(i):
    c = canvas(64, 64)
    germ(c, 32, 31, 19, GERM_COLOURS[i], "laugh" if i % 2 == 0 else "grin", 8, i * 0.3)
    return c


def torch_shape(c):
    """A torch lying on its side in a 220 x 100 frame, its lens to the right."""
    c.rect(20, 30, 130, 40, c.linear([(0, shade(TOMATO, 0.85)), (1, shade(TOMATO, 1.2))]), OUTLINE, 5, r=14)
    for x in (44, 64, 84):
        c.line(x, 34, x, 66, shade(TOMATO, 0.75), 4)
    c.rect(104, 40, 22, 20, SUN, OUTLINE, 3, r=5)
    c.path("M150,28 L196,14 L196,86 L150,72Z", STEEL, OUTLINE, 5)
    c.ellipse(196, 50, 12, 36, "#fff9c4", OUTLINE, 5)


def torch():
    c = canvas(220, 100)
    torch_shape(c)
    return c


def torch_shadow():
    # The torch rests at (100, 50) at tool scale; its shadow sits at (115, 40).
    return tool_shadow(240, 110, 115, 40, (100, 50), 220, 100, torch_shape)


def lit_torch():
    c = canvas(300, 130)
    c.path("M150,65 L300,10 L300,120Z", c.linear([(0, "#fff59d", 0.85), (1, "#fff59d", 0.0)], x2=1, y2=0), None, 0)
    c.add('<g transform="translate(-20,15)">')
    torch_shape(c)
    c.add("</g>")
    return c


def torch_outline():
    c = canvas(110, 230)
    c.group(lambda: torch_shape(c), transform="translate(105,5) rotate(90)", extra=' opacity="0.55"')
    c.rect(6, 6, 98, 218, "none", WHITE, 4, r=30, extra=' stroke-dasharray="12 10"')
    return c


def torch_target():
    c = canvas(80, 80)
    c.circle(40, 40, 34, "none", SUN, 5, ' stroke-dasharray="10 8" opacity="0.8"')
    return c


def tweezers(closed):
    """Tweezers standing up in a 90 x 300 frame, their tips at the top (where the germs are caught)."""
    c = canvas(90, 300)
    gap = 5 if closed else 24
    for side in (-1, 1):
        top, tip = 45 + side * 9, 45 + side * gap
        c.poly(
            [(top - 8, 30), (top + 8, 30), (tip + side * 4 + 3, 286), (tip - 3, 290)],
            c.linear([(0, "#b0bec5"), (1, "#eceff1")], x2=1, y2=0),
            OUTLINE,
            4,
        )
        c.rect(top - 8, 90, 16, 70, BERRY if side < 0 else SKY, OUTLINE, 3, r=6)
    c.rect(27, 8, 36, 30, shade(BERRY, 0.85), OUTLINE, 4, r=10)
    return c


def dropper_shape(c, ghost=False):
    """A dropper in an 80 x 200 frame: the bulb on top, the tip at the bottom."""
    paint = (lambda col: "none") if ghost else (lambda col: col)
    stroke = WHITE if ghost else OUTLINE
    extra = ' stroke-dasharray="10 8"' if ghost else ""
    c.path("M34,10 L46,10 L50,120 L30,120Z", paint("#e1f5fe"), stroke, 4, extra)
    if not ghost:
        c.rect(32, 40, 16, 70, "#4fc3f7", None, 0, extra=' opacity="0.7"')
    c.rect(22, 118, 36, 16, paint(SUN), stroke, 4, r=4, extra=extra)
    c.path("M24,134 C10,170 24,196 40,196 C56,196 70,170 56,134Z", paint(TOMATO), stroke, 5, extra)
    if not ghost:
        gloss(c, 32, 172, 6, 12)


def dropper(ghost=False):
    c = canvas(80, 200)
    dropper_shape(c, ghost)
    return c


def water_drop():
    c = canvas(26, 34)
    c.path("M13,33 C5,18 2,11 6,6 C9,2 17,2 20,6 C24,11 21,18 13,33Z", "#4fc3f7", OUTLINE, 2.5)
    gloss(c, 10, 12, 3, 4, 0.7)
    return c


def bandage(i):
    """Eleven plasters with different patterns, sized for the pop-up box's cells."""
    c = canvas(150, 66)
    colours = [
        "#ffcc80",
        "#f48fb1",
        "#81d4fa",
        "#a5d6a7",
        "#fff59d",
        "#ce93d8",
        "#ffab91",
        "#80cbc4",
        "#ffe082",
        "#b39ddb",
        "#f8bbd0",
    ]
    col = colours[i]
    c.rect(4, 6, 142, 54, col, OUTLINE, 4, r=26)
    c.rect(52, 12, 46, 42, shade(col, 1.45), OUTLINE, 3, r=8)
    for x in (18, 28, 122, 132):
        for y in (24, 42):
            c.circle(x, y, 2.2, shade(col, 0.75), None, 0)
    pattern = i % 5
    if pattern == 0:
        c.star(75, 33, 13, 6, SUN, stroke=OUTLINE, sw=2)
    elif pattern == 1:
        c.heart(75, 30, 10, TOMATO, OUTLINE, 2)
    elif pattern == 2:
        for dx in (-12, 0, 12):
            c.circle(75 + dx, 33, 5, shade(col, 0.7), None, 0)
    elif pattern == 3:
        c.circle(75, 33, 12, SUN, OUTLINE, 2)
        c.circle(71, 36, 2, OUTLINE, None, 0)
        c.circle(79, 36, 2, OUTLINE, None, 0)
        c.path("M70,29 Q75,24 80,29", "none", OUTLINE, 2)
    else:
        c.rect(72, 20, 6, 26, TOMATO, None, 0)
        c.rect(62, 30, 26, 6, TOMATO, None, 0)
    return c


def bandage_tray():
    c = canvas(700, 480)
    c.rect(10, 6, 680, 460, shade(SKY, 0.6), None, 0, r=40)
    c.rect(10, 16, 680, 456, c.linear([(0, "#e3f2fd"), (1, WHITE)]), OUTLINE, 7, r=40)
    # cells around the bandage places of the box (page rows 650, 500, 350; the box is centred at 384, 512)
    for row_y, xs in ((650, (140, 300, 460, 620)), (500, (220, 380, 540)), (350, (140, 300, 460, 620))):
        for x in xs:
            cx, cy = x - 384 + 350, row_y - 512 + 240
            c.rect(cx - 76, cy - 52, 152, 104, "#bbdefb", shade(SKY, 0.7), 3, r=18)  # inside the frame's edge
    return c


def tool_bandage(hidden_twin=False):
    c = canvas(150, 110)
    c.rect(10, 8, 130, 84, c.linear([(0, "#ffcc80"), (1, "#ffe0b2")]), OUTLINE, 5, r=16)
    c.rect(20, 60, 110, 26, WHITE, OUTLINE, 3, r=8)
    c.rect(68, 22, 14, 34, TOMATO, None, 0)
    c.rect(58, 32, 34, 14, TOMATO, None, 0)
    b = bandage(1 if hidden_twin else 0)
    c.add(f'<g transform="translate(40,84) rotate(-12) scale(0.5)">{"".join(b.body)}</g>')
    return c


def syringe_part(n):
    """The four syringe parts, drawn in the 50 x 250 frame of the layer that carries them."""
    if n == 1:  # barrel back and finger grips
        c = Canvas.placed(100, 200, 25, 150)
        c.rect(-20, 96, 90, 12, STEEL, OUTLINE, 4, r=6)
        c.rect(4, 100, 42, 116, "#e1f5fe", OUTLINE, 4, r=6)
    elif n == 2:  # glass front, marks, needle
        c = Canvas.placed(70, 210, 25, 150)
        c.rect(4, 100, 42, 116, "none", OUTLINE, 4, r=6)
        gloss(c, 14, 160, 4, 40, 0.55)
        for k in range(6):
            y = 118 + k * 16
            c.line(30, y, 42, y, shade(SKY, 0.5), 3)
        c.rect(14, 214, 22, 12, STEEL, OUTLINE, 3, r=3)
        c.line(25, 226, 25, 248, "#90a4ae", 4)
    elif n == 3:  # plunger rod and thumb rest
        c = Canvas.placed(70, 240, 25, 160)
        c.rect(19, 70, 12, 140, "#b0bec5", OUTLINE, 3, r=3)
        c.rect(0, 58, 50, 14, BERRY, OUTLINE, 4, r=6)
        c.rect(8, 196, 34, 14, shade(BERRY, 0.8), OUTLINE, 3, r=3)
    else:  # the medicine that fills as the plunger is worked; also the plunger's grab box
        c = canvas(40, 100)
        c.rect(2, 0, 36, 100, c.linear([(0, "#69f0ae"), (1, "#b9f6ca")]), None, 0, r=4, extra=' opacity="0.85"')
    return c


def hint(kind):
    c = canvas(220, 220)
    colour = {"torch": SUN, "pluck": LEAF, "inject": SKY, "drop": MINT, "band": "#f8bbd0"}[kind]
    hint_card(c, 220, 220, colour)
    mini_nose(c, 80, 96, 1.3)
    if kind == "torch":
        c.path("M120,150 L80,80 L60,110Z", "#fff59d", None, 0, ' opacity="0.8"')
        t = Canvas(220, 100)
        torch_shape(t)
        c.add(f'<g transform="translate(214,124) rotate(150) scale(0.45)">{"".join(t.body)}</g>')
    elif kind == "pluck":
        germ(c, 64, 80, 14, GERM_COLOURS[0], "laugh")
        t = tweezers(True)
        c.add(f'<g transform="translate(140,40) rotate(20) scale(0.5)">{"".join(t.body)}</g>')
        arrow(c, 100, 60, 176, 40)
    elif kind == "inject":
        c.circle(64, 112, 9, "#d8343f", OUTLINE, 2)
        for n in (3, 1, 2):  # the parts share the syringe's own frame, so they stack as they are
            p = syringe_part(n)
            c.defs.extend(p.defs)
            c.add(f'<g transform="translate(150,30) rotate(35) scale(0.6)">{"".join(p.body)}</g>')
        arrow(c, 160, 170, 90, 120)
    elif kind == "drop":
        d = Canvas(80, 200)
        dropper_shape(d)
        c.add(f'<g transform="translate(56,132) scale(0.4)">{"".join(d.body)}</g>')
        c.path("M78,128 C72,118 72,112 78,106 C84,112 84,118 78,128Z", "#4fc3f7", OUTLINE, 2)
    else:
        b = bandage(0)
        c.add(f'<g transform="translate(70,160) rotate(-60) scale(0.6)">{"".join(b.body)}</g>')
        arrow(c, 180, 40, 110, 100)
    return c


def images():
    for i in range(6):
        yield f"Germ{i + 1}.png", f"phase two: laughing germ {i + 1} in a nostril", germ_image(i)
    yield "tourch1.png", "torch tool", torch()
    yield "tourch_shadow.png", "torch's shadow on the tray", torch_shadow()
    yield "tourch2.png", "torch shining into a nostril", lit_torch()
    yield "tourch_hint.png", "ghost torch showing where to shine", torch_outline()
    yield "Injury5.png", "torch target box (hidden)", torch_target()
    yield "Plucker-Open.png", "tweezers, open", tweezers(False)
    yield "Plucker-Close.png", "tweezers, closed on a germ", tweezers(True)
    yield "Dropper1.png", "dropper tool", dropper()
    yield "Dropper_Shadow.png", "ghost dropper showing where to hold it", dropper(True)
    yield "drop.png", "a drop from the dropper", water_drop()
    yield "tool_bandage1.png", "bandage box tool", tool_bandage()
    yield "tool_bandage2.png", "second bandage box tool (kept hidden)", tool_bandage(True)
    yield "Bandage_Tray.png", "pop-up box of bandages", bandage_tray()
    for i in range(11):
        yield f"Bandage{i + 1}.png", f"bandage {i + 1} (in the box and on the nose)", bandage(i)
    for n in range(1, 5):
        yield (
            f"Injection_part{n}.png",
            f"syringe part {n} ({['barrel', 'glass and needle', 'plunger', 'medicine; plunger grab box'][n - 1]})",
            syringe_part(n),
        )
    yield "Flash-Light-Use-Hint.png", "hint: shine the torch into the nose", hint("torch")
    yield "Pluckr-Use-To-Guams-Dead.png", "hint: pluck the germs", hint("pluck")
    yield "Injection-Use-Hint.png", "hint: treat the cuts with the syringe", hint("inject")
    yield "Droper-Use-Hint.png", "hint: give the drops", hint("drop")
    yield "Banded-Use-Hint.png", "hint: put on a bandage", hint("band")
