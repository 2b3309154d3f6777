#pragma once
// libpng's and libtiff's sides of the picture codec, each for bytes already known to carry its
// signature.
#include <string>
#include <vector>

#include "engine/ImageCodec.h"

namespace engine {

bool decodePng(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error);
// Checks a PNG up to its pixels (chunk layout, header, size budget) without decoding them.
bool readPngSize(const std::vector<std::uint8_t>& bytes, ImageSize& out, std::string& error);
bool decodeTiff(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error);
bool writePngRgb(const Image& image, std::vector<std::uint8_t>& out, std::string& error);

}  // namespace engine
