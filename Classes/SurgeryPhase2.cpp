#include "SurgeryPhase2.h"

#include "DesignSpace.h"
#include "GameRoute.h"
#include "QelAction.h"
#include "QelFade.h"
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
constexpr int kDim = 100;
constexpr int kFull = 255;
constexpr int kHeld = 10;
constexpr int kGermsPerNostril = 3;
constexpr int kInjectionsEnded = 5;

enum ToolId {
    kNone = 0,
    kTorchLeft = 1,
    kPluckerLeft = 2,
    kTorchRight = 3,
    kPluckerRight = 4,
    kSyringe = 5,
    kPlunger = 6,
    kDropper = 7,
    kBandageTool = 8,
    kSpareBandageTool = 9,
    kNoseBandage = 10,
};

// The tools a hint lights up; the others of the panel are dimmed.
enum ToolGroup : unsigned {
    kTorchGroup = 1,
    kPluckerGroup = 2,
    kSyringeGroup = 4,
    kDropperGroup = 8,
    kBandageGroup = 16,
};

struct Hint {
    const char* prompt;  // null says nothing
    unsigned SurgeryPhase2::*promptId;
    unsigned fullTools;
    Vec2 start, control1, control2, end;
    const char* picture;  // null keeps the one shown
};
// Steps 0 to 6; the dropper's hint (5) only brings its picture back.
constexpr Hint kHints[7] = {
    {"take a torch.m4a",
     nullptr,
     kTorchGroup,
     {80, 230},
     {80, 230},
     {150, 500},
     {160, 400},
     nullptr},
    {"pul them out with twizzer.m4a",
     &SurgeryPhase2::pluckVoiceId,
     kPluckerGroup,
     {225, 250},
     {225, 250},
     {200, 600},
     {300, 410},
     "Pluckr-Use-To-Guams-Dead.png"},
    {"take a torch.m4a",
     nullptr,
     kTorchGroup,
     {80, 230},
     {80, 230},
     {150, 500},
     {615, 400},
     "Flash-Light-Use-Hint.png"},
    {"pul them out with twizzer.m4a",
     &SurgeryPhase2::pluckVoiceId,
     kPluckerGroup,
     {225, 250},
     {225, 250},
     {200, 600},
     {450, 410},
     "Pluckr-Use-To-Guams-Dead.png"},
    {nullptr,
     nullptr,
     kSyringeGroup,
     {395, 220},
     {395, 220},
     {350, 600},
     {350, 418},
     "Injection-Use-Hint.png"},
    {nullptr, nullptr, 0, {}, {}, {}, {}, "Droper-Use-Hint.png"},
    {"i need a bandage.m4a",
     nullptr,
     kBandageGroup,
     {635, 180},
     {635, 180},
     {550, 650},
     {405, 510},
     "Banded-Use-Hint.png"},
};
constexpr int kDropperHintStep = 5;

struct Placed {
    const char* image;
    float x, y, rotation;
};
// The nose's injuries and scratches in drawing order; the injections treat the ones with an
// index into injectionInjuries, the scratches stay as they are.
struct NoseMark {
    Placed placed;
    int injection;  // -1 for a scratch
};
constexpr NoseMark kNoseMarks[] = {
    {{"Injury1.png", 350, 370, 0}, 0},  {{"Injury2.png", 300, 330, -90}, 1},
    {{"Injury4.png", 345, 350, 0}, -1}, {{"Injury4.png", 320, 380, 0}, -1},
    {{"Injury4.png", 280, 340, 0}, -1}, {{"Injury1.png", 470, 350, 0}, 2},
    {{"Injury2.png", 450, 400, 0}, 3},  {{"Injury4.png", 450, 370, 0}, -1},
    {{"Injury4.png", 480, 365, 0}, -1},
};

struct Injection {
    Vec2 targetArea;  // where the injury is drawn once the nose is enlarged
    const char* cry;
    Vec2 handAt;
};
constexpr Injection kInjections[SurgeryPhase2::kInjectionCount] = {
    {{350, 355}, "i am in lots of pain.m4a", {355, 410}},
    {{288, 309}, "aaaoooch.m4a", {300, 365}},
    {{480, 335}, "aaaoooch.m4a", {490, 395}},
    {{456, 390}, "aaaoooch.m4a", {460, 445}},
};
// The target hand shows the injuries still to treat in this order.
constexpr int kInjectionHandOrder[SurgeryPhase2::kInjectionCount] = {0, 1, 3, 2};

constexpr Vec2 kGermPositions[SurgeryPhase2::kGermCount] = {
    {292, 332}, {340, 350}, {275, 370}, {450, 320}, {410, 360}, {475, 370},
};
constexpr Vec2 kTrayBandagePositions[SurgeryPhase2::kBandageCount] = {
    {140, 650}, {300, 650}, {460, 650}, {620, 650}, {220, 500}, {380, 500},
    {540, 500}, {140, 350}, {300, 350}, {460, 350}, {620, 350},
};

// The rest points of the panel's tools.
constexpr Vec2 kTorchRest{100, 50};
constexpr Vec2 kPluckerRest{235, 70};
constexpr Vec2 kPluckerTipRest{235, 195};
constexpr Vec2 kSyringeRest{350, -90};
constexpr Vec2 kDropperRest{480, 60};
constexpr Vec2 kBandageToolRest{640, 50};
constexpr Vec2 kSpareBandageToolRest{645, 75};

Vec2 page(Vec2 p) {
    const DesignSpace d = DesignSpace::current();
    return {d.x(p.x), d.y(p.y)};
}

