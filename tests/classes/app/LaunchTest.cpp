/*
 * Starts the game through the native entry points a host calls, then checks what the engine
 * recorded and the state its singletons are left in. A launch goes from a reset director through
 * JNI_OnLoad and nativeInit to one frame, and that must come first, as the tests then work on the
 * Application and the running scene it sets up. Calling nativeInit again without the reset stands
 * for a surface that is recreated or resized while the game runs. Sound, scene and log entries are
 * matched by their text, so rewording them in the engine affects these tests.
 */
#include <gtest/gtest.h>

#include <set>

#include "Globals.h"
#include "HeadlessFixture.h"
#include "NativeEntries.h"
#include "ScreenFixture.h"
#include "engine/Application.h"
#include "engine/AudioEngine.h"
#include "engine/Graphics.h"
#include "engine/NotificationCenter.h"
#include "engine/TextureCache.h"

using namespace engine;

namespace {

class LaunchTest : public testing_support::ScreenFixture {
protected:
    // What the hosts do: the library is loaded, then the surface exists.
    void launch(int width = 320, int height = 480) {
        // The reset makes nativeInit a first start. Without it a second launch in one test would
        // only restore the running game, as the second-surface test shows.
        director().reset();
        graphics().setRenderDevice(&display_->device());
        JNI_OnLoad(nullptr, nullptr);
        Java_com_brackvale_wendlow_WendlowRenderer_nativeInit(nullptr, nullptr, width, height);
        frames(1);
    }
    std::set<std::string> loadedImages() {
        std::set<std::string> names;
        // The report names each texture in quotes.
        const std::string report = graphics().textureCache().report();
        // Takes the text between pairs of quotes: in "a.png" the quotes are at 0 and 6, leaving 5
        // characters. The search resumes after the closing quote, and a quote without a partner
        // ends it.
        for (std::size_t open = report.find('"'); open != std::string::npos;) {
            const std::size_t close = report.find('"', open + 1);
            if (close == std::string::npos) break;
            names.insert(report.substr(open + 1, close - open - 1));
            open = report.find('"', close + 1);
        }
        return names;
    }
    AudioEngine& audio() { return AudioEngine::instance(); }
};

TEST_F(LaunchTest, MusicStartsQuietAndComesBackAtFullVolumeAfterABackgroundTrip) {
    launch();
    EXPECT_EQ(count("audio", "music play \"BG.m4a\" loop=1"), 1);
    EXPECT_TRUE(inOrder("music play \"BG.m4a\" loop=1", "music volume 0.1"));
    EXPECT_TRUE(inOrder("music volume 0.1", "scene: run HelloWorld"));
    Application::instance()->applicationDidEnterBackground();
    EXPECT_FALSE(director().isAnimating());
    EXPECT_EQ(audio().musicVolume(), 0.0f);
    EXPECT_EQ(audio().effectsVolume(), 0.0f);
    Application::instance()->applicationWillEnterForeground();
    EXPECT_TRUE(director().isAnimating());
    // The launch set the music to 0.1, but the trip ends at full volume: the earlier value is not
    // brought back.
    EXPECT_EQ(audio().musicVolume(), 1.0f);
    EXPECT_EQ(audio().effectsVolume(), 1.0f);
    EXPECT_TRUE(inOrder("effects pause", "music resume"));
}

TEST_F(LaunchTest, WithSoundSwitchedOffATripLeavesBothVolumesSilent) {
    // Must be set before launch(), which is where the choice to play music is made.
    tempsound = 0;
    launch();
    EXPECT_EQ(count("audio", "music play"), 0);
    Application::instance()->applicationDidEnterBackground();
    Application::instance()->applicationWillEnterForeground();
    EXPECT_EQ(audio().musicVolume(), 0.0f);
    EXPECT_EQ(audio().effectsVolume(), 0.0f);
    // The music is still told to resume; it is the volume of 0 that keeps it silent.
    EXPECT_EQ(count("audio", "music resume"), 1);
}

TEST_F(LaunchTest, ASecondSurfaceRestoresWithoutLaunchingAgain) {
    launch();
    Application* first = Application::instance();
    int posted = 0;
    NotificationCenter::instance().addObserver(this, "event_come_to_foreground",
                                               [&](Object*) { ++posted; });
    Scene* title = director().runningScene();
    frames(30);
    // Called directly because launch() would reset the director and so lose the scene this test
    // expects to keep.
    Java_com_brackvale_wendlow_WendlowRenderer_nativeInit(nullptr, nullptr, 320, 480);
    frames(2);
    // The callback holds a reference to the local counter, so it has to be removed before the test
    // returns.
    NotificationCenter::instance().removeAllObservers(this);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(Application::instance(), first);
    EXPECT_EQ(director().runningScene(), title);
    EXPECT_EQ(count("scene", "run HelloWorld"), 1);
    EXPECT_EQ(count("audio", "music play"), 1);
}

TEST_F(LaunchTest, EveryScreenSizeLoadsTheSameFiles) {
    std::set<std::string> reference;
    for (auto [width, height] : {std::pair{320, 480}, {768, 1024}, {1536, 2048}}) {
        launch(width, height);
        seconds(2.5);
        const auto images = loadedImages();
        EXPECT_FALSE(images.empty());
        // The first size supplies the reference that the later ones are compared with.
        if (reference.empty())
            reference = images;
        else
            EXPECT_EQ(images, reference) << width << "x" << height;
        EXPECT_EQ(director().windowSize(), Size(320, 480));
    }
}

// No screen is 50 000 pixels wide: such a surface is refused with a logged reason, before any
// frame is allocated, at the first call and at a later one (which keeps the size the game had).
TEST_F(LaunchTest, ASurfaceSizeNoScreenHasIsRefused) {
    // Created before the first call so that its refusal is captured as well.
    testing_support::LogCapture log;
    director().reset();
    graphics().setRenderDevice(&display_->device());
    JNI_OnLoad(nullptr, nullptr);
    Java_com_brackvale_wendlow_WendlowRenderer_nativeInit(nullptr, nullptr, 50000, 50000);
    EXPECT_FALSE(director().hasView());
    EXPECT_EQ(log.count("nativeInit refused: 50000 x 50000 is not 16 to 8192 pixels a side"), 1);
    launch(320, 480);
    // With the refusal before the launch these four make the five counted below. 8192 x 16 keeps
    // to the limits per side that the message names and is still expected to be refused.
    for (auto [width, height] : {std::pair{50000, 50000}, {8192, 16}, {0, 480}, {-320, -480}})
        Java_com_brackvale_wendlow_WendlowRenderer_nativeInit(nullptr, nullptr, width, height);
    frames(2);
    EXPECT_EQ(log.count("nativeInit refused: "), 5);
    EXPECT_EQ(director().view().frameSize(), Size(320, 480));
    EXPECT_EQ(count("scene", "run HelloWorld"), 1);
}

}  // namespace
