#include <gtest/gtest.h>

#include <fstream>

#include "HeadlessFixture.h"
#include "HostileFiles.h"
#include "engine/ColorLayer.h"
#include "engine/Graphics.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

using namespace engine;

namespace {

class RenderTest : public testing_support::HeadlessFixture {
protected:
    void expectColour(const Image& image, int x, int y, std::array<int, 3> rgb, const char* what) {
        const auto p = pixel(image, x, y);
        EXPECT_NEAR(p[0], rgb[0], 3) << what << " at " << x << "," << y;
        EXPECT_NEAR(p[1], rgb[1], 3) << what << " at " << x << "," << y;
        EXPECT_NEAR(p[2], rgb[2], 3) << what << " at " << x << "," << y;
    }
};

TEST_F(RenderTest, SmallSceneDrawsInZOrderWithTintOpacityAndRotation) {
    writeImageAsset("white.png", 40, 40, {255, 255, 255, 255});
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({0, 0, 255, 255}));
    Sprite* red = Sprite::create("white.png");
    red->setColor({255, 0, 0});
    red->setPosition(100, 380);  // window point; top-left region of the frame
    scene->addChild(red, 2);
    Sprite* green = Sprite::create("white.png");
    green->setColor({0, 255, 0});
    green->setPosition(110, 380);
    scene->addChild(green, 1);  // below red despite arriving later
    Sprite* half = Sprite::create("white.png");
    half->setOpacity(128);
    half->setPosition(250, 100);
    half->setRotation(45);
    scene->addChild(half);
    director().runWithScene(scene);
    frames(1);
    const Image image = capture();
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 480);
    // Frame rows run top to bottom: window y 380 is frame row 100.
    expectColour(image, 100, 100, {255, 0, 0}, "red over green");
    expectColour(image, 125, 100, {0, 255, 0}, "green beyond red");
    expectColour(image, 10, 10, {0, 0, 255}, "background");
    expectColour(image, 250, 380, {128, 128, 255}, "half-transparent white over blue");
    // A diamond: 45° turns the square's corner to where its side's midpoint was.
    expectColour(image, 250, 380 - 26, {128, 128, 255}, "diamond's tip");
    expectColour(image, 250 - 19, 380 - 19, {0, 0, 255}, "outside the diamond's edge");
}

TEST_F(RenderTest, SwappedTextureShowsOnlyTheFirstImagesRectangle) {
    // 200 × 100: top-left quarter red, the rest green.
    Image big = testing_support::solidImage(200, 100, {0, 255, 0, 255});
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) {
            const std::size_t i = (std::size_t(y) * 200 + std::size_t(x)) * 4;
            big.rgba[i] = 255;
            big.rgba[i + 1] = 0;
        }
    writeImageAsset("small.png", 100, 50, {255, 255, 0, 255});
    writeImageAsset("big.png", big);
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::create("small.png");
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 430);  // frame rows 0–49, columns 0–99
    scene->addChild(sprite);
    director().runWithScene(scene);
    frames(1);
    sprite->setTexture(graphics().textureCache().addImage("big.png"));
    EXPECT_EQ(sprite->contentSize(), Size(100, 50));
    frames(1);
    const Image image = capture();
    for (auto [x, y] : {std::pair{2, 2}, {97, 2}, {2, 47}, {97, 47}, {50, 25}})
        expectColour(image, x, y, {255, 0, 0}, "only the red top-left region");
    expectColour(image, 150, 25, {0, 0, 0}, "nothing drawn beyond the rectangle");
}

TEST_F(RenderTest, AQuadReachingPastTheFrameEdgesKeepsItsPicture) {
    // Left half red, right half green, drawn far larger than the frame, as a dark overlay with a
    // window in it is.
    // The fault grows with the texture: this is the overlay's size.
    const int w = 1600, h = 2200;
    Image halves = testing_support::solidImage(w, h, {255, 0, 0, 255});
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) {
            const std::size_t i = (std::size_t(y) * w + std::size_t(x)) * 4;
            halves.rgba[i] = 0;
            halves.rgba[i + 1] = 255;
        }
    writeImageAsset("halves.png", halves);
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::create("halves.png");
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(-200, -251);
    sprite->setScale(667.0f / w, 1031.0f / h);  // past the left, top and bottom edges
    scene->addChild(sprite);
    director().runWithScene(scene);
    frames(1);
    const Image image = capture();
    // The split lies at x = -200 + 667 / 2 = 133.5.
    expectColour(image, 128, 240, {255, 0, 0}, "just left of the split");
    expectColour(image, 139, 240, {0, 255, 0}, "just right of the split");
    expectColour(image, 300, 20, {0, 255, 0}, "far right, top");
    expectColour(image, 5, 470, {255, 0, 0}, "far left, bottom");
}

