#pragma once
// Helpers shared by the composites: keeping a list of child actions, and playing one part of a
// chain of actions that run back to back.
#include <algorithm>
#include <span>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

using ActionList = ActionVector<RefPtr<FiniteTimeAction>>;

// Keeps the non-null actions, in the actions' own memory.
inline ActionList keepActions(std::span<FiniteTimeAction* const> actions) {
    ActionList kept;
    kept.reserve(actions.size());
    for (FiniteTimeAction* action : actions)
        if (action) kept.emplace_back(action);
    return kept;
}

inline std::vector<FiniteTimeAction*> clonesOf(const ActionList& actions) {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : actions) copies.push_back(action->clone());
    return copies;
}

// The reverse of each action, in the same order; false when one of them has none.
inline bool reversesOf(const ActionList& actions, std::vector<FiniteTimeAction*>& out) {
    for (const auto& action : actions) {
        FiniteTimeAction* back = action->reverse();
        if (!back) return false;
        out.push_back(back);
    }
    return true;
}

enum class PartState { Waiting, Running, Finished };

// Brings a part that begins at `begin` (seconds into the chain) to the chain's time `now`:
// starts it when its turn has come and updates it, with exactly 1 when it is over.
inline PartState advancePart(FiniteTimeAction& part, bool& started, Node* target, double begin,
                             double now, bool chainAtEnd) {
    if (!chainAtEnd && now < begin - kTimeTolerance) return PartState::Waiting;
    if (!started) {
        part.startWithTarget(target);
        started = true;
    }
    const double length = part.duration();
    if (!chainAtEnd && now < begin + length - kTimeTolerance) {
        part.update(float(std::max(0.0, now - begin) / length));
        return PartState::Running;
    }
    part.update(1.0f);
    return PartState::Finished;
}

}  // namespace engine
