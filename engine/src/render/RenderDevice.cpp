#include "engine/RenderDevice.h"

namespace engine {

TextureId RenderDevice::createAlphaTexture(int width, int height, const std::uint8_t* alpha,
                                           Color3B colour) {
    std::vector<std::uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4);
    for (std::size_t i = 0, n = rgba.size() / 4; i < n; ++i) {
        rgba[4 * i] = colour.r;
        rgba[4 * i + 1] = colour.g;
        rgba[4 * i + 2] = colour.b;
        rgba[4 * i + 3] = alpha[i];
    }
    return createTexture(width, height, rgba.data());
}

}  // namespace engine
