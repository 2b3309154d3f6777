"""The four patients, as the separate part images the screens assemble.

Each part is drawn at its real place on the 768 x 1024 page and its image is the window of the
page around the point where the screen puts it, so the parts line up by construction. Two
figures exist: the small one of the selection screen and the big face of the treatment screens.
The selection screen shares one face and one body image among all patients, so each patient's
own skin comes with the eye part (face) and the dress part (neck and hands), drawn over them.
"""

from dataclasses import dataclass

from assetgen.art.style import WHITE, gloss
from assetgen.svgkit import OUTLINE, Canvas, shade


@dataclass
class Patient:
    name: str
    skin: str
    hair: str
    eyes: str
    dress: str
    style: str  # hair style
    girl: bool
    freckles: bool = False


PATIENTS = {
    1: Patient("kyla", "#f8cfa9", "#e2712f", "#3fa34d", "#f48fb1", "pigtails", True, True),
    2: Patient("brian", "#b07045", "#2b1b12", "#5a3516", "#42a5f5", "curly", False),
    3: Patient("ria", "#74462a", "#20120b", "#3b2212", "#ffc53d", "long", True),
    4: Patient("jacob", "#ffe4cd", "#f2c24a", "#3d8fe0", "#62b86a", "spiky", False, True),
}


@dataclass
class Geometry:
    face: tuple
    rx: float
    ry: float
    ears: tuple
    ear_r: tuple
    eyes: tuple
    eye_r: tuple
    pupils: tuple
    pupil_r: float
    brow_y: float
    nose: tuple
    mouth: tuple
    s: float  # line and detail scale


SEL = Geometry(
    face=(384, 632),
    rx=136,
    ry=158,
    ears=((250, 585), (515, 585)),
    ear_r=(26, 36),
    eyes=((331, 630), (437, 630)),
    eye_r=(27, 31),
    pupils=((331, 626), (437, 626)),
    pupil_r=14,
    brow_y=676,
    nose=(384, 586),
    mouth=(384, 530),
    s=1.0,
)
TRT = Geometry(
    face=(380, 505),
    rx=272,
    ry=360,
    ears=((80, 450), (675, 450)),
    ear_r=(48, 78),
    eyes=((255, 515), (500, 515)),
    eye_r=(62, 70),
    pupils=((255, 510), (500, 510)),
    pupil_r=34,
    brow_y=608,
    nose=(380, 330),
    mouth=(378, 208),
    s=2.0,
)


def _face_path(g):
    cx, cy = g.face
    rx, ry = g.rx, g.ry
    return (
        f"M{cx - rx},{cy + ry * 0.2} C{cx - rx},{cy + ry * 1.02} {cx + rx},{cy + ry * 1.02} {cx + rx},{cy + ry * 0.2} "
        f"C{cx + rx},{cy - ry * 0.55} {cx + rx * 0.45},{cy - ry} {cx},{cy - ry} "
        f"C{cx - rx * 0.45},{cy - ry} {cx - rx},{cy - ry * 0.55} {cx - rx},{cy + ry * 0.2}Z"
    )


def draw_face(c, g, skin, cheeks=True):
    c.path(
        _face_path(g),
        c.radial([(0, shade(skin, 1.08)), (0.75, skin), (1, shade(skin, 0.9))], cx=0.45, cy=0.6, r=0.7),
        OUTLINE,
        5 * g.s,
    )
    if cheeks:
        for ex, ey in g.eyes:
            c.ellipse(
                ex + (ex - g.face[0]) * 0.15,
                ey - g.eye_r[1] * 1.5,
                g.eye_r[0] * 0.8,
                g.eye_r[1] * 0.45,
                "#ff8a80",
                None,
                0,
                ' opacity="0.35"',
            )


def draw_freckles(c, g):
    for ex, ey in g.eyes:
        for dx, dy in ((-0.5, 0), (0, -0.25), (0.5, 0.05), (0.2, 0.3)):
            c.circle(
                ex + dx * g.eye_r[0],
                ey - g.eye_r[1] * 1.55 + dy * g.eye_r[1],
                2.6 * g.s,
                "#c0763f",
                None,
                0,
                ' opacity="0.7"',
            )


