/*
 * Runs the first treatment screen as a row of steps, each owned by one tool object that works on
 * the screen's public sprites and counters. A touch is offered to the tool of currentStep; once
 * grabbed, that tool gets the moves and the release until the finger lifts. The suction tool, for
 * one, moves currentStep on and schedules show_Hint, which reads the new step to speak, set the
 * tray's opacities and guide the hand. After finishPhase the same show_Hint leaves for the next
 * stop. setUp has to build the sprites before a touch or a hint arrives, as both use them.
 */
#include "SurgeryPhase1.h"

#include "DesignSpace.h"
#include "GameRoute.h"
#include "NoseInjuries.h"
#include "QelAction.h"
#include "QelArray.h"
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

constexpr int kDim = 100;
constexpr int kFull = 255;
// In a hint's tray list this tells setTrayOpacities to leave the sprite's opacity alone.
constexpr int kUntouched = -1;
constexpr int kHeld = 10;
constexpr int kFirstToolStep = 2;
// One past the last entry of steps_, so stepTool gives null and no tool can be grabbed while the
// phase ends.
constexpr int kFinishedStep = 6;

// The nine hairs in the order the scissors test them.
struct Hair {
    const char* image;
    float x, y;
};
constexpr Hair kHairs[SurgeryPhase1::kHairCount] = {
    {"Left_hair3.png", 335, 390}, {"Left_hair1.png", 340, 335}, {"Left_hair6.png", 365, 350},
    {"Left_hair5.png", 285, 390}, {"Left_hair5.png", 290, 340}, {"Left_hair2.png", 440, 325},
    {"Left_hair3.png", 480, 400}, {"Left_hair1.png", 475, 345}, {"Left_hair6.png", 410, 365},
};

// What each hint shows, for the steps 2 to 5. The tray order is: suction tool, its shadow,
// scissors, their shadow, tissue box, nose-bird, second nose-bird.
struct Hint {
    const char* prompt;
    unsigned SurgeryPhase1::*promptId;
    int tray[7];
    TreatmentScreen::HandPath path;
    const char* picture;  // null keeps the one shown
};
constexpr Hint kHints[4] = {
    {"suck the mucus with veccum.m4a",
     &SurgeryPhase1::suckVoiceId,
     {kUntouched, kUntouched, kDim, kDim, kDim, kDim, kDim},
     {{120, 200}, {120, 200}, {200, 600}, {290, 450}},
     nullptr},
    {"take the sissor.m4a",
     &SurgeryPhase1::scissorsVoiceId,
     {kDim, kDim, kFull, kFull, kDim, kDim, kDim},
     {{245, 210}, {245, 210}, {200, 600}, {320, 440}},
     "cigler-Use-Hair-Cut_hint.png"},
    {"take a tissue.m4a",
     &SurgeryPhase1::tissueVoiceId,
     {kDim, kDim, kDim, kDim, kFull, kDim, kDim},
     {{415, 190}, {415, 190}, {430, 600}, {350, 345}},
     "Paper-clean_blood_hint.png"},
    {"take a ear.m4a",
     &SurgeryPhase1::noseBirdVoiceId,
     {kDim, kDim, kDim, kDim, kDim, kFull, kFull},
     {{645, 190}, {645, 190}, {700, 600}, {385, 410}},
     "nose-bird_hint.png"},
};
constexpr int kFinishedTrayOpacity = 150;

}  // namespace

Scene* SurgeryPhase1::scene() { return sceneWithScreen<SurgeryPhase1>("SurgeryPhase1"); }

SurgeryPhase1* SurgeryPhase1::create() {
    SurgeryPhase1* layer = makeAutoreleased<SurgeryPhase1>();
    layer->setUp();
    return layer;
}

SurgeryPhase1::SurgeryPhase1() : TreatmentScreen(FrameLayout::phaseOne()) {}

Scene* SurgeryPhase1::previousScene() { return GameRoute::previousBefore(RouteStop::PhaseOne); }

Scene* SurgeryPhase1::nextScene() { return GameRoute::nextAfter(RouteStop::PhaseOne); }

// --- set-up ---

