#pragma once
// A grid of vertices over the whole frame that transitions bend into curls and turns; the
// buffers grow once and are reused every frame.
#include <vector>

#include "FrameCanvas.h"

namespace engine {

class FrameMesh {
public:
    // Rest positions and texture coordinates of a cols × rows grid over the canvas's frame.
    void reset(const FrameCanvas& canvas, int cols, int rows);
    Vec2 rest(int index) const { return rest_[std::size_t(index)]; }
    Vertex& vertex(int index) { return vertices_[std::size_t(index)]; }
    int vertexCount() const { return int(vertices_.size()); }
    // The cells' triangles in the given order of cells (row-major cell numbers).
    void orderCells(const std::vector<int>& cells);
    void draw(FrameCanvas& canvas, TextureId texture) const;

private:
    void buildIndices();

    int cols_ = 0, rows_ = 0;
    std::vector<Vec2> rest_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

// Sees a point lifted `z` pixels toward the viewer, in perspective from in front of `centre`.
Vec2 seenInPerspective(Vec2 point, float z, Vec2 centre, float eyeDistance);

}  // namespace engine
