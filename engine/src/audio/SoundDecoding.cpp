#include <algorithm>

#include "audio/AudioDecoder.h"
#include "engine/Backends.h"

namespace engine {
namespace {
constexpr double kMostReservedSeconds = 30;
// A decoder hands out its last frames a little past the header's length.
constexpr std::size_t kReservedTailFrames = 4096;
}  // namespace

std::unique_ptr<SoundStream> openSound(const std::vector<std::uint8_t>& bytes, std::string& error) {
    SoundDecoding* sounds = serviceOrReason(backends().sounds, "sound decoder", error);
    return sounds ? sounds->open(bytes.data(), bytes.size(), error) : nullptr;
}

bool decodeSound(const std::vector<std::uint8_t>& bytes, PcmSound& out, std::string& error) {
    out.samples.clear();
    std::unique_ptr<SoundStream> stream = openSound(bytes, error);
    bool ok = stream != nullptr;
    // Room for what the header says (up to a long effect's worth), so the samples are not
    // copied as they grow.
    if (ok) {
        const double seconds = std::min(stream->headerSeconds(), kMostReservedSeconds);
        const auto frames = std::size_t(seconds * PcmSound::kRate) + kReservedTailFrames;
        out.samples.reserve(frames * PcmSound::kChannels);
    }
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
