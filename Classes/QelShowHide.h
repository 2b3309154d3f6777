/*
 * Hands out the engine's show and hide actions, which take no duration or other argument.
 */
#pragma once
// Instant visibility changes.
#include "engine/actions/InstantActions.h"

class QelShow {
public:
    static engine::Show* create() { return engine::Show::create(); }
};

class QelHide {
public:
    static engine::Hide* create() { return engine::Hide::create(); }
};
