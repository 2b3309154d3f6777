/*
 * Static factories create the engine's fade actions; the caller runs them on a node.
 */
#pragma once
// Opacity changes over time.
#include <cstdint>

#include "engine/actions/FadeActions.h"

class QelFadeIn {
public:
    static engine::FadeIn* applyFadeIn(float duration) { return engine::FadeIn::create(duration); }
};

class QelFadeOut {
public:
    static engine::FadeOut* applyFadeOut(float duration) {
        return engine::FadeOut::create(duration);
    }
};

class QelFadeTo {
public:
    // Opacity is an 8-bit value, so an int argument of 256 would arrive as 0.
    static engine::FadeTo* applyFade(float duration, std::uint8_t opacity) {
        return engine::FadeTo::create(duration, opacity);
    }
};
