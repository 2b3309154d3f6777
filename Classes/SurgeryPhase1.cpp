/*
 * Runs a touch-driven nose treatment as a chain of steps counted by currentStep, with one tool
 * open to the player at a time. touchesBegan picks the tool, touchesMoved passes each move to that
 * tool's handler, and touchesEnded settles the drag and moves the step on when its goal is met.
 * Progress is kept in fields that outlive a drag, so a tool dropped early can be picked up again
 * to finish. Timers link the steps: show_Hint presents the next tool, and at step 6 the same
 * callback leaves for the next screen.
 */
#include "SurgeryPhase1.h"

#include "DesignSpace.h"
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
#include "SelectCharacter.h"
#include "SurgeryPhase2.h"

using namespace engine;

namespace {

// Far outside the page. Sprites that are not needed are moved here instead of being removed, so
// their pointers stay usable and their boxes meet nothing on the page.
constexpr float kParked = 20000;
constexpr int kDim = 100;
constexpr int kFull = 255;
// Lies outside the opacity range 0 to 255, so setTrayOpacities can tell "leave it as it is" from a
// real opacity.
constexpr int kUntouched = -1;
constexpr int kHeld = 10;
// One more than the nine hairs can give. Once moveScissors stores it, the test against kHairCount
// cannot succeed again, so the step is finished once.
constexpr int kScissorsComplete = 10;
// 255 is a multiple of 5, so a level runs 255, 250 and so on, and lands exactly on 0 after 51
// wipes.
constexpr int kWipeStep = 5;
// Below this level the wiping tool shows the dirt it picked up.
constexpr int kDirtyBelow = 101;
// The suction tool cannot be lifted above this page height.
constexpr float kSuctionCeiling = 610;

// The nine hairs in the order the scissors test them.
struct Hair {
    const char* image;
    float x, y;
};
// The row order matters: when the blades meet two hairs, the earlier row wins, and the bleeding
// indices below count from 0 in this order.
constexpr Hair kHairs[SurgeryPhase1::kHairCount] = {
    {"Left_hair3.png", 335, 390}, {"Left_hair1.png", 340, 335}, {"Left_hair6.png", 365, 350},
    {"Left_hair5.png", 285, 390}, {"Left_hair5.png", 290, 340}, {"Left_hair2.png", 440, 325},
    {"Left_hair3.png", 480, 400}, {"Left_hair1.png", 475, 345}, {"Left_hair6.png", 410, 365},
};
// Hairs 2 and 6 sit over the vessels that bleed.
constexpr int kLeftBleedingHair = 1;
constexpr int kRightBleedingHair = 5;

struct Injury {
    const char* image;
    float x, y, rotation;
};
constexpr Injury kInjuries[SurgeryPhase1::kInjuryCount] = {
    {"Injury1.png", 350, 370, 0}, {"Injury2.png", 300, 330, -90}, {"Injury4.png", 345, 350, 0},
    {"Injury4.png", 320, 380, 0}, {"Injury4.png", 280, 340, 0},   {"Injury1.png", 470, 350, 0},
    {"Injury2.png", 450, 400, 0}, {"Injury4.png", 450, 370, 0},   {"Injury4.png", 480, 365, 0},
};

// What each hint shows, for the steps 2 to 5. The tray order is: suction tool, its shadow,
// scissors, their shadow, tissue box, nose-bird, second nose-bird.
struct Hint {
    const char* prompt;
    // The field that receives the sound id of this prompt, so that stopSoundEffect can stop it
    // later.
    unsigned SurgeryPhase1::*promptId;
    int tray[7];
    Vec2 start, control1, control2, end;
    const char* picture;  // null keeps the one shown
};
// Row 0 belongs to step 2. Step 4, the tissue, therefore reads row 2: the tissue box gets 255 and
// the other six tray sprites get 100.
constexpr Hint kHints[4] = {
    {"suck the mucus with veccum.m4a",
     &SurgeryPhase1::suckVoiceId,
     {kUntouched, kUntouched, kDim, kDim, kDim, kDim, kDim},
     {120, 200},
     {120, 200},
     {200, 600},
     {290, 450},
     nullptr},
    {"take the sissor.m4a",
     &SurgeryPhase1::scissorsVoiceId,
     {kDim, kDim, kFull, kFull, kDim, kDim, kDim},
     {245, 210},
     {245, 210},
     {200, 600},
     {320, 440},
     "cigler-Use-Hair-Cut_hint.png"},
    {"take a tissue.m4a",
     &SurgeryPhase1::tissueVoiceId,
     {kDim, kDim, kDim, kDim, kFull, kDim, kDim},
     {415, 190},
     {415, 190},
     {430, 600},
     {350, 345},
     "Paper-clean_blood_hint.png"},
    {"take a ear.m4a",
     &SurgeryPhase1::noseBirdVoiceId,
     {kDim, kDim, kDim, kDim, kDim, kFull, kFull},
     {645, 190},
     {645, 190},
     {700, 600},
     {385, 410},
     "nose-bird_hint.png"},
};
constexpr int kFinishedTrayOpacity = 150;

// Turns page units into window points. Sprite positions are window points, so page numbers have to
// pass through here or through d.x and d.y.
Vec2 page(Vec2 p) {
    const DesignSpace d = DesignSpace::current();
    return {d.x(p.x), d.y(p.y)};
}

// Compares bounding boxes, not pixels. That is what lets hidden sprites such as suckerTip,
// ciglerBlade and the suck targets serve as hit areas.
bool overlap(Node* a, Node* b) { return a->boundingBox().intersectsRect(b->boundingBox()); }

// A shrink to nothing after a pause, once the hint's goal is reached.
Action* shrinkAway(float wait) {
    return QelSequence::applySequence(QelDelayTime::applyDelayTime(wait),
                                      QelScaleTo::applyScale(0.5f, 0), nullptr);
}

// The two moves cancel out, 10 down and 10 up within a second, so the hand does not drift however
// long it bobs.
Action* bobForever() {
    return QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
        QelMoveBy::applyMove(0.5f, 0, -10), QelMoveBy::applyMove(0.5f, 0, 10), nullptr));
}

}  // namespace