def draw_ear(c, g, side, skin):
    ex, ey = g.ears[side]
    rx, ry = g.ear_r
    c.ellipse(ex, ey, rx, ry, skin, OUTLINE, 5 * g.s)
    c.path(
        f"M{ex + (rx * 0.3 if side == 0 else -rx * 0.3)},{ey + ry * 0.5} q{(-rx * 0.5 if side == 0 else rx * 0.5)},{-ry * 0.4} 0,{-ry}",
        "none",
        shade(skin, 0.75),
        4 * g.s,
    )


def draw_eye_whites(c, g):
    for ex, ey in g.eyes:
        c.ellipse(ex, ey, g.eye_r[0], g.eye_r[1], WHITE, OUTLINE, 4 * g.s)


def draw_pupils(c, g, colour):
    for px, py in g.pupils:
        c.circle(px, py, g.pupil_r, c.radial([(0, shade(colour, 1.3)), (1, shade(colour, 0.8))]), OUTLINE, 2.5 * g.s)
        c.circle(px, py, g.pupil_r * 0.5, "#2a1a12", None, 0)
        c.circle(px + g.pupil_r * 0.35, py + g.pupil_r * 0.35, g.pupil_r * 0.28, WHITE, None, 0)


def draw_lids(c, g, closed, skin):
    for _i, (ex, ey) in enumerate(g.eyes):
        rx, ry = g.eye_r
        side = -1 if ex < g.face[0] else 1
        if closed:
            c.ellipse(ex, ey, rx + 1.5 * g.s, ry + 1.5 * g.s, skin, OUTLINE, 4 * g.s)
            c.path(
                f"M{ex - rx * 0.85},{ey - ry * 0.05} Q{ex},{ey - ry * 0.55} {ex + rx * 0.85},{ey - ry * 0.05}",
                "none",
                OUTLINE,
                5 * g.s,
            )
            continue
        c.path(
            f"M{ex - rx * 1.02},{ey + ry * 0.1} Q{ex - rx * 0.9},{ey + ry * 1.05} {ex},{ey + ry * 1.05} "
            f"Q{ex + rx * 0.9},{ey + ry * 1.05} {ex + rx * 1.02},{ey + ry * 0.1}",
            "none",
            OUTLINE,
            6 * g.s,
        )
        for k in (0.35, 0.7):
            x = ex + side * rx * k
            c.line(x, ey + ry * (1.0 - k * 0.3), x + side * rx * 0.22, ey + ry * (1.25 - k * 0.3), OUTLINE, 4 * g.s)


def draw_brow(c, g, i, colour):
    ex, _ = g.eyes[i]
    rx = g.eye_r[0]
    y = g.brow_y
    c.path(
        f"M{ex - rx * 0.8},{y - 4 * g.s} Q{ex},{y + 12 * g.s} {ex + rx * 0.8},{y - 4 * g.s}", "none", colour, 9 * g.s
    )


def draw_brow_mood(c, g, i, colour, mood):
    """A brow that tells how the patient feels: "worried" lifts its inner end, "happy" arches it
    high; anything else is the plain brow."""
    if mood not in ("worried", "happy"):
        return draw_brow(c, g, i, colour)
    ex, _ = g.eyes[i]
    rx = g.eye_r[0]
    # A little lower than the plain brow, so that the lifted ends stay inside its picture.
    y = g.brow_y - 10 * g.s
    inner = 1 if i == 0 else -1  # toward the middle of the face
    if mood == "worried":
        outer_x, inner_x = ex - inner * rx * 0.8, ex + inner * rx * 0.8
        c.path(f"M{outer_x},{y - 8 * g.s} Q{ex},{y - 2 * g.s} {inner_x},{y + 14 * g.s}", "none", colour, 9 * g.s)
    else:
        # Raised and round: as high as the plain brow goes, and more arched.
        y = g.brow_y
        c.path(
            f"M{ex - rx * 0.85},{y - 8 * g.s} Q{ex},{y + 16 * g.s} {ex + rx * 0.85},{y - 8 * g.s}",
            "none",
            colour,
            9 * g.s,
        )


