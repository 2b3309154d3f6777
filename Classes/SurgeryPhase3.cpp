#include "SurgeryPhase3.h"

#include <cmath>
#include <span>

#include "DesignSpace.h"
#include "GameRoute.h"
#include "QelAction.h"
#include "QelArray.h"
#include "QelFade.h"
#include "QelFrameAnimation.h"
#include "QelImage.h"
#include "QelLayer.h"
#include "QelMoveActions.h"
#include "QelNavigation.h"
#include "QelParticle.h"
#include "QelRepeat.h"
#include "QelScaleActions.h"
#include "QelSequence.h"
#include "QelSound.h"
#include "QelString.h"
#include "QelTimer.h"
#include "ScreenScene.h"

using namespace engine;

namespace {

constexpr float kParked = 20000;
// Cotton dusts wiped in the current drag carry this opacity until the release disposes of them.
constexpr int kWipedMark = 1;
// The glass moves this many design units a frame.
constexpr float kGlassStep = 4;
constexpr float kGlassLowest = 150;

struct Placed {
    const char* image;
    float x, y;
};

constexpr Placed kHairs[4] = {{"phs3_Hair (1).png", 450, 950},
                              {"phs3_Hair (2).png", 80, 650},
                              {"phs3_Hair (3).png", 500, 700},
                              {"phs3_Hair (4).png", 650, 400}};
constexpr Placed kInjuries[2] = {{"phs3_INJURY 1.png", 100, 600}, {"phs3_INJURY 2.png", 650, 350}};
constexpr Placed kDrillDusts[3] = {
    {"Drial_Dust-1.png", 350, 510}, {"Drial_Dust-2.png", 280, 650}, {"Drial_Dust-3.png", 450, 230}};
constexpr Placed kCottonDusts[5] = {{"Cotton_Dust 3 (1).png", 80, 550},
                                    {"Cotton_Dust 3 (2).png", 300, 250},
                                    {"Cotton_Dust 2 (1).png", 450, 400},
                                    {"Cotton_Dust 2 (2).png", 300, 550},
                                    {"Cotton_Dust 2 (3).png", 550, 350}};
constexpr Placed kSwellings[2] = {{"phs3_Swell - 1.png", 580, 630},
                                  {"phs3_Swell - 2.png", 680, 500}};

struct Germ {
    const char* frames;  // the two pictures' name format
    float x, y;
    Vec2 parked;
    int red, green, blue;  // the blast's tint
};
constexpr Germ kGerms[5] = {
    {"Germ_1_anim_%d.png", 100, 730, {10000, 73000}, 255, 255, 42},
    {"Germ_2_anim_%d.png", 380, 780, {38000, 78000}, 102, 178, 255},
    {"Germ_3_anim_%d.png", 500, 500, {50000, 50000}, 255, 102, 178},
    {"Germ_4_anim_%d.png", 100, 280, {10000, 28000}, 0, 191, 255},
    {"Germ_5_anim_%d.png", 600, 250, {65000, 25000}, 178, 34, 34},
};

constexpr const char* kHints[6] = {nullptr,
                                   "phs3-Hint-Drial-To-Clean-Dust.png",
                                   "phs3-Hint-cotton-To-Cean-Dust.png",
                                   "phs3-Hint-Laser-To-Kill-Germs.png",
                                   "phs3-hint-Injection-To=Clean-Swell.png",
                                   "phs3_hint-Tube-To-Cean-Injury.png"};

bool contains(Node* node, Vec2 p) { return node->boundingBox().containsPoint(p); }

Action* bobForever(float height) {
    return QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
        QelMoveBy::applyMove(0.5f, 0, height), QelMoveBy::applyMove(0.5f, 0, -height), nullptr));
}

Action* fadeAfter(float wait, float fade) {
    return QelSequence::applySequence(QelDelayTime::applyDelayTime(wait),
                                      QelFadeOut::applyFadeOut(fade), nullptr);
}

}  // namespace

Scene* SurgeryPhase3::scene() { return sceneWithScreen<SurgeryPhase3>("SurgeryPhase3"); }

SurgeryPhase3* SurgeryPhase3::create() {
    SurgeryPhase3* layer = makeAutoreleased<SurgeryPhase3>();
    layer->setUp();
    return layer;
}

SurgeryPhase3::SurgeryPhase3() : TreatmentScreen(FrameLayout::phaseThree()) {}

Scene* SurgeryPhase3::previousScene() { return GameRoute::previousBefore(RouteStop::PhaseThree); }

// --- set-up ---

