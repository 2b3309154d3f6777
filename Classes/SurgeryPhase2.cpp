/*
 * Runs the second treatment screen, from the torch to the bandage, on an enlarged nose.
 * currentStep picks the tool that may be grabbed, while heldTool picks the one that gets the moves
 * and the release, so the two are numbered apart. pickUp records a hold and putToolDown ends it;
 * between them dragActive is 10. endStepHint shrinks the old hint and schedules show_Hint, which
 * reads currentStep when it fires and shows that step's hint, leaves the screen or does nothing.
 */
#include "SurgeryPhase2.h"

#include "DesignSpace.h"
#include "GameRoute.h"
#include "NoseInjuries.h"
#include "QelAction.h"
#include "QelFade.h"
#include "QelImage.h"
#include "QelLayer.h"
#include "QelNavigation.h"
#include "QelSound.h"
#include "QelString.h"
#include "QelTimer.h"
#include "ScreenScene.h"

using namespace engine;

namespace {

constexpr int kDim = 100;
constexpr int kFull = 255;
constexpr int kHeld = 10;
// show_Hint takes this step as the end of the phase and leaves for the next stop.
constexpr int kBusyStep = 9;

struct Hint {
    const char* prompt;  // null says nothing
    // Null where the id is not kept; stopSoundEffects then has no hold on that line.
    unsigned SurgeryPhase2::*promptId;
    // A mask of the tool groups shown at full opacity; the others are dimmed.
    unsigned fullTools;
    TreatmentScreen::HandPath path;
    const char* picture;  // null keeps the one shown
};
// Steps 0 to 6; the dropper's hint (5) only brings its picture back.
constexpr Hint kHints[7] = {
    {"take a torch.m4a",
     nullptr,
     SurgeryPhase2::kTorchGroup,
     {{80, 230}, {80, 230}, {150, 500}, {160, 400}},
     nullptr},
    {"pul them out with twizzer.m4a",
     &SurgeryPhase2::pluckVoiceId,
     SurgeryPhase2::kPluckerGroup,
     {{225, 250}, {225, 250}, {200, 600}, {300, 410}},
     "Pluckr-Use-To-Guams-Dead.png"},
    {"take a torch.m4a",
     nullptr,
     SurgeryPhase2::kTorchGroup,
     {{80, 230}, {80, 230}, {150, 500}, {615, 400}},
     "Flash-Light-Use-Hint.png"},
    {"pul them out with twizzer.m4a",
     &SurgeryPhase2::pluckVoiceId,
     SurgeryPhase2::kPluckerGroup,
     {{225, 250}, {225, 250}, {200, 600}, {450, 410}},
     "Pluckr-Use-To-Guams-Dead.png"},
    {nullptr,
     nullptr,
     SurgeryPhase2::kSyringeGroup,
     {{395, 220}, {395, 220}, {350, 600}, {350, 418}},
     "Injection-Use-Hint.png"},
    {nullptr, nullptr, 0, {}, "Droper-Use-Hint.png"},
    {"i need a bandage.m4a",
     nullptr,
     SurgeryPhase2::kBandageGroup,
     {{635, 180}, {635, 180}, {550, 650}, {405, 510}},
     "Banded-Use-Hint.png"},
};
constexpr int kDropperHintStep = 5;

// Which of the nose's injuries the injections treat, in their order; -1 for a scratch that
// stays as it is.
constexpr int kInjectionOf[kNoseInjuries.size()] = {0, 1, -1, -1, -1, 2, 3, -1, -1};
// Where each treated injury is drawn once the nose is enlarged: the syringe's targets.
constexpr Vec2 kInjectionTargets[SurgeryPhase2::kInjectionCount] = {
    {350, 355}, {288, 309}, {480, 335}, {456, 390}};

// The first three lie left of the page's middle at 384, the last three right of it. germs keeps
// this order, so a swap here changes the side an index stands for.
constexpr Vec2 kGermPositions[SurgeryPhase2::kGermCount] = {
    {292, 332}, {340, 350}, {275, 370}, {450, 320}, {410, 360}, {475, 370},
};
constexpr Vec2 kTrayBandagePositions[SurgeryPhase2::kBandageCount] = {
    {140, 650}, {300, 650}, {460, 650}, {620, 650}, {220, 500}, {380, 500},
    {540, 500}, {140, 350}, {300, 350}, {460, 350}, {620, 350},
};

// "Germ%d.png" with 1 gives "Germ1.png". The text comes from a QelString made here, so hand the
// pointer straight on, as the callers do.
const char* numbered(const char* format, int n) {
    return QelString::fetchstring(QelString::stringWithFormat(format, n));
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
    background = addSprite(this, "Phase1_BG.png", {384, 512}, {d.w, d.h + 0.4f});
    figure.build(this);
    addNoseContents();
    addPanelAndTools();
    syringe_.addToScreen();
    addPlatesAndBandages();
    addHands();
    addFrame();
}

void SurgeryPhase2::addNoseContents() {
    const DesignSpace d = DesignSpace::current();
    const Vec2 scale{d.w, d.h};
    Node* nose = figure.noseLayer;
    int scratch = 0;
    for (std::size_t i = 0; i < kNoseInjuries.size(); ++i) {
        const NoseMark& mark = kNoseInjuries[i];
        Sprite* sprite = addSprite(nose, mark.image, {mark.x, mark.y}, scale);
        QelImage::applyRotation(sprite, mark.rotation);
        // Injury 5 has entry 2 and becomes injectionInjuries[2]. Injuries 2, 3, 4, 7 and 8 have -1
        // and fill scratches 0 to 4, so that array needs room for five.
        if (kInjectionOf[i] >= 0)
            injectionInjuries[kInjectionOf[i]] = sprite;
        else
            scratches[scratch++] = sprite;
    }
    for (int i = 0; i < kInjectionCount; ++i) {
        injectionTargets[i] =
            addSprite(this, "Injury4.png", kInjectionTargets[i], scale, kTrayLayer);
        QelImage::applyHidden(injectionTargets[i], true);
    }
    swelling = addSprite(nose, "SWELL.png", {340, 470}, scale);
    QelImage::applyAction(swelling, QelFadeIn::applyFadeIn(0.00001f));
    drop = addSprite(this, "drop.png", {327, 525}, {0, 0});
    noseInjury = addSprite(nose, "INJURY_on_nose.png", {405, 455}, scale);
    noseMachineLeft = addSprite(nose, "nose-machin_1.png", {170, 410}, scale);
    noseMachineRight = addSprite(nose, "nose-machin_2.png", {600, 415}, scale);
    // Enlarges what hangs on the nose layer, but not the injection targets, the drop or the germs,
    // which hang on the screen. kInjectionTargets holds positions for this enlarged nose and has
    // to change with the scale.
    figure.noseLayer->setScale(1.1f);
}

void SurgeryPhase2::addPanelAndTools() {
    const DesignSpace d = DesignSpace::current();
    const Vec2 scale{d.w, d.h};
    hintImage = addSprite(this, "Flash-Light-Use-Hint.png", {630, 600}, {0, 0});
    // Scheduled, not called: show_Hint uses the tray tools and guideHand, which are made further
    // on in setUp.
    QelTimer::QelScheduleOnce(this, &SurgeryPhase2::show_Hint, 0.2f);
    panel = addSprite(this, "Panel.png", {384, 20}, scale, kTrayLayer);
    for (int i = 0; i < kGermCount; ++i) {
        germs[i] = addSprite(this, numbered("Germ%d.png", i + 1), kGermPositions[i], scale,
                             kOverTrayLayer);
        QelImage::applyHidden(germs[i], true);
        QelImage::applyAction(germs[i], BobbingHand::bobForever(10));
    }
    torchBeamLeft = addSprite(this, "tourch_hint.png", {132, 325}, scale);
    QelImage::applyRotation(torchBeamLeft, 90);
    QelImage::applyHidden(torchBeamLeft, true);
    torchBeamRight = addSprite(this, "tourch_hint.png", {630, 325}, scale);
    QelImage::applyRotation(torchBeamRight, 90);
    // Turned by 90 degrees, the picture's own vertical axis lies across the page, so a vertical
    // flip is what mirrors the beam left to right. The lit torch is not turned and takes a
    // horizontal flip.
    QelImage::applyFlipY(torchBeamRight, true);
    QelImage::applyHidden(torchBeamRight, true);
    torchTarget = addSprite(this, "Injury5.png", {132, 325}, scale);
    QelImage::applyHidden(torchTarget, true);
    litTorchLeft = addSprite(this, "tourch2.png", {190, 325}, scale, kTrayLayer);
    QelImage::applyHidden(litTorchLeft, true);
    litTorchRight = addSprite(this, "tourch2.png", {570, 330}, scale, kTrayLayer);
    QelImage::applyFlipX(litTorchRight, true);
    QelImage::applyHidden(litTorchRight, true);
    // One torch and one plucker in the tray serve both sides: the hints of steps 0 and 2 start at
    // the same spot (80, 230), those of steps 1 and 3 at (225, 250).
    leftTorch_.addToTray();
    leftPlucker_.addToTray();
    dropper_.addToTray();
    bandageBox_.addToTray();
}

void SurgeryPhase2::addPlatesAndBandages() {
    const DesignSpace d = DesignSpace::current();
    const Vec2 scale{d.w, d.h};
    leftPlate = addSprite(this, "PLATE_with_hand.png", {-200, 150}, scale, kOverTrayLayer);
    QelImage::applyFlipX(leftPlate, true);
    rightPlate = addSprite(this, "PLATE_with_hand.png", {1000, 150}, scale, kOverTrayLayer);
    plateDropPoint =
        addSprite(this, "left-side-yellow-part.png", {200, 140}, scale, kOverTrayLayer);
    QelImage::applyHidden(plateDropPoint, true);
    for (int i = 0; i < kBandageCount; ++i) {
        // Each bandage exists twice, hidden over the nose here and again in the tray below. Index
        // i means the same picture in both arrays.
        noseBandages[i] =
            addSprite(this, numbered("Bandage%d.png", i + 1), {410, 450}, scale, kTrayLayer);
        QelImage::applyRotation(noseBandages[i], 60);
        QelImage::applyHidden(noseBandages[i], true);
    }
    trayLayer = QelLayer::layerAdd(this, 0, 0, 0, 0, d.width, d.height);
    QelLayer::applyPosition(trayLayer, 0, 0);
    // Scale 0 shrinks the layer together with the bandages on it, so the tray stays closed until
    // the layer is scaled up.
    trayLayer->setScale(0);
    reorderChild(trayLayer, kPopUpLayer);
    bandageTray = addSprite(trayLayer, "Bandage_Tray.png", {384, 512}, scale);
    for (int i = 0; i < kBandageCount; ++i)
        trayBandages[i] =
            addSprite(trayLayer, numbered("Bandage%d.png", i + 1), kTrayBandagePositions[i], scale);
}

void SurgeryPhase2::addHands() {
    const DesignSpace d = DesignSpace::current();
    guideHand = addSprite(this, "indication_hand.png", {kParked, kParked}, {d.w, d.h}, kHeldLayer);
    targetHand = addSprite(this, "indication_hand.png", {kParked, kParked}, {d.w, d.h});
    targetBob_.attach(targetHand);
}

void SurgeryPhase2::stopSoundEffects() {
    for (unsigned id :
         {pluckVoiceId, germsVoiceId, betterVoiceId, painVoiceId, bandageVoiceId, germLaughId})
        QelSound::stopEffect(id);
}

// --- touches: the step's tool takes them ---

TreatmentTool* SurgeryPhase2::stepTool() const {
    if (currentStep < 0 || currentStep >= kStepCount) return nullptr;  // busy
    return steps_[std::size_t(currentStep)];
}

TreatmentTool* SurgeryPhase2::heldToolObject() const {
    // An id of 0 passes this check and reads held_[0], so the callers look at dragActive first.
    if (heldTool < 0 || heldTool > kHoldsNoseBandage) return nullptr;
    return held_[std::size_t(heldTool)];
}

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
    // The answer of grab is not used: pickUp is what records a hold, and it tests the touchPoint
    // that trackTouch has just set.
    if (TreatmentTool* tool = stepTool()) tool->grab(touchPoint);
    logTouch("begin=%f");
}

