#include "QelMemoryManagement.h"

#include "engine/Director.h"
#include "engine/Log.h"

namespace {
engine::TextureCache& textures() { return engine::Director::instance().textureCache(); }
}  // namespace

void QelMemoryManagement::releaseAllImageCatch() { textures().removeAll(); }
void QelMemoryManagement::releaseUnusedImageCatch() { textures().removeUnused(); }
void QelMemoryManagement::releaseImageCatchForName(const std::string& file) {
    textures().remove(file);
}
void QelMemoryManagement::fetchImageCatchMemory() {
    engine::log("%s", textures().report().c_str());
}