Scene* SurgeryPhase1::scene() { return sceneWithScreen<SurgeryPhase1>("SurgeryPhase1"); }

// The constructor leaves the sprite pointers null and setUp fills them, so a layer has to be made
// through here before it can take touches.
SurgeryPhase1* SurgeryPhase1::create() {
    SurgeryPhase1* layer = makeAutoreleased<SurgeryPhase1>();
    layer->setUp();
    return layer;
}

SurgeryPhase1::SurgeryPhase1() : TreatmentScreen(FrameLayout::phaseOne()) {}

Scene* SurgeryPhase1::previousScene() { return SelectCharacter::scene(); }

// show_Hint names SurgeryPhase2::scene by itself when the phase ends, so a change of the following
// screen has to be made in both places.
Scene* SurgeryPhase1::nextScene() { return SurgeryPhase2::scene(); }

// --- set-up ---

void SurgeryPhase1::setUp() {
    const DesignSpace d = DesignSpace::current();
    setTouchEnabled(true);
    background = addSprite(this, "Phase1_BG.png", 384, 512, d.w, d.h + 0.4f);
    // The figure has to be built before the nose problems, which are hung on its noseLayer.
    figure.build(this);
    addNoseProblems();
    addTray();
    addHelpers();
    addFrame();
    QelTimer::QelScheduleOnce(this, &SurgeryPhase1::sndCheckProblem, 0.5f);
}

// The position is in page units, but the scale is used as given, so callers multiply by d.w and
// d.h themselves. A scale of 0 adds a sprite that is to grow later, such as the stains and the
// hint.
Sprite* SurgeryPhase1::addSprite(Node* parent, const char* image, float pageX, float pageY,
                                 float scaleX, float scaleY, int z) {
    const DesignSpace d = DesignSpace::current();
    Sprite* sprite = QelImage::imageAdd(image);
    sprite->setPosition(d.x(pageX), d.y(pageY));
    sprite->setScale(scaleX, scaleY);
    parent->addChild(sprite, z);
    return sprite;
}

void SurgeryPhase1::addNoseProblems() {
    const DesignSpace d = DesignSpace::current();
    Node* nose = figure.noseLayer;
    for (int i = 0; i < kInjuryCount; ++i) {
        noseInjuries[i] =
            addSprite(nose, kInjuries[i].image, kInjuries[i].x, kInjuries[i].y, d.w, d.h);
        QelImage::applyRotation(noseInjuries[i], kInjuries[i].rotation);
    }
    for (int i = 0; i < kHairCount; ++i)
        noseHairs[i] = addSprite(nose, kHairs[i].image, kHairs[i].x, kHairs[i].y, d.w, d.h);
    swelling = addSprite(nose, "SWELL.png", 340, 470, d.w, d.h);
    noseInjury = addSprite(nose, "INJURY_on_nose.png", 405, 455, d.w, d.h);
    yellowLeft = addSprite(nose, "left-side-yellow-part.png", 318, 365, d.w, d.h);
    yellowRight = addSprite(nose, "right-side-yellow-part.png", 448, 365, d.w, d.h);
    dirtLeft = addSprite(nose, "left-side-nose-dirt.png", 305, 305, d.w, d.h);
    QelImage::applyAnchorPoint(dirtLeft, 0.5f, 0);
    // The suction tip is tested against this hidden sprite, not against the visible dirt;
    // moveSucker shrinks dirtLeft when the tip meets it. The right side works the same way.
    suckTargetLeft = addSprite(this, "Injury4.png", 305, 320, d.w, d.h);
    QelImage::applyHidden(suckTargetLeft, true);
    dirtRight = addSprite(nose, "right-side-nose-dirt.png", 480, 255, d.w, d.h);
    QelImage::applyAnchorPoint(dirtRight, 0.8f, 0);
    suckTargetRight = addSprite(this, "Injury4.png", 480, 290, d.w, d.h);
    QelImage::applyHidden(suckTargetRight, true);
    noseMachineLeft = addSprite(nose, "nose-machin_1.png", 170, 410, d.w, d.h);
    noseMachineRight = addSprite(nose, "nose-machin_2.png", 600, 415, d.w, d.h);
    // The stains are there from the start, too small to see until a hair over them is cut.
    bloodLeft = addSprite(nose, "blood.png", 345, 340, 0, 0);
    QelImage::applyAnchorPoint(bloodLeft, 0.4f, 1);
    bloodRight = addSprite(nose, "blood.png", 435, 335, 0, 0);
    QelImage::applyFlipX(bloodRight, true);
    QelImage::applyAnchorPoint(bloodRight, 0.4f, 1);
}

