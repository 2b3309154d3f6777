#pragma once
// A rectangle of the design page that a point must lie strictly inside.
#include "engine/Geometry.h"

struct PageBox {
    float left, bottom, right, top;

    bool holds(engine::Vec2 pagePoint) const {
        return pagePoint.x > left && pagePoint.x < right && pagePoint.y > bottom &&
               pagePoint.y < top;
    }
};
