/*
 * Builds a grid of textured vertices over the frame for callers to bend, then draws it as
 * triangles. reset comes first in each frame, as it puts the vertices back at rest; cols and rows
 * must be above zero.
 */
#include "FrameMesh.h"

#include <algorithm>

namespace engine {

void FrameMesh::reset(const FrameCanvas& canvas, int cols, int rows) {
    const bool resized = cols != cols_ || rows != rows_;
    cols_ = cols;
    rows_ = rows;
    const std::size_t count = std::size_t(cols + 1) * std::size_t(rows + 1);
    rest_.resize(count);
    vertices_.resize(count);
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c) {
            const std::size_t i = std::size_t(r) * std::size_t(cols + 1) + std::size_t(c);
            rest_[i] = {canvas.width() * float(c) / float(cols),
                        canvas.height() * float(r) / float(rows)};
            const Vec2 uv = canvas.uvAt(rest_[i]);
            vertices_[i] = {rest_[i].x, rest_[i].y, Color4B{}, uv.x, uv.y};
        }
    // Indices depend only on the grid's counts, so an order set by orderCells outlives a reset to
    // the same counts.
    if (resized) buildIndices();
}

void FrameMesh::buildIndices() {
    std::vector<int> cells(std::size_t(cols_ * rows_));
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = int(i);
    orderCells(cells);
}

void FrameMesh::orderCells(const std::vector<int>& cells) {
    indices_.clear();
    for (int cell : cells) {
        const int c = cell % cols_, r = cell / cols_;
        // Rows hold cols_ + 1 vertices: with 16 columns, cell 17 is column 1 of row 1, so bl is 18
        // and tl is 35.
        const int bl = r * (cols_ + 1) + c, br = bl + 1, tl = bl + cols_ + 1, tr = tl + 1;
        for (int i : {bl, br, tr, bl, tr, tl}) indices_.push_back(i);
    }
}

void FrameMesh::draw(FrameCanvas& canvas, TextureId texture) const {
    canvas.drawMesh(texture, vertices_.data(), int(vertices_.size()), indices_.data(),
                    int(indices_.size()));
}

Vec2 seenInPerspective(Vec2 point, float z, Vec2 centre, float eyeDistance) {
    // Nothing may come to or behind the eye.
    const float depth = std::max(eyeDistance - z, eyeDistance * 0.05f);
    // With the eye at 1000, z = 500 doubles the distance from the centre; the limit on depth caps
    // the factor at 20.
    const float factor = eyeDistance / depth;
    return centre + (point - centre) * factor;
}

}  // namespace engine
