// Pictures whose headers lie: each is refused from its first bytes with the reason, sooner than
// a real picture of the pack decodes, logged once by name, and the game goes on.
#include <gtest/gtest.h>

#include <fstream>

#include "HeadlessFixture.h"
#include "HostileFiles.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/ParticleDescription.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

using namespace engine;
using namespace testing_support;

namespace {

// The string serves as a plain byte container; copying by its iterators keeps zero bytes inside
// the file.
std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// The other fields mean something only when `finished` is true.
struct Decoded {
    bool finished = false;
    bool ok = false;
    double seconds = 0;
    std::string error;
    Image image;
};

// Decodes on a thread of its own so that a decode that never ends fails the test, not CI.
Decoded decodeBounded(const std::string& file, ImageFormats formats, double limit) {
    // Bytes and result are shared with the decoding thread. If the time runs out, that thread may
    // still be working after this function returns, so it must not refer to locals here; for the
    // same reason a fresh Decoded is returned then, not the one it may still write to.
    auto result = std::make_shared<Decoded>();
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(bytesOf(file));
    result->finished = finishesWithin(limit, [result, bytes, formats] {
        result->seconds = secondsOf(
            [&] { result->ok = decodeImage(*bytes, result->image, result->error, formats); });
    });
    return result->finished ? *result : Decoded{};
}

TEST(HostileImageTest, EachIsRefusedWithItsReasonSoonerThanARealPictureDecodes) {
    // The yardstick is measured on the machine running the test, so the time limits follow its
    // speed.
    const double yardstick = packDecodeSeconds();
    struct Case {
        const char* what;
        std::string file;
        ImageFormats formats;
        const char* reason;
    };
    // The reasons also fix the order of the checks: the BMP is refused for its type although its
    // size is too large as well, while a TIFF gets as far as the size check only where PngOrTiff
    // allows it. Width 4097 is the first one beyond the limit.
    const Case cases[] = {
        {"a text chunk claiming 2 GB in a 100-byte file", pngWithChunkPastTheEnd(),
         ImageFormats::Png, "truncated: a chunk runs past the end of the file"},
        {"a plainly truncated picture", pngFile(64, 64).substr(0, 70), ImageFormats::Png,
         "truncated: a chunk runs past the end of the file"},
        {"a 16000 x 16000 picture", pngClaiming(16000, 16000), ImageFormats::Png,
         "too large: 16000 x 16000 pixels (at most 4096 x 4096)"},
        {"one pixel wider than a texture", pngClaiming(4097, 1), ImageFormats::Png,
         "too large: 4097 x 1 pixels (at most 4096 x 4096)"},
        {"a BMP claiming 30000 x 30000 under a PNG name", bmpClaiming(30000, 30000),
         ImageFormats::Png, "not a PNG file"},
        {"a TIFF as an image file", tiffFile(2, 2), ImageFormats::Png, "not a PNG file"},
        {"an embedded TIFF claiming 20000 x 20000", tiffClaiming(20000, 20000),
         ImageFormats::PngOrTiff, "too large: 20000 x 20000 pixels (at most 4096 x 4096)"},
        {"an embedded GIF", "GIF89a\x10\x27\x10\x27", ImageFormats::PngOrTiff,
         "neither PNG nor TIFF"},
        {"an empty file", "", ImageFormats::Png, "empty file"},
        {"a header of zero width", pngClaiming(0, 4), ImageFormats::Png,
         "bad header: width is zero"},
    };
    for (const Case& c : cases) {
        // This limit only catches a decode that hangs: a yardstick of 0.02 s gives 50 * 0.02 + 1 =
        // 2 s. The strict comparison with the yardstick itself comes last.
        const Decoded d = decodeBounded(c.file, c.formats, 50 * yardstick + 1);
        ASSERT_TRUE(d.finished) << c.what << ": the decode never ended";
        EXPECT_FALSE(d.ok) << c.what;
        EXPECT_EQ(d.error, c.reason) << c.what;
        EXPECT_TRUE(d.image.empty() && d.image.rgba.empty()) << c.what;
        EXPECT_LT(d.seconds, yardstick)
            << c.what << ": " << d.seconds << " s against " << yardstick << " s for BLACKPART.png";
    }
}

TEST(HostileImageTest, PicturesTheGameUsesStillDecode) {
    const double limit = 50 * packDecodeSeconds() + 1;
    // The widest picture allowed, the counterpart of the refused 4097. Its pixels take 4096 * 2 *
    // 4 = 32768 bytes.
    Decoded d = decodeBounded(pngFile(4096, 2), ImageFormats::Png, limit);
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.image.width, 4096);
    EXPECT_EQ(d.image.rgba.size(), 4096u * 2 * 4);
    d = decodeBounded(tiffFile(3, 2), ImageFormats::PngOrTiff, limit);
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.image.width, 3);
    EXPECT_EQ(d.image.height, 2);
    EXPECT_EQ(d.image.rgba[0], 0x80);
    EXPECT_EQ(d.image.rgba[3], 0xff);
}

