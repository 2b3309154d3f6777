#pragma once
// Writes the mix as a WAV file of 44.1 kHz stereo 16-bit samples, appended as they come; the
// header's sizes are filled in when the file is closed.
#include <cstdint>
#include <cstdio>
#include <string>

namespace engine {

class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter() { close(); }
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    bool open(const std::string& path, std::string& error);
    bool isOpen() const { return file_ != nullptr; }
    void write(const std::int16_t* samples, std::size_t frames);
    // Completes the header; false when anything could not be written.
    bool close();

private:
    std::FILE* file_ = nullptr;
    std::uint64_t frames_ = 0;
    bool failed_ = false;
};

}  // namespace engine
