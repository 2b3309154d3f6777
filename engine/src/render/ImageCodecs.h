#pragma once
// The decoders behind decodeImage, each for bytes already known to carry its signature. Both
// read the picture's size first and refuse more than kMaxImageSide a side before allocating.
#include <string>
#include <vector>

#include "engine/Image.h"

namespace engine {

bool decodePng(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error);
// Checks a PNG up to its pixels (chunk layout, header, size budget) without decoding them.
bool readPngSize(const std::vector<std::uint8_t>& bytes, ImageSize& out, std::string& error);
bool decodeTiff(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error);

// The reason for a picture over the budget: "too large: W x H pixels (at most N x N)".
std::string tooLargeReason(std::uint64_t width, std::uint64_t height);

}  // namespace engine
