// Playing phase one: the steps, their tools, what each touch does and how the phase ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Phase1Fixture.h"
#include "engine/ParticleSystem.h"

using namespace engine;

namespace phase1_test {
namespace {

// Each test starts with the first patient's phase one already open. The helpers read the screen's
// own sprites and counters, so a test can play a step and then compare state, trace and positions.
class PlayTest : public Phase1Fixture {
protected:
    void SetUp() override {
        Phase1Fixture::SetUp();
        open();
    }
    // Counts the bursts that are direct children of the screen. Bursts from earlier rewards may
    // still be there, so a test compares two counts instead of expecting a fixed number.
    int particleSystems() {
        int n = 0;
        for (Node* child : p1()->children()) n += dynamic_cast<ParticleSystem*>(child) != nullptr;
        return n;
    }
    std::string stopOf(unsigned id) { return "effect stop " + std::to_string(id); }
    // Up to the scissors step, the finger on the scissors.
    void takeScissors() {
        // The finger is still down when this returns: the caller moves it over hairs and has to
        // lift it for the scissors to go back.
        playLamps();
        playSuction();
        press(centre(p1()->cigler));
    }
    // Suction tool, its shadow, scissors, their shadow, tissue box, nose-bird, second nose-bird.
    std::vector<int> tray() {
        // A tool in use reads 255 and a dimmed one 100, so comparing the whole row also shows that
        // no other tool lit up with it.
        std::vector<int> opacities;
        for (Sprite* tool : {p1()->sucker, p1()->suckerShadow, p1()->cigler, p1()->ciglerShadow,
                             p1()->tissueBox, p1()->noseBird, p1()->noseBird2})
            opacities.push_back(tool->opacity());
        return opacities;
    }
    // Where the pointing hand starts its glide, just after a hint appeared.
    void expectHandFrom(float pageX, float pageY) {
        // The hand is already gliding when this is called, hence the tolerance of 2 instead of an
        // exact match.
        EXPECT_NEAR(p1()->pointingHand->position().x, page(pageX, pageY).x, 2);
        EXPECT_NEAR(p1()->pointingHand->position().y, page(pageX, pageY).y, 2);
    }
};

TEST_F(PlayTest, APlayerGoesThroughTheSixStepsAndReachesPhaseTwoWithoutPressingNext) {
    SurgeryPhase1* s = p1();
    playLamps();
    EXPECT_EQ(s->currentStep, 2);
    EXPECT_TRUE(inOrder("nose stretch.m4a", "suck the mucus with veccum.m4a"));
    // The two lamps were steps 0 and 1. Step 2 lights only the suction tool and its shadow.
    EXPECT_EQ(tray(), (std::vector<int>{255, 255, 100, 100, 100, 100, 100}));
    playSuction();
    EXPECT_EQ(s->currentStep, 3);
    EXPECT_TRUE(shows(s->hintImage, "cigler-Use-Hair-Cut_hint.png"));
    EXPECT_EQ(tray(), (std::vector<int>{100, 100, 255, 255, 100, 100, 100}));
    playScissors();
    EXPECT_EQ(s->currentStep, 4);
    // cutAllHairs passes over every hair twice, yet each hair is cut and heard once: nine sounds,
    // not eighteen.
    EXPECT_EQ(count("audio", "Scissor.m4a"), 9);
    EXPECT_TRUE(shows(s->hintImage, "Paper-clean_blood_hint.png"));
    EXPECT_EQ(tray(), (std::vector<int>{100, 100, 100, 100, 255, 100, 100}));
    playTissue();
    EXPECT_EQ(s->currentStep, 5);
    EXPECT_TRUE(shows(s->hintImage, "nose-bird_hint.png"));
    EXPECT_EQ(tray(), (std::vector<int>{100, 100, 100, 100, 100, 255, 255}));
    EXPECT_EQ(count("audio", "take a ear.m4a"), 1);
    playNoseBird();
    EXPECT_EQ(s->currentStep, 6);
    EXPECT_EQ(s->sucker->opacity(), 150);
    EXPECT_EQ(s->noseBird2->opacity(), 150);
    EXPECT_EQ(count("audio", "Particle.m4a"),
              3);  // the fourth reward comes a second after the last crust
    seconds(1.1);
    EXPECT_EQ(count("audio", "Particle.m4a"), 4);
    // The check covers 0.85 to 0.95 s from here. With the 1.1 s already waited, the change of
    // scene falls about 2 s after the finger left the last crust.
    EXPECT_TRUE(turnsUpAfter(0.9, "scene", "replace SurgeryPhase2 transition=21 duration=2"));
    // No sound of the next button: the phase moved on by itself.
    EXPECT_EQ(count("audio", "next  button.m4a"), 0);
    EXPECT_EQ(count("audio", "effect stop " + std::to_string(s->noseBirdVoiceId)), 0);
    // The transition lasts 2 s, so the new scene is looked for just after its end.
    seconds(2.1);
    EXPECT_EQ(runningSceneName(), "SurgeryPhase2");
}

TEST_F(PlayTest, EachStepAcceptsOnlyItsOwnTool) {
    SurgeryPhase1* s = p1();
    // Step 0: neither the right lamp nor a tray tool answers.
    for (Sprite* wrong : {s->lampRight, s->sucker, s->cigler}) {
        const Vec2 before = wrong->position();
        // A tool that answered would have followed the finger to the middle of the page or moved
        // the step on; both are ruled out below.
        drag(wrong, {page(384, 400)});
        EXPECT_EQ(s->currentStep, 0);
        EXPECT_EQ(wrong->position(), before);
    }
    playLamps();
    // Step 2: the scissors lie still and say nothing.
    const Vec2 scissorsAt = s->cigler->position();
    // The path leads over two hairs, so a pair of scissors that answered would have cut something
    // as well as moved.
    drag(s->cigler, {scissorsFingerFor(1), scissorsFingerFor(5)});
    EXPECT_EQ(s->cigler->position(), scissorsAt);
    EXPECT_EQ(s->hairsCut, 0);
    EXPECT_EQ(count("audio", "cut the hair.m4a"), 0);
    playSuction();
    // Step 3: the suction tool cannot be taken again.
    drag(s->sucker, {page(300, 300)});
    EXPECT_EQ(s->sucker->position(), page(15, -280));
    // The one start of the pipe's sound belongs to playSuction; the second drag adds none.
    EXPECT_EQ(count("audio", "sucksion pipe.m4a"), 1);
}

TEST_F(PlayTest, ALampCountsWhereverTheFingerIsLifted) {
    SurgeryPhase1* s = p1();
    const float lampY = s->lampLeft->position().y;
    // The press alone has to count: the finger is carried far from the lamp before it lifts, and
    // the step still moves on.
    press(centre(s->lampLeft));
    moveTo(page(700, 900));
    lift(page(700, 900));
    EXPECT_EQ(s->currentStep, 1);
    EXPECT_TRUE(s->lampLeft->isFlippedY());
    EXPECT_FLOAT_EQ(s->lampLeft->position().y, lampY - page(0, 100).y);
    EXPECT_FLOAT_EQ(s->pointingHand->position().x, page(650, 0).x);
    // The lamps play no prompt of their own and show no hint.
    EXPECT_EQ(s->hintImage->scaleX(), 0.0f);

    tap(centre(s->lampRight));
    EXPECT_EQ(s->currentStep, 2);
    EXPECT_TRUE(parked(s->pointingHand));
    seconds(1.0);
    // The times from here on add up from the tap on the right lamp: the nose is enlarged at 1 s,
    // the prompt and the hand are there at 1.5 s, the hint is full size at 2 s and the hand's
    // glide is over at 3 s.
    EXPECT_FLOAT_EQ(s->figure.noseLayer->scaleX(), 1.1f);
    seconds(0.5);
    EXPECT_EQ(count("audio", "suck the mucus with veccum.m4a"), 1);
    for (Sprite* lampPart : {s->lampLeft, s->lampRight, s->lampStandLeft, s->lampStandRight})
        EXPECT_TRUE(parked(lampPart));
    EXPECT_EQ(s->cigler->opacity(), 100);
    EXPECT_EQ(s->noseBird->opacity(), 100);
    EXPECT_EQ(s->sucker->opacity(), 255);
    expectHandFrom(120, 200);
    seconds(0.5);
    // Full size for a sprite is the design space's scale, not 1.
    EXPECT_FLOAT_EQ(s->hintImage->scaleX(), DesignSpace::current().s);
    seconds(1.0);
    EXPECT_NEAR(s->pointingHand->position().x, page(290, 450).x, 0.01);
    // Then it pulses, a second after the pop-up and 1.5 s into the pulse.
    seconds(1.75);
    EXPECT_GT(s->hintImage->scaleX(), DesignSpace::current().s * 1.01f);
}

TEST_F(PlayTest, TheSuctionToolAboveTheLimitStaysWhereItWasAndIsSilent) {
    SurgeryPhase1* s = p1();
    playLamps();
    const Vec2 rest = s->sucker->position();
    press(centre(s->sucker));
    // Heights 612 and 800 are refused and 600 below is accepted, so the limit lies between 600 and
    // 612. A refused move must leave no trace: no sound, no shift, and the next button still
    // showing.
    moveTo(page(300, 612));
    moveTo(page(300, 800));
    EXPECT_EQ(s->sucker->position(), rest);
    EXPECT_EQ(count("audio", "for selcting tool.m4a"), 2);  // the two lamps' only
    EXPECT_EQ(count("audio", "sucksion pipe.m4a"), 0);
    EXPECT_TRUE(s->nextButton->isVisible());
    // The same press goes on: the tool is taken by the first move below the limit, without a new
    // touch.
    moveTo(page(300, 600));
    EXPECT_NE(s->sucker->position(), rest);
    EXPECT_EQ(s->sucker->zOrder(), 5);
    EXPECT_FALSE(s->suckerShadow->isVisible());
    EXPECT_FALSE(s->nextButton->isVisible());
    // The fragment runs on past the file name's closing quote to the loop flag, so only a looping
    // start is counted.
    EXPECT_EQ(count("audio", "sucksion pipe.m4a\" loop=1"), 1);
}

TEST_F(PlayTest, ANostrilDoneInOneDragStaysDoneForTheNext) {
    SurgeryPhase1* s = p1();
    playLamps();
    drag(s->sucker, {suctionFingerFor(s->suckTargetLeft)});
    // The state goes from 0 to 1 with the first nostril and to 2 with the second, and returns to 0
    // when the step is acknowledged. Lifting in between puts the tool back but keeps the 1.
    EXPECT_EQ(s->suckLeftState, 1);
    EXPECT_EQ(s->sucker->position(), page(15, -280));
    EXPECT_EQ(s->sucker->zOrder(), 1);
    EXPECT_TRUE(s->suckerShadow->isVisible());
    EXPECT_TRUE(s->nextButton->isVisible());
    EXPECT_EQ(count("audio", stopOf(s->suctionLoopId)), 1);
    seconds(0.3);
    EXPECT_EQ(s->dirtLeft->scaleX(), 0.0f);
    EXPECT_EQ(s->currentStep, 2);

    press(centre(s->sucker));
    moveTo(page(300, 300));
    // Now bobbing over the right nostril.
    EXPECT_EQ(s->targetHand->position().x, page(470, 340).x);
    // The hand bobs, so its height may be anything from 10 points below the target up to the
    // target itself.
    EXPECT_NEAR(s->targetHand->position().y, page(470, 340).y - 5, 5);
    // Passing over the finished nostril again must not count as the second one.
    moveTo(suctionFingerFor(s->suckTargetLeft));
    EXPECT_EQ(s->suckLeftState, 1);
    moveTo(suctionFingerFor(s->suckTargetRight));
    EXPECT_EQ(s->suckLeftState, 2);
    EXPECT_EQ(s->currentStep, 2);  // acknowledged only when the finger lifts
    lift(suctionFingerFor(s->suckTargetRight));
    EXPECT_EQ(s->currentStep, 3);
    EXPECT_EQ(s->suckLeftState, 0);
    EXPECT_TRUE(parked(s->suckerTip));
    EXPECT_TRUE(turnsUpAfter(0.5, "audio", "take the sissor.m4a"));
    expectHandFrom(245, 210);
    seconds(0.5);
    EXPECT_EQ(count("audio", "Particle.m4a"), 1);
}

TEST_F(PlayTest, ThePointingHandStaysAwayForTheRestOfAStepOnceAToolWasTaken) {
    SurgeryPhase1* s = p1();
    playLamps();
    // This drag reaches no nostril, so the step is still open and the hand would have a reason to
    // come back.
    drag(s->sucker, {page(300, 300)});
    EXPECT_TRUE(parked(s->pointingHand));
    seconds(3);
    EXPECT_TRUE(parked(s->pointingHand));
    EXPECT_TRUE(parked(s->targetHand));
}

TEST_F(PlayTest, OnlyTheFirstHairUnderTheBladesCounts) {
    SurgeryPhase1* s = p1();
    takeScissors();
    moveTo(scissorsFingerFor(0));
    EXPECT_EQ(s->hairsCut, 1);
    // The blades lie above the finger by the amount scissorsFingerFor subtracts, which puts them
    // on the hair itself.
    EXPECT_EQ(s->ciglerBlade->position(), scissorsFingerFor(0) + page(0, 80));
    EXPECT_EQ(s->cigler->zOrder(), 5);
    EXPECT_FALSE(s->ciglerShadow->isVisible());
    // Over hair 3 the blades also cover hair 1, still falling, and hair 2: the cut one wins.
    moveTo(scissorsFingerFor(2));
    EXPECT_EQ(s->hairsCut, 1);
    // Long enough for a cut hair to finish falling; cutAllHairs waits the same time between its
    // passes.
    seconds(1.6);
    EXPECT_EQ(s->noseHairs[0]->position().y, page(0, -500).y);
    EXPECT_TRUE(shows(s->cigler, "cigler1.png"));  // the blades snapped shut and open again
    EXPECT_EQ(count("audio", "Scissor.m4a"), 1);
    // Once it has fallen, hair 2 is the first one there.
    moveTo(scissorsFingerFor(2));
    // The finger is placed for hair 3 (index 2), but hair 2 (index 1) lies under the blades too
    // and comes first, so it alone is cut.
    EXPECT_EQ(s->hairCut[1], 1);
    EXPECT_EQ(s->hairCut[2], 0);
    lift(scissorsFingerFor(2));
    EXPECT_EQ(s->cigler->position(), page(250, 55));
    EXPECT_EQ(s->cigler->zOrder(), 1);
    EXPECT_TRUE(s->ciglerShadow->isVisible());
    // Two of the nine hairs are cut, so lifting the finger does not end the step.
    EXPECT_EQ(s->currentStep, 3);
}

TEST_F(PlayTest, HairsTwoAndSixMakeBothSidesBleedUntilTheTissueReachesEachStain) {
    SurgeryPhase1* s = p1();
    takeScissors();
    moveTo(scissorsFingerFor(1));
    // No time has passed since the cut; the stain grows from nothing during the second waited
    // below.
    EXPECT_EQ(s->bloodLeft->scaleX(), 0.0f);
    moveTo(scissorsFingerFor(5));
    lift(scissorsFingerFor(5));
    seconds(1.0);
    EXPECT_FLOAT_EQ(s->bloodLeft->scaleX(), DesignSpace::current().s);
    EXPECT_FLOAT_EQ(s->bloodRight->scaleX(), DesignSpace::current().s);
    // Each side lets a drop fall every 2 s: one by 2.05 s after the cuts, the second by 4.05 s.
    seconds(1.05);
    EXPECT_EQ(s->dropCountLeft, 1);
    EXPECT_EQ(s->dropCountRight, 1);
    seconds(2.0);
    EXPECT_EQ(s->dropCountLeft, 2);
    EXPECT_EQ(s->dropCountRight, 2);

    // Finish the scissors, then touch the left stain once: only the right side goes on.
    cutAllHairs();
    seconds(0.6);
    ASSERT_EQ(s->currentStep, 4);
    // Both sides kept dripping while the other hairs were cut, so the counts are taken afresh
    // here.
    const int left = s->dropCountLeft, right = s->dropCountRight;
    press(centre(s->tissueBox));
    moveTo(centre(s->bloodLeft));
    lift(centre(s->bloodLeft));
    // Two drops' time: the untouched right side gains exactly two, the left none.
    seconds(4.1);
    EXPECT_EQ(s->dropCountLeft, left);
    EXPECT_EQ(s->dropCountRight, right + 2);
}

TEST_F(PlayTest, BloodDropsFallOffTheScreenAndTheCountWrapsAboveAThousand) {
    SurgeryPhase1* s = p1();
    const std::size_t before = s->children().size();
    // The next drop would make 1001, which is above a thousand, so the count goes back to 0. The
    // drop itself still falls, as the two new children show.
    s->dropCountLeft = 1000;
    s->bloodDropLeft(0);
    EXPECT_EQ(s->dropCountLeft, 0);
    s->bloodDropRight(0);
    ASSERT_EQ(s->children().size(), before + 2);
    Node* drop = nullptr;
    for (Node* child : s->children())
        if (auto* sprite = dynamic_cast<Sprite*>(child);
            sprite && sprite->imageFile() == "blood_drop.png")
            drop = child;
    ASSERT_NE(drop, nullptr);
    seconds(3.05);
    EXPECT_EQ(drop->position().y, page(0, -500).y);
}

// Starts at the tissue step, with both stains bleeding. If the earlier steps did not lead there,
// the assertion in SetUp fails and the test's body is not run.
class WipeTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        playLamps();
        playSuction();
        playScissors();
        ASSERT_EQ(p1()->currentStep, 4);
    }
};

