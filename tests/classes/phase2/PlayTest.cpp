// Playing phase two from the torch to phase three.
#include <gtest/gtest.h>

#include "Phase2Fixture.h"

using namespace engine;

namespace phase2_test {
namespace {

// Plays the whole phase in one test, using the fixture's step helpers in order and checking
// currentStep between them, until the change of scene is logged.
class PlayTest : public Phase2Fixture {
protected:
    void SetUp() override {
        Phase2Fixture::SetUp();
        open();
    }
};

TEST_F(PlayTest, APlayerGoesThroughEveryStepAndReachesPhaseThreeWithoutPressingNext) {
    SurgeryPhase2* s = p2();
    playGerms();
    EXPECT_EQ(s->currentStep, 4);
    EXPECT_EQ(count("audio", "Particle.m4a"), 4);
    playInjections();
    EXPECT_EQ(s->currentStep, 5);
    // Four injuries and the extra syringe move that ends the step, which is counted too.
    EXPECT_EQ(s->injectionsDone, 5);
    playDrops();
    EXPECT_EQ(s->currentStep, 6);
    openBox(s->bandageTool);
    EXPECT_EQ(s->currentStep, 7);
    chooseBandage(4);
    EXPECT_EQ(s->currentStep, 8);
    peelBandage(4, page(384, 300));
    EXPECT_EQ(s->currentStep, 9);
    seconds(3.1);
    EXPECT_EQ(count("scene", "replace SurgeryPhase3 transition=21 duration=2"), 1);
}

}  // namespace
}  // namespace phase2_test