def draw_small_nose(c, g, skin):
    nx, ny = g.nose
    s = g.s
    c.path(
        f"M{nx - 20 * s},{ny - 6 * s} C{nx - 24 * s},{ny + 14 * s} {nx - 6 * s},{ny + 26 * s} {nx},{ny + 30 * s} "
        f"C{nx + 6 * s},{ny + 26 * s} {nx + 24 * s},{ny + 14 * s} {nx + 20 * s},{ny - 6 * s} "
        f"C{nx + 12 * s},{ny - 16 * s} {nx - 12 * s},{ny - 16 * s} {nx - 20 * s},{ny - 6 * s}Z",
        shade(skin, 0.95),
        OUTLINE,
        4 * s,
    )
    gloss(c, nx - 6 * s, ny + 10 * s, 6 * s, 4 * s, 0.5)


def draw_mouth(c, g, kind):
    mx, my = g.mouth
    s = g.s
    w = 32 * s
    if kind == "happy":
        c.path(
            f"M{mx - w},{my + 6 * s} Q{mx},{my - 34 * s} {mx + w},{my + 6 * s} Q{mx},{my - 6 * s} {mx - w},{my + 6 * s}Z",
            "#b8323f",
            OUTLINE,
            4 * s,
        )
        c.path(
            f"M{mx - w * 0.55},{my - 4 * s} Q{mx},{my + 2 * s} {mx + w * 0.55},{my - 4 * s} L{mx + w * 0.5},{my - 1 * s} "
            f"Q{mx},{my + 6 * s} {mx - w * 0.5},{my - 1 * s}Z",
            WHITE,
            None,
            0,
        )
        c.ellipse(mx, my - 16 * s, w * 0.35, 6 * s, "#ff8fa3", None, 0)
    elif kind == "worried":
        # A small wobbly frown.
        c.path(
            f"M{mx - w * 0.7},{my - 8 * s} Q{mx - w * 0.35},{my + 10 * s} {mx},{my + 6 * s} "
            f"Q{mx + w * 0.35},{my + 10 * s} {mx + w * 0.7},{my - 8 * s}",
            "none",
            OUTLINE,
            6 * s,
        )
    elif kind == "relieved":
        # A soft closed smile with a touch of cheek.
        c.path(f"M{mx - w * 0.9},{my + 8 * s} Q{mx},{my - 22 * s} {mx + w * 0.9},{my + 8 * s}", "none", OUTLINE, 6 * s)
        for side in (-1, 1):
            c.ellipse(mx + side * w * 1.1, my + 10 * s, 8 * s, 5 * s, "#f4a3a8", None, 0, ' opacity="0.8"')
    elif kind == "ooh":
        c.ellipse(mx, my, w * 0.55, 22 * s, "#a22a38", OUTLINE, 4 * s)
        c.ellipse(mx, my - 10 * s, w * 0.3, 7 * s, "#ff8fa3", None, 0)
    else:
        c.path(f"M{mx - w * 0.8},{my + 4 * s} Q{mx},{my - 18 * s} {mx + w * 0.8},{my + 4 * s}", "none", OUTLINE, 6 * s)


