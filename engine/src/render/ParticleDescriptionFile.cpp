/*
 * Resets the output, reads the named asset and hands its bytes to the parser, so a missing file
 * leaves a default description and a reason.
 */
#include "engine/FileUtils.h"
#include "engine/ParticleDescription.h"

namespace engine {

bool loadParticleDescription(const std::string& name, ParticleDescription& out,
                             std::string& error) {
    out = ParticleDescription{};
    std::vector<std::uint8_t> bytes;
    if (!FileUtils::instance().readAsset(name, bytes)) {
        error = "file not found";
        return false;
    }
    return parseParticleDescription(bytes.data(), bytes.size(), out, error);
}

}  // namespace engine
