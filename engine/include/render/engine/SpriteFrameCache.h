/*
 * Keeps sprite frames in an ordered map from name to RefPtr, so a stored frame stays alive at
 * least as long as its entry; copying a cache is ruled out.
 */
#pragma once
// Sprite frames by name.
#include <map>
#include <string>

#include "engine/Object.h"

namespace engine {

class SpriteFrame;

class SpriteFrameCache {
public:
    SpriteFrameCache();
    ~SpriteFrameCache();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;
    void add(const std::string& name, SpriteFrame* frame);
    SpriteFrame* find(const std::string& name) const;
    void remove(const std::string& name);
    void clear();

private:
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace engine
