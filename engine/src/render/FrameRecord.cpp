/*
 * Gives FrameCompositor the means to find what changed between two frames: boxes that grow, meet
 * and are clipped, and a comparison of calls held in different records.
 */
#include "engine/FrameRecord.h"

#include <algorithm>
#include <cstring>

namespace engine {

void DrawnBox::add(float x, float y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
}

void DrawnBox::add(const DrawnBox& other) {
    // The bounds of an empty box enclose nothing and must not stretch this one.
    if (other.empty()) return;
    add(other.minX, other.minY);
    add(other.maxX, other.maxY);
}

bool DrawnBox::intersects(const DrawnBox& other) const {
    // Edges count: a box ending at x = 10 meets one starting there.
    return !empty() && !other.empty() && minX <= other.maxX && other.minX <= maxX &&
           minY <= other.maxY && other.minY <= maxY;
}

void DrawnBox::clipTo(const PixelRect& rect) {
    minX = std::max(minX, float(rect.x));
    minY = std::max(minY, float(rect.y));
    maxX = std::min(maxX, float(rect.x + rect.width));
    maxY = std::min(maxY, float(rect.y + rect.height));
    // Clipping to a rectangle outside the box leaves its edges crossed, so it goes back to the
    // empty state that add can grow from.
    if (empty() || minY > maxY) *this = DrawnBox{};
}

void FrameRecord::clear() {
    vertices.clear();
    indices.clear();
    calls.clear();
    batches.clear();
}

bool FrameRecord::sameCall(const FrameRecord& a, const DrawRun& ca, const FrameRecord& b,
                           const DrawRun& cb) {
    // The counts must agree before the comparisons below, which read both records by the lengths
    // of the first call.
    if (ca.texture != cb.texture || ca.blend != cb.blend || ca.vertexCount != cb.vertexCount ||
        ca.indexCount != cb.indexCount || ca.clip != cb.clip)
        return false;
    // Vertex holds no padding: equal bytes are equal vertices.
    if (std::memcmp(a.vertices.data() + ca.firstVertex, b.vertices.data() + cb.firstVertex,
                    sizeof(Vertex) * std::size_t(ca.vertexCount)) != 0)
        return false;
    // Indices count from the batch's first vertex. With the batch at 100 and the call at 108 the
    // shift is 8, and index 9 becomes 1, so a call compares equal wherever it sits in a batch.
    const int shiftA = ca.firstVertex - ca.batchVertex, shiftB = cb.firstVertex - cb.batchVertex;
    const int* indicesA = a.indices.data() + ca.firstIndex;
    const int* indicesB = b.indices.data() + cb.firstIndex;
    for (int i = 0; i < ca.indexCount; ++i)
        if (indicesA[i] - shiftA != indicesB[i] - shiftB) return false;
    return true;
}

}  // namespace engine
