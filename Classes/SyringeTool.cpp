/*
 * Treats four injuries with a syringe that is dragged in two alternating ways. While the syringe
 * is free, a drag carries it until its probe meets an injury's target; that contact pins it there
 * and ends the hold. The next grab takes the plunger, and each move then shrinks the injury until
 * the syringe comes free under the same finger. The state lives on the SurgeryPhase2 screen:
 * syringeInPlace tells the two ways apart, and injectionsDone counts the treated injuries and then
 * moves once more to mark the finish.
 */
#include "SyringeTool.h"

#include "DesignSpace.h"
#include "LoopingEffect.h"
#include "QelImage.h"
#include "QelLayer.h"
#include "QelSound.h"
#include "SurgeryPhase2.h"

using namespace engine;

namespace {
constexpr Vec2 kRest{350, -90};
// Steps count from zero, so 4 is the fifth step.
constexpr int kStep = 4;
constexpr int kInjections = SurgeryPhase2::kInjectionCount;
// One more than kInjections: 4 means that every injury is treated, 5 that the finish has been
// played as well. It must stay above kInjections, since hint() and moveSyringe() tell the two
// states apart by it.
constexpr int kInjectionsEnded = 5;
// A push of the plunger: the medicine rises, the injury shrinks.
constexpr float kMedicinePerPush = 0.015f;
// An injury that starts at full scale is gone after 14 pushes (14 x 0.075 = 1.05). Four of them
// raise the medicine to 56 x 0.015 = 0.84 of its full height, below the height at which
// pushPlunger() stops working. Keep the two rates in this proportion.
constexpr float kInjuryPerPush = 0.075f;

struct Injection {
    const char* cry;
    Vec2 handAt;
};
// The index is shared with injectionTargets and injectionInjuries on the screen, so the entries
// must keep the same order.
constexpr Injection kInjectionCries[kInjections] = {
    {"i am in lots of pain.m4a", {355, 410}},
    {"aaaoooch.m4a", {300, 365}},
    {"aaaoooch.m4a", {490, 395}},
    {"aaaoooch.m4a", {460, 445}},
};
// The target hand shows the injuries still to treat in this order.
constexpr int kHandOrder[kInjections] = {0, 1, 3, 2};

// A treated injury is set to scale 0, which is how the target hand knows to pass it over.
bool present(const Node* injury) { return injury->scaleX() > 0 && injury->scaleY() > 0; }
}  // namespace

void SyringeTool::addToScreen() {
    const DesignSpace d = DesignSpace::current();
    SurgeryPhase2& p = s();
    const Vec2 scale{d.w, d.h};
    p.syringeLayer = QelLayer::layerAdd(&p, 0, 0, 0, 0, d.x(50), d.y(250));
    QelLayer::applyPosition(p.syringeLayer, d.x(kRest.x), d.y(kRest.y));
    p.reorderChild(p.syringeLayer, kTrayLayer);
    Node* layer = p.syringeLayer;
    // The parts share one z, so they are drawn in the order they are added: the plunger, parts[2],
    // goes in first and lies lowest.
    p.syringeParts[2] = TreatmentScreen::addSprite(layer, "Injection_part3.png", {25, 160}, scale);
    p.syringeParts[0] = TreatmentScreen::addSprite(layer, "Injection_part1.png", {25, 150}, scale);
    // The medicine grows upward from the needle's end as the plunger goes down.
    p.syringeParts[3] =
        TreatmentScreen::addSprite(layer, "Injection_part4.png", {25, 200}, {d.w, 0});
    QelImage::applyAnchorPoint(p.syringeParts[3], 0.5f, 0.75f);
    p.syringeParts[1] = TreatmentScreen::addSprite(layer, "Injection_part2.png", {25, 150}, scale);
    p.probe = TreatmentScreen::addSprite(&p, "Injury4.png", {25, 250}, scale);
    // The probe is needed for its bounding box alone, which overlap() reads whether or not the
    // sprite is shown.
    QelImage::applyHidden(p.probe, true);
    const float parked = TreatmentScreen::kParked;
    // The box waits off the page until the first syringe move brings it along below the finger.
    p.plungerBox =
        TreatmentScreen::addSprite(&p, "Injection_part4.png", {parked, parked}, scale, kFrameLayer);
    QelImage::applyHidden(p.plungerBox, true);
}

Node* SyringeTool::handle() const {
    return s().syringeInPlace == 1 ? static_cast<Node*>(s().plungerBox) : s().syringeLayer;
}

bool SyringeTool::grab(Vec2) {
    return s().pickUp(handle(), s().syringeInPlace == 1 ? kHoldsPlunger : kHoldsSyringe);
}

void SyringeTool::drag(Vec2 at) {
    if (s().heldTool == kHoldsPlunger)
        pushPlunger();
    else
        moveSyringe(at);
}

