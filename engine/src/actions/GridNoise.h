#pragma once
// Repeatable noise for the shaking effects: the same inputs give the same value, so corners
// shared by tiles shake together and headless runs repeat exactly.
#include <cstdint>

namespace engine {

// A value in [-1, 1].
inline float gridNoise(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::uint32_t h = a * 73856093u ^ b * 19349663u ^ c * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return float(h & 0xffffu) / 32767.5f - 1.0f;
}

}  // namespace engine
