/*
 * Collects quads and meshes into batches that share a texture and blend mode, with vertices
 * already transformed to pixels. beginBatch closes the open batch when either changes, and flush
 * decides where it goes: drawing for the screen may be kept in record_, while the rest is
 * submitted at once and removed again. batchVertex_ and batchIndex_ mark where the open batch
 * starts in record_, and its indices count from that first vertex.
 */
#include "engine/Renderer.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

void Renderer::beginBatch(TextureId texture, BlendMode blend) {
    if (texture == batchTexture_ && blend == batchBlend_) return;
    // Flushed before the fields change, because flush labels the waiting triangles with the old
    // texture and blend.
    flush();
    batchTexture_ = texture;
    batchBlend_ = blend;
}

// Target 0 is the screen; drawing into a render texture is not kept.
bool Renderer::keepsForScreen() const {
    const RenderDevice* device = this->device();
    return recordingScreen_ && rasterizing_ && device && device->target() == 0;
}

// A drawing call kept for the screen is remembered with where its pixels go.
void Renderer::noteCall(TextureId texture, BlendMode blend, int firstVertex, int firstIndex) {
    if (!keepsForScreen()) return;
    DrawRun call;
    call.texture = texture;
    call.blend = blend;
    call.firstVertex = firstVertex;
    call.vertexCount = int(record_.vertices.size()) - firstVertex;
    call.firstIndex = firstIndex;
    call.indexCount = int(record_.indices.size()) - firstIndex;
    call.batchVertex = batchVertex_;
    call.clip = screenClip_;
    // The box covers the pixels the call can touch, cut down to the clip in force.
    for (int i = firstVertex; i < firstVertex + call.vertexCount; ++i)
        call.box.add(record_.vertices[std::size_t(i)].x, record_.vertices[std::size_t(i)].y);
    if (screenClip_) call.box.clipTo(*screenClip_);
    record_.calls.push_back(call);
}

void Renderer::drawQuad(TextureId texture, BlendMode blend, const AffineTransform& world,
                        const Rect& rect, const Rect& uv, Color4B color) {
    // A fully transparent quad changes nothing, except in the opaque blend, where it is still
    // drawn.
    if (color.a == 0 && blend != BlendMode::Opaque) return;
    // Must run before the sizes below are read, since a flush can shorten record_ or move the
    // start of the batch.
    beginBatch(texture, blend);
    const AffineTransform toPixels = projection_ * world;
    const int first = int(record_.vertices.size());
    const int firstIndex = int(record_.indices.size());
    // Indices are relative to the batch: its second quad has base 4 and adds 4 5 6 4 6 7. submit
    // passes a vertex pointer moved to the batch's start to match.
    const int base = first - batchVertex_;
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
        record_.vertices.push_back({p.x, p.y, color, us[i], vs[i]});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) record_.indices.push_back(base + i);
    noteCall(texture, blend, first, firstIndex);
}

void Renderer::drawMesh(TextureId texture, BlendMode blend, const AffineTransform& world,
                        const Vertex* vertices, int vertexCount, const int* indices,
                        int indexCount) {
    beginBatch(texture, blend);
    const AffineTransform toPixels = projection_ * world;
    const int first = int(record_.vertices.size());
    const int firstIndex = int(record_.indices.size());
    const int base = first - batchVertex_;
    for (int i = 0; i < vertexCount; ++i) {
        // Transforms a copy; the caller's vertices stay in node space and can be used again.
        Vertex v = vertices[i];
        const Vec2 p = toPixels.apply(Vec2{v.x, v.y});
        v.x = p.x;
        v.y = p.y;
        record_.vertices.push_back(v);
    }
    for (int i = 0; i < indexCount; ++i) record_.indices.push_back(base + indices[i]);
    noteCall(texture, blend, first, firstIndex);
}

void Renderer::submit(const FrameRecord& record, const DrawRun& batch) {
    RenderDevice* device = this->device();
    if (!device) return;
    device->drawTriangles(batch.texture, batch.blend, record.vertices.data() + batch.firstVertex,
                          batch.vertexCount, record.indices.data() + batch.firstIndex,
                          batch.indexCount);
    ++drawCalls_;
}

void Renderer::flush() {
    // No new indices means nothing to draw, so repeated flushes cost nothing.
    if (int(record_.indices.size()) == batchIndex_) return;
    DrawRun batch;
    batch.texture = batchTexture_;
    batch.blend = batchBlend_;
    batch.firstVertex = batch.batchVertex = batchVertex_;
    batch.vertexCount = int(record_.vertices.size()) - batchVertex_;
    batch.firstIndex = batchIndex_;
    batch.indexCount = int(record_.indices.size()) - batchIndex_;
    batch.clip = screenClip_;
    if (keepsForScreen()) {
        // Walks back over the calls noted since this batch began and joins their boxes; the first
        // older call ends the walk.
        for (auto it = record_.calls.rbegin();
             it != record_.calls.rend() && it->firstVertex >= batchVertex_; ++it)
            batch.box.add(it->box);
        record_.batches.push_back(batch);
        // The vertices stay in the record and the next batch starts after them.
        batchVertex_ = int(record_.vertices.size());
        batchIndex_ = int(record_.indices.size());
        return;
    }
    if (device() && rasterizing_) submitNow(batch);
    // Drawing that is not kept is cut off again, which leaves earlier recorded batches untouched
    // and lets the next batch start at the same place.
    record_.vertices.resize(std::size_t(batchVertex_));
    record_.indices.resize(std::size_t(batchIndex_));
}

// A batch drawn straight away keeps to the screen's clip while it goes to the screen.
void Renderer::submitNow(const DrawRun& batch) {
    RenderDevice* device = this->device();
    const bool clipped = screenClip_ && device && device->target() == 0;
    if (clipped) device->setClip(&*screenClip_);
    submit(record_, batch);
    // The clip is lifted right after the call, so it does not carry over to later drawing on the
    // device.
    if (clipped) device->setClip(nullptr);
}

void Renderer::setScreenClip(const PixelRect* rect) {
    // What is waiting was drawn under the old clip and must be closed with it. The rectangle is
    // then copied, so the caller's need not live on.
    flush();
    screenClip_ = rect ? std::optional<PixelRect>(*rect) : std::nullopt;
}

void Renderer::clearScreenRecord() {
    record_.clear();
    // Both marks are positions in record_ and must go back to 0 with it.
    batchVertex_ = batchIndex_ = 0;
}

TextureId Renderer::handleOf(Texture* texture) const {
    if (!texture) return 0;
    // While waiting_ is set, a pending texture is noted there once however often it is drawn, and
    // the handle comes from id() instead of deviceId().
    if (waiting_ && texture->isPending() &&
        std::find(waiting_->begin(), waiting_->end(), texture) == waiting_->end())
        waiting_->push_back(texture);
    return device() && rasterizing_ && !waiting_ ? texture->deviceId() : texture->id();
}

void Renderer::drawTree(Node* node, const AffineTransform& parentWorld) {
    if (!node) return;
    // Starts with full opacity and white, so no tint from outside applies. The flush leaves no
    // open batch behind when the call returns.
    node->visit(*this, parentWorld, 255, kWhite);
    flush();
}

}  // namespace engine