# -- hair -------------------------------------------------------------------------------------
def draw_front_hair(c, g, p):
    cx, cy = g.face
    rx, ry = g.rx, g.ry
    s = g.s
    col = p.hair
    fill = c.linear([(0, shade(col, 0.85)), (1, shade(col, 1.15))])
    top = cy + ry * 1.04
    line = cy + ry * 0.48  # the fringe's lower edge
    if p.style == "spiky":
        spikes = []
        n = 7
        for i in range(n + 1):
            x = cx - rx * 1.02 + i * (2.04 * rx / n)
            spikes.append((x, line + (0 if i % 2 else 30 * s)))
            if i < n:
                spikes.append((x + rx / n, line - 18 * s))
        outline = [(cx - rx * 1.03, cy + ry * 0.25)] + spikes + [(cx + rx * 1.03, cy + ry * 0.25)]
        crown = [
            (cx + rx * 0.9, top - 10 * s),
            (cx + rx * 0.4, top + 40 * s),
            (cx, top + 20 * s),
            (cx - rx * 0.4, top + 44 * s),
            (cx - rx * 0.9, top - 10 * s),
        ]
        c.poly(outline + crown, fill, OUTLINE, 5 * s)
        return
    if p.style == "curly":
        bumps = 9
        for i in range(bumps):
            t = i / (bumps - 1)
            x = cx - rx * 0.98 + t * 1.96 * rx
            y = line + 24 * s + (1 - (2 * t - 1) ** 2) * 50 * s + ry * 0.1
            c.circle(x, y, 44 * s, shade(col, 1.1), OUTLINE, 5 * s)
        c.path(
            f"M{cx - rx * 1.02},{cy + ry * 0.3} C{cx - rx},{top + 40 * s} {cx + rx},{top + 40 * s} {cx + rx * 1.02},{cy + ry * 0.3} "
            f"Q{cx},{line + 90 * s} {cx - rx * 1.02},{cy + ry * 0.3}Z",
            fill,
            OUTLINE,
            5 * s,
        )
        for i in range(6):
            x = cx - rx * 0.7 + i * rx * 0.28
            c.circle(x, top - 30 * s - (i % 2) * 20 * s, 30 * s, shade(col, 1.2), OUTLINE, 4 * s)
        return
    # pigtails and long hair share a soft rounded fringe; long hair has a middle parting
    part = p.style == "long"
    c.path(
        f"M{cx - rx * 1.04},{cy + ry * 0.1} C{cx - rx * 1.1},{top + 30 * s} {cx + rx * 1.1},{top + 30 * s} {cx + rx * 1.04},{cy + ry * 0.1} "
        f"C{cx + rx * 0.95},{line} {cx + rx * 0.6},{line - 10 * s} {cx + rx * 0.4},{line + 10 * s} "
        + (
            f"Q{cx + rx * 0.15},{line + 40 * s} {cx},{line + ry * 0.3} Q{cx - rx * 0.15},{line + 40 * s} {cx - rx * 0.4},{line + 10 * s} "
            if part
            else f"Q{cx + rx * 0.2},{line - 30 * s} {cx},{line + 10 * s} Q{cx - rx * 0.2},{line - 30 * s} {cx - rx * 0.4},{line + 10 * s} "
        )
        + f"C{cx - rx * 0.6},{line - 10 * s} {cx - rx * 0.95},{line} {cx - rx * 1.04},{cy + ry * 0.1}Z",
        fill,
        OUTLINE,
        5 * s,
    )
    gloss(c, cx - rx * 0.35, top - 40 * s, rx * 0.25, 12 * s, 0.35)
    if part:  # a headband
        c.path(
            f"M{cx - rx * 0.98},{cy + ry * 0.55} Q{cx},{top + 10 * s} {cx + rx * 0.98},{cy + ry * 0.55}",
            "none",
            OUTLINE,
            20 * s,
        )
        c.path(
            f"M{cx - rx * 0.98},{cy + ry * 0.55} Q{cx},{top + 10 * s} {cx + rx * 0.98},{cy + ry * 0.55}",
            "none",
            "#b36bd6",
            13 * s,
        )
    else:  # a bow on top
        bx, by = cx + rx * 0.55, top - 30 * s
        c.poly([(bx, by), (bx - 40 * s, by + 26 * s), (bx - 40 * s, by - 26 * s)], "#ff5c8a", OUTLINE, 4 * s)
        c.poly([(bx, by), (bx + 40 * s, by + 26 * s), (bx + 40 * s, by - 26 * s)], "#ff5c8a", OUTLINE, 4 * s)
        c.circle(bx, by, 11 * s, "#ff85a8", OUTLINE, 4 * s)


