/*
 * Finds the germs in one nostril by dragging the torch onto a hidden target. The nostril's data,
 * held in side_, picks the beam, the lit torch, the germs and the following step, so the same code
 * serves left and right. Both nostrils share the torch and its target on the SurgeryPhase2 screen;
 * finding the left germs moves the target on to the right nostril. A torch released before that
 * goes back to the panel.
 */
#include "TorchTool.h"

#include "DesignSpace.h"
#include "QelImage.h"
#include "QelSound.h"
#include "QelTimer.h"
#include "SurgeryPhase2.h"

using namespace engine;

namespace {
constexpr Vec2 kRest{100, 50};
// Where the beam's target waits for the right nostril once the left one is lit.
constexpr Vec2 kRightTarget{630, 325};
}  // namespace

void TorchTool::addToTray() {
    const DesignSpace d = DesignSpace::current();
    const Vec2 scale{0.9f * d.w, 0.9f * d.h};
    screen_.torchShadow =
        TreatmentScreen::addSprite(&screen_, "tourch_shadow.png", {115, 40}, scale, kTrayLayer);
    screen_.torch = TreatmentScreen::addSprite(&screen_, "tourch1.png", kRest, scale, kTrayLayer);
}

Sprite* TorchTool::beam() const {
    return side_.side == Nostril::Left ? screen_.torchBeamLeft : screen_.torchBeamRight;
}

Sprite* TorchTool::litTorch() const {
    return side_.side == Nostril::Left ? screen_.litTorchLeft : screen_.litTorchRight;
}

Node* TorchTool::handle() const { return screen_.torch; }

bool TorchTool::grab(Vec2) { return screen_.pickUp(screen_.torch, side_.torchId); }

// The beam shows from the first move on, wherever the torch is; what finds the germs is the
// torch's own box touching the target.
void TorchTool::drag(Vec2 at) {
    SurgeryPhase2& s = screen_;
    s.commonDrag();
    QelImage::applyPosition(s.torch, at.x, at.y);
    s.reorderChild(s.torch, kLiftedLayer);
    QelImage::applyHidden(s.torchShadow, true);
    QelImage::applyHidden(beam(), false);
    if (TreatmentScreen::overlap(s.torch, s.torchTarget)) findGerms();
}

// Ends the drag from within, while the finger is still down: the torch is hidden and put back on
// the tray, and the hold is cleared. The shadow stays hidden, as drag() left it.
void TorchTool::findGerms() {
    SurgeryPhase2& s = screen_;
    s.show_Setting_Buttons();
    s.germsVoiceId = QelSound::playEffect("ops so many germs.m4a");
    QelSound::playEffect("torch.m4a");
    s.germLaughId = QelSound::playEffect("Germ laugh.m4a", true);
    // The torch waits hidden on the panel while the germs are plucked.
    QelImage::applyHidden(s.torch, true);
    TreatmentScreen::place(s.torch, side_.torchAfterFind);
    s.reorderChild(s.torch, kTrayLayer);
    QelImage::applyHidden(litTorch(), false);
    QelImage::applyHidden(beam(), true);
    // Without this move the right nostril's search would still be aimed at the left one.
    if (side_.side == Nostril::Left) TreatmentScreen::place(s.torchTarget, kRightTarget);
    for (int g = 0; g < SurgeryPhase2::kGermsPerNostril; ++g)
        QelImage::applyHidden(s.germs[side_.firstGerm + g], false);
    QelTimer::QelScheduleOnce(&s, &SurgeryPhase2::prtcl_Tool_Finish, 1.0f);
    s.endStepHint();
    if (side_.side == Nostril::Right) s.carrying = s.droppedCount = 0;
    s.toolVoicePlayed = s.heldTool = s.dragActive = 0;
    // Moving to the pluck step is also what makes done() true.
    s.currentStep = side_.pluckStep;
}

// Undoes what drag() changed: place, layer, beam and shadow. The right nostril's torch rests at
// torchAfterFind instead of kRest.
void TorchTool::release(Vec2) {
    SurgeryPhase2& s = screen_;
    TreatmentScreen::place(s.torch, side_.side == Nostril::Left ? kRest : side_.torchAfterFind);
    s.reorderChild(s.torch, kTrayLayer);
    QelImage::applyHidden(beam(), true);
    QelImage::applyHidden(s.torchShadow, false);
    s.putToolDown();
}

// The torch goes onto the nostril and stays there until its light finds the germs.
StepHint TorchTool::hint(int step) {
    StepHint hint{step, "take a torch.m4a", screen_.visibleMiddle(screen_.torch)};
    // The target is read afresh, so the same hint leads to whichever nostril is due.
    const Vec2 nostril = TreatmentScreen::boxMiddle(screen_.torchTarget);
    hint.then(nostril, 0.8f).then(nostril, 0.4f);
    return hint;
}

// At least, not equal: a nostril already searched stays done through the later steps.
bool TorchTool::done() const { return screen_.currentStep >= side_.pluckStep; }
