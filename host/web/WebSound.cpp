// Sounds on the web: the page decodes every compressed sound of the pack with the browser's own
// decoder (decodeAudioData) before the game starts and stores it as a 44.1 kHz stereo 16-bit
// WAV file, so the engine here only reads that one layout.
#include <cstring>

#include "audio/AudioDecoder.h"

namespace engine {

namespace {

// Returns false so that a caller can set the reason and give up in one statement.
bool fail(std::string& error, std::string reason) {
    error = std::move(reason);
    return false;
}

// Built byte by byte, so the address needs no alignment: the hex bytes 44 AC 00 00 give 44100.
// Widening before the shift keeps a high top byte out of the sign bit of an int.
std::uint32_t littleEndian32(const std::uint8_t* at) {
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
           std::uint32_t(at[3]) << 24;
}

std::uint16_t littleEndian16(const std::uint8_t* at) { return std::uint16_t(at[0] | at[1] << 8); }

}  // namespace

// A read position over a WAV file in memory. It points into the caller's bytes without copying
// them, so they must outlive it.
class SoundDecoder::Session {
public:
    bool open(const std::uint8_t* data, std::size_t size, std::string& error) {
        if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
            return fail(error, "not a sound the page decoded (no WAV header)");
        bool formatSeen = false;
        // Each chunk is a four-letter name, a 32-bit length and the body. The condition makes sure
        // that the first eight bytes can be read; chunks of other names are skipped.
        for (std::size_t at = 12; at + 8 <= size;) {
            const std::uint32_t length = littleEndian32(data + at + 4);
            const std::uint8_t* body = data + at + 8;
            // Compared by subtraction, which cannot wrap here because at + 8 <= size; adding a
            // huge length to at could.
            if (length > size - at - 8) return fail(error, "truncated WAV chunk");
            if (std::memcmp(data + at, "fmt ", 4) == 0) {
                // The format check reads up to byte 15 of the body, so a shorter chunk is refused
                // before it.
                if (length < 16 || !formatIsTheMixers(body, error)) return false;
                formatSeen = true;
            } else if (std::memcmp(data + at, "data", 4) == 0) {
                if (!formatSeen) return fail(error, "WAV data before its format");
                samples_ = body;
                // A stereo frame takes 4 bytes: a length of 402 gives 100 frames, and the 2 bytes
                // left over are ignored.
                frames_ = length / (PcmSound::kChannels * sizeof(std::int16_t));
                if (frames_ > std::size_t(kMaxSoundSeconds * PcmSound::kRate))
                    return fail(error,
                                "longer than " + std::to_string(int(kMaxSoundSeconds)) + " s");
                return true;
            }
            // Chunks start at even offsets, so an odd length is followed by a padding byte: a
            // length of 5 moves on by 8 + 5 + 1 = 14.
            at += 8 + length + (length & 1);
        }
        return fail(error, "WAV without data");
    }

    // Appends to out and stops at the end: asking for 1000 frames with 300 left adds 300, and
    // nothing after that. position_ does not pass frames_, so the subtraction cannot wrap.
    void read(std::vector<std::int16_t>& out, std::size_t frames) {
        const std::size_t count = std::min(frames, frames_ - position_);
        const std::size_t start = out.size();
        out.resize(start + count * PcmSound::kChannels);
        // Copied as bytes because the samples may lie at an odd address.
        std::memcpy(out.data() + start,
                    samples_ + position_ * PcmSound::kChannels * sizeof(std::int16_t),
                    count * PcmSound::kChannels * sizeof(std::int16_t));
        position_ += count;
    }

    bool atEnd() const { return position_ >= frames_; }
    double seconds() const { return double(frames_) / PcmSound::kRate; }

private:
    // The offsets are those of the WAV format chunk: the coding (1 is plain PCM), the channels,
    // the rate and, at 14, the bits per sample.
    static bool formatIsTheMixers(const std::uint8_t* format, std::string& error) {
        if (littleEndian16(format) != 1 || littleEndian16(format + 2) != PcmSound::kChannels ||
            littleEndian32(format + 4) != std::uint32_t(PcmSound::kRate) ||
            littleEndian16(format + 14) != 16)
            return fail(error, "WAV not in 44.1 kHz stereo 16-bit PCM");
        return true;
    }

    const std::uint8_t* samples_ = nullptr;
    std::size_t frames_ = 0;
    std::size_t position_ = 0;
};

SoundDecoder::SoundDecoder() = default;
SoundDecoder::~SoundDecoder() = default;

// The old session goes first, so a failed open leaves the decoder closed. Only the pointer and
// size are kept for rewind; the caller must keep the bytes alive.
bool SoundDecoder::open(const std::uint8_t* data, std::size_t size, std::string& error) {
    session_.reset();
    data_ = data;
    size_ = size;
    if (size == 0) return fail(error, "empty file");
    auto session = std::make_unique<Session>();
    if (!session->open(data, size, error)) return false;
    session_ = std::move(session);
    return true;
}

// Reading at the end succeeds and adds nothing, so a caller learns from atEnd that the sound is
// over.
bool SoundDecoder::read(std::vector<std::int16_t>& out, std::size_t frames, std::string& error) {
    if (!session_) return fail(error, "not open");
    session_->read(out, frames);
    return true;
}

// A decoder that is not open counts as at its end, so a loop that reads until then stops.
bool SoundDecoder::atEnd() const { return !session_ || session_->atEnd(); }

// Parses the file again, which puts the position back to the first frame.
bool SoundDecoder::rewind(std::string& error) { return open(data_, size_, error); }

double SoundDecoder::headerSeconds() const { return session_ ? session_->seconds() : 0; }

bool decodeSound(const std::vector<std::uint8_t>& bytes, PcmSound& out, std::string& error) {
    out.samples.clear();
    SoundDecoder decoder;
    if (!decoder.open(bytes.data(), bytes.size(), error)) return false;
    // One read takes the whole sound, since open refuses one with more frames than are asked for
    // here.
    decoder.read(out.samples, std::size_t(kMaxSoundSeconds * PcmSound::kRate), error);
    if (!out.samples.empty()) return true;
    // Reached when the data chunk holds no whole frame. Clearing keeps a reused buffer's memory;
    // this asks to give it back.
    out.samples.shrink_to_fit();
    return fail(error, "no audio decoded");
}

}  // namespace engine