void SurgeryPhase3::setUp() {
    const DesignSpace d = DesignSpace::current();
    setTouchEnabled(true);
    backgroundImage = addSprite("Phse3_Backgrounds.png", 384, 512);
    QelImage::applyScaleY(backgroundImage, d.h + 0.4f);
    addNoseProblems();
    addGerms();
    addGlassAndJoystick();
    addPanelAndTools();
    knobRadius = QelImage::fetchWidth(joystickBase) * 0.5f * d.w;
    knobHome = {d.x(600), d.y(830)};
    QelTimer::QelSchedule(this, &SurgeryPhase3::move_magnifier);
    knobGrabbed = 0;
    addFrame();
}

Sprite* SurgeryPhase3::addSprite(const char* image, float pageX, float pageY, int z, bool hidden) {
    const DesignSpace d = DesignSpace::current();
    Sprite* sprite = QelImage::imageAdd(this, image, d.x(pageX), d.y(pageY));
    QelImage::applyScaleX(sprite, d.w);
    QelImage::applyScaleY(sprite, d.h);
    reorderChild(sprite, z);
    if (hidden) QelImage::applyHidden(sprite, true);
    return sprite;
}

void SurgeryPhase3::addNoseProblems() {
    for (int i = 0; i < 4; ++i)
        hairImages[i] = addSprite(kHairs[i].image, kHairs[i].x, kHairs[i].y);
    for (int i = 0; i < 2; ++i)
        injuryImages[i] = addSprite(kInjuries[i].image, kInjuries[i].x, kInjuries[i].y, 0, true);
    injuryTargets[0] = addSprite("Injury2.png", 10000, 61000, 0, true);
    injuryTargets[1] = addSprite("Injury2.png", 65000, 37000, 0, true);
    for (int i = 0; i < 2; ++i) {
        // A drop hangs from the nozzle and grows from nothing.
        tubeDrops[i] = addSprite("Tube_drop.png", kInjuries[i].x, kInjuries[i].y + 30, 1);
        QelImage::applyScale(tubeDrops[i], 0);
        QelImage::applyAnchorPoint(tubeDrops[i], 0.5f, 1);
    }
    for (int i = 0; i < 3; ++i)
        drillDusts[i] =
            addSprite(kDrillDusts[i].image, kDrillDusts[i].x, kDrillDusts[i].y, 0, true);
    for (Sprite*& target : drillDustTargets) target = addSprite("Injury4.png", kParked, kParked);
    for (int i = 0; i < 5; ++i)
        cottonDusts[i] =
            addSprite(kCottonDusts[i].image, kCottonDusts[i].x, kCottonDusts[i].y, 0, true);
    for (int i = 0; i < 2; ++i)
        swellImages[i] = addSprite(kSwellings[i].image, kSwellings[i].x, kSwellings[i].y, 0, true);
    swellTargets[0] = addSprite("Injury4.png", 58000, 63000, 0, true);
    swellTargets[1] = addSprite("Injury4.png", 68000, 50000, 0, true);
}

void SurgeryPhase3::addGerms() {
    const DesignSpace d = DesignSpace::current();
    for (int i = 0; i < 5; ++i) {
        germImages[i] =
            addSprite(QelString::fetchstring(QelString::stringWithFormat(kGerms[i].frames, 1)),
                      kGerms[i].x, kGerms[i].y);
        QelImage::applyAction(
            germImages[i],
            QelRepeatForever::applyRepeatForever(QelFrameAnimation::applyFrame(
                1.0f,
                QelArray::setObjects(QelString::stringWithFormat(kGerms[i].frames, 2),
                                     QelString::stringWithFormat(kGerms[i].frames, 1), nullptr))));
    }
    for (Sprite* germ : germImages) QelImage::applyAction(germ, bobForever(d.y(20)));
    for (Sprite* germ : germImages) QelImage::applyHidden(germ, true);
    for (int i = 0; i < 5; ++i)
        germTargets[i] = addSprite("Injury4.png", kGerms[i].parked.x, kGerms[i].parked.y, 0, true);
    for (Sprite*& blast : germBlasts) blast = addSprite("germs_blast_1.png", kParked, kParked);
}

void SurgeryPhase3::addGlassAndJoystick() {
    const DesignSpace d = DesignSpace::current();
    blackOverlay = addSprite("BLACKPART.png", 384, 512, 1);
    glassImage = addSprite("Glass.png", 384, 512, 1);
    lensArea = addSprite("phs3_dummy_in_glass.png", 384, 512, 0, true);
    joystickBase = addSprite("Round-Part-1.png", 600, 830, 5);
    joystickKnob = addSprite("Round-Part-2.png", 600, 830, 5);
    const Vec2 pads[4] = {{600, 905}, {540, 830}, {660, 830}, {600, 755}};
    for (int i = 0; i < 4; ++i) {
        joystickPads[i] = addSprite("Injury3.png", pads[i].x, pads[i].y, 5, true);
        QelImage::applyScale(joystickPads[i], d.s);
    }
}

