#pragma once
// Pictures of one colour whose alpha alone varies (shadows, dimmers, glows) are kept as their
// alpha plane and that colour: a quarter of the texture memory, drawn the same.
#include <cstdint>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Image.h"

namespace engine {

// True with the plane and the colour when every pixel has the same red, green and blue
// (transparent ones too: filtering blends their colour in).
bool alphaPlaneOf(const Image& image, std::vector<std::uint8_t>& alpha, Color3B& colour);

}  // namespace engine
