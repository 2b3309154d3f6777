/*
 * Walks the chunks of a PNG held in memory and fills a PngLayout from them. chunksFit() runs
 * first, and the indexing after it relies on that check instead of testing bounds again. The
 * header is read and validated next, then readChunk() takes each chunk up to IEND: palette and
 * transparency are stored, IDAT chunks only recorded as spans. chunkIntact() is shared with the
 * pixel reader, which checks those spans later.
 */
#include "native/PngLayout.h"

#include <libdeflate.h>

#include <cstring>

#include "engine/ImageCodec.h"

namespace engine {

namespace {

// Bit 5 of the first letter is its case: 'I' (0x49) has it clear and is critical, 't' (0x74) has
// it set and may be skipped.
bool isCritical(const std::uint8_t* type) { return (type[0] & 0x20) == 0; }

bool typeIs(const std::uint8_t* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

bool validType(const std::uint8_t* type) {
    for (int i = 0; i < 4; ++i) {
        const std::uint8_t c = type[i] | 0x20;
        if (c < 'a' || c > 'z') return false;
    }
    return true;
}

// Later code relies on this check: channels() indexes a table by colour type, and the sample
// readers handle only these depths.
bool depthFits(int colourType, int depth) {
    switch (colourType) {
        case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6: return depth == 8 || depth == 16;
        default: return false;
    }
}

// Success is judged by `error` still being empty, so it must come in empty.
bool readHeader(const std::uint8_t* p, std::size_t length, PngLayout& out, std::string& error) {
    if (length != 13) {
        error = "bad header: IHDR is not 13 bytes";
        return false;
    }
    out.width = bigEndian32(p);
    out.height = bigEndian32(p + 4);
    out.bitDepth = p[8];
    out.colourType = p[9];
    out.interlaced = p[12] == 1;
    if (out.width == 0 || out.height == 0)
        error = out.width == 0 ? "bad header: width is zero" : "bad header: height is zero";
    else if (out.width > std::uint32_t(kMaxImageSide) || out.height > std::uint32_t(kMaxImageSide))
        error = tooLargeReason(out.width, out.height);
    else if (!depthFits(out.colourType, out.bitDepth))
        error = "bad header: colour type " + std::to_string(out.colourType) + " at " +
                std::to_string(out.bitDepth) + " bits";
    else if (p[10] != 0 || p[11] != 0 || p[12] > 1)
        error = "bad header: unknown compression, filter or interlace method";
    return error.empty();
}

bool readPalette(const std::uint8_t* p, std::size_t length, PngLayout& out, std::string& error) {
    if (out.colourType != 3) return true;  // a suggestion for true-colour screens: not needed
    if (length == 0 || length % 3 != 0 || length > std::size_t{768}) {
        error = "bad palette";
        return false;
    }
    out.paletteSize = int(length / 3);
    // Packed with R in the lowest byte: 10 20 30 (hex) becomes 0xFF302010.
    for (int i = 0; i < out.paletteSize; ++i, p += 3)
        out.palette[std::size_t(i)] = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                      std::uint32_t(p[2]) << 16 | 0xFF000000u;
    return true;
}

// A transparency chunk that does not fit its picture is ignored, as other readers do.
void readTransparency(const std::uint8_t* p, std::size_t length, PngLayout& out) {
    // Alphas can only follow a palette already read. A list shorter than the palette leaves the
    // remaining entries opaque.
    if (out.colourType == 3 && out.paletteSize > 0 && length <= std::size_t(out.paletteSize)) {
        for (std::size_t i = 0; i < length; ++i)
            out.palette[i] = (out.palette[i] & 0x00FFFFFFu) | std::uint32_t(p[i]) << 24;
    } else if ((out.colourType == 0 && length == 2) || (out.colourType == 2 && length == 6)) {
        // Keeps only the bits a sample can have, 15 at depth 4, so that the value compares equal
        // to raw samples.
        const std::uint16_t mask = std::uint16_t((1u << out.bitDepth) - 1);
        for (std::size_t i = 0; i < length / 2; ++i)
            out.transparentColour[i] = std::uint16_t((p[2 * i] << 8 | p[2 * i + 1]) & mask);
        out.hasTransparentColour = true;
    }
}

// One chunk after the header. The IDAT chunks are only located: their CRCs are checked with the
// pixels.
bool readChunk(const std::vector<std::uint8_t>& bytes, std::size_t at, PngLayout& out,
               std::string& error) {
    const std::size_t length = bigEndian32(&bytes[at]);
    const std::uint8_t* type = &bytes[at + 4];
    const std::uint8_t* data = &bytes[at + 8];
    if (!validType(type)) {
        error = "bad chunk type";
        return false;
    }
    const bool isData = typeIs(type, "IDAT");
    if (isData) {
        // The next chunk starts right after the previous data and its 4-byte CRC: data at 41 with
        // length 100 must be followed by a chunk at 145.
        if (!out.data.empty() && out.data.back().offset + out.data.back().length + 4 != at) {
            error = "IDAT chunks are not consecutive";
            return false;
        }
        out.data.push_back({at + 8, length});
        return true;
    }
    if (typeIs(type, "IEND")) return true;
    const bool needed = typeIs(type, "PLTE") || typeIs(type, "tRNS");
    // Unknown ancillary chunks pass without a CRC check. A second IHDR also ends here, as a
    // critical chunk that is not expected.
    if (!needed) {
        if (!isCritical(type)) return true;
        error = "unknown critical chunk " + std::string(type, type + 4);
        return false;
    }
    if (!out.data.empty()) return true;  // after the pixels: too late to change them
    if (!chunkIntact(bytes, at + 8, length)) {
        if (!isCritical(type)) return true;
        error = std::string(type, type + 4) + ": CRC error";
        return false;
    }
    if (typeIs(type, "PLTE")) return readPalette(data, length, out, error);
    readTransparency(data, length, out);
    return true;
}

}  // namespace

bool chunkIntact(const std::vector<std::uint8_t>& bytes, std::size_t dataOffset,
                 std::size_t length) {
    // The CRC covers the type as well as the data, hence the start four bytes earlier; the stored
    // value follows the data.
    const std::uint32_t crc = libdeflate_crc32(0, &bytes[dataOffset - 4], length + 4);
    return crc == bigEndian32(&bytes[dataOffset + length]);
}

int PngLayout::channels() const {
    // Indexed by colour type, so it holds only for a type that depthFits() accepted; 1 and 5 do
    // not exist.
    static constexpr int kChannels[] = {1, 0, 3, 1, 2, 0, 4};
    return kChannels[colourType];
}

std::size_t PngLayout::rowBytes(std::uint32_t pixels) const {
    // Rounds up to whole bytes: 5 pixels of one 2-bit channel are 10 bits, so 2 bytes.
    return (std::size_t(pixels) * std::size_t(channels() * bitDepth) + 7) / 8;
}

bool readPngLayout(const std::vector<std::uint8_t>& bytes, PngLayout& out, std::string& error) {
    out = PngLayout{};
    if (!chunksFit(bytes)) {
        error = "truncated: a chunk runs past the end of the file";
        return false;
    }
    std::size_t at = kPngSignatureBytes;
    const std::size_t headerLength = bigEndian32(&bytes[at]);
    if (std::memcmp(&bytes[at + 4], "IHDR", 4) != 0) {
        error = "bad header: the file does not start with IHDR";
        return false;
    }
    // A header of another length goes on to readHeader(), which names the wrong length instead of
    // a CRC error.
    if (!chunkIntact(bytes, at + 8, headerLength) && headerLength == 13) {
        error = "IHDR: CRC error";
        return false;
    }
    if (!readHeader(&bytes[at + 8], headerLength, out, error)) return false;
    // Needs no bounds check: chunksFit() has followed the same steps and found an IEND.
    for (at += kPngChunkFrame + headerLength; std::memcmp(&bytes[at + 4], "IEND", 4) != 0;
         at += kPngChunkFrame + bigEndian32(&bytes[at]))
        if (!readChunk(bytes, at, out, error)) return false;
    if (out.colourType == 3 && out.paletteSize == 0)
        error = "missing palette";
    else if (out.data.empty())
        error = "missing image data";
    return error.empty();
}

}  // namespace engine
