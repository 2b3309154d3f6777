/*
 * Static factories wrap an interval action in an engine easing action and return it as the common
 * EaseAction type. They hold no state and start nothing: the returned action still has to be run
 * on a node or placed in a larger action. The families differ in what they let the caller tune: a
 * rate, a period or nothing beyond the action itself.
 */
#pragma once
// Easing wrappers around interval actions.
#include "engine/actions/EaseActions.h"

// The back family takes no overshoot setting; the engine action receives the wrapped action alone.
class QelEaseBackIn {
public:
    static engine::EaseAction* applyAction(engine::ActionInterval* action) {
        return engine::EaseBackIn::create(action);
    }
};

class QelEaseBackOut {
public:
    static engine::EaseAction* applyAction(engine::ActionInterval* action) {
        return engine::EaseBackOut::create(action);
    }
};

class QelEaseBackInOut {
public:
    static engine::EaseAction* applyAction(engine::ActionInterval* action) {
        return engine::EaseBackInOut::create(action);
    }
};

// The rate has no default in this family, so each caller must choose one.
class QelEaseIn {
public:
    static engine::EaseAction* applyEaseIn(engine::ActionInterval* action, float rate) {
        return engine::EaseIn::create(action, rate);
    }
};

class QelEaseOut {
public:
    static engine::EaseAction* applyEaseOut(engine::ActionInterval* action, float rate) {
        return engine::EaseOut::create(action, rate);
    }
};

class QelEaseInOut {
public:
    static engine::EaseAction* applyEaseInOut(engine::ActionInterval* action, float rate) {
        return engine::EaseInOut::create(action, rate);
    }
};

// Elastic without a direction: the usual springy settle at the end.
class QelEaseElastic {
public:
    // This builds the same engine action as QelEaseElasticOut, so the two are interchangeable for
    // equal periods.
    static engine::EaseAction* applyEaseElastic(engine::ActionInterval* action,
                                                float period = engine::kDefaultElasticPeriod) {
        return engine::EaseElasticOut::create(action, period);
    }
};

// Leaving out the period uses the engine's shared default, the same constant in all the elastic
// wrappers.
class QelEaseElasticIn {
public:
    static engine::EaseAction* applyEaseElasticIn(engine::ActionInterval* action,
                                                  float period = engine::kDefaultElasticPeriod) {
        return engine::EaseElasticIn::create(action, period);
    }
};

class QelEaseElasticOut {
public:
    static engine::EaseAction* applyEaseElasticOut(engine::ActionInterval* action,
                                                   float period = engine::kDefaultElasticPeriod) {
        return engine::EaseElasticOut::create(action, period);
    }
};

class QelEaseElasticInOut {
public:
    static engine::EaseAction* applyEaseElasticInOut(engine::ActionInterval* action,
                                                     float period = engine::kDefaultElasticPeriod) {
        return engine::EaseElasticInOut::create(action, period);
    }
};

// The plain bounce wrapper passes time through unchanged: the action runs at constant speed.
class QelEaseBounce {
public:
    static engine::EaseAction* applyEaseBounce(engine::ActionInterval* action) {
        return engine::EaseBounce::create(action);
    }
};

// The directional bounces, unlike the plain one, each map to an engine action of their own.
class QelEaseBounceIn {
public:
    static engine::EaseAction* applyEaseBounceIn(engine::ActionInterval* action) {
        return engine::EaseBounceIn::create(action);
    }
};

class QelEaseBounceOut {
public:
    static engine::EaseAction* applyEaseBounceOut(engine::ActionInterval* action) {
        return engine::EaseBounceOut::create(action);
    }
};

class QelEaseBounceInOut {
public:
    static engine::EaseAction* applyEaseBounceInOut(engine::ActionInterval* action) {
        return engine::EaseBounceInOut::create(action);
    }
};
