#pragma once
// The screens author their layout on a 768 × 1024 portrait page and map it onto the window.
#include "engine/Director.h"

// The window size in points the game is laid out for, whatever the device's pixels.
inline constexpr engine::Size kDesignResolution{320, 480};

struct DesignSpace {
    // The page the screens are authored on.
    static constexpr float kPageWidth = 768;
    static constexpr float kPageHeight = 1024;

    float width;   // window width in points
    float height;  // window height in points
    float w;       // width / kPageWidth: the full-screen horizontal scale
    float h;       // height / kPageHeight: the full-screen vertical scale
    float s;       // (w + h) / 2: the uniform scale of buttons and figures

    static DesignSpace current() {
        const engine::Size window = engine::Director::instance().windowSize();
        const float w = window.width / kPageWidth, h = window.height / kPageHeight;
        return {window.width, window.height, w, h, (w + h) * 0.5f};
    }
    float x(float pageX) const { return pageX * w; }
    float y(float pageY) const { return pageY * h; }
};
