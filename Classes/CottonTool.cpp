/*
 * Wipes dusts away by lowering their opacity, which doubles as each dust's state: above 10 it is
 * still to be rubbed, 1 means wiped in this drag, 0 disposed of. The drag does the rubbing and
 * marks finished dusts; the release reads the marks, sends swab and plate away and, with every
 * dust at 0, hides the bottle, which is what done() looks at. Sprites, sound id and plate flags
 * live in SurgeryPhase3, so the tool adds no state of its own.
 */
#include "CottonTool.h"

#include "DesignSpace.h"
#include "LoopingEffect.h"
#include "QelImage.h"
#include "QelMoveActions.h"
#include "QelSound.h"
#include "QelTimer.h"
#include "SurgeryPhase3.h"

using namespace engine;

namespace {
constexpr Vec2 kRest{250, 20};
// The place freshSwab uses, 20 page units higher than the rest a swab put down half-way returns
// to.
constexpr Vec2 kFreshRest{250, 40};
// Where the swab goes once every dust is gone: far beyond its rest.
constexpr Vec2 kUsedUp{250000, 40000};
constexpr Vec2 kPlateIn{600, 150};
constexpr Vec2 kOffRight{1000, 150};
constexpr int kDusts = SurgeryPhase3::kCottonDustCount;
// Dusts wiped in the current drag carry this opacity until the release disposes of them.
constexpr int kWipedMark = 1;
// At or below this opacity a rubbed dust is wiped.
constexpr float kWipedBelow = 10;
constexpr float kRubStep = 5;
}  // namespace

void CottonTool::addToTray() {
    SurgeryPhase3& s = screen_;
    s.cottonBottle = s.addSprite("cotton_Bottle.png", 200, 55, kLiftedLayer);
    s.cottonImage = s.addSprite("cotton_1.png", kRest.x, kRest.y, kLiftedLayer);
}

Node* CottonTool::handle() const { return screen_.cottonBottle; }

void CottonTool::drag(Vec2 at) {
    SurgeryPhase3& s = screen_;
    s.beginToolMove(SurgeryPhase3::Cotton);
    QelImage::applyPosition(s.cottonImage, at.x, at.y);
    s.reorderChild(s.cottonImage, kHeldLayer);
    for (int i = 0; i < kDusts; ++i) {
        Sprite* dust = s.cottonDusts[i];
        if (!dust->isVisible()) continue;
        if (!TreatmentScreen::overlap(s.cottonImage, dust)) {
            // Any dust shown but not rubbed silences the rubbing.
            stopSound();
            continue;
        }
        // A rub takes 5 off only above 10, so a half-wiped dust stays above 5 and cannot be taken
        // for the mark of 1. From 255, 49 calls bring it to 10 and the fiftieth marks it.
        if (QelImage::fetchAlpha(dust) > kWipedBelow) {
            wipe(i);
            continue;
        }
        stopSound();
        QelImage::applyAlpha(dust, kWipedMark);
        // The sparkle needs the dust's place, so it comes before the parking.
        s.sparkle(dust->position());
        TreatmentScreen::park(dust);
    }
}

void CottonTool::wipe(int i) {
    SurgeryPhase3& s = screen_;
    // Once for each dust until a release clears its flag: rubbing calls this again and again, and
    // the plate's entry and the voice would otherwise start over each time.
    if (s.plateCalled[i] == 0) {
        QelImage::imageChange(s.cottonImage, "cotton_2.png");
        s.plateImage->stopAllActions();
        QelImage::applyAction(s.plateImage, TreatmentScreen::moveToPage(0.5f, kPlateIn));
        QelSound::playEffect("oohhh.m4a");
        s.plateCalled[i] = 1;
    }
    LoopingEffect::startOnce("cotton.m4a", s.cottonSoundId, s.cottonSoundOn);
    QelImage::applyAlpha(s.cottonDusts[i], QelImage::fetchAlpha(s.cottonDusts[i]) - kRubStep);
}

void CottonTool::stopSound() { LoopingEffect::stop(screen_.cottonSoundId, screen_.cottonSoundOn); }

void CottonTool::release(Vec2) {
    SurgeryPhase3& s = screen_;
    s.show_Setting_Buttons();
    stopSound();
    // Skipped only when one drag wiped every dust; a swab put to rest here is moved again below if
    // a dust carries the mark.
    if (!allDustsAt(kWipedMark)) s.putTool(s.cottonImage, kRest, kLiftedLayer);
    for (int i = 0; i < kDusts; ++i) {
        if (QelImage::fetchAlpha(s.cottonDusts[i]) <= kWipedMark) continue;
        // Half-wiped or untouched: the plate goes away again.
        s.plateImage->stopAllActions();
        QelImage::applyAction(s.plateImage, TreatmentScreen::moveToPage(0.5f, kOffRight));
        s.plateCalled[i] = 0;
    }
    for (int i = 0; i < kDusts; ++i) {
        if (QelImage::fetchAlpha(s.cottonDusts[i]) != kWipedMark) continue;
        // The used swab lands on the plate and both leave to the right.
        s.putTool(s.cottonImage, {550, 150}, kHeldLayer);
        sendAwayWithPlate();
        // The 0.8 s outlast the slides of 0.4 and 0.5 s, so both are over when setCotton is
        // called.
        QelTimer::QelScheduleOnce(&s, &SurgeryPhase3::setCotton, 0.8f);
        dispose(i);
    }
    // Can hold only after the loop above has turned the last marks into 0.
    if (!dustsGone()) return;
    TreatmentScreen::place(s.cottonImage, kPlateIn);
    QelImage::applyAlpha(s.cottonBottle, 0);
    s.prtcl_Tool_Finish();
    sendAwayWithPlate();
    dispose(kDusts - 1);
}

void CottonTool::sendAwayWithPlate() {
    QelImage::applyAction(screen_.cottonImage, TreatmentScreen::moveToPage(0.4f, kOffRight));
    QelImage::applyAction(screen_.plateImage, TreatmentScreen::moveToPage(0.5f, kOffRight));
}

void CottonTool::dispose(int i) {
    QelImage::applyAlpha(screen_.cottonDusts[i], 0);
    TreatmentScreen::park(screen_.cottonDusts[i]);
}

bool CottonTool::allDustsAt(int opacity) const {
    for (Sprite* dust : screen_.cottonDusts)
        if (QelImage::fetchAlpha(dust) != float(opacity)) return false;
    return true;
}

bool CottonTool::dustsGone() const {
    for (Sprite* dust : screen_.cottonDusts)
        if (QelImage::fetchAlpha(dust) > 0) return false;
    return true;
}

void CottonTool::freshSwab() {
    SurgeryPhase3& s = screen_;
    QelImage::imageChange(s.cottonImage, "cotton_1.png");
    TreatmentScreen::place(s.cottonImage, dustsGone() ? kUsedUp : kFreshRest);
    s.reorderChild(s.cottonImage, kLiftedLayer);
}

bool CottonTool::done() const { return QelImage::fetchAlpha(screen_.cottonBottle) == 0; }

// Rubbing back and forth until the dust is gone.
void CottonTool::work(StepHint& hint) const {
    hint.rub(hint.lastPoint() + Vec2{DesignSpace::current().x(24), 0}, 6, 0.1f);
}
