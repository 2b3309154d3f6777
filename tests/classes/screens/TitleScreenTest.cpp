/*
 * Runs the title scene on simulated time and checks what it shows, plays and logs. Most effects
 * are read from the recorded audio, scene and java calls, by counting entries or comparing their
 * order. The sound switch is the global tempsound, which the title reads at its start and its
 * sound button flips, so a test that needs another value sets it before starting the scene.
 */
#include <gtest/gtest.h>

#include "Globals.h"
#include "HelloWorld.h"
#include "ScreenFixture.h"
#include "engine/AudioEngine.h"
#include "engine/Graphics.h"
#include "engine/Texture.h"

using namespace engine;

namespace {

class TitleScreenTest : public testing_support::ScreenFixture {
protected:
    HelloWorld* title() { return screen<HelloWorld>(); }
};

TEST_F(TitleScreenTest, SoundOffAtStartSilencesTheVoiceButStillStartsTheLoops) {
    tempsound = 0;
    start(HelloWorld::scene());
    seconds(2.1);
    EXPECT_EQ(count("audio", "wendlow title.m4a"), 0);
    EXPECT_EQ(title()->soundItem->normalImage()->imageFile(), "Sound-Off-UI.png");
    EXPECT_EQ(AudioEngine::instance().musicVolume(), 0.0f);
    // The loop starts even with the sound off; the volume of 0 is what keeps it quiet.
    EXPECT_EQ(count("audio", "effect play \"title + lamp.m4a\" loop=1"), 1);
    EXPECT_EQ(count("audio", "shop button + share button.m4a"), 1);
}

TEST_F(TitleScreenTest, TitleFollowsTheDeviceLanguageAndFallsBackToEnglish) {
    const std::pair<const char*, const char*> cases[] = {
        {"fr_FR.UTF-8", "Title_French.png"}, {"es", "Title_Spanish.png"},
        {"ru", "Title_Russian.png"},         {"ja", "Title_Japanese.png"},
        {"ar", "Title_Arabic.png"},          {"de_DE", "Title_English.png"},
    };
    // German has no picture of its own here and stands for the fallback; "es" and "fr_FR.UTF-8"
    // show that a bare code and a full locale both work.
    for (auto [language, image] : cases) {
        Platform::setLanguageOverride(language);
        Scene* scene = HelloWorld::scene();
        // This scene is never run, so the test holds it with its own reference and gives that up
        // at the end of each round.
        scene->retain();
        HelloWorld* layer = static_cast<HelloWorld*>(scene->children().front());
        // Comparing texture pointers shows that the sprite uses the cached picture of that very
        // file.
        EXPECT_EQ(layer->titleSprite->texture(), graphics().textureCache().find(image)) << language;
        scene->release();
    }
}

TEST_F(TitleScreenTest, ATapInTheFirstSecondFreezesTheGrowInAndTwoQuickTapsShakeOnce) {
    start(HelloWorld::scene());
    seconds(0.5);
    Sprite* titleSprite = title()->titleSprite;
    tapNode(titleSprite);
    // Read straight after the tap: five seconds later the scale must still be this one, below
    // 0.45, so the growth has stopped for good.
    const float frozen = titleSprite->scaleX();
    tapNode(titleSprite);  // within 1.1 s: ignored
    seconds(5);
    EXPECT_NEAR(titleSprite->scaleX(), frozen, 0.01f);
    EXPECT_LT(frozen, 0.45f);
    EXPECT_EQ(count("audio", "wendlow title.m4a"), 2);  // set-up's and one tap's
    // The lock has been released during the five seconds, which is why the next tap speaks again.
    EXPECT_EQ(title()->titleTapLocked, 0);
    tapNode(titleSprite);
    EXPECT_EQ(count("audio", "wendlow title.m4a"), 3);
}

TEST_F(TitleScreenTest, TheBackKeyWakesAfterOneSecondAndCallsTheHost) {
    testing_support::LogCapture log;
    start(HelloWorld::scene());
    seconds(0.5);
    backKey();
    EXPECT_EQ(log.count("Back Key Click"), 0);
    // 1.1 seconds in all, just past the second during which the key is ignored.
    seconds(0.6);
    backKey();
    EXPECT_TRUE(log.lines().size() >= 2);
    EXPECT_EQ(log.count("Open Web View......"), 1);
    EXPECT_EQ(log.count("Back Key Click"), 1);
    // The host call is recorded as skipped here, so its log entry is the proof that it was tried.
    EXPECT_EQ(count("java",
                    "call com/brackvale/wendlow/Wendlow.getInstance "
                    "()Lcom/brackvale/wendlow/Wendlow; skipped"),
              1);
    EXPECT_EQ(count("audio", "effects stop"), 1);
    EXPECT_EQ(runningSceneName(), "HelloWorld");
}

TEST_F(TitleScreenTest, SoundButtonTogglesTheSwitchAndTheVolumes) {
    start(HelloWorld::scene());
    seconds(0.2);
    tapNode(title()->soundItem);
    EXPECT_EQ(tempsound, 0);
    EXPECT_EQ(AudioEngine::instance().effectsVolume(), 0.0f);
    EXPECT_EQ(title()->soundItem->normalImage()->imageFile(), "Sound-Off-UI.png");
    seconds(0.7);
    tapNode(title()->soundItem);
    EXPECT_EQ(tempsound, 1);
    EXPECT_EQ(AudioEngine::instance().musicVolume(), 1.0f);
    // The pause must come before the click, or the order of the two calls has changed.
    EXPECT_TRUE(inOrder("music pause", "effect play \"Button.m4a\""));
}

TEST_F(TitleScreenTest, PlayGoesToTheSelectionThroughTheVerticalWipe) {
    start(HelloWorld::scene());
    seconds(0.3);
    // The id is part of the expected log entry, so it is read while the title is still the running
    // screen.
    const std::string lampStop = "effect stop " + std::to_string(title()->lampSoundId);
    tapNode(title()->playItem);
    EXPECT_EQ(count("scene", "replace SelectCharacter transition=21 duration=0.5"), 1);
    EXPECT_TRUE(inOrder("effect play \"Button.m4a\"", lampStop));
    seconds(0.6);
    EXPECT_EQ(runningSceneName(), "SelectCharacter");
}

}  // namespace