TEST_F(WipeTest, AStainVanishesAfterFiftyOneMovesAndTheTissueIsBloodyFromTheThirtySecond) {
    SurgeryPhase1* s = p1();
    press(centre(s->tissueBox));
    rub(centre(s->bloodLeft), 31);
    EXPECT_TRUE(shows(s->tissueSheet, "tissue.png"));
    // Each move over the stain takes 5 off its opacity: after 31 moves 255 - 155 = 100 is left.
    EXPECT_EQ(s->bloodLeft->opacity(), 255 - 31 * 5);
    EXPECT_EQ(s->targetHand->position().x,
              page(TreatmentScreen::kParked, 0).x);  // parked on the stain
    rub(centre(s->bloodLeft), 1);
    EXPECT_TRUE(shows(s->tissueSheet, "tissue_with_blood.png"));
    // 31 + 1 + 18 = 50 moves, 250 taken off, 5 left. The 51st move brings it to 0 and the 52nd
    // parks the stain, which is why the play helpers rub 52 times.
    rub(centre(s->bloodLeft), 18);
    EXPECT_EQ(s->bloodLeft->opacity(), 5);
    rub(centre(s->bloodLeft), 1);
    EXPECT_EQ(s->bloodLeft->opacity(), 0);
    EXPECT_FALSE(parked(s->bloodLeft));
    rub(centre(s->bloodLeft), 1);
    EXPECT_TRUE(parked(s->bloodLeft));
    EXPECT_EQ(count("audio", "cotton.m4a\" loop=1"), 1);
    // Only the left stain is clean; the tissue is done when both are.
    EXPECT_EQ(s->tissueDone, 0);
    lift(centre(s->tissueBox));
    // Not done yet: the sheet goes back into the box.
    EXPECT_EQ(s->tissueSheet->zOrder(), 1);
    seconds(0.4);
    EXPECT_TRUE(parked(s->tissueSheet));
    EXPECT_EQ(s->currentStep, 4);
}

