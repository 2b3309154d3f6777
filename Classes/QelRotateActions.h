/*
 * Passes duration and angle unchanged to the engine, one wrapper for a relative turn, one for a
 * turn to a given angle.
 */
#pragma once
// Rotations in degrees, clockwise.
#include "engine/actions/RotateActions.h"

class QelRotateBy {
public:
    static engine::RotateBy* applyRotate(float duration, float degrees) {
        return engine::RotateBy::create(duration, degrees);
    }
};

class QelRotateTo {
public:
    static engine::RotateTo* applyRotate(float duration, float degrees) {
        return engine::RotateTo::create(duration, degrees);
    }
};
