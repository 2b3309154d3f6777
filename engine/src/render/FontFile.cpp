/*
 * Finds a font's path among the assets. A name ending in .ttf or .otf is looked up as it stands;
 * another is tried with .ttf, then .otf.
 */
#include "render/FontFile.h"

#include "engine/FileUtils.h"

namespace engine {

namespace {
bool endsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    // The size test comes first because the subtraction would wrap around for a short name.
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}
}  // namespace

std::string fontPathFor(const std::string& fontName) {
    const FileUtils& files = FileUtils::instance();
    if (endsWith(fontName, ".ttf") || endsWith(fontName, ".otf"))
        return files.fullPathForAsset(fontName);
    for (const char* extension : {".ttf", ".otf"}) {
        std::string path = files.fullPathForAsset(fontName + extension);
        if (!path.empty()) return path;
    }
    return {};
}

}  // namespace engine
