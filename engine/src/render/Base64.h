#pragma once
// Base64 as it appears inside XML: whitespace between characters is skipped, anything else that
// is not of the alphabet makes the text invalid.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

bool decodeBase64(std::string_view text, std::vector<std::uint8_t>& out);

}  // namespace engine
