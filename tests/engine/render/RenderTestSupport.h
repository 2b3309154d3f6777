#pragma once
// Shared pieces of the render tests: fixture files, pictures written for a person to look at,
// and simple measurements of a captured frame.
#include <filesystem>
#include <string>

#include "HeadlessFixture.h"
#include "engine/Image.h"

namespace render_tests {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

inline std::filesystem::path particleFixtures() {
    return std::filesystem::path(WENDLOW_TEST_FIXTURES) / "particles";
}

// Writes a PNG of `image` under /tmp/NAME-shots/ for looking at; failures only warn.
void saveShot(const engine::Image& image, const std::string& folder, const std::string& file);

// The smallest box (frame pixels, origin top left) holding every pixel brighter than `level`
// in any channel; empty when there is none.
struct PixelBox {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    bool empty() const { return maxX < 0; }
};
PixelBox litBox(const engine::Image& image, int level = 40, int fromY = 0, int toY = -1);
int litCount(const engine::Image& image, int level = 40);

}  // namespace render_tests