bool SurgeryPhase2::pickUp(Node* tool, int id) {
    if (!tool->boundingBox().containsPoint(touchPoint)) return false;
    heldTool = id;
    dragActive = kHeld;
    return true;
}

void SurgeryPhase2::touchesMoved(const TouchSet& touches) {
    if (!trackTouch(touches)) return;
    figure.followFinger(fingerInWindow);
    if (dragActive == kHeld)
        if (TreatmentTool* tool = heldToolObject()) tool->drag(touchPoint);
    logTouch("moved=%f");
}

void SurgeryPhase2::touchesEnded(const TouchSet& touches) {
    idleHint.fingerUp();
    if (!trackTouch(touches)) return;
    figure.restEyes();
    // The hold is not cleared here. putToolDown does that, so a tool can stay in hand after the
    // finger lifts, and later moves still reach it.
    if (dragActive == kHeld)
        if (TreatmentTool* tool = heldToolObject()) tool->release(touchPoint);
    logTouch("ended=%f");
}

// --- for the tools ---

void SurgeryPhase2::commonDrag() {
    hide_Setting_Buttons();
    playToolVoiceOnce();
    parkGuideHand();
}

void SurgeryPhase2::playToolVoiceOnce() {
    // Repeated calls during a drag stay silent until putToolDown sets this back to 0.
    if (toolVoicePlayed != 0) return;
    QelSound::playEffect("for selcting tool.m4a");
    toolVoicePlayed = 1;
}

