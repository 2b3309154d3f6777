/*
 * Reads a named asset and runs it through decodeImage, keeping only the verdict and the reason for
 * a failure.
 */
#include "engine/AssetProbe.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"

namespace engine {

bool probeImage(const std::string& name, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!FileUtils::instance().readAsset(name, bytes)) {
        error = "file not found";
        return false;
    }
    Image image;
    return decodeImage(bytes, image, error);
}

}  // namespace engine
