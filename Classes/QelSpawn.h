#pragma once
// Actions at the same time.
#include <concepts>

#include "QelComposite.h"
#include "engine/actions/Spawn.h"

class QelSpawn : public QelComposite<engine::Spawn> {
public:
    // The actions before the first null; null when the first one is null.
    template <std::convertible_to<engine::FiniteTimeAction*>... More>
    static engine::Spawn* applySpawn(engine::FiniteTimeAction* first, More... more) {
        return QelComposite::fromList(first, more...);
    }
};
