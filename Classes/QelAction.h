#pragma once
// Actions that do nothing but take time (or none): placeholders and waits.
#include "engine/actions/ActionInterval.h"

class QelAction {
public:
    // Finishes the moment it starts.
    static engine::ActionInterval* create() { return engine::DelayTime::create(0); }
};

class QelActionInterval {
public:
    static engine::ActionInterval* applyActionInterval(float duration) {
        return engine::DelayTime::create(duration);
    }
};

class QelDelayTime {
public:
    static engine::DelayTime* applyDelayTime(float seconds) {
        return engine::DelayTime::create(seconds);
    }
};
