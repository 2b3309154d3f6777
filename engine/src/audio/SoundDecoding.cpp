#include "audio/AudioDecoder.h"
#include "engine/Backends.h"

namespace engine {

std::unique_ptr<SoundStream> openSound(const std::vector<std::uint8_t>& bytes, std::string& error) {
    SoundDecoding* sounds = serviceOrReason(backends().sounds, "sound decoder", error);
    return sounds ? sounds->open(bytes.data(), bytes.size(), error) : nullptr;
}

bool decodeSound(const std::vector<std::uint8_t>& bytes, PcmSound& out, std::string& error) {
    out.samples.clear();
    std::unique_ptr<SoundStream> stream = openSound(bytes, error);
    bool ok = stream != nullptr;
    while (ok && !stream->atEnd()) ok = stream->read(out.samples, PcmSound::kRate, error);
    if (ok && out.samples.empty()) {
        error = "no audio decoded";
        ok = false;
    }
    if (ok) return true;
    out.samples.clear();
    out.samples.shrink_to_fit();
    return false;
}

}  // namespace engine
