/*
 * Maps between view coordinates, with y growing down, and design points, with y growing up. One
 * scale for both axes and a centring offset drive all the conversions.
 */
#include "engine/View.h"

#include <algorithm>

namespace engine {

float View::scale() const {
    if (design_.width <= 0 || design_.height <= 0) return 1;
    // The larger ratio fills the frame and crops the other axis: a 400x400 design in an 800x600
    // frame gets scale 2 and a vertical offset of -100.
    return std::max(frame_.width / design_.width, frame_.height / design_.height);
}

Vec2 View::offset() const {
    const float s = scale();
    return {(frame_.width - design_.width * s) * 0.5f, (frame_.height - design_.height * s) * 0.5f};
}

Vec2 View::convertToGL(Vec2 view) const {
    const float s = scale();
    const Vec2 o = offset();
    return {(view.x - o.x) / s, (frame_.height - view.y - o.y) / s};
}

Vec2 View::convertToView(Vec2 gl) const {
    const float s = scale();
    const Vec2 o = offset();
    return {o.x + gl.x * s, frame_.height - (o.y + gl.y * s)};
}

AffineTransform View::pointsToPixels() const {
    const float s = scale();
    const Vec2 o = offset();
    // Same mapping as convertToView(); the negative scale flips y.
    return {s, 0, 0, -s, o.x, frame_.height - o.y};
}

}  // namespace engine
