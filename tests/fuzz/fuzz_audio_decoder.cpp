// The sound decoder on bytes from outside, under libFuzzer with ASan and UBSan: every input must
// end, in bounded memory, either as decoded PCM or with a reason.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "audio/AudioDecoder.h"
#include "engine/Backends.h"
#include "engine/FfmpegSoundDecoding.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static engine::FfmpegSoundDecoding sounds;
    engine::Backends services;
    services.sounds = &sounds;
    engine::installBackends(services);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    engine::PcmSound sound;
    std::string error;
    bool decoded = engine::decodeSound(bytes, sound, error);
    if (!decoded && error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
}
