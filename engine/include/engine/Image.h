#pragma once
// Decoded pictures in memory and the codecs that read and write them.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// RGBA8, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    bool empty() const { return width <= 0 || height <= 0; }
};

// Decodes PNG (and the other formats the back end knows) from bytes; false with a reason.
bool decodeImage(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error);
// Encodes as an 8-bit RGB PNG (alpha dropped).
bool encodePngRgb(const Image& image, std::vector<std::uint8_t>& out, std::string& error);

}  // namespace engine
