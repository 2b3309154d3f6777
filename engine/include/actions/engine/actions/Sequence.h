#pragma once
// Actions one after another. Instant actions run in the frame their turn comes, several in one
// frame when they follow each other.
#include <initializer_list>
#include <memory_resource>
#include <span>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

class Sequence : public ActionInterval {
    friend ObjectMaker;

public:
    // Null entries are skipped.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions) {
        return create(std::span(actions.begin(), actions.size()));
    }
    static Sequence* create(std::span<FiniteTimeAction* const> actions);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    void cancel() override;
    Sequence* clone() const override;
    // The reversed actions in reverse order; null when one of them has no reverse.
    Sequence* reverse() const override;

private:
    Sequence(std::pmr::vector<RefPtr<FiniteTimeAction>> actions, float duration);

    std::pmr::vector<RefPtr<FiniteTimeAction>> actions_;
    std::pmr::vector<double> begins_{&memory()};
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
