#pragma once
// Sound files (AAC in MP4/M4A, WAV, Ogg Vorbis, MP3, FLAC) through FFmpeg.
#include "engine/SoundDecoding.h"

namespace engine {

class FfmpegSoundDecoding final : public SoundDecoding {
public:
    std::unique_ptr<SoundStream> open(const std::uint8_t* data, std::size_t size,
                                      std::string& error) override;
};

}  // namespace engine