void SurgeryPhase3::addPanelAndTools() {
    const DesignSpace d = DesignSpace::current();
    toolPanel = addSprite("Panel.png", 384, 20, 2);
    drillImage = addSprite("Drial-Use.png", 40, -450, 3);
    QelImage::applyScaleX(drillImage, 0.8f * d.w);
    QelImage::applyScaleY(drillImage, 0.8f * d.h);
    drillButton = addSprite("Drial-Button.png", 80, 80, 3, true);
    cottonBottle = addSprite("cotton_Bottle.png", 200, 55, 3);
    cottonImage = addSprite("cotton_1.png", 250, 20, 3);
    laserImage = addSprite("Laser.png", 550, -545, 3);
    // The beam hangs from the laser's nozzle, in the laser picture's own points.
    laserLight = QelImage::imageAdd(laserImage, "laserlight1.png", -10, 1360);
    QelImage::applyRotation(laserLight, -10);
    laserImage->reorderChild(laserLight, 3);
    QelImage::applyHidden(laserLight, true);
    laserButton = addSprite("Laser-Button.png", 355, 80, 3, true);
    addInjection();
    toolTip = addSprite("Injury4.png", 25, 250, 6, true);
    plungerGrip = addSprite("Injection_part4.png", kParked, kParked, 4, true);
    tubeImage = addSprite("Tube-Use.png", 680, 60, 3);
    hintImage = addSprite(kHints[Drill], 130, 850, 5);
    QelImage::applyScale(hintImage, 0);
    plateImage = addSprite("PLATE_with_hand.png", 1000, 150, 4);
}

void SurgeryPhase3::addInjection() {
    const DesignSpace d = DesignSpace::current();
    injectionHolder = QelLayer::layerAdd(this, 0, 0, 0, 0, d.x(50), d.y(250));
    QelLayer::applyPosition(injectionHolder, d.x(500), d.y(-100));
    reorderChild(injectionHolder, 3);
    const Placed parts[4] = {{"Injection_part3.png", 25, 160},
                             {"Injection_part1.png", 25, 150},
                             {"Injection_part4.png", 25, 200},
                             {"Injection_part2.png", 25, 150}};
    const int partIndex[4] = {2, 0, 3, 1};
    for (int i = 0; i < 4; ++i) {
        Sprite* part =
            QelImage::imageAdd(injectionHolder, parts[i].image, d.x(parts[i].x), d.y(parts[i].y));
        QelImage::applyScaleX(part, d.w);
        QelImage::applyScaleY(part, d.h);
        injectionParts[partIndex[i]] = part;
    }
    // The medicine fills the barrel from nothing as the plunger drains a swelling.
    QelImage::applyAnchorPoint(injectionParts[3], 0.5f, 0.75f);
    QelImage::applyScaleY(injectionParts[3], 0);
}

// --- the magnifier and the joystick ---

void SurgeryPhase3::grabKnob() {
    if (contains(joystickKnob, touchPoint)) knobGrabbed = 1;
}

void SurgeryPhase3::dragKnob() {
    if (!contains(joystickKnob, touchPoint)) {
        knobGrabbed = 0;
        stopJoystickSound();
        return;
    }
    const double dx = double(knobHome.x) - touchPoint.x, dy = double(knobHome.y) - touchPoint.y;
    if (knobGrabbed && dx * dx + dy * dy < std::pow(double(knobRadius), 1.7))
        QelImage::applyPosition(joystickKnob, touchPoint.x,
                                touchPoint.y + 10 * DesignSpace::current().h);
}

void SurgeryPhase3::releaseKnob() {
    knobGrabbed = 0;
    QelImage::applyPosition(joystickKnob, knobHome.x, knobHome.y);
    stopJoystickSound();
}

void SurgeryPhase3::stopJoystickSound() {
    joystickSoundOn = 0;
    QelSound::stopEffect(joystickSoundId);
}

void SurgeryPhase3::move_magnifier(float) {
    const DesignSpace d = DesignSpace::current();
    const Vec2 steps[4] = {{0, kGlassStep * d.h},
                           {-kGlassStep * d.w, 0},
                           {kGlassStep * d.w, 0},
                           {0, -kGlassStep * d.h}};
    int pad = -1;
    for (int candidate : {PadUp, PadDown, PadLeft, PadRight}) {
        if (!overlap(joystickKnob, joystickPads[candidate])) continue;
        pad = candidate;
        break;
    }
    if (pad < 0) {
        stopJoystickSound();
    } else {
        if (joystickSoundOn == 0) {
            joystickSoundId = QelSound::playEffect("Joystick.m4a", true);
            joystickSoundOn = 1;
        }
        moveGlass(steps[pad]);
        clampGlass(pad);
    }
    revealProblems();
}

