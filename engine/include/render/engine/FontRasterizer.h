#pragma once
// Text to pixels, behind the back end.
#include <string>

#include "engine/Image.h"

namespace engine {

struct TextRequest {
    std::string fontPath;
    int pointSize = 12;
    std::string text;
    // > 0: lines are wrapped to this width and each one centred in it; 0: no wrapping.
    float boxWidth = 0;
};

class FontRasterizer {
public:
    virtual ~FontRasterizer() = default;
    // White glyphs on transparent, rows top to bottom; lines are centred horizontally. Empty
    // text gives an empty image and true; an unusable font gives false and a reason.
    virtual bool rasterize(const TextRequest& request, Image& out, std::string& error) = 0;
    // Whether the font file opens as a font.
    virtual bool canOpen(const std::string& fontPath, std::string& error) = 0;
    // Fonts may stay open once used; this closes them all, and the next text opens its font
    // again (for checks that open many font files once each).
    virtual void closeAll() {}
};

}  // namespace engine
