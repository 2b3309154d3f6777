// The syringe on the four injuries, the plunger and the drops.
#include <gtest/gtest.h>

#include "Phase2Fixture.h"

using namespace engine;

namespace phase2_test {
namespace {

// Drives the injection step and the drops by touch alone, then checks the screen's counters,
// sprites and the logged sounds. SetUp plays the germs first, so a test starts at step 4 with the
// syringe next. The drop tests go on through playInjections, whose extra syringe move leads to
// step 5, before they touch the dropper.
class InjectionTest : public Phase2Fixture {
protected:
    void SetUp() override {
        Phase2Fixture::SetUp();
        open();
        playGerms();
        seconds(1.0);
    }
};

TEST_F(InjectionTest, TheSyringeLandsOnEachInjuryWithItsCry) {
    SurgeryPhase2* s = p2();
    ASSERT_EQ(s->currentStep, 4);
    // Read before the treatment: needleOn works from the target's current position, so a later
    // call would follow the target away.
    const Vec2 firstInjury = needleOn(0);
    landSyringe(0);
    EXPECT_EQ(s->syringeInPlace, 1);
    // Counted from 1, so injury 0 gives 1.
    EXPECT_EQ(s->syringeTarget, 1);
    EXPECT_EQ(count("audio", "i am in lots of pain.m4a"), 1);
    pushPlunger(15);
    lift(centre(s->plungerBox));
    EXPECT_EQ(s->injectionsDone, 1);
    EXPECT_TRUE(parked(s->injectionInjuries[0]));
    for (int k = 1; k < 4; ++k) treatInjury(k);
    EXPECT_EQ(count("audio", "aaaoooch.m4a"), 3);
    EXPECT_EQ(s->injectionsDone, 4);
    // The step still waits for one more move of the syringe.
    EXPECT_EQ(s->currentStep, 4);
    // Back on a treated injury nothing lands: its target is gone.
    press(centre(s->syringeLayer));
    moveTo(firstInjury);
    moveTo(firstInjury);
    lift(firstInjury);
    EXPECT_EQ(s->syringeInPlace, 0);
    EXPECT_EQ(s->currentStep, 5);
}

TEST_F(InjectionTest, EachPushShrinksTheInjuryAndTheFifteenthFindsItUsedUp) {
    SurgeryPhase2* s = p2();
    const DesignSpace d = DesignSpace::current();
    landSyringe(1);
    pushPlunger(14);
    // The scale runs past zero and is negative after 14 pushes; the next move puts it at exactly
    // 0.
    EXPECT_LT(s->injectionInjuries[1]->scaleX(), 0);
    // Each push adds 0.015 of d.h, so 14 pushes make 0.21 of d.h.
    EXPECT_NEAR(s->syringeParts[3]->scaleY(), 14 * 0.015f * d.h, 1e-4);
    EXPECT_EQ(count("audio", "\"injection.m4a\" loop=1"), 1);
    EXPECT_EQ(s->heldTool, 6);
    // The fifteenth move: it finds the injury used up and, within the same drag, heldTool goes
    // from 6 back to 5.
    moveTo(page(384, 300));
    EXPECT_EQ(s->heldTool, 5);
    EXPECT_EQ(s->dragActive, 10);
    EXPECT_EQ(s->injectionInjuries[1]->scaleX(), 0);
    EXPECT_GE(count("audio", stopOf(s->injectionLoopId)), 1);
    lift(page(384, 300));
}

TEST_F(InjectionTest, LiftingMidInjectionStopsTheSoundAndAnyLaterDragPushesOn) {
    SurgeryPhase2* s = p2();
    landSyringe(0);
    pushPlunger(5);
    lift(centre(s->plungerBox));
    EXPECT_EQ(count("audio", stopOf(s->injectionLoopId)), 1);
    EXPECT_EQ(s->heldTool, 6);
    const float before = s->injectionInjuries[0]->scaleX();
    press(page(700, 900));
    moveTo(page(700, 880));
    EXPECT_LT(s->injectionInjuries[0]->scaleX(), before);
    // One start from the first drag and one from this one, since the lift had stopped the loop.
    EXPECT_EQ(count("audio", "\"injection.m4a\" loop=1"), 2);
    lift(page(700, 880));
}

TEST_F(InjectionTest, AfterTheInjectionsTheDropperIsLitAndItsWindowIsOpenAtBothEnds) {
    SurgeryPhase2* s = p2();
    playInjections();
    EXPECT_EQ(s->currentStep, 5);
    EXPECT_EQ(s->dropper->opacity(), 255);
    EXPECT_EQ(s->torch->opacity(), 100);
    EXPECT_TRUE(shows(s->hintImage, "Droper-Use-Hint.png"));
    // Four were already logged by the germs in SetUp; the end of the injections adds the fifth.
    EXPECT_EQ(count("audio", "Particle.m4a"), 5);
    // The first point misses on x alone and the second on y alone: the next test's (330, 610) is
    // accepted with the other half of each.
    for (Vec2 edge : {page(290, 610), page(330, 650)}) {
        press(centre(s->dropper));
        moveTo(edge);
        EXPECT_EQ(s->dropperUsed, 0);
        lift(edge);
        EXPECT_EQ(s->dropper->position(), page(480, 60));
    }
}

TEST_F(InjectionTest, TheDropsFallThenTheDropperGoesDownAndTheSwellingFades) {
    SurgeryPhase2* s = p2();
    playInjections();
    press(centre(s->dropper));
    moveTo(page(330, 610));
    EXPECT_EQ(s->dropperUsed, 1);
    // The dropper snaps to a fixed place instead of staying at the finger.
    EXPECT_EQ(s->dropper->position(), page(327, 620));
    lift(page(330, 610));
    // Together with the 0.2 s below this brackets the change to step 6 between 2.35 and 2.55 s
    // after the release.
    seconds(2.35);
    EXPECT_EQ(count("audio", "Drops1.m4a"), 1);
    EXPECT_EQ(s->currentStep, 5);
    seconds(0.2);
    EXPECT_EQ(count("audio", "\"Drops.m4a\""), 1);
    EXPECT_EQ(s->currentStep, 6);
    EXPECT_EQ(s->dropper->position(), page(500, 60));
    seconds(0.9);
    EXPECT_EQ(count("audio", "i need a bandage.m4a"), 1);
    EXPECT_EQ(s->spareBandageTool->opacity(), 255);
    EXPECT_EQ(s->bandageTool->opacity(), 255);
    seconds(2.5);
    EXPECT_EQ(s->swelling->opacity(), 0);
}

}  // namespace
}  // namespace phase2_test
