#pragma once
// Where decoded sound goes: one music voice and many effect voices. The SDL back end mixes
// through SDL_mixer; without a device there is no output at all and the engine goes on silently.
#include <memory>

#include "audio/PcmSound.h"

namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Starts the sound on a free effect voice; returns the voice, or -1 when none is free.
    // The sound's samples must stay alive until the voice is stopped or forget() is called.
    virtual int playEffect(const PcmSound& sound, bool loop) = 0;
    virtual void stopVoice(int voice) = 0;
    virtual void pauseVoice(int voice) = 0;
    virtual void resumeVoice(int voice) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    // Drops whatever the output keeps for this sound (it is about to be freed); voices playing
    // it are stopped.
    virtual void forget(const PcmSound& sound) = 0;

    virtual void playMusic(const PcmSound& sound, bool loop, bool paused) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
};

// Opens the audio device through SDL_mixer; null (with the reason logged) when there is none.
std::unique_ptr<AudioOutput> openSdlAudioOutput();

}  // namespace engine
