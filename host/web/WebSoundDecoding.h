#pragma once
// Sounds on the web: the page decodes every compressed sound of the pack with the browser's own
// decoder (decodeAudioData) before the game starts and stores it as a WAV file in the mixer's
// format (44.1 kHz, stereo, 16 bit), so this decoder only reads that one layout.
#include "engine/AudioOutput.h"
#include "engine/SoundDecoding.h"

namespace engine {

class WebSoundDecoding final : public SoundDecoding {
public:
    std::unique_ptr<SoundStream> open(const std::uint8_t* data, std::size_t size,
                                      std::string& error) override;
};

}  // namespace engine
