// The sound half of the asset check: decodes the file exactly as the game would play it.
#include "audio/AudioDecoder.h"
#include "engine/AssetProbe.h"

namespace engine {

bool probeSound(const std::string& name, std::string& error) {
    PcmSound sound;
    return loadSoundAsset(name, sound, error);
}

}  // namespace engine