void SurgeryPhase1::addTray() {
    const DesignSpace d = DesignSpace::current();
    const float tw = 0.9f * d.w, th = 0.9f * d.h;
    toolPanel = addSprite(this, "Panel.png", 384, 20, d.w, d.h, 1);
    suckerShadow = addSprite(this, "nose-durt-sucker-shedow.png", 80, -90, tw, th, 1);
    sucker = addSprite(this, "nose-durt-sucker.png", 15, -280, tw, th, 1);
    // The hidden tip is the part of the suction tool that is tested against the targets. It stays
    // parked until moveSucker places it.
    suckerTip = addSprite(this, "Injury1.png", kParked, kParked, tw, th);
    QelImage::applyHidden(suckerTip, true);
    ciglerShadow = addSprite(this, "cigler1_shedow.png", 265, 60, tw, th, 1);
    cigler = addSprite(this, "cigler1.png", 250, 55, tw, th, 1);
    // Hidden hit area of the scissors. moveScissors keeps it 80 page units above the finger, and
    // only this box is tested against the hairs.
    ciglerBlade = addSprite(this, "Injury4.png", 0, 0, tw, th, 1);
    // The blades' box starts in window points, unlike everything else.
    ciglerBlade->setPosition(250, 135);
    QelImage::applyHidden(ciglerBlade, true);
    tissueBox = addSprite(this, "tissue-box.png", 450, 55, tw, th, 1);
    noseBirdShadow2 = addSprite(this, "nose-bird_shadow2.png", 655, 55, tw, th, 1);
    noseBirdShadow = addSprite(this, "nose-bird_shadow1.png", 655, 55, tw, th, 1);
    noseBird2 = addSprite(this, "nose-bird2.png", 650, 60, tw, th, 1);
    noseBird = addSprite(this, "nose-bird1.png", 650, 60, tw, th, 1);
    lampStandLeft = addSprite(this, "lamp_stand.png", 100, 225, d.w, d.h);
    lampLeft = addSprite(this, "lamp.png", 100, 270, d.w, d.h);
    lampStandRight = addSprite(this, "lamp_stand.png", 650, 225, d.w, d.h);
    lampRight = addSprite(this, "lamp.png", 650, 270, d.w, d.h);
}

void SurgeryPhase1::addHelpers() {
    const DesignSpace d = DesignSpace::current();
    // Scale 0 keeps the hint out of sight until popUpHint lets it grow.
    hintImage = addSprite(this, "nose-durt-sucker-Hint.png", 630, 600, 0, 0);
    tissueSheet = addSprite(this, "tissue.png", kParked, kParked, d.w, d.h);
    plate = addSprite(this, "PLATE_with_hand.png", 1000, 150, d.w, d.h, 1);
    // The screen opens pointing at the left lamp.
    pointingHand = addSprite(this, "indication_hand.png", 100, 400, d.w, d.h);
    QelImage::applyAction(pointingHand, bobForever());
    // moveBobbingHand compares new spots with this resting point. The hand's own position would
    // not do, as it changes all the time while the hand bobs.
    pointingHandRest = pointingHand->position();
    targetHand = addSprite(this, "indication_hand.png", kParked, kParked, d.w, d.h);
    QelImage::applyAction(targetHand, bobForever());
    targetHandRest = targetHand->position();
}

void SurgeryPhase1::sndCheckProblem(float) {
    checkProblemVoiceId = QelSound::playEffect("check the problem.m4a");
}

// The looping sounds are not in this list: releaseSucker and stopWipeLoops end them through their
// own ids.
void SurgeryPhase1::stopSoundEffect() {
    for (unsigned id :
         {suckVoiceId, checkProblemVoiceId, tissueVoiceId, noseBirdVoiceId, scissorsVoiceId})
        QelSound::stopEffect(id);
}

// --- touches ---

void SurgeryPhase1::trackTouch(const TouchSet& touches, const char* logLabel) {
    // An empty set leaves touchPoint at its last value, and the callers carry on with that.
    if (touches.empty()) return;
    touchPoint = takeTouch(*touches.front());
    engine::log("%s=%f", logLabel, double(fingerInWindow.x));
    engine::log("%s=%f", logLabel, double(fingerInWindow.y));
}

// trackTouch has to come before pickTool, which tests touchPoint. touchStart and suckerStartY are
// noted for whichever tool is touched, but moveSucker is what needs the pair.
void SurgeryPhase1::touchesBegan(const TouchSet& touches) {
    idleHint.fingerDown();
    trackTouch(touches, "begin");
    pickTool();
    touchStart = touchPoint;
    suckerStartY = QelImage::fetchPositionY(sucker);
}

// Looks only at the tool of the current step, so tools cannot be used out of turn. At step 3 a
// touch on the scissors gives pickedTool 4. At step 6 nothing can be picked, and the check also
// keeps the index inside the six entries.
void SurgeryPhase1::pickTool() {
    Sprite* const tools[6] = {lampLeft, lampRight, sucker, cigler, tissueBox, noseBird};
    if (currentStep < 0 || currentStep > 5) return;
    if (!tools[currentStep]->boundingBox().containsPoint(touchPoint)) return;
    pickedTool = currentStep + 1;
    dragState = kHeld;
}