void SurgeryPhase1::setUp() {
    const DesignSpace d = DesignSpace::current();
    setTouchEnabled(true);
    background = addSprite(this, "Phase1_BG.png", {384, 512}, {d.w, d.h + 0.4f});
    // The figure comes first because addNoseProblems hangs its sprites on figure.noseLayer.
    figure.build(this);
    addNoseProblems();
    addTray();
    addHelpers();
    addFrame();
    QelTimer::QelScheduleOnce(this, &SurgeryPhase1::sndCheckProblem, 0.5f);
}

void SurgeryPhase1::addNoseProblems() {
    const DesignSpace d = DesignSpace::current();
    const Vec2 scale{d.w, d.h};
    Node* nose = figure.noseLayer;
    for (int i = 0; i < kInjuryCount; ++i) {
        const NoseMark& mark = kNoseInjuries[std::size_t(i)];
        noseInjuries[i] = addSprite(nose, mark.image, {mark.x, mark.y}, scale);
        QelImage::applyRotation(noseInjuries[i], mark.rotation);
    }
    for (int i = 0; i < kHairCount; ++i)
        noseHairs[i] = addSprite(nose, kHairs[i].image, {kHairs[i].x, kHairs[i].y}, scale);
    swelling = addSprite(nose, "SWELL.png", {340, 470}, scale);
    noseInjury = addSprite(nose, "INJURY_on_nose.png", {405, 455}, scale);
    yellowLeft = addSprite(nose, "left-side-yellow-part.png", {318, 365}, scale);
    yellowRight = addSprite(nose, "right-side-yellow-part.png", {448, 365}, scale);
    dirtLeft = addSprite(nose, "left-side-nose-dirt.png", {305, 305}, scale);
    // With the anchor at y 0 the dirt shrinks towards its lower edge when the suction tool scales
    // it to 0.2.
    QelImage::applyAnchorPoint(dirtLeft, 0.5f, 0);
    // A hidden hit area: the suction tool tests its mouth against this sprite, which keeps its
    // size while the dirt shrinks.
    suckTargetLeft = addSprite(this, "Injury4.png", {305, 320}, scale);
    QelImage::applyHidden(suckTargetLeft, true);
    dirtRight = addSprite(nose, "right-side-nose-dirt.png", {480, 255}, scale);
    QelImage::applyAnchorPoint(dirtRight, 0.8f, 0);
    suckTargetRight = addSprite(this, "Injury4.png", {480, 290}, scale);
    QelImage::applyHidden(suckTargetRight, true);
    noseMachineLeft = addSprite(nose, "nose-machin_1.png", {170, 410}, scale);
    noseMachineRight = addSprite(nose, "nose-machin_2.png", {600, 415}, scale);
    // The stains are there from the start, too small to see until a hair over them is cut.
    bloodLeft = addSprite(nose, "blood.png", {345, 340}, {0, 0});
    QelImage::applyAnchorPoint(bloodLeft, 0.4f, 1);
    bloodRight = addSprite(nose, "blood.png", {435, 335}, {0, 0});
    QelImage::applyFlipX(bloodRight, true);
    QelImage::applyAnchorPoint(bloodRight, 0.4f, 1);
}

void SurgeryPhase1::addTray() {
    const DesignSpace d = DesignSpace::current();
    toolPanel = addSprite(this, "Panel.png", {384, 20}, {d.w, d.h}, kTrayLayer);
    suction_.addToTray();
    scissors_.addToTray();
    tissue_.addToTray();
    noseBird_.addToTray();
    leftLamp_.addToScreen();
    rightLamp_.addToScreen();
}

void SurgeryPhase1::addHelpers() {
    const DesignSpace d = DesignSpace::current();
    const Vec2 scale{d.w, d.h};
    hintImage = addSprite(this, "nose-durt-sucker-Hint.png", {630, 600}, {0, 0});
    tissueSheet = addSprite(this, "tissue.png", {kParked, kParked}, scale);
    plate = addSprite(this, "PLATE_with_hand.png", {1000, 150}, scale, kTrayLayer);
    // The screen opens pointing at the left lamp.
    pointingHand = addSprite(this, "indication_hand.png", {100, 400}, scale);
    pointingBob.attach(pointingHand);
    targetHand = addSprite(this, "indication_hand.png", {kParked, kParked}, scale);
    targetBob.attach(targetHand);
}

