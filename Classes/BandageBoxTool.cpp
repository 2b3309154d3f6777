/*
 * Moves the screen through its last steps by currentStep. At step 6 a tool dragged to the injury
 * opens the tray, and at step 7 a tap chooses a bandage. Step 9 ignores new touches until a timer
 * on the screen has run; at step 8 the bandage on the nose can be dragged, and letting it go peels
 * it off and sets step 9 again. What is held and chosen lives on the screen and is shared with the
 * tray.
 */
#include "BandageBoxTool.h"

#include "DesignSpace.h"
#include "QelAction.h"
#include "QelFade.h"
#include "QelImage.h"
#include "QelMoveActions.h"
#include "QelTimer.h"
#include "SurgeryPhase2.h"

using namespace engine;

namespace {
constexpr Vec2 kToolRest{640, 50};
constexpr Vec2 kSpareToolRest{645, 75};
constexpr Vec2 kInjurySpot{410, 540};
constexpr int kToolStep = 6;
constexpr int kBoxStep = 7;
constexpr int kPeelStep = 8;
constexpr int kBusyStep = 9;
constexpr int kBandages = SurgeryPhase2::kBandageCount;
}  // namespace

void BandageBoxTool::addToTray() {
    const DesignSpace d = DesignSpace::current();
    SurgeryPhase2& s = screen_;
    s.bandageTool =
        TreatmentScreen::addSprite(&s, "tool_bandage1.png", kToolRest, {d.w, d.h}, kTrayLayer);
    // Never shown, yet a touch on its box picks it up.
    s.spareBandageTool =
        TreatmentScreen::addSprite(&s, "tool_bandage2.png", kSpareToolRest, {d.w, d.h}, kTrayLayer);
    QelImage::applyHidden(s.spareBandageTool, true);
}

// chosenBandage counts from 1, so 1 means noseBandages[0]; at 0 the index would be -1, so a
// bandage must be chosen before this is called.
Sprite* BandageBoxTool::noseBandage() const {
    return screen_.noseBandages[screen_.chosenBandage - 1];
}

Node* BandageBoxTool::handle() const { return screen_.bandageTool; }

bool BandageBoxTool::grab(Vec2 at) {
    SurgeryPhase2& s = screen_;
    switch (s.currentStep) {
        case kToolStep:
            // The two rest points lie only 5 and 25 apart, so one touch may fit both; the spare is
            // tried only when the shown tool was not picked up.
            return s.pickUp(s.bandageTool, kHoldsBandageTool) ||
                   s.pickUp(s.spareBandageTool, kHoldsSpareBandageTool);
        case kBoxStep:
            if (tray_.choose(at)) {
                tray_.close();
                // Step 9 has no case here, so further taps do nothing while the tray closes. The
                // 1.5 seconds match BandageTray::close(), where the plate waits 1.0 and then moves
                // for 0.5.
                s.currentStep = kBusyStep;
                QelTimer::QelScheduleOnce(&s, &SurgeryPhase2::make_Active_Finish_8, 1.5f);
            }
            return false;
        case kPeelStep: return grabNoseBandage(at);
        default: return false;
    }
}

void BandageBoxTool::drag(Vec2 at) {
    SurgeryPhase2& s = screen_;
    if (s.heldTool != kHoldsNoseBandage) return moveBandageTool(at);
    s.parkGuideHand();
    s.playToolVoiceOnce();
    QelImage::applyPosition(noseBandage(), at.x, at.y);
    s.reorderChild(noseBandage(), kFrameLayer);
}

void BandageBoxTool::moveBandageTool(Vec2 at) {
    SurgeryPhase2& s = screen_;
    Sprite* tool = s.heldTool == kHoldsBandageTool ? s.bandageTool : s.spareBandageTool;
    s.commonDrag();
    QelImage::applyPosition(tool, at.x, at.y);
    s.reorderChild(tool, kLiftedLayer);
    // The overlap test uses the probe at the finger, not the tool's own box, so the probe has to
    // be moved first.
    QelImage::applyPosition(s.probe, at.x, at.y);
    // The injury's box is in the nose layer's space, compared as it is.
    if (TreatmentScreen::overlap(s.probe, s.noseInjury)) {
        tray_.open();
        s.currentStep = kBoxStep;
    } else {
        s.pointTargetHandAt(kInjurySpot);
    }
}

