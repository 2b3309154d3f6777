// Sequences, spawns, repeats, call-backs and reverses, on the frame grid of the game.
#include <string>
#include <vector>

#include "ActionFixture.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

namespace engine::testing {
namespace {

// Writes down each call with the frame it came in.
class Recorder : public Node {
public:
    // The result belongs to the autorelease pool, so whoever keeps it past a drain must retain it.
    static Recorder* create() {
        auto* r = new Recorder;
        r->autorelease();
        return r;
    }
    // An entry reads like "b@15": the label, then the number of the frame it came in.
    void mark(const std::string& what) { calls.push_back(what + "@" + std::to_string(frame)); }
    void plain() { mark("plain"); }
    void withNode(Node* n) { mark(n->name()); }
    // The pointer must lead to a std::string that is still alive when the action runs; the cast
    // cannot check that.
    void withData(Node* n, void* data) { mark(n->name() + ":" + *static_cast<std::string*>(data)); }
    void withObject(Object* o) { mark(static_cast<Node*>(o)->name()); }

    std::vector<std::string> calls;
    int frame = 0;
};

// Adds a recorder and a frame counter to the running scene, so that tests can compare both the
// order of calls and the frame they came in. The recorder never joins the scene; the fixture's own
// reference keeps it alive.
class CompositeActions : public ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        recorder_ = Recorder::create();
        recorder_->retain();
        node_->setName("runner");
        // Empties the pool before the test starts. Otherwise the recorder's pending release would
        // come in the middle of a test and disturb those that compare reference counts.
        AutoreleasePool::drain();
    }
    void TearDown() override {
        // Has to come before the base class, which compares the number of live objects with that
        // at the start.
        recorder_->release();
        ActionFixture::TearDown();
    }
    void framesCounted(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted up before the step, so calls made during the first step are marked with
            // frame 1.
            ++recorder_->frame;
            frames(1);
        }
    }
    CallFunc* mark(const std::string& what) {
        // A local copy lets the lambda hold the recorder itself rather than the fixture. It is a
        // plain pointer, so it adds no reference.
        Recorder* r = recorder_;
        return CallFunc::create([r, what] { r->mark(what); });
    }
    Recorder* recorder_ = nullptr;
};