bool present(const Node* injury) { return injury->scaleX() > 0 && injury->scaleY() > 0; }

Action* bobForever() {
    return QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
        QelMoveBy::applyMove(0.5f, 0, -10), QelMoveBy::applyMove(0.5f, 0, 10), nullptr));
}

MoveTo* moveToPage(float seconds, Vec2 to) {
    const Vec2 at = page(to);
    return QelMoveTo::applyMove(seconds, at.x, at.y);
}

}  // namespace

struct SurgeryPhase2::Nostril {
    int torchId;
    int pluckerId;
    Sprite* SurgeryPhase2::*beam;
    Sprite* SurgeryPhase2::*litTorch;
    Sprite* SurgeryPhase2::*plate;
    int firstGerm;
    Vec2 torchAfterFind;
    Vec2 plateIn;
    Vec2 plateOut;
    float germsLeaveBy;
    float dropPointAfter;  // x of the plate's drop point once the nostril is done
    int pluckStep;
    int doneStep;
};

namespace {
const SurgeryPhase2::Nostril kLeftNostril{kTorchLeft,
                                          kPluckerLeft,
                                          &SurgeryPhase2::torchBeamLeft,
                                          &SurgeryPhase2::litTorchLeft,
                                          &SurgeryPhase2::leftPlate,
                                          0,
                                          {100, 40},
                                          {150, 150},
                                          {-200, 150},
                                          -200,
                                          600,
                                          1,
                                          2};
const SurgeryPhase2::Nostril kRightNostril{kTorchRight,
                                           kPluckerRight,
                                           &SurgeryPhase2::torchBeamRight,
                                           &SurgeryPhase2::litTorchRight,
                                           &SurgeryPhase2::rightPlate,
                                           3,
                                           {100, 100},
                                           {650, 150},
                                           {1000, 150},
                                           1000,
                                           kParked,
                                           3,
                                           4};

const SurgeryPhase2::Nostril& nostrilOf(int tool) {
    return (tool == kTorchLeft || tool == kPluckerLeft) ? kLeftNostril : kRightNostril;
}
}  // namespace

Scene* SurgeryPhase2::scene() { return sceneWithScreen<SurgeryPhase2>("SurgeryPhase2"); }

SurgeryPhase2* SurgeryPhase2::create() {
    SurgeryPhase2* layer = makeAutoreleased<SurgeryPhase2>();
    layer->setUp();
    return layer;
}

SurgeryPhase2::SurgeryPhase2() : TreatmentScreen(FrameLayout::phaseTwo()) {}

Scene* SurgeryPhase2::previousScene() { return GameRoute::previousBefore(RouteStop::PhaseTwo); }

Scene* SurgeryPhase2::nextScene() { return GameRoute::nextAfter(RouteStop::PhaseTwo); }

// --- set-up ---

void SurgeryPhase2::setUp() {
    const DesignSpace d = DesignSpace::current();
    setTouchEnabled(true);
    background = addSprite(this, "Phase1_BG.png", 384, 512, d.w, d.h + 0.4f);
    figure.build(this);
    addNoseContents();
    addPanelAndTools();
    addSyringe();
    addPlatesAndBandages();
    addHands();
    addFrame();
}

Sprite* SurgeryPhase2::addSprite(Node* parent, const char* image, float pageX, float pageY,
                                 float scaleX, float scaleY, int z) {
    Sprite* sprite = QelImage::imageAdd(image);
    sprite->setPosition(page({pageX, pageY}));
    sprite->setScale(scaleX, scaleY);
    parent->addChild(sprite, z);
    return sprite;
}

void SurgeryPhase2::addNoseContents() {
    const DesignSpace d = DesignSpace::current();
    Node* nose = figure.noseLayer;
    int scratch = 0;
    for (const NoseMark& mark : kNoseMarks) {
        Sprite* sprite = addSprite(nose, mark.placed.image, mark.placed.x, mark.placed.y, d.w, d.h);
        QelImage::applyRotation(sprite, mark.placed.rotation);
        if (mark.injection >= 0)
            injectionInjuries[mark.injection] = sprite;
        else
            scratches[scratch++] = sprite;
    }
    for (int i = 0; i < kInjectionCount; ++i) {
        const Vec2 at = kInjections[i].targetArea;
        injectionTargets[i] = addSprite(this, "Injury4.png", at.x, at.y, d.w, d.h, 1);
        QelImage::applyHidden(injectionTargets[i], true);
    }
    swelling = addSprite(nose, "SWELL.png", 340, 470, d.w, d.h);
    QelImage::applyAction(swelling, QelFadeIn::applyFadeIn(0.00001f));
    drop = addSprite(this, "drop.png", 327, 525, 0, 0);
    noseInjury = addSprite(nose, "INJURY_on_nose.png", 405, 455, d.w, d.h);
    noseMachineLeft = addSprite(nose, "nose-machin_1.png", 170, 410, d.w, d.h);
    noseMachineRight = addSprite(nose, "nose-machin_2.png", 600, 415, d.w, d.h);
    figure.noseLayer->setScale(1.1f);
}

