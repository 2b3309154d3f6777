// The entrance, exit and emphasis presets, sampled frame by frame.
#include <algorithm>
#include <cmath>

#include "QelActionEffects.h"
#include "QelImage.h"
#include "QelRepeat.h"
#include "QelRotateActions.h"
#include "ToolkitFixture.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"

namespace {

using namespace engine;
using toolkit_test::ToolkitFixture;

// Plays entrance, exit and emphasis effects on a sprite at (100, 200) and compares its position or
// scale with expected values along the way. The factors w(), h() and s() turn distances and scales
// meant for a 768 × 1024 screen into those of the test window. Tests call frames() to step at the
// game's 1/60 s, or tick() with a chosen step to land exactly on the end of a part of an effect.
class EntryEffects : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        node_ = Sprite::create();
        screen_->addChild(node_);
        node_->setPosition(100, 200);
    }
    // In a 320 × 480 window.
    float w() const { return 320.0f / 768; }
    float h() const { return 480.0f / 1024; }
    // The mean of the two axis factors: (0.41667 + 0.46875) / 2 is about 0.4427.
    float s() const { return (w() + h()) / 2; }

    Sprite* node_ = nullptr;
};

void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(EntryEffects, ShakeLastsFortyEightHundredthsAndEndsExactlyAtTheStart) {
    // Sprites, menu items and menus behave alike.
    Node* item = MenuItem::create("", "");
    Node* menu = Menu::create();
    screen_->addChild(item);
    screen_->addChild(menu);
    // The cast gives the braced list one element type, since node_ is a Sprite pointer and the
    // other two are Node pointers.
    for (Node* node : {static_cast<Node*>(node_), item, menu}) {
        SCOPED_TRACE(node->kindName());
        node->setPosition(100, 200);
        QelActionEffects::QelEntryAction(node, EffectShake);
        // Sixteen steps of 0.03 s make 0.48 s, which falls between frame 28 and frame 29.
        frames(28);  // 0.467 s
        EXPECT_EQ(node->numberOfRunningActions(), 1u);
        EXPECT_NE(node->position(), (Vec2{100, 200}));
        frames(1);  // 0.483 s
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
        EXPECT_EQ(node->position(), (Vec2{100, 200}));
    }
}

TEST_F(EntryEffects, ShakeVisitsItsSixteenPoints) {
    // Offsets count from the starting position, not from the previous point, and are in 768 × 1024
    // units. The first one puts the node at 100 + 3 · 0.41667 = 101.25 and 200 + 3 · 0.46875 =
    // 201.41.
    const std::vector<Vec2> offsets = {{3, 3},  {0, -4}, {-5, 0}, {3, 1},  {3, 3}, {0, -5},
                                       {-5, 0}, {3, 3},  {0, -4}, {-5, 0}, {3, 3}, {3, 3},
                                       {0, -4}, {-5, 0}, {3, 3},  {0, 0}};
    QelActionEffects::QelEntryAction(node_, 7.0f, EffectShake);  // the duration is not used
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        // The tick is as long as one step of the shake, so the sample falls on a point and not
        // between two.
        tick(0.03f);
        SCOPED_TRACE(::testing::Message() << "point " << i + 1);
        expectNear(node_->position(), {100 + offsets[i].x * w(), 200 + offsets[i].y * h()});
    }
}

TEST_F(EntryEffects, ShakeWaitsForItsDelay) {
    QelActionEffects::QelEntryAction(node_, 0.0f, 0.5f, EffectShake);
    // Two quarters use up the delay of 0.5 s exactly, so the next tick goes wholly into the first
    // step.
    tick(0.25f, 2);
    EXPECT_EQ(node_->position(), (Vec2{100, 200}));
    tick(0.03f);
    expectNear(node_->position(), {100 + 3 * w(), 200 + 3 * h()});
}

