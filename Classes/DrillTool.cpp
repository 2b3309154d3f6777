#include "DrillTool.h"

#include "DesignSpace.h"
#include "QelImage.h"
#include "QelSound.h"
#include "SurgeryPhase3.h"

using namespace engine;

namespace {
constexpr Vec2 kRest{40, -450};
constexpr Vec2 kButtonRest{80, 80};
// Above this opacity a pass of the tip only thins the dust.
constexpr float kThinAbove = 100;
constexpr float kThinStep = 50;
}  // namespace

void DrillTool::addToTray() {
    const DesignSpace d = DesignSpace::current();
    SurgeryPhase3& s = screen_;
    s.drillImage = s.addSprite("Drial-Use.png", kRest.x, kRest.y, kLiftedLayer);
    QelImage::applyScaleX(s.drillImage, 0.8f * d.w);
    QelImage::applyScaleY(s.drillImage, 0.8f * d.h);
    s.drillButton =
        s.addSprite("Drial-Button.png", kButtonRest.x, kButtonRest.y, kLiftedLayer, true);
}

Node* DrillTool::handle() const { return screen_.drillButton; }

bool DrillTool::canPick() const {
    for (Sprite* dust : screen_.drillDusts)
        if (QelImage::fetchAlpha(dust) > 0) return true;
    return false;
}

void DrillTool::drag(Vec2 at) {
    const DesignSpace d = DesignSpace::current();
    SurgeryPhase3& s = screen_;
    s.beginToolMove(SurgeryPhase3::Drill);
    QelImage::applyPosition(s.drillButton, at.x, at.y);
    s.reorderChild(s.drillButton, kHeldLayer);
    // Sideways it follows the finger; up and down it keeps the offset it was grabbed at.
    QelImage::applyPosition(s.drillImage, at.x - d.x(50), s.drillStartY - s.touchStartY + at.y);
    s.reorderChild(s.drillImage, kHeldLayer);
    QelImage::applyPosition(s.toolTip, at.x + d.x(45),
                            QelImage::fetchPositionY(s.drillImage) + d.y(570));
    for (int i = 0; i < 3; ++i) {
        Sprite* dust = s.drillDusts[i];
        if (!dust->isVisible() || !TreatmentScreen::overlap(s.toolTip, s.drillDustTargets[i]))
            continue;
        if (QelImage::fetchAlpha(dust) > kThinAbove) {
            QelImage::applyAlpha(dust, QelImage::fetchAlpha(dust) - kThinStep);
            continue;
        }
        QelImage::applyAlpha(dust, 0);
        s.sparkle(s.drillDustTargets[i]->position());
        TreatmentScreen::park(s.drillDustTargets[i]);
        TreatmentScreen::park(dust);
    }
}

void DrillTool::release(Vec2) {
    SurgeryPhase3& s = screen_;
    QelSound::stopEffect(s.drillSoundId);
    s.show_Setting_Buttons();
    s.putTool(s.drillButton, kButtonRest, kLiftedLayer);
    s.putTool(s.drillImage, kRest, kLiftedLayer);
    TreatmentScreen::park(s.toolTip);
    for (Sprite* dust : s.drillDusts)
        if (QelImage::fetchAlpha(dust) != 0) return;
    QelImage::applyAlpha(s.drillImage, 0);
    s.prtcl_Tool_Finish();
}

bool DrillTool::done() const { return QelImage::fetchAlpha(screen_.drillImage) == 0; }

// The drill is drawn left of the finger and its tip high above it; the drag's height counts from
// where it began.
Vec2 DrillTool::fingerFor(Vec2 spot, Vec2 grabbedAt) const {
    const DesignSpace d = DesignSpace::current();
    return {spot.x - d.x(45),
            spot.y - d.y(570) - QelImage::fetchPositionY(screen_.drillImage) + grabbedAt.y};
}

// A few short passes over the dust.
void DrillTool::work(StepHint& hint) const {
    hint.rub(hint.lastPoint() + Vec2{DesignSpace::current().x(8), 0}, 5, 0.1f);
}

Node* DrillTool::picture() const { return screen_.drillImage; }