void SurgeryPhase1::sndCheckProblem(float) {
    checkProblemVoiceId = QelSound::playEffect("check the problem.m4a");
}

// The looping sounds are not among these ids; the suction tool stops its own loop on release.
void SurgeryPhase1::stopSoundEffect() {
    for (unsigned id :
         {suckVoiceId, checkProblemVoiceId, tissueVoiceId, noseBirdVoiceId, scissorsVoiceId})
        QelSound::stopEffect(id);
}

// --- touches: the step's tool takes them ---

TreatmentTool* SurgeryPhase1::stepTool() const {
    if (currentStep < 0 || currentStep >= kStepCount) return nullptr;
    return steps_[std::size_t(currentStep)];
}

void SurgeryPhase1::trackTouch(const TouchSet& touches, const char* logLabel) {
    if (touches.empty()) return;
    touchPoint = takeTouch(*touches.front());
    engine::log("%s=%f", logLabel, double(fingerInWindow.x));
    engine::log("%s=%f", logLabel, double(fingerInWindow.y));
}

void SurgeryPhase1::touchesBegan(const TouchSet& touches) {
    idleHint.fingerDown();
    trackTouch(touches, "begin");
    pickTool();
    // The suction tool drags from these two values: with the sucker at 100 and the finger down at
    // 150, a finger at 250 puts the tool at 100 - 150 + 250 = 200, so it does not jump to the
    // finger.
    touchStart = touchPoint;
    suckerStartY = QelImage::fetchPositionY(sucker);
}

void SurgeryPhase1::pickTool() {
    TreatmentTool* tool = stepTool();
    if (!tool || !tool->grab(touchPoint)) return;
    // Stored as step + 1 so that 0 can mean none: the suction tool of step 2 is kept as 3 and
    // found again as steps_[2]. The drag stays with this number even if currentStep changes under
    // it.
    pickedTool = currentStep + 1;
    dragState = kHeld;
}

void SurgeryPhase1::touchesMoved(const TouchSet& touches) {
    trackTouch(touches, "Moved");
    figure.followFinger(fingerInWindow);
    if (dragState != kHeld || pickedTool < 1) return;
    steps_[std::size_t(pickedTool - 1)]->drag(touchPoint);
}

void SurgeryPhase1::touchesEnded(const TouchSet& touches) {
    idleHint.fingerUp();
    trackTouch(touches, "Ended");
    figure.restEyes();
    if (dragState != kHeld) return;
    // The release comes before the fields are cleared and may move currentStep on, which is why
    // the lookup goes by pickedTool. Clearing promptPlayed lets the next drag speak again.
    if (pickedTool >= 1) steps_[std::size_t(pickedTool - 1)]->release(touchPoint);
    show_Setting_Buttons();
    promptPlayed = pickedTool = dragState = 0;
}

// --- for the tools ---

void SurgeryPhase1::beginDragMove(const char* stepPrompt, bool loopPrompt, unsigned* promptId) {
    hide_Setting_Buttons();
    // The suction tool calls this on its drag moves, so the flag lets only the first one play. A
    // looping prompt started again would overwrite its id, and the earlier loop could no longer be
    // stopped.
    if (promptPlayed == 0) {
        QelSound::playEffect("for selcting tool.m4a");
        const unsigned id = QelSound::playEffect(stepPrompt, loopPrompt);
        if (promptId) *promptId = id;
        promptPlayed = 1;
    }
    parkPointingHand();
}

// Does not move currentStep; the suction tool does that itself in release. Call it once per step,
// as the suction tool does by marking both sides acknowledged straight afterwards.
void SurgeryPhase1::finishDragStep(float hintDelay) {
    QelTimer::QelScheduleOnce(this, &SurgeryPhase1::prtcl_Tool_Finish, 1.0f);
    shrinkHint(hintImage, hintDelay, 0.5f);
}

void SurgeryPhase1::finishPhase() {
    addBurst("SceneFinish.plist");
    // Has to be set before show_Hint fires two seconds later, since step 6 is its sign to leave
    // the screen.
    currentStep = kFinishedStep;
    for (Sprite* tool :
         {sucker, suckerShadow, cigler, ciglerShadow, noseBird, noseBird2, tissueBox})
        QelImage::applyAlpha(tool, kFinishedTrayOpacity);
    QelTimer::QelScheduleOnce(this, &SurgeryPhase1::show_Hint, 2.0f);
}