void SurgeryPhase1::touchesMoved(const TouchSet& touches) {
    trackTouch(touches, "Moved");
    // The figure reacts to the finger with or without a tool, so this comes before the check for a
    // held one.
    figure.followFinger(fingerInWindow);
    if (dragState != kHeld) return;
    switch (pickedTool) {
        case 3: moveSucker(); break;
        case 4: moveScissors(); break;
        case 5: moveTissue(); break;
        case 6: moveNoseBird(); break;
        default: break;  // the lamps are only tapped
    }
}

// Called on each handled move of a tool, while promptPlayed limits the sounds to the first one of
// a drag; touchesEnded clears it. A looping prompt needs promptId, because its id is the only way
// to stop it later; a prompt that ends by itself may pass null.
void SurgeryPhase1::beginDragMove(const char* stepPrompt, bool loopPrompt, unsigned* promptId) {
    hide_Setting_Buttons();
    if (promptPlayed == 0) {
        QelSound::playEffect("for selcting tool.m4a");
        const unsigned id = QelSound::playEffect(stepPrompt, loopPrompt);
        if (promptId) *promptId = id;
        promptPlayed = 1;
    }
    parkPointingHand();
}

// Drags the suction tool and cleans each nostril once. Example at scale 1: grabbed with the finger
// at y 150 and the tool at -280, a finger at 250 puts the tool at -280 - 150 + 250 = -180 and the
// tip at -180 + 420 = 240.
void SurgeryPhase1::moveSucker() {
    const DesignSpace d = DesignSpace::current();
    // Drops the whole move: tool, tip and hit tests stay as the last move below the ceiling left
    // them.
    if (touchPoint.y >= d.y(kSuctionCeiling)) return;
    beginDragMove("sucksion pipe.m4a", true, &suctionLoopId);
    // The hand points at the left nostril until that one is clean, then at the right one. In state
    // 2 neither branch applies and it is not placed again.
    if (suckLeftState == 0)
        moveBobbingHand(targetHand, targetHandRest, page({300, 450}));
    else if (suckLeftState == 1)
        moveBobbingHand(targetHand, targetHandRest, page({470, 340}));
    // The tool keeps the height it was grabbed at relative to the finger, and hangs to its left.
    QelImage::applyPosition(sucker, touchPoint.x - d.x(100),
                            suckerStartY - touchStart.y + touchPoint.y);
    // Lifts the tool above the tray sprites, which sit at 1; releaseSucker puts it back to 1. The
    // other tools do the same.
    reorderChild(sucker, 5);
    QelImage::applyHidden(suckerShadow, true);
    QelImage::applyPosition(suckerTip, touchPoint.x + d.x(20),
                            QelImage::fetchPositionY(sucker) + d.y(420));

    // At most one side is handled per move, the left one first. The state check starts each shrink
    // only once, though the tip may stay on the target for many moves.
    if (overlap(suckerTip, suckTargetLeft)) {
        parkTargetHand();
        if (suckLeftState == 0) {
            QelImage::applyAction(dirtLeft, QelScaleTo::applyScale(0.2f, 0));
            suckLeftState = 1;
        }
    } else if (overlap(suckerTip, suckTargetRight)) {
        parkTargetHand();
        if (suckRightState == 0) {
            QelImage::applyAction(dirtRight, QelScaleTo::applyScale(0.2f, 0));
            suckRightState = 1;
        }
    }
    // State 2 keeps further moves of the same drag from finishing the step again, and it is what
    // releaseSucker takes as success.
    if (suckLeftState == 1 && suckRightState == 1) {
        finishDragStep(1.0f);
        suckLeftState = suckRightState = 2;
    }
}

void SurgeryPhase1::moveScissors() {
    const DesignSpace d = DesignSpace::current();
    beginDragMove("cut the hair.m4a", false, nullptr);
    QelImage::applyPosition(cigler, touchPoint.x, touchPoint.y);
    reorderChild(cigler, 5);
    QelImage::applyHidden(ciglerShadow, true);
    QelImage::applyPosition(ciglerBlade, touchPoint.x, touchPoint.y + d.y(80));
    for (int i = 0; i < kHairCount; ++i) {
        if (!overlap(ciglerBlade, noseHairs[i])) continue;
        // Only the first hair under the blades counts, even when it is already cut.
        if (hairCut[i] == 0) cutHair(i);
        break;
    }
    // Nine cut hairs finish the step while the scissors are still held; currentStep moves on only
    // when they are released.
    if (hairsCut == kHairCount) {
        finishDragStep(1.0f);
        hairsCut = kScissorsComplete;
    }
}

