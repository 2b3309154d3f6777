#pragma once
// Timers owned by targets: member callbacks with an interval, a repeat count and a first delay,
// plus per-frame updates. Timers fire in the order they were scheduled.
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/Callback.h"

namespace engine {

class Node;

constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

using TimerFunction = std::function<void(float)>;

class Scheduler {
public:
    // Fires first after `delay`, then every `interval` (0 = every frame), repeat + 1 times in all.
    // A key that is already scheduled only gets the new interval.
    void schedule(const CallbackKey& key, TimerFunction function, float interval, unsigned repeat,
                  float delay, bool paused);
    void unschedule(const CallbackKey& key);
    void unscheduleAllFor(const void* target);
    bool isScheduled(const CallbackKey& key) const;

    // Calls node->update(dt) every frame, before timers.
    void scheduleUpdate(Node* node, bool paused);
    void unscheduleUpdate(Node* node);

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // One frame: per-frame updates first, then timers.
    void update(float dt);
    void clear();
    std::size_t timerCount() const;

private:
    struct Timer {
        CallbackKey key;
        TimerFunction function;
        float interval = 0;
        float delay = 0;
        double elapsed = 0;
        unsigned repeat = 0;
        unsigned timesFired = 0;
        bool delayPassed = false;
        bool paused = false;
        bool removed = false;
    };
    struct Update {
        Node* node = nullptr;
        bool paused = false;
        bool removed = false;
    };
    void advance(Timer& timer, float dt);
    Timer* find(const CallbackKey& key);
    const Timer* find(const CallbackKey& key) const;
    void compact();

    std::vector<Timer> timers_;
    std::vector<Timer> added_;  // scheduled while timers run; joined after the frame
    std::vector<Update> updates_;
    bool updating_ = false;
};

}  // namespace engine
