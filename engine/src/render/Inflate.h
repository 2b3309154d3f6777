#pragma once
// gzip (or zlib) streams inflated with a ceiling, so that a tiny hostile file cannot claim
// gigabytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

bool inflateBounded(const std::vector<std::uint8_t>& compressed, std::size_t limit,
                    std::vector<std::uint8_t>& out, std::string& error);

}  // namespace engine
