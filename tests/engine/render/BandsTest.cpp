// The bands beside the fitted window: the scene's backdrop covers them, dimmed, and nothing of the
// content reaches them, on the SDL device as on GL ES 2.
#include <gtest/gtest.h>

#include "HeadlessFixture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

// 480 x 960 pixels: the 320 x 480 window at 1.5, bands of 120 pixels above and below.
class BandsTest : public testing_support::HeadlessFixture {
protected:
    BandsTest() : HeadlessFixture(480, 960) {}
    void SetUp() override {
        HeadlessFixture::SetUp();
        writeImageAsset("sky.png", 32, 48, {0, 0, 200, 255});
        writeImageAsset("spill.png", 40, 40, {220, 0, 0, 255});
        scene_ = Scene::create();
        sky_ = Sprite::create("sky.png");
        sky_->setPosition({160, 240});
        sky_->setScale(10);
        scene_->addChild(sky_);
        // Half beyond the window's top edge.
        Sprite* spill = Sprite::create("spill.png");
        spill->setPosition({160, 480});
        scene_->addChild(spill);
    }
    Image show() {
        director().runWithScene(scene_);
        frames(1);
        return capture();
    }
    Scene* scene_ = nullptr;
    Sprite* sky_ = nullptr;
};

TEST_F(BandsTest, TheBackdropCoversTheBandsDimmedAndTheContentStaysInsideTheWindow) {
    scene_->setBackdrop(sky_);
    const Image frame = show();
    EXPECT_EQ(pixel(frame, 240, 480)[2], 200) << "the window itself, undimmed";
    EXPECT_EQ(pixel(frame, 240, 130)[0], 220) << "the spill inside the window";
    for (int y : {60, 900}) {
        const auto band = pixel(frame, 240, y);
        EXPECT_EQ(band[0], 0) << "nothing of the content beyond the window, y " << y;
        EXPECT_GT(band[2], 100) << "the backdrop, y " << y;
        EXPECT_LT(band[2], 180) << "dimmed, y " << y;
    }
}

TEST_F(BandsTest, WithoutABackdropTheBandsKeepTheClearColour) {
    const Image frame = show();
    EXPECT_EQ(pixel(frame, 240, 60), (std::array<int, 4>{0, 0, 0, 255}));
    EXPECT_EQ(pixel(frame, 240, 480)[2], 200);
}

}  // namespace
