/*
 * Forwards music and effect calls to the shared audio engine and keeps one piece of state, the ids
 * of looping effects. playEffect adds to that list, stopEffect and stopAllEffects remove from it,
 * and stopLoopingEffects empties it while stopping the loops that are still active.
 */
#include "QelSound.h"

#include <vector>

#include "engine/AudioEngine.h"

namespace {
engine::AudioEngine& audio() { return engine::AudioEngine::instance(); }

// Ids of the looping effects not stopped one by one yet.
std::vector<unsigned>& loops() {
    // Built on the first call, so the list is ready whenever it is first needed.
    static std::vector<unsigned> ids;
    return ids;
}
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
    const unsigned id = audio().playEffect(file, loop);
    // The id is recorded even when the file cannot be played; stopLoopingEffects checks each id
    // before stopping it.
    if (loop) loops().push_back(id);
    return id;
}
void QelSound::pauseEffect(unsigned id) { audio().pauseEffect(id); }
void QelSound::resumeEffect(unsigned id) { audio().resumeEffect(id); }
void QelSound::stopEffect(unsigned id) {
    audio().stopEffect(id);
    // Does nothing for an id that is not listed, such as that of an effect played once.
    std::erase(loops(), id);
}
bool QelSound::checkEffectPlaying(unsigned id) { return audio().isEffectPlaying(id); }
void QelSound::pauseAllEffects() { audio().pauseAllEffects(); }
void QelSound::resumeAllEffects() { audio().resumeAllEffects(); }
void QelSound::stopAllEffects() {
    audio().stopAllEffects();
    loops().clear();
}

void QelSound::stopLoopingEffects() {
    std::vector<unsigned> ids;
    // Takes the ids and leaves the shared list empty in one step, so the loop below walks a local
    // list and a second call finds nothing left to stop.
    ids.swap(loops());
    for (unsigned id : ids)
        if (audio().isEffectPlaying(id)) audio().stopEffect(id);
}
void QelSound::preloadEffect(const std::string& file) { audio().preloadEffect(file); }
void QelSound::unloadEffect(const std::string& file) { audio().unloadEffect(file); }
