#pragma once
// A fresh engine on a headless software frame for each test, with a private asset folder and
// writable folder under a temporary directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DesignSpace.h"
#include "engine/Director.h"
#include "engine/Display.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/InputDispatcher.h"

namespace testing_support {

class HeadlessFixture : public ::testing::Test {
protected:
    // Frame size in pixels; the design resolution is always the game's own.
    explicit HeadlessFixture(int width = int(kDesignResolution.width),
                             int height = int(kDesignResolution.height))
        : width_(width), height_(height) {}
    void SetUp() override;
    void TearDown() override;

    engine::Director& director() { return engine::Director::instance(); }
    engine::Graphics& graphics() { return engine::Graphics::instance(); }
    engine::InputDispatcher& input() { return engine::InputDispatcher::instance(); }
    // Runs n frames of 1/60 s, drawing each.
    void frames(int n = 1);
    // The last drawn frame.
    engine::Image capture();
    // RGBA of one pixel of the captured frame (origin top left).
    std::array<int, 4> pixel(const engine::Image& image, int x, int y) const;
    // Writes a solid-colour PNG (or a two-colour one split at splitX) into the asset folder.
    void writeImageAsset(const std::string& name, int width, int height, engine::Color4B color);
    void writeImageAsset(const std::string& name, const engine::Image& image);
    std::filesystem::path assetDir() const { return root_ / "assets"; }
    std::filesystem::path writableDir() const { return root_ / "writable"; }

    std::unique_ptr<engine::Display> display_;

private:
    int width_, height_;
    std::filesystem::path root_;
};

// An image filled with one colour.
engine::Image solidImage(int width, int height, engine::Color4B color);

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return lines_; }
    int count(const std::string& fragment) const;

private:
    int id_;
    std::vector<std::string> lines_;
};

}  // namespace testing_support
