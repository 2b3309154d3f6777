#pragma once
// Sound on the web: the page's Web Audio node asks for each block of the mix on the page's one
// thread (wendlow_audio_render), and the engine's own mixer renders it. The page resumes its
// audio context at the first touch, as browsers require; until then nothing pulls and the game
// does not wait.
#include "engine/AudioOutput.h"

namespace engine {

class WebAudioDevice final : public AudioDevice {
public:
    std::unique_ptr<AudioOutput> open(SampleSource& source) override;
};

}  // namespace engine