void SurgeryPhase2::addPanelAndTools() {
    const DesignSpace d = DesignSpace::current();
    const float tw = 0.9f * d.w, th = 0.9f * d.h;
    hintImage = addSprite(this, "Flash-Light-Use-Hint.png", 630, 600, 0, 0);
    QelTimer::QelScheduleOnce(this, &SurgeryPhase2::show_Hint, 0.2f);
    panel = addSprite(this, "Panel.png", 384, 20, d.w, d.h, 1);
    for (int i = 0; i < kGermCount; ++i) {
        const char* image =
            QelString::fetchstring(QelString::stringWithFormat("Germ%d.png", i + 1));
        germs[i] = addSprite(this, image, kGermPositions[i].x, kGermPositions[i].y, d.w, d.h, 2);
        QelImage::applyHidden(germs[i], true);
        QelImage::applyAction(germs[i], bobForever());
    }
    torchBeamLeft = addSprite(this, "tourch_hint.png", 132, 325, d.w, d.h);
    QelImage::applyRotation(torchBeamLeft, 90);
    QelImage::applyHidden(torchBeamLeft, true);
    torchBeamRight = addSprite(this, "tourch_hint.png", 630, 325, d.w, d.h);
    QelImage::applyRotation(torchBeamRight, 90);
    QelImage::applyFlipY(torchBeamRight, true);
    QelImage::applyHidden(torchBeamRight, true);
    torchTarget = addSprite(this, "Injury5.png", 132, 325, d.w, d.h);
    QelImage::applyHidden(torchTarget, true);
    litTorchLeft = addSprite(this, "tourch2.png", 190, 325, d.w, d.h, 1);
    QelImage::applyHidden(litTorchLeft, true);
    litTorchRight = addSprite(this, "tourch2.png", 570, 330, d.w, d.h, 1);
    QelImage::applyFlipX(litTorchRight, true);
    QelImage::applyHidden(litTorchRight, true);
    torchShadow = addSprite(this, "tourch_shadow.png", 115, 40, tw, th, 1);
    torch = addSprite(this, "tourch1.png", kTorchRest.x, kTorchRest.y, tw, th, 1);
    plucker = addSprite(this, "Plucker-Open.png", kPluckerRest.x, kPluckerRest.y, tw, th, 1);
    pluckerTip = addSprite(this, "Injury4.png", kPluckerTipRest.x, kPluckerTipRest.y, tw, th);
    QelImage::applyHidden(pluckerTip, true);
    dropperShadow = addSprite(this, "Dropper_Shadow.png", 340, 615, d.w, d.h);
    QelImage::applyHidden(dropperShadow, true);
    dropper = addSprite(this, "Dropper1.png", kDropperRest.x, kDropperRest.y, d.w, d.h, 1);
    bandageTool =
        addSprite(this, "tool_bandage1.png", kBandageToolRest.x, kBandageToolRest.y, d.w, d.h, 1);
    // Never shown, yet a touch on its box picks it up.
    spareBandageTool = addSprite(this, "tool_bandage2.png", kSpareBandageToolRest.x,
                                 kSpareBandageToolRest.y, d.w, d.h, 1);
    QelImage::applyHidden(spareBandageTool, true);
}

void SurgeryPhase2::addSyringe() {
    const DesignSpace d = DesignSpace::current();
    syringeLayer = QelLayer::layerAdd(this, 0, 0, 0, 0, d.x(50), d.y(250));
    QelLayer::applyPosition(syringeLayer, d.x(kSyringeRest.x), d.y(kSyringeRest.y));
    reorderChild(syringeLayer, 1);
    syringeParts[2] = addSprite(syringeLayer, "Injection_part3.png", 25, 160, d.w, d.h);
    syringeParts[0] = addSprite(syringeLayer, "Injection_part1.png", 25, 150, d.w, d.h);
    // The medicine grows upward from the needle's end as the plunger goes down.
    syringeParts[3] = addSprite(syringeLayer, "Injection_part4.png", 25, 200, d.w, 0);
    QelImage::applyAnchorPoint(syringeParts[3], 0.5f, 0.75f);
    syringeParts[1] = addSprite(syringeLayer, "Injection_part2.png", 25, 150, d.w, d.h);
    probe = addSprite(this, "Injury4.png", 25, 250, d.w, d.h);
    QelImage::applyHidden(probe, true);
    plungerBox = addSprite(this, "Injection_part4.png", kParked, kParked, d.w, d.h, 4);
    QelImage::applyHidden(plungerBox, true);
}

void SurgeryPhase2::addPlatesAndBandages() {
    const DesignSpace d = DesignSpace::current();
    leftPlate = addSprite(this, "PLATE_with_hand.png", -200, 150, d.w, d.h, 2);
    QelImage::applyFlipX(leftPlate, true);
    rightPlate = addSprite(this, "PLATE_with_hand.png", 1000, 150, d.w, d.h, 2);
    plateDropPoint = addSprite(this, "left-side-yellow-part.png", 200, 140, d.w, d.h, 2);
    QelImage::applyHidden(plateDropPoint, true);
    for (int i = 0; i < kBandageCount; ++i) {
        const char* image =
            QelString::fetchstring(QelString::stringWithFormat("Bandage%d.png", i + 1));
        noseBandages[i] = addSprite(this, image, 410, 450, d.w, d.h, 1);
        QelImage::applyRotation(noseBandages[i], 60);
        QelImage::applyHidden(noseBandages[i], true);
    }
    trayLayer = QelLayer::layerAdd(this, 0, 0, 0, 0, d.width, d.height);
    QelLayer::applyPosition(trayLayer, 0, 0);
    trayLayer->setScale(0);
    reorderChild(trayLayer, 6);
    bandageTray = addSprite(trayLayer, "Bandage_Tray.png", 384, 512, d.w, d.h);
    for (int i = 0; i < kBandageCount; ++i) {
        const char* image =
            QelString::fetchstring(QelString::stringWithFormat("Bandage%d.png", i + 1));
        const Vec2 at = kTrayBandagePositions[i];
        trayBandages[i] = addSprite(trayLayer, image, at.x, at.y, d.w, d.h);
    }
}

