#pragma once
// Repeating an action a number of times, or until it is stopped. Each round starts the action
// afresh, so a move-by keeps going from where the last round ended.
#include "engine/actions/ActionInterval.h"

namespace engine {

class Repeat : public ActionInterval {
    friend ObjectMaker;

public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    void cancel() override;
    Repeat* clone() const override;
    Repeat* reverse() const override;
    unsigned roundsDone() const { return rounds_; }

private:
    Repeat(FiniteTimeAction* action, unsigned times);

    RefPtr<FiniteTimeAction> action_;
    unsigned times_;
    unsigned rounds_ = 0;
    bool roundStarted_ = false;
};

class RepeatForever : public Action {
    friend ObjectMaker;

public:
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    void cancel() override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

private:
    explicit RepeatForever(ActionInterval* action) : action_(action) {}
    void startRound();

    RefPtr<ActionInterval> action_;
    double roundElapsed_ = 0;
};

}  // namespace engine