void SurgeryPhase2::putToolDown() {
    show_Setting_Buttons();
    toolVoicePlayed = heldTool = dragActive = 0;
}

void SurgeryPhase2::parkGuideHand() {
    // A guiding action still running would carry the hand back onto the page after it is parked.
    guideHand->stopAllActions();
    park(guideHand);
}

void SurgeryPhase2::pointTargetHandAt(Vec2 pagePoint) { targetBob_.bobAt(page(pagePoint)); }

void SurgeryPhase2::parkTargetHand() { targetBob_.park(); }

void SurgeryPhase2::sndDrop(float) { QelSound::playEffect("Drops1.m4a"); }

void SurgeryPhase2::putDropperDown(float) { dropper_.putDown(); }

// Step 8 is neither in 0 to 6 nor 9, so a show_Hint that fires now does nothing.
void SurgeryPhase2::make_Active_Finish_8(float) { currentStep = 8; }

// --- hints ---

StepHint SurgeryPhase2::currentHint() {
    // Folds the progress inside a step into one number: step 4 with two injections done,
    // syringeInPlace at 1 and dropperUsed at 0 gives 400 + 20 + 2 + 0 = 422. With four injections
    // the tens do not reach the hundreds. The result is not an index into kHints.
    const int step = currentStep * 100 + injectionsDone * 10 + syringeInPlace * 2 + dropperUsed;
    TreatmentTool* tool = stepTool();
    return tool ? tool->hint(step) : StepHint::none(step);
}

