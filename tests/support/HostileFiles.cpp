/*
 * Puts together image, font and property list bytes in memory, field by field, so that a header
 * can claim something the data does not bear out while the rest of the file stays well formed. The
 * small helpers write integers, PNG chunks, zlib streams and TIFF entries, and the public
 * functions join their results into whole files. The second half measures time: one real decode
 * serves as the yardstick, and a detached thread with a deadline catches work that does not end.
 */
#include "HostileFiles.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "native/ImageCodecs.h"

namespace testing_support {

namespace {

// Most significant byte first, as PNG stores its numbers: 0x7FFFFFF0 becomes 7F FF FF F0.
std::string bigEndian(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// Least significant byte first, as TIFF "II" files and BMP store theirs; 54 in four bytes is 36 00
// 00 00. Bits above the asked width are dropped.
std::string littleEndian(std::uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += char(v >> (8 * i));
    return out;
}

// The length field is written from `claimed`, apart from the real size, while the CRC covers the
// type and data actually there. A false length is then the chunk's only defect, and a reader
// cannot turn it down for a bad checksum alone.
std::string chunk(const std::string& type, const std::string& data, std::uint32_t claimed) {
    const std::string body = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()));
    return bigEndian(claimed) + body + bigEndian(std::uint32_t(crc));
}
std::string chunk(const std::string& type, const std::string& data) {
    return chunk(type, data, std::uint32_t(data.size()));
}

const std::string kSignature = "\x89PNG\r\n\x1a\n";

std::string header(unsigned width, unsigned height) {
    // The explicit length keeps the zero bytes, which would otherwise end the literal: 8 bits a
    // channel, colour type 6 (RGBA), then the standard compression and filter methods and no
    // interlacing.
    return chunk("IHDR", bigEndian(width) + bigEndian(height) + std::string("\x08\x06\0\0\0", 5));
}

std::string compressed(const std::string& raw) {
    // compressBound gives the worst case; compress then stores the real length in `size`, and the
    // string is cut to it.
    uLongf size = compressBound(uLong(raw.size()));
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size,
             reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()));
    out.resize(size);
    return out;
}

std::string whiteRows(int width, int height) {
    std::string rows;
    // Each PNG row starts with its filter byte, 0 for none, so 2 × 2 pixels make 2 * (1 + 8) = 18
    // bytes.
    for (int y = 0; y < height; ++y) rows += '\0' + std::string(std::size_t(width) * 4, '\xff');
    return rows;
}

std::string base64(const std::string& bytes) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Three bytes fill 24 bits, read out as four groups of six. Missing bytes at the end count
        // as zero and their characters become '=': "hi" gives "aGk=".
        std::uint32_t n = std::uint8_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= std::uint8_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= std::uint8_t(bytes[i + 2]);
        out += abc[n >> 18 & 63];
        out += abc[n >> 12 & 63];
        out += i + 1 < bytes.size() ? abc[n >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? abc[n & 63] : '=';
    }
    return out;
}

// One IFD entry: tag, type (3 short, 4 long), count 1, value.
std::string tiffEntry(std::uint16_t tag, std::uint16_t type, std::uint32_t value) {
    // A short occupies the first two bytes of the value field; in little endian that is where the
    // low half of a long lies, so one form serves both types.
    return littleEndian(tag, 2) + littleEndian(type, 2) + littleEndian(1, 4) +
           littleEndian(value, 4);
}

// Grey pixels of `width` × `height`, with a header that may claim another size.
std::string tiff(unsigned width, unsigned height, unsigned claimedW, unsigned claimedH) {
    // The pixels follow the 8-byte header and the directory follows them: with 2 × 2 pixels it
    // starts at 12. Offset and byte count in the entries stay true whatever size is claimed, and
    // the entries must remain in ascending tag order.
    const std::uint32_t pixels = width * height;
    const std::uint32_t ifd = 8 + pixels;
    std::string out = "II*" + std::string(1, '\0') + littleEndian(ifd, 4);
    out += std::string(pixels, '\x80');
    const std::string entries[] = {
        tiffEntry(256, 4, claimedW), tiffEntry(257, 4, claimedH), tiffEntry(258, 3, 8),
        tiffEntry(259, 3, 1),        tiffEntry(262, 3, 1),        tiffEntry(273, 4, 8),
        tiffEntry(277, 3, 1),        tiffEntry(278, 4, claimedH), tiffEntry(279, 4, pixels),
    };
    out += littleEndian(std::size(entries), 2);
    for (const std::string& e : entries) out += e;
    // A next-directory offset of zero ends the chain.
    return out + littleEndian(0, 4);
}

}  // namespace

std::string pngFile(int width, int height) {
    return kSignature + header(unsigned(width), unsigned(height)) +
           chunk("IDAT", compressed(whiteRows(width, height))) + chunk("IEND", "");
}