void SurgeryPhase2::addHands() {
    const DesignSpace d = DesignSpace::current();
    guideHand = addSprite(this, "indication_hand.png", kParked, kParked, d.w, d.h, 5);
    targetHand = addSprite(this, "indication_hand.png", kParked, kParked, d.w, d.h);
    QelImage::applyAction(targetHand, bobForever());
    targetHandRest = targetHand->position();
}

void SurgeryPhase2::stopSoundEffects() {
    for (unsigned id :
         {pluckVoiceId, germsVoiceId, betterVoiceId, painVoiceId, bandageVoiceId, germLaughId})
        QelSound::stopEffect(id);
}

// --- touches ---

bool SurgeryPhase2::trackTouch(const TouchSet& touches) {
    if (touches.empty()) return false;
    touchPoint = takeTouch(*touches.front());
    return true;
}

void SurgeryPhase2::logTouch(const char* format) const {
    engine::log(format, double(fingerInWindow.x));
    engine::log(format, double(fingerInWindow.y));
}

void SurgeryPhase2::touchesBegan(const TouchSet& touches) {
    idleHint.fingerDown();
    if (!trackTouch(touches)) return;
    pickUpForStep();
    logTouch("begin=%f");
}

bool SurgeryPhase2::pickUp(Node* tool, int id) {
    if (!tool->boundingBox().containsPoint(touchPoint)) return false;
    heldTool = id;
    dragActive = kHeld;
    return true;
}

void SurgeryPhase2::pickUpForStep() {
    switch (currentStep) {
        case 0: pickUp(torch, kTorchLeft); break;
        case 1: pickUp(plucker, kPluckerLeft); break;
        case 2: pickUp(torch, kTorchRight); break;
        case 3: pickUp(plucker, kPluckerRight); break;
        case 4:
            if (syringeInPlace == 1)
                pickUp(plungerBox, kPlunger);
            else
                pickUp(syringeLayer, kSyringe);
            break;
        case 5:
            if (dropperUsed == 0) pickUp(dropper, kDropper);
            break;
        case 6:
            if (!pickUp(bandageTool, kBandageTool)) pickUp(spareBandageTool, kSpareBandageTool);
            break;
        case 7: chooseBandage(); break;
        case 8: grabNoseBandage(); break;
        default: break;  // busy
    }
}

void SurgeryPhase2::touchesMoved(const TouchSet& touches) {
    if (!trackTouch(touches)) return;
    figure.followFinger(fingerInWindow);
    if (dragActive == kHeld) moveHeldTool();
    logTouch("moved=%f");
}

void SurgeryPhase2::moveHeldTool() {
    switch (heldTool) {
        case kTorchLeft:
        case kTorchRight: moveTorch(nostrilOf(heldTool)); break;
        case kPluckerLeft:
        case kPluckerRight: movePlucker(nostrilOf(heldTool)); break;
        case kSyringe: moveSyringe(); break;
        case kPlunger: pushPlunger(); break;
        case kDropper: moveDropper(); break;
        case kBandageTool:
        case kSpareBandageTool: moveBandageTool(); break;
        case kNoseBandage: moveNoseBandage(); break;
        default: break;
    }
}

void SurgeryPhase2::commonDrag() {
    hide_Setting_Buttons();
    playToolVoiceOnce();
    parkGuideHand();
}

void SurgeryPhase2::playToolVoiceOnce() {
    if (toolVoicePlayed != 0) return;
    QelSound::playEffect("for selcting tool.m4a");
    toolVoicePlayed = 1;
}

void SurgeryPhase2::touchesEnded(const TouchSet& touches) {
    idleHint.fingerUp();
    if (!trackTouch(touches)) return;
    figure.restEyes();
    if (dragActive == kHeld) releaseHeldTool();
    logTouch("ended=%f");
}

void SurgeryPhase2::releaseHeldTool() {
    switch (heldTool) {
        case kTorchLeft:
        case kTorchRight: releaseTorch(nostrilOf(heldTool)); break;
        case kPluckerLeft:
        case kPluckerRight: releasePlucker(nostrilOf(heldTool)); break;
        case kSyringe: releaseSyringe(); break;
        case kPlunger:
            // The syringe stays on the injury: the next move anywhere pushes again.
            QelSound::stopEffect(injectionLoopId);
            injectionLoopOn = 0;
            return;
        case kDropper:
            place(dropper, kDropperRest.x, kDropperRest.y);
            reorderChild(dropper, 1);
            QelImage::applyHidden(dropperShadow, true);
            parkTargetHand();
            break;
        case kBandageTool:
            place(bandageTool, kBandageToolRest.x, kBandageToolRest.y);
            reorderChild(bandageTool, 1);
            parkTargetHand();
            break;
        case kSpareBandageTool:
            place(spareBandageTool, kSpareBandageToolRest.x, kSpareBandageToolRest.y);
            reorderChild(spareBandageTool, 1);
            parkTargetHand();
            break;
        case kNoseBandage: releaseNoseBandage(); return;
        default: return;
    }
    show_Setting_Buttons();
    toolVoicePlayed = heldTool = dragActive = 0;
}

// --- torch and plucker ---

