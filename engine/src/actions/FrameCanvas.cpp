/*
 * Draws node trees into frame-sized textures and composes these onto the renderer's current
 * target. begin must succeed first: it takes the target's size and swaps in a projection for y-up
 * pixels, which end undoes. The textures are made on first use of a slot and kept from frame to
 * frame until the size or the device changes.
 */
#include "FrameCanvas.h"

#include "engine/Director.h"
#include "engine/Graphics.h"
#include "engine/Node.h"
#include "engine/Renderer.h"

namespace engine {

namespace {
constexpr Color4B kOpaqueBlack{0, 0, 0, 255};

// Flips y within the frame: at height 600, y = 0 goes to 600 and 600 to 0.
AffineTransform yUpPixels(float height) { return {1, 0, 0, -1, 0, height}; }
}  // namespace

FrameCanvas::~FrameCanvas() { releaseTargets(); }

void FrameCanvas::releaseTargets() {
    // Only hand textures back to the device they came from, and only while it is still in use.
    if (targetsDevice_ && targetsDevice_ == Graphics::instance().renderDevice())
        for (TextureId& t : targets_)
            if (t) targetsDevice_->destroyTexture(t);
    // Handles are forgotten even when not destroyed, so target() makes new ones.
    for (TextureId& t : targets_) t = 0;
    targetsDevice_ = nullptr;
}

bool FrameCanvas::begin(Renderer& renderer) {
    device_ = renderer.device();
    if (!device_) return false;
    renderer_ = &renderer;
    renderer.flush();
    device_->targetSize(width_, height_);
    if (width_ <= 0 || height_ <= 0) return false;
    // A texture has a fixed size and belongs to one device, so a change of either makes the kept
    // ones useless.
    if (targetsDevice_ != device_ || targetWidth_ != width_ || targetHeight_ != height_) {
        releaseTargets();
        targetsDevice_ = device_;
        targetWidth_ = width_;
        targetHeight_ = height_;
    }
    outerProjection_ = renderer.projection();
    renderer.setProjection(yUpPixels(height()));
    return true;
}

void FrameCanvas::end() {
    if (!renderer_) return;
    renderer_->flush();
    renderer_->setProjection(outerProjection_);
    renderer_ = nullptr;
}

TextureId FrameCanvas::target(int slot) {
    TextureId& t = targets_[slot];
    if (!t) t = device_->createTarget(width_, height_);
    return t;
}

TextureId FrameCanvas::capture(int slot, Node* node, const AffineTransform& parentWorld,
                               std::uint8_t parentOpacity, Color3B parentColor,
                               Color4B background) {
    // The slot is checked before target() uses it as an array index.
    if (!renderer_ || slot < 0 || slot >= kSlots) return 0;
    const TextureId texture = target(slot);
    if (!texture) return 0;
    // Queued draws belong to the present target and must reach it before the switch.
    renderer_->flush();
    const TextureId previous = device_->target();
    device_->setTarget(texture);
    if (renderer_->isRasterizing()) device_->clear(background);
    if (node) {
        // The node is drawn in scene points, so it needs the projection from before begin(), not
        // the pixel one.
        renderer_->setProjection(outerProjection_);
        node->visit(*renderer_, parentWorld, parentOpacity, parentColor);
        renderer_->flush();
    }
    // Goes back to the target found on entry, which may itself be a texture, then to pixel
    // positions for composing.
    device_->setTarget(previous);
    renderer_->setProjection(yUpPixels(height()));
    return texture;
}

TextureId FrameCanvas::captureScene(int slot, Node* scene) {
    // A scene has no parent, so it gets a neutral transform, opacity and colour.
    return capture(slot, scene, AffineTransform::identity(), 255, kWhite, kOpaqueBlack);
}

AffineTransform FrameCanvas::pointsToFrame() const {
    // The flip is its own inverse, so here it turns the projection's y-down result into y-up
    // pixels.
    return yUpPixels(height()) * outerProjection_;
}

void FrameCanvas::drawImage(TextureId texture, const Rect& source, const AffineTransform& place,
                            Color4B tint, BlendMode blend) {
    if (!renderer_ || !texture) return;
    // v runs down, so the top edge is maxY: in a frame 600 high, a source from y = 300 to 600 gets
    // v from 0 to 0.5.
    const Vec2 topLeft = uvAt({source.minX(), source.maxY()});
    const Rect uv{topLeft.x, topLeft.y, source.size.width / width(), source.size.height / height()};
    renderer_->drawQuad(texture, blend, place, source, uv, tint);
}

void FrameCanvas::fill(const Rect& area, Color4B color) {
    if (renderer_)
        renderer_->drawQuad(0, BlendMode::Alpha, AffineTransform::identity(), area, {}, color);
}

void FrameCanvas::drawMesh(TextureId texture, const Vertex* vertices, int vertexCount,
                           const int* indices, int indexCount, BlendMode blend) {
    if (!renderer_ || !texture) return;
    renderer_->drawMesh(texture, blend, AffineTransform::identity(), vertices, vertexCount, indices,
                        indexCount);
}

}  // namespace engine
