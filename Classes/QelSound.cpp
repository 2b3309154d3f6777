#include "QelSound.h"

#include "engine/AudioEngine.h"

namespace {
engine::AudioEngine& audio() { return engine::AudioEngine::instance(); }
}  // namespace

void QelSound::applyPreloadMusic(const std::string& file) { audio().preloadMusic(file); }
void QelSound::playMusic(const std::string& file, bool loop) { audio().playMusic(file, loop); }
void QelSound::stopMusic(bool releaseData) { audio().stopMusic(releaseData); }
void QelSound::pauseMusic() { audio().pauseMusic(); }
void QelSound::resumeMusic() { audio().resumeMusic(); }
void QelSound::rewindMusic() { audio().rewindMusic(); }
bool QelSound::checkPlayMusic() { return audio().willPlayMusic(); }
bool QelSound::checkMusicPlaying() { return audio().isMusicPlaying(); }
float QelSound::fetchMusicVolume() { return audio().musicVolume(); }
void QelSound::applyMusicVolume(float volume) { audio().setMusicVolume(volume); }
float QelSound::fetchEffectsVolume() { return audio().effectsVolume(); }
void QelSound::applyEffectsVolume(float volume) { audio().setEffectsVolume(volume); }

unsigned QelSound::playEffect(const std::string& file, bool loop) {
    return audio().playEffect(file, loop);
}
void QelSound::pauseEffect(unsigned id) { audio().pauseEffect(id); }
void QelSound::resumeEffect(unsigned id) { audio().resumeEffect(id); }
void QelSound::stopEffect(unsigned id) { audio().stopEffect(id); }
void QelSound::pauseAllEffects() { audio().pauseAllEffects(); }
void QelSound::resumeAllEffects() { audio().resumeAllEffects(); }
void QelSound::stopAllEffects() { audio().stopAllEffects(); }
void QelSound::preloadEffect(const std::string& file) { audio().preloadEffect(file); }
void QelSound::unloadEffect(const std::string& file) { audio().unloadEffect(file); }
