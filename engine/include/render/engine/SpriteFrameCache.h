#pragma once
// Sprite frames by name.
#include <map>
#include <string>

namespace engine {

class SpriteFrame;

class SpriteFrameCache {
public:
    ~SpriteFrameCache();
    void add(const std::string& name, SpriteFrame* frame);
    SpriteFrame* find(const std::string& name) const;
    void remove(const std::string& name);
    void clear();

private:
    std::map<std::string, SpriteFrame*> frames_;
};

}  // namespace engine
