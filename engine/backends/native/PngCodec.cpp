// PNG reading and writing with libpng, from and to memory. Reading never goes past the bytes it
// was given: a chunk that claims more than the file holds ends the decode with a reason.
#include <png.h>

#include <cstdio>
#include <cstring>

#include "native/ImageCodecs.h"

namespace engine {

namespace {

constexpr const char* kTruncated = "truncated: a chunk runs past the end of the file";

// No chunk of a picture of ours comes near this; a bigger one is skipped, never allocated.
constexpr png_alloc_size_t kMaxChunkBytes = 8u << 20;

// Filled by libpng's callbacks; no C++ object with a destructor lives across a longjmp.
struct PngStream {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t position = 0;
    std::vector<std::uint8_t>* output = nullptr;
    char error[192] = "";
    char warning[96] = "";  // the first one, which often says what the error is about
};

PngStream& streamOf(png_structp png) { return *static_cast<PngStream*>(png_get_error_ptr(png)); }

void onError(png_structp png, png_const_charp message) {
    PngStream& stream = streamOf(png);
    if (!stream.error[0] && stream.warning[0] && std::strncmp(message, "truncated", 9) != 0)
        std::snprintf(stream.error, sizeof stream.error, "%s (%s)", message, stream.warning);
    else if (!stream.error[0])
        std::snprintf(stream.error, sizeof stream.error, "%s", message);
    png_longjmp(png, 1);
}

// Damaged ancillary chunks are skipped and the picture still decodes: a warning is only told
// when an error follows.
void onWarning(png_structp png, png_const_charp message) {
    PngStream& stream = streamOf(png);
    if (!stream.warning[0]) std::snprintf(stream.warning, sizeof stream.warning, "%s", message);
}

void readBytes(png_structp png, png_bytep into, png_size_t count) {
    PngStream& stream = streamOf(png);
    if (count > stream.size - stream.position) png_error(png, kTruncated);
    std::memcpy(into, stream.data + stream.position, count);
    stream.position += count;
}

void writeBytes(png_structp png, png_bytep data, png_size_t count) {
    std::vector<std::uint8_t>& out = *streamOf(png).output;
    out.insert(out.end(), data, data + count);
}

void flushNothing(png_structp) {}

// Reads every chunk before the pixels; false for a picture over the budget. Called inside the
// caller's setjmp.
bool readHeader(png_structp png, png_infop info, png_uint_32& width, png_uint_32& height) {
    png_set_read_fn(png, nullptr, readBytes);
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);  // the budget below says why
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    if (width <= png_uint_32(kMaxImageSide) && height <= png_uint_32(kMaxImageSide)) return true;
    std::snprintf(streamOf(png).error, sizeof streamOf(png).error, "%s",
                  tooLargeReason(width, height).c_str());
    return false;
}

bool readSize(png_structp png, png_infop info, ImageSize& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_uint_32 width = 0, height = 0;
    if (!readHeader(png, info, width, height)) return false;
    out = {int(width), int(height)};
    return true;
}

// Header first: the size is checked before the one buffer the pixels go to is allocated.
bool readPicture(png_structp png, png_infop info, Image& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_uint_32 width = 0, height = 0;
    if (!readHeader(png, info, width, height)) return false;
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::size_t stride = std::size_t(width) * 4;
    if (png_get_rowbytes(png, info) != stride) png_error(png, "unexpected pixel layout");
    out.rgba.resize(stride * height);
    out.width = int(width);
    out.height = int(height);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, out.rgba.data() + stride * y, nullptr);
    return true;
}

bool writePicture(png_structp png, png_infop info, const Image& image) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, nullptr, writeBytes, flushNothing);
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Screenshots and the shared picture: writing quickly matters more than size. One filter for
    // every row instead of trying all five, and light compression, make files about half as
    // large again and the headless playthrough with its shots 1.6 times as fast.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    png_set_filler(png, 0, PNG_FILLER_AFTER);  // the rows are RGBA; the fourth byte is dropped
    const std::size_t stride = std::size_t(image.width) * 4;
    for (int y = 0; y < image.height; ++y) png_write_row(png, image.rgba.data() + stride * y);
    png_write_end(png, nullptr);
    return true;
}

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Every chunk up to IEND must lie inside the file. libpng would otherwise allocate (and clear)
// what a damaged ancillary chunk claims before finding that the bytes are not there.
bool chunksFit(const std::vector<std::uint8_t>& bytes) {
    std::size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const std::size_t length = bigEndian32(&bytes[at]);
        if (length > bytes.size() - at - 12) return false;
        if (std::memcmp(&bytes[at + 4], "IEND", 4) == 0) return true;
        at += 12 + length;
    }
    return false;
}

// Runs `read(png, info)` on a decoder over the bytes, once every chunk is known to fit.
template <class Read>
bool withPngReader(const std::vector<std::uint8_t>& bytes, std::string& error, Read read) {
    if (!chunksFit(bytes)) {
        error = kTruncated;
        return false;
    }
    PngStream stream;
    stream.data = bytes.data();
    stream.size = bytes.size();
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &stream, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool ok = info && read(png, info);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) error = stream.error[0] ? stream.error : "cannot start the PNG decoder";
    return ok;
}

}  // namespace

bool decodePng(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error) {
    return withPngReader(
        bytes, error, [&](png_structp png, png_infop info) { return readPicture(png, info, out); });
}

bool readPngSize(const std::vector<std::uint8_t>& bytes, ImageSize& out, std::string& error) {
    return withPngReader(bytes, error,
                         [&](png_structp png, png_infop info) { return readSize(png, info, out); });
}

bool writePngRgb(const Image& image, std::vector<std::uint8_t>& out, std::string& error) {
    if (image.empty() ||
        image.rgba.size() < std::size_t(image.width) * std::size_t(image.height) * 4) {
        error = "empty image";
        return false;
    }
    out.clear();
    PngStream stream;
    stream.output = &out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &stream, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool ok = info && writePicture(png, info, image);
    png_destroy_write_struct(&png, &info);
    if (!ok) error = stream.error[0] ? stream.error : "cannot start the PNG encoder";
    return ok;
}

}  // namespace engine
