/*
 * Gives each test its own engine state: a new temporary directory with asset and writable folders,
 * a headless SDL display, and the director, graphics and file singletons pointed at them. SetUp
 * builds this from the folders upwards and TearDown takes it down in the reverse direction.
 * Between them a test steps time by hand in fixed frames and reads back pixels, while LogCapture
 * gathers log lines for as long as it lives.
 */
#include "HeadlessFixture.h"

#include <unistd.h>

#include "engine/FileUtils.h"
#include "engine/Graphics.h"
#include "engine/Log.h"
#include "engine/SdlDisplay.h"

namespace testing_support {

namespace fs = std::filesystem;
using namespace engine;

void HeadlessFixture::SetUp() {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/wendlow-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    fs::create_directories(assetDir());
    fs::create_directories(writableDir());
    FileUtils::instance().setAssetRoot(assetDir().string());
    FileUtils::instance().setAssetOverlay("");
    FileUtils::instance().setWritablePath(writableDir().string());
    forgetLoggedOnce();
    std::string error;
    display_ = openSdlHeadless(width_, height_, error);
    ASSERT_TRUE(display_) << error;
    director().reset();
    graphics().setRenderDevice(&display_->device());
    director().view().setFrameSize({float(width_), float(height_)});
    director().view().setDesignResolution(kDesignResolution);
}

void HeadlessFixture::TearDown() {
    // The display owns the device that graphics was given as a plain pointer, so graphics must let
    // go of it before display_ is destroyed.
    director().reset();
    graphics().setRenderDevice(nullptr);
    display_.reset();
    std::error_code ec;
    fs::remove_all(root_, ec);
}

void HeadlessFixture::frames(int n) {
    for (int i = 0; i < n; ++i) director().mainLoop(1.0f / 60.0f);
}

Image HeadlessFixture::capture() {
    Image image;
    // ASSERT_TRUE only works in a void function; a failed capture is recorded and the image
    // returned as it is.
    EXPECT_TRUE(display_->capture(image));
    return image;
}

std::array<int, 4> HeadlessFixture::pixel(const Image& image, int x, int y) const {
    // Four bytes a pixel, rows top first: in an image 640 wide, (2, 1) starts at (640 + 2) * 4 =
    // 2568. The point must lie inside the image.
    const std::size_t i = (std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
}

Image solidImage(int width, int height, Color4B color) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(std::size_t(width) * std::size_t(height) * 4);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = color.r;
        image.rgba[i + 1] = color.g;
        image.rgba[i + 2] = color.b;
        image.rgba[i + 3] = color.a;
    }
    return image;
}

void HeadlessFixture::writeImageAsset(const std::string& name, int width, int height,
                                      Color4B color) {
    writeImageAsset(name, solidImage(width, height, color));
}

void HeadlessFixture::writeImageAsset(const std::string& name, const Image& image) {
    std::vector<std::uint8_t> png;
    std::string error;
    ASSERT_TRUE(encodePngRgb(image, png, error)) << error;
    ASSERT_TRUE(FileUtils::writeFileAtomically((assetDir() / name).string(), png));
}

LogCapture::LogCapture()
    : id_(addLogSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); })) {}

// The sink writes to lines_ through `this`, so it is removed here, before the members are
// destroyed.
LogCapture::~LogCapture() { removeLogSink(id_); }

int LogCapture::count(const std::string& fragment) const {
    int n = 0;
    // A line counts once however often it holds the fragment.
    for (const auto& line : lines_) n += line.find(fragment) != std::string::npos;
    return n;
}

}  // namespace testing_support