TEST_F(CompositeActions, InstantActionsRunInTheFrameTheirTurnComes) {
    node_->runAction(
        Sequence::create({mark("a"), DelayTime::create(0.25f), mark("b"), mark("c"),
                          MoveBy::create(0.25f, {10, 0}), mark("d"), Hide::create(), mark("e")}));
    // A quarter of a second is 15 frames, and the frame that runs "a" already counts towards the
    // delay. After 14 frames nothing further may have run.
    framesCounted(14);
    EXPECT_EQ(recorder_->calls, (std::vector<std::string>{"a@1"}));
    framesCounted(1);
    EXPECT_EQ(recorder_->calls, (std::vector<std::string>{"a@1", "b@15", "c@15"}));
    framesCounted(14);
    EXPECT_TRUE(node_->isVisible());
    // The move takes frames 16 to 30, and everything instant behind it follows in the frame where
    // it ends, up to the end of the sequence.
    framesCounted(1);
    EXPECT_EQ(recorder_->calls, (std::vector<std::string>{"a@1", "b@15", "c@15", "d@30", "e@30"}));
    EXPECT_EQ(node_->position(), Vec2(10, 0));
    EXPECT_FALSE(node_->isVisible());
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(CompositeActions, NestedSequencesKeepTheFrameGrid) {
    // Each move ends on its own frame and the next starts counting from there.
    node_->runAction(Sequence::create({
        Sequence::create({MoveBy::create(0.25f, {10, 0}), mark("inner")}),
        Sequence::create({mark("second"), MoveBy::create(0.25f, {0, 10})}),
        mark("end"),
    }));
    // The second sequence starts in the frame where the first one ends, so "second" shares frame
    // 15 with "inner". Its move still gets 15 whole frames and ends at frame 30.
    framesCounted(15);
    EXPECT_EQ(node_->position(), Vec2(10, 0));
    EXPECT_EQ(recorder_->calls, (std::vector<std::string>{"inner@15", "second@15"}));
    framesCounted(15);
    EXPECT_EQ(node_->position(), Vec2(10, 10));
    EXPECT_EQ(recorder_->calls.back(), "end@30");
}

TEST_F(CompositeActions, SpawnRunsTogetherAndLastsAsLongAsTheLongest) {
    node_->runAction(Sequence::create(
        {Spawn::create({MoveTo::create(0.5f, {30, 0}), ScaleTo::create(0.25f, 2), mark("now")}),
         mark("after")}));
    // Halfway through, the scaling of 0.25 s is complete while the move has covered 15 of its 30
    // units. "after" has to wait for the move.
    framesCounted(15);
    EXPECT_EQ(node_->scale(), 2);
    EXPECT_NEAR(node_->position().x, 15, 1e-4);
    EXPECT_EQ(recorder_->calls, (std::vector<std::string>{"now@1"}));
    framesCounted(15);
    EXPECT_EQ(node_->position(), Vec2(30, 0));
    EXPECT_EQ(recorder_->calls.back(), "after@30");
}

TEST_F(CompositeActions, CallBacksGetTheirArgumentsAndKeepTheirTargetsAlive) {
    std::string data = "payload";
    Node* object = Node::create();
    object->setName("object");
    // Taken before any call-back is made, to measure what the actions add.
    const int before = recorder_->referenceCount();
    node_->runAction(Sequence::create({
        CallFunc::create(recorder_, &Recorder::plain),
        CallFuncN::create(recorder_, &Recorder::withNode),
        CallFuncND::create(recorder_, &Recorder::withData, &data),
        CallFuncO::create(recorder_, &Recorder::withObject, object),
        CallFuncN::create([this](Node* n) { recorder_->mark("lambda:" + n->name()); }),
    }));
    // Four call-backs are bound to the recorder and hold one reference each. The lambda reaches it
    // through the fixture and adds none.
    EXPECT_EQ(recorder_->referenceCount(), before + 4);
    framesCounted(1);
    EXPECT_EQ(recorder_->calls, (std::vector<std::string>{"plain@1", "runner@1", "runner:payload@1",
                                                          "object@1", "lambda:runner@1"}));
    // The finished sequence has been freed and has given its references back.
    EXPECT_EQ(recorder_->referenceCount(), before);
}

TEST_F(CompositeActions, RepeatCountsAndForever) {
    node_->runAction(
        Repeat::create(Sequence::create({MoveBy::create(0.1f, {1, 0}), mark("r")}), 3));
    Node* spinner = Node::create();
    scene_->addChild(spinner);
    spinner->runAction(RepeatForever::create(RotateBy::create(0.5f, 360)));
    // One round of the repeated sequence is 0.1 s, or six frames, so its marks fall on frames 6,
    // 12 and 18.
    framesCounted(6);
    EXPECT_EQ(recorder_->calls, (std::vector<std::string>{"r@6"}));
    EXPECT_FLOAT_EQ(node_->position().x, 1);
    framesCounted(12);
    EXPECT_EQ(recorder_->calls, (std::vector<std::string>{"r@6", "r@12", "r@18"}));
    EXPECT_FLOAT_EQ(node_->position().x, 3);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
    // 6 + 12 + 72 = 90 frames. At 360 degrees per half second that is 1080, and the angle keeps
    // growing instead of starting again at 360.
    framesCounted(72);  // 1.5 s: three whole turns
    EXPECT_NEAR(spinner->rotation(), 1080, 1e-2);
    EXPECT_EQ(spinner->numberOfRunningActions(), 1u);
    framesCounted(15);
    EXPECT_NEAR(spinner->rotation(), 1260, 1e-2);
}

TEST_F(CompositeActions, RepeatedInstantActionsAllRunInOneFrame) {
    node_->runAction(Repeat::create(mark("x"), 4));
    Node* ticker = Node::create();
    scene_->addChild(ticker);
    // An endless repeat of something that takes no time must yield after one round per frame;
    // otherwise the step would never return. The counted repeat above does its four rounds at
    // once.
    ticker->runAction(RepeatForever::create(Sequence::create({mark("t")})));
    framesCounted(2);
    EXPECT_EQ(std::count(recorder_->calls.begin(), recorder_->calls.end(), "x@1"), 4);
    EXPECT_EQ(std::count(recorder_->calls.begin(), recorder_->calls.end(), "t@1"), 1);
    EXPECT_EQ(std::count(recorder_->calls.begin(), recorder_->calls.end(), "t@2"), 1);
}

TEST_F(CompositeActions, ReversePlaysBackToTheStart) {
    node_->setPosition(5, 5);
    // Five parts of 0.25 s take 75 frames. From (5, 5) the move, the jump and the curve add 20 + 0
    // + 15 to x and 10 + 8 + 0 to y, which ends at (40, 23).
    Sequence* there = Sequence::create(
        {MoveBy::create(0.25f, {20, 10}), ScaleBy::create(0.25f, 2), RotateBy::create(0.25f, 30),
         JumpBy::create(0.25f, {0, 8}, 5, 1), BezierBy::create(0.25f, {{5, 5}, {10, 5}, {15, 0}})});
    Sequence* back = there->reverse();
    ASSERT_NE(back, nullptr);
    // The reversed sequence undoes the parts from last to first, starting where the forward one
    // stopped, so the two have to run in this order.
    node_->runAction(Sequence::create({there, back}));
    framesCounted(75);
    EXPECT_NEAR(node_->position().x, 40, 1e-3);
    EXPECT_NEAR(node_->position().y, 23, 1e-3);
    framesCounted(75);
    EXPECT_NEAR(node_->position().x, 5, 1e-3);
    EXPECT_NEAR(node_->position().y, 5, 1e-3);
    EXPECT_NEAR(node_->scale(), 1, 1e-5);
    EXPECT_NEAR(node_->rotation(), 0, 1e-4);
}

TEST_F(CompositeActions, ReverseIsNullWhereNotDefined) {
    // A move to a fixed point does not know where it came from, so it has no reverse. One such
    // part leaves a whole sequence without one.
    EXPECT_EQ(MoveTo::create(1, {})->reverse(), nullptr);
    EXPECT_EQ(Sequence::create({MoveBy::create(1, {1, 1}), MoveTo::create(1, {})})->reverse(),
              nullptr);
    EXPECT_NE(EaseBackIn::create(MoveBy::create(1, {1, 1}))->reverse(), nullptr);
    // Played backwards, an easing that pulls back at the start becomes one that overshoots at the
    // end.
    EXPECT_EQ(EaseBackIn::create(MoveBy::create(1, {1, 1}))->reverse()->curve(),
              EaseCurve::BackOut);
}

TEST_F(CompositeActions, CloneRunsAfreshBesideTheOriginal) {
    Sequence* original = Sequence::create({MoveBy::create(0.25f, {10, 0}), mark("done")});
    Node* other = Node::create();
    scene_->addChild(other);
    node_->runAction(original);
    // The copy is taken after the original was started, yet it keeps its own target and progress.
    // Both mark the same recorder, hence two entries in frame 15.
    other->runAction(original->clone());
    framesCounted(15);
    EXPECT_EQ(node_->position(), Vec2(10, 0));
    EXPECT_EQ(other->position(), Vec2(10, 0));
    EXPECT_EQ(recorder_->calls, (std::vector<std::string>{"done@15", "done@15"}));
}

TEST_F(CompositeActions, StoppingAllInsideACallBackRunsNothingMore) {
    Node* n = node_;
    auto stopAll = [n] { n->stopAllActions(); };
    // Flat, nested in a spawn, inside a repeat and inside an easing: nothing after the stop runs.
    node_->runAction(Sequence::create({mark("a"), CallFunc::create(stopAll), mark("never")}));
    node_->runAction(Spawn::create({Sequence::create({CallFunc::create(stopAll), mark("never")}),
                                    MoveBy::create(1, {50, 0})}));
    node_->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create(stopAll), mark("never")})));
    node_->runAction(Repeat::create(Sequence::create({mark("b"), CallFunc::create(stopAll)}), 5));
    framesCounted(1);
    // The first sequence stops everything on the node, including the three actions added after it,
    // so not even "b" appears in this frame.
    EXPECT_EQ(recorder_->calls, (std::vector<std::string>{"a@1"}));
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
    // Long enough for the delay of 0.1 s in the third action to have run out, had it survived.
    framesCounted(30);
    EXPECT_EQ(recorder_->calls, (std::vector<std::string>{"a@1"}));
    EXPECT_EQ(node_->position(), Vec2(0, 0));
}

TEST_F(CompositeActions, StoppingItselfOrRemovingTheNodeInsideACallBackIsSafe) {
    Node* n = node_;
    // Holds the child after it removes itself from the scene, so that its parent can still be read
    // at the end.
    RefPtr<Node> child(Node::create());
    scene_->addChild(child.get());
    child->runAction(Sequence::create(
        {CallFuncN::create([](Node* self) { self->removeFromParent(); }), mark("gone")}));
    // The call-back has to name the action it belongs to, which is known once runAction returns.
    // It captures the variable by reference and reads it later, when the first frame runs.
    Action* self = nullptr;
    self = node_->runAction(Sequence::create(
        {mark("one"), CallFunc::create([n, &self] { n->stopAction(self); }), mark("two")}));
    // Stopping one action must leave its neighbour on the same node alone: 0.05 s is three frames,
    // so "other" comes at frame 3.
    node_->runAction(Sequence::create({DelayTime::create(0.05f), mark("other")}));
    framesCounted(3);
    EXPECT_EQ(recorder_->calls, (std::vector<std::string>{"one@1", "other@3"}));
    EXPECT_EQ(child->parent(), nullptr);
}

}  // namespace
}  // namespace engine::testing
