#pragma once
// The hint of the step a child is stuck on, given again: after 8 s without progress and without
// a finger on the screen, the step's voice line plays and a hand bobs where to act. A screen
// only says what its hint is now; a new step (progress) or a touch starts the wait again, and a
// repeat starts the next wait, so repeats never pile up.
#include <functional>

#include "engine/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

struct StepHint {
    // Changes whenever the child makes progress.
    int step = 0;
    // Null when there is nothing to hint (a step under way, the screen finishing).
    const char* voice = nullptr;
    // Where the hand points, in the screen's own space.
    engine::Vec2 point;

    // A step with nothing to hint.
    static StepHint none(int step) { return {step, nullptr, {}}; }
};

class IdleHint {
public:
    static constexpr float kIdleSeconds = 8;
    using Current = std::function<StepHint()>;

    // Asks `current` every frame from one of the screen's timers, so the watch ends with the
    // screen (and when it starts leaving).
    void watch(engine::Node* screen, Current current);
    void fingerDown();
    void fingerUp();

private:
    void tick(float dt);
    void repeat(const StepHint& hint);

    engine::Node* screen_ = nullptr;
    Current current_;
    int step_ = 0;
    bool started_ = false;
    bool touching_ = false;
    float idle_ = 0;
    // Made at the first repeat, so a child who keeps playing never has it.
    engine::Sprite* hand_ = nullptr;
};
