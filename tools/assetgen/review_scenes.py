"""The screens as they look when they open (and a few moments of play), put together from the
pack with the screens' own placements, for review."""

UNI = ((320 / 768 + 480 / 1024) / 2) / (320 / 768), ((320 / 768 + 480 / 1024) / 2) / (480 / 1024)
TOOL = (0.9, 0.9)
BG = (1, 1 + 0.4 * 1024 / 480)


def _frame(p, share_x=100, menus_x=125):
    p.put("Next-UI.png", 650, 850).put("Back-UI.png", 650, 750).put("Share-UI.png", share_x, 850, UNI)
    for n in ("Menu-UI.png", "Home-UI.png", "Sound-On-UI.png"):
        p.put(n, menus_x, 850)
    p.put("setting-Ui.png", menus_x, 850, UNI)


def _nose(p):
    for n, x in (("big-nose.png", 380), ("left_part_of_nose.png", 320), ("right_part_of_nose.png", 440)):
        p.put(n, x, 365)


def title(Page, pack):
    p = Page(pack)
    p.put("Main_screen_bg.png", 384, 512).put("Title_English.png", 384, 650, UNI).put("Main_screen_lamp2.png", 600, 700)
    p.put("Sound-On-UI.png", 110, 800, UNI).put("play.png", 384, 250, UNI)
    p.put("tree1.png", 0, 1100).put("tree1.png", 768, 1100)
    return p


def alert(Page, pack):
    p = title(Page, pack)
    # the alert is scaled by 0.5 and centred: its own pixels are window points, twice page units
    k = 0.5 * 768 / 320
    p.put("alertbg.png", 384, 512, (k, k * 320 / 768 * 1024 / 480), alpha=0.5)
    p.put("alert_body.png", 384, 512, (k, k * (1024 / 480) / (768 / 320)))
    return p


def phase1(Page, pack, figure, n, step):
    p = Page(pack)
    p.put("Phase1_BG.png", 384, 512, BG)
    figure(p, n)
    _nose(p)
    for name, x, y, rot in (
        ("Injury1.png", 350, 370, 0),
        ("Injury2.png", 300, 330, -90),
        ("Injury4.png", 345, 350, 0),
        ("Injury4.png", 320, 380, 0),
        ("Injury4.png", 280, 340, 0),
        ("Injury1.png", 470, 350, 0),
        ("Injury2.png", 450, 400, 0),
        ("Injury4.png", 450, 370, 0),
        ("Injury4.png", 480, 365, 0),
    ):
        p.put(name, x, y, rot=rot)
    for name, x, y in (
        ("Left_hair3.png", 335, 390),
        ("Left_hair1.png", 340, 335),
        ("Left_hair6.png", 365, 350),
        ("Left_hair5.png", 285, 390),
        ("Left_hair5.png", 290, 340),
        ("Left_hair2.png", 440, 325),
        ("Left_hair3.png", 480, 400),
        ("Left_hair1.png", 475, 345),
        ("Left_hair6.png", 410, 365),
    ):
        p.put(name, x, y)
    p.put("SWELL.png", 340, 470).put("INJURY_on_nose.png", 405, 455)
    p.put("left-side-yellow-part.png", 318, 365).put("right-side-yellow-part.png", 448, 365)
    p.put("left-side-nose-dirt.png", 305, 305, anchor=(0.5, 0)).put(
        "right-side-nose-dirt.png", 480, 255, anchor=(0.8, 0)
    )
    p.put("nose-machin_1.png", 170, 410).put("nose-machin_2.png", 600, 415)
    if step >= 3:
        p.put("blood.png", 345, 340, UNI, anchor=(0.4, 1)).put("blood.png", 435, 335, UNI, anchor=(0.4, 1), flip_x=True)
    p.put("Panel.png", 384, 20)
    p.put("nose-durt-sucker-shedow.png", 80, -90, TOOL).put("nose-durt-sucker.png", 15, -280, TOOL)
    p.put("cigler1_shedow.png", 265, 60, TOOL).put("cigler1.png", 250, 55, TOOL).put("tissue-box.png", 450, 55, TOOL)
    p.put("nose-bird_shadow2.png", 655, 55, TOOL).put("nose-bird_shadow1.png", 655, 55, TOOL)
    p.put("nose-bird2.png", 650, 60, TOOL).put("nose-bird1.png", 650, 60, TOOL)
    if step == 0:
        for x in (100, 650):
            p.put("lamp_stand.png", x, 225).put("lamp.png", x, 270)
        p.put("indication_hand.png", 100, 400)
    else:
        p.put("nose-durt-sucker-Hint.png", 630, 600, UNI).put("indication_hand.png", 290, 450)
        p.put("PLATE_with_hand.png", 600, 150)
    _frame(p)
    return p


