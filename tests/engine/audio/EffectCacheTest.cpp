// Decoded effects kept between plays: the resting ones within their budget, the least recently
// played going first, never one that plays; a left screen's voice lines go with it.
#include <gtest/gtest.h>

#include <vector>

#include "AudioFixture.h"
#include "audio/WavWriter.h"
#include "engine/Scene.h"

using namespace engine;
using namespace audio_test;

namespace {

// Silent files of 10, 9, 8 and 7 seconds: b, c and d together are just over the resting budget.
struct LongFile {
    const char* name;
    double seconds;
    std::size_t bytes() const { return std::size_t(seconds * 44100) * 4; }
};
constexpr LongFile kA{"long-a.wav", 10}, kB{"long-b.wav", 9}, kC{"long-c.wav", 8},
    kD{"long-d.wav", 7};

class EffectCacheTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        for (const LongFile& file : {kA, kB, kC, kD}) {
            const std::vector<std::int16_t> quiet(std::size_t(file.seconds * 44100) * 2, 0);
            WavWriter wav;
            std::string error;
            ASSERT_TRUE(wav.open((assetDir() / file.name).string(), error)) << error;
            wav.write(quiet.data(), quiet.size() / 2);
        }
    }
    // Plays each once to its end.
    void playThrough(std::initializer_list<LongFile> files) {
        for (const LongFile& file : files) {
            audio().playEffect(file.name);
            advance(file.seconds + 0.1);
        }
    }
};

TEST_F(EffectCacheTest, TheLeastRecentlyPlayedRestingEffectsGoBeyondTheBudget) {
    ASSERT_GT(kB.bytes() + kC.bytes() + kD.bytes(), AudioEngine::kIdleEffectBytes);
    const unsigned looping = audio().playEffect(kA.name, true);
    playThrough({kB, kC, kD});
    const std::size_t all = kA.bytes() + kB.bytes() + kC.bytes() + kD.bytes();
    EXPECT_EQ(audio().cachedEffectBytes(), all);  // trimmed when the next one comes
    playThrough({kB});                            // played again: the most recent now
    audio().playEffect("tone.wav");
    // c went: the least recently played of the resting ones; a plays on.
    const std::size_t tone = audio().cachedEffectBytes() - (all - kC.bytes());
    EXPECT_LT(tone, kD.bytes());
    EXPECT_TRUE(audio().isEffectPlaying(looping));
    // c is decoded again when it is played again.
    const unsigned again = audio().playEffect(kC.name);
    EXPECT_TRUE(audio().isEffectPlaying(again));
    EXPECT_EQ(audio().cachedEffectBytes(), all + tone);
}

TEST_F(EffectCacheTest, ALeftScreensVoiceLinesGoUnlessOneStillSounds) {
    director().runWithScene(Scene::create());
    frames(1);
    audio().playEffect("voice-short.wav");
    const unsigned speaking = audio().playEffect("voice-long.wav");  // waits, then speaks
    audio().playEffect("tone.wav");
    advance(1);
    const std::size_t before = audio().cachedEffectBytes();
    director().replaceScene(Scene::create());
    frames(1);
    // The short line has ended and goes; the long one speaks on; the tool sound stays.
    const std::size_t shortLine = std::size_t(0.5 * 44100) * 4;
    EXPECT_EQ(audio().cachedEffectBytes(), before - shortLine);
    EXPECT_TRUE(audio().isEffectPlaying(speaking));
    advance(4);
    director().replaceScene(Scene::create());
    frames(1);
    EXPECT_EQ(audio().cachedEffectBytes(), before - shortLine - std::size_t(3 * 44100) * 4);
}

}  // namespace
