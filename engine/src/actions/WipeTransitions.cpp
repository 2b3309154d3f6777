// Transitions that reveal the new scene through a growing region: bars, boxes and a sweep.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "TransitionPictures.h"

namespace engine {

namespace {

enum WipeKind { kWipeHorizontal, kWipeVertical, kWipeInOut, kWipeOutIn };

Rect centred(const FrameCanvas& c, float share) {
    const float w = c.width() * share, h = c.height() * share;
    return {(c.width() - w) / 2, (c.height() - h) / 2, w, h};
}

// The point of the frame's edge seen from the centre in direction d.
Vec2 edgePoint(const FrameCanvas& c, Vec2 d) {
    const float hw = c.width() / 2, hh = c.height() / 2;
    const float sx = std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e9f;
    const float sy = std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e9f;
    return Vec2{hw, hh} + d * std::min(sx, sy);
}

}  // namespace

void composeWipe(TransitionPictures& p, float t, int kind) {
    const TextureId out = p.out(), in = p.in();
    const float w = p.canvas.width(), h = p.canvas.height();
    const AffineTransform still = AffineTransform::identity();
    if (kind == kWipeOutIn) {
        p.canvas.drawImage(in);
        p.canvas.drawImage(out, centred(p.canvas, 1 - t), still);
        return;
    }
    p.canvas.drawImage(out);
    const Rect revealed = kind == kWipeHorizontal ? Rect{w * (1 - t), 0, w * t, h}
                          : kind == kWipeVertical ? Rect{0, h * (1 - t), w, h * t}
                                                  : centred(p.canvas, t);
    p.canvas.drawImage(in, revealed, still);
}

// A wedge of the new scene from twelve o'clock, sweeping round as t goes from 0 to 1.
void composeRadialWipe(TransitionPictures& p, float t, int clockwise) {
    constexpr int kSteps = 64;
    static std::vector<Vertex> vertices;
    static std::vector<int> indices;
    const TextureId out = p.out(), in = p.in();
    p.canvas.drawImage(out);
    const float full = 2 * std::numbers::pi_v<float>;
    const float sweep = full * std::clamp(t, 0.0f, 1.0f);
    const float corner = std::atan2(p.canvas.width(), p.canvas.height());
    const float corners[] = {corner, full / 2 - corner, full / 2 + corner, full - corner};
    vertices.clear();
    indices.clear();
    const auto add = [&](Vec2 at) {
        const Vec2 uv = p.canvas.uvAt(at);
        vertices.push_back({at.x, at.y, Color4B{}, uv.x, uv.y});
    };
    const auto addAngle = [&](float angle) {
        const float side = clockwise ? 1.0f : -1.0f;
        add(edgePoint(p.canvas, {side * std::sin(angle), std::cos(angle)}));
    };
    add({p.canvas.width() / 2, p.canvas.height() / 2});
    int nextCorner = 0;
    for (int k = 0; k <= kSteps; ++k) {
        const float angle = std::min(sweep, full * float(k) / kSteps);
        // Edge points on both sides of a corner would cut it off: put the corner in between.
        while (nextCorner < 4 && corners[nextCorner] < angle) addAngle(corners[nextCorner++]);
        addAngle(angle);
        if (angle >= sweep) break;
    }
    for (int i = 2; i < int(vertices.size()); ++i)
        for (int v : {0, i - 1, i}) indices.push_back(v);
    p.canvas.drawMesh(in, vertices.data(), int(vertices.size()), indices.data(),
                      int(indices.size()));
}

}  // namespace engine