// The hair hangs for 0.5 seconds while the blades move, then falls below the page. It is counted
// at once, not after the fall, so the step can finish while the last hair is still dropping.
// hairCut keeps a hair from being counted twice.
void SurgeryPhase1::cutHair(int hair) {
    const DesignSpace d = DesignSpace::current();
    Sprite* cut = noseHairs[hair];
    QelTimer::QelScheduleOnce(this, &SurgeryPhase1::ciglerAnimation, 0.01f);
    QelImage::applyAction(
        cut, QelSequence::applySequence(
                 QelDelayTime::applyDelayTime(0.5f),
                 QelJumpTo::applyJump(1.0f, QelImage::fetchPositionX(cut), d.y(-500), d.y(10), 1),
                 nullptr));
    ++hairsCut;
    hairCut[hair] = 1;
    if (hair == kLeftBleedingHair) startBleeding(bloodLeft, &SurgeryPhase1::bloodDropLeft);
    if (hair == kRightBleedingHair) startBleeding(bloodRight, &SurgeryPhase1::bloodDropRight);
}

// The stain waits the same 0.5 seconds as the cut hair above it, then grows from scale 0. Drops
// repeat every 2 seconds until wipeWith unschedules them, so the WipeSide of this stain has to
// name the same dropTimer.
void SurgeryPhase1::startBleeding(Sprite* blood, void (SurgeryPhase1::*dropTimer)(float)) {
    const DesignSpace d = DesignSpace::current();
    QelImage::applyAction(blood,
                          QelSequence::applySequence(QelDelayTime::applyDelayTime(0.5f),
                                                     QelScaleTo::applyScale(0.5f, d.s), nullptr));
    QelTimer::QelSchedule(this, dropTimer, 2.0f);
}

void SurgeryPhase1::ciglerAnimation(float) {
    QelSound::playEffect("Scissor.m4a");
    // The last frame is cigler1.png, the picture addTray gave the tool.
    QelImage::applyAction(
        cigler,
        QelFrameAnimation::applyFrame(
            0.2f, QelArray::setObjects(QelString::stringWithFormat("cigler%d.png", 2),
                                       QelString::stringWithFormat("cigler%d.png", 1), nullptr)));
}

// The box stays in the tray; what follows the finger is tissueSheet, fetched from its parking
// place. The step is done when both stains have faded to 0, in whatever order and over as many
// drags as it takes.
void SurgeryPhase1::moveTissue() {
    beginDragMove("wipe of blood.m4a", false, nullptr);
    pointTargetHandOnce(bloodLeft, {360, 350}, bloodRight, {460, 330});
    QelImage::applyPosition(tissueSheet, touchPoint.x, touchPoint.y);
    reorderChild(tissueSheet, 5);
    // Holds pointers to this side's own fields, so wipeWith and wipe change the level, flags and
    // loop id in place.
    const WipeSide left{bloodLeft,       &bloodLeftLevel,      &loopLeftPlaying,
                        &wipeLoopLeftId, &bleedingStoppedLeft, &SurgeryPhase1::bloodDropLeft};
    const WipeSide right{bloodRight,       &bloodRightLevel,      &loopRightPlaying,
                         &wipeLoopRightId, &bleedingStoppedRight, &SurgeryPhase1::bloodDropRight};
    wipeWith(tissueSheet, left, right, "cotton.m4a", "tissue_with_blood.png");
    if (QelImage::fetchAlpha(bloodLeft) <= 0 && QelImage::fetchAlpha(bloodRight) <= 0) {
        parkTargetHand();
        // The opacity test above stays true for the rest of the drag; tissueDone lets the plate
        // come in and the step finish only once.
        if (tissueDone == 0) {
            const DesignSpace d = DesignSpace::current();
            QelImage::applyAction(plate, QelMoveTo::applyMove(0.5f, d.x(600), d.y(150)));
            finishDragStep(0.5f);
            tissueDone = 1;
        }
    }
}

void SurgeryPhase1::moveNoseBird() {
    beginDragMove("wipe of dirt.m4a", false, nullptr);
    QelImage::applyPosition(noseBird, touchPoint.x, touchPoint.y);
    QelImage::applyRotation(noseBird, -90);
    reorderChild(noseBird, 5);
    QelImage::applyHidden(noseBirdShadow, true);
    pointTargetHandOnce(yellowLeft, {360, 360}, yellowRight, {420, 375});
    // Crusts do not bleed: the last two members stay null, and wipeWith then skips the
    // unscheduling. The loop flags and ids are shared with the tissue step, which cleared the
    // flags in endWipeDrag.
    const WipeSide left{yellowLeft, &yellowLeftLevel, &loopLeftPlaying, &wipeLoopLeftId};
    const WipeSide right{yellowRight, &yellowRightLevel, &loopRightPlaying, &wipeLoopRightId};
    wipeWith(noseBird, left, right, "ear bird.m4a", "yellow nose bird.png");
    if (QelImage::fetchAlpha(yellowLeft) <= 0 && QelImage::fetchAlpha(yellowRight) <= 0) {
        parkTargetHand();
        // Shows the success effects once. The phase itself ends later, when releaseNoseBird finds
        // both crusts gone.
        if (noseBirdDone == 0) {
            finishDragStep(0.5f);
            noseBirdDone = 1;
        }
    }
}

// wipeWith parks the hand at the first contact. Without targetHandPlaced the next move would bring
// it straight back. If both sides are already clear, the flag stays 0 and the hand is left alone.
void SurgeryPhase1::pointTargetHandOnce(Sprite* left, Vec2 leftPage, Sprite* right,
                                        Vec2 rightPage) {
    if (targetHandPlaced != 0) return;
    if (QelImage::fetchAlpha(left) > 0)
        moveBobbingHand(targetHand, targetHandRest, page(leftPage));
    else if (QelImage::fetchAlpha(right) > 0)
        moveBobbingHand(targetHand, targetHandRest, page(rightPage));
    else
        return;
    targetHandPlaced = 1;
}

