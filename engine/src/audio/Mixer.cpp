#include "audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t kChannels = PcmSound::kChannels;

// Turns decibels into a linear factor: -12 dB gives 10^(-12/20), about 0.25, so ducked sound keeps
// a quarter of its amplitude.
float duckTarget() { return std::pow(10.0f, Mixer::kDuckDecibels / 20.0f); }

// The gain moves by a constant factor a frame, so it glides evenly in decibels.
float stepFactor(double seconds, bool down) {
    // The target's logarithm is negative, so the factor is just below 1 going down and just above
    // 1 going up. The attack of 0.05 s is 2205 frames: -1.38 / 2205 is about -0.00063, a factor of
    // 0.99937 a frame.
    double perFrame = std::log(duckTarget()) / (seconds * PcmSound::kRate);
    return static_cast<float>(std::exp(down ? perFrame : -perFrame));
}

// Rounds half away from zero; plain arithmetic, so the loop over a buffer vectorises.
std::int16_t toSample(float value) {
    // Clamping must come first, as casting a float outside the integer's range is undefined. The
    // cast drops the fraction, so -2.6 becomes -3.1 and then -3.
    float clamped = std::clamp(value, -32768.0f, 32767.0f);
    return static_cast<std::int16_t>(clamped + (clamped >= 0 ? 0.5f : -0.5f));
}

}  // namespace

Mixer::Mixer()
    : mix_(kMaxRenderFrames * kChannels),
      duckGains_(kMaxRenderFrames),
      music_(kMusicBufferFrames * kChannels) {
    sources_.reserve(64);
}

void Mixer::play(unsigned id, std::shared_ptr<const PcmSound> sound, bool loop, bool voice) {
    // An empty sound must not get in: looped, it would never fill a frame and addSource() would
    // spin forever under the lock.
    if (!sound || sound->frames() == 0) return;
    Source source;
    source.id = id;
    source.sound = std::move(sound);
    source.loop = loop;
    source.voice = voice;
    std::lock_guard lock(mutex_);
    sources_.push_back(std::move(source));
}

void Mixer::stop(unsigned id) {
    std::lock_guard lock(mutex_);
    std::erase_if(sources_, [&](const Source& s) { return s.id == id; });
}

void Mixer::setPaused(unsigned id, bool paused) {
    std::lock_guard lock(mutex_);
    for (Source& source : sources_) {
        if (source.id == id) source.paused = paused;
    }
}

void Mixer::stopAll() {
    std::lock_guard lock(mutex_);
    sources_.clear();
}

void Mixer::setEffectsVolume(float volume) {
    std::lock_guard lock(mutex_);
    effectsVolume_ = volume;
}

void Mixer::reap() {
    std::lock_guard lock(mutex_);
    // Erasing may release the last reference to the samples, so their memory is freed on the
    // calling thread.
    std::erase_if(sources_, [](const Source& s) { return s.ended; });
}

void Mixer::startMusic(bool paused) {
    std::lock_guard lock(mutex_);
    musicStart_ = musicFrames_ = 0;
    musicOn_ = true;
    musicPaused_ = paused;
}

void Mixer::stopMusic() {
    std::lock_guard lock(mutex_);
    musicStart_ = musicFrames_ = 0;
    musicOn_ = false;
}

void Mixer::setMusicPaused(bool paused) {
    std::lock_guard lock(mutex_);
    musicPaused_ = paused;
}

void Mixer::setMusicVolume(float volume) {
    std::lock_guard lock(mutex_);
    musicVolume_ = volume;
}

std::size_t Mixer::musicRoom() const {
    std::lock_guard lock(mutex_);
    return kMusicBufferFrames - musicFrames_;
}

std::size_t Mixer::pushMusic(const std::int16_t* samples, std::size_t frames) {
    std::lock_guard lock(mutex_);
    std::size_t taken = std::min(frames, kMusicBufferFrames - musicFrames_);
    // Into at most two runs of the ring: up to its end, then from its start.
    std::size_t end = (musicStart_ + musicFrames_) % kMusicBufferFrames;
    // For example, with the oldest frame at 40000 and 3000 buffered, the end is 43000; pushing
    // 2000 frames writes 1100 up to the ring's end and 900 from its start.
    std::size_t first = std::min(taken, kMusicBufferFrames - end);
    std::copy_n(samples, first * kChannels, music_.begin() + end * kChannels);
    std::copy_n(samples + first * kChannels, (taken - first) * kChannels, music_.begin());
    musicFrames_ += taken;
    return taken;
}

