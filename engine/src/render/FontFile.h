#pragma once
// Where a font named by the game lives: "Arial" is "Arial.ttf" (or "Arial.otf") in the assets.
#include <string>

namespace engine {

// The full path, or "" when the asset folders have neither file.
std::string fontPathFor(const std::string& fontName);

}  // namespace engine
