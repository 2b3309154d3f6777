// The audio engine's music channel: one track at a time, streamed into the mixer.
#include <algorithm>

#include "audio/AudioEngineRecords.h"
#include "audio/Mixer.h"
#include "engine/FileUtils.h"
#include "engine/Trace.h"

namespace engine {

// A track already open is kept, and startMusic() rewinds it. For another file the mixer is stopped
// before the old stream is destroyed. A failed load leaves file set and stream null.
bool AudioEngine::loadMusic(const std::string& file) {
    if (music_->file == file && music_->stream) return true;
    mixer_->stopMusic();
    *music_ = Music{};
    music_->file = file;
    if (failedBefore(file)) return false;
    std::vector<std::uint8_t> bytes;
    // readAsset() is given no error string, so this reason stands when the file cannot be read.
    std::string error = "missing";
    auto stream = std::make_unique<MusicStream>();
    if (!FileUtils::instance().readAsset(file, bytes) || !stream->open(std::move(bytes), error)) {
        noteFailure(file, error);
        return false;
    }
    music_->stream = std::move(stream);
    return true;
}

void AudioEngine::preloadMusic(const std::string& file) { loadMusic(file); }

void AudioEngine::dropMusic() {
    mixer_->stopMusic();
    music_->stream.reset();
}

void AudioEngine::fillMusic() {
    // Nothing is decoded while no device or capture pulls from the mixer.
    if (!music_->stream || !music_->started || !mixing()) return;
    std::string error;
    if (!music_->stream->fill(*mixer_, error)) {
        noteFailure(music_->file, error);
        dropMusic();
    }
}

void AudioEngine::startMusic() {
    music_->started = true;
    music_->clock.start(now());
    if (!music_->stream) return;
    std::string error;
    music_->stream->setLoop(music_->loop);
    // The stream may have been kept from an earlier play and stand anywhere in the track.
    if (!music_->stream->rewind(error)) {
        noteFailure(music_->file, error);
        dropMusic();
        return;
    }
    if (mixing()) mixer_->startMusic(false);
    // Filled at once, so the first samples need not wait for the next update().
    fillMusic();
}

void AudioEngine::playMusic(const std::string& file, bool loop) {
    Trace::write("audio", "music play \"%s\" loop=%d", file.c_str(), loop ? 1 : 0);
    mixer_->stopMusic();
    loadMusic(file);
    // Set after loadMusic(), which may have replaced the whole Music record.
    music_->loop = loop;
    startMusic();
}

void AudioEngine::stopMusic(bool releaseData) {
    Trace::write("audio", "music stop");
    mixer_->stopMusic();
    music_->started = false;
    // Without this the open stream is kept, and playing the same file again skips the load.
    if (releaseData) *music_ = Music{};
}

void AudioEngine::pauseMusic() {
    Trace::write("audio", "music pause");
    if (!music_->started) return;
    music_->clock.pause(now());
    mixer_->setMusicPaused(true);
}

void AudioEngine::resumeMusic() {
    Trace::write("audio", "music resume");
    if (!music_->started) return;
    music_->clock.resume(now());
    mixer_->setMusicPaused(false);
}

void AudioEngine::rewindMusic() {
    Trace::write("audio", "music rewind");
    if (!music_->started) return;
    // startMusic() restarts the clock as running, so the pause is noted before it and put back
    // afterwards.
    bool paused = music_->clock.paused;
    startMusic();
    if (!paused) return;
    music_->clock.pause(now());
    mixer_->setMusicPaused(true);
}

bool AudioEngine::isMusicPlaying() const {
    const Music& music = *music_;
    if (!music.started || !music.stream || music.clock.paused) return false;
    double length = music.stream->seconds();
    // A length of 0 or less counts as unknown, so such a track is playing until it is stopped or
    // paused. A 90-second track without loop is over after 90 seconds of unpaused time.
    return music.loop || length <= 0 || music.clock.elapsed(now()) < length;
}

bool AudioEngine::willPlayMusic() const { return music_->stream != nullptr; }

void AudioEngine::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Trace::write("audio", "music volume %g", musicVolume_);
    mixer_->setMusicVolume(musicVolume_);
}

}  // namespace engine
