// The window's software renderer keeps steadily scaled sprites as copies of their on-screen
// size; the picture must be the very one the headless frame stretches anew each time.
#include <gtest/gtest.h>

#include "HeadlessFixture.h"
#include "engine/Graphics.h"
#include "engine/Scene.h"
#include "engine/SdlDisplay.h"
#include "engine/Sprite.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"

using namespace engine;

namespace {

class PrescaledSpritesTest : public testing_support::HeadlessFixture {
protected:
    PrescaledSpritesTest() : HeadlessFixture(640, 960) {}

    // A picture with a gradient, an edge of partial alpha and a hard step in the middle.
    void writePicture() {
        Image image = testing_support::solidImage(60, 40, {0, 0, 0, 255});
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) {
                std::uint8_t* p = &image.rgba[(std::size_t(y) * 60 + std::size_t(x)) * 4];
                p[0] = std::uint8_t(x * 4);
                p[1] = std::uint8_t(y * 6);
                p[2] = x < 30 ? 40 : 220;
                p[3] = std::uint8_t(x < 6 ? x * 40 : 255);
            }
        writeImageAsset("picture.png", image);
    }

    // Steady sprites at several scales and tints, one turned, one whose size changes all along.
    Image playScene() {
        Scene* scene = Scene::create();
        struct Placed {
            float x, y, scaleX, scaleY, rotation;
            std::uint8_t opacity;
            Color3B tint;
        };
        const Placed placed[] = {{160, 240, 6.0f, 13.0f, 0, 255, {255, 255, 255}},
                                 {100, 380, 1.7f, 1.3f, 0, 255, {255, 255, 255}},
                                 {220, 380, 0.6f, 0.6f, 0, 180, {255, 128, 64}},
                                 {90, 100, 1.0f, 1.0f, 0, 255, {255, 255, 255}},
                                 {230, 120, 1.5f, 1.5f, 30, 255, {255, 255, 255}},
                                 {300, 20, 2.0f, 2.0f, 0, 255, {255, 255, 255}}};  // past the edge
        for (const Placed& p : placed) {
            Sprite* sprite = Sprite::create("picture.png");
            sprite->setPosition(p.x, p.y);
            sprite->setScaleX(p.scaleX);
            sprite->setScaleY(p.scaleY);
            sprite->setRotation(p.rotation);
            sprite->setOpacity(p.opacity);
            sprite->setColor(p.tint);
            scene->addChild(sprite);
        }
        Sprite* pulsing = Sprite::create("picture.png");
        pulsing->setPosition(160, 200);
        pulsing->runAction(RepeatForever::create(
            Sequence::create({ScaleTo::create(0.2f, 2.5f), ScaleTo::create(0.2f, 1.2f)})));
        scene->addChild(pulsing);
        director().runWithScene(scene);
        frames(40);
        return capture();
    }
};

TEST_F(PrescaledSpritesTest, TheWindowShowsWhatTheHeadlessFrameDraws) {
    writePicture();
    const Image stretched = playScene();

    director().reset();
    std::string error;
    display_ = openSdlWindow(640, 960, false, error);
    ASSERT_TRUE(display_) << error;
    ASSERT_EQ(display_->driverName(), "software");
    graphics().setRenderDevice(&display_->device());
    director().view().setFrameSize(display_->pixelSize());
    director().view().setDesignResolution({320, 480});
    const Image prescaled = playScene();

    ASSERT_EQ(prescaled.width, stretched.width);
    ASSERT_EQ(prescaled.height, stretched.height);
    // The copies are made by the same scaler from the same texels to the same size.
    long differing = 0;
    for (std::size_t i = 0; i < stretched.rgba.size(); ++i)
        differing += stretched.rgba[i] != prescaled.rgba[i];
    EXPECT_EQ(differing, 0) << "channels that differ";
}

}  // namespace
