/*
 * Writes pictures out for a person to look at and measures which pixels of a captured frame are
 * bright. The box and the count share one brightness test, so at the same level they agree on what
 * counts as lit.
 */
#include "RenderTestSupport.h"

#include <algorithm>

#include "engine/FileUtils.h"

namespace render_tests {

void saveShot(const engine::Image& image, const std::string& folder, const std::string& file) {
    const std::filesystem::path dir = std::filesystem::path("/tmp") / (folder + "-shots");
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::vector<std::uint8_t> png;
    std::string error;
    // Encoding comes first, so nothing is written when it fails; ADD_FAILURE marks the test failed
    // but lets it run on.
    if (!engine::encodePngRgb(image, png, error) ||
        !engine::FileUtils::writeFileAtomically((dir / file).string(), png))
        ADD_FAILURE() << "could not write " << (dir / file) << ": " << error;
}

namespace {
bool lit(const engine::Image& image, int x, int y, int level) {
    // Four bytes a pixel, row by row: at width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 =
    // 92.
    const std::uint8_t* p = &image.rgba[(std::size_t(y) * image.width + x) * 4];
    return std::max({p[0], p[1], p[2]}) > level;
}
}  // namespace

PixelBox litBox(const engine::Image& image, int level, int fromY, int toY) {
    PixelBox box;
    // A negative toY means down to the bottom row; toY itself is left out.
    if (toY < 0) toY = image.height;
    for (int y = fromY; y < toY; ++y)
        for (int x = 0; x < image.width; ++x)
            if (lit(image, x, y, level)) {
                box.minX = std::min(box.minX, x);
                box.maxX = std::max(box.maxX, x);
                box.minY = std::min(box.minY, y);
                box.maxY = std::max(box.maxY, y);
            }
    return box;
}

int litCount(const engine::Image& image, int level) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) n += lit(image, x, y, level);
    return n;
}

}  // namespace render_tests
