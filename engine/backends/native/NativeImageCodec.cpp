/*
 * Forwards each codec call to the free function that does the work, passing its result and error
 * text back unchanged.
 */
#include "engine/NativeImageCodec.h"

#include "native/ImageCodecs.h"

namespace engine {

bool NativeImageCodec::decode(ImageFormat format, const std::vector<std::uint8_t>& bytes,
                              Image& out, std::string& error) {
    // Every format other than Png goes to the TIFF decoder.
    return format == ImageFormat::Png ? decodePng(bytes, out, error)
                                      : decodeTiff(bytes, out, error);
}

bool NativeImageCodec::readPngSize(const std::vector<std::uint8_t>& bytes, ImageSize& out,
                                   std::string& error) {
    // Without the qualifier the name would find this method and call itself.
    return engine::readPngSize(bytes, out, error);
}

bool NativeImageCodec::encodePngRgb(const Image& image, std::vector<std::uint8_t>& out,
                                    std::string& error) {
    return writePngRgb(image, out, error);
}

}  // namespace engine
