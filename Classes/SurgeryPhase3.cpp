/*
 * Runs a treatment screen where a joystick slides a magnifying glass over the page and problems
 * show only while the lens overlaps them. Each frame move_magnifier reads the knob's place, moves
 * the glass, then shows or hides each problem and brings its hit box home or sends it off the
 * page. Touches go to the knob and to one selected tool; a release ends the tool's turn and checks
 * whether the phase is over. After a short pause with no finger down, lead works out the next
 * hint. Tools, hints and ending are separate objects that work on this screen's sprites and flags.
 */
#include "SurgeryPhase3.h"

#include <cmath>
#include <optional>

#include "BobbingHand.h"
#include "DesignSpace.h"
#include "GameRoute.h"
#include "Globals.h"
#include "LoopingEffect.h"
#include "QelAction.h"
#include "QelArray.h"
#include "QelFrameAnimation.h"
#include "QelImage.h"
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

// The glass moves this many design units a frame.
constexpr float kGlassStep = 4;
// What to do next is said and shown this long after the screen opens or a finger lifts.
constexpr float kLeadDelay = 0.4f;

// Positions are in design units on a 768 by 1024 page; DesignSpace scales them to the window.
struct Placed {
    const char* image;
    float x, y;
    Vec2 at() const { return {x, y}; }
};

// Where a problem's hit box stands while the glass shows the problem, and where it waits
// otherwise.
struct Target {
    Vec2 home, waiting;
};

constexpr Placed kHairs[4] = {{"phs3_Hair (1).png", 450, 950},
                              {"phs3_Hair (2).png", 80, 650},
                              {"phs3_Hair (3).png", 500, 700},
                              {"phs3_Hair (4).png", 650, 400}};
constexpr Placed kInjuries[SurgeryPhase3::kInjuryCount] = {{"phs3_INJURY 1.png", 100, 600},
                                                           {"phs3_INJURY 2.png", 650, 350}};
// The boxes stand slightly above their pictures: injury 0 is drawn at y 600 with its box at 610,
// injury 1 at 350 with its box at 370. The waiting spots are far off the page, so a box there
// cannot be hit.
constexpr Target kInjuryTargets[SurgeryPhase3::kInjuryCount] = {{{100, 610}, {10000, 61000}},
                                                                {{650, 370}, {65000, 37000}}};
constexpr Placed kDrillDusts[3] = {
    {"Drial_Dust-1.png", 350, 510}, {"Drial_Dust-2.png", 280, 650}, {"Drial_Dust-3.png", 450, 230}};
// Every drill dust's box waits at the same spot.
constexpr Vec2 kDrillDustWaiting{35000, 51000};
constexpr Placed kCottonDusts[SurgeryPhase3::kCottonDustCount] = {
    {"Cotton_Dust 3 (1).png", 80, 550},
    {"Cotton_Dust 3 (2).png", 300, 250},
    {"Cotton_Dust 2 (1).png", 450, 400},
    {"Cotton_Dust 2 (2).png", 300, 550},
    {"Cotton_Dust 2 (3).png", 550, 350}};
constexpr Placed kSwellings[2] = {{"phs3_Swell - 1.png", 580, 630},
                                  {"phs3_Swell - 2.png", 680, 500}};
constexpr Vec2 kSwellingWaiting[2] = {{58000, 63000}, {68000, 50000}};

struct Germ {
    const char* frames;  // the two pictures' name format
    float x, y;
    Vec2 waiting;  // where its box waits while the glass is elsewhere
    SurgeryPhase3::Tint blast;
};
// The format takes frame number 1 or 2. Order matters: the index here is also the index into
// germImages, germTargets and the tint lookup.
constexpr Germ kGerms[SurgeryPhase3::kGermCount] = {
    {"Germ_1_anim_%d.png", 100, 730, {10000, 73000}, {255, 255, 42}},
    {"Germ_2_anim_%d.png", 380, 780, {38000, 78000}, {102, 178, 255}},
    {"Germ_3_anim_%d.png", 500, 500, {50000, 50000}, {255, 102, 178}},
    {"Germ_4_anim_%d.png", 100, 280, {10000, 28000}, {0, 191, 255}},
    {"Germ_5_anim_%d.png", 600, 250, {65000, 25000}, {178, 34, 34}},
};

