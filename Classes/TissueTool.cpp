/*
 * Wipes the blood from both sides of the nose with a sheet pulled from the tissue box. Each move
 * places the sheet under the finger and lets NoseWipe work on both stains; when both are clean, a
 * plate slides in and tissueDone is set. The release then decides: an unfinished sheet goes back
 * to the box, a finished one leaves with the plate and the next step begins.
 */
#include "TissueTool.h"

#include "DesignSpace.h"
#include "QelAction.h"
#include "QelImage.h"
#include "QelMoveActions.h"
#include "QelSequence.h"
#include "QelTimer.h"
#include "SurgeryPhase1.h"

using namespace engine;

namespace {
constexpr int kStep = 4;
}

void TissueTool::addToTray() {
    const DesignSpace d = DesignSpace::current();
    screen_.tissueBox = TreatmentScreen::addSprite(&screen_, "tissue-box.png", {450, 55},
                                                   {0.9f * d.w, 0.9f * d.h}, kTrayLayer);
}

// The box is what the finger takes hold of, but drag() moves the separate sheet.
Node* TissueTool::handle() const { return screen_.tissueBox; }
void TissueTool::drag(Vec2 at) {
    SurgeryPhase1& s = screen_;
    s.beginDragMove("wipe of blood.m4a", false, nullptr);
    wipe_.pointTargetHandOnce(s.bloodLeft, {360, 350}, s.bloodRight, {460, 330});
    QelImage::applyPosition(s.tissueSheet, at.x, at.y);
    s.reorderChild(s.tissueSheet, kHeldLayer);
    // Both sides are rebuilt on every move, yet they point at the screen's own fields, so the
    // progress of the wiping outlives a single move and a single drag.
    const NoseWipe::Side left{
        s.bloodLeft,       &s.bloodLeftLevel,      &s.loopLeftPlaying,
        &s.wipeLoopLeftId, &s.bleedingStoppedLeft, &SurgeryPhase1::bloodDropLeft};
    const NoseWipe::Side right{
        s.bloodRight,       &s.bloodRightLevel,      &s.loopRightPlaying,
        &s.wipeLoopRightId, &s.bleedingStoppedRight, &SurgeryPhase1::bloodDropRight};
    wipe_.wipeWith(s.tissueSheet, left, right, "cotton.m4a", "tissue_with_blood.png");
    if (!NoseWipe::bothClean(s.bloodLeft, s.bloodRight)) return;
    s.parkTargetHand();
    // Moves go on arriving after both stains are clean; the flag lets the plate and the end of the
    // drag step be started once.
    if (s.tissueDone != 0) return;
    const DesignSpace d = DesignSpace::current();
    QelImage::applyAction(s.plate, QelMoveTo::applyMove(0.5f, d.x(600), d.y(150)));
    s.finishDragStep(0.5f);
    s.tissueDone = 1;
}

void TissueTool::release(Vec2) {
    wipe_.endDrag();
    if (screen_.tissueDone != 1) {
        putBack();
        return;
    }
    sendAway();
    QelTimer::QelScheduleOnce(&screen_, &SurgeryPhase1::show_Hint, 0.5f);
    screen_.currentStep = kStep + 1;
}

// The sheet takes 0.5 s to reach the plate and rests there 0.3 s. The plate's own wait of 0.8 s is
// the sum of the two, so both set off together; change one and the other must follow.
void TissueTool::sendAway() {
    const DesignSpace d = DesignSpace::current();
    QelImage::applyAction(
        screen_.tissueSheet,
        QelSequence::applySequence(QelMoveTo::applyMove(0.5f, d.x(540), d.y(120)),
                                   QelDelayTime::applyDelayTime(0.3f),
                                   QelMoveTo::applyMove(0.5f, d.x(1000), d.y(120)), nullptr));
    QelImage::applyAction(
        screen_.plate,
        QelSequence::applySequence(QelDelayTime::applyDelayTime(0.8f),
                                   QelMoveTo::applyMove(0.5f, d.x(1000), d.y(150)), nullptr));
}

void TissueTool::putBack() {
    const DesignSpace d = DesignSpace::current();
    const float parked = TreatmentScreen::kParked;
    screen_.reorderChild(screen_.tissueSheet, kTrayLayer);
    // The tiny second move is really a jump off the page. It sits in the sequence so that it
    // happens after the slide to the box has been seen.
    QelImage::applyAction(screen_.tissueSheet,
                          QelSequence::applySequence(
                              QelMoveTo::applyMove(0.3f, d.x(450), d.y(110)),
                              QelMoveTo::applyMove(0.001f, d.x(parked), d.y(parked)), nullptr));
}

// Follows currentStep rather than tissueDone, so the step is not over until the finger lifts from
// a clean nose.
bool TissueTool::done() const { return screen_.currentStep > kStep; }

// The sheet rubs each stain until it is gone.
void TissueTool::showWork(StepHint& hint) const {
    for (Sprite* blood : {screen_.bloodLeft, screen_.bloodRight})
        if (QelImage::fetchAlpha(blood) > 0) rubOn(hint, TreatmentScreen::boxMiddle(blood), 1.2f);
}
