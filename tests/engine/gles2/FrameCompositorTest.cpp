// Redrawing only what changed, on a real GL ES 2 context: frame after frame of quads that move,
// come, go, fade, overlap and are clipped to a window, the picture the compositor presents must be
// the same bytes as the same frame drawn whole, and a frame that repeats the last one is not
// presented at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "EglOffscreen.h"
#include "HeadlessFixture.h"
#include "engine/Backends.h"
#include "engine/FrameCompositor.h"
#include "engine/GlesRenderDevice.h"
#include "engine/Renderer.h"

using namespace engine;

namespace {

constexpr int kW = 96, kH = 72;
constexpr Color4B kClear{12, 34, 56, 255};
const Rect kWholeTexture{0, 0, 1, 1};

void quad(Renderer& renderer, BlendMode blend, Rect rect, Color4B color) {
    renderer.drawQuad(0, blend, AffineTransform::identity(), rect, kWholeTexture, color);
}

// Two small quads far apart in one call, as a particle system draws them; they drift by a
// pixel a frame.
void drawSpecks(Renderer& renderer, int t) {
    const float d = float(t);
    const Color4B c{250, 240, 0, 200};
    const float x0 = 2.2f + d, y0 = 60.3f, x1 = 84.1f - d, y1 = 3.2f, w = 5.4f, h = 4.4f;
    const Vertex vertices[8] = {
        {x0, y0, c, 0, 0}, {x0 + w, y0, c, 1, 0}, {x0 + w, y0 + h, c, 1, 1}, {x0, y0 + h, c, 0, 1},
        {x1, y1, c, 0, 0}, {x1 + w, y1, c, 1, 0}, {x1 + w, y1 + h, c, 1, 1}, {x1, y1 + h, c, 0, 1}};
    const int indices[12] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    renderer.drawMesh(0, BlendMode::Alpha, AffineTransform::identity(), vertices, 8, indices, 12);
}

// Frame k of a small screen: things move until frame 5, frame 6 only narrows the window the
// content is clipped to, frames 7 and 8 are the same as frame 6.
void drawFrame(Renderer& renderer, int k) {
    const int t = std::min(k, 5);
    quad(renderer, BlendMode::Opaque, Rect{0, 0, 60.5f, kH}, {90, 90, 90, 255});  // a backdrop
    // The content's window: the moving quad crosses its left and top edges.
    const PixelRect window{10, 9, 72, k >= 6 ? 50 : 58};
    renderer.setScreenClip(&window);
    quad(renderer, BlendMode::Alpha, Rect{20.4f, 25.7f, 30.2f, 15.3f},
         {0, 0, 255, std::uint8_t(t == 3 ? 90 : 128)});  // fades for one frame
    if (t >= 2 && t < 4)
        quad(renderer, BlendMode::Additive, Rect{40.2f, 30.6f, 12.3f, 10.1f}, {0, 200, 0, 200});
    quad(renderer, BlendMode::Alpha, Rect{5.3f + 7.7f * float(t), 7.2f, 9.1f, 6.4f},
         {255, 0, 0, 160});  // moves across the others
    renderer.setScreenClip(nullptr);
    quad(renderer, BlendMode::Premultiplied, Rect{70.1f, 50.3f, 20.2f, 12.1f},
         {100, 50, 0, 128});  // stands still
    drawSpecks(renderer, t);
    quad(renderer, BlendMode::Alpha, Rect{68.3f, 0, 27.7f, 6.1f},
         {30, 160, 90, 255});  // hides the top of the speck at the top right
    quad(renderer, BlendMode::Alpha, Rect{0, 0, kW, 20.2f},
         {200, 200, 255, 120});  // a veil over the moving quad, which hides nothing
}

std::vector<std::uint8_t> screen(RenderDevice& device) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    device.setTarget(0);
    EXPECT_TRUE(device.readPixels(rgba, w, h));
    return rgba;
}

class FrameCompositorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(eglOffscreenOpen(kW, kH)) << "no GL ES 2 context from EGL";
        std::string error;
        kept_ = GlesRenderDevice::create(error);
        whole_ = GlesRenderDevice::create(error);
        ASSERT_TRUE(kept_ && whole_) << error;
    }
    void TearDown() override {
        installRenderDevice(nullptr);
        kept_.reset();
        whole_.reset();
        eglOffscreenClose();
        EXPECT_EQ(log_.count("GL "), 0) << "a GL error was logged";
    }
    // Two devices on one context: each takes the GL state back before it draws.
    void use(GlesRenderDevice& device) {
        installRenderDevice(&device);
        device.adoptCurrentFramebuffer(kW, kH);
    }

    testing_support::LogCapture log_;
    std::unique_ptr<GlesRenderDevice> kept_, whole_;
};

TEST_F(FrameCompositorTest, ChangedPartsRedrawnMakeTheSamePictureAsTheWholeFrame) {
    Renderer renderer;
    FrameCompositor compositor;
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE("frame " + std::to_string(k));
        use(*kept_);
        renderer.setRecordingScreen(true);
        drawFrame(renderer, k);
        renderer.setRecordingScreen(false);
        const bool presented = compositor.compose(*kept_, renderer, kClear);
        EXPECT_EQ(presented, k <= 6) << "only a frame with something new is presented";
        if (k >= 1 && k <= 6) {
            // The specks at opposite corners are redrawn apart, not in one box across the frame.
            EXPECT_GE(compositor.redrawnBoxes(), k <= 5 ? 2 : 1);
        }
        const std::vector<std::uint8_t> composed = screen(*kept_);

        // The same frame drawn whole, straight on the screen, by a device of its own.
        use(*whole_);
        whole_->clear(kClear);
        drawFrame(renderer, k);
        renderer.flush();
        const std::vector<std::uint8_t> drawn = screen(*whole_);
        if (presented) {
            EXPECT_TRUE(composed == drawn) << "the pictures differ";
        }
    }
    use(*kept_);
    compositor.forget(kept_.get());
}

}  // namespace
