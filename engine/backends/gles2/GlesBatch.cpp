/*
 * Merges triangle lists into one vertex and one index list by shifting the indices of later ones.
 */
#include "gles2/GlesBatch.h"

namespace engine::gles2 {

bool GlesBatch::accepts(GLuint texture, BlendMode blend, int vertexCount) const {
    if (vertexCount > kMaxVertices) return false;
    if (empty()) return true;
    return texture == texture_ && blend == blend_ &&
           int(vertices_.size()) + vertexCount <= kMaxVertices;
}

void GlesBatch::add(GLuint texture, const float region[4], BlendMode blend, const Vertex* vertices,
                    int vertexCount, const int* indices, int indexCount) {
    if (empty()) {
        // Emptiness goes by the indices, so vertices of left-out triangles may still be here.
        vertices_.clear();
        texture_ = texture;
        blend_ = blend;
    }
    // With 4 vertices waiting, the indices 0, 1, 2 are stored as 4, 5, 6.
    const int base = int(vertices_.size());
    for (int i = 0; i < vertexCount; ++i) vertices_.push_back(inRegion(vertices[i], region));
    for (int i = 0; i + 2 < indexCount; i += 3)
        if (validTriangle(indices + i, vertexCount))
            for (int k = 0; k < 3; ++k) indices_.push_back(std::uint16_t(base + indices[i + k]));
}

void GlesBatch::clear() {
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine::gles2
