/*
 * Groups child actions into one interval action and holds a counted reference to each. It
 * overrides stop and cancel as well as update, so ending the group can reach its children.
 */
#pragma once
// Actions at the same time; lasts as long as the longest.
#include <initializer_list>
#include <memory_resource>
#include <span>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

class Spawn : public ActionInterval {
    friend ObjectMaker;

public:
    // Null entries are skipped.
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions) {
        // The span points into the initializer list's own array, which lives only as long as the
        // caller's expression, so the children must be copied out before create returns.
        return create(std::span(actions.begin(), actions.size()));
    }
    static Spawn* create(std::span<FiniteTimeAction* const> actions);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    void cancel() override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

private:
    Spawn(std::pmr::vector<RefPtr<FiniteTimeAction>> actions, float duration);

    std::pmr::vector<RefPtr<FiniteTimeAction>> actions_;
    std::pmr::vector<char> finished_;
};

}  // namespace engine