void SurgeryPhase3::moveGlass(Vec2 step) {
    for (Sprite* part : {glassImage, blackOverlay, lensArea})
        QelImage::applyPosition(part, QelImage::fetchPositionX(part) + step.x,
                                QelImage::fetchPositionY(part) + step.y);
}

void SurgeryPhase3::clampGlass(int pad) {
    const DesignSpace d = DesignSpace::current();
    const float x = QelImage::fetchPositionX(glassImage), y = QelImage::fetchPositionY(glassImage);
    for (Sprite* part : {glassImage, blackOverlay, lensArea}) {
        if (pad == PadUp && y > d.height) QelImage::applyPositionY(part, d.y(1024));
        if (pad == PadDown && y < d.y(kGlassLowest))
            QelImage::applyPositionY(part, d.y(kGlassLowest));
        if (pad == PadLeft && x < 0) QelImage::applyPositionX(part, 0);
        if (pad == PadRight && x > d.width) QelImage::applyPositionX(part, d.x(768));
    }
}

void SurgeryPhase3::revealProblems() {
    // Where a problem's target box stands while the glass shows the problem, and where it
    // waits otherwise (design units).
    struct Row {
        Sprite* picture;
        Sprite* target;
        Vec2 home, parked;
    };
    const Row rows[17] = {
        {germImages[0], germTargets[0], {100, 730}, {10000, 73000}},
        {germImages[1], germTargets[1], {380, 780}, {38000, 78000}},
        {germImages[2], germTargets[2], {500, 500}, {50000, 50000}},
        {germImages[3], germTargets[3], {100, 280}, {10000, 28000}},
        {germImages[4], germTargets[4], {600, 250}, {65000, 25000}},
        {injuryImages[0], injuryTargets[0], {100, 610}, {10000, 61000}},
        {injuryImages[1], injuryTargets[1], {650, 370}, {65000, 37000}},
        {drillDusts[0], drillDustTargets[0], {350, 510}, {35000, 51000}},
        {drillDusts[1], drillDustTargets[1], {280, 650}, {35000, 51000}},
        {drillDusts[2], drillDustTargets[2], {450, 230}, {35000, 51000}},
        {cottonDusts[0], nullptr, {}, {}},
        {cottonDusts[1], nullptr, {}, {}},
        {cottonDusts[2], nullptr, {}, {}},
        {cottonDusts[3], nullptr, {}, {}},
        {cottonDusts[4], nullptr, {}, {}},
        {swellImages[0], swellTargets[0], {580, 630}, {58000, 63000}},
        {swellImages[1], swellTargets[1], {680, 500}, {68000, 50000}},
    };
    for (const Row& row : rows) {
        const bool revealed = overlap(lensArea, row.picture);
        QelImage::applyHidden(row.picture, !revealed);
        if (!row.target) continue;
        const Vec2 at = revealed ? row.home : row.parked;
        place(row.target, at.x, at.y);
    }
}

// --- touches ---

void SurgeryPhase3::trackTouch(const TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = takeTouch(*touches.front());
}

void SurgeryPhase3::logTouch(const char* label) {
    engine::log("%s=%f", label, double(fingerInWindow.x));
    engine::log("%s=%f", label, double(fingerInWindow.y));
}

void SurgeryPhase3::touchesBegan(const TouchSet& touches) {
    idleHint.fingerDown();
    trackTouch(touches);
    grabKnob();
    pickTool();
    if (needleInserted == 1 && contains(plungerGrip, touchPoint)) {
        selectedTool = Plunger;
        toolArmed = kArmed;
    }
    touchStartY = touchPoint.y;
    drillStartY = QelImage::fetchPositionY(drillImage);
    laserStartY = QelImage::fetchPositionY(laserImage);
    logTouch("begin");
}

void SurgeryPhase3::pickTool() {
    Node* const boxes[5] = {drillButton, cottonBottle, laserButton, injectionHolder, tubeImage};
    for (int tool = Drill; tool <= Tube; ++tool) {
        if (!contains(boxes[tool - 1], touchPoint)) continue;
        // The first box under the finger decides, even for a tool that is used up.
        if (canPick(tool)) {
            selectedTool = tool;
            toolArmed = kArmed;
        }
        return;
    }
}

bool SurgeryPhase3::canPick(int tool) const {
    switch (tool) {
        case Drill:
            for (Sprite* dust : drillDusts)
                if (QelImage::fetchAlpha(dust) > 0) return true;
            return false;
        case Cotton: return true;
        case Laser: return germsKilled <= 4;
        case Injection: return needleInserted != 1 && swellingsCleared != 2;
        case Tube: return injuriesTreated <= 1;
        default: return false;
    }
}

