// Picking the tools, the drill and the cotton.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Phase3Fixture.h"

using namespace engine;

namespace phase3_test {
namespace {

// Covers picking a tool, grinding dust with the drill and wiping dust with the cotton swab. A test
// usually moves the glass over a dust with lookAt, presses a tool's box, rubs and lifts; the moves
// wear the dust down, and the release puts the tool back or retires it. Rub counts matter
// throughout, because opacity falls by a fixed amount per move and the last move is treated
// differently.
class DrillCottonTest : public Phase3Fixture {
protected:
    bool buttonsShown() {
        return p3()->backButton->isVisible() && p3()->settingButton->isVisible();
    }
    std::string stopOf(unsigned id) { return "effect stop " + std::to_string(id); }
};

TEST_F(DrillCottonTest, ADrillDustGoesAfterFiveGrindsAndTheDrillComesBackToItsRestAtRelease) {
    SurgeryPhase3* s = p3();
    lookAt(s->drillDusts[0]);
    const Vec2 grab = drillGrab();
    press(grab);
    EXPECT_EQ(s->selectedTool, SurgeryPhase3::Drill);
    EXPECT_EQ(s->toolArmed, SurgeryPhase3::kArmed);
    // The drill keeps its offset from the point where it was grabbed, so the finger position that
    // brings its tip to the dust depends on grab.
    const Vec2 finger = drillFingerFor(s->drillDustTargets[0], grab);
    std::vector<int> opacities;
    for (int i = 0; i < 5; ++i) {
        // Stepping one unit to and fro makes each touch differ from the one before while staying
        // on the dust.
        moveTo({finger.x + float(i % 2), finger.y});
        opacities.push_back(s->drillDusts[0]->opacity());
    }
    // Each grind takes 50 from 255. The fifth would leave 5, but the dust is set to 0 and parked
    // instead.
    EXPECT_EQ(opacities, (std::vector<int>{205, 155, 105, 55, 0}));
    EXPECT_TRUE(parked(s->drillDusts[0]));
    EXPECT_TRUE(parked(s->drillDustTargets[0]));
    EXPECT_EQ(sparkles(), 1);
    EXPECT_EQ(count("audio", "\"for selcting tool.m4a\""), 1);
    // Five grinds, one start: the loop keeps running between moves that hit.
    EXPECT_EQ(count("audio", "\"Drill.m4a\" loop=1"), 1);
    EXPECT_FALSE(buttonsShown());
    EXPECT_EQ(s->drillImage->zOrder(), 5);

    lift(finger);
    EXPECT_EQ(count("audio", stopOf(s->drillSoundId)), 1);
    EXPECT_TRUE(buttonsShown());
    EXPECT_EQ(s->drillImage->position(), page(40, -450));
    // Raised to 5 while in the hand, back to 3 at rest.
    EXPECT_EQ(s->drillImage->zOrder(), 3);
    EXPECT_EQ(s->drillButton->position(), page(80, 80));
    EXPECT_TRUE(parked(s->toolTip));
    EXPECT_EQ(s->selectedTool, 0);
    EXPECT_EQ(s->toolArmed, 0);
    // Two dusts still there: the drill is not done.
    EXPECT_EQ(s->drillImage->opacity(), 255);
    EXPECT_EQ(count("audio", "Particle.m4a"), 0);
}

TEST_F(DrillCottonTest, TheDrillKeepsItsGrabOffsetBelowTheFingerAndRisesAndSinksWithIt) {
    SurgeryPhase3* s = p3();
    const Vec2 grab = drillGrab();
    press(grab);
    moveTo(grab + Vec2{40, 100});
    // Across, the drill sits 50 page units left of the finger; upwards, it moves from its rest at
    // -450 by as much as the finger has risen, here 100.
    EXPECT_FLOAT_EQ(s->drillImage->position().x, grab.x + 40 - page(50, 0).x);
    EXPECT_FLOAT_EQ(s->drillImage->position().y, page(0, -450).y + 100);
    EXPECT_FLOAT_EQ(s->toolTip->position().y, s->drillImage->position().y + page(0, 570).y);
    lift(grab);
}

TEST_F(DrillCottonTest, ADustOutsideTheGlassCanBeNeitherDrilledNorWiped) {
    SurgeryPhase3* s = p3();
    lookAt(page(700, 1000));
    const Vec2 grab = drillGrab();
    press(grab);
    // Six rubs, one more than a dust under the glass needs, so an unchanged opacity is not just a
    // matter of too few.
    rub(drillFingerFor(s->drillDusts[2], grab), 6);
    lift(grab);
    EXPECT_EQ(s->drillDusts[2]->opacity(), 255);
    press(centre(s->cottonBottle));
    rub(s->cottonDusts[1]->position(), 60);
    lift(s->cottonDusts[1]->position());
    EXPECT_EQ(s->cottonDusts[1]->opacity(), 255);
    EXPECT_EQ(count("audio", "oohhh.m4a"), 0);
}

TEST_F(DrillCottonTest, AUsedUpDrillFadesAndItsBoxPicksNothingEvenOverTheCotton) {
    SurgeryPhase3* s = p3();
    drillAll();
    EXPECT_EQ(s->drillImage->opacity(), 0);
    EXPECT_EQ(count("audio", "Particle.m4a"), 1);
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(sparkles(), 3);
    // Where the drill's box and the cotton bottle's box overlap, the drill's refusal wins.
    const Rect drill = s->drillButton->boundingBox(), bottle = s->cottonBottle->boundingBox();
    // The press below relies on this overlap: its x is midway between the bottle's left edge and
    // the drill box's right edge, which lies in both only if they cross.
    ASSERT_LT(bottle.minX(), drill.maxX());
    press({(bottle.minX() + drill.maxX()) / 2, bottle.midY()});
    EXPECT_EQ(s->selectedTool, 0);
    EXPECT_EQ(s->toolArmed, 0);
    press(centre(s->cottonBottle));
    EXPECT_EQ(s->selectedTool, SurgeryPhase3::Cotton);
}

TEST_F(DrillCottonTest, FiftyRubsWipeACottonDustAndTheSwabLeavesOnThePlate) {
    SurgeryPhase3* s = p3();
    lookAt(s->cottonDusts[0]);
    press(centre(s->cottonBottle));
    const Vec2 dust = s->cottonDusts[0]->position();
    rub(dust, 49);
    // 5 per rub: 255 - 49 * 5 = 10.
    EXPECT_EQ(s->cottonDusts[0]->opacity(), 10);
    EXPECT_TRUE(shows(s->cottonImage, "cotton_2.png"));
    EXPECT_EQ(count("audio", "oohhh.m4a"), 1);
    EXPECT_EQ(count("audio", "\"cotton.m4a\" loop=1"), 1);
    EXPECT_EQ(s->plateCalled[0], 1);
    rub(dust, 1);
    // The fiftieth rub sets 1 instead of the 5 that subtraction would give; only the release
    // brings it to 0.
    EXPECT_EQ(s->cottonDusts[0]->opacity(), 1);
    EXPECT_TRUE(parked(s->cottonDusts[0]));
    EXPECT_EQ(sparkles(), 1);
    EXPECT_EQ(count("audio", stopOf(s->cottonSoundId)), 1);

    lift(dust);
    EXPECT_EQ(s->cottonDusts[0]->opacity(), 0);
    EXPECT_EQ(s->cottonImage->zOrder(), 5);
    seconds(0.6);
    // Swab and plate slide out to the same x, so they leave together; a clean swab is back at its
    // rest 0.3 s later.
    EXPECT_NEAR(s->cottonImage->position().x, page(1000, 0).x, 0.01);
    EXPECT_NEAR(s->plateImage->position().x, page(1000, 0).x, 0.01);
    seconds(0.3);
    EXPECT_TRUE(shows(s->cottonImage, "cotton_1.png"));
    EXPECT_EQ(s->cottonImage->position(), page(250, 40));
    EXPECT_EQ(s->cottonImage->zOrder(), 3);
    EXPECT_EQ(s->cottonBottle->opacity(), 255);
}

TEST_F(DrillCottonTest, AShownDustTheSwabMissesCutsTheRubbingSoundOnEveryMove) {
    SurgeryPhase3* s = p3();
    // The glass as it opens shows cotton dusts 3, 4 and 5.
    frames(1);
    ASSERT_TRUE(s->cottonDusts[2]->isVisible() && s->cottonDusts[4]->isVisible());
    press(centre(s->cottonBottle));
    // Rubbing the last of them: the missed ones come first, so each move restarts the loop and
    // leaves it playing.
    rub(s->cottonDusts[4]->position(), 5);
    EXPECT_EQ(count("audio", "\"cotton.m4a\" loop=1"), 5);
    EXPECT_EQ(s->cottonSoundOn, 1);
    EXPECT_EQ(count("audio", stopOf(s->cottonSoundId)), 0);
    // Rubbing the first: the missed ones after it stop the loop within the same move, so every
    // move but the first (the loop was still on) starts it again.
    rub(s->cottonDusts[2]->position(), 5);
    // The five starts from before and four new ones.
    EXPECT_EQ(count("audio", "\"cotton.m4a\" loop=1"), 9);
    EXPECT_EQ(s->cottonSoundOn, 0);
    EXPECT_GE(count("audio", stopOf(s->cottonSoundId)), 1);
    lift(s->cottonDusts[2]->position());
}

TEST_F(DrillCottonTest, AHalfWipedDustKeepsItsOpacityAndTheSwabGoesBackDirty) {
    SurgeryPhase3* s = p3();
    lookAt(s->cottonDusts[0]);
    press(centre(s->cottonBottle));
    rub(s->cottonDusts[0]->position(), 20);
    seconds(0.6);
    // The plate comes in while the dust is being rubbed and, as the dust is unfinished, goes out
    // again without the swab after the release.
    EXPECT_NEAR(s->plateImage->position().x, page(600, 0).x, 0.01);
    lift(s->cottonDusts[0]->position());
    // 255 - 20 * 5 = 155.
    EXPECT_EQ(s->cottonDusts[0]->opacity(), 155);
    EXPECT_EQ(s->plateCalled[0], 0);
    // A swab returned without the plate rests at y 20, not at the 40 it gets after leaving on one.
    EXPECT_EQ(s->cottonImage->position(), page(250, 20));
    EXPECT_TRUE(shows(s->cottonImage, "cotton_2.png"));
    seconds(0.6);
    EXPECT_NEAR(s->plateImage->position().x, page(1000, 0).x, 0.01);
    // The next drag carries on from there: 29 more rubs reach the wiping point.
    press(centre(s->cottonBottle));
    // From 155, 29 rubs lead to 10 and the thirtieth sets 1, so the earlier 20 still count towards
    // the fifty.
    rub(s->cottonDusts[0]->position(), 30);
    EXPECT_EQ(s->cottonDusts[0]->opacity(), 1);
}

TEST_F(DrillCottonTest, AFinishedCottonStillPicksAndRepeatsItsFinishEffect) {
    SurgeryPhase3* s = p3();
    wipeAll();
    EXPECT_EQ(s->cottonBottle->opacity(), 0);
    EXPECT_EQ(count("audio", "Particle.m4a"), 1);
    // A thousand times the rest position (250, 40), far outside the screen; the bottle's box stays
    // where it was and can still be pressed.
    EXPECT_EQ(s->cottonImage->position(), page(250000, 40000));
    press(centre(s->cottonBottle));
    EXPECT_EQ(s->selectedTool, SurgeryPhase3::Cotton);
    moveTo({160, 200});
    EXPECT_EQ(s->cottonImage->position(), Vec2(160, 200));
    lift({160, 200});
    // The release runs the finishing branch again, as all the dusts are still gone, so the effect
    // is logged a second time.
    EXPECT_EQ(count("audio", "Particle.m4a"), 2);
    seconds(0.5);
    EXPECT_NEAR(s->cottonImage->position().x, page(1000, 0).x, 0.01);
}

}  // namespace
}  // namespace phase3_test
