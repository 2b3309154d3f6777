#pragma once
// Composes pictures of whole frames: draws node trees into frame-sized textures and puts those
// back on the current target as quads or meshes. Transitions and grid effects share it.
//
// While composing, positions are frame pixels with the origin at the bottom left (y up), so the
// captured pictures are the right way up; texture coordinates are 0–1 with v down.
#include "engine/Geometry.h"
#include "engine/RenderDevice.h"

namespace engine {

class Node;
class Renderer;

class FrameCanvas {
public:
    static constexpr int kSlots = 2;

    FrameCanvas() = default;
    FrameCanvas(const FrameCanvas&) = delete;
    FrameCanvas& operator=(const FrameCanvas&) = delete;
    ~FrameCanvas();

    // Starts composing onto the renderer's current target; false when there is nothing to draw on.
    bool begin(Renderer& renderer);
    // Back to the projection the renderer had before begin().
    void end();

    // Draws `node` as its parent at `parentWorld` would, into the texture of `slot`.
    TextureId capture(int slot, Node* node, const AffineTransform& parentWorld,
                      std::uint8_t parentOpacity, Color3B parentColor, Color4B background);
    TextureId captureScene(int slot, Node* scene);

    float width() const { return float(width_); }
    float height() const { return float(height_); }
    Rect frame() const { return {0, 0, width(), height()}; }
    // From the points of the drawn scene to frame pixels (y up).
    AffineTransform pointsToFrame() const;

    // The part `source` of a captured frame, drawn at `place` · source.
    void drawImage(TextureId texture, const Rect& source, const AffineTransform& place,
                   Color4B tint = {}, BlendMode blend = BlendMode::Alpha);
    void drawImage(TextureId texture, Color4B tint = {}) {
        drawImage(texture, frame(), AffineTransform::identity(), tint);
    }
    void fill(const Rect& area, Color4B color);
    void drawMesh(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                  int indexCount, BlendMode blend = BlendMode::Alpha);
    // Texture coordinates of a point of the frame (pixels, y up).
    Vec2 uvAt(Vec2 framePoint) const {
        return {framePoint.x / width(), 1.0f - framePoint.y / height()};
    }

private:
    TextureId target(int slot);
    void releaseTargets();

    Renderer* renderer_ = nullptr;
    RenderDevice* device_ = nullptr;
    RenderDevice* targetsDevice_ = nullptr;
    AffineTransform outerProjection_;
    TextureId targets_[kSlots] = {};
    int width_ = 0, height_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0;
};

}  // namespace engine
