#pragma once
// Turning a sound file's bytes into samples in the mixer's format (see AudioOutput.h), a piece
// at a time. A decoder refuses files whose header asks for absurd parameters or that run longer
// than kMaxSoundSeconds, before decoding them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// No sound of the game comes near it; a huge file would take the memory of a phone.
constexpr double kMaxSoundSeconds = 600.0;
// Real recordings lie between these; anything else is a damaged or hostile header.
constexpr int kMinSampleRate = 1000;
constexpr int kMaxSampleRate = 384000;
constexpr int kMaxChannels = 8;

class SoundStream {
public:
    virtual ~SoundStream() = default;
    // Appends at least `frames` frames of interleaved stereo to `out` (fewer only at the end of
    // the stream). False with a reason on a decoding error or when the sound grows too long.
    virtual bool read(std::vector<std::int16_t>& out, std::size_t frames, std::string& error) = 0;
    virtual bool atEnd() const = 0;
    // Back to the first sample, as if just opened (the next pass of a loop).
    virtual bool rewind(std::string& error) = 0;
    // The duration the header gives, 0 when it gives none.
    virtual double headerSeconds() const = 0;
};

class SoundDecoding {
public:
    virtual ~SoundDecoding() = default;
    // Null with a reason when the bytes are no sound we play or the header is out of bounds.
    // The bytes are the caller's and must outlive the stream.
    virtual std::unique_ptr<SoundStream> open(const std::uint8_t* data, std::size_t size,
                                              std::string& error) = 0;
};

}  // namespace engine