void Mixer::render(std::int16_t* out, std::size_t frames) {
    std::lock_guard lock(mutex_);
    while (frames > 0) {
        // The scratch buffers hold kMaxRenderFrames, so a larger request is cut up: 20000 frames
        // become blocks of 8192, 8192 and 3616.
        std::size_t block = std::min(frames, kMaxRenderFrames);
        renderBlock(out, block);
        out += block * kChannels;
        frames -= block;
    }
}

void Mixer::renderBlock(std::int16_t* out, std::size_t frames) {
    std::fill_n(mix_.begin(), frames * kChannels, 0.0f);
    // Whether a voice speaks is decided once a block: blocks are a few milliseconds, far below
    // the attack time.
    glideDucking(frames, voiceSounding());
    for (Source& source : sources_) addSource(source, frames);
    addMusic(frames);
    const float* mix = mix_.data();
    for (std::size_t i = 0; i < frames * kChannels; ++i) out[i] = toSample(mix[i]);
}

bool Mixer::voiceSounding() const {
    // A paused voice does not count, so the other sounds come back up while it is held.
    return std::any_of(sources_.begin(), sources_.end(),
                       [](const Source& s) { return s.voice && !s.paused && !s.ended; });
}

// The ducking gain glides a frame at a time, through silence too, so it stays in step with the
// voice. Resting at either end it is one number for the whole block, and nothing runs a frame.
void Mixer::glideDucking(std::size_t frames, bool ducking) {
    static const float target = duckTarget();
    static const float attack = stepFactor(kDuckAttackSeconds, true);
    static const float release = stepFactor(kDuckReleaseSeconds, false);
    duckResting_ = duck_ == (ducking ? target : 1.0f);
    if (duckResting_) return;
    for (std::size_t i = 0; i < frames; ++i) {
        duck_ = ducking ? std::max(target, duck_ * attack) : std::min(1.0f, duck_ * release);
        duckGains_[i] = duck_;
    }
}

void Mixer::addSource(Source& source, std::size_t frames) {
    if (source.paused || source.ended) return;
    const std::int16_t* samples = source.sound->samples.data();
    std::size_t length = source.sound->frames();
    // Voice lines are never ducked, the other effects always follow the glide.
    const float* duck = source.voice || duckResting_ ? nullptr : duckGains_.data();
    const float resting = source.voice ? 1.0f : duck_;
    std::size_t done = 0;
    while (done < frames) {
        if (source.position >= length) {
            if (!source.loop) {
                source.ended = true;
                return;
            }
            source.position = 0;
        }
        std::size_t count = std::min(frames - done, length - source.position);
        const std::int16_t* in = samples + source.position * kChannels;
        float* mix = mix_.data() + done * kChannels;
        const float gain = effectsVolume_;  // locals, so the loops vectorise
        if (duck) {
            const float* d = duck + done;
            for (std::size_t i = 0; i < count; ++i) {
                mix[2 * i] += in[2 * i] * gain * d[i];
                mix[2 * i + 1] += in[2 * i + 1] * gain * d[i];
            }
        } else {
            for (std::size_t i = 0; i < count * kChannels; ++i) mix[i] += in[i] * gain * resting;
        }
        source.position += count;
        done += count;
    }
    if (source.position >= length && !source.loop) source.ended = true;
}

void Mixer::addMusic(std::size_t frames) {
    bool playing = musicOn_ && !musicPaused_;
    std::size_t available = playing ? std::min(frames, musicFrames_) : 0;
    std::size_t done = 0;
    // The buffered frames lie in at most two runs of the ring.
    while (done < available) {
        std::size_t run = std::min(available - done, kMusicBufferFrames - musicStart_);
        const std::int16_t* in = music_.data() + musicStart_ * kChannels;
        float* mix = mix_.data() + done * kChannels;
        const float volume = musicVolume_;
        if (duckResting_) {
            const float duck = duck_;
            for (std::size_t i = 0; i < run * kChannels; ++i) mix[i] += in[i] * volume * duck;
        } else {
            const float* duck = duckGains_.data() + done;
            for (std::size_t i = 0; i < run; ++i) {
                mix[2 * i] += in[2 * i] * volume * duck[i];
                mix[2 * i + 1] += in[2 * i + 1] * volume * duck[i];
            }
        }
        musicStart_ = (musicStart_ + run) % kMusicBufferFrames;
        musicFrames_ -= run;
        done += run;
    }
}

}  // namespace engine
