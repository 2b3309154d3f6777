#include "engine/FrameCompositor.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/Renderer.h"

namespace engine {

namespace {

bool sameColor(Color4B a, Color4B b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The whole pixels a box touches, one more on every side, within the target.
PixelRect pixelsOf(const DrawnBox& box, int width, int height) {
    const int x0 = std::max(0, int(std::floor(box.minX)) - 1);
    const int y0 = std::max(0, int(std::floor(box.minY)) - 1);
    const int x1 = std::min(width, int(std::ceil(box.maxX)) + 1);
    const int y1 = std::min(height, int(std::ceil(box.maxY)) + 1);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

DrawnBox boxOf(const PixelRect& rect) {
    DrawnBox box;
    box.add(float(rect.x), float(rect.y));
    box.add(float(rect.x + rect.width), float(rect.y + rect.height));
    return box;
}

// One colour over the whole target (the clip keeps it to the box being redrawn).
void fillTarget(RenderDevice& device, Color4B color, int width, int height) {
    const float w = float(width), h = float(height);
    const Vertex corners[4] = {
        {0, 0, color, 0, 0}, {w, 0, color, 1, 0}, {w, h, color, 1, 1}, {0, h, color, 0, 1}};
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    device.drawTriangles(0, BlendMode::Opaque, corners, 4, kQuad, 6);
}

// Whether the call is one upright quad, of an opaque texture (or none) at full opacity and blended
// so that it hides what lies under it, covering every pixel of `rect`.
bool hidesUnder(const RenderDevice& device, const FrameRecord& record, const DrawRun& call,
                const PixelRect& rect) {
    if (call.vertexCount != 4 || call.indexCount != 6 || call.blend == BlendMode::Additive ||
        (call.texture != 0 && !device.isOpaque(call.texture)))
        return false;
    if (call.clip && call.clip->intersection(rect) != rect) return false;
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    const int shift = call.firstVertex - call.batchVertex;
    for (int i = 0; i < 6; ++i)
        if (record.indices[std::size_t(call.firstIndex) + std::size_t(i)] - shift != kQuad[i])
            return false;
    const Vertex* v = record.vertices.data() + call.firstVertex;
    for (int i = 0; i < 4; ++i)
        if (v[i].color.a != 255 || v[i].u < 0 || v[i].u > 1 || v[i].v < 0 || v[i].v > 1)
            return false;
    // The corners in order round an axis-aligned rectangle, starting along either axis.
    const bool upright =
        (v[0].y == v[1].y && v[1].x == v[2].x && v[2].y == v[3].y && v[3].x == v[0].x) ||
        (v[0].x == v[1].x && v[1].y == v[2].y && v[2].x == v[3].x && v[3].y == v[0].y);
    if (!upright) return false;
    const float x0 = std::min(v[0].x, v[2].x), x1 = std::max(v[0].x, v[2].x);
    const float y0 = std::min(v[0].y, v[2].y), y1 = std::max(v[0].y, v[2].y);
    return x0 <= float(rect.x) && x1 >= float(rect.x + rect.width) && y0 <= float(rect.y) &&
           y1 >= float(rect.y + rect.height);
}

// The first vertex of the last call that hides everything drawn before it inside `rect`; -1 if
// none does.
int lastHidingCall(const RenderDevice& device, const FrameRecord& record, const DrawnBox& area,
                   const PixelRect& rect) {
    for (auto call = record.calls.rbegin(); call != record.calls.rend(); ++call)
        if (call->box.intersects(area) && hidesUnder(device, record, *call, rect))
            return call->firstVertex;
    return -1;
}

// The device's clip, changed only when a batch needs another.
class ClipState {
public:
    void set(RenderDevice& device, const std::optional<PixelRect>& clip) {
        if (known_ && clip == clip_) return;
        known_ = true;
        clip_ = clip;
        device.setClip(clip ? &*clip : nullptr);
    }

private:
    bool known_ = false;
    std::optional<PixelRect> clip_;
};

}  // namespace

void FrameCompositor::forget(RenderDevice* device) {
    if (device && device == device_ && target_) device->destroyTexture(target_);
    device_ = nullptr;
    target_ = 0;
    width_ = height_ = 0;
    kept_ = false;
    last_.clear();
}

bool FrameCompositor::wholeFrameChanged(RenderDevice& device, Color4B clear, int width,
                                        int height) const {
    return !kept_ || width != width_ || height != height_ || !sameColor(clear, clear_) ||
           device.contentSerial() != serial_;
}

void FrameCompositor::markWhole(int width, int height) {
    DrawnBox whole;
    whole.add(0, 0);
    whole.add(float(width), float(height));
    damageCount_ = 0;
    addChange(whole);
    whole_ = true;
}

void FrameCompositor::addChange(const DrawnBox& box) {
    if (box.empty()) return;
    // A box that meets others takes them in, and again while the grown box meets more: the list
    // stays disjoint, so no pixel is redrawn twice.
    DrawnBox grown = box;
    for (int i = 0; i < damageCount_;) {
        if (!damage_[std::size_t(i)].intersects(grown)) {
            ++i;
            continue;
        }
        grown.add(damage_[std::size_t(i)]);
        damage_[std::size_t(i)] = damage_[std::size_t(--damageCount_)];
        i = 0;
    }
    if (damageCount_ < kMaxBoxes) {
        damage_[std::size_t(damageCount_++)] = grown;
        return;
    }
    // Full: the box joins the one it grows least, and that one takes in what it meets then.
    int best = 0;
    float bestGrowth = 0;
    for (int i = 0; i < damageCount_; ++i) {
        DrawnBox joined = damage_[std::size_t(i)];
        joined.add(grown);
        const float growth = joined.area() - damage_[std::size_t(i)].area() - grown.area();
        if (i == 0 || growth < bestGrowth) {
            best = i;
            bestGrowth = growth;
        }
    }
    grown.add(damage_[std::size_t(best)]);
    damage_[std::size_t(best)] = damage_[std::size_t(--damageCount_)];
    addChange(grown);
}

// A call made of quads (a particle system's, a text's) changes where its quads were and are, not
// across the whole box around them.
void FrameCompositor::addChange(const FrameRecord& record, const DrawRun& call) {
    constexpr int kQuadIndices = 6, kMostQuads = 512;
    const int quads = call.indexCount / kQuadIndices;
    if (quads <= 1 || quads > kMostQuads || call.indexCount % kQuadIndices != 0)
        return addChange(call.box);
    const int* indices = record.indices.data() + call.firstIndex;
    for (int q = 0; q < quads; ++q) {
        DrawnBox quad;
        for (int i = 0; i < kQuadIndices; ++i) {
            const Vertex& v =
                record.vertices[std::size_t(call.batchVertex) + std::size_t(indices[i])];
            quad.add(v.x, v.y);
        }
        indices += kQuadIndices;
        if (call.clip) quad.clipTo(*call.clip);
        addChange(quad);
    }
}

// The calls both frames share at their start and at their end drew the same; of those between,
// calls at the same place that differ count, or all of them when some came or went.
void FrameCompositor::findChanges(const FrameRecord& now) {
    const std::vector<DrawRun>& before = last_.calls;
    const std::vector<DrawRun>& after = now.calls;
    const std::size_t shared = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shared && FrameRecord::sameCall(last_, before[head], now, after[head])) ++head;
    std::size_t tail = 0;
    while (tail < shared - head && FrameRecord::sameCall(last_, before[before.size() - 1 - tail],
                                                         now, after[after.size() - 1 - tail]))
        ++tail;
    const std::size_t beforeEnd = before.size() - tail, afterEnd = after.size() - tail;
    if (beforeEnd == afterEnd) {
        for (std::size_t k = head; k < beforeEnd; ++k) {
            if (FrameRecord::sameCall(last_, before[k], now, after[k])) continue;
            addChange(last_, before[k]);
            addChange(now, after[k]);
        }
        return;
    }
    for (std::size_t k = head; k < beforeEnd; ++k) addChange(last_, before[k]);
    for (std::size_t k = head; k < afterEnd; ++k) addChange(now, after[k]);
}

void FrameCompositor::redraw(RenderDevice& device, Renderer& renderer, const FrameRecord& now,
                             Color4B clear, TextureId into) {
    device.setTarget(into);
    if (whole_) {
        device.clear(clear);
        ClipState clip;
        for (const DrawRun& batch : now.batches) {
            clip.set(device, batch.clip);
            renderer.submit(now, batch);
        }
    }
    for (int i = 0; i < damageCount_ && !whole_; ++i) {
        const PixelRect rect = pixelsOf(damage_[std::size_t(i)], width_, height_);
        if (rect.empty()) continue;
        const DrawnBox area = boxOf(rect);
        ClipState clip;
        clip.set(device, rect);
        // What a later quad hides entirely need not be drawn: the clear and every batch before
        // the one that holds that quad.
        const int hiding = lastHidingCall(device, now, area, rect);
        if (hiding < 0) fillTarget(device, clear, width_, height_);
        for (const DrawRun& batch : now.batches) {
            if (batch.firstVertex + batch.vertexCount <= hiding) continue;
            if (!batch.box.intersects(area)) continue;
            const PixelRect inside = batch.clip ? rect.intersection(*batch.clip) : rect;
            if (inside.empty()) continue;
            clip.set(device, inside);
            renderer.submit(now, batch);
        }
    }
    device.setClip(nullptr);
    device.setTarget(0);
}

// Where the picture is kept from frame to frame: on the screen itself when it keeps its pixels
// between presents, else in a target of the screen's size (made again when the size changes).
void FrameCompositor::keepPictureFor(RenderDevice& device, int width, int height) {
    const bool onScreen = device.screenKeepsPixels();
    if (target_ && (onScreen || width != width_ || height != height_)) {
        device.destroyTexture(target_);
        target_ = 0;
    }
    if (!onScreen && !target_ && width > 0 && height > 0)
        target_ = device.createTarget(width, height);
    width_ = width;
    height_ = height;
}

bool FrameCompositor::compose(RenderDevice& device, Renderer& renderer, Color4B clear) {
    renderer.flush();
    FrameRecord& now = renderer.screenRecord();
    int width = 0, height = 0;
    device.targetSize(width, height);
    if (&device != device_) {
        // The old device's target went with it, or is no longer ours to draw.
        device_ = &device;
        target_ = 0;
        kept_ = false;
    }
    damageCount_ = 0;
    whole_ = false;
    if (wholeFrameChanged(device, clear, width, height)) {
        keepPictureFor(device, width, height);
        markWhole(width, height);
    } else {
        findChanges(now);
        if (damageCount_ > 0 && !device.clipsExactly()) markWhole(width, height);
    }
    const bool changed = damageCount_ > 0;
    if (changed) {
        redraw(device, renderer, now, clear, target_);
        if (target_) device.copyToScreen(target_);
        device.present();
    }
    kept_ = target_ != 0 || device.screenKeepsPixels();
    clear_ = clear;
    serial_ = device.contentSerial();
    std::swap(last_, now);
    renderer.clearScreenRecord();
    return changed;
}

}  // namespace engine