def _below(centre, radius, limit):
    """An ellipse's centre and vertical radius, brought down so its top stays at limit or under
    while its bottom stays where it was."""
    if limit is None or centre + radius <= limit:
        return centre, radius
    bottom = centre - radius
    return (bottom + limit) / 2, (limit - bottom) / 2


def draw_back_hair(c, g, p, limit=None):
    """limit: the highest page y the hair may reach, so it ends rounded inside its picture."""
    cx, cy = g.face
    rx, ry = g.rx, g.ry
    s = g.s
    col = shade(p.hair, 0.88)
    if p.style == "pigtails":
        for side in (-1, 1):
            x = cx + side * rx * 1.25
            y = cy + ry * 0.05
            c.path(
                f"M{cx + side * rx * 0.8},{cy + ry * 0.55} C{x + side * rx * 0.5},{y + ry * 0.5} {x + side * rx * 0.55},{y - ry * 0.6} "
                f"{x + side * rx * 0.05},{y - ry * 0.85} C{x - side * rx * 0.2},{y - ry * 0.5} {cx + side * rx * 0.9},{y - ry * 0.1} "
                f"{cx + side * rx * 0.8},{cy + ry * 0.55}Z",
                col,
                OUTLINE,
                5 * s,
            )
            c.circle(cx + side * rx * 0.98, cy + ry * 0.5, 16 * s, "#ff5c8a", OUTLINE, 4 * s)
        ey, eh = _below(cy + ry * 0.35, ry * 0.75, limit)
        c.ellipse(cx, ey, rx * 1.05, eh, col, OUTLINE, 5 * s)
    elif p.style == "long":
        rim, crown = cy + ry * 0.4, cy + ry * 1.15  # the crown's curve peaks at 3/4 of the way to its handles
        if limit is not None:
            crown = min(crown, rim + (limit - rim) / 0.75)
        c.path(
            f"M{cx - rx * 1.05},{cy + ry * 0.4} C{cx - rx * 1.5},{cy - ry * 0.4} {cx - rx * 1.35},{cy - ry * 1.05} {cx - rx * 0.8},{cy - ry * 1.15} "
            f"L{cx + rx * 0.8},{cy - ry * 1.15} C{cx + rx * 1.35},{cy - ry * 1.05} {cx + rx * 1.5},{cy - ry * 0.4} {cx + rx * 1.05},{cy + ry * 0.4} "
            f"C{cx + rx},{crown} {cx - rx},{crown} {cx - rx * 1.05},{rim}Z",
            col,
            OUTLINE,
            5 * s,
        )
    else:  # short hair: a little round back of the head
        ey, eh = _below(cy + ry * 0.3, ry * 0.8, limit)
        c.ellipse(cx, ey, rx * 1.07, eh, col, OUTLINE, 5 * s)


# -- body ---------------------------------------------------------------------------------------
def draw_body(c, g, skin, neck_top, shoulder_y):
    cx = g.face[0]
    s = g.s
    c.rect(cx - 38 * s, shoulder_y, 76 * s, neck_top - shoulder_y, skin, OUTLINE, 5 * s)
    c.path(
        f"M{cx - 150 * s},{shoulder_y - 260 * s} L{cx - 150 * s},{shoulder_y - 40 * s} Q{cx - 140 * s},{shoulder_y + 10 * s} {cx - 40 * s},{shoulder_y + 10 * s} "
        f"L{cx + 40 * s},{shoulder_y + 10 * s} Q{cx + 140 * s},{shoulder_y + 10 * s} {cx + 150 * s},{shoulder_y - 40 * s} L{cx + 150 * s},{shoulder_y - 260 * s}Z",
        skin,
        OUTLINE,
        5 * s,
    )