void SurgeryPhase2::moveTorch(const Nostril& side) {
    commonDrag();
    QelImage::applyPosition(torch, touchPoint.x, touchPoint.y);
    reorderChild(torch, 3);
    QelImage::applyHidden(torchShadow, true);
    QelImage::applyHidden(this->*side.beam, false);
    if (overlap(torch, torchTarget)) findGerms(side);
}

void SurgeryPhase2::findGerms(const Nostril& side) {
    show_Setting_Buttons();
    germsVoiceId = QelSound::playEffect("ops so many germs.m4a");
    QelSound::playEffect("torch.m4a");
    germLaughId = QelSound::playEffect("Germ laugh.m4a", true);
    // The torch waits hidden on the panel while the germs are plucked.
    QelImage::applyHidden(torch, true);
    place(torch, side.torchAfterFind.x, side.torchAfterFind.y);
    reorderChild(torch, 1);
    QelImage::applyHidden(this->*side.litTorch, false);
    QelImage::applyHidden(this->*side.beam, true);
    if (side.torchId == kTorchLeft) place(torchTarget, 630, 325);
    for (int g = 0; g < kGermsPerNostril; ++g)
        QelImage::applyHidden(germs[side.firstGerm + g], false);
    QelTimer::QelScheduleOnce(this, &SurgeryPhase2::prtcl_Tool_Finish, 1.0f);
    endStepHint();
    if (side.torchId == kTorchRight) carrying = droppedCount = 0;
    toolVoicePlayed = heldTool = dragActive = 0;
    currentStep = side.pluckStep;
}

void SurgeryPhase2::releaseTorch(const Nostril& side) {
    const Vec2 rest = side.torchId == kTorchLeft ? kTorchRest : side.torchAfterFind;
    place(torch, rest.x, rest.y);
    reorderChild(torch, 1);
    QelImage::applyHidden(this->*side.beam, true);
    QelImage::applyHidden(torchShadow, false);
}

void SurgeryPhase2::movePlucker(const Nostril& side) {
    const DesignSpace d = DesignSpace::current();
    commonDrag();
    QelImage::applyPosition(plucker, touchPoint.x, touchPoint.y - d.y(25));
    QelImage::applyPosition(pluckerTip, touchPoint.x, touchPoint.y + d.y(100));
    reorderChild(plucker, 3);
    if (carrying == 0) {
        for (int g = 0; g < kGermsPerNostril; ++g) {
            if (!overlap(pluckerTip, germs[side.firstGerm + g])) continue;
            // Only the first germ under the tip counts, even when it is caught already.
            if (germCaught[side.firstGerm + g] == 0) catchGerm(side, g);
            break;
        }
    } else if (carrying == 1) {
        Sprite* germ = germs[side.firstGerm + carriedGerm - 1];
        QelImage::applyPosition(germ, touchPoint.x, touchPoint.y + d.y(100));
        if (overlap(pluckerTip, plateDropPoint)) {
            QelImage::imageChange(plucker, "Plucker-Open.png");
            QelImage::applyAction(germ, QelMoveBy::applyMove(0.2f, 0, -d.y(20)));
            carrying = 0;
            ++droppedCount;
        }
    }
    if (droppedCount == kGermsPerNostril) endNostrilDuringMove(side);
}

void SurgeryPhase2::catchGerm(const Nostril& side, int germ) {
    QelSound::playEffect("grem removeal tool.m4a");
    germs[side.firstGerm + germ]->stopAllActions();
    QelImage::imageChange(plucker, "Plucker-Close.png");
    QelImage::applyAction(this->*side.plate, moveToPage(0.5f, side.plateIn));
    carriedGerm = germ + 1;
    carrying = 1;
    germCaught[side.firstGerm + germ] = 1;
}

void SurgeryPhase2::sendPlateAway(const Nostril& side) {
    QelImage::applyAction(this->*side.plate,
                          QelSequence::applySequence(QelDelayTime::applyDelayTime(0.5f),
                                                     moveToPage(0.5f, side.plateOut), nullptr));
}

void SurgeryPhase2::sendGermAway(const Nostril& side, int germ) {
    QelImage::applyAction(
        germs[side.firstGerm + germ],
        QelSequence::applySequence(QelDelayTime::applyDelayTime(0.5f),
                                   QelMoveBy::applyMove(0.3f, page({side.germsLeaveBy, 0}).x, 0),
                                   moveToPage(0.0001f, {kParked, kParked}), nullptr));
}

void SurgeryPhase2::putPluckerBack() {
    place(plucker, kPluckerRest.x, kPluckerRest.y);
    QelImage::imageChange(plucker, "Plucker-Open.png");
    reorderChild(plucker, 1);
    place(pluckerTip, kPluckerTipRest.x, kPluckerTipRest.y);
}

void SurgeryPhase2::nostrilDone(const Nostril& side) {
    QelImage::applyHidden(torch, false);
    QelImage::applyHidden(torchShadow, false);
    QelImage::applyHidden(this->*side.litTorch, true);
    endStepHint();
    QelImage::applyPositionX(plateDropPoint, page({side.dropPointAfter, 0}).x);
    currentStep = side.doneStep;
    droppedCount = 0;
}

