/*
 * Lets the child aim a laser at germs by dragging its button. The button follows the finger while
 * the much taller laser picture moves along with it, and drag tests a point at the beam's end
 * against the germs. shootGerm takes a hit germ off the page and counts it in germsKilled on
 * SurgeryPhase3. release puts button and laser back and, when the count reaches kGerms, makes the
 * laser transparent, which done reads.
 */
#include "LaserTool.h"

#include "DesignSpace.h"
#include "QelFade.h"
#include "QelImage.h"
#include "QelSound.h"
#include "SurgeryPhase3.h"

using namespace engine;

namespace {
constexpr Vec2 kRest{550, -545};
constexpr Vec2 kButtonRest{355, 80};
constexpr int kGerms = SurgeryPhase3::kGermCount;
}  // namespace

void LaserTool::addToTray() {
    SurgeryPhase3& s = screen_;
    s.laserImage = s.addSprite("Laser.png", kRest.x, kRest.y, kLiftedLayer);
    // The beam hangs from the laser's nozzle, in the laser picture's own points.
    s.laserLight = QelImage::imageAdd(s.laserImage, "laserlight1.png", -10, 1360);
    QelImage::applyRotation(s.laserLight, -10);
    s.laserImage->reorderChild(s.laserLight, kLiftedLayer);
    // The beam shows only during a drag: drag uncovers it and release hides it again.
    QelImage::applyHidden(s.laserLight, true);
    s.laserButton =
        s.addSprite("Laser-Button.png", kButtonRest.x, kButtonRest.y, kLiftedLayer, true);
}

Node* LaserTool::handle() const { return screen_.laserButton; }

bool LaserTool::canPick() const { return screen_.germsKilled < kGerms; }

void LaserTool::drag(Vec2 at) {
    const DesignSpace d = DesignSpace::current();
    SurgeryPhase3& s = screen_;
    s.beginToolMove(SurgeryPhase3::Laser);
    QelImage::applyHidden(s.laserLight, false);
    QelImage::applyPosition(s.laserButton, at.x, at.y);
    s.reorderChild(s.laserButton, kHeldLayer);
    // The laser keeps its height relative to the finger. With laserStartY -545 and touchStartY 80,
    // a finger at 200 puts it at -425.
    QelImage::applyPosition(s.laserImage, at.x + d.x(170), s.laserStartY - s.touchStartY + at.y);
    s.reorderChild(s.laserImage, kHeldLayer);
    // Uses the laser's height after the move above, so the order matters. A laser at -425 puts the
    // tip at 295 when the scale is 1.
    QelImage::applyPosition(s.toolTip, at.x - d.x(90),
                            QelImage::fetchPositionY(s.laserImage) + d.y(720));
    // The loop does not stop at a hit, so one move can shoot several germs that lie close
    // together.
    for (int i = 0; i < kGerms; ++i)
        if (s.germImages[i]->isVisible() && TreatmentScreen::overlap(s.toolTip, s.germTargets[i]))
            shootGerm(i);
}

void LaserTool::shootGerm(int i) {
    SurgeryPhase3& s = screen_;
    QelSound::playEffect("Laser.m4a");
    // The cry belongs to germ 0, whenever it is shot, not to the first germ hit.
    if (i == 0) QelSound::playEffect("i am in lots of pain.m4a");
    Sprite* blast = s.germBlasts[i];
    // Blast and sparkle take their place from the target, so this must come before the target is
    // parked.
    blast->setPosition(s.germTargets[i]->position());
    const SurgeryPhase3::Tint tint = SurgeryPhase3::blastTint(i);
    QelImage::applyColor(blast, tint.red, tint.green, tint.blue);
    QelImage::applyAction(blast, QelFadeOut::applyFadeOut(1.5f));
    s.sparkle(blast->position());
    TreatmentScreen::park(s.germTargets[i]);
    // Its bob would carry it back under the glass, so it stops moving for good.
    s.germImages[i]->stopAllActions();
    TreatmentScreen::park(s.germImages[i]);
    // Parking the target takes it out of the tip's reach, which keeps a germ from being counted
    // twice; release compares this count with kGerms exactly.
    ++s.germsKilled;
}

void LaserTool::release(Vec2) {
    SurgeryPhase3& s = screen_;
    s.show_Setting_Buttons();
    s.putTool(s.laserButton, kButtonRest, kLiftedLayer);
    s.putTool(s.laserImage, kRest, kLiftedLayer);
    QelImage::applyHidden(s.laserLight, true);
    if (s.germsKilled != kGerms) return;
    // Only the laser picture is cleared, and that alone makes done true.
    QelImage::applyAlpha(s.laserImage, 0);
    s.prtcl_Tool_Finish();
}

bool LaserTool::done() const { return QelImage::fetchAlpha(screen_.laserImage) == 0; }

// The beam ends left of the finger and high above it; the drag's height counts from where it
// began.
Vec2 LaserTool::fingerFor(Vec2 spot, Vec2 grabbedAt) const {
    const DesignSpace d = DesignSpace::current();
    // Solves drag's sums for the finger, taking the laser's present height as its start, so it
    // holds before the drag has moved the laser. Spot 295, laser -545 and grab 80 give 295 - 720 +
    // 545 + 80 = 200.
    return {spot.x + d.x(90),
            spot.y - d.y(720) - QelImage::fetchPositionY(screen_.laserImage) + grabbedAt.y};
}

// The beam sweeps a little over the germ.
void LaserTool::work(StepHint& hint) const {
    // Two rounds of 0.1 s each way add 0.4 s and end back on the germ.
    hint.rub(hint.lastPoint() + Vec2{DesignSpace::current().x(8), 0}, 2, 0.1f);
}

Node* LaserTool::picture() const { return screen_.laserImage; }
