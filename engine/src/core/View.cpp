/*
 * Fits a design-sized area into a frame at one uniform scale, centred, and converts points between
 * the two. View points count y from the top and design points from the bottom, so conversions flip
 * y. Everything is computed from design_ and frame_ at each call.
 */
#include "engine/View.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool hasArea(Size s) { return s.width > 0 && s.height > 0; }
}  // namespace

float View::scale() const {
    if (!hasArea(design_)) return 1;
    // The smaller ratio keeps the whole design visible: 480x320 in a 1136x640 frame gives
    // min(2.37, 2) = 2, and offset() then leaves (1136 - 960) / 2 = 88 at each side.
    return std::min(frame_.width / design_.width, frame_.height / design_.height);
}

Vec2 View::offset() const {
    const float s = scale();
    return {(frame_.width - design_.width * s) * 0.5f, (frame_.height - design_.height * s) * 0.5f};
}

Rect View::contentRect() const {
    const float s = scale();
    const Vec2 o = offset();
    return {o.x, o.y, design_.width * s, design_.height * s};
}

// A hundredth of a pixel of slack for the rounding of the scale.
bool View::hasBands() const {
    const Vec2 o = offset();
    return std::fabs(o.x) > 0.01f || std::fabs(o.y) > 0.01f;
}

bool View::showsContent(Vec2 view) const {
    if (!hasArea(design_) || !hasArea(frame_)) return true;
    return contentRect().containsPoint({view.x, frame_.height - view.y});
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

AffineTransform View::placed(float s) const {
    const float ox = (frame_.width - design_.width * s) * 0.5f;
    const float oy = (frame_.height - design_.height * s) * 0.5f;
    return {s, 0, 0, -s, ox, frame_.height - oy};
}

AffineTransform View::pointsToPixels() const { return placed(scale()); }

AffineTransform View::pointsToCoveringPixels() const {
    if (!hasArea(design_)) return placed(1);
    // The larger ratio leaves no bands; the axis that overflows gets a negative offset.
    return placed(std::max(frame_.width / design_.width, frame_.height / design_.height));
}

}  // namespace engine
