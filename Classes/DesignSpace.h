#pragma once
// The screens author their layout on a 768 × 1024 portrait page and map it onto the window.
#include "engine/Director.h"

struct DesignSpace {
    float width;   // window width in points
    float height;  // window height in points
    float w;       // width / 768: the full-screen horizontal scale
    float h;       // height / 1024: the full-screen vertical scale
    float s;       // (w + h) / 2: the uniform scale of buttons and figures

    static DesignSpace current() {
        const engine::Size window = engine::Director::instance().windowSize();
        const float w = window.width / 768, h = window.height / 1024;
        return {window.width, window.height, w, h, (w + h) * 0.5f};
    }
    float x(float pageX) const { return pageX * w; }
    float y(float pageY) const { return pageY * h; }
};
