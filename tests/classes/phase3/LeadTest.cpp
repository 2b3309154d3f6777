// Phase three leads: it names the tool for what the glass shows and makes it glow, it pushes the
// joystick toward the nearest problem when the glass shows none, and the glass never hides under
// the frame's buttons or the joystick.
#include <gtest/gtest.h>

#include <span>

#include "Phase3Fixture.h"
#include "engine/MenuItem.h"

using namespace engine;

namespace phase3_test {
namespace {

class LeadTest : public Phase3Fixture {
protected:
    const Sprite* hintHand() {
        for (const Node* child : p3()->children())
            if (child->name() == "hint hand") return dynamic_cast<const Sprite*>(child);
        return nullptr;
    }
    // A finger that goes down where the hint hand appears and moves with it until it goes.
    void followTheHand() {
        const Sprite* hand = hintHand();
        if (!hand || !hand->isVisible()) return;
        press(hand->position());
        while (hand->isVisible()) moveTo(hand->position());
        lift(hand->position());
    }
    bool whiteAllTheTime(const Sprite* picture, double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            frames(1);
            const Color3B c = picture->color();
            if (c.r != 255 || c.g != 255 || c.b != 255) return false;
        }
        return true;
    }
};

TEST_F(LeadTest, TheScreenOpensNamingTheToolForWhatTheGlassShowsAndMakingItGlow) {
    EXPECT_TRUE(whiteAllTheTime(p3()->drillImage, 0.3));
    seconds(0.2);
    EXPECT_EQ(count("audio", "use the drill.m4a"), 1);
    ASSERT_NE(hintHand(), nullptr);
    EXPECT_TRUE(hintHand()->isVisible());
    EXPECT_FALSE(whiteAllTheTime(p3()->drillImage, 0.5));
    // The glow ends: the tool looks as it did.
    seconds(2);
    EXPECT_TRUE(whiteAllTheTime(p3()->drillImage, 0.1));
}

TEST_F(LeadTest, FollowingTheJoystickHandBringsTheLastProblemUnderTheGlass) {
    SurgeryPhase3* s = p3();
    // Only the first germ, far up on the left, is left to treat.
    for (auto kind : {std::span<Sprite*>(s->drillDusts), std::span<Sprite*>(s->cottonDusts),
                      std::span<Sprite*>(s->swellImages), std::span<Sprite*>(s->injuryImages)})
        for (Sprite* problem : kind) problem->setOpacity(0);
    for (int g = 1; g < SurgeryPhase3::kGermCount; ++g) s->germImages[g]->setOpacity(0);
    s->injuryTreated[0] = s->injuryTreated[1] = 1;
    for (int i = 0; i < 200 && !s->germImages[0]->isVisible(); ++i) {
        followTheHand();
        frames(1);
    }
    EXPECT_TRUE(s->germImages[0]->isVisible());
    EXPECT_GE(count("audio", "move the joystick.m4a"), 1);
    // Then the laser is named for it.
    seconds(1);
    EXPECT_EQ(count("audio", "use the laser.m4a"), 1);
}

TEST_F(LeadTest, TheBackButtonStepsAsideWhileTheGlassWouldBeUnderIt) {
    SurgeryPhase3* s = p3();
    const Vec2 rest = s->backMenu->position();
    lookAt(page(650, 600));
    EXPECT_FALSE(s->lensArea->boundingBox().intersectsRect(
        {s->backButton->boundingBox().minX() + s->backMenu->position().x,
         s->backButton->boundingBox().minY() + s->backMenu->position().y,
         s->backButton->boundingBox().size.width, s->backButton->boundingBox().size.height}));
    lookAt(page(384, 512));
    EXPECT_EQ(s->backMenu->position(), rest);
}

TEST_F(LeadTest, TheJoystickIsSeeThroughOnlyWhileTheGlassIsUnderIt) {
    SurgeryPhase3* s = p3();
    EXPECT_EQ(s->joystickBase->opacity(), 255);
    lookAt(page(560, 760));
    EXPECT_LT(s->joystickBase->opacity(), 255);
    EXPECT_LT(s->joystickKnob->opacity(), 255);
    lookAt(page(384, 512));
    EXPECT_EQ(s->joystickBase->opacity(), 255);
}

TEST_F(LeadTest, TheGlassStopsShortOfTheDrawerButtons) {
    SurgeryPhase3* s = p3();
    // Under the drawer, then pushed up.
    lookAt(page(125, 500));
    Vec2 finger = s->knobHome;
    press(finger);
    for (int i = 0; i < 8; ++i) moveTo(finger = finger + Vec2{0, 2});
    seconds(3);
    const Rect lens = s->lensArea->boundingBox();
    const Rect button = s->settingButton->boundingBox();
    const Vec2 at = s->settingButton->parent()->position();
    EXPECT_GT(s->lensArea->position().y, page(0, 500).y);
    EXPECT_FALSE(lens.intersectsRect(
        {button.minX() + at.x, button.minY() + at.y, button.size.width, button.size.height}));
    lift(finger);
}

}  // namespace
}  // namespace phase3_test
