// PNG pictures decoded with libdeflate's inflate under a row reader of our own: the layout is
// read and checked first (chunks inside the file, header within the texture budget), then the
// rows are inflated in one go into a buffer of exactly the size the header gives, unfiltered and
// expanded to RGBA8 as libpng's expand, scale-16 and grey-to-RGB transforms would.
#include <libdeflate.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

#include "native/ImageCodecs.h"
#include "native/PngLayout.h"

namespace engine {

namespace {

// The pixels a pass covers: the first at (x0, y0), then every dx-th column and dy-th row.
struct Pass {
    std::uint32_t x0, y0, dx, dy;
};

constexpr Pass kWhole = {0, 0, 1, 1};
// Adam7's seven passes, in the order their rows follow each other in the inflated data.
constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

std::uint32_t passSide(std::uint32_t side, std::uint32_t start, std::uint32_t step) {
    // Rounds up, and the comparison keeps the unsigned subtraction from wrapping. With start 4 and
    // step 8, a side of 5 gives (5 - 4 + 7) / 8 = 1 and a side of 4 gives 0.
    return side > start ? (side - start + step - 1) / step : 0;
}

// The pixels of one pass (the whole picture when it is not interlaced).
struct PassShape {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::size_t rowBytes = 0;
    // Each row carries one filter byte in front. A pass without pixels has no rows in the data, so
    // not even filter bytes are counted.
    std::size_t bytes() const { return width && height ? height * (rowBytes + 1) : 0; }
};

PassShape shapeOf(const PngLayout& layout, const Pass& pass) {
    PassShape shape;
    shape.width = passSide(layout.width, pass.x0, pass.dx);
    shape.height = passSide(layout.height, pass.y0, pass.dy);
    shape.rowBytes = layout.rowBytes(shape.width);
    return shape;
}

// The exact inflated size, which also sizes the buffer. An 8-bit RGBA picture of 2×2 takes 2 × 9 =
// 18 bytes plain, but 5 + 5 + 9 = 19 interlaced, from passes 1, 6 and 7.
std::size_t filteredBytes(const PngLayout& layout) {
    if (!layout.interlaced) return shapeOf(layout, kWhole).bytes();
    std::size_t total = 0;
    for (const Pass& pass : kAdam7) total += shapeOf(layout, pass).bytes();
    return total;
}

// Picks whichever of left (a), above (b) and above-left (c) is nearest to a + b - c. Ties must go
// to a, then b, as the encoder assumed. For 10, 20 and 15 the estimate is 15, so c wins.
int paeth(int a, int b, int c) {
    const int pa = std::abs(b - c);
    const int pb = std::abs(a - c);
    const int pc = std::abs(a + b - 2 * c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes one row's filter. `out` is `in` or lies before it (rows packed down in place): each
// byte is read before anything is written over it. `prior` is the row above, unfiltered.
bool unfilterRow(int filter, const std::uint8_t* in, std::uint8_t* out, const std::uint8_t* prior,
                 std::size_t n, std::size_t bpp) {
    switch (filter) {
        // memmove, because the two ranges overlap when a row is packed down.
        case 0: std::memmove(out, in, n); return true;
        case 1:
            for (std::size_t i = 0; i < n; ++i)
                out[i] = std::uint8_t(in[i] + (i >= bpp ? out[i - bpp] : 0));
            return true;
        case 2:
            for (std::size_t i = 0; i < n; ++i) out[i] = std::uint8_t(in[i] + prior[i]);
            return true;
        case 3:
            // The sum is taken as int, so it is halved before anything is cut to 8 bits.
            for (std::size_t i = 0; i < n; ++i)
                out[i] = std::uint8_t(in[i] + ((i >= bpp ? out[i - bpp] : 0) + prior[i]) / 2);
            return true;
        case 4:
            // The first pixel has nothing to its left; with a and c zero the Paeth choice is
            // always the byte above.
            for (std::size_t i = 0; i < bpp && i < n; ++i) out[i] = std::uint8_t(in[i] + prior[i]);
            for (std::size_t i = bpp; i < n; ++i)
                out[i] = std::uint8_t(in[i] + paeth(out[i - bpp], prior[i], prior[i - bpp]));
            return true;
        default: return false;
    }
}

std::uint8_t scale16(const std::uint8_t* p) {
    // round(v × 255 / 65535), as libpng's scale-16 transform computes it
    int value = p[0];
    // The shift adds -1, 0 or 1 to the high byte. For 0x12FF: (255 - 18 + 128) × 65535 >> 24 is 1,
    // giving 19, where 4863 / 257 is 18.9. For 0xFF00 it is -1, giving 254.
    value += ((int(p[1]) - value + 128) * 65535) >> 24;
    return std::uint8_t(value);
}

// The n-th sample of a row at the layout's bit depth, as its raw value.
unsigned sampleAt(const std::uint8_t* row, std::size_t n, int depth) {
    if (depth == 8) return row[n];
    if (depth == 16) return unsigned(row[2 * n] << 8 | row[2 * n + 1]);
    // Small samples are packed from the highest bits down. At depth 2, sample 5 starts at bit 10:
    // byte 1, shifted right by 8 - 2 - 2 = 4. Samples never straddle bytes, as these depths divide
    // 8.
    const std::size_t bit = n * std::size_t(depth);
    const unsigned shift = 8 - unsigned(depth) - unsigned(bit % 8);
    return unsigned(row[bit / 8] >> shift) & ((1u << depth) - 1);
}

std::uint8_t to8Bits(const std::uint8_t* row, std::size_t n, unsigned value, int depth) {
    if (depth == 16) return scale16(row + 2 * n);
    // Indexed by depth, the factor that takes the largest sample to 255: 1 × 255, 3 × 85, 15 × 17,
    // 255 × 1. The zeros belong to depths that depthFits() refuses.
    static constexpr std::uint8_t kScale[] = {0, 255, 85, 0, 17, 0, 0, 0, 1};
    return std::uint8_t(value * kScale[depth]);
}

void putPixel(std::uint8_t* to, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    to[0] = r;
    to[1] = g;
    to[2] = b;
    to[3] = a;
}

void expandGrey(const PngLayout& layout, const std::uint8_t* row, std::uint32_t pixels,
                std::uint8_t* to) {
    const int depth = layout.bitDepth;
    for (std::uint32_t x = 0; x < pixels; ++x, to += 4) {
        const unsigned value = sampleAt(row, x, depth);
        const std::uint8_t grey = to8Bits(row, x, value, depth);
        // Compared before scaling: at 16 bits, several different values end up as the same 8-bit
        // grey, and only the exact one is transparent.
        const bool clear = layout.hasTransparentColour && value == layout.transparentColour[0];
        putPixel(to, grey, grey, grey, clear ? 0 : 255);
    }
}

void expandRgb(const PngLayout& layout, const std::uint8_t* row, std::uint32_t pixels,
               std::uint8_t* to) {
    const int depth = layout.bitDepth;
    for (std::uint32_t x = 0; x < pixels; ++x, to += 4) {
        const std::size_t n = 3 * std::size_t(x);
        const unsigned r = sampleAt(row, n, depth), g = sampleAt(row, n + 1, depth),
                       b = sampleAt(row, n + 2, depth);
        // All three raw samples must match; a pixel that shares only one or two of them stays
        // opaque.
        const bool clear = layout.hasTransparentColour && r == layout.transparentColour[0] &&
                           g == layout.transparentColour[1] && b == layout.transparentColour[2];
        putPixel(to, to8Bits(row, n, r, depth), to8Bits(row, n + 1, g, depth),
                 to8Bits(row, n + 2, b, depth), clear ? 0 : 255);
    }
}

void expandPalette(const PngLayout& layout, const std::uint8_t* row, std::uint32_t pixels,
                   std::uint8_t* to) {
    for (std::uint32_t x = 0; x < pixels; ++x, to += 4) {
        // An index has at most 8 bits, so it cannot leave the 256 entries, even when it lies
        // beyond the file's palette.
        const std::uint32_t rgba = layout.palette[sampleAt(row, x, layout.bitDepth)];
        std::memcpy(to, &rgba, 4);  // the palette holds R in its lowest byte
    }
}

void expandWithAlpha(const PngLayout& layout, const std::uint8_t* row, std::uint32_t pixels,
                     std::uint8_t* to) {
    const std::size_t channels = std::size_t(layout.channels());
    const int depth = layout.bitDepth;
    for (std::uint32_t x = 0; x < pixels; ++x, to += 4) {
        const std::size_t n = channels * x;
        auto channel = [&](std::size_t c) {
            return to8Bits(row, n + c, sampleAt(row, n + c, depth), depth);
        };
        // Two channels are grey and alpha, so the grey is repeated; otherwise there are four. No
        // transparent colour is looked up here, as readTransparency() stores one only for types 0
        // and 2.
        if (channels == 2)
            putPixel(to, channel(0), channel(0), channel(0), channel(1));
        else
            putPixel(to, channel(0), channel(1), channel(2), channel(3));
    }
}

// One unfiltered row as RGBA8.
void expandRow(const PngLayout& layout, const std::uint8_t* row, std::uint32_t pixels,
               std::uint8_t* to) {
    switch (layout.colourType) {
        case 0: expandGrey(layout, row, pixels, to); return;
        case 2: expandRgb(layout, row, pixels, to); return;
        case 3: expandPalette(layout, row, pixels, to); return;
        // Only types 4 and 6 are left, since the header check let no others through.
        default: expandWithAlpha(layout, row, pixels, to); return;
    }
}

std::size_t bytesPerPixel(const PngLayout& layout) {
    // Filters work on whole bytes, so pixels smaller than a byte use a distance of 1: 1-bit grey
    // gives 1 / 8 = 0, raised to 1. 16-bit RGB gives 48 / 8 = 6.
    return std::max<std::size_t>(1, std::size_t(layout.channels() * layout.bitDepth) / 8);
}

// Unfilters a pass in place and expands it into the picture; false on an unknown filter.
bool readPass(const PngLayout& layout, const Pass& pass, std::uint8_t* filtered, Image& out) {
    const PassShape shape = shapeOf(layout, pass);
    if (shape.bytes() == 0) return true;
    const std::size_t bpp = bytesPerPixel(layout);
    // The row above the first one counts as zeros, and each pass starts afresh with it.
    const std::vector<std::uint8_t> blank(shape.rowBytes, 0);
    // Stays empty when dx is 1, as for a whole picture and Adam7's last pass. Both start at column
    // 0, so their rows can be expanded straight into the picture.
    std::vector<std::uint8_t> spread(pass.dx > 1 ? std::size_t(shape.width) * 4 : 0);
    const std::uint8_t* prior = blank.data();
    const std::size_t stride = std::size_t(out.width) * 4;
    for (std::uint32_t y = 0; y < shape.height; ++y) {
        std::uint8_t* row = filtered + y * (shape.rowBytes + 1);
        if (!unfilterRow(row[0], row + 1, row + 1, prior, shape.rowBytes, bpp)) return false;
        // The next row's filter needs this row unfiltered but not yet expanded, so `prior` points
        // into the filtered buffer and not into the picture.
        prior = row + 1;
        std::uint8_t* target = out.rgba.data() + (pass.y0 + y * pass.dy) * stride;
        if (spread.empty()) {
            expandRow(layout, row + 1, shape.width, target);
            continue;
        }
        expandRow(layout, row + 1, shape.width, spread.data());
        // Scatters the pass's pixels to their columns: in the second pass, pixel 1 lands at 4 + 1
        // × 8 = 12.
        for (std::uint32_t x = 0; x < shape.width; ++x)
            std::memcpy(target + std::size_t(pass.x0 + x * pass.dx) * 4,
                        &spread[std::size_t(x) * 4], 4);
    }
    return true;
}

// 8-bit RGBA, not interlaced: the rows are inflated into the picture's own buffer and
// unfiltered down into place, without a second copy.
bool readRgbaInPlace(const PngLayout& layout, Image& out) {
    // Row y is read from y × (stride + 1) and written to y × stride, so writing never reaches a
    // row still to be read. At width 2 the stride is 8: row 1 has its filter byte at 9 and its
    // data from 10, and is written from 8. The rows must go top to bottom for this to hold.
    const std::size_t stride = std::size_t(layout.width) * 4;
    const std::uint8_t* prior = nullptr;
    const std::vector<std::uint8_t> blank(stride, 0);
    for (std::uint32_t y = 0; y < layout.height; ++y) {
        const std::uint8_t* row = out.rgba.data() + y * (stride + 1);
        std::uint8_t* target = out.rgba.data() + y * stride;
        if (!unfilterRow(row[0], row + 1, target, prior ? prior : blank.data(), stride, 4))
            return false;
        // The row above is taken from its packed place, because its original bytes have been
        // partly overwritten.
        prior = target;
    }
    // Cuts off the tail of one byte per row that the filter bytes had taken.
    out.rgba.resize(stride * layout.height);
    return true;
}

using Decompressor = std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)>;

// The IDAT chunks' bytes, checked, as one zlib stream.
bool gatherData(const std::vector<std::uint8_t>& bytes, const PngLayout& layout,
                std::vector<std::uint8_t>& joined, std::string& error) {
    std::size_t total = 0;
    // Every CRC is checked before anything is copied, and the lengths add up to a single
    // reservation.
    for (const PngSpan& span : layout.data) {
        if (!chunkIntact(bytes, span.offset, span.length)) {
            error = "IDAT: CRC error";
            return false;
        }
        total += span.length;
    }
    joined.reserve(total);
    // The compressed stream may be split between chunks at any byte, so the pieces are joined
    // before inflating.
    for (const PngSpan& span : layout.data)
        joined.insert(joined.end(), bytes.begin() + long(span.offset),
                      bytes.begin() + long(span.offset + span.length));
    return true;
}

bool inflateInto(const std::vector<std::uint8_t>& compressed, std::uint8_t* into, std::size_t size,
                 std::string& error) {
    const Decompressor inflater(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!inflater) {
        error = "cannot start the inflater";
        return false;
    }
    // With no place given for the actual size, libdeflate demands exactly `size` bytes: fewer is a
    // short output, more does not fit. After success the buffer is therefore completely filled.
    switch (libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), into,
                                       size, nullptr)) {
        case LIBDEFLATE_SUCCESS: return true;
        case LIBDEFLATE_SHORT_OUTPUT: error = "not enough image data"; return false;
        case LIBDEFLATE_INSUFFICIENT_SPACE: error = "too much image data"; return false;
        default: error = "damaged image data"; return false;
    }
}

bool readPixels(const std::vector<std::uint8_t>& bytes, const PngLayout& layout, Image& out,
                std::string& error) {
    std::vector<std::uint8_t> compressed;
    if (!gatherData(bytes, layout, compressed, error)) return false;
    out.width = int(layout.width);
    out.height = int(layout.height);
    // The sides were held to kMaxImageSide when the layout was read, which bounds this size before
    // anything is allocated from it.
    const std::size_t size = filteredBytes(layout);
    if (!layout.interlaced && layout.colourType == 6 && layout.bitDepth == 8) {
        // Larger than the final picture by one filter byte per row; readRgbaInPlace() trims it.
        out.rgba.resize(size);
        if (!inflateInto(compressed, out.rgba.data(), size, error)) return false;
        compressed = {};
        if (readRgbaInPlace(layout, out)) return true;
    } else {
        std::vector<std::uint8_t> filtered(size);
        if (!inflateInto(compressed, filtered.data(), size, error)) return false;
        compressed = {};
        // The picture is allocated only once the data has proved to inflate to the right size.
        out.rgba.resize(std::size_t(layout.width) * layout.height * 4);
        std::uint8_t* at = filtered.data();
        bool ok = true;
        // One loop serves both cases: a plain picture is a single pass over all pixels.
        for (const Pass& pass : layout.interlaced ? std::span<const Pass>(kAdam7)
                                                  : std::span<const Pass>(&kWhole, 1)) {
            ok = ok && readPass(layout, pass, at, out);
            // Passes lie back to back, so the position moves on by this pass's bytes, which is 0
            // for an empty one.
            at += shapeOf(layout, pass).bytes();
        }
        if (ok) return true;
    }
    // Only a filter number above 4 leads here; the other failures have returned with their own
    // reason.
    error = "bad row filter";
    return false;
}

}  // namespace

bool readPng(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error) {
    PngLayout layout;
    if (readPngLayout(bytes, layout, error) && readPixels(bytes, layout, out, error)) return true;
    // readPixels() may already have set the size and some pixels, so a failed read hands back an
    // empty image.
    out = Image{};
    return false;
}

bool readPngHeaderSize(const std::vector<std::uint8_t>& bytes, ImageSize& out, std::string& error) {
    PngLayout layout;
    // Checks the same layout as a full read, but IDAT checksums and compressed data are not looked
    // at, so a file that passes can still fail in readPng(). `out` is left alone on failure.
    if (!readPngLayout(bytes, layout, error)) return false;
    out = {int(layout.width), int(layout.height)};
    return true;
}

}  // namespace engine
