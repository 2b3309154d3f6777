#pragma once
// One background-music channel and any number of sound effects, mixed by the engine itself.
//
// Files are found by bare name in the asset root (the container and codec are read from the
// bytes). Effects are decoded once and kept; music is decoded a piece at a time as it plays.
// Which effects are still playing is decided in game time (the director's running time), so
// headless runs and tests see the same thing as a device: a one-shot effect ends when its
// decoded duration has passed while it was not paused.
//
// Voice lines (kind "voice" in the pack's manifest) never talk over each other: a line played
// while another speaks waits for it, at most kMostVoiceWait seconds (then the speaking one is
// cut), and a newer waiting line replaces an older one. While a line speaks the mixer lowers
// the music; the volumes the game sets are not changed by it.
//
// A missing or undecodable file is logged once by name and not tried again until shutdown;
// playEffect still returns an id and nothing sounds. Effect ids are never reused within a run.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FrameListener.h"

namespace engine {

struct PcmSound;
class AudioOutput;
class Mixer;
class MusicStream;
class VoiceCatalog;
class WavWriter;

struct SpokenLine {
    unsigned id;
    std::string_view file;  // valid while the line is heard
};

class AudioEngine final : public FrameListener {
public:
    static constexpr double kMostVoiceWait = 1.5;

    static AudioEngine& instance();
    ~AudioEngine() override;
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // --- music ---
    // Opens the file into the music slot without playing it.
    void preloadMusic(const std::string& file);
    // Replaces whatever plays on the music channel.
    void playMusic(const std::string& file, bool loop);
    // With `releaseData` the music's file is let go too.
    void stopMusic(bool releaseData = false);
    void pauseMusic();
    void resumeMusic();
    // Starts the current music again from its beginning (a paused music stays paused).
    void rewindMusic();
    bool isMusicPlaying() const;
    // True when music is loaded (preloaded or played and not released), so a play or a resume
    // starts without opening the file.
    bool willPlayMusic() const;
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);

    // --- effects ---
    // Returns a fresh non-zero id, also when the file cannot be played.
    unsigned playEffect(const std::string& file, bool loop = false);
    // Unknown or finished ids are ignored. Stopping a voice line that still waits means it
    // never plays.
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(const std::string& file);
    // Frees the decoded data; effects playing it stop.
    void unloadEffect(const std::string& file);
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

    // --- state, for hosts and tests ---
    // Started, not stopped and not yet at its end (a paused or waiting effect counts).
    bool isEffectPlaying(unsigned id) const;
    bool isEffectPaused(unsigned id) const;
    std::size_t playingEffectCount() const;
    // Voice lines being heard now (really started, not yet ended or stopped), oldest first.
    const std::vector<SpokenLine>& spokenLines() const { return spoken_; }
    // Whether sound reaches a device (false headless, and without one: decoding still happens).
    bool hasOutput();
    // Instead of a device, the mix goes to a WAV file (44.1 kHz stereo 16 bit) in game time:
    // each frame adds its step's worth of samples, 735 for a frame of 1/60 s. The file is
    // complete after shutdown().
    bool captureTo(const std::string& path, std::string& error);
    // Stops everything, frees all decoded data, ends a capture and closes the device; the next
    // call opens it again. Ids keep counting.
    void shutdown();

    // Called by the director at the start of every frame, once its clock has moved by `dt`:
    // captures the mix of the step just gone, lets a waiting voice line start and keeps the
    // music's buffer filled.
    void update(double dt);
    // The director's step 1 (see FrameListener.h): the step just gone is mixed.
    void frameStarted(float dt) override { update(dt); }

private:
    AudioEngine();
    struct Effect;
    struct Clock {
        double playedBefore = 0;
        double resumedAt = 0;
        bool paused = false;
        void start(double now);
        void pause(double now);
        void resume(double now);
        double elapsed(double now) const;
    };
    struct Music;

    double now() const;
    AudioOutput* output();
    bool mixing();
    bool failedBefore(const std::string& file) const;
    void noteFailure(const std::string& file, const std::string& error);
    std::shared_ptr<const PcmSound> loadEffect(const std::string& file);
    bool loadMusic(const std::string& file);
    void startMusic();
    void fillMusic();
    void dropMusic();
    void captureStep(double dt);

    Effect* findEffect(unsigned id);
    const Effect* findEffect(unsigned id) const;
    bool isFinished(const Effect& effect, double now) const;
    void pruneFinished();
    void start(Effect& effect);
    void hold(Effect& effect);
    void remove(unsigned id);
    void forgetVoice(unsigned id);
    bool someoneSpeaks() const;
    void advanceVoices();
    void pause(Effect& effect);
    void resume(Effect& effect);

    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<AudioOutput> output_;
    bool outputTried_ = false;
    std::unique_ptr<WavWriter> capture_;
    std::vector<std::int16_t> captureBuffer_;
    std::unique_ptr<VoiceCatalog> voices_;
    struct CacheEntry {
        std::string file;
        std::shared_ptr<const PcmSound> sound;
    };
    std::vector<CacheEntry> effectCache_;
    std::vector<std::string> failed_;
    std::vector<Effect> effects_;
    std::unique_ptr<Music> music_;
    unsigned speaking_ = 0;  // the voice line heard now, 0 for none
    unsigned waiting_ = 0;   // the voice line waiting for it, 0 for none
    std::vector<SpokenLine> spoken_;
    unsigned nextId_ = 1;
    mutable double gameTime_ = 0;
    mutable double lastClockTime_ = 0;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace engine
