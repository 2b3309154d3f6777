/*
 * Drains a swelling through the inserted needle. Each drag call is one push of fixed size,
 * whatever the finger's position: the plunger sinks, the medicine picture grows and the swelling
 * shrinks. Once the swelling has no size left, the next call parks it, counts it and hands the
 * drag back to the syringe.
 */
#include "PlungerTool.h"

#include "DesignSpace.h"
#include "LoopingEffect.h"
#include "QelImage.h"
#include "QelSound.h"
#include "SurgeryPhase3.h"

using namespace engine;

namespace {
// A push of the plunger: the medicine rises, the swelling shrinks.
constexpr double kMedicinePerPush = 0.015;
constexpr double kSwellingPerPush = 0.075;

float changedBy(float value, double change) { return float(double(value) + change); }
}  // namespace

Node* PlungerTool::handle() const { return screen_.plungerGrip; }

bool PlungerTool::grab(Vec2 at) { return screen_.needleInserted == 1 && TreatmentTool::grab(at); }

void PlungerTool::drag(Vec2) {
    const DesignSpace d = DesignSpace::current();
    SurgeryPhase3& s = screen_;
    // No further push is made once the medicine's vertical scale has passed d.h.
    if (QelImage::fetchScaleY(s.injectionParts[3]) > d.h) return;
    if (s.injectedSwelling != 1 && s.injectedSwelling != 2) return;
    Sprite* swelling = s.swellImages[s.injectedSwelling - 1];
    Sprite* target = s.swellTargets[s.injectedSwelling - 1];
    // Tested before the push, so clearing takes one call more than shrinking. With d.w and d.h at
    // 1, a swelling of scale 1 is at -0.05 after 14 pushes, and the 15th call clears it. Both axes
    // must be used up, since they shrink by separate factors.
    if (QelImage::fetchScaleY(swelling) <= 0 && QelImage::fetchScaleX(swelling) <= 0) {
        stopSound();
        s.sparkle(target->position());
        QelImage::applyScale(swelling, 0);
        TreatmentScreen::park(swelling);
        TreatmentScreen::park(target);
        // The same drag carries on with the syringe, free again.
        s.selectedTool = SurgeryPhase3::Injection;
        // With this at 0, grab refuses the plunger until a needle is in again.
        s.needleInserted = 0;
        ++s.swellingsCleared;
        return;
    }
    LoopingEffect::startOnce("injection.m4a", s.injectionSoundId, s.injectionSoundOn);
    Sprite* plunger = s.injectionParts[2];
    QelImage::applyPositionY(plunger, QelImage::fetchPositionY(plunger) - d.h);
    Sprite* medicine = s.injectionParts[3];
    QelImage::applyScaleY(medicine,
                          changedBy(QelImage::fetchScaleY(medicine), kMedicinePerPush * d.h));
    QelImage::applyScaleX(swelling,
                          changedBy(QelImage::fetchScaleX(swelling), -kSwellingPerPush * d.w));
    QelImage::applyScaleY(swelling,
                          changedBy(QelImage::fetchScaleY(swelling), -kSwellingPerPush * d.h));
}

void PlungerTool::release(Vec2) {
    // The plunger stays armed: a later touch away from every tool goes on draining.
    stopSound();
}

void PlungerTool::stopSound() {
    LoopingEffect::stop(screen_.injectionSoundId, screen_.injectionSoundOn);
}

bool PlungerTool::done() const { return screen_.swellingsCleared == 2; }
