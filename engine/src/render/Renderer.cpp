#include "engine/Renderer.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

void Renderer::beginBatch(TextureId texture, BlendMode blend) {
    if (texture == batchTexture_ && blend == batchBlend_) return;
    flush();
    batchTexture_ = texture;
    batchBlend_ = blend;
}

void Renderer::drawQuad(TextureId texture, BlendMode blend, const AffineTransform& world,
                        const Rect& rect, const Rect& uv, Color4B color) {
    if (color.a == 0 && blend != BlendMode::Opaque) return;
    beginBatch(texture, blend);
    const AffineTransform toPixels = projection_ * world;
    const int base = int(vertices_.size());
    // Node space is y up, texture space v down: the rectangle's top takes the region's top.
    // The top-left corner goes first: SDL's software renderer maps a quad that reaches past the
    // frame's edge wrongly when it starts at another corner.
    const Vec2 corners[4] = {{rect.minX(), rect.maxY()},
                             {rect.maxX(), rect.maxY()},
                             {rect.maxX(), rect.minY()},
                             {rect.minX(), rect.minY()}};
    const float us[4] = {uv.minX(), uv.maxX(), uv.maxX(), uv.minX()};
    const float vs[4] = {uv.minY(), uv.minY(), uv.maxY(), uv.maxY()};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = toPixels.apply(corners[i]);
        vertices_.push_back({p.x, p.y, color, us[i], vs[i]});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void Renderer::drawMesh(TextureId texture, BlendMode blend, const AffineTransform& world,
                        const Vertex* vertices, int vertexCount, const int* indices,
                        int indexCount) {
    beginBatch(texture, blend);
    const AffineTransform toPixels = projection_ * world;
    const int base = int(vertices_.size());
    for (int i = 0; i < vertexCount; ++i) {
        Vertex v = vertices[i];
        const Vec2 p = toPixels.apply(Vec2{v.x, v.y});
        v.x = p.x;
        v.y = p.y;
        vertices_.push_back(v);
    }
    for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

void Renderer::flush() {
    if (indices_.empty()) return;
    if (RenderDevice* device = this->device(); device && rasterizing_) {
        device->drawTriangles(batchTexture_, batchBlend_, vertices_.data(), int(vertices_.size()),
                              indices_.data(), int(indices_.size()));
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

TextureId Renderer::handleOf(Texture* texture) const {
    if (!texture) return 0;
    if (waiting_ && texture->isPending() &&
        std::find(waiting_->begin(), waiting_->end(), texture) == waiting_->end())
        waiting_->push_back(texture);
    return device() && rasterizing_ && !waiting_ ? texture->deviceId() : texture->id();
}

void Renderer::drawTree(Node* node, const AffineTransform& parentWorld) {
    if (!node) return;
    node->visit(*this, parentWorld, 255, kWhite);
    flush();
}

}  // namespace engine
