/*
 * Pins down the exact frame in which timers and posted work run. A Ticker in the running scene
 * writes down the frame number at each call, and the tests subtract the number noted when they
 * scheduled it. Frames last 1/60 s, so 0.05 s is 3 frames and 0.5 s is 30.
 */
#include <gtest/gtest.h>

#include "HeadlessFixture.h"
#include "engine/Director.h"
#include "engine/InputDispatcher.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

class Ticker : public Layer {
public:
    std::vector<unsigned long> fired;  // frame numbers
    std::vector<float> elapsed;
    void tick(float dt) {
        fired.push_back(frameClock().frames);
        elapsed.push_back(dt);
    }
    // Removes its own timer while the scheduler is in the middle of calling it.
    void tickOnceThenStop(float dt) {
        tick(dt);
        unschedule(&Ticker::tickOnceThenStop);
    }
    void other(float) {}
    // Work posted from a touch, as a refused HTTP request posts its answer.
    void keyBackClicked() override {
        // Notes the frame in which the posted work runs, not the one that delivers the key. The
        // work uses this object, which must live until then.
        Director::instance().post([this] { fired.push_back(frameClock().frames); });
    }
};

class SchedulerTest : public testing_support::HeadlessFixture {
protected:
    // Owned by the scene, not by the test: valid while that scene is kept.
    Ticker* ticker = nullptr;
    void SetUp() override {
        HeadlessFixture::SetUp();
        Scene* scene = Scene::create();
        ticker = makeAutoreleased<Ticker>();
        scene->addChild(ticker);
        director().runWithScene(scene);
        frames(1);  // the scene enters at step 4 of frame 1
    }
};

TEST_F(SchedulerTest, IntervalRepeatAndDelayDecideTheFramesATimerFiresIn) {
    struct Case {
        const char* name;
        float interval;
        unsigned repeat;
        float delay;
        std::vector<unsigned long> expected;  // frames after the schedule
    };
    // Without a delay the first call comes after one whole interval; with one it comes when the
    // delay ends, so 0.05 s and then 1/30 s give frames 3 and 5. The repeat number counts the
    // calls after the first.
    const Case cases[] = {
        {"every frame", 0, kRepeatForever, 0, {1, 2, 3, 4, 5, 6}},
        {"every 0.05 s", 0.05f, kRepeatForever, 0, {3, 6}},
        {"repeat 2 = three calls", 0, 2, 0, {1, 2, 3}},
        {"delay then interval", 1.0f / 30, kRepeatForever, 0.05f, {3, 5}},
        {"once after 0.1 s", 0, 0, 0.1f, {6}},
    };
    for (const Case& c : cases) {
        ticker->fired.clear();
        const unsigned long start = engine::frameClock().frames;
        ticker->schedule(&Ticker::tick, c.interval, c.repeat, c.delay);
        frames(6);
        // The ticker is shared by all rows, and a timer left over would only have its settings
        // changed by the next schedule.
        ticker->unschedule(&Ticker::tick);
        std::vector<unsigned long> relative;
        for (auto f : ticker->fired) relative.push_back(f - start);
        EXPECT_EQ(relative, c.expected) << c.name;
    }
}

TEST_F(SchedulerTest, HalfSecondOnceFiresExactlyAtFrameThirty) {
    const unsigned long start = engine::frameClock().frames;
    ticker->scheduleOnce(&Ticker::tick, 0.5f);
    // Ten frames more than needed, so that a second call would show.
    frames(40);
    ASSERT_EQ(ticker->fired.size(), 1u);
    EXPECT_EQ(ticker->fired[0] - start, 30u);
}

TEST_F(SchedulerTest, ReschedulingChangesTheIntervalInsteadOfAddingATimer) {
    ticker->schedule(&Ticker::tick, 0);
    ticker->schedule(&Ticker::tick, 0.05f);
    EXPECT_EQ(director().scheduler().timerCount(), 1u);
    // Calls at frames 3 and 6 only; the first, every-frame timer would have made six.
    frames(6);
    EXPECT_EQ(ticker->fired.size(), 2u);
}

TEST_F(SchedulerTest, UnschedulingInsideItsOwnCallbackAndUnknownCallbacksAreSafe) {
    ticker->unschedule(&Ticker::other);  // never scheduled
    ticker->schedule(&Ticker::tickOnceThenStop, 0);
    frames(5);
    EXPECT_EQ(ticker->fired.size(), 1u);
    EXPECT_EQ(director().scheduler().timerCount(), 0u);
}

TEST_F(SchedulerTest, NothingFiresWhileTheNodeIsNotRunning) {
    Ticker* loose = makeAutoreleased<Ticker>();
    // No parent holds this node yet, and the pool would free it during the frames below.
    loose->retain();
    loose->scheduleOnce(&Ticker::tick, 0.05f);  // counts only from when it enters
    // More than three times the delay passes without counting.
    frames(10);
    EXPECT_TRUE(loose->fired.empty());
    director().runningScene()->addChild(loose);
    frames(2);
    EXPECT_TRUE(loose->fired.empty());
    frames(1);
    EXPECT_EQ(loose->fired.size(), 1u);
    ticker->schedule(&Ticker::tick, 0);
    ticker->pause();
    frames(3);
    EXPECT_TRUE(ticker->fired.empty());
    ticker->resume();
    // One call only: the three frames missed during the pause are not made up.
    frames(1);
    EXPECT_EQ(ticker->fired.size(), 1u);
    loose->release();
}

// Work posted while a frame delivers its input runs at step 1 of the next frame, not the same one.
TEST_F(SchedulerTest, WorkPostedFromInputWaitsForTheNextFrame) {
    ticker->setKeypadEnabled(true);
    InputEvent back;
    back.kind = InputEvent::Kind::BackKey;
    InputDispatcher::instance().queueInput(back);
    const unsigned long start = engine::frameClock().frames;
    frames(1);
    EXPECT_TRUE(ticker->fired.empty());
    frames(1);
    // Frame start + 1 delivers the key and posts the work; frame start + 2 runs it.
    EXPECT_EQ(ticker->fired, std::vector<unsigned long>{start + 2});
}

}  // namespace
