#pragma once
// Turns the bytes of a sound file (AAC in MP4/M4A, WAV, Ogg Vorbis, MP3, FLAC) into PCM in the
// mixer's format. Only those containers and codecs are ever opened, and a stream whose header
// asks for absurd parameters is refused before anything is decoded.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/PcmSound.h"

namespace engine {

// Longer sounds are refused: no sound of the game comes near it, and a huge file would take
// the memory of a phone.
constexpr double kMaxSoundSeconds = 600.0;
// Real recordings lie between these; anything else is a damaged or hostile header (a rate of
// gigahertz makes the resampler build filters of gigabytes).
constexpr int kMinSampleRate = 1000;
constexpr int kMaxSampleRate = 384000;
constexpr int kMaxChannels = 8;

// Decodes one file a piece at a time (music streams) or whole (effects). The bytes are the
// caller's and must outlive the decoder.
class SoundDecoder {
public:
    SoundDecoder();
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // False with a reason when the bytes are no sound we play or the header is out of bounds.
    bool open(const std::uint8_t* data, std::size_t size, std::string& error);
    // Appends at least `frames` frames of interleaved stereo to `out` (fewer only at the end of
    // the stream). False with a reason on a decoding error or when the sound grows too long.
    bool read(std::vector<std::int16_t>& out, std::size_t frames, std::string& error);
    bool atEnd() const;
    // Back to the first sample, as if just opened (the next pass of a loop).
    bool rewind(std::string& error);
    // The duration the header gives, 0 when it gives none.
    double headerSeconds() const;

private:
    class Session;
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::unique_ptr<Session> session_;
};

// False with a reason in `error` when the bytes are empty, of another format, truncated,
// undecodable, out of bounds or too long.
bool decodeSound(const std::vector<std::uint8_t>& bytes, PcmSound& out, std::string& error);

// Reads the asset by bare name and decodes it.
bool loadSoundAsset(const std::string& name, PcmSound& out, std::string& error);

}  // namespace engine