TEST_F(WipeTest, TheWipingSoundStopsAsSoonAsTheSheetLeavesTheStain) {
    SurgeryPhase1* s = p1();
    press(centre(s->tissueBox));
    rub(centre(s->bloodLeft), 3);
    // An id of 0 would mean that no loop had started, and the stop looked for below would prove
    // nothing.
    ASSERT_NE(s->wipeLoopLeftId, 0u);
    EXPECT_EQ(count("audio", stopOf(s->wipeLoopLeftId)), 0);
    moveTo(page(600, 700));
    EXPECT_EQ(count("audio", stopOf(s->wipeLoopLeftId)), 1);
    EXPECT_EQ(s->loopLeftPlaying, 0);
    // Returning to the stain starts a new loop, the second in all; the three moves before shared
    // the first.
    rub(centre(s->bloodLeft), 1);
    EXPECT_EQ(count("audio", "cotton.m4a\" loop=1"), 2);
}

TEST_F(WipeTest, TheCleanTissueAndThePlateLeaveAndTheNoseBirdStepFinishesThePhase) {
    SurgeryPhase1* s = p1();
    press(centre(s->tissueBox));
    rub(centre(s->bloodLeft), 52);
    // The finger is held beyond the right stain's edge so that the sheet covers this stain alone.
    // The 51st move brings it to 0, and the tissue is done while the finger is still down.
    rub(rightOnly(s->bloodRight, s->tissueSheet->boundingBox().size.width), 51);
    EXPECT_EQ(s->tissueDone, 1);
    seconds(0.5);
    EXPECT_EQ(s->plate->position(), page(600, 150));
    lift(page(500, 500));
    EXPECT_EQ(s->currentStep, 5);
    seconds(1.35);
    EXPECT_EQ(s->tissueSheet->position(), page(1000, 120));
    EXPECT_EQ(s->plate->position(), page(1000, 150));
    EXPECT_EQ(s->noseBird->opacity(), 255);

    // Taken before the bird is used, as the starting point for the burst expected at the end.
    const int bursts = particleSystems();
    press(centre(s->noseBird));
    rub(centre(s->yellowLeft), 32);
    EXPECT_TRUE(shows(s->noseBird, "yellow nose bird.png"));
    EXPECT_EQ(s->noseBird->rotation(), -90.0f);
    EXPECT_FALSE(s->noseBirdShadow->isVisible());
    // One wiping sound per side, however long the bird rubs.
    EXPECT_EQ(count("audio", "ear bird.m4a\" loop=1"), 1);
    // Lifted before the crust is gone: the bird returns to its place upright, and the step stays
    // open.
    lift(centre(s->yellowLeft));
    EXPECT_EQ(s->noseBird->position(), page(650, 80));
    EXPECT_EQ(s->noseBird->rotation(), 0.0f);
    EXPECT_EQ(s->currentStep, 5);
    playNoseBird();
    EXPECT_EQ(s->currentStep, 6);
    EXPECT_EQ(particleSystems(), bursts + 1);
    // No tool answers any more.
    drag(s->noseBird, {centre(s->yellowLeft)});
    // After the last step the press starts no drag at all, so the bird cannot move either.
    EXPECT_EQ(s->dragState, 0);
    EXPECT_EQ(s->noseBird->position(), page(650, 80));
}