bool BandageBoxTool::grabNoseBandage(Vec2 at) {
    SurgeryPhase2& s = screen_;
    // Only the first visible bandage is tested, as BandageTray::choose leaves just one showing.
    for (int k = 0; k < kBandages; ++k) {
        if (!s.noseBandages[k]->isVisible()) continue;
        if (s.noseBandages[k]->boundingBox().containsPoint(at)) {
            s.chosenBandage = k + 1;
            s.heldTool = s.dragActive = kHoldsNoseBandage;
        }
        break;
    }
    // noseBandage() below indexes with this value, so an out-of-range choice has to leave first.
    if (s.chosenBandage < 1 || s.chosenBandage > kBandages) return false;
    s.parkGuideHand();
    QelImage::applyAction(s.noseInjury, QelFadeOut::applyFadeOut(0.5f));
    s.reorderChild(noseBandage(), kFrameLayer);
    return false;
}

void BandageBoxTool::release(Vec2) {
    SurgeryPhase2& s = screen_;
    // Once the tray has opened, heldTool is 0, so letting go does nothing here and the tool stays
    // where it is until BandageTray::choose parks it.
    switch (s.heldTool) {
        case kHoldsBandageTool: putToolBack(s.bandageTool, kToolRest); break;
        case kHoldsSpareBandageTool: putToolBack(s.spareBandageTool, kSpareToolRest); break;
        case kHoldsNoseBandage: peel(); break;
        default: break;
    }
}

// The step stays at 6, so the tool can be picked up again for another try.
void BandageBoxTool::putToolBack(Sprite* tool, Vec2 rest) {
    TreatmentScreen::place(tool, rest);
    screen_.reorderChild(tool, kTrayLayer);
    screen_.parkTargetHand();
    screen_.putToolDown();
}

void BandageBoxTool::peel() {
    SurgeryPhase2& s = screen_;
    Sprite* bandage = noseBandage();
    TreatmentScreen::place(bandage, {600, 165});
    // Plate and bandage share the 0.5 seconds and the end point, so they leave together; x 1000
    // lies beyond the 768-wide page.
    QelImage::applyAction(s.rightPlate, TreatmentScreen::moveToPage(0.5f, {1000, 150}));
    QelImage::applyAction(bandage, TreatmentScreen::moveToPage(0.5f, {1000, 150}));
    s.sceneFinishParticles = s.addBurst("SceneFinish.plist");
    TreatmentScreen::praiseStep();
    s.figure.showMood(PatientFigure::Mood::Happy);
    s.setToolOpacities(0);
    // Makes done() true and keeps grab from taking the bandage again.
    s.currentStep = kBusyStep;
    QelTimer::QelScheduleOnce(&s, &SurgeryPhase2::show_Hint, 3.0f);
    QelTimer::QelScheduleOnce(&s, &SurgeryPhase2::my_Nose_Better_Vocal, 1.5f);
    s.toolVoicePlayed = s.heldTool = s.dragActive = 0;
}

StepHint BandageBoxTool::hint(int step) {
    SurgeryPhase2& s = screen_;
    switch (s.currentStep) {
        case kToolStep: {
            // Onto the injury, which opens the box.
            StepHint hint{step, "i need a bandage.m4a", s.visibleMiddle(s.bandageTool)};
            const Vec2 injury = TreatmentScreen::boxMiddle(s.noseInjury);
            hint.then(injury, 0.8f).then(injury, 0.2f);
            return hint;
        }
        case kBoxStep: return {step, "pick a band aid.m4a", s.visibleMiddle(s.trayBandages[0])};
        default:
            for (Sprite* bandage : s.noseBandages)
                if (bandage->isVisible()) {
                    // Peeled off and taken to the plate.
                    StepHint hint{step, "put it on my nose.m4a", s.visibleMiddle(bandage)};
                    const Vec2 plate = TreatmentScreen::page({620, 200});
                    hint.then(plate, 0.8f).then(plate, 0.2f);
                    return hint;
                }
            return StepHint::none(step);
    }
}

bool BandageBoxTool::done() const { return screen_.currentStep == kBusyStep; }
