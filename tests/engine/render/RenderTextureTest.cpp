// Capturing a whole scene offscreen and saving it as the RGB PNG a player can share.
#include "RenderTestSupport.h"
#include "TraceCapture.h"
#include "engine/ColorLayer.h"
#include "engine/FileUtils.h"
#include "engine/Graphics.h"
#include "engine/Layer.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

using namespace engine;
using namespace render_tests;

namespace {

// A frame twice the window's size in each direction: the capture is still in window points.
class RenderTextureTest : public testing_support::HeadlessFixture {
protected:
    // The frame is 640 × 960 pixels for a window of 320 × 480 points, so a capture and a screen
    // frame of the same scene differ in size by two each way.
    RenderTextureTest() : HeadlessFixture(640, 960) {}

    // Blue background, a red square at the top left, a green one at the bottom right.
    Scene* buildScene() {
        // White texels, because the tint multiplies them: only then does each square come out in
        // exactly the colour given to setColor. The file has to exist before addSquare loads it.
        writeImageAsset("white.png", 40, 40, {255, 255, 255, 255});
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create({0, 0, 255, 255}));
        addSquare(scene, {255, 0, 0}, 30, 450);
        addSquare(scene, {0, 255, 0}, 290, 30);
        return scene;
    }
    // A 40 × 40 square of that colour centred at (x, y) of the parent.
    Sprite* addSquare(Node* parent, Color3B color, float x, float y) {
        // The 40-point side comes from the picture itself, so a square at x = 30 covers 10 to 50.
        Sprite* square = Sprite::create("white.png");
        square->setColor(color);
        square->setPosition(x, y);
        parent->addChild(square);
        return square;
    }
    // Coordinates are image pixels with y counted down from the top, while nodes are placed with y
    // counted up. Alpha is not compared; a test that cares about it reads pixel() itself.
    void expectColour(const Image& image, int x, int y, std::array<int, 3> rgb) {
        const auto p = pixel(image, x, y);
        EXPECT_EQ((std::array<int, 3>{p[0], p[1], p[2]}), rgb) << "at " << x << "," << y;
    }
};

TEST_F(RenderTextureTest, SceneCapturedToAnRgbPngOfTheWindowsSizeRowsTopToBottom) {
    Scene* scene = buildScene();
    director().runWithScene(scene);
    frames(1);
    // Starts after the first frame, so the trace holds only what the capture and its saving
    // report. The exact comparison below then also fails on a second write.
    testing_support::TraceCapture trace;

    // The size is given in window points: the file must come out 320 × 480, not 640 × 960.
    RenderTexture* capture = RenderTexture::create(320, 480);
    // Where the capture node itself stands must not shift the picture: the squares are still
    // expected at their own window places.
    capture->setPosition(160, 240);
    capture->begin();
    capture->render(scene);
    capture->end();
    ASSERT_TRUE(capture->saveToFile("Image_Save.png"));
    EXPECT_EQ(trace.lines("file"),
              (std::vector<std::string>{"file: wrote Image_Save.png 320x480"}));

    std::vector<std::uint8_t> png;
    ASSERT_TRUE(FileUtils::readFile((writableDir() / "Image_Save.png").string(), png));
    // Guards the read of byte 25, which follows the 8-byte signature, the chunk's length and type
    // (8), width and height (8) and the bit depth (1).
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[25], 2) << "PNG colour type 2: RGB without alpha";
    Image saved;
    std::string error;
    ASSERT_TRUE(decodeImage(png, saved, error)) << error;
    ASSERT_EQ(saved.width, 320);
    ASSERT_EQ(saved.height, 480);
    saveShot(saved, "rendertexture", "Image_Save.png");
    // Rows run top to bottom, so window y = 450 is row 480 - 450 = 30. A picture saved upside down
    // would show blue here.
    expectColour(saved, 30, 30, {255, 0, 0});    // top left: window (30, 450)
    expectColour(saved, 290, 450, {0, 255, 0});  // bottom right: window (290, 30)
    expectColour(saved, 160, 240, {0, 0, 255});
    expectColour(saved, 52, 30, {0, 0, 255});  // just beyond the red square's right edge
}

