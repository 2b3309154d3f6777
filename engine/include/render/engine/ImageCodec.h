#pragma once
// The picture formats' codecs, behind the back end. Which format a file is, and which formats
// a caller accepts, the engine decides from the first bytes (see Image.h); a codec is only
// handed bytes that carry its format's signature. Decoders read the size first and refuse more
// than kMaxImageSide a side before allocating.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Image.h"

namespace engine {

enum class ImageFormat { Png, Tiff };

// The reason for a picture over the budget: "too large: W x H pixels (at most N x N)".
std::string tooLargeReason(std::uint64_t width, std::uint64_t height);

class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    virtual bool decode(ImageFormat format, const std::vector<std::uint8_t>& bytes, Image& out,
                        std::string& error) = 0;
    // Checks a PNG up to its pixels (chunk layout, header, size budget) without decoding them.
    virtual bool readPngSize(const std::vector<std::uint8_t>& bytes, ImageSize& out,
                             std::string& error) = 0;
    // An 8-bit RGB PNG (alpha dropped).
    virtual bool encodePngRgb(const Image& image, std::vector<std::uint8_t>& out,
                              std::string& error) = 0;
};

}  // namespace engine
