/*
 * Plays one action over and over, either a set number of times or without end. Repeat derives the
 * current round from its own progress and lets advancePart run it, while RepeatForever keeps its
 * own clock and drives the inner action directly. Both reuse the same inner action, so a round is
 * stopped before the next one starts, and both check for cancellation after running it.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>
#include <cmath>

#include "ActionChain.h"

namespace engine {

namespace {
// A long frame (or a very short action) must not spin the frame; later rounds are skipped.
constexpr int kMaxRoundsPerStep = 64;
}  // namespace

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return action ? makeAutoreleased<Repeat>(action, times) : nullptr;
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->duration() * float(times)), action_(action), times_(times) {}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    rounds_ = 0;
    roundStarted_ = false;
}

void Repeat::update(float t) {
    const double length = action_->duration();
    const double now = double(t) * duration();
    // One update can finish several rounds. With a length of 0.5 and three rounds, t = 0.5 gives
    // now = 0.75, which is past round 0 and inside round 1, begun at 0.5.
    while (rounds_ < times_) {
        const double begin = double(rounds_) * length;
        if (advancePart(*action_, roundStarted_, target_, begin, now, t >= 1.0f) !=
            PartState::Finished)
            return;
        // A cancelled run must not stop the inner action as if the round had ended, nor begin
        // another.
        if (isCancelled()) return;
        action_->stop();
        ++rounds_;
        roundStarted_ = false;
    }
}

void Repeat::stop() {
    // Between rounds the inner action is already stopped, so it is stopped here only if a round is
    // open.
    if (roundStarted_) action_->stop();
    roundStarted_ = false;
    ActionInterval::stop();
}

void Repeat::cancel() {
    ActionInterval::cancel();
    if (roundStarted_) action_->cancel();
}

Repeat* Repeat::clone() const { return create(action_->clone(), times_); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* back = action_->reverse();
    return back ? create(back, times_) : nullptr;
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return action ? makeAutoreleased<RepeatForever>(action) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    roundElapsed_ = 0;
    action_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    const double length = action_->duration();
    // With a length of 1 and 2.5 on the clock, the loop ends two rounds, restarts the action each
    // time and leaves it at 0.5.
    roundElapsed_ += double(dt);
    for (int round = 0; round < kMaxRoundsPerStep; ++round) {
        if (length > kTimeTolerance && roundElapsed_ < length - kTimeTolerance) {
            action_->update(float(roundElapsed_ / length));
            return;
        }
        action_->update(1.0f);
        if (isCancelled()) return;
        action_->stop();
        // The time past the end of a round belongs to the next one.
        roundElapsed_ = length > kTimeTolerance ? std::max(0.0, roundElapsed_ - length) : 0.0;
        action_->startWithTarget(target_);
        if (length <= kTimeTolerance) return;  // instant rounds: one a frame
    }
    // Reached only when the round limit runs out. Instant rounds have returned by now, so length
    // is not zero, and whole rounds still owed are dropped while the place within a round is kept.
    roundElapsed_ = std::fmod(roundElapsed_, length);
}

void RepeatForever::stop() {
    action_->stop();
    Action::stop();
}

void RepeatForever::cancel() {
    Action::cancel();
    action_->cancel();
}

RepeatForever* RepeatForever::clone() const { return create(action_->clone()); }

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* back = action_->reverse();
    return back ? create(back) : nullptr;
}

}  // namespace engine
