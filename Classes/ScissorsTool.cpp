/*
 * Runs the hair-cutting tool of the first surgery screen, keeping its progress in the screen's own
 * fields. addToTray must come first, as it creates the scissors' sprites that the other calls
 * move. Each drag moves the scissors with their hidden blades and cuts at most one hair, marking
 * it in hairCut and counting it in hairsCut. When the count reaches kHairCount, drag replaces it
 * with kComplete; release looks for that mark and moves currentStep on, which is what done tests.
 */
#include "ScissorsTool.h"

#include "DesignSpace.h"
#include "QelAction.h"
#include "QelArray.h"
#include "QelFrameAnimation.h"
#include "QelImage.h"
#include "QelMoveActions.h"
#include "QelScaleActions.h"
#include "QelSequence.h"
#include "QelSound.h"
#include "QelString.h"
#include "QelTimer.h"
#include "SurgeryPhase1.h"

using namespace engine;

namespace {
constexpr Vec2 kRest{250, 55};
constexpr Vec2 kBladesRest{250, 140};
// The blades are this far above the finger.
constexpr float kBladesAbove = 80;
// Put into hairsCut once the last hair is cut. It has to differ from kHairCount, or drag would
// finish the step again on every further move.
constexpr int kComplete = 10;
// Steps count from zero: the fourth step is 3, and release moves currentStep on to 4.
constexpr int kStep = 3;
// Hairs 2 and 6 sit over the vessels that bleed.
constexpr int kLeftBleedingHair = 1;
constexpr int kRightBleedingHair = 5;
}  // namespace

void ScissorsTool::addToTray() {
    const DesignSpace d = DesignSpace::current();
    const Vec2 scale{0.9f * d.w, 0.9f * d.h};
    SurgeryPhase1& s = screen_;
    s.ciglerShadow =
        TreatmentScreen::addSprite(&s, "cigler1_shedow.png", {265, 60}, scale, kTrayLayer);
    s.cigler = TreatmentScreen::addSprite(&s, "cigler1.png", kRest, scale, kTrayLayer);
    s.ciglerBlade = TreatmentScreen::addSprite(&s, "Injury4.png", {0, 0}, scale, kTrayLayer);
    // The blades' box starts in window points, unlike everything else.
    s.ciglerBlade->setPosition(250, 135);
    // Though hidden, the blades give drag the box it tests against the hairs.
    QelImage::applyHidden(s.ciglerBlade, true);
}

Node* ScissorsTool::handle() const { return screen_.cigler; }
void ScissorsTool::drag(Vec2 at) {
    const DesignSpace d = DesignSpace::current();
    SurgeryPhase1& s = screen_;
    s.beginDragMove("cut the hair.m4a", false, nullptr);
    QelImage::applyPosition(s.cigler, at.x, at.y);
    s.reorderChild(s.cigler, kHeldLayer);
    QelImage::applyHidden(s.ciglerShadow, true);
    QelImage::applyPosition(s.ciglerBlade, at.x, at.y + d.y(kBladesAbove));
    for (int i = 0; i < SurgeryPhase1::kHairCount; ++i) {
        if (!TreatmentScreen::overlap(s.ciglerBlade, s.noseHairs[i])) continue;
        // Only the first hair under the blades counts, even when it is already cut.
        if (s.hairCut[i] == 0) cutHair(i);
        break;
    }
    if (s.hairsCut == SurgeryPhase1::kHairCount) {
        s.finishDragStep(1.0f);
        s.hairsCut = kComplete;
    }
}

void ScissorsTool::cutHair(int hair) {
    const DesignSpace d = DesignSpace::current();
    SurgeryPhase1& s = screen_;
    Sprite* cut = s.noseHairs[hair];
    QelTimer::QelScheduleOnce(&s, &SurgeryPhase1::ciglerAnimation, 0.01f);
    // The hair hangs for 0.5 s, then drops for 1 s straight down to y -500, so it is gone 1.5 s
    // after the cut.
    QelImage::applyAction(
        cut, QelSequence::applySequence(
                 QelDelayTime::applyDelayTime(0.5f),
                 QelJumpTo::applyJump(1.0f, QelImage::fetchPositionX(cut), d.y(-500), d.y(10), 1),
                 nullptr));
    ++s.hairsCut;
    // Marked at once, while the hair is still falling, so that the next drag across it does not
    // count it twice.
    s.hairCut[hair] = 1;
    if (hair == kLeftBleedingHair) startBleeding(s.bloodLeft, &SurgeryPhase1::bloodDropLeft);
    if (hair == kRightBleedingHair) startBleeding(s.bloodRight, &SurgeryPhase1::bloodDropRight);
}

void ScissorsTool::startBleeding(Sprite* blood, void (SurgeryPhase1::*dropTimer)(float)) {
    const DesignSpace d = DesignSpace::current();
    // The blood starts to grow just as the hair starts to fall, since both wait 0.5 s, and reaches
    // full size 1 s after the cut.
    QelImage::applyAction(blood,
                          QelSequence::applySequence(QelDelayTime::applyDelayTime(0.5f),
                                                     QelScaleTo::applyScale(0.5f, d.s), nullptr));
    QelTimer::QelSchedule(&screen_, dropTimer, 2.0f);
}

void ScissorsTool::snip() {
    QelSound::playEffect("Scissor.m4a");
    // The frames run 2 then 1, so the snip ends on the picture the scissors have in the tray.
    QelImage::applyAction(
        screen_.cigler,
        QelFrameAnimation::applyFrame(
            0.2f, QelArray::setObjects(QelString::stringWithFormat("cigler%d.png", 2),
                                       QelString::stringWithFormat("cigler%d.png", 1), nullptr)));
}

void ScissorsTool::release(Vec2) {
    SurgeryPhase1& s = screen_;
    TreatmentScreen::place(s.cigler, kRest);
    TreatmentScreen::place(s.ciglerBlade, kBladesRest);
    s.reorderChild(s.cigler, kTrayLayer);
    QelImage::applyHidden(s.ciglerShadow, false);
    // Let go too early, the scissors return to the tray but hairCut and hairsCut stay, so the next
    // drag carries on from there.
    if (s.hairsCut != kComplete) return;
    QelTimer::QelScheduleOnce(&s, &SurgeryPhase1::show_Hint, 0.5f);
    s.currentStep = kStep + 1;
}

bool ScissorsTool::done() const { return screen_.currentStep > kStep; }

// The blades are above the finger; the hand snips each hair still there, one after another,
// each long enough for the one before to fall away.
void ScissorsTool::showWork(StepHint& hint) const {
    const float above = DesignSpace::current().y(kBladesAbove);
    const SurgeryPhase1& s = screen_;
    for (int i = 0; i < SurgeryPhase1::kHairCount; ++i) {
        if (s.hairCut[i] != 0) continue;
        const Vec2 blades = TreatmentScreen::boxMiddle(s.noseHairs[i]);
        hint.then({blades.x, blades.y - above}, 0.2f).then({blades.x, blades.y - above}, 0.3f);
    }
}
