// Touch sets and the back key reach layers top-most first; handlers may change the tree freely.
#include "InputTestSupport.h"
#include "engine/InputDispatcher.h"

using namespace engine;
using namespace input_tests;

namespace {

class LayerDeliveryTest : public InputFixture {
protected:
    // Live objects with nothing pending, and a new empty scene to build on.
    int freshBaseline() {
        // Draining before counting keeps unowned leftovers of SetUp out of the number. The new
        // scene is made after the count, so it has to be gone too when a test compares again.
        AutoreleasePool::drain();
        const int live = Object::liveCount();
        scene_ = Scene::create();
        return live;
    }
};

TEST_F(LayerDeliveryTest, EveryTouchEnabledLayerGetsEachPhaseTopMostFirst) {
    scene_->addChild(RecordingLayer::create(journal_, "low"), 0);
    scene_->addChild(RecordingLayer::create(journal_, "high"), 3);
    // At z 9 this layer would be first in every phase if it listened. With touches off it must
    // stay out of the journal without blocking the layers below it.
    RecordingLayer* deaf = RecordingLayer::create(journal_, "deaf");
    deaf->setTouchEnabled(false);
    scene_->addChild(deaf, 9);
    run();
    touch(TouchPhase::Began, 10, 20, 4);
    touch(TouchPhase::Moved, 30, 40, 4);
    touch(TouchPhase::Ended, 50, 60, 4);
    // A second touch under another id, because one touch finishes with either Ended or Cancelled
    // and both are checked.
    touch(TouchPhase::Began, 1, 2, 7);
    touch(TouchPhase::Cancelled, 3, 4, 7);
    EXPECT_EQ(journal_, (Journal{"high began #4@10,20", "low began #4@10,20", "high moved #4@30,40",
                                 "low moved #4@30,40", "high ended #4@50,60", "low ended #4@50,60",
                                 "high began #7@1,2", "low began #7@1,2", "high cancelled #7@3,4",
                                 "low cancelled #7@3,4"}));
}

TEST_F(LayerDeliveryTest, TouchKeepsItsStartAndPreviousLocation) {
    struct Watcher : Layer {
        Vec2 start, previous, now;
        void touchesMoved(const TouchSet& t) override {
            // The start location is in view coordinates, so it is converted to window points
            // before being compared; the other two locations are compared as they come.
            start = Director::instance().convertToGL(t[0]->startLocationInView());
            previous = t[0]->previousLocation();
            now = t[0]->location();
        }
    };
    auto* watcher = makeAutoreleased<Watcher>();
    watcher->setTouchEnabled(true);
    scene_->addChild(watcher);
    run();
    touch(TouchPhase::Began, 10, 10);
    touch(TouchPhase::Moved, 20, 30);
    // A second move is needed to tell the values apart: after the first, start and previous would
    // both be (10, 10). Now previous must be (20, 30), the last move and not the beginning.
    touch(TouchPhase::Moved, 40, 50);
    EXPECT_EQ(watcher->start, (Vec2{10, 10}));
    EXPECT_EQ(watcher->previous, (Vec2{20, 30}));
    EXPECT_EQ(watcher->now, (Vec2{40, 50}));
}

TEST_F(LayerDeliveryTest, BackKeyGoesToKeyEnabledLayersTopMostFirst) {
    RecordingLayer* a = RecordingLayer::create(journal_, "a");
    RecordingLayer* b = RecordingLayer::create(journal_, "b");
    RecordingLayer* c = RecordingLayer::create(journal_, "c");
    a->setKeypadEnabled(true);
    // b never enables the key and so stays silent, yet its child c must still be reached. With
    // equal z, b and its subtree lie above a because b was added later, hence c before a.
    c->setKeypadEnabled(true);
    scene_->addChild(a);
    scene_->addChild(b);
    b->addChild(c);
    run();
    backKey();
    EXPECT_EQ(journal_, (Journal{"c back", "a back"}));
}

TEST_F(LayerDeliveryTest, NothingIsDeliveredWhileATransitionRuns) {
    // Reports a transition for as long as it lives, so the test need not catch a timed one
    // halfway.
    struct Transition : Scene {
        bool isTransition() const override { return true; }
    };
    auto* transition = makeAutoreleased<Transition>();
    transition->addChild(RecordingLayer::create(journal_, "inside"));
    RecordingLayer* keys = RecordingLayer::create(journal_, "keys");
    keys->setKeypadEnabled(true);
    transition->addChild(keys);
    director().runWithScene(transition);
    frames(1);
    // Without this check, an empty journal could come from a scene that was not taken for a
    // transition at all.
    ASSERT_TRUE(director().inTransition());
    // Straight through the dispatcher too, not only through the director's queue.
    InputDispatcher& dispatcher = InputDispatcher::instance();
    dispatcher.dispatch(transition, {InputEvent::Kind::Touch, TouchPhase::Began, 0, {5, 5}});
    dispatcher.dispatch(transition, {InputEvent::Kind::Touch, TouchPhase::Ended, 0, {5, 5}});
    dispatcher.dispatch(transition, {InputEvent::Kind::BackKey, TouchPhase::Began, 0, {}});
    // The same input again by the usual road: queued in view pixels, then handled in a frame.
    tap(5, 5);
    backKey();
    EXPECT_TRUE(journal_.empty());
}

// A touch that begins on one screen and ends on the next goes nowhere and leaks nothing.
TEST_F(LayerDeliveryTest, TouchSpanningASceneChangeIsForgotten) {
    const int before = freshBaseline();
    {
        // The inner block lets go of the target before the objects are counted; a reference held
        // to the end of the test would show up as a leak.
        auto target = ButtonTarget::create();
        addButton(scene_, 100, 100, target.get());
        scene_->addChild(RecordingLayer::create(journal_, "old"));
        run();
        touch(TouchPhase::Began, 100, 100);     // claimed by the old screen's button
        touch(TouchPhase::Began, 250, 250, 1);  // seen by the old screen's layer
        Scene* next = Scene::create();
        next->addChild(RecordingLayer::create(journal_, "new"));
        director().replaceScene(next);
        // Both fingers are still down while the new screen takes over, so the events below belong
        // to touches it never saw begin.
        frames(2);
        touch(TouchPhase::Moved, 101, 101);
        touch(TouchPhase::Ended, 100, 100);
        touch(TouchPhase::Ended, 250, 250, 1);
        EXPECT_TRUE(target->presses.empty());
        // Touch 0 is missing because the button claimed it. Touch 1 shows only its beginning:
        // neither the old layer nor the new one hears how it ends.
        EXPECT_EQ(journal_, (Journal{"old began #1@250,250"}));
    }
    // The director still holds the last scene, which has to be let go before the count can match.
    director().reset();
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(LayerDeliveryTest, HandlersMayReshapeTheTreeWhileTouchesAreDelivered) {
    struct Remover : Layer {
        Node* victim = nullptr;
        int calls = 0;
        void touchesBegan(const TouchSet&) override {
            ++calls;
            // The pointer is cleared before the removal, which may destroy the layer, so a further
            // call could not use it again.
            if (victim) std::exchange(victim, nullptr)->removeFromParent();
            Director::instance().replaceScene(Scene::create());
        }
    };
    auto* remover = makeAutoreleased<Remover>();
    RefPtr<Remover> keep(remover);  // its screen is replaced under it
    remover->setTouchEnabled(true);
    RecordingLayer* below = RecordingLayer::create(journal_, "below");
    remover->victim = below;
    scene_->addChild(below, 0);
    // z 1 puts the remover over its victim, so it is called first and the victim is removed while
    // its own turn is still to come.
    scene_->addChild(remover, 1);
    run();
    touch(TouchPhase::Began, 10, 10);
    EXPECT_EQ(remover->calls, 1);
    EXPECT_TRUE(journal_.empty()) << "a layer removed before its turn is skipped";
}

TEST_F(LayerDeliveryTest, ButtonCallbackMayRemoveItsOwnMenuAndReplaceTheScene) {
    struct Owner : Layer {
        int presses = 0;
        void pressed(Object* sender) {
            ++presses;
            // The sender is the item and its parent the menu, so the menu leaves the tree while
            // the item's own callback is still running.
            static_cast<Node*>(sender)->parent()->removeFromParent();
            Director::instance().replaceScene(Scene::create());
        }
    };
    const int before = freshBaseline();
    {
        auto* owner = makeAutoreleased<Owner>();
        // Keeps the owner readable after its scene is replaced. It goes at the end of the block,
        // before the live objects are counted.
        RefPtr<Owner> keep(owner);
        Menu* menu =
            Menu::create(MenuItem::create("normal.png", "selected.png", owner, &Owner::pressed));
        menu->setPosition(100, 100);
        owner->addChild(menu);
        scene_->addChild(owner);
        run();
        tap(100, 100);
        frames(2);
        EXPECT_EQ(owner->presses, 1);
    }
    director().reset();
    EXPECT_EQ(Object::liveCount(), before) << "an owner holding its own buttons is no cycle";
}

}  // namespace

namespace {

TEST_F(LayerDeliveryTest, ScreenWhoseButtonsTargetItsLayerIsReleasedWhenReplaced) {
    const int before = freshBaseline();
    // Made without create(), so the journal pointer stays null and touches stay off; this test
    // sends no input.
    auto* owner = makeAutoreleased<RecordingLayer>();
    // The owner holds the menu, the menu the item, and the item's target is the owner again. No
    // callback takes the menu out here, so the ring is still closed when the scene is replaced,
    // and the final count shows whether it outlives its screen. The callback captures nothing, so
    // it adds no reference of its own.
    owner->addChild(
        Menu::create(MenuItem::create("normal.png", "selected.png", owner, [](Object*) {})));
    scene_->addChild(owner);
    run();
    director().replaceScene(Scene::create());
    frames(2);
    director().reset();
    EXPECT_EQ(Object::liveCount(), before);
}

}  // namespace
