// The sound decoder on bytes from outside, under libFuzzer with ASan and UBSan: every input must
// end, in bounded memory, either as decoded PCM or with a reason.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "audio/AudioDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    engine::PcmSound sound;
    std::string error;
    bool decoded = engine::decodeSound(bytes, sound, error);
    if (!decoded && error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
}
