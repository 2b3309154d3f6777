#pragma once
// The hint of the step a child is stuck on, given again: after 8 s without progress and without
// a finger on the screen, the step's voice line plays and a hand shows what to do. A screen
// only says what its hint is now; a new step (progress) or a touch starts the wait again, and a
// repeat starts the next wait, so repeats never pile up. A screen may also give the hint at
// once (when it opens, or when something new needs doing). Every line and hand is logged as
// "hint SCREEN step=N ...", so a test can follow what the game asked for.
#include <array>
#include <functional>

#include "engine/Geometry.h"
#include "engine/Sprite.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// One move of the hint's hand: to a point (the screen's own space) in some seconds.
struct HandStroke {
    engine::Vec2 to;
    float seconds = 0;
};

struct StepHint {
    static constexpr int kMaxStrokes = 48;

    // Changes whenever the child makes progress.
    int step = 0;
    // Null when there is nothing to hint (a step under way, the screen finishing).
    const char* voice = nullptr;
    // Where the hand appears, in the screen's own space.
    engine::Vec2 point;
    // What the hand does from there, the gesture the step needs; with none it bobs on the spot.
    std::array<HandStroke, kMaxStrokes> strokes{};
    int strokeCount = 0;
    // What glows while the hint is given (the tool to take), or null.
    engine::Node* glow = nullptr;

    // A step with nothing to hint.
    static StepHint none(int step) { return {step, nullptr, {}}; }
    // The hand moves on to `to` in `seconds` (a stay where it is when `to` is the last point).
    StepHint& then(engine::Vec2 to, float seconds);
    // The hand rubs back and forth between its last point and `other`, `times` there and back.
    StepHint& rub(engine::Vec2 other, int times, float secondsEach);
    engine::Vec2 lastPoint() const;
};

class IdleHint {
public:
    static constexpr float kIdleSeconds = 8;
    using Current = std::function<StepHint()>;

    // Asks `current` every frame from one of the screen's timers, so the watch ends with the
    // screen (and when it starts leaving). `screenName` names the screen in the log.
    void watch(engine::Node* screen, const char* screenName, Current current);
    void fingerDown();
    void fingerUp();
    // Gives the current hint now, with its voice line or only the hand; the wait starts again.
    void giveNow(bool withVoice = true);
    // Shows the hand (without the voice, which the screen says itself) `delay` seconds after
    // every new step, as well as after the idle wait.
    void leadEveryStep(float delay) { leadDelay_ = delay; }
    // How many times the hint of this step has been given.
    int givenInStep() const { return given_; }
    // The hint's hand, once a hint has made it.
    engine::Node* hand() const { return hand_; }

private:
    void tick(float dt);
    // Starts the waits of a new step; false when `hint` is of the step already under way.
    bool enterStep(const StepHint& hint);
    void give(const StepHint& hint, bool withVoice);
    void showHand(const StepHint& hint);
    void logHand(const StepHint& hint) const;

    engine::Node* screen_ = nullptr;
    const char* screenName_ = "";
    Current current_;
    int step_ = 0;
    int given_ = 0;
    bool started_ = false;
    bool touching_ = false;
    float idle_ = 0;
    float leadDelay_ = -1;
    // Counts down to the hand of a new step; below 0 when none is due.
    float leadIn_ = -1;
    // Made at the first hint, so a child who keeps playing never has it.
    engine::Sprite* hand_ = nullptr;
};
