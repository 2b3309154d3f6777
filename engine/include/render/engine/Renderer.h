#pragma once
// Turns node drawing into batched triangles for the render device. Positions arrive in points;
// the projection takes them to the current target's pixels. Buffers are reused from frame to
// frame, so drawing allocates nothing once they have grown.
#include <optional>
#include <vector>

#include "engine/Backends.h"
#include "engine/FrameRecord.h"
#include "engine/Geometry.h"
#include "engine/RenderDevice.h"

namespace engine {

class Node;
class Texture;

class Renderer {
public:
    // The installed render device (see Backends.h); null draws nothing.
    RenderDevice* device() const { return backends().renderDevice; }

    // Points → target pixels (origin top left, y down).
    void setProjection(const AffineTransform& pointsToPixels) { projection_ = pointsToPixels; }
    const AffineTransform& projection() const { return projection_; }

    // A quad covering `rect` (node space) with the texture region uv (0–1, v down), tinted.
    void drawQuad(TextureId texture, BlendMode blend, const AffineTransform& world,
                  const Rect& rect, const Rect& uv, Color4B color);
    // Arbitrary triangles, positions in node space.
    void drawMesh(TextureId texture, BlendMode blend, const AffineTransform& world,
                  const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    void flush();

    // The handle to draw `texture` with (0: draw nothing). Only a rasterised frame decodes and
    // uploads a file's pixels that wait for it.
    TextureId handleOf(Texture* texture) const;
    // While a list is set, drawing notes the textures that wait for their pixels (in the order
    // they are drawn, each once) instead of decoding them.
    void collectWaiting(std::vector<Texture*>* into) { waiting_ = into; }

    // Draws the node and its subtree as seen from its parent's space at `parentWorld`.
    void drawTree(Node* node, const AffineTransform& parentWorld = AffineTransform::identity());

    // Off: batches are built and dropped, nothing reaches the device (a frame nobody looks at
    // still has every other effect of being drawn).
    void setRasterizing(bool on) { rasterizing_ = on; }
    bool isRasterizing() const { return rasterizing_; }

    // On: what a rasterised frame draws on the screen (target 0) is kept in the record instead
    // of reaching the device; drawing into other targets still goes straight through.
    // What was batched before the switch goes the old way.
    void setRecordingScreen(bool on) {
        flush();
        recordingScreen_ = on;
    }
    FrameRecord& screenRecord() { return record_; }
    // What is drawn on the screen from now on stays inside `rect` (null: the whole screen);
    // the clip goes into the record with each run, and applies to drawing straight on the
    // screen too. Drawing into other targets is never clipped.
    void setScreenClip(const PixelRect* rect);
    // Starts the next frame's record afresh (after a flush).
    void clearScreenRecord();
    // Sends one recorded batch to the device.
    void submit(const FrameRecord& record, const DrawRun& batch);

    // Draw calls sent to the device since the counter was reset (for benchmarks and tests).
    int drawCalls() const { return drawCalls_; }
    void resetCounters() { drawCalls_ = 0; }

private:
    void beginBatch(TextureId texture, BlendMode blend);
    bool keepsForScreen() const;
    void noteCall(TextureId texture, BlendMode blend, int firstVertex, int firstIndex);
    void submitNow(const DrawRun& batch);

    AffineTransform projection_;
    TextureId batchTexture_ = 0;
    BlendMode batchBlend_ = BlendMode::Alpha;
    // The batch being built is the tail of the record's vertices and indices from these on.
    FrameRecord record_;
    int batchVertex_ = 0, batchIndex_ = 0;
    std::optional<PixelRect> screenClip_;
    bool recordingScreen_ = false;
    int drawCalls_ = 0;
    bool rasterizing_ = true;
    std::vector<Texture*>* waiting_ = nullptr;
};

}  // namespace engine
