/*
 * Turns frame time into progress: an interval's step sums seconds and passes update their share of
 * the duration, while an instant goes straight to 1.
 */
#include "engine/actions/ActionInterval.h"

#include "engine/Node.h"

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void ActionInterval::step(float dt) {
    if (done_) return;
    // Doubles keep sixty steps of a float 1/60 from drifting past a frame boundary.
    elapsed_ += double(dt);
    const double length = duration();
    // A zero length ends here at once, so the division below never meets it.
    if (elapsed_ >= length - kTimeTolerance) {
        done_ = true;
        update(1.0f);
        return;
    }
    update(float(elapsed_ / length));
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    if (done_) return;
    // Set before update, so a nested step cannot run it twice.
    done_ = true;
    update(1.0f);
}

DelayTime* DelayTime::create(float seconds) { return makeAutoreleased<DelayTime>(seconds); }

}  // namespace engine
