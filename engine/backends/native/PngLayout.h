#pragma once
// The chunks of a PNG file as far as its pixels need them: the header, the palette, the
// transparent colour or palette alphas, and where the compressed rows lie. Reading them never
// goes past the bytes given and allocates nothing for what a chunk claims.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "native/PngChunks.h"

namespace engine {

struct PngSpan {
    std::size_t offset = 0;  // of the chunk's data in the file
    std::size_t length = 0;
};

struct PngLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 0;
    int colourType = 0;
    bool interlaced = false;
    // Palette pictures: every index as RGBA (indices the palette leaves out are opaque black).
    std::array<std::uint32_t, 256> palette{};
    int paletteSize = 0;
    // Grey or RGB pictures: the sample values that are transparent, at the file's bit depth.
    bool hasTransparentColour = false;
    std::array<std::uint16_t, 3> transparentColour{};
    std::vector<PngSpan> data;  // the IDAT chunks, in order

    int channels() const;
    // Bytes of one row of `pixels` pixels, without its filter byte.
    std::size_t rowBytes(std::uint32_t pixels) const;
};

// Reads the chunks up to the pixels (every IDAT is located, none is read): false with a reason
// for a damaged or over-budget file.
bool readPngLayout(const std::vector<std::uint8_t>& bytes, PngLayout& out, std::string& error);

// The chunk's stored CRC matches its type and data.
bool chunkIntact(const std::vector<std::uint8_t>& bytes, std::size_t dataOffset,
                 std::size_t length);

}  // namespace engine
