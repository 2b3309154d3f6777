// The GL ES 2 device on a real GL ES 2 context (Mesa's EGL, no display): blend modes, which way
// up rows come back, alpha-only textures, atlas pages shared by one draw, and a lost context.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "EglOffscreen.h"
#include "HeadlessFixture.h"
#include "engine/GlesRenderDevice.h"

using namespace engine;

namespace {

constexpr int kW = 64, kH = 48;
constexpr Color4B kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// Top half red, bottom half blue.
std::vector<std::uint8_t> redOverBlue(int width, int height) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows are written from y = 0 down, so the red half comes first in memory and a
            // flipped upload or read shows up as blue at the top.
            const Color4B c = y < height / 2 ? kRed : kBlue;
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    return rgba;
}

// Opens a context for each test and builds the device on it. The order matters: creating the
// device needs a current context, and the framebuffer is adopted before anything is drawn, with
// the size that quad() coordinates refer to.
class GlesRenderDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(eglOffscreenOpen(kW, kH)) << "no GL ES 2 context from EGL";
        std::string error;
        device_ = GlesRenderDevice::create(error);
        ASSERT_TRUE(device_) << error;
        device_->adoptCurrentFramebuffer(kW, kH);
    }
    void TearDown() override {
        // The device goes first, while the context that holds its GL objects still exists.
        device_.reset();
        eglOffscreenClose();
        // Checked last so that errors logged during the test and during the device's destruction
        // are both counted.
        EXPECT_EQ(log_.count("GL "), 0) << "a GL error was logged";
    }

    // A quad over pixels [x0, x1) × [y0, y1) of the current target.
    void quad(TextureId texture, BlendMode blend, float x0, float y0, float x1, float y1,
              Color4B color = {}) {
        // Texture row 0 goes to y0, the upper edge, because y grows downwards in these
        // coordinates. Two triangles share the diagonal from the first to the third corner.
        const Vertex v[4] = {{x0, y0, color, 0, 0},
                             {x1, y0, color, 1, 0},
                             {x1, y1, color, 1, 1},
                             {x0, y1, color, 0, 1}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        device_->drawTriangles(texture, blend, v, 4, indices, 6);
    }
    // Reads the whole current target, then picks one pixel by its row from the top, four bytes
    // each. In a 64-wide target, pixel (32, 24) starts at byte (24 × 64 + 32) × 4 = 6272.
    std::array<int, 4> pixel(int x, int y) {
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(device_->readPixels(rgba, w, h));
        const std::uint8_t* p =
            rgba.data() + (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    static void expectNear(std::array<int, 4> got, std::array<int, 4> want, const char* what) {
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 2) << what << " channel " << i;
    }

    testing_support::LogCapture log_;
    std::unique_ptr<GlesRenderDevice> device_;
};

TEST_F(GlesRenderDeviceTest, BlendModesComposeAsTheSdlDeviceDoes) {
    struct Case {
        // Worked for source (255, 0, 0, 128) over (0, 0, 255, 255): alpha scales red to 128 and
        // leaves 127 of the blue; additive scales red the same way but keeps all the blue.
        // Premultiplied adds the red unscaled, so it stays 255, while blue drops to 127. Opaque
        // replaces the pixel, its alpha of 128 included.
        BlendMode blend;
        std::array<int, 4> expected;
        const char* name;
    };
    // Half-transparent red over opaque blue.
    const Case cases[] = {
        {BlendMode::Alpha, {128, 0, 127, 255}, "alpha"},
        {BlendMode::Additive, {128, 0, 255, 255}, "additive"},
        {BlendMode::Premultiplied, {255, 0, 127, 255}, "premultiplied"},
        {BlendMode::Opaque, {255, 0, 0, 128}, "opaque"},
    };
    for (const Case& c : cases) {
        // Each mode starts over plain blue, as the result of the case before would otherwise be
        // blended in.
        device_->clear(kBlue);
        // Texture 0 stands for no image, so the vertex colour alone is drawn.
        quad(0, c.blend, 0, 0, kW, kH, {255, 0, 0, 128});
        expectNear(pixel(kW / 2, kH / 2), c.expected, c.name);
    }
}

// A picture of one colour with varying alpha, stretched, tinted and faded over a backdrop, in
// every blend mode: the alpha-only texture gives the RGBA texture's pixels exactly.
TEST_F(GlesRenderDeviceTest, AnAlphaOnlyTextureDrawsAsItsRgbaTexture) {
    constexpr int kSide = 300;  // beyond the atlas, so both are textures of their own
    std::vector<std::uint8_t> alpha, rgba;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const auto a = std::uint8_t((x * 7 + y * 13) % 256);
            alpha.push_back(a);
            rgba.insert(rgba.end(), {60, 140, 200, a});
        }
    const TextureId plain = device_->createTexture(kSide, kSide, rgba.data());
    const TextureId alphaOnly =
        device_->createAlphaTexture(kSide, kSide, alpha.data(), {60, 140, 200});
    ASSERT_NE(alphaOnly, 0u);
    auto drawn = [&](TextureId texture, BlendMode blend) {
        device_->clear(kBlue);
        quad(0, BlendMode::Alpha, 0, 0, kW / 2.0f, kH, {0, 200, 30, 255});
        quad(texture, blend, 3.5f, -2, kW - 5.25f, kH + 3, {250, 180, 90, 170});
        std::vector<std::uint8_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(device_->readPixels(pixels, w, h));
        return pixels;
    };
    for (BlendMode blend :
         {BlendMode::Alpha, BlendMode::Additive, BlendMode::Premultiplied, BlendMode::Opaque})
        EXPECT_TRUE(drawn(alphaOnly, blend) == drawn(plain, blend)) << "blend " << int(blend);
}

