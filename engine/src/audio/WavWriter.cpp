#include "audio/WavWriter.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "audio/PcmSound.h"

namespace engine {
namespace {

constexpr std::uint32_t kHeaderBytes = 44;
constexpr std::uint32_t kFrameBytes = PcmSound::kChannels * sizeof(std::int16_t);

// Puts the lowest byte first whatever the machine's order: 44100 is 0xAC44, so four bytes come out
// as 44 AC 00 00.
void putLe(std::uint8_t* at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A chunk's four-letter name, without the string's terminating zero.
void putTag(std::uint8_t* at, const char (&tag)[5]) { std::copy_n(tag, 4, at); }

void header(std::uint8_t* out, std::uint32_t dataBytes) {
    putTag(out, "RIFF");
    putLe(out + 4, 36 + dataBytes, 4);
    putTag(out + 8, "WAVE");
    putTag(out + 12, "fmt ");
    putLe(out + 16, 16, 4);  // size of the format block
    putLe(out + 20, 1, 2);   // integer PCM
    putLe(out + 22, PcmSound::kChannels, 2);
    putLe(out + 24, PcmSound::kRate, 4);
    putLe(out + 28, PcmSound::kRate * kFrameBytes, 4);
    putLe(out + 32, kFrameBytes, 2);
    putLe(out + 34, 16, 2);
    putTag(out + 36, "data");
    putLe(out + 40, dataBytes, 4);
}

}  // namespace

bool WavWriter::open(const std::string& path, std::string& error) {
    close();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        error = std::strerror(errno);
        return false;
    }
    frames_ = 0;
    failed_ = false;
    std::uint8_t bytes[kHeaderBytes];
    header(bytes, 0);
    failed_ = std::fwrite(bytes, 1, kHeaderBytes, file_) != kHeaderBytes;
    return true;
}

void WavWriter::write(const std::int16_t* samples, std::size_t frames) {
    if (!file_ || frames == 0) return;
    // The file holds little-endian samples, which is what every machine we build for uses.
    static_assert(std::endian::native == std::endian::little);
    failed_ |= std::fwrite(samples, kFrameBytes, frames, file_) != frames;
    frames_ += frames;
}

bool WavWriter::close() {
    // With no file open there is nothing to complete, so a repeated close() gives the first one's
    // answer again.
    if (!file_) return !failed_;
    // A WAV counts its data in 32 bits; a longer capture keeps its samples with a capped header.
    std::uint64_t dataBytes = frames_ * kFrameBytes;
    std::uint8_t bytes[kHeaderBytes];
    // The cap leaves room for the 36 that header() adds, which would otherwise overflow 32 bits.
    header(bytes, static_cast<std::uint32_t>(std::min<std::uint64_t>(dataBytes, 0xFFFFFFFFu - 36)));
    failed_ |= std::fseek(file_, 0, SEEK_SET) != 0;
    failed_ |= std::fwrite(bytes, 1, kHeaderBytes, file_) != kHeaderBytes;
    failed_ |= std::fclose(file_) != 0;
    file_ = nullptr;
    return !failed_;
}

}  // namespace engine