TEST_F(PlayTest, LeavingWhileTheNoseBleedsEndsTheDropsWithTheScreen) {
    SurgeryPhase1* s = p1();
    takeScissors();
    moveTo(scissorsFingerFor(1));
    lift(scissorsFingerFor(1));
    ASSERT_TRUE(s->isScheduled(&SurgeryPhase1::bloodDropLeft));
    // Keeps the screen alive after its scene is replaced, so that its fields can still be read;
    // the release at the end of the test pairs with it.
    s->retain();
    tapNode(s->nextButton);
    seconds(0.6);
    EXPECT_EQ(runningSceneName(), "SurgeryPhase2");
    EXPECT_FALSE(s->isScheduled(&SurgeryPhase1::bloodDropLeft));
    const int drops = s->dropCountLeft;
    // Time enough for two more drops if the schedule had outlived the screen.
    seconds(4);
    EXPECT_EQ(s->dropCountLeft, drops);
    // Nothing of the screen holds on to it once it is gone.
    EXPECT_EQ(s->referenceCount(), 1);
    EXPECT_EQ(s->parent(), nullptr);
    // Gives up the last reference: the screen must not be used after this.
    s->release();
}

TEST_F(PlayTest, TheEyesFollowTheFingerAndEveryTouchIsLogged) {
    SurgeryPhase1* s = p1();
    // Capturing starts after the screen has opened, so the log holds only the three touches below.
    const testing_support::LogCapture log;
    const Vec2 rest = s->figure.eyeballLeftRest;
    press({rest.x, rest.y});
    moveTo({rest.x + 100, rest.y});
    // The eye only hints at the direction: the finger goes 100 to the right, the eyeball 4.
    EXPECT_FLOAT_EQ(s->figure.eyeballLeft->position().x, rest.x + 4);
    lift({rest.x + 100, rest.y});
    EXPECT_EQ(s->figure.eyeballLeft->position(), rest);
    EXPECT_EQ(log.count("begin="), 2);
    EXPECT_EQ(log.count("Ended="), 2);
    // Two lines for each of the three touches, so the move's are at 2 and 3. This has to be an
    // assertion, as those lines are read by index next.
    ASSERT_EQ(log.lines().size(), 6u);
    // x, then y.
    EXPECT_EQ(log.lines()[2].rfind("Moved=", 0), 0u);
    // In window points, where the finger is.
    EXPECT_TRUE(near({loggedNumber(log.lines()[2]), loggedNumber(log.lines()[3])},
                     drawnAt({rest.x + 100, rest.y})));
}

}  // namespace
}  // namespace phase1_test