std::string pngWithChunkPastTheEnd() {
    // The text is 7 + 1 + 2 = 10 bytes with its inner zero, hence the explicit length.
    return kSignature + header(2, 2) + chunk("tEXt", std::string("Comment\0hi", 10), 0x7FFFFFF0u) +
           chunk("IDAT", compressed(whiteRows(2, 2))) + chunk("IEND", "");
}

std::string pngClaiming(unsigned width, unsigned height) {
    // The stream is valid zlib but inflates to 64 bytes whatever the header says; a claim of 4 × 4
    // already needs 4 * 17 = 68.
    return kSignature + header(width, height) + chunk("IDAT", compressed(std::string(64, '\0'))) +
           chunk("IEND", "");
}

std::string tiffFile(unsigned width, unsigned height) { return tiff(width, height, width, height); }

std::string tiffClaiming(unsigned width, unsigned height) { return tiff(2, 2, width, height); }

std::string bmpClaiming(int width, int height) {
    // The file header takes 14 bytes and the info header 40, so 54 is both the file's size and the
    // offset where pixels would begin.
    return "BM" + littleEndian(54, 4) + littleEndian(0, 4) + littleEndian(54, 4) +
           littleEndian(40, 4) + littleEndian(std::uint32_t(width), 4) +
           littleEndian(std::uint32_t(height), 4) + littleEndian(1, 2) + littleEndian(24, 2) +
           std::string(24, '\0');
}

std::string fontWithoutOutlines(std::string font) {
    // Reads a big-endian number, as font files store them; at() throws if the font ends before it.
    auto number = [&](std::size_t at, int bytes) {
        std::uint32_t v = 0;
        for (int i = 0; i < bytes; ++i) v = v << 8 | std::uint8_t(font.at(at + std::size_t(i)));
        return std::size_t(v);
    };
    // The table directory: a count at 4, then 16 bytes a table (tag, checksum, offset, length).
    for (std::size_t i = 0, tables = number(4, 2); i < tables; ++i) {
        // The second table's entry starts at 12 + 16 = 28, with its offset at 36 and its length at
        // 40. Only table contents are zeroed; the directory and its checksums stay as they were.
        const std::size_t entry = 12 + 16 * i;
        const std::string tag = font.substr(entry, 4);
        if (tag == "glyf" || tag == "CFF ")
            std::fill_n(font.begin() + long(number(entry + 8, 4)), number(entry + 12, 4), '\0');
    }
    return font;
}

std::string particlesEmbedding(const std::string& image) {
    // Base64 uses no character that XML would need escaped, so the image goes in as plain text.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
           "<key>maxParticles</key><integer>10</integer>\n"
           "<key>particleLifespan</key><real>1</real>\n"
           "<key>duration</key><real>-1</real>\n"
           "<key>emitterType</key><integer>0</integer>\n"
           "<key>textureImageData</key><string>" +
           base64(image) + "</string>\n</dict>\n</plist>\n";
}

double secondsOf(const std::function<void()>& work) {
    // A steady clock is not moved by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

namespace {

// libpng hands over its output piece by piece; the io pointer is the vector given to
// png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, png_size_t count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

// An RGBA PNG as libpng writes one by default (adaptive row filters, zlib's default level), as
// the SVG renderer wrote the pack's pictures before they were made as small as they go.
std::vector<std::uint8_t> defaultRgbaPng(const engine::Image& image) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, where both structs are freed and an empty result
    // stands for failure.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, image.rgba.data() + std::size_t(y) * std::size_t(image.width) * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace

double packDecodeSeconds() {
    // The pack stores BLACKPART.png as a palette, which decodes several times faster: the
    // yardstick is its pixels in full colour, read by libpng as the game once read them, so that
    // a faster reader of ours does not make the yardstick shorter.
    std::vector<std::uint8_t> bytes;
    engine::FileUtils::readFile(WENDLOW_BINARY_DIR "/assets/BLACKPART.png", bytes);
    engine::Image image;
    std::string error;
    engine::decodeImage(bytes, image, error);
    const std::vector<std::uint8_t> fullColour = defaultRgbaPng(image);
    // The fastest run is the one least disturbed by other load on the machine.
    double best = 1e9;
    for (int i = 0; i < 3; ++i)
        best = std::min(best, secondsOf([&] { engine::decodePng(fullColour, image, error); }));
    return best;
}

bool finishesWithin(double limit, std::function<void()> work) {
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
    };
    // Held by both sides, because after a timeout the detached thread still runs and will lock the
    // mutex when this function has long returned. For the same reason `work` must own whatever it
    // uses beyond the deadline, and it must not throw, since an exception leaving a thread ends
    // the program.
    auto shared = std::make_shared<Shared>();
    std::thread([shared, work = std::move(work)] {
        work();
        std::lock_guard lock(shared->mutex);
        shared->finished = true;
        shared->done.notify_all();
    }).detach();
    std::unique_lock lock(shared->mutex);
    // The predicate is tested before sleeping, so work that ended before the wait began is not
    // missed.
    return shared->done.wait_for(lock, std::chrono::duration<double>(limit),
                                 [&] { return shared->finished; });
}

}  // namespace testing_support
