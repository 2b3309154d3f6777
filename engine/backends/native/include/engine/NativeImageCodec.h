/*
 * Decodes PNG and TIFF bytes into an Image and, for PNG alone, also reads just the size and
 * encodes, with each call returning a bool beside an error text.
 */
#pragma once
// PNG through libpng and TIFF through libtiff.
#include "engine/ImageCodec.h"

namespace engine {

class NativeImageCodec final : public ImageCodec {
public:
    bool decode(ImageFormat format, const std::vector<std::uint8_t>& bytes, Image& out,
                std::string& error) override;
    bool readPngSize(const std::vector<std::uint8_t>& bytes, ImageSize& out,
                     std::string& error) override;
    bool encodePngRgb(const Image& image, std::vector<std::uint8_t>& out,
                      std::string& error) override;
};

}  // namespace engine
