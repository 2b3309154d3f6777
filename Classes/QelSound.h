#pragma once
// The game's sound vocabulary over the engine's audio engine: one music channel and any number
// of effects. It never looks at the sound switches; callers do that.
#include <string>

class QelSound {
public:
    static void applyPreloadMusic(const std::string& file);
    static void playMusic(const std::string& file, bool loop = false);
    // With `releaseData` the decoded music is freed as well.
    static void stopMusic(bool releaseData = false);
    static void pauseMusic();
    static void resumeMusic();
    static void rewindMusic();
    // Whether music is loaded and ready to be played.
    static bool checkPlayMusic();
    static bool checkMusicPlaying();
    static float fetchMusicVolume();
    static void applyMusicVolume(float volume);
    static float fetchEffectsVolume();
    static void applyEffectsVolume(float volume);

    // Returns the effect's id, also when the file cannot be played.
    static unsigned playEffect(const std::string& file, bool loop = false);
    static void pauseEffect(unsigned id);
    static void resumeEffect(unsigned id);
    static void stopEffect(unsigned id);
    // Whether the effect still plays, pauses or waits for its turn.
    static bool checkEffectPlaying(unsigned id);
    static void pauseAllEffects();
    static void resumeAllEffects();
    static void stopAllEffects();
    // Stops every looping effect started here that still plays (or is paused): a screen that is
    // left must not leave a loop running on the next one.
    static void stopLoopingEffects();
    static void preloadEffect(const std::string& file);
    static void unloadEffect(const std::string& file);
};
