// The effects that move the grid's vertices.
#include <cmath>
#include <numbers>

#include "GridNoise.h"
#include "engine/actions/GridEffects.h"

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// The phase of a wave that runs `waves` times per second of the effect.
float wavePhase(float seconds, unsigned waves) { return seconds * kPi * float(waves) * 2; }
}  // namespace

Shaky3D* Shaky3D::create(float duration, int cols, int rows, int range, bool shakeZ) {
    return makeAutoreleased<Shaky3D>(duration, cols, rows, range, shakeZ);
}

// The noise depends on the vertex, the update count and the axis, not on progress. Four keys are
// set aside per update, so axes never share one with a neighbouring update: update 5 uses 20 to 22
// and update 6 starts at 24.
GridPoint Shaky3D::shapeVertex(int col, int row, GridPoint p, float) {
    const auto shake = [&](unsigned axis) {
        return gridNoise(unsigned(col), unsigned(row), updates() * 4 + axis) * float(range_);
    };
    p.x += shake(0);
    p.y += shake(1);
    if (shakeZ_) p.z += shake(2);
    return p;
}

Waves3D* Waves3D::create(float duration, int cols, int rows, unsigned waves, float amplitude) {
    return makeAutoreleased<Waves3D>(duration, cols, rows, waves, amplitude);
}

// Only depth changes. The offset grows with x + y, so the crests lie diagonally and repeat about
// every 628 points of that sum (2π / 0.01).
GridPoint Waves3D::shapeVertex(int, int, GridPoint p, float t) {
    p.z += std::sin(wavePhase(secondsAt(t), waves_) + (p.x + p.y) * 0.01f) * amplitude_;
    return p;
}

// False picks the branch of shapeVertex that turns x about the area's middle.
FlipX3D* FlipX3D::create(float duration) { return makeAutoreleased<FlipX3D>(duration, false); }

FlipY3D* FlipY3D::create(float duration) { return makeAutoreleased<FlipY3D>(duration); }

// Half a turn about the middle line of the area. At t = 0 nothing moves, at 0.5 the grid stands
// edge-on, and at 1 it is mirrored. A vertex 100 to the right of the middle has x offset 0 and z
// lowered by 100 halfway, then ends 100 to the left.
GridPoint FlipX3D::shapeVertex(int, int, GridPoint p, float t) {
    const float angle = kPi * t;
    const float c = std::cos(angle), s = std::sin(angle);
    if (horizontal_) {
        const float off = p.y - area().midY();
        p.y = area().midY() + off * c;
        p.z += off * s;
    } else {
        const float off = p.x - area().midX();
        p.x = area().midX() + off * c;
        p.z -= off * s;
    }
    return p;
}

Ripple3D* Ripple3D::create(float duration, int cols, int rows, Vec2 centre, float radius,
                           unsigned waves, float amplitude) {
    return makeAutoreleased<Ripple3D>(duration, cols, rows, centre, radius, waves, amplitude);
}

GridPoint Ripple3D::shapeVertex(int, int, GridPoint p, float t) {
    const float r = Vec2{p.x, p.y}.distance(centre_);
    // Also keeps a radius of zero or less from reaching the division below.
    if (r >= radius_) return p;
    // Squared below, so the ripple dies away smoothly towards the rim: halfway out, fade is 0.5
    // and a quarter of the amplitude is left.
    const float fade = (radius_ - r) / radius_;
    p.z += std::sin(wavePhase(secondsAt(t), waves_) + r * 0.1f) * amplitude_ * fade * fade;
    return p;
}

Liquid* Liquid::create(float duration, int cols, int rows, unsigned waves, float amplitude) {
    return makeAutoreleased<Liquid>(duration, cols, rows, waves, amplitude);
}

GridPoint Liquid::shapeVertex(int col, int row, GridPoint p, float t) {
    // The border stays put so the picture keeps its frame.
    if (col == 0 || row == 0 || col == columns() || row == rows()) return p;
    const float phase = wavePhase(secondsAt(t), waves_);
    // Each coordinate is shifted by a wave along itself, which squeezes and stretches the picture
    // instead of bending it.
    p.x += std::sin(phase + p.x * 0.01f) * amplitude_;
    p.y += std::sin(phase + p.y * 0.01f) * amplitude_;
    return p;
}

Waves* Waves::create(float duration, int cols, int rows, unsigned waves, float amplitude,
                     bool horizontal, bool vertical) {
    return makeAutoreleased<Waves>(duration, cols, rows, waves, amplitude, horizontal, vertical);
}

GridPoint Waves::shapeVertex(int, int, GridPoint p, float t) {
    const float phase = wavePhase(secondsAt(t), waves_);
    // Both waves read the unshifted position. Without the copy, the y wave would follow the x that
    // the line above it had just moved.
    const GridPoint rest = p;
    if (vertical_) p.x += std::sin(phase + rest.y * 0.01f) * amplitude_;
    if (horizontal_) p.y += std::sin(phase + rest.x * 0.01f) * amplitude_;
    return p;
}

Twirl* Twirl::create(float duration, int cols, int rows, Vec2 centre, unsigned twirls,
                     float amplitude) {
    return makeAutoreleased<Twirl>(duration, cols, rows, centre, twirls, amplitude);
}

GridPoint Twirl::shapeVertex(int col, int row, GridPoint p, float t) {
    // Turns each vertex about the centre, further the further it is from the grid's middle.
    const Vec2 fromMiddle{float(col) - float(columns()) / 2, float(row) - float(rows()) / 2};
    // The distance counts grid cells, not points, so a finer grid twists more. cos(π/2 + phase) is
    // -sin(phase), so the twist starts from zero. A vertex 3 columns and 4 rows from the middle is
    // 5 away and swings up to 0.5 radians at amplitude 1.
    const float angle = fromMiddle.length() * std::cos(kPi / 2 + wavePhase(secondsAt(t), twirls_)) *
                        amplitude_ * 0.1f;
    const float c = std::cos(angle), s = std::sin(angle);
    const float dx = p.x - centre_.x, dy = p.y - centre_.y;
    p.x = centre_.x + c * dx + s * dy;
    p.y = centre_.y + c * dy - s * dx;
    return p;
}

Lens3D* Lens3D::create(float duration, int cols, int rows, Vec2 centre, float radius) {
    return makeAutoreleased<Lens3D>(duration, cols, rows, centre, radius);
}

GridPoint Lens3D::shapeVertex(int, int, GridPoint p, float) {
    constexpr float kStrength = 0.7f;
    const Vec2 off{p.x - centre_.x, p.y - centre_.y};
    const float r = off.length();
    if (r >= radius_ || radius_ <= 0) return p;
    // Pushing inner vertices outward shows the middle of the picture larger.
    const float inside = 1 - r / radius_;
    // With radius 100, a vertex 50 from the centre has inside 0.5 and stretch 1.175, and lands at
    // 58.75. At this strength vertices on one ray keep their order and none crosses the rim, so
    // the mesh does not fold; a much larger value would break that.
    const float stretch = 1 + kStrength * inside * inside;
    p.x = centre_.x + off.x * stretch;
    p.y = centre_.y + off.y * stretch;
    return p;
}

}  // namespace engine