void SurgeryPhase3::touchesMoved(const TouchSet& touches) {
    trackTouch(touches);
    dragKnob();
    if (toolArmed == kArmed) {
        switch (selectedTool) {
            case Drill: moveDrill(); break;
            case Cotton: moveCotton(); break;
            case Laser: moveLaser(); break;
            case Injection: moveInjection(); break;
            case Tube: moveTube(); break;
            case Plunger: movePlunger(); break;
            default: break;
        }
    }
    logTouch("moved");
}

void SurgeryPhase3::beginToolMove(int tool) {
    hide_Setting_Buttons();
    if (hintShown == 0) {
        popUpHint(tool);
        hintShown = 1;
    }
    if (toolPromptPlayed == 0) {
        QelSound::playEffect("for selcting tool.m4a");
        if (tool == Drill) drillSoundId = QelSound::playEffect("Drill.m4a", true);
        toolPromptPlayed = 1;
    }
}

void SurgeryPhase3::touchesEnded(const TouchSet& touches) {
    idleHint.fingerUp();
    trackTouch(touches);
    releaseKnob();
    if (toolArmed == kArmed) {
        const int tool = selectedTool;
        releaseTool(tool);
        if (tool >= Drill && tool <= Tube) {
            // A hint still popping up goes at once.
            hintImage->stopAllActions();
            QelImage::applyScale(hintImage, 0);
            toolPromptPlayed = hintShown = 0;
            selectedTool = toolArmed = 0;
        }
        checkPhaseEnd();
    }
    logTouch("end");
}

void SurgeryPhase3::releaseTool(int tool) {
    switch (tool) {
        case Drill: releaseDrill(); break;
        case Cotton: releaseCotton(); break;
        case Laser: releaseLaser(); break;
        case Injection: releaseInjection(); break;
        case Tube: releaseTube(); break;
        case Plunger: releasePlunger(); break;
        default: break;
    }
}

// --- drill ---

void SurgeryPhase3::moveDrill() {
    const DesignSpace d = DesignSpace::current();
    beginToolMove(Drill);
    QelImage::applyPosition(drillButton, touchPoint.x, touchPoint.y);
    reorderChild(drillButton, 5);
    // Sideways it follows the finger; up and down it keeps the offset it was grabbed at.
    QelImage::applyPosition(drillImage, touchPoint.x - d.x(50),
                            drillStartY - touchStartY + touchPoint.y);
    reorderChild(drillImage, 5);
    QelImage::applyPosition(toolTip, touchPoint.x + d.x(45),
                            QelImage::fetchPositionY(drillImage) + d.y(570));
    for (int i = 0; i < 3; ++i) {
        Sprite* dust = drillDusts[i];
        if (!dust->isVisible() || !overlap(toolTip, drillDustTargets[i])) continue;
        if (QelImage::fetchAlpha(dust) > 100) {
            QelImage::applyAlpha(dust, QelImage::fetchAlpha(dust) - 50);
            continue;
        }
        QelImage::applyAlpha(dust, 0);
        sparkle(drillDustTargets[i]->position());
        park(drillDustTargets[i]);
        park(dust);
    }
}

void SurgeryPhase3::releaseDrill() {
    QelSound::stopEffect(drillSoundId);
    show_Setting_Buttons();
    putTool(drillButton, 80, 80, 3);
    putTool(drillImage, 40, -450, 3);
    park(toolTip);
    for (Sprite* dust : drillDusts)
        if (QelImage::fetchAlpha(dust) != 0) return;
    QelImage::applyAlpha(drillImage, 0);
    prtcl_Tool_Finish();
}

// --- cotton ---

void SurgeryPhase3::moveCotton() {
    beginToolMove(Cotton);
    QelImage::applyPosition(cottonImage, touchPoint.x, touchPoint.y);
    reorderChild(cottonImage, 5);
    for (int i = 0; i < 5; ++i) {
        Sprite* dust = cottonDusts[i];
        if (!dust->isVisible()) continue;
        if (!overlap(cottonImage, dust)) {
            // Any dust shown but not rubbed silences the rubbing.
            stopCottonSound();
            continue;
        }
        if (QelImage::fetchAlpha(dust) > 10) {
            wipeCottonDust(i);
            continue;
        }
        stopCottonSound();
        QelImage::applyAlpha(dust, kWipedMark);
        sparkle(dust->position());
        park(dust);
    }
}

void SurgeryPhase3::wipeCottonDust(int i) {
    const DesignSpace d = DesignSpace::current();
    if (plateCalled[i] == 0) {
        QelImage::imageChange(cottonImage, "cotton_2.png");
        plateImage->stopAllActions();
        QelImage::applyAction(plateImage, QelMoveTo::applyMove(0.5f, d.x(600), d.y(150)));
        QelSound::playEffect("oohhh.m4a");
        plateCalled[i] = 1;
    }
    if (cottonSoundOn == 0) {
        cottonSoundId = QelSound::playEffect("cotton.m4a", true);
        cottonSoundOn = 1;
    }
    QelImage::applyAlpha(cottonDusts[i], QelImage::fetchAlpha(cottonDusts[i]) - 5);
}