void SurgeryPhase1::wipeWith(Sprite* tool, const WipeSide& left, const WipeSide& right,
                             const char* loopSound, const char* dirtyImage) {
    // The left side wins when the tool touches both, so only one side fades per move.
    const WipeSide* side = overlap(tool, left.target)    ? &left
                           : overlap(tool, right.target) ? &right
                                                         : nullptr;
    if (!side) {
        // Off the dirt the wiping sound stops at once.
        stopWipeLoops();
        return;
    }
    parkTargetHand();
    // Null is ruled out first, as only stains carry this flag.
    if (side->bleedingStopped && *side->bleedingStopped == 0) {
        unschedule(side->dropTimer);
        *side->bleedingStopped = 1;
    }
    // Starts the loop at the first contact only; without the flag each move would start another
    // one.
    if (*side->loopPlaying == 0) {
        *side->loopId = QelSound::playEffect(loopSound, true);
        *side->loopPlaying = 1;
    }
    wipe(*side, tool, dirtyImage);
}

// One call is one move of the tool on the stain. From 255 in steps of 5, the 32nd call finds the
// level at 100 and gives the tool its dirty picture, and the 51st brings the level to 0. The next
// contact takes the other branch and parks the sprite, so a finished left side no longer takes the
// tool's contacts from the right one.
void SurgeryPhase1::wipe(const WipeSide& side, Sprite* tool, const char* dirtyImage) {
    if (QelImage::fetchAlpha(side.target) > 0) {
        if (*side.level < kDirtyBelow) QelImage::imageChange(tool, dirtyImage);
        *side.level -= kWipeStep;
        QelImage::applyAlpha(side.target, float(*side.level));
    } else {
        *side.level = 0;
        QelImage::applyAlpha(side.target, 0);
        park(side.target);
    }
}

// The flags have to be cleared along with the sounds, or the next contact would take the loop as
// still playing and stay silent.
void SurgeryPhase1::stopWipeLoops() {
    loopLeftPlaying = loopRightPlaying = 0;
    QelSound::stopEffect(wipeLoopLeftId);
    QelSound::stopEffect(wipeLoopRightId);
}

// Both wiping tools end their drag here. Clearing targetHandPlaced lets the next drag point at
// whatever is left to wipe.
void SurgeryPhase1::endWipeDrag() {
    stopWipeLoops();
    targetHandPlaced = 0;
    parkTargetHand();
}

void SurgeryPhase1::finishDragStep(float hintDelay) {
    QelTimer::QelScheduleOnce(this, &SurgeryPhase1::prtcl_Tool_Finish, 1.0f);
    // highlight_Hint pulses the hint forever. That has to stop first, or the pulse and the
    // shrinking would both set its scale.
    hintImage->stopAllActions();
    QelImage::applyAction(hintImage, shrinkAway(hintDelay));
}

// Lamps return early because releaseLamp does its own reset. They can leave promptPlayed alone,
// since beginDragMove never runs for them. The other tools share the reset at the end, whether or
// not their goal was met.
void SurgeryPhase1::touchesEnded(const TouchSet& touches) {
    idleHint.fingerUp();
    trackTouch(touches, "Ended");
    figure.restEyes();
    if (dragState != kHeld) return;
    switch (pickedTool) {
        case 1: releaseLamp(lampLeft); return;
        case 2: releaseLamp(lampRight); return;
        case 3: releaseSucker(); break;
        case 4: releaseScissors(); break;
        case 5: releaseTissue(); break;
        case 6: releaseNoseBird(); break;
        default: break;
    }
    show_Setting_Buttons();
    promptPlayed = pickedTool = dragState = 0;
}

// A lamp needs only a tap, so its step is always completed here. The left one sends the hand from
// x 100 to x 650, over the right lamp. The right one sends it off the page, stretches the nose and
// calls for the first tool hint.
void SurgeryPhase1::releaseLamp(Sprite* lamp) {
    const DesignSpace d = DesignSpace::current();
    QelSound::playEffect("for selcting tool.m4a");
    // The lamp swings onto the patient.
    QelImage::applyFlipY(lamp, true);
    QelImage::applyPositionY(lamp, QelImage::fetchPositionY(lamp) - d.y(100));
    if (lamp == lampLeft) {
        moveBobbingHand(pointingHand, pointingHandRest, {d.x(650), pointingHandRest.y});
        currentStep = 1;
    } else {
        QelSound::playEffect("nose stretch.m4a");
        QelSound::playEffect("eeeeeee.m4a");
        QelLayer::applyAction(figure.noseLayer, QelScaleTo::applyScale(1.0f, 1.1f));
        moveBobbingHand(pointingHand, pointingHandRest, {d.x(kParked), pointingHandRest.y});
        // show_Hint reads currentStep when the timer fires, so it finds the 2 that is set just
        // after this.
        QelTimer::QelScheduleOnce(this, &SurgeryPhase1::show_Hint, 1.5f);
        currentStep = 2;
    }
    show_Setting_Buttons();
    pickedTool = dragState = 0;
}

