// Which decoder reads a picture is decided by its first bytes, among the formats allowed.
#include "engine/Backends.h"
#include "engine/Image.h"
#include "engine/ImageCodec.h"
#include "render/ImageSignature.h"

namespace engine {

namespace {

// Fetched anew at each use, so it follows the back end installed at that moment. Callers test the
// result before using it.
ImageCodec* codec(std::string& error) {
    return serviceOrReason(backends().images, "image codec", error);
}

}  // namespace

std::string tooLargeReason(std::uint64_t width, std::uint64_t height) {
    return "too large: " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels (at most " + std::to_string(kMaxImageSide) + " x " +
           std::to_string(kMaxImageSide) + ")";
}

bool decodeImage(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error,
                 ImageFormats formats) {
    // The picture is emptied here and again on failure, so a decoder that stops halfway leaves no
    // partial picture behind.
    out = Image{};
    bool decoded = false;
    if (bytes.empty())
        error = "empty file";
    else if (isPng(bytes))
        decoded = codec(error) && codec(error)->decode(ImageFormat::Png, bytes, out, error);
    else if (formats == ImageFormats::PngOrTiff && isTiff(bytes))
        decoded = codec(error) && codec(error)->decode(ImageFormat::Tiff, bytes, out, error);
    else
        error = formats == ImageFormats::Png ? "not a PNG file" : "neither PNG nor TIFF";
    if (decoded) return true;
    out = Image{};
    // The general reason is used only where error is still empty, which keeps a more exact one
    // from the codec.
    if (error.empty()) error = "cannot decode";
    return false;
}

// Unlike decodeImage, this takes PNG alone: TIFF bytes end as "not a PNG file". On failure out may
// hold what the codec wrote, so read it only after true.
bool readImageSize(const std::vector<std::uint8_t>& bytes, ImageSize& out, std::string& error) {
    out = ImageSize{};
    if (bytes.empty())
        error = "empty file";
    else if (!isPng(bytes))
        error = "not a PNG file";
    else if (codec(error) && codec(error)->readPngSize(bytes, out, error))
        return true;
    if (error.empty()) error = "cannot decode";
    return false;
}

// Passes straight to the codec; out is not cleared here beforehand.
bool encodePngRgb(const Image& image, std::vector<std::uint8_t>& out, std::string& error) {
    return codec(error) && codec(error)->encodePngRgb(image, out, error);
}

}  // namespace engine
