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

Texture* Texture::createFromFile(std::string fileName, ImageSize size) {
    Texture* texture = makeAutoreleased<Texture>();
    texture->sourceName_ = std::move(fileName);
    texture->width_ = size.width;
    texture->height_ = size.height;
    texture->pending_ = true;
    return texture;
}

TextureId Texture::deviceId() {
    if (!pending_ || !Director::instance().renderDevice()) return id_;
    pending_ = false;
    Image image;
    std::string error;
    if (!decodeSource(image, error))
        logOnce(sourceName_, "image \"%s\": cannot decode: %s", sourceName_.c_str(), error.c_str());
    else
        upload(image);
    return id_;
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

bool Texture::decodeSource(Image& image, std::string& error) const {
    std::vector<std::uint8_t> bytes;
    if (!FileUtils::instance().readAsset(sourceName_, bytes)) {
        error = "file not found";
        return false;
    }
    return decodeImage(bytes, image, error);
}

bool Texture::reload() {
    if (pending_) return true;  // nothing on any device yet; the first drawing uploads
    if (RenderDevice* device = Director::instance().renderDevice(); device && id_)
        device->destroyTexture(id_);
    id_ = 0;
    if (!kept_.empty()) return upload(kept_);
    if (sourceName_.empty()) return false;
    Image image;
    std::string error;
    return decodeSource(image, error) && upload(image);
}

void Texture::reloadAll() {
    for (Texture* texture : liveTextures())
        if (!texture->reload() && !texture->sourceName_.empty())
            logOnce("reload:" + texture->sourceName_, "image \"%s\": reload failed",
                    texture->sourceName_.c_str());
}

}  // namespace engine
