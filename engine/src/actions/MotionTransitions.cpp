// Transitions that move, turn and scale whole pictures.
#include <algorithm>

#include "TransitionPictures.h"

namespace engine {

namespace {

// Where a scene coming in from `side` sits while `left` (1 → 0) of its way is still to go.
Vec2 comingFrom(const FrameCanvas& c, int side, float left) {
    switch (side) {
        case kFromBottom: return {0, -c.height() * left};
        case kFromLeft: return {-c.width() * left, 0};
        case kFromRight: return {c.width() * left, 0};
        default: return {0, c.height() * left};
    }
}

void drawPlaced(TransitionPictures& p, TextureId picture, float scale, float degrees, Vec2 offset) {
    if (scale <= 0) return;
    p.canvas.drawImage(picture, p.canvas.frame(),
                       aroundFrameCentre(p.canvas, scale, degrees, offset));
}

constexpr Color4B kBlack4{0, 0, 0, 255};

}  // namespace

AffineTransform aroundFrameCentre(const FrameCanvas& c, float scale, float degrees, Vec2 offset) {
    const float cx = c.width() / 2, cy = c.height() / 2;
    return AffineTransform::translation(cx + offset.x, cy + offset.y) *
           AffineTransform::rotation(degrees) * AffineTransform::scaling(scale, scale) *
           AffineTransform::translation(-cx, -cy);
}

void composeMoveIn(TransitionPictures& p, float t, int side) {
    const TextureId out = p.out(), in = p.in();
    p.canvas.drawImage(out);
    drawPlaced(p, in, 1, 0, comingFrom(p.canvas, side, 1 - t));
}

void composeSlideIn(TransitionPictures& p, float t, int side) {
    const TextureId out = p.out(), in = p.in();
    const Vec2 inAt = comingFrom(p.canvas, side, 1 - t);
    const Vec2 away = comingFrom(p.canvas, side, 1);
    drawPlaced(p, out, 1, 0, inAt - away);
    drawPlaced(p, in, 1, 0, inAt);
}

void composeJumpZoom(TransitionPictures& p, float t, int) {
    // Thirds: the old scene shrinks; both jump (the old one out to the left, the new one in
    // from the right); the new one grows back to full size.
    p.canvas.fill(p.canvas.frame(), kBlack4);
    const float w = p.canvas.width(), h = p.canvas.height();
    const float third = 1.0f / 3.0f;
    if (t < third) return drawPlaced(p, p.out(), 1 - 0.5f * (t / third), 0, {});
    if (t >= 2 * third)
        return drawPlaced(p, p.in(), 0.5f + 0.5f * ((t - 2 * third) / third), 0, {});
    const float u = (t - third) / third;
    const float hop = h * 0.25f * 4 * u * (1 - u);
    const TextureId out = p.out(), in = p.in();
    drawPlaced(p, out, 0.5f, 0, {-w * u, hop});
    drawPlaced(p, in, 0.5f, 0, {w * (1 - u), hop});
}

void composeRotoZoom(TransitionPictures& p, float t, int) {
    p.canvas.fill(p.canvas.frame(), kBlack4);
    if (t < 0.5f) return drawPlaced(p, p.out(), 1 - 2 * t, 720 * 2 * t, {});
    drawPlaced(p, p.in(), 2 * t - 1, -720 * (2 - 2 * t), {});
}

void composeShrinkGrow(TransitionPictures& p, float t, int) {
    const TextureId out = p.out(), in = p.in();
    p.canvas.fill(p.canvas.frame(), kBlack4);
    drawPlaced(p, out, 1 - t, 0, {});
    drawPlaced(p, in, t, 0, {});
}

}  // namespace engine