def draw_dress(c, g, p, shoulder_y, hem_y, neck_top):
    cx = g.face[0]
    s = g.s
    top = shoulder_y + 12 * s
    col = p.dress
    fill = c.linear([(0, shade(col, 0.85)), (1, shade(col, 1.1))])
    # neck and hands in the patient's own skin, over the shared body
    c.rect(cx - 38 * s, top - 10 * s, 76 * s, neck_top - top + 10 * s, p.skin, OUTLINE, 5 * s)
    for side in (-1, 1):
        c.circle(cx + side * 150 * s, hem_y + 40 * s, 26 * s, p.skin, OUTLINE, 4 * s)
    if p.girl:
        c.path(
            f"M{cx - 150 * s},{top - 30 * s} Q{cx - 140 * s},{top} {cx - 60 * s},{top} L{cx + 60 * s},{top} Q{cx + 140 * s},{top} {cx + 150 * s},{top - 30 * s} "
            f"L{cx + 175 * s},{hem_y} Q{cx},{hem_y - 30 * s} {cx - 175 * s},{hem_y}Z",
            fill,
            OUTLINE,
            5 * s,
        )
        c.path(f"M{cx - 50 * s},{top} Q{cx},{top - 45 * s} {cx + 50 * s},{top}", WHITE, OUTLINE, 4 * s)
        for i in range(5):
            c.circle(cx - 110 * s + i * 55 * s, (top + hem_y) / 2, 8 * s, WHITE, None, 0, ' opacity="0.8"')
    else:
        c.path(
            f"M{cx - 160 * s},{top - 40 * s} Q{cx - 150 * s},{top} {cx - 60 * s},{top} L{cx + 60 * s},{top} Q{cx + 150 * s},{top} {cx + 160 * s},{top - 40 * s} "
            f"L{cx + 160 * s},{hem_y} L{cx - 160 * s},{hem_y}Z",
            fill,
            OUTLINE,
            5 * s,
        )
        c.poly([(cx - 40 * s, top), (cx, top - 40 * s), (cx + 40 * s, top)], WHITE, OUTLINE, 4 * s)
        c.rect(
            cx - 160 * s, (top + hem_y) / 2 - 14 * s, 320 * s, 28 * s, shade(col, 1.35), None, 0, extra=' opacity="0.9"'
        )
    for side in (-1, 1):  # puffy sleeves on the shoulders
        c.ellipse(cx + side * 138 * s, top - 34 * s, 42 * s, 36 * s, shade(col, 0.95), OUTLINE, 5 * s)


# -- images -------------------------------------------------------------------------------------
def _sel(w, h, cx, cy, draw, sx=1.0, sy=1.0):
    c = Canvas.placed(w, h, cx, cy, sx, sy)
    draw(c)
    return c


UNIFORM = ((320 / 768 + 480 / 1024) / 2) / (320 / 768), ((320 / 768 + 480 / 1024) / 2) / (480 / 1024)


