#pragma once
// Actions with a length. update(t) puts the target where the action is at the fraction t (0–1)
// of its length; composites and easing drive their children through it, only the outermost
// action counts time.
#include "engine/Action.h"

namespace engine {

// Time comparisons allow for the drift of summed float frame steps.
constexpr double kTimeTolerance = 1e-6;

class FiniteTimeAction : public Action {
public:
    float duration() const { return duration_; }
    virtual void update(float t) = 0;
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration > 0 ? duration : 0) {}

private:
    float duration_;
};

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    // Counts time from the first step; the step that reaches the end updates with exactly 1.
    void step(float dt) override;
    bool isDone() const override { return done_; }
    double elapsed() const { return elapsed_; }
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

private:
    double elapsed_ = 0;
    bool done_ = false;
};

// Does its work once, in the frame it is stepped (or reached in a sequence).
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return nullptr; }

protected:
    ActionInstant() : FiniteTimeAction(0) {}

private:
    bool done_ = false;
};

// An interval action that changes nothing; a wait in a sequence.
class DelayTime : public ActionInterval {
    friend ObjectMaker;

public:
    static DelayTime* create(float seconds);
    void update(float) override {}
    DelayTime* clone() const override { return create(duration()); }
    DelayTime* reverse() const override { return create(duration()); }

protected:
    explicit DelayTime(float seconds) : ActionInterval(seconds) {}
};

}  // namespace engine
