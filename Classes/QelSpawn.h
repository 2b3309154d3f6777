#pragma once
// Actions at the same time.
#include "QelComposite.h"
#include "engine/actions/Spawn.h"

class QelSpawn : public QelComposite<engine::Spawn> {
public:
    // The actions before the first null; null when the first one is null.
    template <class... More>
    requires(std::is_convertible_v<More, engine::FiniteTimeAction*>&&...) static engine::
        Spawn* applySpawn(engine::FiniteTimeAction* first, More... more) {
        return QelComposite::fromList(first, more...);
    }
};
