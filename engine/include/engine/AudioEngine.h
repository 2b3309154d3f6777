#pragma once
// One background-music channel and any number of sound effects.
//
// Files are found by bare name in the asset root and decoded once (the container and codec are
// read from the bytes). Which effects are still playing is decided in game time (the director's
// running time), so headless runs and tests see the same thing as a device: a one-shot effect
// ends when its decoded duration has passed while it was not paused.
//
// A missing or undecodable file is logged once by name; playEffect still returns an id and
// nothing sounds. Effect ids are never reused within a run.
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct PcmSound;
class AudioOutput;

// A voice line that is playing: its effect id and file.
struct SpokenLine {
    unsigned id;
    std::string file;
};

class AudioEngine {
public:
    static AudioEngine& instance();
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // --- music ---
    // Decodes the file into the music slot without playing it.
    void preloadMusic(const std::string& file);
    // Replaces whatever plays on the music channel.
    void playMusic(const std::string& file, bool loop);
    // With `releaseData` the decoded music is freed too.
    void stopMusic(bool releaseData = false);
    void pauseMusic();
    void resumeMusic();
    // Starts the current music again from its beginning (a paused music stays paused).
    void rewindMusic();
    bool isMusicPlaying() const;
    // True when decoded music is loaded (preloaded or played and not released), so a play or a
    // resume starts without decoding.
    bool willPlayMusic() const;
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);

    // --- effects ---
    // Returns a fresh non-zero id, also when the file cannot be played.
    unsigned playEffect(const std::string& file, bool loop = false);
    // Unknown or finished ids are ignored.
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
    // Started, not stopped and not yet at its end (a paused effect counts).
    bool isEffectPlaying(unsigned id) const;
    bool isEffectPaused(unsigned id) const;
    std::size_t playingEffectCount() const;
    // Whether sound reaches a device (false headless without one: decoding still happens).
    bool hasOutput();
    // Stops everything, frees all decoded data and closes the device; the next call opens it
    // again. Ids keep counting.
    void shutdown();

    // --- voice lines (read by the captions) ---
    // A voice line is a file the pack's manifest lists with the kind "voice".
    // Voice lines being heard now (really started, not yet ended or stopped), oldest first.
    const std::vector<SpokenLine>& spokenLines() const;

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
    struct Music {
        std::string file;
        std::shared_ptr<const PcmSound> sound;
        Clock clock;
        bool loop = false;
        bool started = false;
    };

    double now() const;
    AudioOutput* output();
    std::shared_ptr<const PcmSound> loadEffect(const std::string& file);
    std::shared_ptr<const PcmSound> loadMusic(const std::string& file);
    Effect* findEffect(unsigned id);
    const Effect* findEffect(unsigned id) const;
    bool isFinished(const Effect& effect, double now) const;
    void pruneFinished();
    void claimVoice(int voice, unsigned owner);
    void stopVoiceOf(Effect& effect);
    void pause(Effect& effect);
    void resume(Effect& effect);
    void startMusic();

    std::unique_ptr<AudioOutput> output_;
    bool outputTried_ = false;
    struct CacheEntry {
        std::string file;
        std::shared_ptr<const PcmSound> sound;  // null when the file could not be decoded
    };
    std::vector<CacheEntry> effectCache_;
    std::vector<Effect> effects_;
    Music music_;
    unsigned nextId_ = 1;
    mutable double gameTime_ = 0;
    mutable double lastDirectorTime_ = 0;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;

    // --- voice lines ---
    bool isVoiceFile(const std::string& file);
    mutable std::vector<SpokenLine> spoken_;
    std::vector<std::string> voiceFiles_;  // sorted
    std::string voiceManifest_;            // the manifest voiceFiles_ was read from
};

}  // namespace engine
