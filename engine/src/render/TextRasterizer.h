#pragma once
// Text to pixels through the installed font rasteriser (see FontRasterizer.h for the contract).
#include <string>

#include "engine/FontRasterizer.h"

namespace engine {

// False with a reason when no rasteriser is installed or the font is unusable.
bool rasterizeText(const TextRequest& request, Image& out, std::string& error);

// Fonts stay open once used; this closes them all, and the next text opens its font again (for
// checks that open many font files once each).
void closeFonts();

// Whether the font file opens as a font.
bool canOpenFont(const std::string& fontPath, std::string& error);

}  // namespace engine
