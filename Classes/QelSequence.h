#pragma once
// Actions one after another.
#include "QelComposite.h"
#include "engine/actions/Sequence.h"

class QelSequence : public QelComposite<engine::Sequence> {
public:
    // The actions before the first null; null when the first one is null.
    template <class... More>
    requires(std::is_convertible_v<More, engine::FiniteTimeAction*>&&...) static engine::
        Sequence* applySequence(engine::FiniteTimeAction* first, More... more) {
        return QelComposite::fromList(first, more...);
    }
};
