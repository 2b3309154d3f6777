/*
 * Opens a WAV file held in memory and serves its samples as a SoundStream.
 * WebSoundDecoding::open() wraps the bytes in a WavStream, whose own open() walks the chunks,
 * insists on the mixer's format and notes where the samples start. After that read() copies frames
 * out from position_ onwards. The stream only points into the caller's buffer, which must
 * therefore outlive it.
 */
#include "WebSoundDecoding.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace engine {

namespace {

bool fail(std::string& error, std::string reason) {
    error = std::move(reason);
    return false;
}

// Each byte is widened before its shift, so a top byte of 0x80 or more cannot overflow a signed
// int. Bytes 44 AC 00 00 give 0xAC44, which is 44100.
std::uint32_t littleEndian32(const std::uint8_t* at) {
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
           std::uint32_t(at[3]) << 24;
}

std::uint16_t littleEndian16(const std::uint8_t* at) { return std::uint16_t(at[0] | at[1] << 8); }

}  // namespace

// One WAV file in the mixer's own format, read in place.
class WavStream final : public SoundStream {
public:
    WavStream(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool open(std::string& error) {
        const std::uint8_t* data = data_;
        const std::size_t size = size_;
        if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
            return fail(error, "not a sound the page decoded (no WAV header)");
        bool formatSeen = false;
        for (std::size_t at = 12; at + 8 <= size;) {
            const std::uint32_t length = littleEndian32(data + at + 4);
            const std::uint8_t* body = data + at + 8;
            // The loop condition keeps at + 8 within size, so this subtraction cannot wrap.
            if (length > size - at - 8) return fail(error, "truncated WAV chunk");
            if (std::memcmp(data + at, "fmt ", 4) == 0) {
                if (length < 16 || !formatIsTheMixers(body, error)) return false;
                formatSeen = true;
            } else if (std::memcmp(data + at, "data", 4) == 0) {
                if (!formatSeen) return fail(error, "WAV data before its format");
                samples_ = body;
                // Bytes after the last whole frame are dropped: at 4 bytes a frame, a length of 10
                // gives 2 frames.
                frames_ = length / (kOutputChannels * sizeof(std::int16_t));
                if (frames_ > std::size_t(kMaxSoundSeconds * kOutputRate))
                    return fail(error,
                                "longer than " + std::to_string(int(kMaxSoundSeconds)) + " s");
                return true;
            }
            // An odd chunk is followed by a pad byte its length leaves out: 5 bytes at offset 12
            // put the next chunk at 26.
            at += 8 + length + (length & 1);
        }
        return fail(error, "WAV without data");
    }

    // Appends to out, keeping what it already holds. Near the end it gives fewer frames than
    // asked, and at the end none, still returning true; atEnd() tells the two apart.
    bool read(std::vector<std::int16_t>& out, std::size_t frames, std::string&) override {
        const std::size_t count = std::min(frames, frames_ - position_);
        const std::size_t start = out.size();
        out.resize(start + count * kOutputChannels);
        std::memcpy(out.data() + start,
                    samples_ + position_ * kOutputChannels * sizeof(std::int16_t),
                    count * kOutputChannels * sizeof(std::int16_t));
        position_ += count;
        return true;
    }

    bool atEnd() const override { return position_ >= frames_; }
    bool rewind(std::string&) override {
        position_ = 0;
        return true;
    }
    double headerSeconds() const override { return double(frames_) / kOutputRate; }

private:
    // Reads up to byte 16 of the chunk, so the caller checks the length first. Encoding 1 is plain
    // PCM.
    static bool formatIsTheMixers(const std::uint8_t* format, std::string& error) {
        if (littleEndian16(format) != 1 || littleEndian16(format + 2) != kOutputChannels ||
            littleEndian32(format + 4) != std::uint32_t(kOutputRate) ||
            littleEndian16(format + 14) != 16)
            return fail(error, "WAV not in 44.1 kHz stereo 16-bit PCM");
        return true;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    const std::uint8_t* samples_ = nullptr;
    std::size_t frames_ = 0;
    std::size_t position_ = 0;
};

std::unique_ptr<SoundStream> WebSoundDecoding::open(const std::uint8_t* data, std::size_t size,
                                                    std::string& error) {
    if (size == 0) {
        error = "empty file";
        return nullptr;
    }
    auto stream = std::make_unique<WavStream>(data, size);
    if (!stream->open(error)) return nullptr;
    return stream;
}

}  // namespace engine
