#pragma once
// Where the mix goes: an output pulls samples from a source on a thread of its own until it is
// destroyed. A device with no sound to give (none at all, a silent driver) opens no output.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

// Interleaved stereo, signed 16 bit, 44.1 kHz: the one format the mixer works in.
constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;

class SampleSource {
public:
    virtual ~SampleSource() = default;
    // Called from the output's thread.
    virtual void render(std::int16_t* interleaved, std::size_t frames) = 0;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Null (the reason logged) when there is no sound to give. The source outlives the output.
    virtual std::unique_ptr<AudioOutput> open(SampleSource& source) = 0;
};

}  // namespace engine
