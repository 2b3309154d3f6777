#pragma once
// Repeating an action a number of times or until it is stopped.
#include "engine/actions/Repeat.h"

class QelRepeat {
public:
    static engine::Repeat* applyRepeat(engine::FiniteTimeAction* action, unsigned times) {
        return engine::Repeat::create(action, times);
    }
};

class QelRepeatForever {
public:
    static engine::RepeatForever* applyRepeatForever(engine::ActionInterval* action) {
        return engine::RepeatForever::create(action);
    }
};