class HostileImageGameTest : public HeadlessFixture {
protected:
    void writeAsset(const std::string& name, const std::string& bytes) {
        std::ofstream((assetDir() / name).string(), std::ios::binary) << bytes;
    }
};

TEST_F(HostileImageGameTest, AnImageIsLoggedOnceByNameWithItsReasonAndTheGameGoesOn) {
    writeAsset("hang.png", pngWithChunkPastTheEnd());
    writeAsset("bomb.png", pngClaiming(16000, 16000));
    writeAsset("fine.png", pngFile(8, 8));
    LogCapture log;
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    // Each bad picture is asked for three times. All six attempts together must take less time
    // than one real decode, and the repeats must add nothing to the log.
    const double seconds = secondsOf([&] {
        for (int i = 0; i < 3; ++i) {
            scene->addChild(Sprite::create("hang.png"));
            scene->addChild(Sprite::create("bomb.png"));
        }
    });
    EXPECT_LT(seconds, packDecodeSeconds());
    Sprite* fine = Sprite::create("fine.png");
    scene->addChild(fine);
    frames(2);
    EXPECT_NE(fine->texture(), nullptr);
    // Counting the bare name shows that no other line mentions the picture; the next check shows
    // that the one line gives the reason.
    EXPECT_EQ(log.count("hang.png"), 1);
    EXPECT_EQ(log.count("image \"hang.png\": cannot decode: truncated: a chunk runs past the end"),
              1);
    EXPECT_EQ(log.count("bomb.png"), 1);
    EXPECT_EQ(log.count("image \"bomb.png\": cannot decode: too large: 16000 x 16000"), 1);
    EXPECT_EQ(log.count("libpng"), 0);
}

// The header is read when the texture is made, the pixels when it is first drawn: damage inside
// the pixel data is told then, once, and the sprite keeps the header's size.
TEST_F(HostileImageGameTest, DamagedPixelDataIsLoggedOnceAtTheFirstDrawing) {
    std::string damaged = pngFile(8, 8);
    const std::size_t idat = damaged.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    // The chunk's data begins at idat + 4, after the four letters, and its first two bytes are the
    // zlib header, so idat + 6 is the first compressed byte. XOR with a value other than zero is
    // certain to change it.
    damaged[idat + 6] = char(damaged[idat + 6] ^ 0x5A);  // inside the compressed rows
    writeAsset("damaged.png", damaged);
    LogCapture log;
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    Sprite* sprite = Sprite::create("damaged.png");
    scene->addChild(sprite);
    EXPECT_EQ(sprite->contentSize(), Size(8, 8));
    // Nothing is logged yet, because only the header has been read.
    EXPECT_EQ(log.count("damaged.png"), 0);
    // Several frames, so that a decode tried and logged again at each drawing would show up in the
    // count.
    frames(3);
    EXPECT_EQ(log.count("damaged.png"), 1);
    EXPECT_EQ(log.count("image \"damaged.png\": cannot decode: "), 1);
    // The texture object remains, but it has no texture id because there were no pixels to upload.
    EXPECT_EQ(sprite->texture()->id(), 0u);
}

TEST_F(HostileImageGameTest, AParticleTextureIsLoggedOnceByNameAndTheEmitterStillRuns) {
    LogCapture log;
    ParticleDescription description;
    description.maxParticles = 10;
    description.lifespan.value = 1;
    // The picture has no file of its own, so the log names it by the description's name, passed to
    // createWithDescription() below.
    description.embeddedImage = bytesOf(pngWithChunkPastTheEnd());
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    ParticleSystem* system = nullptr;
    const double seconds = secondsOf(
        [&] { system = ParticleSystem::createWithDescription(description, "hang.plist"); });
    EXPECT_LT(seconds, packDecodeSeconds());
    scene->addChild(system);
    frames(10);
    // The refused picture costs the emitter only its texture: particles are still being made.
    EXPECT_GT(system->particleCount(), 0);
    EXPECT_EQ(log.count("hang.plist"), 1);
    EXPECT_EQ(log.count("particles hang.plist: embedded image: truncated: a chunk runs past"), 1);
}

}  // namespace
