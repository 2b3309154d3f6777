#pragma once
// What one frame draws on the screen, kept instead of drawn so that it can be compared with the
// frame before: the vertices and indices of every drawing call in order (a run each), and the
// batches those calls went into. Indices count from their batch's first vertex. Each run keeps
// the clip its drawing stays inside.
#include <optional>
#include <vector>

#include "engine/RenderDevice.h"

namespace engine {

// The smallest box of target pixels (origin top left) that holds some vertices; empty until
// one is added.
struct DrawnBox {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;

    bool empty() const { return minX > maxX; }
    void add(float x, float y);
    void add(const DrawnBox& other);
    bool intersects(const DrawnBox& other) const;
    // What of the box lies inside `rect` (empty when nothing does).
    void clipTo(const PixelRect& rect);
    float area() const { return empty() ? 0 : (maxX - minX) * (maxY - minY); }
};

// A stretch of the frame's vertices and indices drawn with one texture and blending.
struct DrawRun {
    TextureId texture = 0;
    BlendMode blend = BlendMode::Alpha;
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;
    int batchVertex = 0;            // the first vertex of the batch the run belongs to
    std::optional<PixelRect> clip;  // none: the whole target
    DrawnBox box;                   // within the clip
};

struct FrameRecord {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<DrawRun> calls;    // one per drawing call
    std::vector<DrawRun> batches;  // what goes to the device

    void clear();
    // Whether the two calls draw the same pixels (given the same texture contents).
    static bool sameCall(const FrameRecord& a, const DrawRun& ca, const FrameRecord& b,
                         const DrawRun& cb);
};

}  // namespace engine
