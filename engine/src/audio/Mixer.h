#pragma once
// Our own mixer: effects and voice lines from decoded PCM, one music stream from a buffer the
// engine keeps filled, one volume for effects and one for music, and ducking of the music and
// the other effects while a voice line sounds. The device's thread and the headless capture
// both pull from render(); the engine's thread changes the state between pulls.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "audio/PcmSound.h"
#include "engine/AudioOutput.h"

namespace engine {

class Mixer final : public SampleSource {
public:
    // How far the music and the other effects go down under a voice and how fast: quick enough
    // to clear the first syllable, slow enough back up not to pump.
    static constexpr float kDuckDecibels = -18.0f;
    static constexpr double kDuckAttackSeconds = 0.05;
    static constexpr double kDuckReleaseSeconds = 0.4;
    // The music buffer holds one second: more than any stall of the engine's thread.
    static constexpr std::size_t kMusicBufferFrames = PcmSound::kRate;

    Mixer();

    // --- effects and voice lines, by the engine's effect id ---
    // The sound's samples are shared, so unloading it on the engine's side is always safe.
    void play(unsigned id, std::shared_ptr<const PcmSound> sound, bool loop, bool voice);
    void stop(unsigned id);
    void setPaused(unsigned id, bool paused);
    void stopAll();
    void setEffectsVolume(float volume);
    // Drops the one-shots that have played to their end, outside the output's thread.
    void reap();

    // --- music ---
    // Empties the music buffer and plays what is pushed from now on.
    void startMusic(bool paused);
    void stopMusic();
    void setMusicPaused(bool paused);
    void setMusicVolume(float volume);
    // Frames the music buffer has room for.
    std::size_t musicRoom() const;
    // Appends at most musicRoom() frames; returns how many were taken.
    std::size_t pushMusic(const std::int16_t* samples, std::size_t frames);

    // --- the output ---
    // Writes `frames` frames of interleaved stereo. Never allocates for up to kMaxRenderFrames.
    void render(std::int16_t* out, std::size_t frames) override;
    static constexpr std::size_t kMaxRenderFrames = 8192;

private:
    struct Source {
        unsigned id = 0;
        std::shared_ptr<const PcmSound> sound;
        std::size_t position = 0;  // frames played
        bool loop = false;
        bool voice = false;
        bool paused = false;
        bool ended = false;
    };
    void renderBlock(std::int16_t* out, std::size_t frames);
    void glideDucking(std::size_t frames, bool ducking);
    void addSource(Source& source, std::size_t frames);
    void addMusic(std::size_t frames);
    bool voiceSounding() const;

    mutable std::mutex mutex_;
    std::vector<Source> sources_;
    std::vector<float> mix_;           // scratch of one render, interleaved
    std::vector<float> duckGains_;     // the ducking gain of each frame of one render
    std::vector<std::int16_t> music_;  // ring buffer, interleaved
    std::size_t musicStart_ = 0;       // frame index of the oldest buffered frame
    std::size_t musicFrames_ = 0;
    bool musicOn_ = false;
    bool musicPaused_ = false;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    float duck_ = 1.0f;
    bool duckResting_ = true;  // duck_ holds over the block being rendered
};

}  // namespace engine