// A box of new pixels, given as rows of a larger picture, lands where it belongs in a texture
// on an atlas page and in one of its own, and the rest stays.
TEST_F(GlesRenderDeviceTest, UpdatedBoxesLandInPlaceOnAtlasPagesAndOwnTextures) {
    for (const int side : {kW, 300}) {
        std::vector<std::uint8_t> picture = redOverBlue(side, side);
        const TextureId texture = device_->createTexture(side, side, picture.data());
        ASSERT_NE(texture, 0u);
        const unsigned long long before = device_->contentSerial();
        // The top half's left quarter turns blue: rows `side` pixels apart.
        for (int y = 0; y < side / 2; ++y)
            for (int x = 0; x < side / 4; ++x)
                std::copy_n(&picture[std::size_t(side * (side - 1)) * 4], 4,
                            &picture[(std::size_t(y) * std::size_t(side) + std::size_t(x)) * 4]);
        device_->updateTexture(texture, {0, 0, side / 4, side / 2}, picture.data(), side * 4);
        EXPECT_GT(device_->contentSerial(), before);
        device_->clear({0, 0, 0, 255});
        quad(texture, BlendMode::Opaque, 0, 0, kW, kH);
        expectNear(pixel(kW / 8, kH / 4), {0, 0, 255, 255}, "the updated box");
        expectNear(pixel(kW * 3 / 4, kH / 4), {255, 0, 0, 255}, "beside it");
        expectNear(pixel(kW / 8, kH * 3 / 4), {0, 0, 255, 255}, "below it");
    }
}

TEST_F(GlesRenderDeviceTest, RowsComeBackTopFirstFromTheScreenAndFromTargets) {
    const auto rgba = redOverBlue(8, 8);
    const TextureId image = device_->createTexture(8, 8, rgba.data());
    const TextureId target = device_->createTarget(kW, kH);
    ASSERT_NE(image, 0u);
    ASSERT_NE(target, 0u);
    device_->setTarget(target);
    // An 8 × 8 image stretched over the target puts the change of colour at row 24. The probes at
    // rows 1 and 46 stay well away from it, where filtering could mix the two.
    quad(image, BlendMode::Opaque, 0, 0, kW, kH);
    expectNear(pixel(kW / 2, 1), {255, 0, 0, 255}, "target top");
    expectNear(pixel(kW / 2, kH - 2), {0, 0, 255, 255}, "target bottom");
    // The target drawn as a texture keeps its top at the top.
    device_->setTarget(0);
    quad(target, BlendMode::Opaque, 0, 0, kW, kH);
    expectNear(pixel(kW / 2, 1), {255, 0, 0, 255}, "screen top");
    expectNear(pixel(kW / 2, kH - 2), {0, 0, 255, 255}, "screen bottom");
    // The host reads the same picture from its framebuffer.
    std::vector<unsigned char> host(std::size_t(kW) * kH * 4);
    eglOffscreenRead(host.data());
    // Byte 0 of a pixel is red and byte 2 is blue. The first check looks at row 0, the second at
    // row 46, whose blue byte is (46 × 64 + 32) × 4 + 2 = 11906.
    EXPECT_EQ(host[std::size_t(kW / 2) * 4], 255);
    EXPECT_EQ(host[(std::size_t(kH - 2) * kW + kW / 2) * 4 + 2], 255);
}

