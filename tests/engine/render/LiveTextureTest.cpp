// A texture that follows pixels its owner changes: the change shows in the very next frame, even
// though the frame draws only what changed, and a rect reaching past the edge is cut to it.
#include "RenderTestSupport.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

using namespace engine;

namespace {

class LiveTextureTest : public testing_support::HeadlessFixture {};

void fill(std::vector<std::uint8_t>& rgba, int width, PixelRect rect, Color4B c) {
    for (int y = rect.y; y < rect.y + rect.height; ++y)
        for (int x = rect.x; x < rect.x + rect.width; ++x) {
            std::uint8_t* p =
                rgba.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
}

TEST_F(LiveTextureTest, ChangedPixelsShowInTheNextFrame) {
    // The window's own size, drawn 1:1 over the whole frame.
    constexpr int kW = 320, kH = 480;
    std::vector<std::uint8_t> pixels(std::size_t(kW) * kH * 4);
    fill(pixels, kW, {0, 0, kW, kH}, {255, 255, 255, 255});
    Texture* texture = Texture::createFromLivePixels(kW, kH, pixels.data());
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(kW / 2.0f, kH / 2.0f);
    scene->addChild(sprite);
    director().runWithScene(scene);
    frames(2);
    EXPECT_EQ(pixel(capture(), 100, 100), (std::array<int, 4>{255, 255, 255, 255}));

    // A red box at the top left, told as reaching past the right edge.
    fill(pixels, kW, {280, 90, 40, 20}, {255, 0, 0, 255});
    fill(pixels, kW, {90, 300, 20, 20}, {0, 0, 255, 255});
    texture->pixelsChanged({280, 90, 100, 20});
    frames(1);
    const Image shown = capture();
    EXPECT_EQ(pixel(shown, 300, 100), (std::array<int, 4>{255, 0, 0, 255}));
    // Pixels changed but not told stay as they were uploaded.
    EXPECT_EQ(pixel(shown, 100, 310), (std::array<int, 4>{255, 255, 255, 255}));
    texture->forgetLivePixels();
}

}  // namespace