def selection_images():
    g = SEL
    yield (
        "Char1_face_sel_char.png",
        "selection: face base shared by every patient",
        _sel(320, 360, 384, 625, lambda c: draw_face(c, g, "#f2c9a4", cheeks=False)),
    )
    yield (
        "Char1_body_sel_char.png",
        "selection: body shared by every patient",
        _sel(360, 560, 384, 250, lambda c: draw_body(c, g, "#f2c9a4", 480, 392)),
    )
    for n, p in PATIENTS.items():
        if n != 2:
            yield (
                f"Char{n}_Back-Hair.png",
                f"selection: {p.name}'s back hair",
                _sel(460, 520, 384, 515, lambda c, p=p: draw_back_hair(c, g, p)),
            )
        dress_at = 228 if n in (1, 3) else 290
        hem = 250 if p.girl else 262
        yield (
            f"Char{n}-Dress.png",
            f"selection: {p.name}'s clothes with neck and hands",
            _sel(
                420,
                520 if n in (1, 3) else 400,
                384,
                dress_at,
                lambda c, p=p, hem=hem: draw_dress(c, g, p, 392, hem - 40, 484),
            ),
        )
        yield (
            f"Char{n}_EarL.png",
            f"selection: {p.name}'s left ear",
            _sel(80, 100, 250, 585, lambda c, p=p: draw_ear(c, g, 0, p.skin)),
        )
        yield (
            f"Char{n}_EarR.png",
            f"selection: {p.name}'s right ear",
            _sel(80, 100, 515, 585, lambda c, p=p: draw_ear(c, g, 1, p.skin)),
        )

        def whites(c, p=p):
            draw_face(c, g, p.skin)
            if p.freckles:
                draw_freckles(c, g)
            draw_eye_whites(c, g)

        yield (
            f"Char{n}_Eye_whitepart.png",
            f"selection: {p.name}'s face and eye whites",
            _sel(320, 360, 384, 625, whites),
        )
        yield (
            f"Char{n}_Eyeball-2.png",
            f"selection: {p.name}'s eyes (irises)",
            _sel(160, 60, 384, 625, lambda c, p=p: draw_pupils(c, g, p.eyes), *UNIFORM),
        )
        yield (
            f"Char{n}_Eye-Open.png",
            f"selection: {p.name}'s open eyelids (blink frame)",
            _sel(180, 100, 384, 625, lambda c, p=p: draw_lids(c, g, False, p.skin)),
        )
        yield (
            f"Char{n}_Eye-Close.png",
            f"selection: {p.name}'s closed eyelids (blink frame)",
            _sel(180, 100, 384, 625, lambda c, p=p: draw_lids(c, g, True, p.skin)),
        )

        def brows(c, p=p):
            draw_brow(c, g, 0, shade(p.hair, 0.8))
            draw_brow(c, g, 1, shade(p.hair, 0.8))

        yield (f"Char{n}_Eye-Bro.png", f"selection: {p.name}'s eyebrows", _sel(200, 60, 384, 655, brows))
        yield (
            f"Char{n}_Nose_sel_char.png",
            f"selection: {p.name}'s nose",
            _sel(80, 80, 384, 580, lambda c, p=p: draw_small_nose(c, g, p.skin)),
        )
        yield (
            f"Char{n}_Normal_lips.png",
            f"selection: {p.name}'s smile",
            _sel(120, 70, 384, 530, lambda c: draw_mouth(c, g, "smile")),
        )
        yield (
            f"Char{n}_Happy_lips.png",
            f"selection: {p.name}'s big happy smile",
            _sel(120, 70, 384, 530, lambda c: draw_mouth(c, g, "happy")),
        )
        yield (
            f"Char{n}_Top-Hair.png",
            f"selection: {p.name}'s hair",
            _sel(360, 340, 384, 685, lambda c, p=p: draw_front_hair(c, g, p)),
        )


def treatment_images():
    g = TRT
    yield (
        "char1_body.png",
        "treatment: body shared by every patient",
        _sel(700, 1040, 384, -320, lambda c: draw_body(c, g, "#f2c9a4", 180, -40)),
    )
    for n, p in PATIENTS.items():
        if n != 2:
            yield (
                f"Back-Hair-{n}.png",
                f"treatment: {p.name}'s back hair",
                _sel(860, 900, 375, 330, lambda c, p=p: draw_back_hair(c, g, p, limit=330 + 450 - 8 * g.s)),
            )
        dress_at = -370 if n in (1, 3) else -230
        yield (
            f"Dress{n}.png",
            f"treatment: {p.name}'s clothes with neck",
            _sel(720, 1080 if n in (1, 3) else 800, 385, dress_at, lambda c, p=p: draw_dress(c, g, p, -40, -480, 170)),
        )
        yield (
            f"char{n}_ear_L.png",
            f"treatment: {p.name}'s left ear",
            _sel(120, 170, 80, 450, lambda c, p=p: draw_ear(c, g, 0, p.skin)),
        )
        yield (
            f"char{n}_ear_R.png",
            f"treatment: {p.name}'s right ear",
            _sel(120, 170, 675, 450, lambda c, p=p: draw_ear(c, g, 1, p.skin)),
        )

        def face(c, p=p):
            draw_face(c, g, p.skin)
            if p.freckles:
                draw_freckles(c, g)

        yield (f"char{n}_face.png", f"treatment: {p.name}'s face", _sel(570, 740, 384, 512, face))
        for i, side in enumerate("LR"):
            ex, ey = g.eyes[i]
            px, py = g.pupils[i]
            lid = ((250, 510), (505, 510))[i]
            brow = ((250, 570), (505, 570))[i]
            yield (
                f"char{n}_white_part_{side}.png",
                f"treatment: {p.name}'s eye white ({side})",
                _sel(140, 156, ex, ey, draw_eye_whites_one(g, i)),
            )
            yield (
                f"char{n}_eyeball_{side}.png",
                f"treatment: {p.name}'s iris ({side}); follows the finger",
                _sel(76, 76, px, py, lambda c, p=p: draw_pupils(c, g, p.eyes)),
            )
            yield (
                f"char{n}_eye_ani_{side}_1.png",
                f"treatment: {p.name}'s eyelid ({side})",
                _sel(
                    180,
                    190,
                    *lid,
                    lambda c, p=p, i=i: _one_eye(c, g, i, lambda cc, gg: draw_lids(cc, gg, False, p.skin)),
                ),
            )
            yield (
                f"char{n}_eyebrow_{side}_5.png",
                f"treatment: {p.name}'s eyebrow ({side})",
                _sel(150, 120, *brow, lambda c, p=p, i=i: draw_brow(c, g, i, shade(p.hair, 0.8))),
            )
        yield (
            f"char{n}_lips_14.png",
            f"treatment: {p.name}'s mouth",
            _sel(200, 240, 375, 290, lambda c: draw_mouth(c, g, "ooh")),
        )
        yield from mood_images(n, p)
        yield (
            f"Front-Hair-{n}.png",
            f"treatment: {p.name}'s hair",
            _sel(720, 660, 375, 680, lambda c, p=p: draw_front_hair(c, g, p)),
        )


