#pragma once
// Textures by bare file name. A file that is missing or cannot be decoded is logged once by name
// and yields null.
#include <map>
#include <string>

#include "engine/Object.h"

namespace engine {

class Texture;

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    Texture* addImage(const std::string& name);
    Texture* find(const std::string& name) const;
    void removeUnused();
    void remove(const std::string& name);
    void removeAll();
    std::size_t count() const { return textures_.size(); }
    // Calls f(name, texture) for each cached texture, in name order.
    template <class F>
    void forEach(F f) const {
        for (const auto& [name, texture] : textures_) f(name, *texture);
    }
    // One line per texture, plus a total, as the log shows it.
    std::string report() const;

private:
    std::map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
