#pragma once
// The first bytes that tell the image formats the game reads apart.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine {

inline bool startsWith(const std::vector<std::uint8_t>& bytes,
                       std::initializer_list<std::uint8_t> magic) {
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

inline bool isPng(const std::vector<std::uint8_t>& bytes) {
    return startsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
}

inline bool isTiff(const std::vector<std::uint8_t>& bytes) {
    return startsWith(bytes, {'I', 'I', 42, 0}) || startsWith(bytes, {'M', 'M', 0, 42});
}

}  // namespace engine
