// A child stuck at a step hears its hint again and sees a hand where to act, 8 s after the last
// progress or touch; a finger on the screen keeps it quiet, and repeats come one wait apart.
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>

#include "Globals.h"
#include "ScreenFixture.h"
#include "SelectCharacter.h"
#include "SurgeryPhase1.h"
#include "SurgeryPhase2.h"
#include "SurgeryPhase3.h"

using namespace engine;

namespace {

// Runs the clock past the idle wait at each step of the game and counts how often the step's voice
// line is played. Every case opens a screen and puts it into the wanted state, mostly by writing
// the step straight into its fields, then lets time pass without touches. Voices are counted in
// the audio trace, and the hand is looked up among the running layer's children. Two further tests
// measure the timing just before and just after the repeat is due.
class IdleHintTest : public testing_support::ScreenFixture {
public:
    using ScreenFixture::screen;
    using ScreenFixture::seconds;
    using ScreenFixture::tapNode;

    // The patient is a global, so it is set before the scene is built.
    template <class Screen>
    Screen* open(int patient = 1) {
        selected_character = patient;
        start(Screen::scene());
        return screen<Screen>();
    }
    // The idle repeat's hand, once it has been shown.
    const Sprite* idleHand() {
        // Visibility is not part of the search: a hand that has finished bobbing is still found,
        // which lets a test check that it is hidden. Null means that no repeat has shown one yet.
        for (const Node* child : screen<Layer>()->children()) {
            const auto* sprite = dynamic_cast<const Sprite*>(child);
            if (sprite && child->zOrder() == 6 && shows(sprite, "indication_hand.png"))
                return sprite;
        }
        return nullptr;
    }
};

struct StuckStep {
    const char* name;
    // Brings the screen to the step; the wait begins at the next frame.
    void (*reach)(IdleHintTest& t);
    const char* voice;
    // The screen gives the hint at once as it opens, before any wait.
    bool leadsAtOnce = false;
};

void PrintTo(const StuckStep& c, std::ostream* out) { *out << c.name; }

template <int Patient>
void introduced(IdleHintTest& t) {
    t.open<SelectCharacter>(Patient);
    t.seconds(0.5);
    // Patients count from 1 and the cards from 0.
    t.tapNode(t.screen<SelectCharacter>()->cardItems[Patient - 1]);
    t.seconds(4.3);
}

template <int Step>
void phaseOneAt(IdleHintTest& t) {
    t.open<SurgeryPhase1>()->currentStep = Step;
}

// Step 4 has two halves with different voices. Syringe 0 asks for the needle on the spot, 1 for
// the plunger to be wiggled.
template <int Step, int SyringeInPlace = 0>
void phaseTwoAt(IdleHintTest& t) {
    SurgeryPhase2* s = t.open<SurgeryPhase2>();
    s->currentStep = Step;
    s->syringeInPlace = SyringeInPlace;
}

// Phase three hints the tool for the first kind of problem under the glass; the kinds cleared
// here are gone.
template <int ClearedKinds>
void phaseThreeWith(IdleHintTest& t) {
    SurgeryPhase3* s = t.open<SurgeryPhase3>();
    // Kept in the order in which the hints prefer them. Opacity 0 makes a problem count as gone:
    // clearing 2 kinds leaves the germs and so the laser, and clearing all 3 leaves nothing under
    // the glass, so the joystick is hinted.
    const std::span<Sprite* const> kinds[3] = {s->drillDusts, s->cottonDusts, s->germImages};
    for (int k = 0; k < ClearedKinds; ++k)
        for (Sprite* problem : kinds[k]) problem->setOpacity(0);
}

const StuckStep kSteps[] = {
    {"selection, no card chosen", [](IdleHintTest& t) { t.open<SelectCharacter>(); },
     "choose your .m4a", true},
    {"selection, kyla introduced", &introduced<1>, "kyla tap me.m4a", true},
    {"selection, brian introduced", &introduced<2>, "brian tap me.m4a", true},
    {"selection, ria introduced", &introduced<3>, "ria tap me.m4a", true},
    {"selection, jacob introduced", &introduced<4>, "jacob tap me.m4a", true},
    {"phase one, left lamp", &phaseOneAt<0>, "check the problem.m4a", true},
    {"phase one, right lamp", &phaseOneAt<1>, "check the problem.m4a", true},
    {"phase one, suction", &phaseOneAt<2>, "suck the mucus with veccum.m4a", true},
    {"phase one, scissors", &phaseOneAt<3>, "take the sissor.m4a", true},
    {"phase one, tissue", &phaseOneAt<4>, "take a tissue.m4a", true},
    {"phase one, nose-bird", &phaseOneAt<5>, "take a ear.m4a", true},
    {"phase two, torch", &phaseTwoAt<0>, "take a torch.m4a", true},
    {"phase two, plucker", &phaseTwoAt<1>, "pul them out with twizzer.m4a", true},
    {"phase two, injection spot", &phaseTwoAt<4>, "put the needle on the spot.m4a", true},
    {"phase two, plunger", &phaseTwoAt<4, 1>, "wiggle the plunger.m4a", true},
    {"phase two, drops", &phaseTwoAt<5>, "put in the drops.m4a", true},
    {"phase two, bandage box", &phaseTwoAt<6>, "i need a bandage.m4a", true},
    {"phase two, band aid choice", &phaseTwoAt<7>, "pick a band aid.m4a", true},
    {"phase three, drill", &phaseThreeWith<0>, "use the drill.m4a", true},
    {"phase three, cotton", &phaseThreeWith<1>, "use the cotton.m4a", true},
    {"phase three, laser", &phaseThreeWith<2>, "use the laser.m4a", true},
    {"phase three, joystick", &phaseThreeWith<3>, "move the joystick.m4a", true},
};

class EveryStep : public IdleHintTest, public ::testing::WithParamInterface<StuckStep> {};

TEST_P(EveryStep, TenIdleSecondsBringItsHintOnce) {
    GetParam().reach(*this);
    // The screen's own prompts of the first seconds are not the repeat.
    seconds(GetParam().leadsAtOnce ? 2 : 1);
    const int before = count("audio", GetParam().voice);
    if (!GetParam().leadsAtOnce) {
        EXPECT_EQ(idleHand(), nullptr);
    }
    seconds(9);
    EXPECT_EQ(count("audio", GetParam().voice), before + 1);
    ASSERT_NE(idleHand(), nullptr);
}

// The step names contain spaces and commas, which GoogleTest does not take in test names, so they
// go through testName.
std::string stepName(const ::testing::TestParamInfo<StuckStep>& info) {
    return testing_support::testName(info.param.name);
}

INSTANTIATE_TEST_SUITE_P(SelectionAndTreatment, EveryStep, ::testing::ValuesIn(kSteps), stepName);

TEST_F(IdleHintTest, TheRepeatComesEightSecondsAfterProgressThenOneWaitApart) {
    open<SurgeryPhase1>()->currentStep = 2;
    frames(1);
    // 7.9 and then 0.2 more seconds enclose the 8 second mark, so a repeat that comes early fails
    // as well as one that comes late.
    seconds(7.9);
    EXPECT_EQ(count("audio", "suck the mucus with veccum.m4a"), 0);
    seconds(0.2);
    EXPECT_EQ(count("audio", "suck the mucus with veccum.m4a"), 1);
    // The hand bobs for three seconds, then goes.
    seconds(3.1);
    EXPECT_FALSE(idleHand()->isVisible());
    // This reaches 15.8 s and the next step 16.0. The second wait therefore runs from the first
    // repeat itself and not from the hand's disappearance, which would put it near 19.
    seconds(4.6);
    EXPECT_EQ(count("audio", "suck the mucus with veccum.m4a"), 1);
    seconds(0.2);
    EXPECT_EQ(count("audio", "suck the mucus with veccum.m4a"), 2);
}

TEST_F(IdleHintTest, AFingerOnTheScreenKeepsItQuietAndLiftingStartsTheWaitAgain) {
    open<SurgeryPhase1>()->currentStep = 2;
    frames(1);
    const Vec2 beside = page(384, 700);
    touch(TouchPhase::Began, beside);
    // Well over the 8 second wait, so only the finger that is still down can explain the silence.
    seconds(12);
    EXPECT_EQ(count("audio", "suck the mucus with veccum.m4a"), 0);
    touch(TouchPhase::Ended, beside);
    // Measured from the lift: if the time under the finger counted, the repeat would come at once.
    seconds(7.9);
    EXPECT_EQ(count("audio", "suck the mucus with veccum.m4a"), 0);
    seconds(0.2);
    EXPECT_EQ(count("audio", "suck the mucus with veccum.m4a"), 1);
}

}  // namespace

namespace {

TEST_F(IdleHintTest, TheSelectionsHandPointsAtTheCardsOnThePageInTurn) {
    SelectCharacter* s = open<SelectCharacter>();
    // The hand bobs a little on the card it shows.
    const auto pointsAt = [&](int card) {
        const Vec2 hand = idleHand()->position(), at = s->cardMenus[card]->position();
        return std::abs(hand.x - at.x) < 1 && std::abs(hand.y - at.y) < 12;
    };
    seconds(0.5);
    ASSERT_NE(idleHand(), nullptr);
    EXPECT_EQ(count("audio", "choose your .m4a"), 1);
    EXPECT_TRUE(pointsAt(0));
    seconds(8);
    EXPECT_EQ(count("audio", "choose your .m4a"), 2);
    EXPECT_TRUE(pointsAt(1));
    seconds(8);
    EXPECT_TRUE(pointsAt(0));
}

}  // namespace
