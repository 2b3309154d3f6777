#pragma once
// Text to pixels, behind the back end: the SDL back end does it with SDL_ttf.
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

// White glyphs on transparent, rows top to bottom; lines are centred horizontally. Empty text
// gives an empty image and true; an unusable font gives false and a reason.
bool rasterizeText(const TextRequest& request, Image& out, std::string& error);

// Fonts stay open once used; this closes them all, and the next text opens its font again (for
// checks that open many font files once each).
void closeFonts();

// Whether the font file opens as a font.
bool canOpenFont(const std::string& fontPath, std::string& error);

}  // namespace engine