// Indexed by tool number. Slot 0 is null because 0 in selectedTool stands for no tool, so
// popUpHint must not be called with it.
constexpr const char* kHints[6] = {nullptr,
                                   "phs3-Hint-Drial-To-Clean-Dust.png",
                                   "phs3-Hint-cotton-To-Cean-Dust.png",
                                   "phs3-Hint-Laser-To-Kill-Germs.png",
                                   "phs3-hint-Injection-To=Clean-Swell.png",
                                   "phs3_hint-Tube-To-Cean-Injury.png"};

// The box is in the coordinates of the node's parent, so p must be in that same space; this holds
// for direct children of the screen.
bool contains(Node* node, Vec2 p) { return node->boundingBox().containsPoint(p); }

}  // namespace

Scene* SurgeryPhase3::scene() { return sceneWithScreen<SurgeryPhase3>("SurgeryPhase3"); }

SurgeryPhase3* SurgeryPhase3::create() {
    SurgeryPhase3* layer = makeAutoreleased<SurgeryPhase3>();
    layer->setUp();
    return layer;
}

SurgeryPhase3::SurgeryPhase3() : TreatmentScreen(FrameLayout::phaseThree()) {}

Scene* SurgeryPhase3::previousScene() { return GameRoute::previousBefore(RouteStop::PhaseThree); }

SurgeryPhase3::Tint SurgeryPhase3::blastTint(int germ) { return kGerms[germ].blast; }

// Gives the place of the picture, not of its hit box: (100, 600) for injury 0, where the box's
// home is (100, 610). The index is not checked.
Vec2 SurgeryPhase3::injuryHome(int injury) { return kInjuries[injury].at(); }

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
    // Half the drawn width of the base, so this has to come after addGlassAndJoystick has created
    // it.
    knobRadius = QelImage::fetchWidth(joystickBase) * 0.5f * d.w;
    knobHome = {d.x(600), d.y(830)};
    // From here on move_magnifier runs every frame and touches the glass, the pads and every
    // problem, so all of them must exist before this line.
    QelTimer::QelSchedule(this, &SurgeryPhase3::move_magnifier);
    knobGrabbed = 0;
    addFrame();
    QelTimer::QelScheduleOnce(this, &SurgeryPhase3::lead, kLeadDelay);
}

Sprite* SurgeryPhase3::addSprite(const char* image, float pageX, float pageY, int z, bool hidden) {
    const DesignSpace d = DesignSpace::current();
    Sprite* sprite = TreatmentScreen::addSprite(this, image, {pageX, pageY}, {d.w, d.h}, z);
    if (hidden) QelImage::applyHidden(sprite, true);
    return sprite;
}

// Hairs are plain scenery: they start visible and revealProblems leaves them alone. The other
// problem pictures start hidden and wait for the lens.
void SurgeryPhase3::addNoseProblems() {
    for (int i = 0; i < 4; ++i)
        hairImages[i] = addSprite(kHairs[i].image, kHairs[i].x, kHairs[i].y);
    for (int i = 0; i < kInjuryCount; ++i)
        injuryImages[i] =
            addSprite(kInjuries[i].image, kInjuries[i].x, kInjuries[i].y, kSceneLayer, true);
    for (int i = 0; i < kInjuryCount; ++i) {
        const Vec2 waiting = kInjuryTargets[i].waiting;
        injuryTargets[i] = addSprite("Injury2.png", waiting.x, waiting.y, kSceneLayer, true);
    }
    for (int i = 0; i < kInjuryCount; ++i) {
        // A drop hangs from the nozzle and grows from nothing.
        tubeDrops[i] = addSprite("Tube_drop.png", kInjuries[i].x, kInjuries[i].y + 30, kTrayLayer);
        QelImage::applyScale(tubeDrops[i], 0);
        // With the anchor at the middle of the top edge, scaling leaves the top in place and the
        // drop lengthens downwards. For injury 0 that edge is at y 630, 30 above the picture's
        // centre.
        QelImage::applyAnchorPoint(tubeDrops[i], 0.5f, 1);
    }
    for (int i = 0; i < 3; ++i)
        drillDusts[i] =
            addSprite(kDrillDusts[i].image, kDrillDusts[i].x, kDrillDusts[i].y, kSceneLayer, true);
    // They are parked only until the first frame, when reveal moves them to kDrillDustWaiting or
    // to their dust.
    for (Sprite*& target : drillDustTargets) target = addSprite("Injury4.png", kParked, kParked);
    for (int i = 0; i < kCottonDustCount; ++i)
        cottonDusts[i] = addSprite(kCottonDusts[i].image, kCottonDusts[i].x, kCottonDusts[i].y,
                                   kSceneLayer, true);
    for (int i = 0; i < 2; ++i)
        swellImages[i] =
            addSprite(kSwellings[i].image, kSwellings[i].x, kSwellings[i].y, kSceneLayer, true);
    for (int i = 0; i < 2; ++i)
        swellTargets[i] = addSprite("Injury4.png", kSwellingWaiting[i].x, kSwellingWaiting[i].y,
                                    kSceneLayer, true);
}

