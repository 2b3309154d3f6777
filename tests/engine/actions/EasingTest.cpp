// Easing curves at their ends, middles and overshoots, and eased actions on the frame grid.
#include <algorithm>
#include <cmath>

#include "ActionFixture.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/MoveActions.h"

namespace engine::testing {
namespace {

// Checks easing curves as plain numbers first, then eased moves on live nodes. A table of curves
// feeds two tests: one compares the values at 0, one half and 1, the other takes the same curves
// and parameters to compare a curve with its mirror. A scan in steps of a thousandth finds how far
// a curve swings outside 0 to 1. The action tests then step frame by frame, 30 frames to half a
// second, and look at the position on the way and at the end.
struct CurveCase {
    const char* name;
    EaseCurve curve;
    float parameter;
    float atHalf;
};

// The halves follow from the curves: rate in 2 is 0.5 squared, 0.25, and rate out 2 is its square
// root, 0.7071. An in and out pair adds up to 1, as in -0.0876975 + 1.0876975, and the in-out
// curves cross 0.5.
const CurveCase kCurves[] = {
    {"linear", EaseCurve::Linear, 0, 0.5f},
    {"back in", EaseCurve::BackIn, 0, -0.0876975f},
    {"back out", EaseCurve::BackOut, 0, 1.0876975f},
    {"back in-out", EaseCurve::BackInOut, 0, 0.5f},
    {"rate in 2", EaseCurve::RateIn, 2, 0.25f},
    {"rate out 2", EaseCurve::RateOut, 2, 0.70710678f},
    {"rate in-out 3", EaseCurve::RateInOut, 3, 0.5f},
    {"elastic in", EaseCurve::ElasticIn, 0.3f, -0.015625f},
    {"elastic out", EaseCurve::ElasticOut, 0.3f, 1.015625f},
    {"elastic in-out", EaseCurve::ElasticInOut, 0.3f, 0.5f},
    {"bounce in", EaseCurve::BounceIn, 0, 0.234375f},
    {"bounce out", EaseCurve::BounceOut, 0, 0.765625f},
    {"bounce in-out", EaseCurve::BounceInOut, 0, 0.5f},
};

TEST(Easing, EndsAndMiddles) {
    for (const CurveCase& c : kCurves) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(ease(c.curve, 0, c.parameter), 0, 1e-6);
        EXPECT_NEAR(ease(c.curve, 0.5f, c.parameter), c.atHalf, 1e-5);
        EXPECT_NEAR(ease(c.curve, 1, c.parameter), 1, 1e-6);
    }
}

// Samples 1001 points with both ends included. A peak between two samples is slightly missed, so
// the result can fall short of the true extreme but not pass it.
float extreme(EaseCurve curve, bool highest, float parameter = 0) {
    float best = ease(curve, 0, parameter);
    for (int i = 1; i <= 1000; ++i) {
        const float v = ease(curve, i / 1000.0f, parameter);
        best = highest ? std::max(best, v) : std::min(best, v);
    }
    return best;
}

TEST(Easing, Overshoots) {
    EXPECT_NEAR(extreme(EaseCurve::BackIn, false), -0.0998f, 5e-4);
    EXPECT_NEAR(extreme(EaseCurve::BackOut, true), 1.0998f, 5e-4);
    EXPECT_GT(extreme(EaseCurve::ElasticOut, true, 0.3f), 1.3f);
    EXPECT_LT(extreme(EaseCurve::ElasticIn, false, 0.3f), -0.3f);
    // A longer period swings less.
    EXPECT_LT(extreme(EaseCurve::ElasticOut, true, 0.6f),
              extreme(EaseCurve::ElasticOut, true, 0.3f));
    EXPECT_LE(extreme(EaseCurve::BounceOut, true), 1.0f + 1e-6f);
    EXPECT_GE(extreme(EaseCurve::BounceOut, false), 0.0f);
}

TEST(Easing, BounceIsContinuousAtItsBreakpoints) {
    // The two samples lie 2e-5 apart. Even a slope of 5.5 changes the value by only 1.1e-4 over
    // that gap, so the tolerance lets steep curves through and still catches a jump.
    for (float at : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f}) {
        SCOPED_TRACE(at);
        EXPECT_NEAR(ease(EaseCurve::BounceOut, at - 1e-5f), ease(EaseCurve::BounceOut, at + 1e-5f),
                    1e-3);
    }
    EXPECT_NEAR(ease(EaseCurve::BounceInOut, 0.5f - 1e-5f),
                ease(EaseCurve::BounceInOut, 0.5f + 1e-5f), 1e-3);
}

TEST(Easing, MirroredCurvesPlayBackwards) {
    for (const CurveCase& c : kCurves) {
        SCOPED_TRACE(c.name);
        // t^r and t^(1/r) are each other's nearest kin, not mirror images.
        if (c.curve == EaseCurve::RateIn || c.curve == EaseCurve::RateOut) continue;
        // Mirroring means back(t) = 1 - curve(1 - t), with the same parameter for both.
        const EaseCurve back = mirroredCurve(c.curve);
        for (float t : {0.1f, 0.3f, 0.7f})
            EXPECT_NEAR(ease(back, t, c.parameter), 1 - ease(c.curve, 1 - t, c.parameter), 1e-5);
    }
}

class EasedActions : public ActionFixture {};

TEST_F(EasedActions, OvershootOnTheWayAndLandExactly) {
    node_->runAction(EaseBackOut::create(MoveTo::create(0.5f, {100, 0})));
    Node* elastic = Node::create();
    scene_->addChild(elastic);
    elastic->runAction(EaseElasticOut::create(MoveBy::create(0.5f, {100, 0})));
    // The overshoot is gone by the last frame, so the highest x has to be gathered after each
    // single frame.
    float highest = 0, elasticHighest = 0;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        highest = std::max(highest, node_->position().x);
        elasticHighest = std::max(elasticHighest, elastic->position().x);
    }
    EXPECT_GT(highest, 105);
    EXPECT_GT(elasticHighest, 110);
    EXPECT_EQ(node_->position(), Vec2(100, 0));
    EXPECT_EQ(elastic->position(), Vec2(100, 0));
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(EasedActions, PlainBounceWrapperKeepsConstantSpeed) {
    node_->runAction(EaseBounce::create(MoveTo::create(0.5f, {60, 0})));
    frames(10);
    // 10 of 30 frames at constant speed give 60 / 3 = 20; a bounce-out curve would be past 50 by
    // then.
    EXPECT_NEAR(node_->position().x, 20, 1e-3);
    frames(20);
    EXPECT_EQ(node_->position().x, 60);
}

TEST_F(EasedActions, BackInDipsBehindTheStart) {
    node_->runAction(EaseBackIn::create(MoveTo::create(0.5f, {100, 0})));
    // 13 of 30 frames is 0.43 of the way. The curve's low of about -0.0998 puts x near -10, so -9
    // leaves some room.
    frames(13);  // near the deepest point of the curve
    EXPECT_LT(node_->position().x, -9);
}

}  // namespace
}  // namespace engine::testing
