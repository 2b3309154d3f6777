// The screen turning over about an axis in its plane: the old scene turns away to edge-on, then
// the new one turns in from edge-on. Perspective comes from a fine mesh.
#include <cmath>
#include <numbers>

#include "FrameMesh.h"
#include "TransitionPictures.h"

namespace engine {

namespace {

constexpr int kFlipCells = 16;
constexpr Color4B kBlack4{0, 0, 0, 255};

Vec2 axisOf(int variant) {
    switch (variant & 3) {
        case 0: return {0, 1};                               // the vertical axis
        case 1: return {1, 0};                               // the horizontal axis
        default: return {std::sqrt(0.5f), std::sqrt(0.5f)};  // the diagonal
    }
}

void turnMesh(FrameMesh& mesh, const FrameCanvas& canvas, Vec2 axis, float radians, float zoom) {
    const Vec2 centre{canvas.width() / 2, canvas.height() / 2};
    const float eye = canvas.height() * 2;
    const float c = std::cos(radians), s = std::sin(radians);
    for (int i = 0; i < mesh.vertexCount(); ++i) {
        const Vec2 q = mesh.rest(i) - centre;
        const float along = q.x * axis.x + q.y * axis.y;
        const Vec2 across = q - axis * along;
        const float z = (axis.x * across.y - axis.y * across.x) * s;
        const Vec2 turned = centre + (axis * along + across * c) * zoom;
        const Vec2 seen = seenInPerspective(turned, z * zoom, centre, eye);
        mesh.vertex(i).x = seen.x;
        mesh.vertex(i).y = seen.y;
    }
}

}  // namespace

// variant: bits 0–1 the axis (vertical, horizontal, diagonal), bit 2 a zoom out and back.
void composeFlip(TransitionPictures& p, float t, int variant) {
    static FrameMesh mesh;
    const bool first = t < 0.5f;
    const TextureId picture = first ? p.out() : p.in();
    const float half = std::numbers::pi_v<float> / 2;
    const float angle = first ? t * 2 * half : (t * 2 - 2) * half;
    const float zoom = (variant & 4) ? 1 - 0.5f * std::sin(t * std::numbers::pi_v<float>) : 1;
    mesh.reset(p.canvas, kFlipCells, kFlipCells);
    turnMesh(mesh, p.canvas, axisOf(variant), angle, zoom);
    p.canvas.fill(p.canvas.frame(), kBlack4);
    mesh.draw(p.canvas, picture);
}

}  // namespace engine