MOODS = {
    "worried": "worried mouth and brows, before a step is done",
    "relieved": "short relieved smile after a step",
    "happy": "happy face once the work is done",
}


def mood_images(n, p):
    """The mouth and brows the treatment screens swap in as the patient feels better."""
    g = TRT
    for mood, why in MOODS.items():
        yield (
            f"char{n}_lips_{mood}.png",
            f"treatment: {p.name}'s mouth, {why}",
            _sel(200, 240, 375, 290, lambda c, mood=mood: draw_mouth(c, g, mood)),
        )
        for i, side in enumerate("LR"):
            brow = ((250, 570), (505, 570))[i]
            yield (
                f"char{n}_eyebrow_{side}_{mood}.png",
                f"treatment: {p.name}'s eyebrow ({side}), {why}",
                _sel(
                    150,
                    120,
                    *brow,
                    lambda c, p=p, i=i, mood=mood: draw_brow_mood(c, g, i, shade(p.hair, 0.8), mood),
                ),
            )


def draw_eye_whites_one(g, i):
    def draw(c):
        ex, ey = g.eyes[i]
        c.ellipse(ex, ey, g.eye_r[0], g.eye_r[1], WHITE, OUTLINE, 4 * g.s)

    return draw


def _one_eye(c, g, i, fn):
    one = Geometry(**{**g.__dict__, "eyes": (g.eyes[i],)})
    fn(c, one)


def portrait(c, patient, x, y, k):
    """The selection-size head of a patient at (x, y), scaled by k (for the cards)."""
    g = SEL
    p = PATIENTS[patient]

    def draw():
        if patient != 2:
            draw_back_hair(c, g, p)
        draw_ear(c, g, 0, p.skin)
        draw_ear(c, g, 1, p.skin)
        draw_face(c, g, p.skin)
        if p.freckles:
            draw_freckles(c, g)
        draw_eye_whites(c, g)
        draw_pupils(c, g, p.eyes)
        draw_lids(c, g, False, p.skin)
        draw_brow(c, g, 0, shade(p.hair, 0.8))
        draw_brow(c, g, 1, shade(p.hair, 0.8))
        draw_small_nose(c, g, p.skin)
        draw_mouth(c, g, "happy")
        draw_front_hair(c, g, p)

    fx, fy = g.face
    c.group(draw, transform=f"translate({x - fx * k},{y - fy * k}) scale({k})")


def images():
    yield from selection_images()
    yield from treatment_images()
