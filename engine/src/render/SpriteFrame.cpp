/*
 * Ties a rectangle to its texture and keeps such frames under names. A frame holds one reference
 * to its texture and the cache one to each stored frame, so a cached frame keeps its texture
 * alive.
 */
#include "engine/SpriteFrame.h"

#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    SpriteFrame* frame = makeAutoreleased<SpriteFrame>();
    frame->texture_ = texture;
    if (texture) texture->retain();
    frame->rect_ = rect;
    return frame;
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

SpriteFrameCache::~SpriteFrameCache() { clear(); }

void SpriteFrameCache::add(const std::string& name, SpriteFrame* frame) {
    if (!frame) return;
    // Taken before remove, which would otherwise drop what may be the last reference when the same
    // frame is added again under its name.
    frame->retain();
    remove(name);
    frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::remove(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    it->second->release();
    frames_.erase(it);
}

void SpriteFrameCache::clear() {
    for (auto& [name, frame] : frames_) frame->release();
    frames_.clear();
}

}  // namespace engine