// Contact is looked for before anything moves, so on a hit the syringe, probe and plunger box stay
// where the previous move put them.
void SyringeTool::moveSyringe(Vec2 at) {
    const DesignSpace d = DesignSpace::current();
    SurgeryPhase2& p = s();
    // The tip is tested where the previous move left it.
    for (int k = 0; k < kInjections; ++k) {
        if (!TreatmentScreen::overlap(p.probe, p.injectionTargets[k])) continue;
        p.parkTargetHand();
        p.painVoiceId = QelSound::playEffect(kInjectionCries[k].cry);
        p.syringeInPlace = 1;
        // Stored counting from one: the third injury, k = 2, is kept as 3, and pushPlunger() takes
        // the one off again.
        p.syringeTarget = k + 1;
        // Dropping the hold makes the next press go through grab(), which by then finds the
        // plunger.
        p.heldTool = p.dragActive = 0;
        return;
    }
    p.commonDrag();
    for (int k : kHandOrder) {
        if (!present(p.injectionInjuries[k])) continue;
        p.pointTargetHandAt(kInjectionCries[k].handAt);
        break;
    }
    QelLayer::applyPosition(p.syringeLayer, at.x - d.x(25), at.y - d.y(110));
    // The probe rides 135 page units above the finger, so the injury being aimed at is not under
    // it; hint() uses the same distance.
    QelImage::applyPosition(p.probe, at.x, at.y + d.y(135));
    QelImage::applyPosition(p.plungerBox, at.x, at.y - d.y(40));
    p.reorderChild(p.syringeLayer, kLiftedLayer);
    // Reached on the first move after the fourth injury is gone. Raising the count to 5 keeps the
    // praise and the burst from repeating on later moves.
    if (p.injectionsDone == kInjections) {
        p.prtcl_Tool_Finish(0);
        p.praiseDoneStep();
        p.endStepHint();
        p.currentStep = kStep + 1;
        p.injectionsDone = kInjectionsEnded;
    }
}

// Works per move event, whatever the direction or length of the move, which is why it takes no
// point.
void SyringeTool::pushPlunger() {
    const DesignSpace d = DesignSpace::current();
    SurgeryPhase2& p = s();
    Sprite* medicine = p.syringeParts[3];
    if (medicine->scaleY() > d.h) return;
    Sprite* injury = p.injectionInjuries[p.syringeTarget - 1];
    // The last shrinking push may leave the scale slightly below zero, so the test is for not
    // above zero, and the scale is then set to exactly 0. Freeing the syringe takes one further
    // push.
    if (!(injury->scaleX() > 0) && !(injury->scaleY() > 0)) {
        stopInjectionLoop();
        injury->setScale(0);
        TreatmentScreen::park(injury);
        // The probe still lies on this target. Left in place, it would pin the syringe again on
        // the next move.
        TreatmentScreen::park(p.injectionTargets[p.syringeTarget - 1]);
        // The same finger now holds the syringe again.
        p.heldTool = kHoldsSyringe;
        p.syringeInPlace = 0;
        ++p.injectionsDone;
        return;
    }
    LoopingEffect::startOnce("injection.m4a", p.injectionLoopId, p.injectionLoopOn);
    Sprite* plunger = p.syringeParts[2];
    QelImage::applyPositionY(plunger, QelImage::fetchPositionY(plunger) - d.y(1));
    medicine->setScaleY(medicine->scaleY() + kMedicinePerPush * d.h);
    injury->setScale(injury->scaleX() - kInjuryPerPush * d.w,
                     injury->scaleY() - kInjuryPerPush * d.h);
}

void SyringeTool::stopInjectionLoop() {
    LoopingEffect::stop(s().injectionLoopId, s().injectionLoopOn);
}

void SyringeTool::release(Vec2) {
    SurgeryPhase2& p = s();
    if (p.heldTool == kHoldsPlunger) {
        // The syringe stays on the injury: the next move anywhere pushes again.
        stopInjectionLoop();
        return;
    }
    // A released syringe returns to its rest whether or not an injury was treated; the count is
    // kept for the next try.
    const Vec2 rest = TreatmentScreen::page(kRest);
    QelLayer::applyPosition(p.syringeLayer, rest.x, rest.y);
    p.reorderChild(p.syringeLayer, kTrayLayer);
    p.parkTargetHand();
    // The finish was played during the drag; letting go brings up the dropper and guides the hand
    // to the next step.
    if (p.injectionsDone == kInjectionsEnded) {
        p.setToolOpacities(SurgeryPhase2::kDropperGroup);
        const TreatmentScreen::HandPath toNostril{{500, 210}, {500, 210}, {450, 700}, {330, 540}};
        p.logHintPath(toNostril);
        TreatmentScreen::guide(p.guideHand, toNostril);
        p.currentStep = kStep + 1;
    }
    p.putToolDown();
}

StepHint SyringeTool::hint(int step) {
    SurgeryPhase2& p = s();
    const DesignSpace d = DesignSpace::current();
    if (p.syringeInPlace == 1) {
        // Up and down on the plunger until the injury is gone.
        const Vec2 grip = p.visibleMiddle(p.plungerBox);
        StepHint hint{step, "wiggle the plunger.m4a", grip};
        hint.then(grip, 0.2f).rub(grip + Vec2{0, -d.y(10)}, 12, 0.05f);
        return hint;
    }
    if (p.injectionsDone > kInjections) return StepHint::none(step);
    if (p.injectionsDone == kInjections) {
        // Every injury is treated: the syringe only has to be lifted once more to be done.
        StepHint hint{step, "put the needle on the spot.m4a", p.visibleMiddle(p.syringeLayer)};
        hint.then(hint.point + Vec2{0, d.y(60)}, 0.4f);
        return hint;
    }
    // The needle is above the finger; it counts once it is there.
    StepHint hint{step, "put the needle on the spot.m4a", p.visibleMiddle(p.syringeLayer)};
    const Vec2 spot = TreatmentScreen::boxMiddle(p.injectionTargets[p.injectionsDone]);
    // The finger has to stop 135 page units below the spot for the probe to reach it: for a spot
    // at height 400, at 265.
    const Vec2 finger{spot.x, spot.y - d.y(135)};
    // The short stay at the end matters because moveSyringe() tests the probe before moving it, so
    // contact is noticed one move after arrival.
    hint.then(finger, 0.8f).then(finger, 0.2f);
    return hint;
}

// Becomes true when the syringe is moved after the last injury, not at the moment that injury
// disappears.
bool SyringeTool::done() const { return s().injectionsDone == kInjectionsEnded; }
