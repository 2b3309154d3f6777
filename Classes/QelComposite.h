#pragma once
// What sequences and spawns share: building the engine composite from two actions, an array or
// an argument list, always stopping at the first null.
#include <algorithm>
#include <array>
#include <concepts>
#include <span>
#include <vector>

#include "QelNullTerminated.h"
#include "engine/ObjectArray.h"
#include "engine/actions/ActionInterval.h"

template <class Composite>
class QelComposite {
public:
    static Composite* applyWithTwoActions(engine::FiniteTimeAction* first,
                                          engine::FiniteTimeAction* second) {
        return fromList(first, second);
    }
    // The array's actions in order; entries that are not actions are skipped.
    static Composite* applyWithArray(engine::ObjectArray* actions) {
        std::vector<engine::FiniteTimeAction*> taken;
        if (actions) {
            for (const engine::RefPtr<engine::Object>& entry : actions->objects())
                if (auto* action = dynamic_cast<engine::FiniteTimeAction*>(entry.get()))
                    taken.push_back(action);
        }
        return fromActions(taken);
    }
    static Composite* applyWithVariableList(engine::FiniteTimeAction* first,
                                            const std::vector<engine::FiniteTimeAction*>& rest) {
        std::vector<engine::FiniteTimeAction*> all{first};
        all.insert(all.end(), rest.begin(), rest.end());
        return fromActions(QelNullTerminated::collect(all));
    }

protected:
    // Null when there is no action at all.
    static Composite* fromActions(std::span<engine::FiniteTimeAction* const> actions) {
        return actions.empty() ? nullptr : Composite::create(actions);
    }
    // The arguments before the first null, gathered on the stack (timers build these often).
    template <std::convertible_to<engine::FiniteTimeAction*>... More>
    static Composite* fromList(engine::FiniteTimeAction* first, More... more) {
        const std::array<engine::FiniteTimeAction*, 1 + sizeof...(More)> all{
            first, static_cast<engine::FiniteTimeAction*>(more)...};
        return fromActions(std::span(all.begin(), std::find(all.begin(), all.end(), nullptr)));
    }
};
