#include "engine/AudioEngine.h"

#include <algorithm>

#include "audio/AudioDecoder.h"
#include "audio/AudioOutput.h"
#include "engine/AssetManifest.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Trace.h"

namespace engine {

struct AudioEngine::Effect {
    unsigned id = 0;
    std::shared_ptr<const PcmSound> sound;  // null: the file could not be played
    Clock clock;
    bool loop = false;
    int voice = -1;  // -1: not sounding on the output (none, or taken by a later effect)
};

namespace {

float clampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

std::shared_ptr<const PcmSound> decodeOrLog(const std::string& file) {
    auto sound = std::make_shared<PcmSound>();
    std::string error;
    if (loadSoundAsset(file, *sound, error)) return sound;
    logOnce("sound:" + file, "audio: cannot play \"%s\": %s", file.c_str(), error.c_str());
    return nullptr;
}

}  // namespace

void AudioEngine::Clock::start(double at) {
    playedBefore = 0;
    resumedAt = at;
    paused = false;
}

void AudioEngine::Clock::pause(double at) {
    if (paused) return;
    playedBefore += at - resumedAt;
    paused = true;
}

void AudioEngine::Clock::resume(double at) {
    if (!paused) return;
    resumedAt = at;
    paused = false;
}

double AudioEngine::Clock::elapsed(double at) const {
    return playedBefore + (paused ? 0.0 : at - resumedAt);
}

// Game time that never runs backwards, even when the director is reset to zero.
double AudioEngine::now() const {
    double directorTime = Director::instance().totalTime();
    if (directorTime > lastDirectorTime_) gameTime_ += directorTime - lastDirectorTime_;
    lastDirectorTime_ = directorTime;
    return gameTime_;
}

AudioEngine& AudioEngine::instance() {
    // The director is made first so that it outlives the audio engine at exit.
    Director::instance();
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() = default;

AudioEngine::~AudioEngine() { shutdown(); }

AudioOutput* AudioEngine::output() {
    if (!outputTried_) {
        outputTried_ = true;
        output_ = openSdlAudioOutput();
        if (output_) {
            output_->setEffectsVolume(effectsVolume_);
            output_->setMusicVolume(musicVolume_);
        }
    }
    return output_.get();
}

bool AudioEngine::hasOutput() { return output() != nullptr; }

void AudioEngine::shutdown() {
    // The device goes first: once it is closed nothing reads the samples freed below.
    output_.reset();
    outputTried_ = false;
    effects_.clear();
    music_ = Music{};
    effectCache_.clear();
    spoken_.clear();
}

// --- music ---

std::shared_ptr<const PcmSound> AudioEngine::loadMusic(const std::string& file) {
    if (music_.file == file && music_.sound) return music_.sound;
    if (music_.sound && output_) {
        output_->stopMusic();
        output_->forget(*music_.sound);
    }
    music_ = Music{};
    music_.file = file;
    music_.sound = decodeOrLog(file);
    return music_.sound;
}

void AudioEngine::preloadMusic(const std::string& file) { loadMusic(file); }

void AudioEngine::startMusic() {
    music_.started = true;
    music_.clock.start(now());
    if (music_.sound && output()) output_->playMusic(*music_.sound, music_.loop, false);
}

void AudioEngine::playMusic(const std::string& file, bool loop) {
    Trace::write("audio", "music play \"%s\" loop=%d", file.c_str(), loop ? 1 : 0);
    if (output_) output_->stopMusic();
    loadMusic(file);
    music_.loop = loop;
    startMusic();
}

void AudioEngine::stopMusic(bool releaseData) {
    Trace::write("audio", "music stop");
    if (output_) output_->stopMusic();
    music_.started = false;
    if (releaseData) {
        if (music_.sound && output_) output_->forget(*music_.sound);
        music_ = Music{};
    }
}

void AudioEngine::pauseMusic() {
    Trace::write("audio", "music pause");
    if (!music_.started) return;
    music_.clock.pause(now());
    if (output_) output_->pauseMusic();
}

void AudioEngine::resumeMusic() {
    Trace::write("audio", "music resume");
    if (!music_.started) return;
    music_.clock.resume(now());
    if (output_) output_->resumeMusic();
}

void AudioEngine::rewindMusic() {
    Trace::write("audio", "music rewind");
    if (!music_.started) return;
    bool paused = music_.clock.paused;
    music_.clock.start(now());
    if (paused) music_.clock.pause(now());
    if (music_.sound && output()) output_->playMusic(*music_.sound, music_.loop, paused);
}

bool AudioEngine::isMusicPlaying() const {
    if (!music_.started || !music_.sound || music_.clock.paused) return false;
    return music_.loop || music_.clock.elapsed(now()) < music_.sound->seconds();
}

bool AudioEngine::willPlayMusic() const { return music_.sound != nullptr; }

void AudioEngine::setMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    Trace::write("audio", "music volume %g", musicVolume_);
    if (output_) output_->setMusicVolume(musicVolume_);
}

// --- effects ---

std::shared_ptr<const PcmSound> AudioEngine::loadEffect(const std::string& file) {
    for (const CacheEntry& entry : effectCache_) {
        if (entry.file == file) return entry.sound;
    }
    effectCache_.push_back({file, decodeOrLog(file)});
    return effectCache_.back().sound;
}

void AudioEngine::preloadEffect(const std::string& file) { loadEffect(file); }

void AudioEngine::unloadEffect(const std::string& file) {
    auto entry = std::find_if(effectCache_.begin(), effectCache_.end(),
                              [&](const CacheEntry& e) { return e.file == file; });
    if (entry == effectCache_.end()) return;
    if (entry->sound) {
        for (Effect& effect : effects_) {
            if (effect.sound == entry->sound) {
                stopVoiceOf(effect);
                effect.sound.reset();
            }
        }
        if (output_) output_->forget(*entry->sound);
    }
    effectCache_.erase(entry);
    pruneFinished();
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    pruneFinished();
    Effect effect;
    effect.id = nextId_++;
    effect.loop = loop;
    effect.sound = loadEffect(file);
    effect.clock.start(now());
    Trace::write("audio", "effect play \"%s\" loop=%d id=%u", file.c_str(), loop ? 1 : 0,
                 effect.id);
    if (effect.sound && output()) {
        effect.voice = output_->playEffect(*effect.sound, loop);
        claimVoice(effect.voice, effect.id);
    }
    unsigned id = effect.id;
    if (effect.sound) {
        effects_.push_back(std::move(effect));
        if (isVoiceFile(file)) spoken_.push_back({id, file});
    }
    return id;
}

// The output hands a voice to a new effect once the old one has ended on the device; the
// effect that had it must not stop or pause the newcomer later.
void AudioEngine::claimVoice(int voice, unsigned owner) {
    if (voice < 0) return;
    for (Effect& effect : effects_) {
        if (effect.voice == voice && effect.id != owner) effect.voice = -1;
    }
}

void AudioEngine::stopVoiceOf(Effect& effect) {
    if (effect.voice >= 0 && output_) output_->stopVoice(effect.voice);
    effect.voice = -1;
}

AudioEngine::Effect* AudioEngine::findEffect(unsigned id) {
    auto found = std::find_if(effects_.begin(), effects_.end(),
                              [&](const Effect& effect) { return effect.id == id; });
    return found == effects_.end() || isFinished(*found, now()) ? nullptr : &*found;
}

const AudioEngine::Effect* AudioEngine::findEffect(unsigned id) const {
    return const_cast<AudioEngine*>(this)->findEffect(id);
}

bool AudioEngine::isFinished(const Effect& effect, double at) const {
    if (!effect.sound) return true;
    return !effect.loop && effect.clock.elapsed(at) >= effect.sound->seconds();
}

void AudioEngine::pruneFinished() {
    double at = now();
    std::erase_if(effects_, [&](const Effect& effect) { return isFinished(effect, at); });
}

void AudioEngine::pause(Effect& effect) {
    effect.clock.pause(now());
    if (effect.voice >= 0 && output_) output_->pauseVoice(effect.voice);
}

void AudioEngine::resume(Effect& effect) {
    effect.clock.resume(now());
    if (effect.voice >= 0 && output_) output_->resumeVoice(effect.voice);
}

void AudioEngine::stopEffect(unsigned id) {
    Trace::write("audio", "effect stop %u", id);
    Effect* effect = findEffect(id);
    if (!effect) return;
    stopVoiceOf(*effect);
    effect->sound.reset();
    pruneFinished();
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
    for (Effect& effect : effects_) stopVoiceOf(effect);
    effects_.clear();
}

void AudioEngine::pauseAllEffects() {
    Trace::write("audio", "effects pause");
    pruneFinished();
    for (Effect& effect : effects_) pause(effect);
}

void AudioEngine::resumeAllEffects() {
    Trace::write("audio", "effects resume");
    pruneFinished();
    for (Effect& effect : effects_) resume(effect);
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    Trace::write("audio", "effects volume %g", effectsVolume_);
    if (output_) output_->setEffectsVolume(effectsVolume_);
}

bool AudioEngine::isEffectPlaying(unsigned id) const { return findEffect(id) != nullptr; }

bool AudioEngine::isEffectPaused(unsigned id) const {
    const Effect* effect = findEffect(id);
    return effect && effect->clock.paused;
}

std::size_t AudioEngine::playingEffectCount() const {
    double at = now();
    return std::count_if(effects_.begin(), effects_.end(),
                         [&](const Effect& effect) { return !isFinished(effect, at); });
}

// --- voice lines ---

// The manifest is read again only when the asset folders now give another one.
bool AudioEngine::isVoiceFile(const std::string& file) {
    const std::string manifest = FileUtils::instance().fullPathForAsset("manifest.tsv");
    if (manifest != voiceManifest_) {
        voiceManifest_ = manifest;
        voiceFiles_.clear();
        std::vector<ManifestEntry> entries;
        readManifest(manifest, entries);
        for (const ManifestEntry& entry : entries)
            if (entry.kind == "voice") voiceFiles_.push_back(entry.name);
        std::sort(voiceFiles_.begin(), voiceFiles_.end());
    }
    return std::binary_search(voiceFiles_.begin(), voiceFiles_.end(), file);
}

const std::vector<SpokenLine>& AudioEngine::spokenLines() const {
    std::erase_if(spoken_, [&](const SpokenLine& line) { return !isEffectPlaying(line.id); });
    return spoken_;
}

}  // namespace engine