void SurgeryPhase2::show_Hint(float) {
    if (currentStep == kBusyStep) {
        leaveTo(GameRoute::next(RouteStop::PhaseTwo), ProgressVertical, 2.0f);
        return;
    }
    if (currentStep < 0 || currentStep > 6) return;
    const Hint& hint = kHints[currentStep];
    if (hint.prompt) {
        const unsigned id = QelSound::playEffect(hint.prompt);
        if (hint.promptId) this->*hint.promptId = id;
    }
    // Step 5 keeps the hand and the opacities as they were; its mask of 0 would dim the whole
    // tray.
    if (currentStep != kDropperHintStep) {
        setToolOpacities(hint.fullTools);
        guide(guideHand, hint.path);
    }
    growHint(hintImage, hint.picture, 0.5f);
    QelImage::applyAction(hintImage, pulseForever());
}

void SurgeryPhase2::setToolOpacities(unsigned fullTools) {
    // In step 1 the mask is the plucker's group, so the plucker gets 255, and a group sharing no
    // bit with it gets 100.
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

void SurgeryPhase2::endStepHint(float hintDelay) {
    shrinkHint(hintImage, 0, 0.3f);
    // The step is read when the timer fires, so the tool has until then to set currentStep. With
    // step 9 set, this same call ends the phase.
    QelTimer::QelScheduleOnce(this, &SurgeryPhase2::show_Hint, hintDelay);
}

void SurgeryPhase2::prtcl_Tool_Finish(float) { toolFinishParticles = rewardTool(); }

void SurgeryPhase2::my_Nose_Better_Vocal(float) {
    // Keeping the id lets stopSoundEffects cut this line short.
    betterVoiceId = QelSound::playEffect("my nose is better now.m4a");
}
