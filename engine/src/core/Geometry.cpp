/*
 * Builds, inverts and applies 2D affine maps in which x' = a*x + c*y + tx and y' = b*x + d*y + ty.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {

AffineTransform AffineTransform::rotation(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    // Clockwise in a y-up space.
    return {c, -s, s, c, 0, 0};
}

AffineTransform AffineTransform::inverted() const {
    const float det = a * d - b * c;
    // A zero scale, for one, leaves no inverse; this result sends points to (-tx, -ty) instead of
    // dividing by zero.
    if (det == 0) return {0, 0, 0, 0, -tx, -ty};
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect AffineTransform::apply(const Rect& r) const {
    // The result is the upright box around the mapped corners: 2 by 1 at the origin, turned 90
    // degrees, gives about (0, -2) with size 1 by 2.
    const Vec2 p[4] = {apply(Vec2{r.minX(), r.minY()}), apply(Vec2{r.maxX(), r.minY()}),
                       apply(Vec2{r.minX(), r.maxY()}), apply(Vec2{r.maxX(), r.maxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
