// Sound ids, timers on a screen's member callbacks, and scene changes with and without transitions.
#include "QelNavigation.h"
#include "QelSound.h"
#include "QelTimer.h"
#include "ToolkitFixture.h"
#include "engine/AudioEngine.h"

namespace {

using namespace engine;
using toolkit_test::ScreenLayer;
using toolkit_test::ToolkitFixture;

// Covers three services a screen uses: sound effect ids, timers that call the screen's member
// functions, and scene changes. Timer tests schedule a member of the fixture's screen, step a
// known number of frames and compare its counters. Navigation tests hand over a new scene and ask
// the director which scene runs and whether a transition is still under way. Teardown resets the
// sound state, which is shared between tests.
class SoundTimerNavigation : public ToolkitFixture {
protected:
    // The engine and the effects volume outlive a single test, so both are put back here. This
    // comes before the base class, whose teardown counts the live objects.
    void TearDown() override {
        AudioEngine::instance().shutdown();
        QelSound::applyEffectsVolume(1);
        ToolkitFixture::TearDown();
    }
    Scene* nextScene() {
        Scene* scene = Scene::create();
        scene->setName("Next");
        return scene;
    }
};

TEST_F(SoundTimerNavigation, SilentEffectsStillGetFreshIds) {
    QelSound::applyEffectsVolume(0);
    EXPECT_EQ(QelSound::fetchEffectsVolume(), 0);
    // With the volume at zero even a file that does not exist gets an id, so callers can keep and
    // stop it as usual.
    const unsigned first = QelSound::playEffect("missing.m4a");
    const unsigned second = QelSound::playEffect("missing.m4a", true);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    QelSound::stopEffect(first);
    QelSound::stopEffect(12345);  // unknown ids are ignored
}

struct TimerCase {
    const char* form;
    std::function<void(ScreenLayer*)> schedule;
    int framesRun;
    int expectedCalls;
};

TEST_F(SoundTimerNavigation, TimerFormsCallTheMemberAsScheduled) {
    // An interval of 0.1 s is six frames, so 31 frames give calls near frames 6, 12, 18, 24 and
    // 30, with one to spare for rounding. A repeat of 2 means two more calls after the first,
    // three in all. In the last row a leftover per-frame timer would add 31 calls.
    const std::vector<TimerCase> cases = {
        {"every frame", [](ScreenLayer* l) { QelTimer::QelSchedule(l, &ScreenLayer::tick); }, 10,
         10},
        {"interval", [](ScreenLayer* l) { QelTimer::QelSchedule(l, &ScreenLayer::tick, 0.1f); }, 31,
         5},
        {"repeat and delay",
         [](ScreenLayer* l) { QelTimer::QelSchedule(l, &ScreenLayer::tick, 0.1f, 2, 0.5f); }, 120,
         3},
        {"forever after a delay",
         [](ScreenLayer* l) {
             QelTimer::QelSchedule(l, &ScreenLayer::tick, 0, kRepeatForever, 0.5f);
         },
         40, 11},  // frames 30 to 40
        {"once", [](ScreenLayer* l) { QelTimer::QelScheduleOnce(l, &ScreenLayer::tick, 0.25f); },
         60, 1},
        {"rescheduled: only the new interval",
         [](ScreenLayer* l) {
             QelTimer::QelSchedule(l, &ScreenLayer::tick);
             QelTimer::QelSchedule(l, &ScreenLayer::tick, 0.5f);
         },
         31, 1},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.form);
        screen_->ticks = 0;
        c.schedule(screen_);
        frames(c.framesRun);
        EXPECT_EQ(screen_->ticks, c.expectedCalls);
        // The screen is shared by the cases, so an endless timer left running would count into the
        // next one.
        QelTimer::QelUnscheduleAllSelectors(screen_);
    }
}

TEST_F(SoundTimerNavigation, UnschedulingWhatIsNotScheduledLeavesOtherTimersAlone) {
    QelTimer::QelSchedule(screen_, &ScreenLayer::other);
    // The member was never scheduled; the call must neither fail nor take the other timer with it.
    QelTimer::QelUnschedule(screen_, &ScreenLayer::tick);
    frames(3);
    EXPECT_EQ(screen_->others, 3);
    EXPECT_EQ(screen_->ticks, 0);
    QelTimer::QelUnschedule(screen_, &ScreenLayer::other);
    frames(3);
    EXPECT_EQ(screen_->others, 3);
}

TEST_F(SoundTimerNavigation, PausingFreezesTimersAndUpdatesTogether) {
    QelTimer::QelSchedule(screen_, &ScreenLayer::tick);
    QelTimer::QelScheduleUpdate(screen_);
    frames(2);
    QelTimer::QelPauseSchedulerAndActions(screen_);
    frames(5);
    EXPECT_EQ(screen_->ticks, 2);
    EXPECT_EQ(screen_->updates, 2);
    QelTimer::QelResumeSchedulerAndActions(screen_);
    QelTimer::QelUnscheduleUpdate(screen_);
    frames(2);
    // The five paused frames are not made up for: 2 + 2 = 4.
    EXPECT_EQ(screen_->ticks, 4);
    EXPECT_EQ(screen_->updates, 2);
    // A direct call, which works although updates are no longer scheduled.
    QelTimer::QelUpdate(screen_, 0.5f);
    EXPECT_EQ(screen_->updates, 3);
}

TEST_F(SoundTimerNavigation, TransitionsOutsideTheCatalogueChangeNothing) {
    for (int transition : {34, -1, 1000}) {
        QelNavigation::presentView(nextScene(), transition, 0.5f);
        // 40 frames outlast the 0.5 s asked for, so a transition that did start would have
        // replaced the scene by now.
        frames(40);
        EXPECT_EQ(director().runningScene(), scene_) << transition;
        EXPECT_FALSE(director().inTransition());
    }
}

TEST_F(SoundTimerNavigation, VerticalWipeTakesItsDuration) {
    Scene* next = nextScene();
    QelNavigation::presentView(next, ProgressVertical, 0.5f);
    frames(1);
    EXPECT_TRUE(director().inTransition());
    EXPECT_TRUE(next->isRunning());
    // 28 frames so far are 0.467 s, still inside the wipe; the next four bring it to 0.533 s.
    frames(27);  // 0.47 s
    EXPECT_TRUE(director().inTransition());
    frames(4);
    EXPECT_FALSE(director().inTransition());
    EXPECT_EQ(director().runningScene(), next);
}

TEST_F(SoundTimerNavigation, PresentWithoutTransitionSwitchesInTheSameFrame) {
    // Keeps the old scene alive past the switch, so that its state can still be read at the end.
    RefPtr<Scene> old(scene_);
    Scene* next = nextScene();
    QelNavigation::presentView(next);
    frames(1);
    EXPECT_EQ(director().runningScene(), next);
    EXPECT_FALSE(old->isRunning());
}

}  // namespace
