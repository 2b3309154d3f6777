/*
 * Passes duration and factors straight to the engine, once for scaling relative to the current
 * size and once for scaling to a final one; the number of arguments picks the uniform or the
 * per-axis form.
 */
#pragma once
// Scale changes, uniform or per axis.
#include "engine/actions/ScaleActions.h"

class QelScaleBy {
public:
    static engine::ScaleBy* applyScale(float duration, float factor) {
        return engine::ScaleBy::create(duration, factor);
    }
    static engine::ScaleBy* applyScale(float duration, float factorX, float factorY) {
        return engine::ScaleBy::create(duration, factorX, factorY);
    }
};

class QelScaleTo {
public:
    static engine::ScaleTo* applyScale(float duration, float scale) {
        return engine::ScaleTo::create(duration, scale);
    }
    static engine::ScaleTo* applyScale(float duration, float scaleX, float scaleY) {
        return engine::ScaleTo::create(duration, scaleX, scaleY);
    }
};
