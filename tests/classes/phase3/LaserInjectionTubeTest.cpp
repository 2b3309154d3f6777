// The laser, the two-stage injection and the ointment tube.
#include <gtest/gtest.h>

#include <string>

#include "Phase3Fixture.h"

using namespace engine;

namespace phase3_test {
namespace {

class LaserInjectionTubeTest : public Phase3Fixture {
protected:
    bool buttonsShown() { return p3()->backButton->isVisible(); }
};

TEST_F(LaserInjectionTubeTest, TheFirstGermCriesOutAndEachShotGermStaysGoneWithATintedBlast) {
    SurgeryPhase3* s = p3();
    lookAt(s->germImages[0]);
    const Vec2 grab = laserGrab();
    press(grab);
    moveTo(laserFingerFor(s->germTargets[0], grab));
    EXPECT_TRUE(s->laserLight->isVisible());
    EXPECT_EQ(s->germsKilled, 1);
    EXPECT_EQ(count("audio", "\"Laser.m4a\""), 1);
    EXPECT_EQ(count("audio", "i am in lots of pain.m4a"), 1);
    EXPECT_EQ(s->germBlasts[0]->position(), page(100, 730));
    EXPECT_EQ(s->germBlasts[0]->color(), (Color3B{255, 255, 42}));
    lift(grab);
    EXPECT_FALSE(s->laserLight->isVisible());
    EXPECT_EQ(s->laserImage->position(), page(550, -545));
    seconds(1.6);
    EXPECT_EQ(s->germBlasts[0]->opacity(), 0);
    // Its bob does not carry it back under the glass.
    EXPECT_TRUE(parked(s->germImages[0]));
    EXPECT_FALSE(s->germImages[0]->isVisible());

    lookAt(s->germImages[3]);
    press(grab);
    moveTo(laserFingerFor(s->germTargets[3], grab));
    lift(grab);
    EXPECT_EQ(s->germsKilled, 2);
    EXPECT_EQ(count("audio", "\"Laser.m4a\""), 2);
    EXPECT_EQ(count("audio", "i am in lots of pain.m4a"), 1);
    EXPECT_EQ(s->germBlasts[3]->color(), (Color3B{0, 191, 255}));
}

TEST_F(LaserInjectionTubeTest, AfterTheFifthGermTheLaserFadesAndCannotBePicked) {
    SurgeryPhase3* s = p3();
    shootAll();
    EXPECT_EQ(s->germsKilled, 5);
    EXPECT_EQ(s->laserImage->opacity(), 0);
    EXPECT_EQ(count("audio", "Particle.m4a"), 1);
    press(laserGrab());
    EXPECT_EQ(s->selectedTool, 0);
    seconds(2);
    EXPECT_EQ(s->germsKilled, 5);
}

TEST_F(LaserInjectionTubeTest, TheNeedleStaysInTheSwellingAndFifteenPlungerMovesDrainIt) {
    SurgeryPhase3* s = p3();
    insertNeedle(0);
    EXPECT_EQ(count("audio", "aaaoooch.m4a"), 1);
    EXPECT_EQ(s->needleInserted, 1);
    EXPECT_EQ(s->injectedSwelling, 1);
    EXPECT_EQ(s->toolArmed, 0);
    const Vec2 stuck = s->injectionHolder->position();
    moveTo({160, 300});
    lift({160, 300});
    EXPECT_EQ(s->injectionHolder->position(), stuck);
    EXPECT_FALSE(buttonsShown());
    // The syringe cannot be taken out by its holder while the needle is in.
    press(centre(s->injectionHolder));
    EXPECT_EQ(s->selectedTool, 0);
    lift(centre(s->injectionHolder));

    const Vec2 grip = centre(s->plungerGrip);
    press(grip);
    EXPECT_EQ(s->selectedTool, SurgeryPhase3::Plunger);
    rub(grip, 13);
    EXPECT_GT(s->swellImages[0]->scaleX(), 0);
    rub(grip, 1);
    EXPECT_LE(s->swellImages[0]->scaleX(), 0);
    EXPECT_LE(s->swellImages[0]->scaleY(), 0);
    EXPECT_EQ(count("audio", "\"injection.m4a\" loop=1"), 1);
    EXPECT_NEAR(s->injectionParts[3]->scaleY(),
                14 * 0.015 * kDesignResolution.height / DesignSpace::kPageHeight, 1e-5);
    EXPECT_EQ(s->swellingsCleared, 0);
    // Lifted in the middle, the plunger stays armed: a drag on an empty spot goes on draining.
    lift(grip);
    EXPECT_EQ(s->selectedTool, SurgeryPhase3::Plunger);
    EXPECT_EQ(s->toolArmed, SurgeryPhase3::kArmed);
    press({40, 300});
    moveTo({41, 300});
    EXPECT_EQ(s->swellingsCleared, 1);
    EXPECT_EQ(s->needleInserted, 0);
    EXPECT_EQ(s->selectedTool, SurgeryPhase3::Injection);
    EXPECT_TRUE(parked(s->swellImages[0]));
    EXPECT_TRUE(parked(s->swellTargets[0]));
    EXPECT_EQ(sparkles(), 1);
    // The same drag carries the syringe with the finger again, and its end puts it back.
    moveTo({60, 300});
    EXPECT_TRUE(near(s->injectionHolder->position(), {60 - page(25, 0).x, 300 - page(0, 110).y}));
    lift({60, 300});
    EXPECT_EQ(s->injectionHolder->position(), page(500, -100));
    EXPECT_TRUE(buttonsShown());
    EXPECT_EQ(s->selectedTool, 0);
}

TEST_F(LaserInjectionTubeTest, BothSwellingsDrainedFadeTheSyringeAtItsRelease) {
    SurgeryPhase3* s = p3();
    drainAll();
    EXPECT_EQ(s->swellingsCleared, 2);
    // The last drain carried on as an injection drag, whose release finished the tool.
    for (Sprite* part : s->injectionParts) EXPECT_EQ(part->opacity(), 0);
    EXPECT_EQ(count("audio", "Particle.m4a"), 1);
    press(injectionGrab());
    EXPECT_EQ(s->selectedTool, 0);
}

TEST_F(LaserInjectionTubeTest, TheTubeGrowsADropFadesTheCutAndSparklesItLater) {
    SurgeryPhase3* s = p3();
    lookAt(s->injuryImages[0]);
    press(centre(s->tubeImage));
    moveTo(tubeFingerFor(s->injuryTargets[0]));
    EXPECT_EQ(count("audio", "\"tube.m4a\""), 1);
    EXPECT_EQ(s->injuryTreated[0], 1);
    EXPECT_EQ(s->injuriesTreated, 1);
    lift(tubeFingerFor(s->injuryTargets[0]));
    EXPECT_EQ(s->tubeImage->position(), page(680, 60));
    seconds(1);
    EXPECT_NEAR(s->tubeDrops[0]->scaleX(), DesignSpace::current().s, 1e-4);
    seconds(1.4);
    EXPECT_EQ(sparkles(), 0);
    seconds(0.2);
    EXPECT_EQ(sparkles(), 1);
    EXPECT_EQ(s->injuryImages[0]->opacity(), 0);
    EXPECT_EQ(s->tubeDrops[0]->opacity(), 0);
    // The faded cut is still under the glass with its box home, but the tube ignores it.
    EXPECT_EQ(s->injuryTargets[0]->position(), page(100, 610));
    press(centre(s->tubeImage));
    moveTo(tubeFingerFor(s->injuryTargets[0]));
    lift(tubeFingerFor(s->injuryTargets[0]));
    EXPECT_EQ(count("audio", "\"tube.m4a\""), 1);
    EXPECT_EQ(s->injuriesTreated, 1);
}

TEST_F(LaserInjectionTubeTest, TheSecondCutSparklesBothAndFadesTheTube) {
    SurgeryPhase3* s = p3();
    const auto treat = [&](int i) {
        lookAt(s->injuryImages[i]);
        press(centre(s->tubeImage));
        moveTo(tubeFingerFor(s->injuryTargets[i]));
        lift(tubeFingerFor(s->injuryTargets[i]));
    };
    treat(0);
    seconds(2.6);
    EXPECT_EQ(sparkles(), 1);
    treat(1);
    EXPECT_EQ(s->tubeImage->opacity(), 0);
    EXPECT_EQ(count("audio", "Particle.m4a"), 1);
    seconds(2.6);
    // The first cut sparkles again with the second.
    EXPECT_EQ(sparkles(), 3);
    press(centre(s->tubeImage));
    EXPECT_EQ(s->selectedTool, 0);
}

TEST_F(LaserInjectionTubeTest, TwoCutsTreatedInQuickSuccessionSparkleTogetherOnce) {
    // The second treatment re-times the pending sparkle instead of adding one.
    treatAll();
    seconds(2.6);
    EXPECT_EQ(sparkles(), 2);
}

}  // namespace
}  // namespace phase3_test