void SurgeryPhase2::releasePlucker(const Nostril& side) {
    putPluckerBack();
    int caught = 0;
    for (int g = 0; g < kGermsPerNostril; ++g) caught += germCaught[side.firstGerm + g];
    if (caught > 0) {
        const bool allCaught = caught == kGermsPerNostril;
        if (allCaught) QelSound::stopEffect(germLaughId);
        sendPlateAway(side);
        for (int g = 0; g < kGermsPerNostril; ++g) {
            const int germ = side.firstGerm + g;
            if (germCaught[germ] == 0) continue;
            if (germSentAway[germ] == 0) germs[germ]->setPosition(plateDropPoint->position());
            sendGermAway(side, g);
        }
        // A germ still hanging on the plucker lands on the plate as well.
        if (!allCaught && carrying == 1) ++droppedCount;
        for (int g = 0; g < kGermsPerNostril; ++g)
            if (germCaught[side.firstGerm + g] == 1) germSentAway[side.firstGerm + g] = 1;
        if (allCaught) nostrilDone(side);
    }
    carrying = 0;
}

void SurgeryPhase2::endNostrilDuringMove(const Nostril& side) {
    QelSound::stopEffect(germLaughId);
    sendPlateAway(side);
    for (int g = 0; g < kGermsPerNostril; ++g) sendGermAway(side, g);
    carrying = 2;
    show_Setting_Buttons();
    heldTool = dragActive = 0;
    putPluckerBack();
    QelTimer::QelScheduleOnce(this, &SurgeryPhase2::prtcl_Tool_Finish, 1.0f);
    nostrilDone(side);
    toolVoicePlayed = 0;
}

// --- syringe and dropper ---

void SurgeryPhase2::moveSyringe() {
    const DesignSpace d = DesignSpace::current();
    // The tip is tested where the previous move left it.
    for (int k = 0; k < kInjectionCount; ++k) {
        if (!overlap(probe, injectionTargets[k])) continue;
        parkTargetHand();
        painVoiceId = QelSound::playEffect(kInjections[k].cry);
        syringeInPlace = 1;
        syringeTarget = k + 1;
        heldTool = dragActive = 0;
        return;
    }
    commonDrag();
    for (int k : kInjectionHandOrder) {
        if (!present(injectionInjuries[k])) continue;
        pointTargetHandAt(kInjections[k].handAt.x, kInjections[k].handAt.y);
        break;
    }
    QelLayer::applyPosition(syringeLayer, touchPoint.x - d.x(25), touchPoint.y - d.y(110));
    QelImage::applyPosition(probe, touchPoint.x, touchPoint.y + d.y(135));
    QelImage::applyPosition(plungerBox, touchPoint.x, touchPoint.y - d.y(40));
    reorderChild(syringeLayer, 3);
    if (injectionsDone == kInjectionCount) {
        prtcl_Tool_Finish(0);
        endStepHint();
        currentStep = 5;
        injectionsDone = kInjectionsEnded;
    }
}

void SurgeryPhase2::pushPlunger() {
    const DesignSpace d = DesignSpace::current();
    Sprite* medicine = syringeParts[3];
    if (medicine->scaleY() > d.h) return;
    Sprite* injury = injectionInjuries[syringeTarget - 1];
    if (!(injury->scaleX() > 0) && !(injury->scaleY() > 0)) {
        QelSound::stopEffect(injectionLoopId);
        injectionLoopOn = 0;
        injury->setScale(0);
        park(injury);
        park(injectionTargets[syringeTarget - 1]);
        // The same finger now holds the syringe again.
        heldTool = kSyringe;
        syringeInPlace = 0;
        ++injectionsDone;
        return;
    }
    if (injectionLoopOn == 0) {
        injectionLoopId = QelSound::playEffect("injection.m4a", true);
        injectionLoopOn = 1;
    }
    Sprite* plunger = syringeParts[2];
    QelImage::applyPositionY(plunger, QelImage::fetchPositionY(plunger) - d.y(1));
    medicine->setScaleY(medicine->scaleY() + 0.015f * d.h);
    injury->setScale(injury->scaleX() - 0.075f * d.w, injury->scaleY() - 0.075f * d.h);
}

void SurgeryPhase2::releaseSyringe() {
    QelLayer::applyPosition(syringeLayer, page(kSyringeRest).x, page(kSyringeRest).y);
    reorderChild(syringeLayer, 1);
    parkTargetHand();
    if (injectionsDone != kInjectionsEnded) return;
    setToolOpacities(kDropperGroup);
    guide({500, 210}, {500, 210}, {450, 700}, {330, 540});
    currentStep = 5;
}

void SurgeryPhase2::moveDropper() {
    const DesignSpace d = DesignSpace::current();
    commonDrag();
    QelImage::applyPosition(dropper, touchPoint.x, touchPoint.y);
    reorderChild(dropper, 3);
    QelImage::applyHidden(dropperShadow, false);
    const float x = touchPoint.x / d.w, y = touchPoint.y / d.h;
    if (x > 290 && x < 370 && y > 570 && y < 650) giveDrops();
}

void SurgeryPhase2::giveDrops() {
    const DesignSpace d = DesignSpace::current();
    QelSound::playEffect("for selcting tool.m4a");
    parkTargetHand();
    place(dropper, 327, 620);
    QelImage::applyHidden(dropperShadow, true);
    QelImage::applyAction(
        drop, QelSequence::applySequence(
                  QelDelayTime::applyDelayTime(1.0f), QelScaleTo::applyScale(1.0f, d.s),
                  moveToPage(0.5f, {325, 460}), moveToPage(0.0001f, {kParked, kParked}), nullptr));
    QelTimer::QelScheduleOnce(this, &SurgeryPhase2::sndDrop, 2.3f);
    QelImage::applyAction(swelling,
                          QelSequence::applySequence(QelDelayTime::applyDelayTime(3.5f),
                                                     QelFadeOut::applyFadeOut(2.0f), nullptr));
    QelTimer::QelScheduleOnce(this, &SurgeryPhase2::putDropperDown, 2.5f);
    show_Setting_Buttons();
    toolVoicePlayed = heldTool = dragActive = 0;
    dropperUsed = 1;
}

