#include "engine/Texture.h"

#include <unordered_set>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {
// Every texture alive, so that none is missed when the context is new.
std::unordered_set<Texture*>& liveTextures() {
    static std::unordered_set<Texture*> textures;
    return textures;
}
}  // namespace

Texture::Texture() { liveTextures().insert(this); }

Texture* Texture::createFromImage(const Image& image, std::string sourceName, bool keepPixels) {
    Texture* texture = makeAutoreleased<Texture>();
    texture->sourceName_ = std::move(sourceName);
    texture->width_ = image.width;
    texture->height_ = image.height;
    if (keepPixels) texture->kept_ = image;
    texture->upload(image);
    return texture;
}

Texture::~Texture() {
    liveTextures().erase(this);
    if (RenderDevice* device = Director::instance().renderDevice(); device && id_)
        device->destroyTexture(id_);
}

bool Texture::upload(const Image& image) {
    RenderDevice* device = Director::instance().renderDevice();
    if (!device || image.empty()) return false;
    id_ = device->createTexture(image.width, image.height, image.rgba.data());
    return id_ != 0;
}

bool Texture::reload() {
    if (RenderDevice* device = Director::instance().renderDevice(); device && id_)
        device->destroyTexture(id_);
    id_ = 0;
    if (!kept_.empty()) return upload(kept_);
    if (sourceName_.empty()) return false;
    std::vector<std::uint8_t> bytes;
    Image image;
    std::string error;
    if (!FileUtils::instance().readAsset(sourceName_, bytes) || !decodeImage(bytes, image, error))
        return false;
    return upload(image);
}

void Texture::reloadAll() {
    for (Texture* texture : liveTextures())
        if (!texture->reload() && !texture->sourceName_.empty())
            logOnce("reload:" + texture->sourceName_, "image \"%s\": reload failed",
                    texture->sourceName_.c_str());
}

}  // namespace engine
