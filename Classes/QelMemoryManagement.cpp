/*
 * Passes cache clean-up requests to the graphics object's texture cache and writes that cache's
 * report to the log, line by line.
 */
#include "QelMemoryManagement.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Graphics.h"
#include "engine/Log.h"

namespace {
engine::TextureCache& textures() { return engine::Graphics::instance().textureCache(); }
}  // namespace

void QelMemoryManagement::releaseAllImageCatch() { textures().removeAll(); }
void QelMemoryManagement::releaseUnusedImageCatch() { textures().removeUnused(); }
void QelMemoryManagement::releaseImageCatchForName(const std::string& file) {
    textures().remove(file);
}
// One log line per texture: a log line never holds a line break.
void QelMemoryManagement::fetchImageCatchMemory() {
    const std::string report = textures().report();
    for (std::size_t start = 0; start < report.size();) {
        // The last line may have no break: find then returns npos, and min turns it into the
        // report's size.
        const std::size_t end = std::min(report.find('\n', start), report.size());
        engine::log("%.*s", int(end - start), report.data() + start);
        // Steps over the break: for "a\nb" start goes 0, 2, 4 and the loop ends.
        start = end + 1;
    }
}