void SurgeryPhase1::parkPointingHand() {
    park(pointingHand);
    pointingBob.forgetSpot();
}

void SurgeryPhase1::parkTargetHand() { targetBob.park(); }

void SurgeryPhase1::ciglerAnimation(float) { scissors_.snip(); }

// --- hints ---

StepHint SurgeryPhase1::stepHint(int step, const Node* tool) {
    // The lamps share the opening line; every tool has its own.
    const char* voice =
        step < kFirstToolStep ? "check the problem.m4a" : kHints[step - kFirstToolStep].prompt;
    // A step of 2 or more indexes kHints, so 5 reads the last entry and 6 would run past it.
    // currentHint keeps to this, as it asks no tool once the steps are over.
    return {step, voice, visibleMiddle(tool)};
}

StepHint SurgeryPhase1::currentHint() {
    TreatmentTool* tool = stepTool();
    return tool ? tool->hint(currentStep) : StepHint::none(currentStep);
}

void SurgeryPhase1::show_Hint(float) {
    if (currentStep == kFinishedStep) {
        leaveTo(GameRoute::next(RouteStop::PhaseOne), ProgressVertical, 2.0f);
        return;
    }
    // The lamp steps have no entry in kHints; their opening line comes from sndCheckProblem.
    if (currentStep < kFirstToolStep || currentStep >= kStepCount) return;
    // After the suction tool's release currentStep is 3, which gives entry 1, the scissors.
    const Hint& hint = kHints[currentStep - kFirstToolStep];
    // The id goes into the field the entry names, so that stopSoundEffect can cut the line later.
    this->*hint.promptId = QelSound::playEffect(hint.prompt);
    setTrayOpacities(hint.tray);
    if (currentStep == kFirstToolStep) {
        leftLamp_.putAway();
        rightLamp_.putAway();
    }
    guide(pointingHand, hint.path);
    QelImage::applyScale(hintImage, 0);
    growHint(hintImage, hint.picture, 0.5f);
    // The pulse waits a second, so that it does not start together with growHint's scaling of the
    // same picture.
    QelTimer::QelScheduleOnce(this, &SurgeryPhase1::highlight_Hint, 1.0f);
}

// The order of the array below must match Hint::tray. The language does not check the 7 in the
// parameter, which is a bare pointer, so a shorter array would be read past its end.
void SurgeryPhase1::setTrayOpacities(const int opacities[7]) {
    Sprite* const tray[7] = {sucker,    suckerShadow, cigler,   ciglerShadow,
                             tissueBox, noseBird,     noseBird2};
    for (int i = 0; i < 7; ++i)
        if (opacities[i] != kUntouched) QelImage::applyAlpha(tray[i], float(opacities[i]));
}

void SurgeryPhase1::highlight_Hint(float) { QelImage::applyAction(hintImage, pulseForever()); }

void SurgeryPhase1::prtcl_Tool_Finish(float) { rewardTool(); }

// --- the bleeding ---

void SurgeryPhase1::addBloodDrop(float pageX, float pageY, float fallSeconds) {
    const DesignSpace d = DesignSpace::current();
    Sprite* drop = addSprite(this, "blood_drop.png", {pageX, pageY}, {d.w, d.h});
    // The action takes screen units, so x is read back from the placed sprite and only the end
    // height, below the page, is converted.
    QelImage::applyAction(
        drop, QelMoveTo::applyMove(fallSeconds, QelImage::fetchPositionX(drop), d.y(-500)));
}

void SurgeryPhase1::bloodDropLeft(float) {
    ++dropCountLeft;
    addBloodDrop(350, 270, 2.0f);
    // The count runs up to 1000; the 1001st drop sets it back to 0.
    if (dropCountLeft > 1000) dropCountLeft = 0;
}

void SurgeryPhase1::bloodDropRight(float) {
    ++dropCountRight;
    addBloodDrop(440, 300, 3.0f);
    if (dropCountRight > 1000) dropCountRight = 0;
}
