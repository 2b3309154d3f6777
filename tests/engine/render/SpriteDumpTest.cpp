// The dump's image names what a sprite draws now, however its texture came to it.
#include "HeadlessFixture.h"
#include "engine/Director.h"
#include "engine/Graphics.h"
#include "engine/NodeDump.h"
#include "engine/Sprite.h"
#include "engine/SpriteDump.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

using namespace engine;

namespace {

class SpriteDumpTest : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The first two pictures have the same size, so only the name can tell them apart in the
        // dump.
        writeImageAsset("a.png", 20, 10, {255, 0, 0, 255});
        writeImageAsset("b.png", 20, 10, {0, 255, 0, 255});
        writeImageAsset("sheet.png", 64, 32, {0, 0, 255, 255});
    }
    // The string starts empty, so the space that opens each expected text is written by
    // describeImage itself.
    static std::string described(const Sprite* sprite) {
        std::string out;
        describeImage(sprite, out);
        return out;
    }
    Texture* texture(const char* file) { return graphics().textureCache().addImage(file); }
};

TEST_F(SpriteDumpTest, TheImageIsTheTextureDrawnNow) {
    Sprite* swapped = Sprite::create("a.png");
    // The sprite was created from a.png but now draws b.png; a name remembered from creation would
    // fail here.
    swapped->setTexture(texture("b.png"));
    // The frame covers x 32 to 48 and y 0 to 16 of the 64 × 32 sheet. Being only a part, it is
    // printed after the name, whereas the whole sheet below gets no frame.
    Sprite* frame = Sprite::createWithTexture(texture("sheet.png"), {32, 0, 16, 16});
    Sprite* whole = Sprite::createWithTexture(texture("sheet.png"));
    // This texture is built from memory and has no file name to report, so a fixed word takes its
    // place.
    Sprite* pixels = Sprite::createWithTexture(
        Texture::createFromImage(testing_support::solidImage(8, 8, {255, 255, 255, 255})));
    // The last two rows are the edge cases: a file that was never written is still named as it was
    // asked for, and a null sprite gives an empty name.
    const std::pair<const Sprite*, const char*> cases[] = {
        {swapped, " image=\"b.png\""},
        {frame, " image=\"sheet.png\" frame=(32,0,16,16)"},
        {whole, " image=\"sheet.png\""},
        {pixels, " image=\"(pixels)\""},
        {Sprite::create("nowhere.png"), " image=\"nowhere.png\""},
        {nullptr, " image=\"\""},
    };
    for (auto [sprite, text] : cases) EXPECT_EQ(described(sprite), text);
}

}  // namespace
