/*
 * Moves the tube with the finger and treats each visible injury its tip reaches. A drag records
 * the treated injuries in the screen's flags and count; the release returns the tube and, once all
 * are treated, makes it transparent, which done() reads as finished. addToTray() has to run first,
 * as it stores the sprite the touches move.
 */
#include "TubeTool.h"

#include "DesignSpace.h"
#include "QelAction.h"
#include "QelFade.h"
#include "QelImage.h"
#include "QelScaleActions.h"
#include "QelSequence.h"
#include "QelSound.h"
#include "QelTimer.h"
#include "SurgeryPhase3.h"

using namespace engine;

namespace {
constexpr Vec2 kRest{680, 60};
constexpr int kInjuries = SurgeryPhase3::kInjuryCount;

Action* fadeAfter(float wait, float fade) {
    return QelSequence::applySequence(QelDelayTime::applyDelayTime(wait),
                                      QelFadeOut::applyFadeOut(fade), nullptr);
}
}  // namespace

void TubeTool::addToTray() {
    screen_.tubeImage = screen_.addSprite("Tube-Use.png", kRest.x, kRest.y, kLiftedLayer);
}

Node* TubeTool::handle() const { return screen_.tubeImage; }

bool TubeTool::canPick() const { return screen_.injuriesTreated < kInjuries; }

void TubeTool::drag(Vec2 at) {
    const DesignSpace d = DesignSpace::current();
    SurgeryPhase3& s = screen_;
    s.beginToolMove(SurgeryPhase3::Tube);
    QelImage::applyPosition(s.tubeImage, at.x, at.y);
    s.reorderChild(s.tubeImage, kHeldLayer);
    // The tip, not the finger, is tested against the injuries, so it must move before the loop.
    QelImage::applyPosition(s.toolTip, at.x, at.y + d.y(60));
    for (int i = 0; i < kInjuries; ++i)
        if (s.injuryTreated[i] == 0 && s.injuryImages[i]->isVisible() &&
            TreatmentScreen::overlap(s.toolTip, s.injuryTargets[i]))
            treatInjury(i);
}

void TubeTool::treatInjury(int i) {
    SurgeryPhase3& s = screen_;
    QelSound::playEffect("tube.m4a");
    QelImage::applyAction(s.tubeDrops[i], QelScaleTo::applyScale(1.0f, DesignSpace::current().s));
    TreatmentScreen::park(s.injuryTargets[i]);
    // The drop grows for 1.0 s, so a 1.1 s wait shows it full before both fade, ending at 2.6 s.
    QelImage::applyAction(s.tubeDrops[i], fadeAfter(1.1f, 1.5f));
    QelImage::applyAction(s.injuryImages[i], fadeAfter(1.1f, 1.5f));
    QelTimer::QelScheduleOnce(&s, &SurgeryPhase3::tube_finish_partcle, 2.5f);
    // The flag stops later drags from treating this injury again, so the count cannot pass
    // kInjuries.
    s.injuryTreated[i] = 1;
    ++s.injuriesTreated;
}

void TubeTool::release(Vec2) {
    SurgeryPhase3& s = screen_;
    s.show_Setting_Buttons();
    s.putTool(s.tubeImage, kRest, kLiftedLayer);
    if (s.injuriesTreated != kInjuries) return;
    QelImage::applyAlpha(s.tubeImage, 0);
    s.prtcl_Tool_Finish();
}

void TubeTool::sparkleTreated() {
    for (int i = 0; i < kInjuries; ++i)
        if (screen_.injuryTreated[i] == 1)
            screen_.sparkle(TreatmentScreen::page(SurgeryPhase3::injuryHome(i)));
}

bool TubeTool::done() const { return QelImage::fetchAlpha(screen_.tubeImage) == 0; }

// The nozzle stands above the finger.
Vec2 TubeTool::fingerFor(Vec2 spot, Vec2) const {
    // Undoes the offset in drag(): if d.y(60) is 60, a spot at y 200 needs the finger at 140.
    return {spot.x, spot.y - DesignSpace::current().y(60)};
}
