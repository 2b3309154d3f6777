/*
 * Splits a picture of one colour into that colour and its alpha bytes.
 */
#include "render/AlphaPlane.h"

#include <cstring>

namespace engine {

bool alphaPlaneOf(const Image& image, std::vector<std::uint8_t>& alpha, Color3B& colour) {
    const std::size_t pixels = std::size_t(image.width) * std::size_t(image.height);
    if (image.empty() || image.rgba.size() < pixels * 4) return false;
    const std::uint8_t* p = image.rgba.data();
    // Each pixel is compared with the first, alpha left out. Both outputs are written only after
    // this loop, so a refusal leaves them untouched.
    for (std::size_t i = 1; i < pixels; ++i)
        if (std::memcmp(p, p + 4 * i, 3) != 0) return false;
    colour = {p[0], p[1], p[2]};
    alpha.resize(pixels);
    for (std::size_t i = 0; i < pixels; ++i) alpha[i] = p[4 * i + 3];
    return true;
}

}  // namespace engine
