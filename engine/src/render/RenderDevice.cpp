/*
 * Device-independent helpers for RenderDevice: clipping one pixel rectangle by another, and
 * building a coloured texture from alpha values through createTexture.
 */
#include "engine/RenderDevice.h"

#include <algorithm>

namespace engine {

PixelRect PixelRect::intersection(const PixelRect& other) const {
    const int x0 = std::max(x, other.x), y0 = std::max(y, other.y);
    const int x1 = std::min(x + width, other.x + other.width);
    const int y1 = std::min(y + height, other.y + other.height);
    // {0, 0, 10, 10} and {6, 4, 10, 10} give {6, 4, 4, 6}. Rectangles that do not meet get a size
    // of 0, not a negative one.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

TextureId RenderDevice::createAlphaTexture(int width, int height, const std::uint8_t* alpha,
                                           Color3B colour) {
    // alpha must hold width * height bytes. The colour is not multiplied by it.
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