TEST_F(RenderTextureTest, CaptureLeavesTheScreenAsItWasAndReplacesAnEarlierFile) {
    Scene* scene = buildScene();
    director().runWithScene(scene);
    frames(1);
    // Three bytes stand in the way under the same name; the size check at the end tells them from
    // a real PNG.
    FileUtils::writeFileAtomically((writableDir() / "Image_Save.png").string(), {'o', 'l', 'd'});
    RenderTexture* capture = RenderTexture::create(320, 480);
    capture->begin();
    capture->render(scene);
    capture->end();
    ASSERT_TRUE(capture->saveToFile("Image_Save.png"));
    // Draws again after the capture, so the pixels read next show whether drawing went back to the
    // screen.
    frames(1);
    // The local variable hides the fixture's method of the same name, hence this->.
    const Image screen = this->capture();
    ASSERT_EQ(screen.width, 640);
    expectColour(screen, 60, 60, {255, 0, 0});  // the frame is twice the window's size
    expectColour(screen, 320, 480, {0, 0, 255});
    std::vector<std::uint8_t> png;
    ASSERT_TRUE(FileUtils::readFile((writableDir() / "Image_Save.png").string(), png));
    EXPECT_GT(png.size(), 100u);
}

TEST_F(RenderTextureTest, NodeInsideATreeIsDrawnAsOnScreen) {
    Scene* scene = buildScene();
    Layer* moved = Layer::create();
    // Moves the yellow square from x = 60 to x = 160 in the window; the scene's own squares stay
    // put.
    moved->setPosition(100, 0);
    scene->addChild(moved);
    Sprite* yellow = addSquare(moved, {255, 255, 0}, 60, 240);
    director().runWithScene(scene);
    frames(1);
    RenderTexture* capture = RenderTexture::create(320, 480);
    capture->begin();
    capture->render(yellow);  // alone, but with its parent's offset
    capture->end();
    Image picture;
    // Read directly rather than through a file, because the RGB PNG would lose the alpha checked
    // below.
    ASSERT_TRUE(capture->readPixels(picture));
    EXPECT_EQ(pixel(picture, 160, 240), (std::array<int, 4>{255, 255, 0, 255}));
    // This is where the square would land if its parent's offset were ignored. Zero alpha also
    // shows that the blue background was left out.
    EXPECT_EQ(pixel(picture, 60, 240)[3], 0) << "nothing else was drawn";
}

TEST_F(RenderTextureTest, WithoutADeviceNothingIsWrittenAndTheReasonIsLogged) {
    // The device goes before the capture is created, so begin, render and end all have to cope
    // without one.
    graphics().setRenderDevice(nullptr);
    testing_support::LogCapture log;
    RenderTexture* capture = RenderTexture::create(320, 480);
    capture->begin();
    capture->render(Scene::create());
    capture->end();
    EXPECT_FALSE(capture->saveToFile("Image_Save.png"));
    EXPECT_FALSE(std::filesystem::exists(writableDir() / "Image_Save.png"));
    EXPECT_EQ(log.count("render texture"), 2) << "no target, then nothing to read back";
}

TEST_F(RenderTextureTest, AFailedSaveIsLoggedWithItsReasonAndTheGameGoesOn) {
    Scene* scene = buildScene();
    director().runWithScene(scene);
    frames(1);
    testing_support::LogCapture log;
    // Changed only after the scene's picture has been written and drawn, so nothing but the save
    // is affected.
    FileUtils::instance().setWritablePath("/sys");  // takes no new files, not even from root
    RenderTexture* capture = RenderTexture::create(320, 480);
    capture->begin();
    capture->render(scene);
    capture->end();
    EXPECT_FALSE(capture->saveToFile("Image_Save.png"));
    // The match stops at the opening bracket, leaving the detail after it free to vary.
    EXPECT_EQ(log.count("render texture: cannot write Image_Save.png: read-only ("), 1);
    frames(1);
    expectColour(this->capture(), 60, 60, {255, 0, 0});
}

}  // namespace
