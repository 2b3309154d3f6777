// The old scene curls away like a page lifted at its bottom-right corner and turned to the left,
// showing its paler back while it rolls over a cylinder.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "FrameMesh.h"
#include "TransitionPictures.h"

namespace engine {

namespace {

constexpr int kPageColumns = 24;
constexpr int kPageRows = 36;
constexpr Color4B kBackOfPage{200, 200, 200, 255};

struct Fold {
    Vec2 normal;  // points into the lifted part
    float line;   // the fold is where normal · p == line
    float radius;
};

Fold foldAt(const FrameCanvas& c, float t) {
    Fold f;
    const float len = std::sqrt(1.0f + 0.35f * 0.35f);
    f.normal = {1 / len, -0.35f / len};
    f.radius = c.width() * 0.12f;
    const auto along = [&](Vec2 p) { return p.x * f.normal.x + p.y * f.normal.y; };
    const float first = along({c.width(), 0});  // the corner that lifts first
    const float last = along({0, c.height()});  // the corner that goes last
    const float start = first, end = last - std::numbers::pi_v<float> * f.radius;
    f.line = start + (end - start) * t;
    return f;
}

void curl(FrameMesh& mesh, const Fold& f, Vec2 centre, float eye) {
    const float pi = std::numbers::pi_v<float>;
    for (int i = 0; i < mesh.vertexCount(); ++i) {
        const Vec2 p = mesh.rest(i);
        const float beyond = p.x * f.normal.x + p.y * f.normal.y - f.line;
        Vertex& v = mesh.vertex(i);
        v.color = Color4B{};
        if (beyond <= 0) {
            v.x = p.x;
            v.y = p.y;
            continue;
        }
        const float angle = beyond / f.radius;
        float shift, z;
        if (angle <= pi) {
            shift = f.radius * std::sin(angle) - beyond;
            z = f.radius * (1 - std::cos(angle));
        } else {
            shift = pi * f.radius - 2 * beyond;
            z = 2 * f.radius;
        }
        if (angle > pi / 2) v.color = kBackOfPage;
        const Vec2 seen = seenInPerspective(p + f.normal * shift, z, centre, eye);
        v.x = seen.x;
        v.y = seen.y;
    }
}

}  // namespace

void composePageTurn(TransitionPictures& p, float t, int) {
    static FrameMesh mesh;
    static std::vector<int> cellOrder;
    const TextureId out = p.out(), in = p.in();
    mesh.reset(p.canvas, kPageColumns, kPageRows);
    const Fold fold = foldAt(p.canvas, t);
    if (cellOrder.size() != std::size_t(kPageColumns) * kPageRows) {
        // Cells further into the lifted part lie higher: draw them later.
        cellOrder.resize(std::size_t(kPageColumns) * kPageRows);
        for (std::size_t i = 0; i < cellOrder.size(); ++i) cellOrder[i] = int(i);
        const auto depth = [&](int cell) {
            const int column = cell % kPageColumns, row = cell / kPageColumns;
            const float x = float(column) + 0.5f, y = float(row) + 0.5f;
            return x / kPageColumns * p.canvas.width() * fold.normal.x +
                   y / kPageRows * p.canvas.height() * fold.normal.y;
        };
        std::sort(cellOrder.begin(), cellOrder.end(),
                  [&](int a, int b) { return depth(a) < depth(b); });
        mesh.orderCells(cellOrder);
    }
    curl(mesh, fold, {p.canvas.width() / 2, p.canvas.height() / 2}, p.canvas.height() * 2);
    p.canvas.drawImage(in);
    mesh.draw(p.canvas, out);
}

}  // namespace engine