void SurgeryPhase3::addGerms() {
    const DesignSpace d = DesignSpace::current();
    for (int i = 0; i < kGermCount; ++i) {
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
    // The germs bob up first.
    for (Sprite* germ : germImages) QelImage::applyAction(germ, BobbingHand::bobForever(-d.y(20)));
    // Hidden germs go on bobbing and animating, so one that the lens uncovers appears in
    // mid-movement.
    for (Sprite* germ : germImages) QelImage::applyHidden(germ, true);
    for (int i = 0; i < kGermCount; ++i)
        germTargets[i] =
            addSprite("Injury4.png", kGerms[i].waiting.x, kGerms[i].waiting.y, kSceneLayer, true);
    for (Sprite*& blast : germBlasts) blast = addSprite("germs_blast_1.png", kParked, kParked);
}

// Overlay, glass and lens area start on the same centre and must stay together, as moveGlass and
// clampGlass shift all three alike. The lens area is never drawn; only its box matters, for
// revealing and for blocking.
void SurgeryPhase3::addGlassAndJoystick() {
    const DesignSpace d = DesignSpace::current();
    blackOverlay = addSprite("BLACKPART.png", 384, 512, kTrayLayer);
    glassImage = addSprite("Glass.png", 384, 512, kTrayLayer);
    lensArea = addSprite("phs3_dummy_in_glass.png", 384, 512, kSceneLayer, true);
    joystickBase = addSprite("Round-Part-1.png", 600, 830, kHeldLayer);
    joystickKnob = addSprite("Round-Part-2.png", 600, 830, kHeldLayer);
    // Above, left, right and below the knob's rest at (600, 830). The order must match the Pad
    // values and the table in glassStep, since one index serves both.
    const Vec2 pads[4] = {{600, 905}, {540, 830}, {660, 830}, {600, 755}};
    for (int i = 0; i < 4; ++i) {
        joystickPads[i] = addSprite("Injury3.png", pads[i].x, pads[i].y, kHeldLayer, true);
        QelImage::applyScale(joystickPads[i], d.s);
    }
}

void SurgeryPhase3::addPanelAndTools() {
    toolPanel = addSprite("Panel.png", 384, 20, kOverTrayLayer);
    drill_.addToTray();
    cotton_.addToTray();
    laser_.addToTray();
    injection_.addToTray();
    toolTip = addSprite("Injury4.png", 25, 250, kPopUpLayer, true);
    plungerGrip = addSprite("Injection_part4.png", kParked, kParked, kFrameLayer, true);
    tube_.addToTray();
    hintImage = addSprite(kHints[Drill], 130, 850, kHeldLayer);
    QelImage::applyScale(hintImage, 0);
    // At x 1000 the plate waits beyond the right edge of the 768 wide page.
    plateImage = addSprite("PLATE_with_hand.png", 1000, 150, kFrameLayer);
}

// --- the magnifier and the joystick ---

void SurgeryPhase3::grabKnob() {
    // The flag is set only at the start of a touch, so a finger that slides onto the knob later
    // does not take hold of it.
    if (contains(joystickKnob, touchPoint)) knobGrabbed = 1;
}

// Runs on every move, tool drags included. Once the finger leaves the knob's box the hold is lost
// until the next touch, and the knob stays where it is until releaseKnob sends it home.
void SurgeryPhase3::dragKnob() {
    if (!contains(joystickKnob, touchPoint)) {
        knobGrabbed = 0;
        stopJoystickSound();
        return;
    }
    const double dx = double(knobHome.x) - touchPoint.x, dy = double(knobHome.y) - touchPoint.y;
    // The exponent 1.7 in place of 2 keeps the finger well inside the base: a radius of 100 gives
    // about 2512, so the finger may go about 50 from the centre. Beyond that the knob keeps its
    // last place.
    if (knobGrabbed && dx * dx + dy * dy < std::pow(double(knobRadius), 1.7))
        QelImage::applyPosition(joystickKnob, touchPoint.x,
                                touchPoint.y + 10 * DesignSpace::current().h);
}

void SurgeryPhase3::releaseKnob() {
    knobGrabbed = 0;
    QelImage::applyPosition(joystickKnob, knobHome.x, knobHome.y);
    stopJoystickSound();
}

void SurgeryPhase3::stopJoystickSound() { LoopingEffect::stop(joystickSoundId, joystickSoundOn); }

// The direction comes from which hidden pad the knob overlaps, not from the finger, so the glass
// keeps moving while the knob is held still against a pad.
void SurgeryPhase3::move_magnifier(float) {
    int pad = -1;
    // The first overlap wins, so there is no diagonal movement: a knob touching both the upper and
    // the left pad moves the glass up.
    for (int candidate : {PadUp, PadDown, PadLeft, PadRight}) {
        if (!overlap(joystickKnob, joystickPads[candidate])) continue;
        pad = candidate;
        break;
    }
    if (pad < 0) {
        stopJoystickSound();
    } else {
        LoopingEffect::startOnce("Joystick.m4a", joystickSoundId, joystickSoundOn);
        const Vec2 before = glassImage->position();
        // Remembered so that only a step which newly meets a button is undone. If the lens already
        // overlaps one, it may still move, or it could never get away.
        const bool wasBlocked = blocked(lensArea->boundingBox());
        moveGlass(glassStep(pad));
        clampGlass(pad);
        // The glass stops before it would slide under the joystick or a button.
        if (!wasBlocked && blocked(lensArea->boundingBox()))
            moveGlass(before - glassImage->position());
    }
    leading_.moveBackButtonAside();
    leading_.seeThroughJoystick();
    // Comes after the step, the clamp and any undo, so pictures and hit boxes match where the
    // glass ends up. It also runs on frames when no pad is pressed.
    revealProblems();
}

void SurgeryPhase3::moveGlass(Vec2 step) {
    for (Sprite* part : {glassImage, blackOverlay, lensArea})
        QelImage::applyPosition(part, QelImage::fetchPositionX(part) + step.x,
                                QelImage::fetchPositionY(part) + step.y);
}

// Only the edge in the direction of travel is checked. The glass's centre may reach the page's
// edge but not pass it: a centre at 1026 after a step up goes back to 1024.
void SurgeryPhase3::clampGlass(int pad) {
    const DesignSpace d = DesignSpace::current();
    // Read once before the loop: the glass is the first part to be corrected, and the other two
    // must be judged by its position before that.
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
    for (int i = 0; i < kGermCount; ++i)
        reveal(germImages[i], germTargets[i], {kGerms[i].x, kGerms[i].y}, kGerms[i].waiting);
    for (int i = 0; i < kInjuryCount; ++i)
        reveal(injuryImages[i], injuryTargets[i], kInjuryTargets[i].home,
               kInjuryTargets[i].waiting);
    for (int i = 0; i < 3; ++i)
        reveal(drillDusts[i], drillDustTargets[i], kDrillDusts[i].at(), kDrillDustWaiting);
    // Cotton dusts have no hit box, so only their visibility is switched.
    for (Sprite* dust : cottonDusts) reveal(dust, nullptr, {}, {});
    for (int i = 0; i < 2; ++i)
        reveal(swellImages[i], swellTargets[i], kSwellings[i].at(), kSwellingWaiting[i]);
}

// The overlap is tested against the picture where it is now, while the box goes to the fixed home
// point. A picture parked away from the lens therefore stays hidden and its box goes to the
// waiting spot.
void SurgeryPhase3::reveal(Sprite* picture, Sprite* target, Vec2 home, Vec2 waiting) {
    const bool revealed = overlap(lensArea, picture);
    QelImage::applyHidden(picture, !revealed);
    if (target) place(target, revealed ? home : waiting);
}

// --- touches: the selected tool takes them ---

TreatmentTool* SurgeryPhase3::selected() const {
    // Guards the table lookup: 0 means that no tool is selected and gives null, which callers must
    // check.
    if (selectedTool < Drill || selectedTool > Plunger) return nullptr;
    return tools_[std::size_t(selectedTool)];
}

void SurgeryPhase3::trackTouch(const TouchSet& touches) {
    // An empty set keeps the last touchPoint. Otherwise only the first touch counts; further
    // fingers are ignored.
    if (touches.empty()) return;
    touchPoint = takeTouch(*touches.front());
}

void SurgeryPhase3::logTouch(const char* label) {
    engine::log("%s=%f", label, double(fingerInWindow.x));
    engine::log("%s=%f", label, double(fingerInWindow.y));
}

void SurgeryPhase3::touchesBegan(const TouchSet& touches) {
    idleHint.fingerDown();
    fingerOn_ = true;
    trackTouch(touches);
    grabKnob();
    pickTool();
    // Tried after pickTool, so when both accept the touch the plunger replaces the tool just
    // picked.
    if (plunger_.grab(touchPoint)) {
        selectedTool = Plunger;
        toolArmed = kArmed;
    }
    // The start heights are taken after the grabs, so they include any shift a grab makes.
    touchStartY = touchPoint.y;
    drillStartY = QelImage::fetchPositionY(drillImage);
    laserStartY = QelImage::fetchPositionY(laserImage);
    logTouch("begin");
}

void SurgeryPhase3::pickTool() {
    for (int tool = Drill; tool <= Tube; ++tool) {
        TreatmentTool* candidate = tools_[std::size_t(tool)];
        if (!contains(candidate->handle(), touchPoint)) continue;
        // The first box under the finger decides, even for a tool that is used up.
        if (candidate->grab(touchPoint)) {
            selectedTool = tool;
            toolArmed = kArmed;
        }
        return;
    }
}

void SurgeryPhase3::touchesMoved(const TouchSet& touches) {
    trackTouch(touches);
    dragKnob();
    if (toolArmed == kArmed)
        if (TreatmentTool* tool = selected()) tool->drag(touchPoint);
    logTouch("moved");
}

void SurgeryPhase3::touchesEnded(const TouchSet& touches) {
    idleHint.fingerUp();
    fingerOn_ = false;
    // If a new finger lands within the delay, lead sees fingerOn_ and gives up; that finger's
    // release schedules it again.
    QelTimer::QelScheduleOnce(this, &SurgeryPhase3::lead, kLeadDelay);
    trackTouch(touches);
    releaseKnob();
    if (toolArmed == kArmed) {
        // Kept before release runs, so the clean-up goes by the tool the touch was holding even if
        // release changes the selection.
        const int tool = selectedTool;
        if (TreatmentTool* held = selected()) held->release(touchPoint);
        // The plunger is outside this range, so its selection and the hint flags are not cleared
        // here.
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

// --- for the tools ---

void SurgeryPhase3::beginToolMove(int tool) {
    hide_Setting_Buttons();
    // The two flags make the hint and the sounds happen once per pick-up, however often a tool
    // calls this; touchesEnded clears them.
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

void SurgeryPhase3::sparkle(Vec2 at) {
    const DesignSpace d = DesignSpace::current();
    ParticleSystem* stars = QelParticle::particleAdd(this, "small_star.plist", at.x, at.y);
    stars->setScale(d.w, d.h);
}

void SurgeryPhase3::putTool(Node* tool, Vec2 pagePoint, int z) {
    place(tool, pagePoint);
    reorderChild(tool, z);
}

void SurgeryPhase3::setCotton(float) { cotton_.freshSwab(); }

void SurgeryPhase3::tube_finish_partcle(float) { tube_.sparkleTreated(); }

void SurgeryPhase3::prtcl_Tool_Finish(float) {
    rewardTool();
    praiseStep();
}

// --- hints and the end of the phase ---

int SurgeryPhase3::problemCount() const {
    return 3 + kCottonDustCount + kGermCount + 2 + kInjuryCount;
}

// Maps one running index onto the five kinds in turn: 0 to 2 drill dust, 3 to 7 cotton dust, 8 to
// 12 germs, 13 and 14 swellings, 15 and 16 injuries. Index 9 becomes 6, then 1, which is the
// second germ and needs the laser. For germs the point is the fixed one, free of the bobbing.
SurgeryPhase3::Problem SurgeryPhase3::problem(int index) const {
    if (index < 3) return {drillDusts[index], page(kDrillDusts[index].at()), Drill};
    index -= 3;
    if (index < kCottonDustCount)
        return {cottonDusts[index], cottonDusts[index]->position(), Cotton};
    index -= kCottonDustCount;
    if (index < kGermCount)
        return {germImages[index], page({kGerms[index].x, kGerms[index].y}), Laser};
    index -= kGermCount;
    if (index < 2) return {swellImages[index], page(kSwellings[index].at()), Injection};
    index -= 2;
    return {injuryImages[index], page(kInjuryTargets[index].home), Tube};
}

bool SurgeryPhase3::untreated(int index) const {
    const Problem p = problem(index);
    // Injuries are the last kInjuryCount indexes, so this is negative for all other problems:
    // index 15 of 17 gives injury 0, index 14 gives -1. Injuries go by their own flag rather than
    // by how the picture looks.
    const int injury = index - (problemCount() - kInjuryCount);
    if (injury >= 0) return injuryTreated[injury] == 0;
    // Treated problems are faded or parked off the page.
    return QelImage::fetchAlpha(p.picture) > 0 &&
           p.picture->position().x < page({kParked / 2, 0}).x;
}

// One frame's movement, scaled for each axis. At 4 units a frame the glass needs 96 frames from
// the centre at 384 to the right edge at 768.
Vec2 SurgeryPhase3::glassStep(int pad) const {
    const DesignSpace d = DesignSpace::current();
    const Vec2 steps[4] = {{0, kGlassStep * d.h},
                           {-kGlassStep * d.w, 0},
                           {kGlassStep * d.w, 0},
                           {0, -kGlassStep * d.h}};
    return steps[pad];
}

bool SurgeryPhase3::blocked(const Rect& lens) const {
    for (MenuItem* button : {menuButton, homeButton, soundButton, settingButton}) {
        if (!button) continue;
        const Rect box = button->boundingBox();
        // A button's box is relative to its parent, so the parent's position is added to bring it
        // into the lens's space. Buttons that do not exist are skipped.
        const Vec2 at = button->parent()->position();
        if (lens.intersectsRect(
                {box.minX() + at.x, box.minY() + at.y, box.size.width, box.size.height}))
            return true;
    }
    return false;
}

// On screen for 1.9 seconds in all: 0.2 growing, 1.5 standing and 0.2 shrinking to nothing. The
// picture is swapped first, so the hint sprite is shared by all the tools.
void SurgeryPhase3::popUpHint(int tool) {
    const float s = DesignSpace::current().s;
    QelImage::imageChange(hintImage, kHints[tool]);
    QelImage::applyAction(hintImage,
                          QelSequence::applySequence(QelScaleTo::applyScale(0.2f, s),
                                                     QelDelayTime::applyDelayTime(1.5f),
                                                     QelScaleTo::applyScale(0.2f, 0), nullptr));
}

// Every tool from Drill to Tube has to report done; a single unfinished one leaves the phase
// running. The plunger is not asked.
void SurgeryPhase3::checkPhaseEnd() {
    for (int tool = Drill; tool <= Tube; ++tool)
        if (!tools_[std::size_t(tool)]->done()) return;
    ending.begin();
}

StepHint SurgeryPhase3::currentHint() { return leading_.hint(); }

// Started by timer after the screen opens and after each release. It does nothing while a finger
// is down, and while the screen slides in it puts itself off by another 0.4 seconds.
void SurgeryPhase3::lead(float) {
    if (fingerOn_) return;
    // Touches do not reach the screen while it slides in.
    if (Director::instance().inTransition()) {
        QelTimer::QelScheduleOnce(this, &SurgeryPhase3::lead, kLeadDelay);
        return;
    }
    // An empty result means there is nothing new to tell, so the idle hint is left as it is.
    if (const std::optional<bool> said = leading_.news(currentHint())) idleHint.giveNow(*said);
}

// This and the next three only pass a timer's call on to the ending object, which holds the
// closing sequence.
void SurgeryPhase3::hide_BlackPart(float) { ending.liftOverlay(); }

void SurgeryPhase3::say_Thank_You(float) { ending.thank(); }

void SurgeryPhase3::navigate(float) { ending.leaveOnceThanked(); }

void SurgeryPhase3::wait_For_Thank_You(float dt) { ending.waitForThanks(dt); }

void SurgeryPhase3::leaveForSelection() {
    leaveTo(GameRoute::next(RouteStop::PhaseThree), ProgressVertical, 0.5f);
}
