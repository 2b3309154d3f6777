/*
 * Runs actions one after another as a single timed action. The constructor lays the parts out on a
 * time line, and update turns progress into a time on it and feeds advancePart the current part
 * until one is unfinished. Only the part at current_ can be running, which stop and cancel rely
 * on.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

#include "ActionChain.h"

namespace engine {

Sequence* Sequence::create(std::span<FiniteTimeAction* const> actions) {
    ActionList kept = keepActions(actions);
    float duration = 0;
    for (const auto& action : kept) duration += action->duration();
    return makeAutoreleased<Sequence>(std::move(kept), duration);
}

Sequence::Sequence(ActionVector<RefPtr<FiniteTimeAction>> actions, float duration)
    : ActionInterval(duration), actions_(std::move(actions)) {
    double begin = 0;
    begins_.reserve(actions_.size());
    for (const auto& action : actions_) {
        // Durations 1, 2 and 1 give begins of 0, 1 and 3. At t = 0.5 the time is 2, one second
        // into the second part.
        begins_.push_back(begin);
        begin += action->duration();
    }
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(float t) {
    const double now = double(t) * duration();
    while (current_ < actions_.size()) {
        FiniteTimeAction& action = *actions_[current_];
        if (advancePart(action, currentStarted_, target_, begins_[current_], now, t >= 1.0f) !=
            PartState::Finished)
            return;
        // A call-back may have stopped the node's actions: then nothing after it may run.
        if (isCancelled()) return;
        // The finished part is stopped before the index moves on, so it has let go before its
        // successor starts.
        action.stop();
        ++current_;
        currentStarted_ = false;
    }
}

void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::cancel() {
    ActionInterval::cancel();
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->cancel();
}

Sequence* Sequence::clone() const { return create(clonesOf(actions_)); }

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    if (!reversesOf(actions_, reversed)) return nullptr;
    // Both the parts and their order are turned round, so the last movement is undone first.
    std::reverse(reversed.begin(), reversed.end());
    return create(reversed);
}

}  // namespace engine
