// Our PNG reader gives, pixel for pixel, what libpng's reader gives with the transforms we used
// it with: every colour type and bit depth, interlaced or not, with transparency, and every
// picture of the pack.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string_view>

#include "engine/FileUtils.h"
#include "native/ImageCodecs.h"

using namespace engine;

namespace {

// Writes random images through libpng into a byte vector, one for each listed mix of colour type,
// depth, interlacing and transparency, and has two decoders read the same bytes. The same
// comparison runs over the PNG files in the build's asset directory. For damage, copies of one
// good file are altered in their image data and given to readPng alone. Seeds are fixed, so a
// failing picture can be made again.
struct Variant {
    int colourType;
    int bitDepth;
    bool interlaced;
    bool transparency;
};

// libpng calls this many times for one file, each time with the next piece, so the bytes must be
// appended. The io pointer is the vector given to png_set_write_fn.
void appendTo(png_structp png, png_bytep data, png_size_t count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

// Random rows of the variant, 37 × 23 so that every Adam7 pass has a ragged edge.
std::vector<std::uint8_t> randomPng(const Variant& v, std::uint32_t seed) {
    constexpr int kWidth = 37, kHeight = 23;
    std::mt19937 random(seed);
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point. The write structures are freed here
    // and an empty vector stands for failure, which the comparison then shows as a failed decode.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, appendTo, nullptr);
    png_set_IHDR(png, info, kWidth, kHeight, v.bitDepth, v.colourType,
                 v.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Depth 4 gives 16 palette entries. Depth 16 is held to 256, the most a PNG palette can have.
    const int entries = 1 << std::min(v.bitDepth, 8);
    std::vector<png_color> palette(static_cast<std::size_t>(entries));
    for (png_color& c : palette) c = {png_byte(random()), png_byte(random()), png_byte(random())};
    if (v.colourType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette.data(), entries);
    // Only the first half of the palette gets an alpha value. Entries beyond the list count as
    // opaque, so both kinds occur in one picture.
    std::vector<png_byte> alphas(std::size_t(entries) / 2);
    for (png_byte& a : alphas) a = png_byte(random());
    // A quarter of the bytes are 0, so the transparent colour 0 is met.
    std::vector<std::uint8_t> rows(std::size_t(kHeight) * kWidth * 8);
    for (std::uint8_t& b : rows) b = std::uint8_t(random() % 4 == 0 ? 0 : random());
    png_color_16 clear{};
    if (v.transparency) png_set_tRNS(png, info, alphas.data(), int(alphas.size()), &clear);
    png_write_info(png, info);
    // 37 pixels take 5 bytes at one bit of grey and 296 at 16-bit RGBA. The latter is the 8 bytes
    // per pixel the buffer was sized for, so no variant reads past it.
    const std::size_t stride = png_get_rowbytes(png, info);
    std::vector<png_bytep> pointers;
    pointers.reserve(kHeight);
    for (int y = 0; y < kHeight; ++y) pointers.push_back(rows.data() + std::size_t(y) * stride);
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

void expectSamePixels(const std::vector<std::uint8_t>& bytes, const std::string& what) {
    Image ours, theirs;
    std::string ourError, theirError;
    // The reference decodes first, so a picture that is itself unusable is told apart from one
    // that just our reader refuses. A failed assertion leaves this helper only, and the caller
    // goes on to its next picture.
    ASSERT_TRUE(decodePng(bytes, theirs, theirError)) << what << ": " << theirError;
    ASSERT_TRUE(readPng(bytes, ours, ourError)) << what << ": " << ourError;
    EXPECT_EQ(ours.width, theirs.width) << what;
    EXPECT_EQ(ours.height, theirs.height) << what;
    // Compared as a plain truth value, so a mismatch does not print whole pixel buffers.
    EXPECT_TRUE(ours.rgba == theirs.rgba) << what;
}

TEST(PngReaderTest, EveryColourTypeAndDepthReadsAsLibpngReadsIt) {
    const Variant variants[] = {
        {PNG_COLOR_TYPE_GRAY, 1, false, false},        {PNG_COLOR_TYPE_GRAY, 2, true, true},
        {PNG_COLOR_TYPE_GRAY, 4, false, true},         {PNG_COLOR_TYPE_GRAY, 8, true, true},
        {PNG_COLOR_TYPE_GRAY, 16, false, true},        {PNG_COLOR_TYPE_RGB, 8, false, true},
        {PNG_COLOR_TYPE_RGB, 16, true, true},          {PNG_COLOR_TYPE_PALETTE, 1, true, true},
        {PNG_COLOR_TYPE_PALETTE, 2, false, false},     {PNG_COLOR_TYPE_PALETTE, 4, true, true},
        {PNG_COLOR_TYPE_PALETTE, 8, false, true},      {PNG_COLOR_TYPE_GRAY_ALPHA, 8, true, false},
        {PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, false}, {PNG_COLOR_TYPE_RGBA, 8, false, false},
        {PNG_COLOR_TYPE_RGBA, 8, true, false},         {PNG_COLOR_TYPE_RGBA, 16, false, false},
    };
    std::uint32_t seed = 1;
    for (const Variant& v : variants) {
        const std::string what =
            "type " + std::to_string(v.colourType) + ", " + std::to_string(v.bitDepth) + " bits" +
            (v.interlaced ? ", interlaced" : "") + (v.transparency ? ", tRNS" : "");
        // Each variant gets its own seed from its place in the list, so inserting one changes the
        // random content of those after it.
        expectSamePixels(randomPng(v, seed++), what);
    }
}

TEST(PngReaderTest, EveryPictureOfThePackReadsAsLibpngReadsIt) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(WENDLOW_BINARY_DIR "/assets")) {
        if (entry.path().extension() != ".png") continue;
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(FileUtils::readFile(entry.path().string(), bytes));
        expectSamePixels(bytes, entry.path().filename().string());
        ++pictures;
    }
    // An empty directory would pass the loop without comparing anything; this count rules that
    // out.
    EXPECT_GT(pictures, 200);
}

// Damage the layout check cannot see is found in the pixels, with a reason and nothing kept.
TEST(PngReaderTest, DamagedRowsAreRefusedWithAReason) {
    const std::vector<std::uint8_t> good = randomPng({PNG_COLOR_TYPE_RGBA, 8, false, false}, 7);
    auto withIdat = [&](auto change) {
        std::vector<std::uint8_t> bytes = good;
        const std::string_view tag = "IDAT";
        // The index points at the first letter of the tag. The chunk's length is in the four bytes
        // before it and its data starts four bytes after.
        const std::size_t idat = std::size_t(
            std::search(bytes.begin(), bytes.end(), tag.begin(), tag.end()) - bytes.begin());
        change(bytes, idat);
        return bytes;
    };
    const auto fixCrc = [](std::vector<std::uint8_t>& bytes, std::size_t idat) {
        // The length is stored with its highest byte first: bytes 0, 0, 1, 2 mean 258.
        const std::size_t length = std::size_t(bytes[idat - 4]) << 24 |
                                   std::size_t(bytes[idat - 3]) << 16 |
                                   std::size_t(bytes[idat - 2]) << 8 | bytes[idat - 1];
        // A chunk's CRC covers the four tag bytes and the data but not the length field, hence
        // length + 4 from the tag on.
        const uLong crc = crc32(0, &bytes[idat], uInt(length + 4));
        for (int i = 0; i < 4; ++i)
            bytes[idat + 4 + length + std::size_t(i)] = std::uint8_t(crc >> (24 - 8 * i));
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"a flipped byte", withIdat([](auto& b, std::size_t at) { b.at(at + 20) ^= 0x5A; }),
         "IDAT: CRC error"},
        {"a flipped byte under a fresh CRC", withIdat([&](auto& b, std::size_t at) {
             // Offset 4 is where the data starts, and the zlib header takes two bytes, so this
             // changes the first byte of the compressed stream. With the CRC made to match again,
             // the damage can only show while inflating or unfiltering.
             b.at(at + 6) ^= 0x5A;
             fixCrc(b, at);
         }),
         "damaged image data"},
    };
    for (const Case& c : cases) {
        Image image;
        std::string error;
        EXPECT_FALSE(readPng(c.bytes, image, error)) << c.what;
        // The whole message is compared here, so rewording either error in the reader means
        // changing this table too.
        EXPECT_EQ(error, c.reason) << c.what;
        EXPECT_TRUE(image.rgba.empty()) << c.what;
    }
}

}  // namespace
