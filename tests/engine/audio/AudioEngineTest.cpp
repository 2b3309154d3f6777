/*
 * Drives the shared audio engine and the sound decoder with short generated files and checks what
 * a caller can observe: ids, playing and paused states, volumes, trace lines and log lines. Game
 * time moves through the fixture's advance(), which rounds seconds to frames at 60 a second, so a
 * half-second tone lasts 30 frames and the checks sit a few frames to either side of its end. The
 * engine is a single instance, which the fixture shuts down around each test and sets to full
 * volume. A log or trace capture has to exist before the calls whose lines it counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <thread>

#include "AudioFixture.h"
#include "TraceCapture.h"
#include "audio/AudioDecoder.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/SoundProbe.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TraceCapture;

namespace {

using audio_test::AudioTest;

// Largest absolute sample over both channels, 0 for an empty sound. Widening to int first matters
// for -32768, whose absolute value does not fit in 16 bits.
int peak(const PcmSound& sound) {
    int most = 0;
    for (std::int16_t s : sound.samples) most = std::max(most, std::abs(int(s)));
    return most;
}

TEST_F(AudioTest, DecodesEveryContainerToStereoAtTheMixerRate) {
    for (const char* name :
         {"tone.m4a", "tone.wav", "tone.ogg", "tone.mp3", "tone.flac", "wav-inside.m4a"}) {
        PcmSound sound;
        std::string error;
        ASSERT_TRUE(loadSoundAsset(name, sound, error)) << name << ": " << error;
        // The tolerance accepts 0.44 to 0.56 s, since a lossy container may pad or trim the ends a
        // little.
        EXPECT_NEAR(sound.seconds(), audio_test::kToneSeconds, 0.06) << name;
        // Samples are interleaved left and right, so an odd count would mean half a stereo frame.
        EXPECT_EQ(sound.samples.size() % 2, 0u) << name;
        // ffmpeg's sine is at an eighth of full scale, 3 dB lower once spread to two channels;
        // silence or garbage would miss this.
        EXPECT_GT(peak(sound), 2500) << name;
        // An eighth of full scale is 4096 and 3 dB less is about 2900, inside 2500 to 3500; a tone
        // copied to both channels without the 3 dB drop would fail here.
        EXPECT_LT(peak(sound), 3500) << name;
        EXPECT_TRUE(probeSound(name, error)) << name << ": " << error;
    }
}

// A file that cannot be played still yields a fresh id on each call, so callers need no special
// case; the failure shows in the log, and in the error text of probeSound().
TEST_F(AudioTest, BrokenFilesAreLoggedOnceByNameAndStillGetAnId) {
    struct Case {
        const char* file;
        // Text the error has to contain. An empty string is found in any error, so for those cases
        // only the check that the error is not empty says something.
        const char* reason;
    };
    const Case cases[] = {
        {"missing.m4a", "missing"},  {"empty.m4a", "empty"},
        {"truncated.m4a", ""},       {"random.m4a", ""},
        {"picture.m4a", ""},         {"tone.au", ""},  // a container we do not open
        {"long.flac", "10 minutes"},
    };
    for (const Case& c : cases) {
        // Made anew for each file and alive across both plays, so a count of 1 proves that the
        // second play did not log the failure again.
        LogCapture log;
        unsigned first = audio().playEffect(c.file);
        unsigned second = audio().playEffect(c.file, true);
        EXPECT_NE(first, 0u) << c.file;
        EXPECT_NE(first, second) << c.file;
        EXPECT_FALSE(audio().isEffectPlaying(first)) << c.file;
        EXPECT_FALSE(audio().isEffectPlaying(second)) << c.file;
        EXPECT_EQ(log.count(std::string("\"") + c.file + "\""), 1) << c.file;
        std::string error;
        EXPECT_FALSE(probeSound(c.file, error)) << c.file;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.file << ": " << error;
        EXPECT_FALSE(error.empty()) << c.file;
    }
    LogCapture log;
    audio().playMusic("truncated.m4a", true);
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_FALSE(audio().willPlayMusic());
}

TEST_F(AudioTest, IdsAreFreshAndNeverReusedInARun) {
    // Ids from all the rounds collect here; insert() reports false for a repeat, which names the
    // offending id at once.
    std::set<unsigned> seen;
    auto play = [&](const char* file, bool loop) {
        unsigned id = audio().playEffect(file, loop);
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(seen.insert(id).second) << "id " << id << " came twice";
        return id;
    };
    for (int round = 0; round < 3; ++round) {
        unsigned looping = play("tone.wav", true);
        play("tone.m4a", false);
        play("missing.m4a", false);
        audio().stopEffect(looping);
        // A second outlasts the half-second one-shot, so the next play comes when a finished id
        // and a stopped one could be handed out again.
        advance(1.0);
        play("tone.ogg", false);
        audio().stopAllEffects();
        audio().shutdown();  // ids keep counting across a device restart
    }
    // Three rounds of four plays each, the missing file included.
    EXPECT_EQ(seen.size(), 12u);
}

TEST_F(AudioTest, OneShotEffectEndsAfterItsDurationOfUnpausedGameTime) {
    unsigned id = audio().playEffect("tone.wav");
    EXPECT_TRUE(audio().isEffectPlaying(id));
    // 15 of the tone's 30 frames.
    advance(0.25);
    EXPECT_TRUE(audio().isEffectPlaying(id));
    audio().pauseEffect(id);
    EXPECT_TRUE(audio().isEffectPaused(id));
    // Twice the tone's length, so it would have ended if paused time counted. A paused effect
    // still reports as playing.
    advance(1.0);
    EXPECT_TRUE(audio().isEffectPlaying(id)) << "paused time does not count";
    audio().resumeEffect(id);
    EXPECT_FALSE(audio().isEffectPaused(id));
    // 15 + 12 = 27 unpaused frames, just short of 30; the 6 frames that follow make 33 and end it.
    advance(0.2);
    EXPECT_TRUE(audio().isEffectPlaying(id));
    advance(0.1);
    EXPECT_FALSE(audio().isEffectPlaying(id));
    // Acting on a finished or unknown id is harmless.
    audio().pauseEffect(id);
    audio().resumeEffect(id);
    audio().stopEffect(id);
    audio().stopEffect(987654u);
    EXPECT_EQ(audio().playingEffectCount(), 0u);
}

TEST_F(AudioTest, LoopingEffectPlaysUntilStoppedAndAllEffectsActTogether) {
    unsigned loop = audio().playEffect("tone.m4a", true);
    unsigned once = audio().playEffect("tone.ogg");
    unsigned other = audio().playEffect("tone.flac", true);
    // Four times the tone's length: the one-shot is over, while both loops go on.
    advance(2.0);
    EXPECT_TRUE(audio().isEffectPlaying(loop));
    EXPECT_FALSE(audio().isEffectPlaying(once));
    audio().pauseAllEffects();
    EXPECT_TRUE(audio().isEffectPaused(loop));
    EXPECT_TRUE(audio().isEffectPaused(other));
    audio().resumeAllEffects();
    EXPECT_FALSE(audio().isEffectPaused(loop));
    audio().stopEffect(loop);
    EXPECT_FALSE(audio().isEffectPlaying(loop));
    // Stopping by id must leave the other loop alone, which only the stop of all effects then
    // ends.
    EXPECT_TRUE(audio().isEffectPlaying(other));
    audio().stopAllEffects();
    EXPECT_EQ(audio().playingEffectCount(), 0u);
}

// The trace carries the clamped volume and not the requested one: 1.5 appears as 1 and -2 as 0.
// The play at volume 0 still gets an id and counts as playing.
TEST_F(AudioTest, VolumesAreClampedAndAMutedEffectStillPlays) {
    TraceCapture trace;
    audio().setEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 0.5f);
    audio().setEffectsVolume(1.5f);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 1.0f);
    audio().setEffectsVolume(-2.0f);
    EXPECT_FLOAT_EQ(audio().effectsVolume(), 0.0f);
    audio().setMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.25f);
    unsigned id = audio().playEffect("tone.wav");
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(audio().isEffectPlaying(id));
    std::vector<std::string> expected = {
        "audio: effects volume 0.5", "audio: effects volume 1", "audio: effects volume 0",
        "audio: music volume 0.25",
        "audio: effect play \"tone.wav\" loop=0 id=" + std::to_string(id)};
    // Comparing the whole list also fixes the order and rules out extra audio lines.
    EXPECT_EQ(trace.lines("audio"), expected);
}

// The trace records calls, not their outcome: the effect file is missing, so nothing sounds, yet
// its play, pause, resume and stop each leave a line with the id.
TEST_F(AudioTest, EveryCallIsTracedWithItsOwnText) {
    TraceCapture trace;
    audio().playMusic("loop.m4a", true);
    audio().pauseMusic();
    audio().resumeMusic();
    audio().rewindMusic();
    audio().stopMusic();
    unsigned id = audio().playEffect("missing.m4a", true);
    audio().pauseEffect(id);
    audio().resumeEffect(id);
    audio().stopEffect(id);
    audio().pauseAllEffects();
    audio().resumeAllEffects();
    audio().stopAllEffects();
    std::string n = std::to_string(id);
    std::vector<std::string> expected = {
        "audio: music play \"loop.m4a\" loop=1",
        "audio: music pause",
        "audio: music resume",
        "audio: music rewind",
        "audio: music stop",
        "audio: effect play \"missing.m4a\" loop=1 id=" + n,
        "audio: effect pause " + n,
        "audio: effect resume " + n,
        "audio: effect stop " + n,
        "audio: effects pause",
        "audio: effects resume",
        "audio: effects stop",
    };
    EXPECT_EQ(trace.lines("audio"), expected);
}

TEST_F(AudioTest, MusicPlaysPausesResumesEndsAndRewinds) {
    audio().preloadMusic("loop.m4a");
    // Preloading alone makes music ready without starting it.
    EXPECT_TRUE(audio().willPlayMusic());
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().playMusic("loop.m4a", false);
    advance(0.5);
    EXPECT_TRUE(audio().isMusicPlaying());
    audio().pauseMusic();
    // Unlike a paused effect, paused music reports as not playing.
    EXPECT_FALSE(audio().isMusicPlaying());
    // Longer than the whole track, so the music could not resume if the pause used up its time.
    advance(2.0);
    audio().resumeMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    // 30 frames before the pause and 36 after make 66, past the track's 60.
    advance(0.6);
    EXPECT_FALSE(audio().isMusicPlaying()) << "one pass of a one-second track has ended";
    // Rewinding starts a track again even after it has run out.
    audio().rewindMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    audio().stopMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_TRUE(audio().willPlayMusic()) << "stopping keeps the data";
    // Passing true releases the data as well, so there is nothing left to play.
    audio().stopMusic(true);
    EXPECT_FALSE(audio().willPlayMusic());
}

TEST_F(AudioTest, LoopingMusicGoesOnAndANewTrackReplacesIt) {
    audio().playMusic("loop.m4a", true);
    advance(3.0);
    EXPECT_TRUE(audio().isMusicPlaying());
    // Replaces a looping track with a one-shot; its end 36 frames later, past its 30, shows that
    // neither the old track nor its looping carried over.
    audio().playMusic("tone.wav", false);
    EXPECT_TRUE(audio().isMusicPlaying());
    advance(0.6);
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(AudioTest, UnloadingStopsTheEffectsPlayingIt) {
    // Both effects loop, so neither can end by itself and only the unload explains the one that
    // stops.
    unsigned kept = audio().playEffect("tone.ogg", true);
    unsigned dropped = audio().playEffect("tone.wav", true);
    audio().unloadEffect("tone.wav");
    EXPECT_FALSE(audio().isEffectPlaying(dropped));
    EXPECT_TRUE(audio().isEffectPlaying(kept));
    // Unloading does not bar the file: the next play loads it again.
    unsigned again = audio().playEffect("tone.wav", true);
    EXPECT_TRUE(audio().isEffectPlaying(again));
}

// The exact count of 300 shows that no play is refused and no older effect is pushed out to make
// room.
TEST_F(AudioTest, HundredsOfEffectsAtOnceAllGetAnId) {
    std::vector<unsigned> ids;
    ids.reserve(300);
    for (int i = 0; i < 300; ++i) ids.push_back(audio().playEffect("tone.m4a", true));
    EXPECT_EQ(audio().playingEffectCount(), 300u);
    for (unsigned id : ids) audio().pauseEffect(id);
    audio().resumeAllEffects();
    audio().stopAllEffects();
    EXPECT_EQ(audio().playingEffectCount(), 0u);
}

TEST_F(AudioTest, WithoutADeviceSoundsAreStillDecodedAndTimed) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv() may invalidate the pointer that getenv() returned.
    std::string restore = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Shut down after the variable changes, so that the next play starts the engine under the
    // driver name that does not exist.
    audio().shutdown();
    LogCapture deviceLog;
    unsigned id = audio().playEffect("tone.m4a");
    EXPECT_TRUE(audio().isEffectPlaying(id));
    advance(0.6);
    EXPECT_FALSE(audio().isEffectPlaying(id));
    {
        LogCapture log;
        audio().playEffect("random.m4a");
        EXPECT_EQ(log.count("random.m4a"), 1);
    }
    audio().playMusic("loop.m4a", true);
    EXPECT_TRUE(audio().isMusicPlaying());
    // The device is probed on its own thread once a frame is drawn; its failure is posted.
    for (int i = 0; i < 500 && deviceLog.count("no audio driver") == 0; ++i) {
        // Real time is needed for the other thread and a frame for its posted message to arrive;
        // 500 rounds of 10 ms bound the wait at roughly 5 s plus the frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        advance(1.0 / 60);
    }
    audio().shutdown();
    // One more frame after the shutdown, so that a second report still on its way would be counted
    // too.
    advance(1.0 / 60);
    EXPECT_EQ(deviceLog.count("no audio driver"), 1) << "the missing device, once";
    // The environment belongs to the whole process, so later tests need it back; a variable that
    // was unset is removed again rather than left empty.
    if (previous) {
        setenv("SDL_AUDIODRIVER", restore.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

// What the captions read: the voice lines of the manifest being heard now (one at a time, as
// they take turns; the turns themselves are VoiceTurnTest's).
TEST_F(AudioTest, SpokenLinesAreTheVoiceLinesHeardNow) {
    // Names of the lines heard now, in the engine's order, copied into strings for comparing whole
    // lists.
    auto files = [&] {
        std::vector<std::string> names;
        for (const SpokenLine& line : audio().spokenLines()) names.emplace_back(line.file);
        return names;
    };
    const unsigned line = audio().playEffect("voice-long.wav");
    audio().playEffect("tone.wav");     // an effect, not a voice
    audio().playEffect("missing.m4a");  // a voice line never made: never heard
    EXPECT_EQ(files(), std::vector<std::string>{"voice-long.wav"});
    EXPECT_EQ(audio().spokenLines().front().id, line);
    // 33 frames: the tone has ended, the three-second voice line has not.
    advance(audio_test::kToneSeconds + 0.05);
    EXPECT_EQ(files(), std::vector<std::string>{"voice-long.wav"});
    // A paused line is still under way; a stopped one is gone.
    audio().pauseAllEffects();
    EXPECT_EQ(files(), std::vector<std::string>{"voice-long.wav"});
    audio().stopEffect(line);
    EXPECT_TRUE(files().empty());
    audio().playEffect("voice-short.wav");
    EXPECT_EQ(files(), std::vector<std::string>{"voice-short.wav"});
    // 33 frames against the short line's 30, so it ended by itself; the next one is ended by the
    // stop of all effects.
    advance(0.55);
    EXPECT_TRUE(files().empty()) << "ended";
    audio().playEffect("voice-short.wav");
    audio().stopAllEffects();
    EXPECT_TRUE(files().empty());
}

}  // namespace
