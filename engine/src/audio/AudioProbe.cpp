// Sounds of the asset pack: read by bare name and decoded exactly as the game would play them.
#include "audio/AudioDecoder.h"
#include "engine/FileUtils.h"
#include "engine/SoundProbe.h"

namespace engine {

bool loadSoundAsset(const std::string& name, PcmSound& out, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!FileUtils::instance().readAsset(name, bytes)) {
        error = "missing";
        return false;
    }
    return decodeSound(bytes, out, error);
}

bool probeSound(const std::string& name, std::string& error) {
    PcmSound sound;
    return loadSoundAsset(name, sound, error);
}

}  // namespace engine
