/*
 * Moves the bird with the finger and lets it rub away two yellow crusts, keeping its sprites, fade
 * levels and flags on the phase-one screen. Each drag places and turns the bird, then hands both
 * crusts to the shared wipe helper, which fades the one being touched. Once neither crust has any
 * alpha left, the drag marks the step done, and the next release ends the phase.
 */
#include "NoseBirdTool.h"

#include "DesignSpace.h"
#include "QelImage.h"
#include "SurgeryPhase1.h"

using namespace engine;

namespace {
constexpr Vec2 kRest{650, 80};
// Held, the bird lies on its side, feather first.
constexpr float kHeldRotation = -90;
}  // namespace

void NoseBirdTool::addToTray() {
    const DesignSpace d = DesignSpace::current();
    const Vec2 scale{0.9f * d.w, 0.9f * d.h};
    SurgeryPhase1& s = screen_;
    s.noseBirdShadow2 =
        TreatmentScreen::addSprite(&s, "nose-bird_shadow2.png", {655, 55}, scale, kTrayLayer);
    s.noseBirdShadow =
        TreatmentScreen::addSprite(&s, "nose-bird_shadow1.png", {655, 55}, scale, kTrayLayer);
    s.noseBird2 = TreatmentScreen::addSprite(&s, "nose-bird2.png", {650, 60}, scale, kTrayLayer);
    s.noseBird = TreatmentScreen::addSprite(&s, "nose-bird1.png", {650, 60}, scale, kTrayLayer);
}

Node* NoseBirdTool::handle() const { return screen_.noseBird; }
void NoseBirdTool::drag(Vec2 at) {
    SurgeryPhase1& s = screen_;
    s.beginDragMove("wipe of dirt.m4a", false, nullptr);
    QelImage::applyPosition(s.noseBird, at.x, at.y);
    QelImage::applyRotation(s.noseBird, kHeldRotation);
    s.reorderChild(s.noseBird, kHeldLayer);
    QelImage::applyHidden(s.noseBirdShadow, true);
    // The helper skips this while its placed flag is set, so calling it on each drag move does not
    // keep restarting the hand.
    wipe_.pointTargetHandOnce(s.yellowLeft, {360, 360}, s.yellowRight, {420, 375});
    const NoseWipe::Side left{s.yellowLeft, &s.yellowLeftLevel, &s.loopLeftPlaying,
                              &s.wipeLoopLeftId};
    const NoseWipe::Side right{s.yellowRight, &s.yellowRightLevel, &s.loopRightPlaying,
                               &s.wipeLoopRightId};
    // Left is tested first, so a bird touching both crusts at once fades the left one.
    wipe_.wipeWith(s.noseBird, left, right, "ear bird.m4a", "yellow nose bird.png");
    if (!NoseWipe::bothClean(s.yellowLeft, s.yellowRight)) return;
    s.parkTargetHand();
    // Drag calls can go on after the crusts are gone; the flag set below keeps the step from being
    // finished twice.
    if (s.noseBirdDone != 0) return;
    s.finishDragStep(0.5f);
    s.noseBirdDone = 1;
}

void NoseBirdTool::release(Vec2) {
    SurgeryPhase1& s = screen_;
    // Also clears the placed flag, so the next drag can point the hand at whatever crust remains.
    wipe_.endDrag();
    TreatmentScreen::place(s.noseBird, kRest);
    QelImage::applyRotation(s.noseBird, 0);
    s.reorderChild(s.noseBird, kTrayLayer);
    QelImage::applyHidden(s.noseBirdShadow, false);
    if (NoseWipe::bothClean(s.yellowLeft, s.yellowRight)) s.finishPhase();
}

bool NoseBirdTool::done() const { return screen_.noseBirdDone == 1; }

// The nose-bird rubs each crust until it is gone.
void NoseBirdTool::showWork(StepHint& hint) const {
    // A crust that is partly faded still gets its rub; one at zero alpha adds nothing to the hint.
    for (Sprite* crust : {screen_.yellowLeft, screen_.yellowRight})
        if (QelImage::fetchAlpha(crust) > 0) rubOn(hint, TreatmentScreen::boxMiddle(crust), 1.2f);
}
