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

struct ImageSize {
    int width = 0;
    int height = 0;
};

// The largest texture side the platform promises; bigger pictures are refused from their header,
// before anything is allocated for them.
constexpr int kMaxImageSide = 4096;

// Image files are PNG; a particle description may also embed a TIFF.
enum class ImageFormats { Png, PngOrTiff };

// Decodes straight into `out` (one buffer, the one textures are made from); false with a reason.
// A file of another format is refused by its signature, whatever the decoder could read.
bool decodeImage(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error,
                 ImageFormats formats = ImageFormats::Png);
// Checks a PNG file as far as decodeImage can without decoding its pixels: format, chunk layout,
// header and size. A file that passes may still fail decodeImage on damaged pixel data.
bool readImageSize(const std::vector<std::uint8_t>& bytes, ImageSize& out, std::string& error);
// Encodes as an 8-bit RGB PNG (alpha dropped).
bool encodePngRgb(const Image& image, std::vector<std::uint8_t>& out, std::string& error);

}  // namespace engine
