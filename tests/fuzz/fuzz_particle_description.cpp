// libFuzzer entry: any bytes given to the particle description reader must end in a description
// or a reason, never in a crash or an out-of-bounds read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/ParticleDescription.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ParticleDescription description;
    std::string error;
    if (!engine::parseParticleDescription(data, size, description, error) && error.empty())
        __builtin_trap();
    if (description.maxParticles > engine::ParticleDescription::kMaxParticles) __builtin_trap();
    if (description.embeddedImage.size() > engine::ParticleDescription::kMaxImageBytes)
        __builtin_trap();
    return 0;
}