// Puts the tool back to its place from addTray even when the job is half done. A side already in
// state 1 stays clean, so the next drag needs only the other one.
void SurgeryPhase1::releaseSucker() {
    const DesignSpace d = DesignSpace::current();
    QelSound::stopEffect(suctionLoopId);
    QelImage::applyPosition(sucker, d.x(15), d.y(-280));
    reorderChild(sucker, 1);
    QelImage::applyHidden(suckerShadow, false);
    parkTargetHand();
    if (suckLeftState == 2 && suckRightState == 2) {
        park(suckerTip);
        // The states can return to 0 because currentStep 3 keeps pickTool from choosing the
        // suction tool again.
        suckLeftState = suckRightState = 0;
        QelTimer::QelScheduleOnce(this, &SurgeryPhase1::show_Hint, 0.5f);
        currentStep = 3;
    }
}

void SurgeryPhase1::releaseScissors() {
    const DesignSpace d = DesignSpace::current();
    QelImage::applyPosition(cigler, d.x(250), d.y(55));
    QelImage::applyPosition(ciglerBlade, d.x(250), d.y(140));
    reorderChild(cigler, 1);
    QelImage::applyHidden(ciglerShadow, false);
    // hairsCut and hairCut survive an early release: with six hairs cut, the next drag has three
    // to go.
    if (hairsCut == kScissorsComplete) {
        QelTimer::QelScheduleOnce(this, &SurgeryPhase1::show_Hint, 0.5f);
        currentStep = 4;
    }
}

void SurgeryPhase1::releaseTissue() {
    const DesignSpace d = DesignSpace::current();
    endWipeDrag();
    if (tissueDone == 1) {
        // Sheet and plate leave to the right together.
        QelImage::applyAction(
            tissueSheet,
            QelSequence::applySequence(QelMoveTo::applyMove(0.5f, d.x(540), d.y(120)),
                                       QelDelayTime::applyDelayTime(0.3f),
                                       QelMoveTo::applyMove(0.5f, d.x(1000), d.y(120)), nullptr));
        // The wait of 0.8 seconds equals the sheet's move of 0.5 plus its rest of 0.3, so both
        // start to leave at the same moment.
        QelImage::applyAction(plate, QelSequence::applySequence(
                                         QelDelayTime::applyDelayTime(0.8f),
                                         QelMoveTo::applyMove(0.5f, d.x(1000), d.y(150)), nullptr));
        QelTimer::QelScheduleOnce(this, &SurgeryPhase1::show_Hint, 0.5f);
        currentStep = 5;
    } else {
        reorderChild(tissueSheet, 1);
        // The sheet glides back to the box in 0.3 seconds. The 0.001 second move then works as a
        // jump to the parking place, put in the sequence so that it cannot happen before the glide
        // ends.
        QelImage::applyAction(
            tissueSheet, QelSequence::applySequence(
                             QelMoveTo::applyMove(0.3f, d.x(450), d.y(110)),
                             QelMoveTo::applyMove(0.001f, d.x(kParked), d.y(kParked)), nullptr));
    }
}

void SurgeryPhase1::releaseNoseBird() {
    const DesignSpace d = DesignSpace::current();
    endWipeDrag();
    QelImage::applyPosition(noseBird, d.x(650), d.y(80));
    QelImage::applyRotation(noseBird, 0);
    reorderChild(noseBird, 1);
    QelImage::applyHidden(noseBirdShadow, false);
    // Tests the crusts themselves, so releasing the tool too early only returns it to the tray and
    // the step stays open.
    if (QelImage::fetchAlpha(yellowLeft) <= 0 && QelImage::fetchAlpha(yellowRight) <= 0)
        finishPhase();
}

void SurgeryPhase1::finishPhase() {
    const DesignSpace d = DesignSpace::current();
    ParticleSystem* burst = QelParticle::particleAdd(this, "SceneFinish.plist", d.x(384), d.y(512));
    burst->setScale(d.s);
    reorderChild(burst, 5);
    // Step 6 closes the tray to pickTool and turns the show_Hint scheduled below into the exit
    // from this screen.
    currentStep = 6;
    for (Sprite* tool :
         {sucker, suckerShadow, cigler, ciglerShadow, noseBird, noseBird2, tissueBox})
        QelImage::applyAlpha(tool, kFinishedTrayOpacity);
    QelTimer::QelScheduleOnce(this, &SurgeryPhase1::show_Hint, 2.0f);
}

// --- hints ---

StepHint SurgeryPhase1::currentHint() {
    // Step 6 has no tool to point at; the check also keeps the array index below in range.
    if (currentStep < 0 || currentStep > 5) return StepHint::none(currentStep);
    // The lamps share the opening line; every tool has its own.
    Sprite* const tools[6] = {lampLeft, lampRight, sucker, cigler, tissueBox, noseBird};
    // kHints starts at step 2, hence the offset: step 5 reads row 3.
    const char* voice = currentStep < 2 ? "check the problem.m4a" : kHints[currentStep - 2].prompt;
    return {currentStep, voice, visibleMiddle(tools[currentStep])};
}

