#pragma once
// One sound file decoded through FFmpeg a piece at a time. The bytes are the caller's and must
// outlive the decoder.
#include <memory>

#include "engine/SoundDecoding.h"

namespace engine {

class SoundDecoder final : public SoundStream {
public:
    SoundDecoder();
    ~SoundDecoder() override;
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // False with a reason when the bytes are no sound we play or the header is out of bounds.
    bool open(const std::uint8_t* data, std::size_t size, std::string& error);
    bool read(std::vector<std::int16_t>& out, std::size_t frames, std::string& error) override;
    bool atEnd() const override;
    bool rewind(std::string& error) override;
    double headerSeconds() const override;

private:
    class Session;
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::unique_ptr<Session> session_;
};

}  // namespace engine
