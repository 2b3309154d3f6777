// The torch and the plucker: each step's tool, finding the germs and carrying them off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Phase2Fixture.h"

using namespace engine;

namespace phase2_test {
namespace {

// Plays the first steps of phase two: for the left nostril and then the right, the torch reveals
// three germs and the plucker carries them to a plate, taking currentStep from 0 to 4. Each test
// opens a fresh screen and mostly moves through it with the fixture's helpers, which must run in
// game order, since pluckNostril() needs the germs that findGerms() uncovers. Results are read
// from the screen's fields and from counts in the engine's record, which add up over the whole
// test.
class GermTest : public Phase2Fixture {
protected:
    void SetUp() override {
        Phase2Fixture::SetUp();
        open();
        seconds(0.3);
    }
};

TEST_F(GermTest, OnlyTheStepsOwnToolAnswersATouch) {
    SurgeryPhase2* s = p2();
    struct Case {
        int step;
        const Node* wrongTool;
    };
    const Case cases[] = {
        {0, s->plucker},
        {1, s->torch},
        {4, s->dropper},
        {6, s->syringeLayer},
    };
    for (const Case& c : cases) {
        // Jumps straight to the step, without playing up to it; only the tool check is of interest
        // here.
        s->currentStep = c.step;
        // Counts add up over the cases, so each one is compared with its own starting value.
        const int voices = count("audio", "for selcting tool.m4a");
        press(centre(c.wrongTool));
        // The move is needed: the selecting voice belongs to the first move, so a press alone
        // would prove nothing about it.
        moveTo(page(384, 400));
        EXPECT_EQ(s->heldTool, 0) << c.step;
        EXPECT_EQ(count("audio", "for selcting tool.m4a"), voices) << c.step;
        EXPECT_TRUE(s->nextButton->isVisible()) << c.step;
        lift(page(384, 400));
    }
}

TEST_F(GermTest, EveryTouchLogsTwoLinesPerEventAndTheVoiceComesAtTheFirstMove) {
    const testing_support::LogCapture log;
    const Vec2 beside = page(384, 700);
    press(beside);
    moveTo(page(384, 650));
    lift(page(384, 650));
    // The step's hint hand, shown meanwhile, logs its own line.
    std::vector<std::string> lines;
    for (const std::string& line : log.lines())
        if (line.rfind("hint ", 0) != 0) lines.push_back(line);
    // Three events with two lines each. The order is begin, move, end, so the move's x and y are
    // at indexes 2 and 3.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(log.count("begin="), 2);
    EXPECT_EQ(log.count("ended="), 2);
    // x, then y; nothing was picked up or played.
    EXPECT_EQ(lines[2].rfind("moved=", 0), 0u);
    // In window points, where the finger is.
    EXPECT_TRUE(near({loggedNumber(lines[2]), loggedNumber(lines[3])}, drawnAt(page(384, 650))));
    EXPECT_EQ(count("audio", "for selcting tool.m4a"), 0);
    press(centre(p2()->torch));
    EXPECT_EQ(count("audio", "for selcting tool.m4a"), 0);
    moveTo(page(384, 200));
    // A second move in the same drag must not repeat the voice, hence exactly one below.
    moveTo(page(384, 210));
    EXPECT_EQ(count("audio", "for selcting tool.m4a"), 1);
    lift(page(384, 210));
}

TEST_F(GermTest, AReleasedTorchGoesBackToItsRestWhichIsHigherOnTheRightSide) {
    SurgeryPhase2* s = p2();
    press(centre(s->torch));
    moveTo(page(384, 200));
    EXPECT_TRUE(s->torchBeamLeft->isVisible());
    lift(page(384, 200));
    EXPECT_EQ(s->torch->position(), page(100, 50));
    EXPECT_FALSE(s->torchBeamLeft->isVisible());
    findGerms();
    pluckNostril(0);
    EXPECT_EQ(s->currentStep, 2);
    // After the left nostril the torch is put back at 40, but a release from now on sends it to
    // 100, so its place before and after the next drag differs.
    EXPECT_EQ(s->torch->position(), page(100, 40));
    EXPECT_TRUE(s->torch->isVisible());
    press(centre(s->torch));
    moveTo(page(384, 200));
    lift(page(384, 200));
    EXPECT_EQ(s->torch->position(), page(100, 100));
}

TEST_F(GermTest, TheTorchFindsTheLeftGermsLaughingAndOnlyThoseCanBeCaught) {
    SurgeryPhase2* s = p2();
    findGerms();
    EXPECT_EQ(s->currentStep, 1);
    for (int g = 0; g < 6; ++g) EXPECT_EQ(s->germs[g]->isVisible(), g < 3) << g;
    EXPECT_TRUE(s->litTorchLeft->isVisible());
    EXPECT_FALSE(s->torch->isVisible());
    EXPECT_EQ(count("audio", "\"Germ laugh.m4a\" loop=1"), 1);
    EXPECT_EQ(count("audio", "Particle.m4a"), 1);
    catchGerm(4);  // a right germ: nothing
    EXPECT_EQ(s->carrying, 0);
    // Still the same drag: catchGerm(4) left the finger down with the plucker in hand, so moving
    // on to a left germ is enough to catch it.
    moveTo(tipOn(s->germs[0]));
    EXPECT_EQ(s->carrying, 1);
    // Counted from 1, unlike the index: germs[0] is carried as 1.
    EXPECT_EQ(s->carriedGerm, 1);
    EXPECT_TRUE(shows(s->plucker, "Plucker-Close.png"));
    lift(tipOn(s->germs[0]));
}

TEST_F(GermTest, AGermReleasedBeforeThePlateStillCountsAndLeavesWithThePlate) {
    SurgeryPhase2* s = p2();
    findGerms();
    catchGerm(0);
    // Lifted where the germ was caught, without any move to the plate; the release itself puts it
    // there.
    lift(tipOn(s->germs[0]));
    EXPECT_EQ(s->droppedCount, 1);
    EXPECT_EQ(s->germSentAway[0], 1);
    EXPECT_EQ(s->germs[0]->position(), s->plateDropPoint->position());
    EXPECT_EQ(s->plucker->position(), page(235, 70));
    seconds(1.0);
    EXPECT_TRUE(parked(s->germs[0]));
    EXPECT_EQ(s->leftPlate->position(), page(-200, 150));
}

TEST_F(GermTest, ACaughtGermUnderTheTipHidesTheGermsAfterIt) {
    SurgeryPhase2* s = p2();
    findGerms();
    catchGerm(0);
    carryToPlate();
    // Germ 1 lies on the plate; the second germ is put there too, under the same tip.
    s->germs[1]->stopAllActions();
    s->germs[1]->setPosition(s->germs[0]->position());
    moveTo(tipOn(s->germs[1]));
    // Germ 0 was already caught and is found first under the tip, so the search does not get as
    // far as germs[1].
    EXPECT_EQ(s->carrying, 0);
    EXPECT_EQ(s->germCaught[1], 0);
    lift(tipOn(s->germs[1]));
}

TEST_F(GermTest, ANostrilEndsWithABurstOnlyWhenTheThirdGermIsDroppedDuringTheDrag) {
    SurgeryPhase2* s = p2();
    findGerms();
    pluckNostril(0);
    EXPECT_EQ(s->currentStep, 2);
    // One burst for the torch's find and one for the third germ, which pluckNostril() drags onto
    // the plate before lifting.
    EXPECT_EQ(count("audio", "Particle.m4a"), 2);
    EXPECT_EQ(count("audio", stopOf(s->germLaughId)), 1);
    EXPECT_EQ(s->plateDropPoint->position().x, page(600, 0).x);
    findGerms();
    EXPECT_EQ(count("audio", "Particle.m4a"), 3);
    for (int g = 3; g < 6; ++g) {
        catchGerm(g);
        // The last germ is not dragged to the plate, so it is dropped by the release alone. The
        // step still advances to 4, but the burst count stays at 3.
        if (g < 5) carryToPlate();
        lift(tipOn(s->plateDropPoint));
    }
    EXPECT_EQ(s->currentStep, 4);
    seconds(1.5);
    EXPECT_EQ(count("audio", "Particle.m4a"), 3);
    EXPECT_TRUE(parked(s->plateDropPoint));
    EXPECT_EQ(count("audio", "\"pul them out with twizzer.m4a\""), 2);
}

TEST_F(GermTest, TheBackButtonStopsTheLaughAndThePromptsAndLeadsToPhaseOne) {
    SurgeryPhase2* s = p2();
    findGerms();
    seconds(1.0);
    // Keeps the screen alive after the scene is replaced, so its ids and reference count can still
    // be read.
    s->retain();
    tapNode(s->backButton);
    for (unsigned id : {s->germLaughId, s->germsVoiceId, s->pluckVoiceId})
        EXPECT_GE(count("audio", stopOf(id)), 1) << id;
    EXPECT_EQ(count("scene", "replace SurgeryPhase1"), 1);
    seconds(1.0);
    EXPECT_EQ(runningSceneName(), "SurgeryPhase1");
    // Nothing of the screen holds on to it once it is gone.
    EXPECT_EQ(s->referenceCount(), 1);
    EXPECT_EQ(s->parent(), nullptr);
    s->release();
}

}  // namespace
}  // namespace phase2_test
