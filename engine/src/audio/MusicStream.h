#pragma once
// Background music decoded a piece at a time as it plays, into the mixer's music buffer: only
// the file's bytes and about a second of samples are held, whatever the track's length. A loop
// starts its next pass straight after the last sample of the previous one, so it has no gap.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioDecoder.h"

namespace engine {

class Mixer;

class MusicStream {
public:
    // Decoded when the music is opened, so a broken file is known before it is played.
    static constexpr std::size_t kFirstPieceFrames = 4096;
    // Then a little at a time, so that no frame of the game pays for much decoding.
    static constexpr std::size_t kPieceFrames = 2048;

    // Takes the file's bytes; false with a reason when they are not music we can play.
    bool open(std::vector<std::uint8_t> bytes, std::string& error);
    void setLoop(bool loop) { loop_ = loop; }
    // Back to the first sample; the mixer's buffer is the caller's to empty.
    bool rewind(std::string& error);
    // Decodes into the mixer's music buffer until it is full or the track has ended.
    bool fill(Mixer& mixer, std::string& error);
    // The track's length from its header (0 when the header gives none).
    double seconds() const { return seconds_; }

private:
    bool decodeMore(std::string& error);

    std::vector<std::uint8_t> bytes_;
    std::unique_ptr<SoundStream> decoder_;
    std::vector<std::int16_t> pending_;  // decoded, not yet in the mixer
    std::size_t pendingFrom_ = 0;        // samples of pending_ already handed over
    bool atStart_ = true;
    bool loop_ = false;
    double seconds_ = 0;
};

}  // namespace engine
