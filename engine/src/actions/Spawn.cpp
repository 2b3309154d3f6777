/*
 * Runs several actions side by side, lasting as long as the longest. All parts start together, and
 * update gives each its own progress from the shared time. A part that ends early is finished and
 * stopped once, then marked in finished_ so that later updates, stop and cancel pass over it.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "ActionChain.h"

namespace engine {

Spawn* Spawn::create(std::span<FiniteTimeAction* const> actions) {
    ActionList kept = keepActions(actions);
    float duration = 0;
    for (const auto& action : kept) duration = std::max(duration, action->duration());
    return makeAutoreleased<Spawn>(std::move(kept), duration);
}

Spawn::Spawn(ActionVector<RefPtr<FiniteTimeAction>> actions, float duration)
    : ActionInterval(duration), actions_(std::move(actions)), finished_(actions_.size(), 0) {}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(finished_.begin(), finished_.end(), 0);
    for (const auto& action : actions_) action->startWithTarget(target);
}

void Spawn::update(float t) {
    const double now = double(t) * duration();
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* action = actions_[i].get();
        const double length = action->duration();
        const bool ends = t >= 1.0f || now >= length - kTimeTolerance;
        if (!ends) {
            // With parts of 1 and 2 seconds, t = 0.25 is 0.5 seconds in, so they get 0.5 and 0.25.
            // The length cannot be zero here, because now is above zero and below it.
            if (now > 0) action->update(float(now / length));
            continue;
        }
        action->update(1.0f);
        // Running a part may cancel the whole group, and then the parts after it must not be
        // updated.
        if (isCancelled()) return;
        action->stop();
        finished_[i] = 1;
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) actions_[i]->stop();
    ActionInterval::stop();
}

void Spawn::cancel() {
    ActionInterval::cancel();
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) actions_[i]->cancel();
}

Spawn* Spawn::clone() const { return create(clonesOf(actions_)); }

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    return reversesOf(actions_, reversed) ? create(reversed) : nullptr;
}

}  // namespace engine