void SurgeryPhase2::sndDrop(float) { QelSound::playEffect("Drops1.m4a"); }

void SurgeryPhase2::putDropperDown(float) {
    QelSound::playEffect("Drops.m4a");
    place(dropper, 500, 60);
    prtcl_Tool_Finish(0);
    endStepHint();
    currentStep = 6;
}

// --- bandage ---

void SurgeryPhase2::moveBandageTool() {
    Sprite* tool = heldTool == kBandageTool ? bandageTool : spareBandageTool;
    commonDrag();
    QelImage::applyPosition(tool, touchPoint.x, touchPoint.y);
    reorderChild(tool, 3);
    QelImage::applyPosition(probe, touchPoint.x, touchPoint.y);
    // The injury's box is in the nose layer's space, compared as it is.
    if (overlap(probe, noseInjury))
        openBandageBox();
    else
        pointTargetHandAt(410, 540);
}

void SurgeryPhase2::openBandageBox() {
    parkTargetHand();
    if (heldTool == kBandageTool) {
        QelSound::playEffect("pop up box for band aid.m4a");
    } else {
        QelSound::playEffect("Band aid.m4a");
        QelSound::playEffect("i need help.m4a");
    }
    QelLayer::applyAction(trayLayer, QelScaleTo::applyScale(0.5f, 1.0f));
    bandageSource = heldTool == kBandageTool ? 1 : 2;
    toolVoicePlayed = heldTool = dragActive = 0;
    currentStep = 7;
}

Sprite* SurgeryPhase2::sourceBandageTool() const {
    return bandageSource == 2 ? spareBandageTool : bandageTool;
}

void SurgeryPhase2::chooseBandage() {
    const float s = DesignSpace::current().s;
    park(sourceBandageTool());
    for (int k = 0; k < kBandageCount; ++k) {
        if (!trayBandages[k]->boundingBox().containsPoint(touchPoint)) continue;
        for (int other = 0; other < kBandageCount; ++other)
            QelImage::applyHidden(noseBandages[other], other != k);
        QelImage::applyAction(trayBandages[k],
                              QelSequence::applySequence(QelScaleTo::applyScale(0.3f, 1.1f * s),
                                                         QelScaleTo::applyScale(0.3f, s), nullptr));
        bandageChosen = 1;
        break;
    }
    if (bandageChosen == 1) closeBandageBox();
}

void SurgeryPhase2::closeBandageBox() {
    QelSound::playEffect("Band aid.m4a");
    bandageVoiceId = QelSound::playEffect("i have got heart my nose.m4a");
    QelLayer::applyAction(trayLayer, QelScaleTo::applyScale(0.5f, 0));
    reorderChild(rightPlate, 3);
    QelImage::applyAction(rightPlate,
                          QelSequence::applySequence(QelDelayTime::applyDelayTime(1.0f),
                                                     moveToPage(0.5f, {650, 150}), nullptr));
    prtcl_Tool_Finish(0);
    // From the bandage on the nose to the plate.
    guide({405, 510}, {405, 510}, {550, 650}, {620, 200});
    hintImage->stopAllActions();
    QelImage::applyAction(hintImage, QelScaleTo::applyScale(0.3f, 0));
    show_Setting_Buttons();
    currentStep = 9;
    QelTimer::QelScheduleOnce(this, &SurgeryPhase2::make_Active_Finish_8, 1.5f);
}

void SurgeryPhase2::make_Active_Finish_8(float) { currentStep = 8; }

void SurgeryPhase2::grabNoseBandage() {
    for (int k = 0; k < kBandageCount; ++k) {
        if (!noseBandages[k]->isVisible()) continue;
        if (noseBandages[k]->boundingBox().containsPoint(touchPoint)) {
            chosenBandage = k + 1;
            heldTool = dragActive = kHeld;
        }
        break;
    }
    if (chosenBandage < 1 || chosenBandage > kBandageCount) return;
    parkGuideHand();
    QelImage::applyAction(noseInjury, QelFadeOut::applyFadeOut(0.5f));
    reorderChild(noseBandages[chosenBandage - 1], 4);
}

void SurgeryPhase2::moveNoseBandage() {
    parkGuideHand();
    playToolVoiceOnce();
    Sprite* bandage = noseBandages[chosenBandage - 1];
    QelImage::applyPosition(bandage, touchPoint.x, touchPoint.y);
    reorderChild(bandage, 4);
}

void SurgeryPhase2::releaseNoseBandage() {
    const DesignSpace d = DesignSpace::current();
    Sprite* bandage = noseBandages[chosenBandage - 1];
    place(bandage, 600, 165);
    QelImage::applyAction(rightPlate, moveToPage(0.5f, {1000, 150}));
    QelImage::applyAction(bandage, moveToPage(0.5f, {1000, 150}));
    sceneFinishParticles = QelParticle::particleAdd(this, "SceneFinish.plist", d.x(384), d.y(512));
    sceneFinishParticles->setScale(d.s);
    reorderChild(sceneFinishParticles, 5);
    setToolOpacities(0);
    currentStep = 9;
    QelTimer::QelScheduleOnce(this, &SurgeryPhase2::show_Hint, 3.0f);
    QelTimer::QelScheduleOnce(this, &SurgeryPhase2::my_Nose_Better_Vocal, 1.5f);
    toolVoicePlayed = heldTool = dragActive = 0;
}

