#pragma once
// The chunk frame of a PNG file, shared by both readers: libpng's (the browser build's) and ours.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

constexpr std::size_t kPngSignatureBytes = 8;
constexpr std::size_t kPngChunkFrame = 12;  // length, type, CRC

std::uint32_t bigEndian32(const std::uint8_t* p);

// Every chunk up to IEND lies inside the file.
bool chunksFit(const std::vector<std::uint8_t>& bytes);

}  // namespace engine