TEST_F(EntryEffects, FromTopWaitsAboveTheWindowThenSettlesWithOvershoot) {
    // The window height becomes 1024, so the sprite waits at 200 + 1024 = 1224.
    director().view().setDesignResolution({768, 1024});
    QelActionEffects::QelEntryAction(node_, 0.5f, 1.0f, EffectFromTop);
    EXPECT_EQ(node_->position(), (Vec2{100, 1224}));
    // 59 frames are 0.983 s, just inside the delay of one second.
    frames(59);
    EXPECT_EQ(node_->position(), (Vec2{100, 1224}));
    float lowest = 1224;
    // With these 31 frames the total is 90, or 1.5 s: the delay plus the motion of 0.5 s.
    for (int i = 0; i < 31; ++i) {
        frames(1);
        lowest = std::min(lowest, node_->position().y);
        EXPECT_EQ(node_->position().x, 100);
    }
    // The sprite must dip more than 10 units below its resting height of 200 before it settles.
    EXPECT_LT(lowest, 190);
    EXPECT_EQ(node_->position(), (Vec2{100, 200}));
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

struct MoveCase {
    int effect;
    Vec2 atCall;      // offset right after the call
    Vec2 atEnd;       // offset when done
    bool overshoots;  // passes beyond the end (entries) or pulls back behind the start (exits)
};

TEST_F(EntryEffects, MovesJumpAwayOrLeaveWithTheirEasing) {
    const float W = 320, H = 480;
    // Entries start one window size away and end at home, exits the other way round.
    // EffectFromRight is the one row that settles without passing its end.
    const std::vector<MoveCase> cases = {
        {EffectFromTop, {0, H}, {0, 0}, true},   {EffectFromBottom, {0, -H}, {0, 0}, true},
        {EffectFromLeft, {-W, 0}, {0, 0}, true}, {EffectFromRight, {W, 0}, {0, 0}, false},
        {EffectToTop, {0, 0}, {0, H}, true},     {EffectToBottom, {0, 0}, {0, -H}, true},
        {EffectToLeft, {0, 0}, {-W, 0}, true},   {EffectToRight, {0, 0}, {W, 0}, true},
    };
    const Vec2 home{100, 200};
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "effect " << c.effect);
        // The node is shared by the cases. These moves do not stop what already runs, and an exit
        // leaves the node outside the window, so both actions and position are reset.
        node_->stopAllActions();
        node_->setPosition(home);
        QelActionEffects::QelEntryAction(node_, 0.5f, 0.25f, c.effect);
        EXPECT_EQ(node_->position(), home + c.atCall);
        frames(14);  // still within the delay
        EXPECT_EQ(node_->position(), home + c.atCall);

        // Progress along the motion's direction: 0 at its start, 1 at its end.
        const Vec2 from = home + c.atCall, to = home + c.atEnd, path = to - from;
        // Dividing the dot product by the squared length gives the fraction of the path covered,
        // whatever its direction. Halfway down from the top, path is (0, -480) and d is (0, -240),
        // so 115200 / 230400 = 0.5.
        const float length2 = path.x * path.x + path.y * path.y;
        float least = 0, most = 0;
        // 14 + 32 = 46 frames are 0.767 s, just past the delay and motion of 0.75 s together.
        for (int i = 0; i < 32; ++i) {
            frames(1);
            const Vec2 d = node_->position() - from;
            const float progress = (d.x * path.x + d.y * path.y) / length2;
            least = std::min(least, progress);
            most = std::max(most, progress);
        }
        expectNear(node_->position(), to);
        const bool entry = c.atCall != Vec2{};
        // The margin of one hundredth of the path keeps rounding from counting as overshoot.
        const bool overshot = entry ? most > 1.01f : least < -0.01f;
        EXPECT_EQ(overshot, c.overshoots);
    }
}

TEST_F(EntryEffects, PressAndJellyEndAtTheScreenScale) {
    for (int effect : {int(EffectPress), int(EffectJelly)}) {
        SCOPED_TRACE(::testing::Message() << "effect " << effect);
        // Starting from 3, far from s(), shows that the final scale is absolute and not a multiple
        // of the scale the node had.
        node_->setScale(3);
        QelActionEffects::QelEntryAction(node_, 0.1f, effect);
        frames(40);
        EXPECT_FLOAT_EQ(node_->scaleX(), s());
        EXPECT_FLOAT_EQ(node_->scaleY(), s());
    }
}

TEST_F(EntryEffects, PressDipsToEightTenths) {
    node_->setScale(s());
    QelActionEffects::QelEntryAction(node_, 0.25f, 0.5f, EffectPress);
    frames(30);
    EXPECT_FLOAT_EQ(node_->scaleX(), s());
    // Another 15 frames are 0.25 s, one duration after the delay, which is when the dip is
    // deepest.
    frames(15);
    EXPECT_NEAR(node_->scaleX(), 0.8f * s(), 1e-4f);
    EXPECT_NEAR(node_->scaleY(), 0.8f * s(), 1e-4f);
}

TEST_F(EntryEffects, JellyIgnoresItsDelayAndWobblesAxisByAxis) {
    node_->setScale(s());
    QelActionEffects::QelEntryAction(node_, 0.25f, 5.0f, EffectJelly);
    // One duration in, x is already at 1.2 · 0.4427 = 0.53125, although a delay of five seconds
    // was passed. The next tick brings x back while y goes up.
    tick(0.25f);
    EXPECT_FLOAT_EQ(node_->scaleX(), 1.2f * s());
    EXPECT_FLOAT_EQ(node_->scaleY(), s());
    tick(0.25f);
    EXPECT_FLOAT_EQ(node_->scaleX(), s());
    EXPECT_FLOAT_EQ(node_->scaleY(), 1.2f * s());
}

TEST_F(EntryEffects, OnlyTheShakeStopsWhatAlreadyRuns) {
    for (int effect = EffectFromTop; effect <= EffectJelly; ++effect) {
        SCOPED_TRACE(::testing::Message() << "effect " << effect);
        node_->stopAllActions();
        // An endless rotation is already running when the effect starts: a count of 2 means both
        // go on, 1 that the effect stopped the rotation.
        QelImage::applyAction(
            node_, QelRepeatForever::applyRepeatForever(QelRotateBy::applyRotate(1, 90)));
        QelActionEffects::QelEntryAction(node_, 0.5f, effect);
        EXPECT_EQ(node_->numberOfRunningActions(), effect == EffectShake ? 1u : 2u);
    }
}

TEST_F(EntryEffects, NumbersOutsideTheListDoNothing) {
    // A scale of 1.5 differs from s(), so an effect that set the screen scale at the call would
    // show.
    node_->setScale(1.5f);
    for (int effect : {11, 34, -1}) {
        QelActionEffects::QelEntryAction(node_, 0.5f, 0.5f, effect);
        EXPECT_EQ(node_->numberOfRunningActions(), 0u) << effect;
        EXPECT_EQ(node_->position(), (Vec2{100, 200}));
        EXPECT_EQ(node_->scaleX(), 1.5f);
    }
}

}  // namespace
