// Start, middle and end values of each property action, read at exact frames.
#include <functional>
#include <vector>

#include "ActionFixture.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/ScaleActions.h"

namespace engine::testing {
namespace {

using Values = std::vector<float>;

// Drives property actions through a table of timelines and compares the node's values at exact
// frames, at 60 frames a second. The small readers turn a property into a list of floats, so one
// loop can check positions, scales, angles, opacity and colours alike. For each timeline the loop
// resets the shared node, prepares its start values, runs the action and steps from checkpoint to
// checkpoint. The tests after it cover exact end values, two moves at once, when a start position
// is captured, and nodes outside the scene.
Values positionOf(const Node* n) { return {n->position().x, n->position().y}; }
Values scaleOf(const Node* n) { return {n->scaleX(), n->scaleY()}; }
Values rotationOf(const Node* n) { return {n->rotation()}; }
Values opacityOf(const Node* n) { return {float(n->opacity())}; }
Values colorOf(const Node* n) {
    return {float(n->color().r), float(n->color().g), float(n->color().b)};
}

// The order of use is prepare, make, then read at the checkpoints. Checkpoints must be in
// ascending frame order, because the loop steps by the difference between neighbours.
struct Timeline {
    const char* name;
    std::function<void(Node*)> prepare;
    std::function<Action*()> make;
    std::function<Values(const Node*)> read;
    // {frame, expected values}; frame 0 is before any step.
    std::vector<std::pair<int, Values>> checkpoints;
    int lastFrame;  // the frame the action finishes in
};

void none(Node*) {}

// Built on the first call and kept, so the returned reference stays valid.
const std::vector<Timeline>& timelines() {
    static const std::vector<Timeline> cases = {
        {"move to",
         none,
         [] {
             return MoveTo::create(0.5f, {100, 50});
         },
         positionOf,
         {{0, {0, 0}}, {1, {100 / 30.f, 50 / 30.f}}, {15, {50, 25}}, {30, {100, 50}}},
         30},
        {"move by",
         [](Node* n) { n->setPosition(100, 100); },
         [] {
             // Half of (10, -20) added to the start (100, 100) gives (105, 90).
             return MoveBy::create(0.5f, {10, -20});
         },
         positionOf,
         {{15, {105, 90}}, {30, {110, 80}}},
         30},
        // Two hops in 0.4 s: the top of the first hop at a quarter of the way.
        {"jump by",
         none,
         [] {
             // 24 frames make two hops of 12, so frame 12 is a landing at height 0 between the
             // tops at frames 6 and 18.
             return JumpBy::create(0.4f, {80, 0}, 30, 2);
         },
         positionOf,
         {{6, {20, 30}}, {12, {40, 0}}, {18, {60, 30}}, {24, {80, 0}}},
         24},
        {"jump to",
         [](Node* n) { n->setPosition(10, 10); },
         [] {
             // Half-way the straight line from (10, 10) to (90, 50) is at (50, 30); the top of the
             // hop adds 30, giving y 60.
             return JumpTo::create(0.4f, {90, 50}, 30, 1);
         },
         positionOf,
         {{12, {50, 60}}, {24, {90, 50}}},
         24},
        {"bezier by",
         [](Node* n) { n->setPosition(10, 10); },
         [] {
             // Points are relative to the start. At one half the weights are 1/8, 3/8, 3/8 and
             // 1/8, so x is 37.5 + 12.5 = 50 and y is 37.5 + 37.5 = 75; with the start (10, 10)
             // that makes (60, 85).
             return BezierBy::create(0.5f, {{0, 100}, {100, 100}, {100, 0}});
         },
         positionOf,
         {{15, {60, 85}}, {30, {110, 10}}},
         30},
        {"bezier to",
         [](Node* n) { n->setPosition(10, 10); },
         [] {
             // The same curve as above with the start already added to its points, so the
             // checkpoints are equal.
             return BezierTo::create(0.5f, {{10, 110}, {110, 110}, {110, 10}});
         },
         positionOf,
         {{15, {60, 85}}, {30, {110, 10}}},
         30},
        {"scale to per axis",
         none,
         [] { return ScaleTo::create(0.5f, 2, 3); },
         scaleOf,
         {{15, {1.5f, 2}}, {30, {2, 3}}},
         30},
        {"scale by",
         [](Node* n) { n->setScale(2); },
         [] { return ScaleBy::create(0.5f, 2); },
         scaleOf,
         {{15, {3, 3}}, {30, {4, 4}}},
         30},
        {"rotate by",
         [](Node* n) { n->setRotation(10); },
         [] { return RotateBy::create(0.5f, 90); },
         rotationOf,
         {{15, {55}}, {30, {100}}},
         30},
        // 0 → 270 turns back through -45 and ends on the angle asked for.
        {"rotate to the shorter way",
         none,
         [] { return RotateTo::create(0.5f, 270); },
         rotationOf,
         {{15, {-45}}, {30, {270}}},
         30},
        {"rotate to a full turn does not turn",
         none,
         [] { return RotateTo::create(0.5f, 360); },
         rotationOf,
         {{15, {0}}, {29, {0}}, {30, {360}}},
         30},
        {"rotate to across 360",
         [](Node* n) { n->setRotation(350); },
         [] { return RotateTo::create(0.5f, 10); },
         rotationOf,
         {{15, {360}}, {30, {10}}},
         30},
        {"fade to",
         none,
         [] { return FadeTo::create(0.5f, 55); },
         opacityOf,
         {{15, {155}}, {30, {55}}},
         30},
        {"fade out",
         none,
         [] { return FadeOut::create(0.5f); },
         opacityOf,
         {{15, {128}}, {30, {0}}},
         30},
        {"fade in",
         [](Node* n) { n->setOpacity(0); },
         [] { return FadeIn::create(0.5f); },
         opacityOf,
         {{15, {128}}, {30, {255}}},
         30},
        {"tint to",
         none,
         [] {
             // From white, half-way is 127.5, 177.5 and 255. Channels are whole numbers and the
             // expected 128 and 178 demand rounding up; cutting off would give 127 and 177.
             return TintTo::create(0.5f, {0, 100, 255});
         },
         colorOf,
         {{15, {128, 178, 255}}, {30, {0, 100, 255}}},
         30},
        {"place",
         none,
         [] {
             return Place::create({7, 8});
         },
         positionOf,
         {{1, {7, 8}}},
         1},
        {"zero-length move lands at once",
         none,
         [] {
             // With a duration of 0 there is no fraction of the way to compute, so the first frame
             // has to set the target itself.
             return MoveTo::create(0, {5, 6});
         },
         positionOf,
         {{1, {5, 6}}},
         1},
    };
    return cases;
}

class PropertyActions : public ActionFixture {};

TEST_F(PropertyActions, ValuesAtExactFramesAndExactEnd) {
    for (const Timeline& c : timelines()) {
        SCOPED_TRACE(c.name);
        // One node serves all cases. Old actions are stopped before the reset, or they could write
        // over the values set below.
        node_->stopAllActions();
        node_->setPosition(0, 0);
        node_->setScale(1);
        node_->setRotation(0);
        node_->setOpacity(255);
        node_->setColor(kWhite);
        frames(1);
        // Must come before runAction, since the action takes its start values from the node at
        // that moment.
        c.prepare(node_);
        node_->runAction(c.make());
        int frame = 0;
        for (const auto& [at, expected] : c.checkpoints) {
            // A checkpoint at frame 0 steps no frames and so reads the node right after runAction.
            frames(at - frame);
            frame = at;
            const Values got = c.read(node_);
            // Stops here on a length mismatch, because the loop below indexes both lists.
            ASSERT_EQ(got.size(), expected.size());
            for (std::size_t i = 0; i < got.size(); ++i)
                EXPECT_NEAR(got[i], expected[i], 1e-3) << "frame " << at << " value " << i;
        }
        frames(c.lastFrame - frame - 1);
        // A checkpoint on the last frame means the action must already be gone in that very frame,
        // not one later.
        EXPECT_EQ(node_->numberOfRunningActions(), frame >= c.lastFrame ? 0u : 1u);
        frames(1);
        EXPECT_EQ(node_->numberOfRunningActions(), 0u) << "still running after its last frame";
    }
}

TEST_F(PropertyActions, EndValuesAreExactAfterThirtySteps) {
    // Neither the start nor the target is an exact binary fraction, so adding up steps or scaling
    // the difference could miss the target by a last bit.
    node_->setPosition(0.1f, 0.3f);
    Action* move = node_->runAction(MoveTo::create(0.5f, {123.456f, 78.9f}));
    frames(29);
    // The action is only asked while it is still running; after the last frame the node may have
    // let go of it.
    EXPECT_FALSE(move->isDone());
    EXPECT_NE(node_->position(), Vec2(123.456f, 78.9f));
    frames(1);
    EXPECT_EQ(node_->position(), Vec2(123.456f, 78.9f));  // bit for bit, not just near
}

TEST_F(PropertyActions, TwoConcurrentMovesFightAndTheLaterWins) {
    node_->runAction(MoveTo::create(0.5f, {100, 0}));
    node_->runAction(MoveTo::create(0.5f, {0, 100}));
    frames(15);
    // Both moves write the whole position, and the one added later writes last in a frame. So x
    // stays 0 at half time, where adding the two up would give (50, 50).
    EXPECT_NEAR(node_->position().x, 0, 1e-4);
    EXPECT_NEAR(node_->position().y, 50, 1e-4);
    frames(15);
    EXPECT_EQ(node_->position(), Vec2(0, 100));
}

TEST_F(PropertyActions, MoveByStartsFromWhereTheNodeIsWhenItStarts) {
    node_->setPosition(50, 50);
    node_->runAction(MoveBy::create(0.5f, {10, 0}));
    // The move writes its captured start plus the offset, so this change is overwritten: the end
    // is 50 + 10 = 60. A start taken at the first step would end at (10, 0).
    node_->setPosition(0, 0);  // moved after the action captured its start
    frames(30);
    EXPECT_EQ(node_->position(), Vec2(60, 50));
}

TEST_F(PropertyActions, ActionsOfANodeOutsideTheSceneWaitUntilItEnters) {
    Node* loose = Node::create();
    loose->runAction(MoveTo::create(0.5f, {10, 0}));
    // Without a scene these frames do not move the node. The 30 frames after addChild cover the
    // full half second.
    frames(10);
    EXPECT_EQ(loose->position(), Vec2(0, 0));
    scene_->addChild(loose);
    frames(30);
    EXPECT_EQ(loose->position(), Vec2(10, 0));
}

}  // namespace
}  // namespace engine::testing
