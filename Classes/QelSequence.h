#pragma once
// Actions one after another.
#include <concepts>

#include "QelComposite.h"
#include "engine/actions/Sequence.h"

class QelSequence : public QelComposite<engine::Sequence> {
public:
    // The actions before the first null; null when the first one is null.
    template <std::convertible_to<engine::FiniteTimeAction*>... More>
    static engine::Sequence* applySequence(engine::FiniteTimeAction* first, More... more) {
        return QelComposite::fromList(first, more...);
    }
};
