#pragma once
// Audio output through an SDL device whose callback pulls from the mixer.
#include "engine/AudioOutput.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
public:
    std::unique_ptr<AudioOutput> open(SampleSource& source) override;
};

}  // namespace engine