void SurgeryPhase3::stopCottonSound() {
    QelSound::stopEffect(cottonSoundId);
    cottonSoundOn = 0;
}

void SurgeryPhase3::releaseCotton() {
    const DesignSpace d = DesignSpace::current();
    show_Setting_Buttons();
    stopCottonSound();
    if (!allCottonDustsAt(kWipedMark)) putTool(cottonImage, 250, 20, 3);
    for (int i = 0; i < 5; ++i) {
        if (QelImage::fetchAlpha(cottonDusts[i]) <= kWipedMark) continue;
        // Half-wiped or untouched: the plate goes away again.
        plateImage->stopAllActions();
        QelImage::applyAction(plateImage, QelMoveTo::applyMove(0.5f, d.x(1000), d.y(150)));
        plateCalled[i] = 0;
    }
    for (int i = 0; i < 5; ++i) {
        if (QelImage::fetchAlpha(cottonDusts[i]) != kWipedMark) continue;
        // The used swab lands on the plate and both leave to the right.
        putTool(cottonImage, 550, 150, 5);
        QelImage::applyAction(cottonImage, QelMoveTo::applyMove(0.4f, d.x(1000), d.y(150)));
        QelImage::applyAction(plateImage, QelMoveTo::applyMove(0.5f, d.x(1000), d.y(150)));
        QelTimer::QelScheduleOnce(this, &SurgeryPhase3::setCotton, 0.8f);
        disposeCottonDust(i);
    }
    if (!cottonDustsGone()) return;
    place(cottonImage, 600, 150);
    QelImage::applyAlpha(cottonBottle, 0);
    prtcl_Tool_Finish();
    QelImage::applyAction(cottonImage, QelMoveTo::applyMove(0.4f, d.x(1000), d.y(150)));
    QelImage::applyAction(plateImage, QelMoveTo::applyMove(0.5f, d.x(1000), d.y(150)));
    disposeCottonDust(4);
}

void SurgeryPhase3::disposeCottonDust(int i) {
    QelImage::applyAlpha(cottonDusts[i], 0);
    park(cottonDusts[i]);
}

bool SurgeryPhase3::allCottonDustsAt(int opacity) const {
    for (Sprite* dust : cottonDusts)
        if (QelImage::fetchAlpha(dust) != float(opacity)) return false;
    return true;
}

bool SurgeryPhase3::cottonDustsGone() const {
    for (Sprite* dust : cottonDusts)
        if (QelImage::fetchAlpha(dust) > 0) return false;
    return true;
}

void SurgeryPhase3::setCotton(float) {
    QelImage::imageChange(cottonImage, "cotton_1.png");
    if (cottonDustsGone())
        place(cottonImage, 250000, 40000);
    else
        place(cottonImage, 250, 40);
    reorderChild(cottonImage, 3);
}

// --- laser ---

void SurgeryPhase3::moveLaser() {
    const DesignSpace d = DesignSpace::current();
    beginToolMove(Laser);
    QelImage::applyHidden(laserLight, false);
    QelImage::applyPosition(laserButton, touchPoint.x, touchPoint.y);
    reorderChild(laserButton, 5);
    QelImage::applyPosition(laserImage, touchPoint.x + d.x(170),
                            laserStartY - touchStartY + touchPoint.y);
    reorderChild(laserImage, 5);
    QelImage::applyPosition(toolTip, touchPoint.x - d.x(90),
                            QelImage::fetchPositionY(laserImage) + d.y(720));
    for (int i = 0; i < 5; ++i)
        if (germImages[i]->isVisible() && overlap(toolTip, germTargets[i])) shootGerm(i);
}

void SurgeryPhase3::shootGerm(int i) {
    QelSound::playEffect("Laser.m4a");
    if (i == 0) QelSound::playEffect("i am in lots of pain.m4a");
    Sprite* blast = germBlasts[i];
    blast->setPosition(germTargets[i]->position());
    QelImage::applyColor(blast, kGerms[i].red, kGerms[i].green, kGerms[i].blue);
    QelImage::applyAction(blast, QelFadeOut::applyFadeOut(1.5f));
    sparkle(blast->position());
    park(germTargets[i]);
    // Its bob would carry it back under the glass, so it stops moving for good.
    germImages[i]->stopAllActions();
    park(germImages[i]);
    ++germsKilled;
}

void SurgeryPhase3::releaseLaser() {
    show_Setting_Buttons();
    putTool(laserButton, 355, 80, 3);
    putTool(laserImage, 550, -545, 3);
    QelImage::applyHidden(laserLight, true);
    if (germsKilled != 5) return;
    QelImage::applyAlpha(laserImage, 0);
    prtcl_Tool_Finish();
}

