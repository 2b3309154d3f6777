// The hint pop-up and the end of phase three.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CaseName.h"
#include "Phase3Fixture.h"
#include "QelSound.h"

using namespace engine;

namespace phase3_test {
namespace {

// Drives whole drags in phase three and checks two things: the hint picture that pops up while a
// tool is dragged, and what follows once the last of the five tools is used up. The hint tests
// press a tool, move, and read the scale of hintImage at chosen moments, zero meaning gone. The
// finish test runs the fixture's tool methods through member pointers, then steps past the healed
// nose and the thank-you to the selection screen. The checks sample running animations, so the
// order and length of the waits matter.
class EndTest : public Phase3Fixture {};

// grab is a function and not a point because the parameters are built before a test has its
// screen; the test body calls it after SetUp. A lambda must capture nothing to convert to this
// pointer type.
struct HintCase {
    const char* name;
    Vec2 (*grab)(SurgeryPhase3*);
    const char* picture;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
// struct's raw bytes.
void PrintTo(const HintCase& c, std::ostream* out) { *out << c.name; }

class HintTest : public EndTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintTest, TheToolsHintPopsUpOnTheFirstMoveAndGoesAtOnceWithAQuickRelease) {
    const HintCase c = GetParam();
    SurgeryPhase3* s = p3();
    const float scale = DesignSpace::current().s;
    press(c.grab(s));
    moveTo({160, 250});
    EXPECT_TRUE(shows(s->hintImage, c.picture));
    EXPECT_EQ(s->hintShown, 1);
    // By 0.3 s the hint stands at full size, so the zero after the release proves that the release
    // removed it.
    seconds(0.3);
    EXPECT_FLOAT_EQ(s->hintImage->scaleX(), scale);
    moveTo({161, 250});
    lift({161, 250});
    EXPECT_EQ(s->hintImage->scaleX(), 0.0f);
    EXPECT_EQ(s->hintShown, 0);
    EXPECT_EQ(s->toolPromptPlayed, 0);
    EXPECT_EQ(count("audio", "for selcting tool.m4a"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, HintTest,
    ::testing::Values(HintCase{"drill", [](SurgeryPhase3* s) { return s->drillButton->position(); },
                               "phs3-Hint-Drial-To-Clean-Dust.png"},
                      HintCase{"cotton",
                               [](SurgeryPhase3* s) { return s->cottonBottle->position(); },
                               "phs3-Hint-cotton-To-Cean-Dust.png"},
                      HintCase{"laser", [](SurgeryPhase3* s) { return s->laserButton->position(); },
                               "phs3-Hint-Laser-To-Kill-Germs.png"},
                      HintCase{"injection",
                               [](SurgeryPhase3* s) {
                                   // position() is the anchor point, which need not be the middle
                                   // of the box, so the middle is taken from the box itself.
                                   const Rect box = s->injectionHolder->boundingBox();
                                   return Vec2{box.midX(), box.midY()};
                               },
                               "phs3-hint-Injection-To=Clean-Swell.png"},
                      HintCase{"tube", [](SurgeryPhase3* s) { return s->tubeImage->position(); },
                               "phs3_hint-Tube-To-Cean-Injury.png"}),
    testing_support::CaseName());

// The samples fall 0.1 s, 1.6 s and 1.95 s after the move: growing, standing, gone. Changing one
// wait shifts the later samples too.
TEST_F(EndTest, ALongDragShowsTheHintGrowStandAndShrink) {
    SurgeryPhase3* s = p3();
    const float scale = DesignSpace::current().s;
    press(centre(s->tubeImage));
    moveTo({160, 250});
    seconds(0.1);
    EXPECT_GT(s->hintImage->scaleX(), 0);
    EXPECT_LT(s->hintImage->scaleX(), scale);
    seconds(1.5);
    EXPECT_FLOAT_EQ(s->hintImage->scaleX(), scale);
    seconds(0.35);
    EXPECT_EQ(s->hintImage->scaleX(), 0.0f);
    // Later moves of the same drag do not bring it back.
    moveTo({170, 250});
    seconds(0.3);
    EXPECT_EQ(s->hintImage->scaleX(), 0.0f);
}

// Inserting the needle leaves a flag that outlives its own release and suppresses the hint of one
// further drag. Both tube drags are needed: the first uses the flag up, the second shows that the
// hint is back.
TEST_F(EndTest, AfterTheNeedleWentInTheNextToolDragShowsNoHint) {
    SurgeryPhase3* s = p3();
    insertNeedle(0);
    lift(needleFingerFor(s->swellTargets[0]));
    seconds(2);
    press(centre(s->tubeImage));
    moveTo({160, 250});
    seconds(0.3);
    EXPECT_EQ(s->hintImage->scaleX(), 0.0f);
    lift({160, 250});
    // That release cleared the flag; the next drag has its hint again.
    press(centre(s->tubeImage));
    moveTo({160, 250});
    seconds(0.3);
    EXPECT_GT(s->hintImage->scaleX(), 0);
}

using Play = void (Phase3Fixture::*)();

// tools must not be empty, since the test calls back() on it. Its entries are named from outside
// the fixture, so those methods have to be public there.
struct Order {
    const char* name;
    std::vector<Play> tools;
};

void PrintTo(const Order& c, std::ostream* out) { *out << c.name; }

class FinishTest : public Phase3Fixture, public ::testing::WithParamInterface<Order> {};

TEST_P(FinishTest, TheLastToolUsedUpLiftsTheDarknessAndReturnsToThePatients) {
    SurgeryPhase3* s = p3();
    const std::vector<Play>& tools = GetParam().tools;
    // With five tools i runs from 0 to 3; the last tool is held back so that the absence of the
    // finish particle can be checked first.
    for (std::size_t i = 0; i + 1 < tools.size(); ++i) (this->*tools[i])();
    EXPECT_EQ(s->sceneFinishParticle, nullptr);
    (this->*tools.back())();
    // Every release that finished a tool rewarded it, the last one included.
    EXPECT_EQ(count("audio", "Particle.m4a"), 5);
    ASSERT_NE(s->sceneFinishParticle, nullptr);
    EXPECT_EQ(s->sceneFinishParticle->zOrder(), 5);
    EXPECT_TRUE(parked(s->joystickBase));
    EXPECT_TRUE(parked(s->joystickKnob));
    // A touch in between brings the knob home for a moment.
    tap({160, 300});
    EXPECT_EQ(s->joystickKnob->position(), s->knobHome);
    seconds(2);
    EXPECT_FALSE(s->blackOverlay->isVisible());
    EXPECT_FALSE(s->glassImage->isVisible());
    EXPECT_TRUE(parked(s->joystickKnob));
    EXPECT_EQ(s->sceneFinishParticle->position(), page(38400, 51200));
    EXPECT_EQ(runningSceneName(), "SurgeryPhase3");
    // The close-up shows the nose healed, then the patient thanks the doctor.
    ASSERT_NE(s->ending.healedNose, nullptr);
    EXPECT_TRUE(shows(s->ending.healedNose, "phs3_healed_nose.png"));
    EXPECT_EQ(s->ending.thankYouFace, nullptr);
    seconds(0.5);
    ASSERT_NE(s->ending.thankYouFace, nullptr);
    EXPECT_TRUE(shows(s->ending.thankYouFace, "phs3_thank_you_1.png"));
    EXPECT_EQ(count("audio", "effect play \"kyla thank you.m4a\""), 1);
    EXPECT_EQ(count("audio", "Confetti.m4a"), 1);
    // The return waits for the last word, 2 s at most beyond its usual moment.
    seconds(2.0);
    // The id is copied while this screen still runs; the checks after the scene change use it and
    // no longer go through s.
    const unsigned thanks = s->ending.thankYouVoiceId;
    // Counts frames of 1/60 s until the return. The loop may run to 2.5 s so that a late return is
    // measured and fails the 2.0 s limit. The extra 1e-3 absorbs rounding over 120 frames, while a
    // 121st gives about 2.017 and fails.
    double waited = 0;
    while (count("scene", "replace SelectCharacter") == 0 && waited < 2.5) {
        frames(1);
        waited += 1.0 / 60;
    }
    EXPECT_EQ(count("scene", "replace SelectCharacter transition=21 duration=0.5"), 1);
    EXPECT_LE(waited, 2.0 + 1e-3);
    EXPECT_FALSE(QelSound::checkEffectPlaying(thanks)) << "the thank-you was heard out";
    EXPECT_EQ(count("audio", "voice drop id=" + std::to_string(thanks)), 0);
    EXPECT_EQ(count("audio", "effect stop " + std::to_string(thanks)), 0);
    // Outlasts the 0.5 s transition, after which the selection screen is the running scene.
    seconds(0.6);
    EXPECT_EQ(runningSceneName(), "SelectCharacter");
}

// The second order is the exact reverse of the first, so the finish is reached once through the
// tube and once through the drill.
INSTANTIATE_TEST_SUITE_P(
    Orders, FinishTest,
    ::testing::Values(
        Order{"drillFirst",
              {&Phase3Fixture::drillAll, &Phase3Fixture::wipeAll, &Phase3Fixture::shootAll,
               &Phase3Fixture::drainAll, &Phase3Fixture::treatAll}},
        Order{"treatFirst",
              {&Phase3Fixture::treatAll, &Phase3Fixture::drainAll, &Phase3Fixture::shootAll,
               &Phase3Fixture::wipeAll, &Phase3Fixture::drillAll}}),
    testing_support::CaseName());

}  // namespace
}  // namespace phase3_test
