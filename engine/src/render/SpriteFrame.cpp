/*
 * Pairs a texture with the rectangle one picture takes in it, and keeps such frames in a cache
 * that hands them out by name.
 */
#include "engine/SpriteFrame.h"

#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    SpriteFrame* frame = makeAutoreleased<SpriteFrame>();
    frame->texture_ = texture;
    frame->rect_ = rect;
    return frame;
}

SpriteFrame::~SpriteFrame() = default;

SpriteFrameCache::SpriteFrameCache() = default;
SpriteFrameCache::~SpriteFrameCache() = default;

void SpriteFrameCache::add(const std::string& name, SpriteFrame* frame) {
    // A null frame leaves any earlier entry of that name in place; otherwise a repeated name
    // replaces it.
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::remove(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::clear() { frames_.clear(); }

}  // namespace engine