// --- injection ---

void SurgeryPhase3::moveInjection() {
    const DesignSpace d = DesignSpace::current();
    beginToolMove(Injection);
    QelLayer::applyPosition(injectionHolder, touchPoint.x - d.x(25), touchPoint.y - d.y(110));
    reorderChild(injectionHolder, 5);
    QelImage::applyPosition(toolTip, touchPoint.x, touchPoint.y + d.y(135));
    QelImage::applyPosition(plungerGrip, touchPoint.x, touchPoint.y - d.y(40));
    if (overlap(toolTip, swellTargets[0]))
        insertNeedle(1);
    else if (overlap(toolTip, swellTargets[1]))
        insertNeedle(2);
}

void SurgeryPhase3::insertNeedle(int swelling) {
    QelSound::playEffect("aaaoooch.m4a");
    injectedSwelling = swelling;
    needleInserted = 1;
    // The syringe stays stuck in the swelling for the rest of this touch.
    toolPromptPlayed = selectedTool = toolArmed = 0;
}

void SurgeryPhase3::movePlunger() {
    const DesignSpace d = DesignSpace::current();
    if (QelImage::fetchScaleY(injectionParts[3]) > d.h) return;
    if (injectedSwelling != 1 && injectedSwelling != 2) return;
    Sprite* swelling = swellImages[injectedSwelling - 1];
    Sprite* target = swellTargets[injectedSwelling - 1];
    if (QelImage::fetchScaleY(swelling) <= 0 && QelImage::fetchScaleX(swelling) <= 0) {
        QelSound::stopEffect(injectionSoundId);
        injectionSoundOn = 0;
        sparkle(target->position());
        QelImage::applyScale(swelling, 0);
        park(swelling);
        park(target);
        // The same drag carries on with the syringe, free again.
        selectedTool = Injection;
        needleInserted = 0;
        ++swellingsCleared;
        return;
    }
    if (injectionSoundOn == 0) {
        injectionSoundId = QelSound::playEffect("injection.m4a", true);
        injectionSoundOn = 1;
    }
    Sprite* plunger = injectionParts[2];
    QelImage::applyPositionY(plunger, QelImage::fetchPositionY(plunger) - d.h);
    Sprite* medicine = injectionParts[3];
    QelImage::applyScaleY(medicine,
                          float(double(QelImage::fetchScaleY(medicine)) + 0.015 * double(d.h)));
    QelImage::applyScaleX(swelling,
                          float(double(QelImage::fetchScaleX(swelling)) - 0.075 * double(d.w)));
    QelImage::applyScaleY(swelling,
                          float(double(QelImage::fetchScaleY(swelling)) - 0.075 * double(d.h)));
}

void SurgeryPhase3::releaseInjection() {
    const DesignSpace d = DesignSpace::current();
    show_Setting_Buttons();
    QelLayer::applyPosition(injectionHolder, d.x(500), d.y(-100));
    reorderChild(injectionHolder, 3);
    if (swellingsCleared != 2) return;
    for (Sprite* part : injectionParts) QelImage::applyAlpha(part, 0);
    prtcl_Tool_Finish();
}

void SurgeryPhase3::releasePlunger() {
    // The plunger stays armed: a later touch away from every tool goes on draining.
    QelSound::stopEffect(injectionSoundId);
    injectionSoundOn = 0;
}

// --- tube ---

void SurgeryPhase3::moveTube() {
    const DesignSpace d = DesignSpace::current();
    beginToolMove(Tube);
    QelImage::applyPosition(tubeImage, touchPoint.x, touchPoint.y);
    reorderChild(tubeImage, 5);
    QelImage::applyPosition(toolTip, touchPoint.x, touchPoint.y + d.y(60));
    for (int i = 0; i < 2; ++i)
        if (injuryTreated[i] == 0 && injuryImages[i]->isVisible() &&
            overlap(toolTip, injuryTargets[i]))
            treatInjury(i);
}

void SurgeryPhase3::treatInjury(int i) {
    QelSound::playEffect("tube.m4a");
    QelImage::applyAction(tubeDrops[i], QelScaleTo::applyScale(1.0f, DesignSpace::current().s));
    park(injuryTargets[i]);
    QelImage::applyAction(tubeDrops[i], fadeAfter(1.1f, 1.5f));
    QelImage::applyAction(injuryImages[i], fadeAfter(1.1f, 1.5f));
    QelTimer::QelScheduleOnce(this, &SurgeryPhase3::tube_finish_partcle, 2.5f);
    injuryTreated[i] = 1;
    ++injuriesTreated;
}

