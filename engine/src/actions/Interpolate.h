#pragma once
// Blends between captured start values and targets; t = 1 gives the target exactly.
#include <cmath>
#include <cstdint>

#include "engine/Geometry.h"

namespace engine {

// Eased times may overshoot 1 and fall below 0; only the very end is pinned.
inline float lerp(float from, float to, float t) { return t == 1.0f ? to : from + (to - from) * t; }

inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)};
}

inline std::uint8_t lerpByte(std::uint8_t from, std::uint8_t to, float t) {
    const float value = std::round(lerp(float(from), float(to), t));
    return std::uint8_t(value < 0 ? 0 : value > 255 ? 255 : value);
}

}  // namespace engine
