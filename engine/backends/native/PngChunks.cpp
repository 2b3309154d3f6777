/*
 * Reads big-endian numbers and walks a PNG's chunk frames without looking at their contents.
 */
#include "native/PngChunks.h"

#include <cstring>

namespace engine {

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

bool chunksFit(const std::vector<std::uint8_t>& bytes) {
    std::size_t at = kPngSignatureBytes;
    while (at + kPngChunkFrame <= bytes.size()) {
        const std::size_t length = bigEndian32(&bytes[at]);
        // The loop condition keeps this subtraction from wrapping, and no sum with the claimed
        // length can overflow.
        if (length > bytes.size() - at - kPngChunkFrame) return false;
        if (std::memcmp(&bytes[at + 4], "IEND", 4) == 0) return true;
        at += kPngChunkFrame + length;
    }
    return false;
}

}  // namespace engine
