/*
 * Lets the dropper be dragged until the finger enters a box over the nostril, then leaves the rest
 * to timers and actions started in giveDrops: the drop grows and falls, the dropper is put down
 * and the swelling fades. dropperUsed, kept in SurgeryPhase2, closes the tool to another grab, and
 * putDown moves currentStep past this step, which done() reads. A release before the box is
 * reached puts the dropper back to be tried again.
 */
#include "DropperTool.h"

#include "DesignSpace.h"
#include "PageBox.h"
#include "QelAction.h"
#include "QelFade.h"
#include "QelImage.h"
#include "QelMoveActions.h"
#include "QelScaleActions.h"
#include "QelSequence.h"
#include "QelSound.h"
#include "QelTimer.h"
#include "SurgeryPhase2.h"

using namespace engine;

namespace {
constexpr Vec2 kRest{480, 60};
// Where it lies once the drops are given: a little right of its rest, as it always has.
constexpr Vec2 kPutDown{500, 60};
// Where it hangs over the nostril while the drops fall.
constexpr Vec2 kOverNostril{327, 620};
// The finger brings the dropper over the nostril inside this box.
constexpr PageBox kNostrilBox{.left = 290, .bottom = 570, .right = 370, .top = 650};
constexpr int kStep = 5;
constexpr float kParked = TreatmentScreen::kParked;
}  // namespace

void DropperTool::addToTray() {
    const DesignSpace d = DesignSpace::current();
    SurgeryPhase2& s = screen_;
    s.dropperShadow = TreatmentScreen::addSprite(&s, "Dropper_Shadow.png", {340, 615}, {d.w, d.h});
    QelImage::applyHidden(s.dropperShadow, true);
    s.dropper = TreatmentScreen::addSprite(&s, "Dropper1.png", kRest, {d.w, d.h}, kTrayLayer);
}

Node* DropperTool::handle() const { return screen_.dropper; }

bool DropperTool::grab(Vec2) {
    // A used dropper is turned away before pickUp is asked, so the refusal changes nothing on the
    // screen.
    return screen_.dropperUsed == 0 && screen_.pickUp(screen_.dropper, kHoldsDropper);
}

void DropperTool::drag(Vec2 at) {
    const DesignSpace d = DesignSpace::current();
    SurgeryPhase2& s = screen_;
    s.commonDrag();
    QelImage::applyPosition(s.dropper, at.x, at.y);
    s.reorderChild(s.dropper, kLiftedLayer);
    QelImage::applyHidden(s.dropperShadow, false);
    // The box is in page units, so the finger's window points are divided by the scales first: in
    // a 320 × 480 window, 140, 290 becomes 336 and about 619, which is inside. The test comes
    // after the shadow is shown because giveDrops hides it again.
    if (kNostrilBox.holds({at.x / d.w, at.y / d.h})) giveDrops();
}

void DropperTool::giveDrops() {
    const DesignSpace d = DesignSpace::current();
    SurgeryPhase2& s = screen_;
    QelSound::playEffect("for selcting tool.m4a");
    s.parkTargetHand();
    TreatmentScreen::place(s.dropper, kOverNostril);
    QelImage::applyHidden(s.dropperShadow, true);
    // Waits 1 s, grows for 1 s and moves for 0.5 s, so the drop is parked at about 2.5 s, when
    // putDropperDown is due. sndDrop is called shortly before, at 2.3 s, and the swelling fades
    // from 3.5 to 5.5 s.
    QelImage::applyAction(s.drop,
                          QelSequence::applySequence(
                              QelDelayTime::applyDelayTime(1.0f), QelScaleTo::applyScale(1.0f, d.s),
                              TreatmentScreen::moveToPage(0.5f, {325, 460}),
                              TreatmentScreen::moveToPage(0.0001f, {kParked, kParked}), nullptr));
    QelTimer::QelScheduleOnce(&s, &SurgeryPhase2::sndDrop, 2.3f);
    QelImage::applyAction(s.swelling,
                          QelSequence::applySequence(QelDelayTime::applyDelayTime(3.5f),
                                                     QelFadeOut::applyFadeOut(2.0f), nullptr));
    QelTimer::QelScheduleOnce(&s, &SurgeryPhase2::putDropperDown, 2.5f);
    s.show_Setting_Buttons();
    s.toolVoicePlayed = s.heldTool = s.dragActive = 0;
    s.dropperUsed = 1;
}

void DropperTool::putDown() {
    SurgeryPhase2& s = screen_;
    QelSound::playEffect("Drops.m4a");
    TreatmentScreen::place(s.dropper, kPutDown);
    s.prtcl_Tool_Finish(0);
    s.praiseDoneStep();
    // The drops soothe the grazes left in the nostrils.
    for (Sprite* scratch : s.scratches)
        QelImage::applyAction(scratch, QelFadeOut::applyFadeOut(0.8f));
    s.endStepHint();
    s.currentStep = kStep + 1;
}

void DropperTool::release(Vec2) {
    SurgeryPhase2& s = screen_;
    TreatmentScreen::place(s.dropper, kRest);
    s.reorderChild(s.dropper, kTrayLayer);
    QelImage::applyHidden(s.dropperShadow, true);
    s.parkTargetHand();
    s.putToolDown();
}

StepHint DropperTool::hint(int step) {
    if (screen_.dropperUsed != 0) return StepHint::none(step);
    StepHint hint{step, "put in the drops.m4a", screen_.visibleMiddle(screen_.dropper)};
    // Over the nostril.
    const Vec2 nostril = TreatmentScreen::page(
        {(kNostrilBox.left + kNostrilBox.right) / 2, (kNostrilBox.bottom + kNostrilBox.top) / 2});
    // The box's middle is (290 + 370) / 2 = 330 and (570 + 650) / 2 = 610 on the page; the second
    // leg ends at the same point, so the hint lingers there.
    hint.then(nostril, 0.8f).then(nostril, 0.2f);
    return hint;
}

bool DropperTool::done() const { return screen_.currentStep > kStep; }