def phase2(Page, pack, figure, n, step):
    p = Page(pack)
    p.put("Phase1_BG.png", 384, 512, BG)
    figure(p, n)
    # the nose layer is drawn 1.1 times larger about the page centre
    nose = []
    for name, x, y in (
        ("big-nose.png", 380, 365),
        ("left_part_of_nose.png", 320, 365),
        ("right_part_of_nose.png", 440, 365),
        ("Injury1.png", 350, 370),
        ("Injury4.png", 345, 350),
        ("Injury4.png", 320, 380),
        ("Injury4.png", 280, 340),
        ("Injury1.png", 470, 350),
        ("Injury2.png", 450, 400),
        ("Injury4.png", 450, 370),
        ("Injury4.png", 480, 365),
        ("SWELL.png", 340, 470),
        ("INJURY_on_nose.png", 405, 455),
        ("nose-machin_1.png", 170, 410),
        ("nose-machin_2.png", 600, 415),
    ):
        nose.append((name, 384 + (x - 384) * 1.1, 512 + (y - 512) * 1.1))
    for name, x, y in nose:
        p.put(name, x, y, (1.1, 1.1))
    p.put("Injury2.png", 384 + (300 - 384) * 1.1, 512 + (330 - 512) * 1.1, (1.1, 1.1), rot=-90)
    p.put("Panel.png", 384, 20)
    if step == 0:
        p.put("Flash-Light-Use-Hint.png", 630, 600, UNI)
        for i, (x, y) in enumerate(((292, 332), (340, 350), (275, 370))):
            p.put(f"Germ{i + 1}.png", x, y)
        p.put("tourch2.png", 190, 325)
    if step == 7:
        p.put("Bandage5.png", 410, 450, rot=60)
    p.put("tourch_shadow.png", 115, 40, TOOL).put("tourch1.png", 100, 50, TOOL).put("Plucker-Open.png", 235, 70, TOOL)
    p.put("Dropper1.png", 480, 60).put("tool_bandage1.png", 640, 50)
    for name, x, y in (
        ("Injection_part3.png", 375, 70),
        ("Injection_part1.png", 375, 60),
        ("Injection_part2.png", 375, 60),
    ):
        p.put(name, x, y)
    p.put("PLATE_with_hand.png", 150, 150, flip_x=True)
    if step == 6:
        p.put("Bandage_Tray.png", 384, 512)
        rows = ((650, (140, 300, 460, 620)), (500, (220, 380, 540)), (350, (140, 300, 460, 620)))
        k = 1
        for y, xs in rows:
            for x in xs:
                p.put(f"Bandage{k}.png", x, y)
                k += 1
    _frame(p, share_x=100000, menus_x=130)
    return p


def phase3(Page, pack, glass_at, lifted=False):
    p = Page(pack)
    p.put("Phse3_Backgrounds.png", 384, 512, BG)
    for i, (x, y) in enumerate(((450, 950), (80, 650), (500, 700), (650, 400))):
        p.put(f"phs3_Hair ({i + 1}).png", x, y)
    gx, gy = glass_at
    shown = []
    things = [
        ("phs3_INJURY 1.png", 100, 600),
        ("phs3_INJURY 2.png", 650, 350),
        ("Drial_Dust-1.png", 350, 510),
        ("Drial_Dust-2.png", 280, 650),
        ("Drial_Dust-3.png", 450, 230),
        ("Cotton_Dust 3 (1).png", 80, 550),
        ("Cotton_Dust 3 (2).png", 300, 250),
        ("Cotton_Dust 2 (1).png", 450, 400),
        ("Cotton_Dust 2 (2).png", 300, 550),
        ("Cotton_Dust 2 (3).png", 550, 350),
        ("phs3_Swell - 1.png", 580, 630),
        ("phs3_Swell - 2.png", 680, 500),
        ("Germ_1_anim_1.png", 100, 730),
        ("Germ_2_anim_1.png", 380, 780),
        ("Germ_3_anim_2.png", 500, 500),
        ("Germ_4_anim_1.png", 100, 280),
        ("Germ_5_anim_2.png", 600, 250),
    ]
    for name, x, y in things:
        if lifted or (abs(x - gx) < 180 and abs(y - gy) < 170):
            shown.append((name, x, y))
    for name, x, y in shown:
        p.put(name, x, y)
    if not lifted:
        p.put("BLACKPART.png", gx, gy).put("Glass.png", gx, gy)
        p.put("Round-Part-1.png", 600, 830).put("Round-Part-2.png", 600, 830)
    p.put("Panel.png", 384, 20).put("Drial-Use.png", 40, -450, (0.8, 0.8)).put("cotton_Bottle.png", 200, 55)
    p.put("cotton_1.png", 250, 20).put("Laser.png", 550, -545).put("Tube-Use.png", 680, 60)
    for name, x, y in (
        ("Injection_part3.png", 525, 60),
        ("Injection_part1.png", 525, 50),
        ("Injection_part2.png", 525, 50),
    ):
        p.put(name, x, y)
    p.put("phs3-Hint-Drial-To-Clean-Dust.png", 130, 850, UNI)
    p.put("Back-UI.png", 650, 600)
    for n in ("Menu-UI.png", "Home-UI.png", "Sound-On-UI.png"):
        p.put(n, 125, 850)
    p.put("setting-Ui.png", 125, 850, UNI)
    return p


def scenes(pack, Page, figure):
    yield "title.png", title(Page, pack), 1.0
    yield "alert.png", alert(Page, pack), 1.0
    yield "phase1-start.png", phase1(Page, pack, figure, 1, 0), 0.9
    yield "phase1-bleeding.png", phase1(Page, pack, figure, 3, 3), 0.9
    yield "phase2-germs.png", phase2(Page, pack, figure, 2, 0), 0.9
    yield "phase2-bandages.png", phase2(Page, pack, figure, 4, 6), 0.9
    yield "phase2-bandage-on.png", phase2(Page, pack, figure, 1, 7), 0.9
    yield "phase3-start.png", phase3(Page, pack, (384, 512)), 0.9
    yield "phase3-corner.png", phase3(Page, pack, (0, 150)), 0.9
    yield "phase3-lifted.png", phase3(Page, pack, (384, 512), lifted=True), 0.9
