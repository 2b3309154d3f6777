/*
 * Draws a filled rounded rectangle as a triangle fan around its centre. setContentSize() builds
 * the mesh and draw() only recolours and submits it, so a band shows nothing until it has been
 * given a size.
 */
#include "CaptionBand.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Renderer.h"

namespace {
// Steps per quarter circle: smooth at the sizes a caption has.
constexpr int kCornerSteps = 6;
}  // namespace

CaptionBand* CaptionBand::create(float cornerRadius) {
    CaptionBand* band = engine::makeAutoreleased<CaptionBand>();
    band->radius_ = cornerRadius;
    band->setName("caption band");
    return band;
}

void CaptionBand::setContentSize(engine::Size size) {
    Node::setContentSize(size);
    vertices_.clear();
    indices_.clear();
    // The radius is limited to half the shorter side so that opposite corners cannot overlap: a
    // radius of 12 on a band 16 high becomes 8.
    const float r = std::clamp(radius_, 0.f, std::min(size.width, size.height) / 2);
    vertices_.push_back({size.width / 2, size.height / 2, {}, 0, 0});
    // Corner centres counter-clockwise from the bottom right, each sweeping its quarter.
    const engine::Vec2 centres[4] = {
        {size.width - r, r}, {size.width - r, size.height - r}, {r, size.height - r}, {r, r}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kCornerSteps; ++step) {
            // Corner 0 sweeps from -90 to 0 degrees, corner 1 from 0 to 90, and so on.
            const float angle =
                std::numbers::pi_v<float> / 2 * (float(corner) - 1 + float(step) / kCornerSteps);
            vertices_.push_back({centres[corner].x + r * std::cos(angle),
                                 centres[corner].y + r * std::sin(angle),
                                 {},
                                 0,
                                 0});
        }
    }
    // Four corners of seven points make 28 outline vertices, hence 28 triangles. The modulo joins
    // the last point back to vertex 1 and closes the shape.
    const int outline = int(vertices_.size()) - 1;
    for (int i = 0; i < outline; ++i) {
        indices_.push_back(0);
        indices_.push_back(1 + i);
        indices_.push_back(1 + (i + 1) % outline);
    }
}

void CaptionBand::draw(engine::Renderer& renderer, const engine::AffineTransform& world,
                       engine::Color4B tint) {
    if (indices_.empty()) return;
    for (engine::Vertex& vertex : vertices_) vertex.color = tint;
    renderer.drawMesh(0, engine::BlendMode::Alpha, world, vertices_.data(), int(vertices_.size()),
                      indices_.data(), int(indices_.size()));
}
