// The pack's particle effects, run by the engine's own particle system where the screens put
// them: bursts end, the celebration spreads over the screen, the blossoms never stop.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HeadlessFixture.h"
#include "PackFiles.h"
#include "engine/FileUtils.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

constexpr float kSx = 320.f / 768, kSy = 480.f / 1024, kUniform = (kSx + kSy) / 2;

// The bounds start inside out, so the first lit pixel sets all four. A black frame keeps minX
// above maxX, and comparisons with real positions then fail rather than pass by accident.
struct LitArea {
    int pixels = 0, minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};

// Pixels clearly brighter than the black frame.
LitArea litArea(const Image& image) {
    LitArea area;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = &image.rgba[(std::size_t(y) * image.width + x) * 4];
            // A pixel counts as soon as one channel reaches 60, so a pure red or blue particle is
            // seen too. Alpha is ignored.
            if (p[0] < 60 && p[1] < 60 && p[2] < 60) continue;
            ++area.pixels;
            area.minX = std::min(area.minX, x), area.maxX = std::max(area.maxX, x);
            area.minY = std::min(area.minY, y), area.maxY = std::max(area.maxY, y);
        }
    }
    return area;
}

// Keeps the frame in the review folder beside the contact sheet, for a person to look at.
void keepForReview(const Image& frame, const std::string& name) {
    std::vector<std::uint8_t> png;
    std::string error;
    // The kept picture is only an aid, so a failure to encode it does not fail the test.
    if (!encodePngRgb(frame, png, error)) return;
    std::filesystem::create_directories(WENDLOW_BINARY_DIR "/assets-review");
    std::ofstream(WENDLOW_BINARY_DIR "/assets-review/particles-" + name + ".png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

class ParticleEffects : public testing_support::HeadlessFixture {
protected:
    // The asset root and the seed are set before the effect is created, so the file is found in
    // the built pack and the random numbers are the same in each run. The position is given in
    // page coordinates and converted here; the scale is used as passed.
    ParticleSystem* show(const std::string& file, float pageX, float pageY, float sx, float sy) {
        FileUtils::instance().setAssetRoot(packtest::packDir());
        ParticleSystem::setRandomSeed(3);
        Scene* scene = Scene::create();
        ParticleSystem* system = ParticleSystem::create(file);
        system->setPosition(pageX * kSx, pageY * kSy);
        system->setScale(sx, sy);
        scene->addChild(system);
        director().runWithScene(scene);
        return system;
    }
    // Converts to whole frames at 60 a second. Adding 0.5 rounds to the nearest, as a product just
    // under a whole number would otherwise lose a frame; 0.15 s gives 9.
    void seconds(float s) { frames(int(s * 60 + 0.5f)); }
};

TEST_F(ParticleEffects, BurstsShowAtTheirPlaceAndEnd) {
    struct Case {
        const char* file;
        float visibleAt, goneBy;  // seconds
    } cases[] = {{"ToolFinish.plist", 0.3f, 2.5f}, {"small_star.plist", 0.15f, 1.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case starts with the previous scene gone, so that particles of the first effect
        // cannot light the second one's frame.
        director().reset();
        graphics().setRenderDevice(&display_->device());
        // Page point (384, 512) becomes (160, 240), the middle of the window, which is why the lit
        // area must reach both sides of x = 160.
        ParticleSystem* system = show(c.file, 384, 512, kUniform, kUniform);
        ASSERT_NE(system->texture(), nullptr) << "the embedded texture did not load";
        seconds(c.visibleAt);
        const Image frame = capture();
        keepForReview(frame, c.file);
        const LitArea area = litArea(frame);
        EXPECT_GT(area.pixels, 50);
        EXPECT_LE(area.minX, 160);
        EXPECT_GE(area.maxX, 160);
        // goneBy counts from the start of the effect, so only the rest is run: 2.5 - 0.3 = 2.2 s,
        // or 132 frames.
        seconds(c.goneBy - c.visibleAt);
        EXPECT_EQ(system->particleCount(), 0);
    }
}

TEST_F(ParticleEffects, CelebrationCoversTheScreenForAFewSeconds) {
    ParticleSystem* system = show("SceneFinish.plist", 384, 512, kUniform, kUniform);
    seconds(1.5f);
    const Image frame = capture();
    keepForReview(frame, "SceneFinish.plist");
    const LitArea area = litArea(frame);
    EXPECT_LT(area.minX, 60);
    EXPECT_GT(area.maxX, 260);
    EXPECT_LT(area.minY, 100);
    EXPECT_GT(area.maxY, 380);
    // This brings the effect to 2.5 s, where it must still have particles; 5 s later, at 7.5 s,
    // none may be left.
    seconds(1.0f);
    EXPECT_GT(system->particleCount(), 0);
    seconds(5.0f);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleEffects, BlossomsKeepDriftingIntoTheTopOfTheScreen) {
    // Where the title screen puts them: above the top edge, near the two corners.
    struct Case {
        const char* file;
        float pageX;
    } cases[] = {{"LeftSideTree.plist", 700}, {"RightSideTree.plist", 100}};
    for (const auto& [file, pageX] : cases) {
        SCOPED_TRACE(file);
        director().reset();
        graphics().setRenderDevice(&display_->device());
        // 1100 on the page is about 516 in a window 480 high, so the emitter sits some 36 units
        // above the edge. Its x is about 292 for the first file and 42 for the second.
        ParticleSystem* system = show(file, pageX, 1100, kSx, kSy);
        // Half a minute, 1800 frames, is far longer than the bursts and the celebration last, so
        // an effect that ends would be over by now.
        seconds(30);
        EXPECT_TRUE(system->isActive());
        EXPECT_GT(system->particleCount(), 5);
        const Image frame = capture();
        keepForReview(frame, file);
        const LitArea area = litArea(frame);
        EXPECT_GT(area.pixels, 100) << "no blossom inside the window";
        EXPECT_GT(area.maxY, 80) << "the blossoms stay at the very top";
    }
}

}  // namespace