// --- hints ---

StepHint SurgeryPhase2::currentHint() {
    const int step = currentStep * 100 + injectionsDone * 10 + syringeInPlace * 2 + dropperUsed;
    switch (currentStep) {
        case 0:
        case 2: return {step, "take a torch.m4a", visibleMiddle(torch)};
        case 1:
        case 3: return {step, "pul them out with twizzer.m4a", visibleMiddle(plucker)};
        case 4:
            if (syringeInPlace == 1)
                return {step, "wiggle the plunger.m4a", visibleMiddle(plungerBox)};
            if (injectionsDone >= kInjectionCount) return StepHint::none(step);
            return {step, "put the needle on the spot.m4a",
                    visibleMiddle(injectionTargets[injectionsDone])};
        case 5:
            if (dropperUsed != 0) return StepHint::none(step);
            return {step, "put in the drops.m4a", visibleMiddle(dropper)};
        case 6: return {step, "i need a bandage.m4a", visibleMiddle(bandageTool)};
        case 7: return {step, "pick a band aid.m4a", visibleMiddle(trayBandages[0])};
        case 8:
            for (Sprite* bandage : noseBandages)
                if (bandage->isVisible())
                    return {step, "put it on my nose.m4a", visibleMiddle(bandage)};
            return StepHint::none(step);
        default: return StepHint::none(step);
    }
}

void SurgeryPhase2::show_Hint(float) {
    if (currentStep == 9) {
        leaveTo(GameRoute::next(RouteStop::PhaseTwo), ProgressVertical, 2.0f);
        return;
    }
    if (currentStep < 0 || currentStep > 6) return;
    const Hint& hint = kHints[currentStep];
    if (hint.prompt) {
        const unsigned id = QelSound::playEffect(hint.prompt);
        if (hint.promptId) this->*hint.promptId = id;
    }
    if (currentStep != kDropperHintStep) {
        setToolOpacities(hint.fullTools);
        guide(hint.start, hint.control1, hint.control2, hint.end);
    }
    popUpHint(hint.picture);
}

void SurgeryPhase2::setToolOpacities(unsigned fullTools) {
    const auto alpha = [fullTools](unsigned group) {
        return float((fullTools & group) ? kFull : kDim);
    };
    QelImage::applyAlpha(torch, alpha(kTorchGroup));
    QelImage::applyAlpha(torchShadow, alpha(kTorchGroup));
    QelImage::applyAlpha(plucker, alpha(kPluckerGroup));
    for (Sprite* part : syringeParts) QelImage::applyAlpha(part, alpha(kSyringeGroup));
    QelImage::applyAlpha(dropper, alpha(kDropperGroup));
    QelImage::applyAlpha(bandageTool, alpha(kBandageGroup));
    QelImage::applyAlpha(spareBandageTool, alpha(kBandageGroup));
}

void SurgeryPhase2::guide(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end) {
    const Vec2 from = page(start);
    guideHand->stopAllActions();
    guideHand->setPosition(from);
    const BezierPath path{page(control1), page(control2), page(end)};
    QelImage::applyAction(guideHand,
                          QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
                              BezierTo::create(1.5f, path), QelDelayTime::applyDelayTime(0.5f),
                              QelMoveTo::applyMove(0.0001f, from.x, from.y), nullptr)));
}

void SurgeryPhase2::popUpHint(const char* picture) {
    const float s = DesignSpace::current().s;
    if (picture) QelImage::imageChange(hintImage, picture);
    QelImage::applyAction(hintImage, QelScaleTo::applyScale(0.5f, s));
    QelImage::applyAction(
        hintImage, QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
                       QelDelayTime::applyDelayTime(1.5f), QelScaleTo::applyScale(0.5f, 1.1f * s),
                       QelScaleTo::applyScale(0.5f, s), nullptr)));
}

void SurgeryPhase2::endStepHint(float hintDelay) {
    hintImage->stopAllActions();
    QelImage::applyAction(hintImage, QelScaleTo::applyScale(0.3f, 0));
    QelTimer::QelScheduleOnce(this, &SurgeryPhase2::show_Hint, hintDelay);
}

void SurgeryPhase2::prtcl_Tool_Finish(float) {
    const DesignSpace d = DesignSpace::current();
    QelSound::playEffect("Particle.m4a");
    toolFinishParticles = QelParticle::particleAdd(this, "ToolFinish.plist", d.x(384), d.y(512));
    toolFinishParticles->setScale(d.s);
    reorderChild(toolFinishParticles, 5);
}

void SurgeryPhase2::my_Nose_Better_Vocal(float) {
    betterVoiceId = QelSound::playEffect("my nose is better now.m4a");
}

// --- helpers ---

void SurgeryPhase2::place(Node* node, float pageX, float pageY) {
    node->setPosition(page({pageX, pageY}));
}

void SurgeryPhase2::park(Node* node) { place(node, kParked, kParked); }

void SurgeryPhase2::parkGuideHand() {
    guideHand->stopAllActions();
    park(guideHand);
}

void SurgeryPhase2::pointTargetHandAt(float pageX, float pageY) {
    // A running bob would put the hand back where it started, so it starts again at the new spot.
    const Vec2 at = page({pageX, pageY});
    if (targetHandRest == at) return;
    targetHandRest = at;
    targetHand->stopAllActions();
    targetHand->setPosition(at);
    QelImage::applyAction(targetHand, bobForever());
}

void SurgeryPhase2::parkTargetHand() { pointTargetHandAt(kParked, kParked); }
