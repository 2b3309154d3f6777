/*
 * Runs per-frame updates and then keyed timers, once per call of update. Callbacks may change the
 * lists while these are walked: removal only sets a flag, and new timers wait in added_. The
 * compact at the end of update erases what is flagged and moves the waiting timers over. Targets
 * are held by address and not retained, so they must be unscheduled before they die.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine {

namespace {
// Frame steps of 1/60 s do not add up exactly in binary; a timer due "now" must fire now.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Scheduler::Timer* Scheduler::find(const CallbackKey& key) {
    for (auto* list : {&timers_, &added_})
        for (Timer& t : *list)
            if (!t.removed && t.key == key) return &t;
    return nullptr;
}

const Scheduler::Timer* Scheduler::find(const CallbackKey& key) const {
    return const_cast<Scheduler*>(this)->find(key);
}

void Scheduler::schedule(const CallbackKey& key, TimerFunction function, float interval,
                         unsigned repeat, float delay, bool paused) {
    // A key that is already live only gets the new interval; its function, repeat count, delay,
    // pause state and elapsed time stay.
    if (Timer* existing = find(key)) {
        existing->interval = interval;
        return;
    }
    // During an update the timer goes to added_, since growing timers_ could move the timer whose
    // callback is running. It starts counting in the next update.
    Timer timer;
    timer.key = key;
    timer.function = std::move(function);
    timer.interval = std::max(0.0f, interval);
    timer.delay = std::max(0.0f, delay);
    timer.repeat = repeat;
    timer.paused = paused;
    (updating_ ? added_ : timers_).push_back(std::move(timer));
}

void Scheduler::unschedule(const CallbackKey& key) {
    if (Timer* t = find(key)) t->removed = true;
    if (!updating_) compact();
}

void Scheduler::unscheduleAllFor(const void* target) {
    for (auto* list : {&timers_, &added_})
        for (Timer& t : *list)
            if (t.key.target == target) t.removed = true;
    for (Update& u : updates_)
        if (u.node == target) u.removed = true;
    if (!updating_) compact();
}

bool Scheduler::isScheduled(const CallbackKey& key) const { return find(key) != nullptr; }

void Scheduler::scheduleUpdate(Node* node, bool paused) {
    // An entry flagged as removed does not count, so a node may unschedule and schedule again
    // within one update.
    for (Update& u : updates_)
        if (u.node == node && !u.removed) return;
    updates_.push_back({node, paused, false});
}

void Scheduler::unscheduleUpdate(Node* node) {
    for (Update& u : updates_)
        if (u.node == node) u.removed = true;
    if (!updating_) compact();
}

void Scheduler::pauseTarget(const void* target) {
    for (auto* list : {&timers_, &added_})
        for (Timer& t : *list)
            if (t.key.target == target) t.paused = true;
    for (Update& u : updates_)
        if (u.node == target) u.paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    for (auto* list : {&timers_, &added_})
        for (Timer& t : *list)
            if (t.key.target == target) t.paused = false;
    for (Update& u : updates_)
        if (u.node == target) u.paused = false;
}

// The first live entry speaks for the target; with none at all the answer is false.
bool Scheduler::isTargetPaused(const void* target) const {
    for (const auto* list : {&timers_, &added_})
        for (const Timer& t : *list)
            if (t.key.target == target && !t.removed) return t.paused;
    for (const Update& u : updates_)
        if (u.node == target && !u.removed) return u.paused;
    return false;
}

void Scheduler::advance(Timer& timer, float dt) {
    timer.elapsed += dt;
    // The first call waits for the delay (or, without one, a whole interval).
    const double due = timer.delayPassed || timer.delay <= 0 ? timer.interval : timer.delay;
    if (timer.elapsed + kTimeSlack < due) return;
    const float elapsed = float(timer.elapsed);
    // The excess is dropped, not carried over: an interval of 0.1 with a step of 0.25 gives one
    // call, which is passed 0.25.
    timer.elapsed = 0;
    timer.delayPassed = true;
    // The repeat count excludes the first call: 0 fires once, 2 fires three times.
    ++timer.timesFired;
    // Retire before the call, so the callback may schedule the same key again.
    if (timer.repeat != kRepeatForever && timer.timesFired > timer.repeat) timer.removed = true;
    timer.function(elapsed);
}

void Scheduler::update(float dt) {
    updating_ = true;
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        // A copy, because update may schedule another node and make updates_ grow. Such a new
        // entry is still reached in this same loop.
        Update u = updates_[i];
        if (!u.paused && !u.removed) u.node->update(dt);
    }
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        // A reference will do here, as timers_ does not grow or shrink while updating_ is set.
        Timer& t = timers_[i];
        if (!t.paused && !t.removed) advance(t, dt);
    }
    updating_ = false;
    compact();
}

void Scheduler::compact() {
    std::erase_if(timers_, [](const Timer& t) { return t.removed; });
    for (Timer& t : added_)
        if (!t.removed) timers_.push_back(std::move(t));
    added_.clear();
    std::erase_if(updates_, [](const Update& u) { return u.removed; });
}

void Scheduler::clear() {
    // Erasing now would destroy the function that may be running, so entries are flagged and left
    // to the compact at the end of update.
    if (updating_) {
        for (Timer& t : timers_) t.removed = true;
        for (Timer& t : added_) t.removed = true;
        for (Update& u : updates_) u.removed = true;
        return;
    }
    timers_.clear();
    added_.clear();
    updates_.clear();
}

// Counts waiting timers too, but not per-frame updates.
std::size_t Scheduler::timerCount() const {
    std::size_t n = 0;
    for (const auto* list : {&timers_, &added_})
        for (const Timer& t : *list) n += !t.removed;
    return n;
}

}  // namespace engine
