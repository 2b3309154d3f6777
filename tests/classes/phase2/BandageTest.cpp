// The bandage box, the choice, the peeling and the move to phase three.
#include <gtest/gtest.h>

#include "Phase2Fixture.h"

using namespace engine;

namespace phase2_test {
namespace {

// Plays the bandage part of phase two from the moment the bandage tool is ready. Carrying a tool
// over the injury opens the box (step 6 to 7), a tap on a bandage puts it on the nose and closes
// the box (step 9, then 8), and peeling it off ends the phase. Each test begins with the whole
// earlier game played by touches, so a failure in the germs, injections or drops shows up here
// too.
class BandageTest : public Phase2Fixture {
protected:
    void SetUp() override {
        Phase2Fixture::SetUp();
        open();
        // Reaches step 6 by real touches instead of setting currentStep, so plates, tools and
        // counters are in the state a player would have. The base set-up and open() must come
        // first.
        playUpToBandage();
        seconds(0.5);
    }
    int visibleNoseBandages() {
        int n = 0;
        for (Sprite* b : p2()->noseBandages) n += b->isVisible();
        return n;
    }
};

TEST_F(BandageTest, TheToolOverTheInjuryOpensTheBoxAndATapOnABandageClosesIt) {
    SurgeryPhase2* s = p2();
    ASSERT_EQ(s->currentStep, 6);
    openBox(s->bandageTool);
    EXPECT_EQ(s->currentStep, 7);
    EXPECT_EQ(s->bandageSource, 1);
    EXPECT_EQ(count("audio", "pop up box for band aid.m4a"), 1);
    EXPECT_FLOAT_EQ(s->trayLayer->scaleX(), 1.0f);
    // Beside the bandages: only the tool leaves the nose.
    tap(page(384, 800));
    EXPECT_TRUE(parked(s->bandageTool));
    EXPECT_EQ(s->currentStep, 7);
    EXPECT_EQ(visibleNoseBandages(), 0);
    // The index is the same in the box and on the nose: tray bandage 7 makes nose bandage 7
    // visible.
    tap(centre(s->trayBandages[7]));
    EXPECT_EQ(s->currentStep, 9);
    EXPECT_TRUE(s->noseBandages[7]->isVisible());
    EXPECT_EQ(visibleNoseBandages(), 1);
    EXPECT_TRUE(inOrder("\"Band aid.m4a\"", "i have got heart my nose.m4a"));
    EXPECT_TRUE(s->nextButton->isVisible());
    // While the box closes the bandage cannot be touched.
    press(centre(s->noseBandages[7]));
    // Step 9 acts as a lock while the box shrinks; the bandage can be grabbed only from step 8 on.
    EXPECT_EQ(s->heldTool, 0);
    lift(centre(s->noseBandages[7]));
    seconds(1.6);
    EXPECT_EQ(s->currentStep, 8);
    EXPECT_EQ(s->trayLayer->scaleX(), 0);
    EXPECT_EQ(s->rightPlate->position(), page(650, 150));
}

TEST_F(BandageTest, TheHiddenSecondToolOpensTheSameBoxWithItsOwnLines) {
    SurgeryPhase2* s = p2();
    const engine::Rect spare = s->spareBandageTool->boundingBox();
    const engine::Rect visible = s->bandageTool->boundingBox();
    // A point in the hidden tool's box only: above the visible one.
    const Vec2 onlySpare{spare.midX(), (visible.maxY() + spare.maxY()) / 2};
    ASSERT_TRUE(spare.containsPoint(onlySpare));
    ASSERT_FALSE(visible.containsPoint(onlySpare));
    press(onlySpare);
    EXPECT_EQ(s->heldTool, 9);
    moveTo(onNoseInjury());
    lift(onNoseInjury());
    EXPECT_EQ(s->bandageSource, 2);
    EXPECT_TRUE(inOrder("\"Band aid.m4a\"", "i need help.m4a"));
    EXPECT_FALSE(s->spareBandageTool->isVisible());
}

TEST_F(BandageTest, PeelingFadesTheInjuryAndAnyReleaseLandsOnThePlateThenPhaseThreeFollows) {
    SurgeryPhase2* s = p2();
    openBox(s->bandageTool);
    chooseBandage(2);
    press(centre(s->noseBandages[2]));
    EXPECT_EQ(s->heldTool, 10);
    // The finger stays down during this wait, so the injury fades from the grab on, without
    // needing a move or a release.
    seconds(0.6);
    EXPECT_EQ(s->noseInjury->opacity(), 0);
    moveTo(page(100, 900));
    lift(page(100, 900));
    // On the plate, just setting off with it to the right.
    EXPECT_NEAR(s->noseBandages[2]->position().x, page(600, 0).x, page(30, 0).x);
    EXPECT_NEAR(s->noseBandages[2]->position().y, page(0, 165).y, page(0, 5).y);
    EXPECT_EQ(s->currentStep, 9);
    EXPECT_EQ(s->plucker->opacity(), 100);
    EXPECT_EQ(s->bandageTool->opacity(), 100);
    EXPECT_NE(s->sceneFinishParticles, nullptr);
    // The two waits bracket the voice: silent 1.45 seconds after the release, played by 1.55. The
    // scene change must come later still, within the next 1.5 seconds.
    seconds(1.45);
    EXPECT_EQ(count("audio", "my nose is better now.m4a"), 0);
    seconds(0.1);
    EXPECT_EQ(count("audio", "my nose is better now.m4a"), 1);
    EXPECT_EQ(count("scene", "SurgeryPhase3"), 0);
    seconds(1.5);
    EXPECT_EQ(count("scene", "replace SurgeryPhase3 transition=21 duration=2"), 1);
    EXPECT_EQ(count("audio", "next  button.m4a"), 0);
    // Outlasts the transition of 2 seconds.
    seconds(2.1);
    EXPECT_EQ(runningSceneName(), "SurgeryPhase3");
}

}  // namespace
}  // namespace phase2_test
