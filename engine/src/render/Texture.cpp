#include "engine/Texture.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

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
    if (!kept_.empty()) return upload(kept_);
    if (sourceName_.empty()) return false;
    std::vector<std::uint8_t> bytes;
    Image image;
    std::string error;
    if (!FileUtils::instance().readAsset(sourceName_, bytes) || !decodeImage(bytes, image, error))
        return false;
    return upload(image);
}

}  // namespace engine
