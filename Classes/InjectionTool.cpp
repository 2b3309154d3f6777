/*
 * Moves a syringe of four pictures as one holder and sticks it into one of two swellings. The
 * sprites and progress flags live on SurgeryPhase3, so this class keeps no state of its own. drag
 * carries the holder and tests the tip against the swellings, and a hit goes to insertNeedle,
 * after which canPick refuses the tool while needleInserted is 1. release brings the holder back
 * to rest and, once swellingsCleared reaches 2, makes the parts transparent, which is what done
 * looks for.
 */
#include "InjectionTool.h"

#include "DesignSpace.h"
#include "QelImage.h"
#include "QelLayer.h"
#include "QelSound.h"
#include "SurgeryPhase3.h"

using namespace engine;

namespace {
constexpr Vec2 kRest{500, -100};
constexpr int kSwellings = 2;

struct Part {
    const char* image;
    Vec2 at;
    int index;  // into injectionParts
};
// In drawing order: the plunger behind the barrel, the medicine above it, the needle in front.
constexpr Part kParts[4] = {{"Injection_part3.png", {25, 160}, 2},
                            {"Injection_part1.png", {25, 150}, 0},
                            {"Injection_part4.png", {25, 200}, 3},
                            {"Injection_part2.png", {25, 150}, 1}};
}  // namespace

void InjectionTool::addToTray() {
    const DesignSpace d = DesignSpace::current();
    SurgeryPhase3& s = screen_;
    s.injectionHolder = QelLayer::layerAdd(&s, 0, 0, 0, 0, d.x(50), d.y(250));
    QelLayer::applyPosition(s.injectionHolder, d.x(kRest.x), d.y(kRest.y));
    s.reorderChild(s.injectionHolder, kLiftedLayer);
    for (const Part& part : kParts) {
        Sprite* sprite =
            QelImage::imageAdd(s.injectionHolder, part.image, d.x(part.at.x), d.y(part.at.y));
        QelImage::applyScaleX(sprite, d.w);
        QelImage::applyScaleY(sprite, d.h);
        // The slot comes from the part's index, not from the drawing order: the plunger is drawn
        // first but goes to slot 2, and the medicine to slot 3.
        s.injectionParts[part.index] = sprite;
    }
    // The medicine fills the barrel from nothing as the plunger drains a swelling.
    QelImage::applyAnchorPoint(s.injectionParts[3], 0.5f, 0.75f);
    // Has to follow the loop, which gave the medicine the same full height as the other parts.
    QelImage::applyScaleY(s.injectionParts[3], 0);
}

Node* InjectionTool::handle() const { return screen_.injectionHolder; }

bool InjectionTool::canPick() const {
    return screen_.needleInserted != 1 && screen_.swellingsCleared != kSwellings;
}

void InjectionTool::drag(Vec2 at) {
    const DesignSpace d = DesignSpace::current();
    SurgeryPhase3& s = screen_;
    s.beginToolMove(SurgeryPhase3::Injection);
    // The 25 is the parts' own x in kParts, which keeps the syringe in line with the finger.
    QelLayer::applyPosition(s.injectionHolder, at.x - d.x(25), at.y - d.y(110));
    s.reorderChild(s.injectionHolder, kHeldLayer);
    // The tip that is tested sits 135 above the finger. fingerFor takes off the same 135, so the
    // two must change together.
    QelImage::applyPosition(s.toolTip, at.x, at.y + d.y(135));
    QelImage::applyPosition(s.plungerGrip, at.x, at.y - d.y(40));
    // One swelling at most is hit per move; if the tip touches both, the first wins.
    if (TreatmentScreen::overlap(s.toolTip, s.swellTargets[0]))
        insertNeedle(1);
    else if (TreatmentScreen::overlap(s.toolTip, s.swellTargets[1]))
        insertNeedle(2);
}

void InjectionTool::insertNeedle(int swelling) {
    SurgeryPhase3& s = screen_;
    QelSound::playEffect("aaaoooch.m4a");
    // Counted from 1, so swellTargets[0] is swelling 1.
    s.injectedSwelling = swelling;
    s.needleInserted = 1;
    // The syringe stays stuck in the swelling for the rest of this touch.
    s.toolPromptPlayed = s.selectedTool = s.toolArmed = 0;
}

void InjectionTool::release(Vec2) {
    const DesignSpace d = DesignSpace::current();
    SurgeryPhase3& s = screen_;
    s.show_Setting_Buttons();
    QelLayer::applyPosition(s.injectionHolder, d.x(kRest.x), d.y(kRest.y));
    s.reorderChild(s.injectionHolder, kLiftedLayer);
    // With a swelling left the syringe just waits at rest, still visible, to be taken again.
    if (s.swellingsCleared != kSwellings) return;
    for (Sprite* part : s.injectionParts) QelImage::applyAlpha(part, 0);
    s.prtcl_Tool_Finish();
}

// Reads the transparency that release sets, so the tool is not done when the last swelling clears
// but when the syringe is let go after that.
bool InjectionTool::done() const {
    for (Sprite* part : screen_.injectionParts)
        if (QelImage::fetchAlpha(part) != 0) return false;
    return true;
}

// The needle stands above the finger.
Vec2 InjectionTool::fingerFor(Vec2 spot, Vec2) const {
    // The reverse of drag: for a spot at y 400 and a scale of 1 the finger goes to 265, and drag
    // then puts the tip at 400.
    return {spot.x, spot.y - DesignSpace::current().y(135)};
}

Node* InjectionTool::picture() const { return screen_.injectionParts[0]; }
