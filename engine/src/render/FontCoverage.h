#pragma once
// Whether a font can draw a text: opening it proves little, since a font with its glyph data
// zeroed or without the script opens fine and draws nothing or its empty box.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The distinct characters of `text` (UTF-8) that the font draws as its empty box or not at all,
// in the order they first appear. Spaces and invisible format characters are not asked for.
std::vector<std::string> charactersNotDrawn(const std::string& fontPath, std::string_view text);

}  // namespace engine