// A headless frame nobody looks at decodes no file; the one that is looked at decodes what it
// shows (side by side), shows the pictures, names a broken one once, and a new drawing context
// keeps what was never uploaded waiting.
TEST_F(RenderTest, AFilesPixelsAreDecodedOnlyForARasterisedFrame) {
    writeImageAsset("red.png", 40, 40, {255, 0, 0, 255});
    writeImageAsset("blue.png", 40, 40, {0, 0, 255, 255});
    writeImageAsset("unseen.png", 40, 40, {0, 255, 0, 255});
    const std::string broken = testing_support::pngClaiming(40, 40);  // a header, no pixels
    std::ofstream(assetDir() / "broken.png", std::ios::binary) << broken;
    Scene* scene = Scene::create();
    Sprite* red = Sprite::create("red.png");
    red->setPosition(100, 380);
    scene->addChild(red);
    Sprite* blue = Sprite::create("blue.png");
    blue->setPosition(200, 380);
    scene->addChild(blue);
    Sprite* damaged = Sprite::create("broken.png");
    ASSERT_NE(damaged, nullptr) << "its header is sound";
    damaged->setPosition(200, 200);
    scene->addChild(damaged);
    Sprite* unseen = Sprite::create("unseen.png");
    unseen->setVisible(false);
    scene->addChild(unseen);
    director().runWithScene(scene);
    director().setRasterizeEveryFrame(false);
    frames(2);
    EXPECT_EQ(red->texture()->id(), 0u);
    EXPECT_EQ(red->contentSize(), Size(40, 40));
    testing_support::LogCapture log;
    graphics().rasterizeCurrentFrame();
    EXPECT_NE(red->texture()->id(), 0u);
    EXPECT_NE(blue->texture()->id(), 0u);
    const Image image = capture();
    expectColour(image, 100, 100, {255, 0, 0}, "the sprite decoded for the looked-at frame");
    expectColour(image, 200, 100, {0, 0, 255}, "and the one beside it");
    frames(2);
    EXPECT_EQ(log.count("image \"broken.png\": cannot decode"), 1) << "named once";
    EXPECT_EQ(log.lines().size(), 1u);
    Texture::reloadAll();
    EXPECT_NE(red->texture()->id(), 0u);
    EXPECT_TRUE(unseen->texture()->isPending());
    EXPECT_EQ(unseen->texture()->id(), 0u);
    director().setRasterizeEveryFrame(true);
}

TEST_F(RenderTest, CachedTexturesAreSharedReportedAndFreedWhenUnused) {
    writeImageAsset("a.png", 8, 8, {1, 2, 3, 255});
    TextureCache& cache = graphics().textureCache();
    {
        Sprite* one = Sprite::create("a.png");
        Sprite* two = Sprite::create("a.png");
        EXPECT_EQ(one->texture(), two->texture());
        EXPECT_NE(cache.report().find("\"a.png\""), std::string::npos);
        cache.removeUnused();
        EXPECT_EQ(cache.count(), 1u);  // the sprites still use it
    }
    frames(1);  // the pool frees the sprites
    cache.removeUnused();
    EXPECT_EQ(cache.count(), 0u);
}

// Frame after frame drawn, only the ones with something new are presented: a still screen
// presents once, a moved sprite or a new clear colour once more, and what a shot reads is the
// picture the last presented frame made.
TEST_F(RenderTest, OnlyAFrameWithSomethingNewIsPresented) {
    writeImageAsset("white.png", 40, 40, {255, 255, 255, 255});
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::create("white.png");
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    director().runWithScene(scene);
    director().setRasterizeEveryFrame(true);
    EXPECT_TRUE(director().mainLoop(1 / 60.f)) << "the first picture";
    EXPECT_FALSE(director().mainLoop(1 / 60.f)) << "nothing moved";
    sprite->setPosition(200, 300);
    EXPECT_TRUE(director().mainLoop(1 / 60.f)) << "the sprite moved";
    EXPECT_FALSE(director().mainLoop(1 / 60.f));
    graphics().setClearColor({0, 90, 0, 255});
    EXPECT_TRUE(director().mainLoop(1 / 60.f)) << "a new clear colour";
    EXPECT_FALSE(director().mainLoop(1 / 60.f));
    const Image image = capture();
    expectColour(image, 200, 480 - 300, {255, 255, 255}, "the sprite where it went");
    expectColour(image, 100, 480 - 100, {0, 90, 0}, "nothing where it was");
}

}  // namespace