// Timer callback that either introduces the tool of the current step or, at step 6, leaves the
// screen. Release methods therefore set currentStep and schedule this; steps 0 and 1 have no hint
// here and are ignored.
void SurgeryPhase1::show_Hint(float) {
    if (currentStep == 6) {
        leaveTo(&SurgeryPhase2::scene, ProgressVertical, 2.0f);
        return;
    }
    if (currentStep < 2 || currentStep > 5) return;
    const Hint& hint = kHints[currentStep - 2];
    this->*hint.promptId = QelSound::playEffect(hint.prompt);
    setTrayOpacities(hint.tray);
    // The lamps stay in view after the right one is released and go away only with the first tool
    // hint, 1.5 seconds later.
    if (currentStep == 2)
        for (Sprite* lampPart : {lampLeft, lampRight, lampStandLeft, lampStandRight})
            park(lampPart);
    guidePointingHand(hint.start, hint.control1, hint.control2, hint.end);
    popUpHint(hint.picture);
    // The pop-up takes 0.5 seconds, so the pulse starting after 1 second does not fight it over
    // the scale.
    QelTimer::QelScheduleOnce(this, &SurgeryPhase1::highlight_Hint, 1.0f);
}

void SurgeryPhase1::setTrayOpacities(const int opacities[7]) {
    Sprite* const tray[7] = {sucker,    suckerShadow, cigler,   ciglerShadow,
                             tissueBox, noseBird,     noseBird2};
    for (int i = 0; i < 7; ++i)
        if (opacities[i] != kUntouched) QelImage::applyAlpha(tray[i], float(opacities[i]));
}

// Shows the drag from tray to nose over and over, one round taking about 2 seconds. The curve
// starts from wherever the hand is, so each round ends with a near-instant move back to the start.
// The bob has to be stopped first, as it would move the hand too.
void SurgeryPhase1::guidePointingHand(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end) {
    const Vec2 from = page(start);
    pointingHand->stopAllActions();
    pointingHand->setPosition(from);
    const BezierPath path{page(control1), page(control2), page(end)};
    QelImage::applyAction(pointingHand,
                          QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
                              BezierTo::create(1.5f, path), QelDelayTime::applyDelayTime(0.5f),
                              QelMoveTo::applyMove(0.0001f, from.x, from.y), nullptr)));
}

// A null picture keeps the current one: step 2 uses the picture addHelpers loaded. The scale is
// set to 0 so that the hint grows from nothing each time.
void SurgeryPhase1::popUpHint(const char* picture) {
    if (picture) QelImage::imageChange(hintImage, picture);
    QelImage::applyScale(hintImage, 0);
    QelImage::applyAction(hintImage, QelScaleTo::applyScale(0.5f, DesignSpace::current().s));
}

void SurgeryPhase1::highlight_Hint(float) {
    const float s = DesignSpace::current().s;
    QelImage::applyAction(
        hintImage, QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
                       QelDelayTime::applyDelayTime(1.5f), QelScaleTo::applyScale(0.5f, 1.1f * s),
                       QelScaleTo::applyScale(0.5f, s), nullptr)));
}

void SurgeryPhase1::prtcl_Tool_Finish(float) {
    const DesignSpace d = DesignSpace::current();
    QelSound::playEffect("Particle.m4a");
    ParticleSystem* burst = QelParticle::particleAdd(this, "ToolFinish.plist", d.x(384), d.y(512));
    burst->setScale(d.s);
    reorderChild(burst, 5);
}

Sprite* SurgeryPhase1::addBloodDrop(float pageX, float pageY, float fallSeconds) {
    const DesignSpace d = DesignSpace::current();
    Sprite* drop = addSprite(this, "blood_drop.png", pageX, pageY, d.w, d.h);
    // The target keeps the drop's own x, so it falls straight down until it is below the page.
    QelImage::applyAction(
        drop, QelMoveTo::applyMove(fallSeconds, QelImage::fetchPositionX(drop), d.y(-500)));
    return drop;
}

void SurgeryPhase1::bloodDropLeft(float) {
    ++dropCountLeft;
    addBloodDrop(350, 270, 2.0f);
    if (dropCountLeft > 1000) dropCountLeft = 0;
}

void SurgeryPhase1::bloodDropRight(float) {
    ++dropCountRight;
    addBloodDrop(440, 300, 3.0f);
    if (dropCountRight > 1000) dropCountRight = 0;
}

// --- helpers ---

void SurgeryPhase1::park(Node* node) { node->setPosition(page({kParked, kParked})); }

// Does not go through moveBobbingHand: guidePointingHand moves the hand without touching
// pointingHandRest, so the hand could pass for parked already and would stay on the page.
void SurgeryPhase1::parkPointingHand() {
    pointingHand->stopAllActions();
    park(pointingHand);
    pointingHandRest = pointingHand->position();
}

// Called again and again while a tool wipes; once the hand is parked, moveBobbingHand returns
// without restarting the bob.
void SurgeryPhase1::parkTargetHand() {
    moveBobbingHand(targetHand, targetHandRest, page({kParked, kParked}));
}

void SurgeryPhase1::moveBobbingHand(Sprite* hand, Vec2& rest, Vec2 at) {
    // A running bob would put the hand back where it started, so it starts again at the new spot.
    if (rest == at) return;
    rest = at;
    hand->stopAllActions();
    hand->setPosition(at);
    QelImage::applyAction(hand, bobForever());
}