// Pixels are y down on the screen (which GL flips) and in a target (which it does not): the clip
// keeps to the same pixels on both.
TEST_F(GlesRenderDeviceTest, TheClipKeepsDrawingInsideItButNotClearsAndANewTargetLiftsIt) {
    const TextureId target = device_->createTarget(kW, kH);
    ASSERT_NE(target, 0u);
    const PixelRect clip{16, 8, 32, 16};  // pixels [16, 48) x [8, 24)
    for (const TextureId into : {TextureId(0), target}) {
        SCOPED_TRACE(into ? "a target" : "the screen");
        device_->setTarget(into);
        device_->setClip(&clip);
        device_->clear(kBlue);
        expectNear(pixel(2, 2), {0, 0, 255, 255}, "a clear fills the whole target");
        quad(0, BlendMode::Opaque, 0, 0, kW, kH, kRed);
        expectNear(pixel(20, 10), {255, 0, 0, 255}, "inside the clip");
        expectNear(pixel(47, 23), {255, 0, 0, 255}, "its last pixel");
        expectNear(pixel(20, 24), {0, 0, 255, 255}, "below the clip");
        expectNear(pixel(15, 10), {0, 0, 255, 255}, "left of the clip");
        expectNear(pixel(20, 7), {0, 0, 255, 255}, "above the clip");
    }
    device_->setTarget(0);
    quad(0, BlendMode::Opaque, 0, 0, kW, kH, kRed);
    expectNear(pixel(2, 40), {255, 0, 0, 255}, "choosing a target lifted the clip");
    device_->clear(kBlue);
    device_->setClip(&clip);
    device_->setClip(nullptr);
    quad(0, BlendMode::Opaque, 0, 0, kW, kH, kRed);
    expectNear(pixel(2, 40), {255, 0, 0, 255}, "no clip");
}

TEST_F(GlesRenderDeviceTest, SmallImagesShareADrawWithoutBleedingLargeOnesHaveTheirOwn) {
    const std::vector<std::uint8_t> opaqueWhite(std::size_t(16) * 16 * 4, 255);
    std::vector<std::uint8_t> blue(std::size_t(16) * 16 * 4, 0);
    for (std::size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = blue[i + 3] = 255;
    const auto big = redOverBlue(300, 300);
    const TextureId white = device_->createTexture(16, 16, opaqueWhite.data());
    const TextureId other = device_->createTexture(16, 16, blue.data());
    const TextureId large = device_->createTexture(300, 300, big.data());
    device_->clear({0, 0, 0, 255});
    long long before = device_->drawCalls();
    quad(white, BlendMode::Alpha, 0, 0, 32, kH);
    quad(other, BlendMode::Alpha, 32, 0, kW, kH);
    device_->present();
    EXPECT_EQ(device_->drawCalls() - before, 1);
    // Right at the images' edges, no colour of the neighbour on the page.
    expectNear(pixel(31, kH / 2), {255, 255, 255, 255}, "white edge");
    expectNear(pixel(32, kH / 2), {0, 0, 255, 255}, "blue edge");
    before = device_->drawCalls();
    quad(white, BlendMode::Alpha, 0, 0, 8, 8);
    quad(large, BlendMode::Alpha, 8, 0, 16, 8);
    quad(other, BlendMode::Alpha, 16, 0, 24, 8);
    device_->present();
    EXPECT_EQ(device_->drawCalls() - before, 3);
    device_->destroyTexture(white);
    device_->destroyTexture(other);
    device_->destroyTexture(large);
}

TEST_F(GlesRenderDeviceTest, ALostContextKeepsTargetsAndForgetsTextures) {
    const auto rgba = redOverBlue(8, 8);
    const TextureId image = device_->createTexture(8, 8, rgba.data());
    const TextureId target = device_->createTarget(32, 16);
    // The old context goes away without a word to the device, as on a real loss. A new one must be
    // current before contextLost(), and the framebuffer is adopted again afterwards because the
    // old one went with its context.
    eglOffscreenClose();
    ASSERT_TRUE(eglOffscreenOpen(kW, kH));
    device_->contextLost();
    device_->adoptCurrentFramebuffer(kW, kH);
    // Starting from -1 shows that textureSize() really writes 0 for a forgotten texture.
    int w = -1, h = -1;
    device_->textureSize(image, w, h);
    EXPECT_EQ(w, 0) << "a texture of the lost context survived";
    device_->textureSize(target, w, h);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 16);
    // Both work in the new context: a texture made again, drawn into the kept target.
    const TextureId again = device_->createTexture(8, 8, rgba.data());
    device_->setTarget(target);
    quad(again, BlendMode::Opaque, 0, 0, 32, 16);
    // The target is 16 rows high, so row 0 is in the red half and row 15 in the blue one; the kept
    // id has to work with storage in the new context.
    expectNear(pixel(16, 0), {255, 0, 0, 255}, "target top");
    expectNear(pixel(16, 15), {0, 0, 255, 255}, "target bottom");
    device_->setTarget(0);
    device_->destroyTexture(image);  // already gone: nothing happens
    device_->destroyTexture(again);
    device_->destroyTexture(target);
}

}  // namespace