void SurgeryPhase3::releaseTube() {
    show_Setting_Buttons();
    putTool(tubeImage, 680, 60, 3);
    if (injuriesTreated != 2) return;
    QelImage::applyAlpha(tubeImage, 0);
    prtcl_Tool_Finish();
}

void SurgeryPhase3::tube_finish_partcle(float) {
    const DesignSpace d = DesignSpace::current();
    // Every injury treated so far sparkles, the first one again when the second is done.
    for (int i = 0; i < 2; ++i)
        if (injuryTreated[i] == 1) sparkle({d.x(kInjuries[i].x), d.y(kInjuries[i].y)});
}

// --- hints and the end of the phase ---

StepHint SurgeryPhase3::currentHint() {
    // Each kind of problem, the tool that treats it and the line that says so.
    struct Kind {
        std::span<Sprite* const> problems;
        Node* tool;
        const char* voice;
    };
    const Kind kinds[5] = {
        {drillDusts, drillButton, "use the drill.m4a"},
        {cottonDusts, cottonBottle, "use the cotton.m4a"},
        {germImages, laserButton, "use the laser.m4a"},
        {swellImages, injectionHolder, "use the injection.m4a"},
        {injuryImages, tubeImage, "use the tube.m4a"},
    };
    int left = 0;
    const Kind* shown = nullptr;
    for (const Kind& kind : kinds) {
        for (Sprite* problem : kind.problems) {
            if (QelImage::fetchAlpha(problem) <= 0) continue;
            ++left;
            if (!shown && problem->isVisible()) shown = &kind;
        }
    }
    const int step = left * 10 + (shown ? int(shown - kinds) + 1 : 0);
    if (left == 0) return StepHint::none(step);
    // Nothing under the glass: the joystick moves it.
    if (!shown) return {step, "move the joystick.m4a", visibleMiddle(joystickKnob)};
    return {step, shown->voice, visibleMiddle(shown->tool)};
}

void SurgeryPhase3::popUpHint(int tool) {
    const float s = DesignSpace::current().s;
    QelImage::imageChange(hintImage, kHints[tool]);
    QelImage::applyAction(hintImage,
                          QelSequence::applySequence(QelScaleTo::applyScale(0.2f, s),
                                                     QelDelayTime::applyDelayTime(1.5f),
                                                     QelScaleTo::applyScale(0.2f, 0), nullptr));
}

void SurgeryPhase3::prtcl_Tool_Finish(float) {
    const DesignSpace d = DesignSpace::current();
    QelSound::playEffect("Particle.m4a");
    ParticleSystem* burst = QelParticle::particleAdd(this, "ToolFinish.plist", d.x(384), d.y(512));
    burst->setScale(d.s);
    reorderChild(burst, 5);
}

void SurgeryPhase3::checkPhaseEnd() {
    Sprite* const tools[8] = {drillImage,        cottonBottle,      injectionParts[0],
                              injectionParts[1], injectionParts[2], injectionParts[3],
                              laserImage,        tubeImage};
    for (Sprite* tool : tools)
        if (QelImage::fetchAlpha(tool) != 0) return;
    const DesignSpace d = DesignSpace::current();
    sceneFinishParticle = QelParticle::particleAdd(this, "SceneFinish.plist", d.x(384), d.y(512));
    sceneFinishParticle->setScale(d.s);
    reorderChild(sceneFinishParticle, 5);
    park(joystickBase);
    park(joystickKnob);
    QelTimer::QelScheduleOnce(this, &SurgeryPhase3::hide_BlackPart, 2.0f);
    QelTimer::QelScheduleOnce(this, &SurgeryPhase3::navigate, 4.5f);
}

void SurgeryPhase3::hide_BlackPart(float) {
    QelImage::applyHidden(blackOverlay, true);
    QelImage::applyHidden(glassImage, true);
    park(joystickBase);
    park(joystickKnob);
    // Far outside the window the finish effect is over.
    place(sceneFinishParticle, 38400, 51200);
}

void SurgeryPhase3::navigate(float) {
    leaveTo(GameRoute::next(RouteStop::PhaseThree), ProgressVertical, 0.5f);
}

// --- helpers ---

void SurgeryPhase3::sparkle(Vec2 at) {
    const DesignSpace d = DesignSpace::current();
    ParticleSystem* stars = QelParticle::particleAdd(this, "small_star.plist", at.x, at.y);
    stars->setScale(d.w, d.h);
}

void SurgeryPhase3::place(Node* node, float pageX, float pageY) {
    const DesignSpace d = DesignSpace::current();
    node->setPosition(d.x(pageX), d.y(pageY));
}

void SurgeryPhase3::park(Node* node) { place(node, kParked, kParked); }

void SurgeryPhase3::putTool(Node* tool, float pageX, float pageY, int z) {
    place(tool, pageX, pageY);
    reorderChild(tool, z);
}
