/*
 * Plays sound effects and keeps its own record of them, timed by game time, so that they end on
 * schedule even when no device is there to play them. The mixer gets sounds only while a device or
 * a capture file pulls from it. Once a frame, update renders the capture, drops finished effects,
 * then moves voice lines and music on. Voice lines are heard one at a time: playEffect holds a new
 * one back while another speaks, so whatever removes an effect must be followed by advanceVoices.
 */
#include "engine/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioDecoder.h"
#include "audio/AudioEngineRecords.h"
#include "audio/Mixer.h"
#include "audio/VoiceCatalog.h"
#include "audio/WavWriter.h"
#include "engine/AudioOutput.h"
#include "engine/Backends.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Trace.h"

namespace engine {

void AudioEngine::Clock::start(double at) {
    playedBefore = 0;
    resumedAt = at;
    paused = false;
}

void AudioEngine::Clock::pause(double at) {
    // A second pause would add the same stretch of time again.
    if (paused) return;
    playedBefore += at - resumedAt;
    paused = true;
}

void AudioEngine::Clock::resume(double at) {
    // Moving resumedAt while running would lose the time since the last start.
    if (!paused) return;
    resumedAt = at;
    paused = false;
}

double AudioEngine::Clock::elapsed(double at) const {
    // Started at 10, paused at 13 and resumed at 20, the clock reads 5 at time 22: 3 played before
    // plus 2 since.
    return playedBefore + (paused ? 0.0 : at - resumedAt);
}

// Game time that never runs backwards, even when the frame clock is reset to zero.
double AudioEngine::now() const {
    const double clockTime = frameClock().seconds;
    if (clockTime > lastClockTime_) gameTime_ += clockTime - lastClockTime_;
    // Stored after a backward jump too, so that counting goes on from the new zero. If the clock
    // falls from 50 to 0 and then reads 0.5, game time grows by 0.5 and not by nothing until 50 is
    // passed.
    lastClockTime_ = clockTime;
    return gameTime_;
}

AudioEngine& AudioEngine::instance() {
    // The director is made first so that it outlives the audio engine at exit.
    Director::instance();
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine()
    : mixer_(std::make_unique<Mixer>()),
      capture_(std::make_unique<WavWriter>()),
      voices_(std::make_unique<VoiceCatalog>()),
      music_(std::make_unique<Music>()) {
    spoken_.reserve(4);  // one line heard at a time: starting one never allocates
    Director::instance().addFrameListener(this);
}

AudioEngine::~AudioEngine() {
    Director::instance().removeFrameListener(this);
    shutdown();
}

AudioOutput* AudioEngine::output() {
    // The device is tried once. A failure is remembered until shutdown, so later calls do not try
    // to open it again, and none is opened while a capture runs.
    if (!outputTried_ && !capture_->isOpen()) {
        outputTried_ = true;
        if (AudioDevice* device = backends().audio) output_ = device->open(*mixer_);
    }
    return output_.get();
}

bool AudioEngine::hasOutput() { return output() != nullptr; }

// Whether anything pulls from the mixer; without, nothing is handed to it at all.
bool AudioEngine::mixing() { return capture_->isOpen() || output(); }

bool AudioEngine::captureTo(const std::string& path, std::string& error) {
    output_.reset();
    // Set whether or not the file opens, so that no device takes over from a capture that failed.
    outputTried_ = true;
    captureBuffer_.resize(Mixer::kMaxRenderFrames * PcmSound::kChannels);
    return capture_->open(path, error);
}

void AudioEngine::captureStep(double dt) {
    if (!capture_->isOpen()) return;
    // The frame's time becomes sample frames: at a rate of 44100, a dt of 1/60 gives 735. They are
    // rendered in pieces because captureBuffer_ holds only kMaxRenderFrames.
    auto frames = static_cast<std::size_t>(std::lround(dt * PcmSound::kRate));
    while (frames > 0) {
        std::size_t piece = std::min(frames, Mixer::kMaxRenderFrames);
        mixer_->render(captureBuffer_.data(), piece);
        capture_->write(captureBuffer_.data(), piece);
        frames -= piece;
    }
}

void AudioEngine::update(double dt) {
    // First, so that the sounds already playing are written before finished ones are dropped and
    // new lines begin.
    captureStep(dt);
    pruneFinished();
    advanceVoices();
    fillMusic();
}

void AudioEngine::shutdown() {
    // The device goes first: once it is stopped nothing reads the samples freed below.
    output_.reset();
    // Lets the next sound open the device again; the engine stays usable after a shutdown.
    outputTried_ = false;
    if (capture_->isOpen() && !capture_->close()) log("audio: the capture is incomplete");
    // A fresh mixer: nothing left sounding, no ducking left over.
    mixer_ = std::make_unique<Mixer>();
    // The volumes are settings of the engine and outlast the mixer, so the new one has to be told.
    mixer_->setEffectsVolume(effectsVolume_);
    mixer_->setMusicVolume(musicVolume_);
    effects_.clear();
    *music_ = Music{};
    effectCache_.clear();
    // Files that could not be played get another try from here on.
    failed_.clear();
    voices_->forget();
    speaking_ = waiting_ = 0;
    spoken_.clear();
}

bool AudioEngine::failedBefore(const std::string& file) const {
    return std::find(failed_.begin(), failed_.end(), file) != failed_.end();
}

void AudioEngine::noteFailure(const std::string& file, const std::string& error) {
    logOnce("sound:" + file, "audio: cannot play \"%s\": %s", file.c_str(), error.c_str());
    failed_.push_back(file);
}

// --- effects ---

std::shared_ptr<const PcmSound> AudioEngine::loadEffect(const std::string& file) {
    // The cache is asked first, then the list of failures, so a file is read and decoded once
    // whether it works or not. The result is shared: an effect keeps its samples alive even after
    // the cache entry is gone.
    for (const CacheEntry& entry : effectCache_) {
        if (entry.file == file) return entry.sound;
    }
    if (failedBefore(file)) return nullptr;
    auto sound = std::make_shared<PcmSound>();
    std::string error;
    if (!loadSoundAsset(file, *sound, error)) {
        noteFailure(file, error);
        return nullptr;
    }
    effectCache_.push_back({file, sound});
    return sound;
}

void AudioEngine::preloadEffect(const std::string& file) { loadEffect(file); }

void AudioEngine::unloadEffect(const std::string& file) {
    auto entry = std::find_if(effectCache_.begin(), effectCache_.end(),
                              [&](const CacheEntry& e) { return e.file == file; });
    if (entry == effectCache_.end()) return;
    // Holds the sound past the erase, which makes entry invalid; the loop below still compares
    // against it.
    std::shared_ptr<const PcmSound> sound = entry->sound;
    effectCache_.erase(entry);
    // The ids are gathered first because remove erases from effects_, which must not happen while
    // looping over it.
    std::vector<unsigned> playing;
    for (const Effect& effect : effects_) {
        if (effect.sound == sound) playing.push_back(effect.id);
    }
    for (unsigned id : playing) remove(id);
    advanceVoices();
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    // Finished effects go first, so that a line that has already ended does not hold back this
    // one.
    pruneFinished();
    advanceVoices();
    Effect effect;
    effect.id = nextId_++;
    effect.loop = loop;
    effect.sound = loadEffect(file);
    Trace::write("audio", "effect play \"%s\" loop=%d id=%u", file.c_str(), loop ? 1 : 0,
                 effect.id);
    // A sound that cannot be loaded still uses up an id, but it is not recorded, and
    // isEffectPlaying is false for it. Effects in effects_ therefore have a sound, and isFinished
    // relies on that.
    if (!effect.sound) return effect.id;
    effect.file = voices_->find(file);
    if (effect.voice() && someoneSpeaks()) {
        hold(effect);
    } else {
        start(effect);
    }
    effects_.push_back(std::move(effect));
    return effects_.back().id;
}

void AudioEngine::start(Effect& effect) {
    effect.waiting = false;
    // The clock runs even when nothing is mixed; it alone decides when the effect is over.
    effect.clock.start(now());
    if (mixing()) mixer_->play(effect.id, effect.sound, effect.loop, effect.voice());
    if (!effect.voice()) return;
    speaking_ = effect.id;
    spoken_.push_back({effect.id, *effect.file});
}

AudioEngine::Effect* AudioEngine::findEffect(unsigned id) {
    auto found = std::find_if(effects_.begin(), effects_.end(),
                              [&](const Effect& effect) { return effect.id == id; });
    // An effect past its end counts as gone even before it is pruned. The pointer is good only
    // until effects_ next changes.
    return found == effects_.end() || isFinished(*found, now()) ? nullptr : &*found;
}

const AudioEngine::Effect* AudioEngine::findEffect(unsigned id) const {
    return const_cast<AudioEngine*>(this)->findEffect(id);
}

bool AudioEngine::isFinished(const Effect& effect, double at) const {
    // A loop has no end, and a waiting line has not begun. A paused clock stands still: a 2-second
    // sound started at 10 and paused from 11 to 15 ends at 16.
    if (effect.loop || effect.waiting) return false;
    return effect.clock.elapsed(at) >= effect.sound->seconds();
}

void AudioEngine::pruneFinished() {
    double at = now();
    std::erase_if(effects_, [&](const Effect& effect) {
        if (!isFinished(effect, at)) return false;
        // Runs while effects_ is being rearranged, so it must work from the id and leave the list
        // alone.
        forgetVoice(effect.id);
        return true;
    });
    mixer_->reap();
}

// Stops one effect that is still known, waiting or not.
void AudioEngine::remove(unsigned id) {
    // Leaves advanceVoices to the caller, which lets unloadEffect remove several effects before
    // the next line is considered.
    mixer_->stop(id);
    forgetVoice(id);
    std::erase_if(effects_, [&](const Effect& effect) { return effect.id == id; });
}

void AudioEngine::pause(Effect& effect) {
    // Clock and mixer have to change together, or the effect would be dropped while still audible
    // or kept after falling silent.
    effect.clock.pause(now());
    mixer_->setPaused(effect.id, true);
}

void AudioEngine::resume(Effect& effect) {
    effect.clock.resume(now());
    mixer_->setPaused(effect.id, false);
}

void AudioEngine::stopEffect(unsigned id) {
    Trace::write("audio", "effect stop %u", id);
    if (!findEffect(id)) return;
    remove(id);
    advanceVoices();
}

void AudioEngine::pauseEffect(unsigned id) {
    Trace::write("audio", "effect pause %u", id);
    if (Effect* effect = findEffect(id)) pause(*effect);
}

void AudioEngine::resumeEffect(unsigned id) {
    Trace::write("audio", "effect resume %u", id);
    if (Effect* effect = findEffect(id)) resume(*effect);
}

void AudioEngine::stopAllEffects() {
    Trace::write("audio", "effects stop");
    mixer_->stopAll();
    effects_.clear();
    // Waiting lines are dropped as well, not started in place of the one cut off.
    speaking_ = waiting_ = 0;
    spoken_.clear();
}

void AudioEngine::pauseAllEffects() {
    Trace::write("audio", "effects pause");
    pruneFinished();
    // Touches only the effects known now; one played later starts unpaused.
    for (Effect& effect : effects_) pause(effect);
}

void AudioEngine::resumeAllEffects() {
    Trace::write("audio", "effects resume");
    pruneFinished();
    for (Effect& effect : effects_) resume(effect);
}

void AudioEngine::setEffectsVolume(float volume) {
    // Kept here as well as in the mixer, for the mixer that shutdown creates.
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Trace::write("audio", "effects volume %g", effectsVolume_);
    mixer_->setEffectsVolume(effectsVolume_);
}

bool AudioEngine::isEffectPlaying(unsigned id) const { return findEffect(id) != nullptr; }

bool AudioEngine::isEffectPaused(unsigned id) const {
    const Effect* effect = findEffect(id);
    return effect && effect->clock.paused;
}

std::size_t AudioEngine::playingEffectCount() const {
    double at = now();
    // Paused and waiting effects count too. Finished ones are skipped and not erased, as this
    // method is const.
    return std::count_if(effects_.begin(), effects_.end(),
                         [&](const Effect& effect) { return !isFinished(effect, at); });
}

}  // namespace engine
