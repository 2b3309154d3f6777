#pragma once
// Decoded sound in the one format the mixer is opened with: 44.1 kHz, stereo, signed 16 bit.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/AudioOutput.h"

namespace engine {

struct PcmSound {
    static constexpr int kRate = kOutputRate;
    static constexpr int kChannels = kOutputChannels;

    std::vector<std::int16_t> samples;  // interleaved left, right

    std::size_t frames() const { return samples.size() / kChannels; }
    double seconds() const { return static_cast<double>(frames()) / kRate; }
    std::size_t bytes() const { return samples.size() * sizeof(std::int16_t); }
};

}  // namespace engine
