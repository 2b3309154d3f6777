/*
 * Keeps one texture per image name, so repeated requests share it. addImage reads the file and
 * takes only the size from its header, leaving the pixels for the texture to decode later. The
 * cache holds a reference to each texture until removeUnused, remove or removeAll drops it.
 */
#include "engine/TextureCache.h"

#include <cstdio>

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine {

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

Texture* TextureCache::addImage(const std::string& name) {
    if (Texture* cached = find(name)) return cached;
    std::vector<std::uint8_t> bytes;
    // Failures are not stored, so the next request for the name tries the file again.
    if (!FileUtils::instance().readAsset(name, bytes)) {
        logOnce(name, "image \"%s\": file not found", name.c_str());
        return nullptr;
    }
    // Only the header now: the pixels are decoded when the texture is first drawn.
    ImageSize size;
    std::string error;
    if (!readImageSize(bytes, size, error)) {
        logOnce(name, "image \"%s\": cannot decode: %s", name.c_str(), error.c_str());
        return nullptr;
    }
    Texture* texture = Texture::createFromFile(name, size);
    textures_[name] = texture;
    return texture;
}

Texture* TextureCache::find(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // Held by nothing but this cache.
        if (it->second->referenceCount() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

// Only the cache's reference goes: a texture held elsewhere lives on, and the next addImage of the
// name makes a second one.
void TextureCache::remove(const std::string& name) { textures_.erase(name); }

void TextureCache::removeAll() { textures_.clear(); }

std::string TextureCache::report() const {
    std::string out;
    double total = 0;
    char line[512];
    for (const auto& [name, texture] : textures_) {
        // Worked out from the size, so a texture not yet decoded counts in full: 256 x 128 gives
        // 128 KB.
        const double kb = texture->pixelsWide() * double(texture->pixelsHigh()) * 4 / 1024;
        total += kb;
        std::snprintf(line, sizeof line, "\"%s\" rc=%d id=%u %d x %d @ 32 bpp => %.0f KB\n",
                      name.c_str(), texture->referenceCount(), texture->id(), texture->pixelsWide(),
                      texture->pixelsHigh(), kb);
        out += line;
    }
    std::snprintf(line, sizeof line,
                  "TextureCache dumpDebugInfo: %zu textures, for %.0f KB (%.2f MB)",
                  textures_.size(), total, total / 1024);
    out += line;
    return out;
}

}  // namespace engine
