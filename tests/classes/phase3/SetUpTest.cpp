// What every visit to phase three starts from.
#include <gtest/gtest.h>

#include "Phase3Fixture.h"
#include "engine/Menu.h"

using namespace engine;

namespace phase3_test {
namespace {

// Checks the state in which phase three opens, before a tool is used: what the glass reveals,
// where the hidden target boxes lie, the drawing order, the starting scales and the joystick's
// limits. It then follows one germ's animation and tries the back button. The fixture starts a new
// screen for each test, and problems are revealed only when a frame runs, so the first test looks
// both before and after its first frame.
class SetUpTest : public Phase3Fixture {};

TEST_F(SetUpTest, OnlyWhatLiesUnderTheGlassShowsAndTheControlsAreDrawnAboveTheDarkness) {
    SurgeryPhase3* s = p3();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(runningSceneName(), "SurgeryPhase3");
    EXPECT_TRUE(s->isTouchEnabled());
    // Nothing shows before the glass first looks.
    for (Sprite* problem : {s->germImages[2], s->drillDusts[0], s->cottonDusts[2]})
        EXPECT_FALSE(problem->isVisible());
    // One frame lets the screen compare the problems with the glass; until then even those under
    // it are invisible.
    frames(1);
    // The glass starts in the middle of the page: the third germ, two drill dusts and three
    // cotton dusts lie under it, everything else stays dark.
    for (Sprite* shown : {s->germImages[2], s->drillDusts[0], s->drillDusts[1], s->cottonDusts[2],
                          s->cottonDusts[3], s->cottonDusts[4]})
        EXPECT_TRUE(shown->isVisible());
    for (Sprite* hidden :
         {s->germImages[0], s->germImages[1], s->germImages[3], s->germImages[4],
          s->injuryImages[0], s->injuryImages[1], s->drillDusts[2], s->cottonDusts[0],
          s->cottonDusts[1], s->swellImages[0], s->swellImages[1]})
        EXPECT_FALSE(hidden->isVisible());
    // Revealed problems have their target boxes at home on the page. The boxes of the third drill
    // dust and the first swelling, both still dark, are parked tens of thousands of units away,
    // out of a finger's reach.
    EXPECT_EQ(s->germTargets[2]->position(), page(500, 500));
    EXPECT_EQ(s->drillDustTargets[0]->position(), page(350, 510));
    EXPECT_EQ(s->drillDustTargets[2]->position(), page(35000, 51000));
    EXPECT_EQ(s->swellTargets[0]->position(), page(58000, 63000));
    for (Sprite* hair : s->hairImages) EXPECT_TRUE(hair->isVisible());

    // The nose lies under the overlay and the glass; the controls above them.
    EXPECT_EQ(s->blackOverlay->zOrder(), 1);
    EXPECT_EQ(s->glassImage->zOrder(), 1);
    // The casts give the braced list a single element type, which a range-for over it requires.
    for (Node* nose :
         {(Node*)s->backgroundImage, (Node*)s->germImages[0], (Node*)s->swellImages[1]})
        EXPECT_EQ(nose->zOrder(), 0);
    EXPECT_EQ(s->toolPanel->zOrder(), 2);
    for (Node* tool : {(Node*)s->drillImage, (Node*)s->cottonBottle, (Node*)s->laserImage,
                       (Node*)s->injectionHolder, (Node*)s->tubeImage})
        EXPECT_EQ(tool->zOrder(), 3);
    EXPECT_EQ(s->joystickKnob->zOrder(), 5);
    EXPECT_EQ(s->hintImage->scaleX(), 0.0f);
    EXPECT_EQ(s->injectionParts[3]->scaleY(), 0.0f);
    EXPECT_EQ(s->injectionParts[3]->anchorPoint(), Vec2(0.5f, 0.75f));
    EXPECT_EQ(s->tubeDrops[1]->anchorPoint(), Vec2(0.5f, 1));
    EXPECT_FALSE(s->laserLight->isVisible());
    EXPECT_EQ(s->laserLight->parent(), s->laserImage);
    // w and h turn page units into design points, across and down. Vertical scales are therefore
    // checked against h, and the knob's limit, taken from a width, against w.
    const float w = kDesignResolution.width / DesignSpace::kPageWidth;
    const float h = kDesignResolution.height / DesignSpace::kPageHeight;
    EXPECT_FLOAT_EQ(s->drillImage->scaleY(), 0.8f * h);
    EXPECT_FLOAT_EQ(s->backgroundImage->scaleY(), h + 0.4f);
    EXPECT_FLOAT_EQ(s->scaleY(), 0.9f);

    // The joystick: home in window points, its limit from the base's width.
    EXPECT_EQ(s->knobHome, page(600, 830));
    // contentSize is the unscaled size, hence the factor w: a base 200 units wide would allow the
    // knob 100 * w points.
    EXPECT_FLOAT_EQ(s->knobRadius, s->joystickBase->contentSize().width / 2 * w);
    for (Sprite* pad : s->joystickPads) {
        EXPECT_FALSE(pad->isVisible());
        EXPECT_FALSE(s->joystickKnob->boundingBox().intersectsRect(pad->boundingBox()));
    }
}

// The fifth germ is still in the dark here, so this also shows that the animation runs unseen. It
// rises 20 page units in half a second and is back after a full one, with half a point of
// tolerance.
TEST_F(SetUpTest, TheGermsWiggleThroughTheirTwoPicturesAndBobByTwentyUnits) {
    SurgeryPhase3* s = p3();
    const Vec2 start = s->germImages[4]->position();
    EXPECT_TRUE(shows(s->germImages[4], "Germ_5_anim_2.png"));
    seconds(0.5);
    EXPECT_NEAR(s->germImages[4]->position().y - start.y, page(0, 20).y, 0.5);
    seconds(0.5);
    EXPECT_NEAR(s->germImages[4]->position().y, start.y, 0.5);
    EXPECT_TRUE(shows(s->germImages[4], "Germ_5_anim_1.png"));
    // Their target boxes stay still.
    lookAt(s->germImages[4]);
    // Waits as long as the germ took to rise, so a box that moved with the picture would be off
    // its place.
    seconds(0.5);
    EXPECT_EQ(s->germTargets[4]->position(), page(600, 250));
}

TEST_F(SetUpTest, ThereIsNoNextOrShareButtonAndBackLeadsToPhaseTwo) {
    SurgeryPhase3* s = p3();
    // The next and share menus exist but are placed far off the page, which keeps them out of
    // sight and reach.
    EXPECT_EQ(s->nextMenu->position(), page(65000, 700));
    EXPECT_EQ(s->nextMenu->zOrder(), 6);
    EXPECT_EQ(s->shareMenu->position(), page(100000, 850));
    EXPECT_EQ(s->backMenu->zOrder(), 5);
    tapNode(s->backButton);
    EXPECT_EQ(count("audio", "Previous button.m4a"), 1);
    // The log is read right after the tap, so the change to phase two has to be requested at once,
    // not after a delay.
    EXPECT_EQ(count("scene", "replace SurgeryPhase2 transition=21 duration=0.5"), 1);
}

}  // namespace
}  // namespace phase3_test
