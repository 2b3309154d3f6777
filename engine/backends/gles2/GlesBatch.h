#pragma once
// Triangles waiting for one GL draw: consecutive draws with the same GL texture (sprites of
// different images on one atlas page) and blend mode share it. Buffers are kept from draw to
// draw, so batching allocates nothing once they have grown.
#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

#include "engine/RenderDevice.h"

namespace engine::gles2 {

class GlesBatch {
public:
    // 16-bit indices reach this many vertices.
    static constexpr int kMaxVertices = 65536;

    // Whether these triangles can join the batch; if not, draw it first.
    bool accepts(GLuint texture, BlendMode blend, int vertexCount) const;
    // Adds the triangles (the caller asked accepts() first), texture coordinates taken into
    // `region` of the texture (x, y, width, height in 0–1). A triangle with an index outside
    // `vertices` is left out.
    void add(GLuint texture, const float region[4], BlendMode blend, const Vertex* vertices,
             int vertexCount, const int* indices, int indexCount);
    void clear();

    // The vertex with its texture coordinates taken into `region`.
    static Vertex inRegion(Vertex vertex, const float region[4]) {
        vertex.u = region[0] + vertex.u * region[2];
        vertex.v = region[1] + vertex.v * region[3];
        return vertex;
    }
    // Whether the triangle at `indices` only names vertices below `vertexCount`.
    static bool validTriangle(const int* indices, int vertexCount) {
        for (int k = 0; k < 3; ++k)
            if (indices[k] < 0 || indices[k] >= vertexCount) return false;
        return true;
    }

    bool empty() const { return indices_.empty(); }
    GLuint texture() const { return texture_; }
    BlendMode blend() const { return blend_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint16_t>& indices() const { return indices_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    GLuint texture_ = 0;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace engine::gles2
