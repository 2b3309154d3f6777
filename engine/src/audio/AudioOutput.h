#pragma once
// Where the mix goes on a device: the device's own thread pulls from the mixer until the output
// is destroyed. Without a device (none, or SDL's silent stand-in) there is no output at all and
// nothing pulls.
#include <memory>

namespace engine {

class Mixer;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
};

// Opens the audio device through SDL; null when there is none (the reason logged) or when the
// only driver is the silent one. The mixer must outlive the output.
std::unique_ptr<AudioOutput> openSdlAudioOutput(Mixer& mixer);

}  // namespace engine
