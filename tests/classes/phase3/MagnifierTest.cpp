// Steering the glass with the joystick, and what the glass shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CaseName.h"
#include "Phase3Fixture.h"

using namespace engine;

namespace phase3_test {
namespace {

// Steers the glass with simulated touches and reads back where its group ends up, then checks
// which problems the lens uncovers. The steering tests press the knob at home, drag it onto a pad,
// let frames run and compare positions in design units turned to window points by page. The reveal
// tests leave the joystick out: lookAt puts the glass, the overlay and the lens area on one point
// and runs one frame, since visibility and the target boxes are brought up to date frame by frame.
// Two tables feed the pads and the problems through shared test bodies.
class MagnifierTest : public Phase3Fixture {
protected:
    // The knob grabbed at home and dragged in small steps toward a pad until it touches it.
    void pushKnobToward(SurgeryPhase3::Pad pad) {
        Vec2 finger = p3()->knobHome;
        const Vec2 step = direction(pad);
        press(finger);
        // Stops at the first contact, because dragging on could take the finger past the knob's
        // limit. Eight steps are the most allowed, which is 16 points of travel upward and 24
        // downward.
        for (int i = 0; i < 8 && !onPad(pad); ++i) moveTo(finger = finger + step);
        ASSERT_TRUE(onPad(pad));
    }
    // Steps are in window points with y growing upward. The side pads are approached on a slope,
    // two points down for each point sideways.
    static Vec2 direction(SurgeryPhase3::Pad pad) {
        switch (pad) {
            case SurgeryPhase3::PadUp: return {0, 2};
            case SurgeryPhase3::PadDown: return {0, -3};
            case SurgeryPhase3::PadLeft: return {-2, -4};
            default: return {2, -4};
        }
    }
    // Overlapping boxes are enough; the knob's centre need not lie on the pad. The pad's value
    // doubles as its index in joystickPads.
    bool onPad(SurgeryPhase3::Pad pad) {
        return p3()->joystickKnob->boundingBox().intersectsRect(
            p3()->joystickPads[pad]->boundingBox());
    }
    Vec2 glass() { return p3()->glassImage->position(); }
};

struct Steer {
    const char* name;
    SurgeryPhase3::Pad pad;
    float dx, dy;        // design units per frame
    // Zero is a real edge, the left one, so the marker for an axis that stands still is negative
    // and the test asks for below zero.
    float edgeX, edgeY;  // where holding it ends, design units (-1: that axis does not move)
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const Steer& c, std::ostream* out) { *out << c.name; }

class SteerTest : public MagnifierTest, public ::testing::WithParamInterface<Steer> {};

TEST_P(SteerTest, HoldingTheKnobOnAPadMovesTheGlassGroupFourUnitsAFrameUpToTheEdge) {
    const Steer c = GetParam();
    SurgeryPhase3* s = p3();
    pushKnobToward(c.pad);
    const Vec2 before = glass();
    // Ten frames at 4 units are 40 units, too few to reach an edge from the middle, so this
    // measures the speed alone. The axis with a speed of 0 is checked for not drifting.
    frames(10);
    EXPECT_NEAR(glass().x - before.x, page(10 * c.dx, 0).x, 0.01);
    EXPECT_NEAR(glass().y - before.y, page(0, 10 * c.dy).y, 0.01);
    // The three sprites are separate and have to move as one: the lens area's box decides what is
    // revealed, while the glass is what the player sees.
    EXPECT_EQ(s->blackOverlay->position(), glass());
    EXPECT_EQ(s->lensArea->position(), glass());
    // 300 frames could carry the glass 1200 units, more than the 512 from the middle to the top,
    // so the position read next is the stop and not a point on the way.
    frames(300);
    const Vec2 pinned = glass();
    // An axis the pad does not drive must still be at its start, the middle of the 768 by 1024
    // page: 384 across, 512 up.
    EXPECT_NEAR(pinned.x, c.edgeX < 0 ? page(384, 0).x : page(c.edgeX, 0).x, 0.01);
    EXPECT_NEAR(pinned.y, c.edgeY < 0 ? page(0, 512).y : page(0, c.edgeY).y, 0.01);
    EXPECT_EQ(s->lensArea->position(), pinned);
    // One loop for the whole push, still going at the edge.
    EXPECT_EQ(count("audio", "\"Joystick.m4a\" loop=1"), 1);
    EXPECT_EQ(count("audio", "effect stop " + std::to_string(s->joystickSoundId)), 0);

    lift(p3()->joystickKnob->position());
    EXPECT_EQ(s->joystickKnob->position(), s->knobHome);
    EXPECT_EQ(s->knobGrabbed, 0);
    EXPECT_EQ(s->joystickSoundOn, 0);
    // At least one stop is required rather than exactly one, so stopping the same sound id again
    // also passes.
    EXPECT_GE(count("audio", "effect stop " + std::to_string(s->joystickSoundId)), 1);
    frames(5);
    EXPECT_EQ(glass(), pinned);
}

// The edges bound the group's position, not the rim of the glass: 0 to 768 across, but 150 to 1024
// in height.
INSTANTIATE_TEST_SUITE_P(Pads, SteerTest,
                         ::testing::Values(Steer{"up", SurgeryPhase3::PadUp, 0, 4, -1, 1024},
                                           Steer{"down", SurgeryPhase3::PadDown, 0, -4, -1, 150},
                                           Steer{"left", SurgeryPhase3::PadLeft, -4, 0, 0, -1},
                                           Steer{"right", SurgeryPhase3::PadRight, 4, 0, 768, -1}),
                         testing_support::CaseName());

TEST_F(MagnifierTest, TheKnobFollowsOnlyWithinItsLimitAndOnlyWhileGrabbed) {
    SurgeryPhase3* s = p3();
    const Vec2 home = s->knobHome;
    // A move inside the knob that did not begin on it leaves it alone.
    press(home + Vec2{0, 60});
    moveTo(home + Vec2{0, 1});
    EXPECT_EQ(s->joystickKnob->position(), home);
    // Ends the touch that began beside the knob, so that the next press is a new one and can grab
    // it.
    lift(home);
    press(home);
    EXPECT_EQ(s->knobGrabbed, 1);
    // The knob does not sit right under the finger but ten design units above it, hence the extra
    // page(0, 10).y expected below.
    moveTo(home + Vec2{3, 1});
    EXPECT_TRUE(near(s->joystickKnob->position(), home + Vec2{3, 1 + page(0, 10).y}));
    // Dragged on, it follows while the finger stays within the limit (radius^1.7 on the squared
    // distance from home), then waits there until the finger leaves its box.
    const float limit = std::sqrt(std::pow(s->knobRadius, 1.7f));
    // Steps of 3 keep the finger inside the knob's box as it follows. With a radius of 50 the
    // limit is about 27.8: the finger is followed up to 27, while 30 and 33 leave the knob waiting
    // there, still grabbed.
    for (float x = 6; x < limit + 6; x += 3) moveTo(home + Vec2{x, 1});
    const float reached = s->joystickKnob->position().x - home.x;
    EXPECT_LT(reached, limit);
    // The finger advances 3 points at a time, so the last place the knob accepted lies within one
    // step of the limit.
    EXPECT_GE(reached, limit - 3);
    EXPECT_EQ(s->knobGrabbed, 1);
    // This jump leaves the knob's box and ends the grab, yet the knob stays where it was; going
    // home takes a lift.
    moveTo(home + Vec2{limit + 30, 1});
    EXPECT_EQ(s->knobGrabbed, 0);
    EXPECT_FLOAT_EQ(s->joystickKnob->position().x - home.x, reached);
}

TEST_F(MagnifierTest, AFingerSlidOffTheKnobLeavesItOnThePadUntilLifted) {
    SurgeryPhase3* s = p3();
    pushKnobToward(SurgeryPhase3::PadRight);
    const Vec2 displaced = s->joystickKnob->position();
    moveTo({20, 400});
    EXPECT_EQ(s->knobGrabbed, 0);
    EXPECT_EQ(s->joystickKnob->position(), displaced);
    const float x = glass().x;
    // Steering depends on where the knob lies and not on a finger holding it, so five frames still
    // give the 20 units expected below.
    frames(5);
    // Still moving right; the sound was stopped by the slide and starts again.
    EXPECT_NEAR(glass().x - x, page(20, 0).x, 0.01);
    EXPECT_EQ(count("audio", "\"Joystick.m4a\" loop=1"), 2);
    // The lift is far from the knob and sends it home all the same.
    lift({20, 400});
    EXPECT_EQ(s->joystickKnob->position(), s->knobHome);
    const Vec2 stopped = glass();
    frames(5);
    EXPECT_EQ(glass(), stopped);
}

TEST_F(MagnifierTest, AKnobOnTwoPadsCountsOnlyTheFirstOfUpDownLeftRight) {
    SurgeryPhase3* s = p3();
    // Laid over the up and the right pad at once.
    const Rect up = s->joystickPads[SurgeryPhase3::PadUp]->boundingBox();
    const Rect right = s->joystickPads[SurgeryPhase3::PadRight]->boundingBox();
    // Centres the knob in the gap between the right side of the up pad and the left side of the
    // right pad, and likewise in height. No touch is involved; the two assertions below confirm
    // that it really overlaps both.
    s->joystickKnob->setPosition((up.maxX() + right.minX()) / 2, (up.minY() + right.maxY()) / 2);
    ASSERT_TRUE(onPad(SurgeryPhase3::PadUp));
    ASSERT_TRUE(onPad(SurgeryPhase3::PadRight));
    const Vec2 before = glass();
    frames(3);
    // Exactly equal, because the right pad must add nothing at all; only the up pad's 3 frames of
    // 4 units count.
    EXPECT_EQ(glass().x, before.x);
    EXPECT_NEAR(glass().y - before.y, page(0, 12).y, 0.01);
}

// The sprites are fetched through functions because the table is built when the tests are
// registered, before any scene exists.
struct Problem {
    const char* name;
    Sprite* (*picture)(SurgeryPhase3*);
    Sprite* (*target)(SurgeryPhase3*);
    // Parked lies far outside the 768 by 1024 page, where no finger can reach the box.
    Vec2 home, parked;  // of the target box, design units
};

void PrintTo(const Problem& c, std::ostream* out) { *out << c.name; }

class RevealTest : public MagnifierTest, public ::testing::WithParamInterface<Problem> {};

TEST_P(RevealTest, TheGlassShowsAProblemAndBringsItsTargetBoxOntoItOnlyWhileOverIt) {
    const Problem c = GetParam();
    SurgeryPhase3* s = p3();
    Sprite* picture = c.picture(s);
    Sprite* target = c.target(s);
    // The upper right corner of the page is away from every problem in the table, so it serves as
    // the place where nothing is revealed.
    lookAt(page(700, 1000));
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(target->position(), page(c.parked.x, c.parked.y));
    // Touching the lens area's box at one corner is enough.
    const Rect lens = s->lensArea->boundingBox(), box = picture->boundingBox();
    // Puts the lens area's upper right corner one point inside the picture's lower left one. With
    // a picture starting at x 100 and a lens 80 wide, the centre goes to 61 and the right edge to
    // 101.
    lookAt(Vec2{box.minX() - lens.size.width / 2 + 1, box.minY() - lens.size.height / 2 + 1});
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(target->position(), page(c.home.x, c.home.y));
    lookAt(page(700, 1000));
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(target->position(), page(c.parked.x, c.parked.y));
}

// Parked points are written out since they are not always a hundred times the home: germ1 goes
// from 100 to 10000 across, germ5 from 600 to 65000.
INSTANTIATE_TEST_SUITE_P(
    Problems, RevealTest,
    ::testing::Values(Problem{"germ1",
                              [](SurgeryPhase3* s) { return s->germImages[0]; },
                              [](SurgeryPhase3* s) { return s->germTargets[0]; },
                              {100, 730},
                              {10000, 73000}},
                      Problem{"germ5",
                              [](SurgeryPhase3* s) { return s->germImages[4]; },
                              [](SurgeryPhase3* s) { return s->germTargets[4]; },
                              {600, 250},
                              {65000, 25000}},
                      // The injuries' boxes stand a little above the cuts.
                      Problem{"injury1",
                              [](SurgeryPhase3* s) { return s->injuryImages[0]; },
                              [](SurgeryPhase3* s) { return s->injuryTargets[0]; },
                              {100, 610},
                              {10000, 61000}},
                      Problem{"drillDust3",
                              [](SurgeryPhase3* s) { return s->drillDusts[2]; },
                              [](SurgeryPhase3* s) { return s->drillDustTargets[2]; },
                              {450, 230},
                              {35000, 51000}},
                      Problem{"swelling2",
                              [](SurgeryPhase3* s) { return s->swellImages[1]; },
                              [](SurgeryPhase3* s) { return s->swellTargets[1]; },
                              {680, 500},
                              {68000, 50000}}),
    testing_support::CaseName());

TEST_F(MagnifierTest, CottonDustsAreShownAndHiddenWithoutABox) {
    SurgeryPhase3* s = p3();
    lookAt(s->cottonDusts[0]);
    EXPECT_TRUE(s->cottonDusts[0]->isVisible());
    EXPECT_FALSE(s->cottonDusts[4]->isVisible());
    lookAt(s->cottonDusts[4]);
    EXPECT_FALSE(s->cottonDusts[0]->isVisible());
    EXPECT_TRUE(s->cottonDusts[4]->isVisible());
}

TEST_F(MagnifierTest, AGermBobbingOutOfTheLensVanishesAndItsBoxIsParked) {
    SurgeryPhase3* s = p3();
    // The lens's lower edge just above the germ's top at rest: the bob brings it in and out.
    const Rect lens = s->lensArea->boundingBox(), germ = s->germImages[3]->boundingBox();
    // Leaves a gap of 10 units between the germ's top and the lens. The bob lifts the germ by 20,
    // so at its height it reaches 10 units into the lens.
    lookAt(Vec2{germ.midX(), germ.maxY() + lens.size.height / 2 + page(0, 10).y});
    EXPECT_FALSE(s->germImages[3]->isVisible());
    seconds(0.5);
    EXPECT_TRUE(s->germImages[3]->isVisible());
    EXPECT_EQ(s->germTargets[3]->position(), page(100, 280));
    // Nothing moves the glass here; the germ's own way down must hide it and park its box.
    seconds(0.5);
    EXPECT_FALSE(s->germImages[3]->isVisible());
    EXPECT_EQ(s->germTargets[3]->position(), page(10000, 28000));
}

}  // namespace
}  // namespace phase3_test
