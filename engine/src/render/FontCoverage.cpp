#include "render/FontCoverage.h"

#include <algorithm>
#include <unordered_set>

#include "engine/TextLayout.h"
#include "render/TextRasterizer.h"

namespace engine {

namespace {

// A space, or a character that only steers the text around it: nothing to draw.
bool drawsNothingByNature(char32_t c) {
    return c <= U' ' || c == 0x7F || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x2064) || c == 0x3000 ||
           c == 0xFEFF;
}

bool hasInk(const Image& image) {
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 0) return true;
    return false;
}

bool sameImage(const Image& a, const Image& b) {
    return a.width == b.width && a.height == b.height && a.rgba == b.rgba;
}

}  // namespace

std::vector<std::string> charactersNotDrawn(const std::string& fontPath, std::string_view text) {
    std::string error;
    Image box, glyph;
    // Private use, past every script: a font draws it as its empty box.
    rasterizeText({fontPath, 24, "\U0010FFFD"}, box, error);
    std::vector<std::string> missing;
    std::unordered_set<char32_t> seen;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t c = nextCodePoint(text, i);
        if (drawsNothingByNature(c) || !seen.insert(c).second) continue;
        const std::string character(text.substr(start, i - start));
        const bool drawn = rasterizeText({fontPath, 24, character}, glyph, error) &&
                           hasInk(glyph) && !sameImage(glyph, box);
        if (!drawn) missing.push_back(character);
    }
    return missing;
}

}  // namespace engine
