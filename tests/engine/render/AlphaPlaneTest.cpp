// Which pictures become alpha-only textures: one colour in every pixel, transparent ones too
// (filtering blends their colour into their neighbours').
#include <gtest/gtest.h>

#include "render/AlphaPlane.h"

using namespace engine;

namespace {

// Makes a picture one row high with four bytes per pixel: three colours give width 3 and 12 bytes.
Image picture(std::initializer_list<Color4B> pixels) {
    Image image;
    image.width = int(pixels.size());
    image.height = 1;
    for (Color4B p : pixels) image.rgba.insert(image.rgba.end(), {p.r, p.g, p.b, p.a});
    return image;
}

TEST(AlphaPlaneTest, OnlyPicturesOfOneColourInEveryPixelHaveAnAlphaPlane) {
    struct Case {
        const char* what;
        Image image;
        bool oneColour;
    };
    // In the third row the two pixels differ by a single step of blue, 30 against 31, which is
    // enough to refuse the picture.
    const Case cases[] = {
        {"grey with varying alpha",
         picture({{60, 60, 60, 0}, {60, 60, 60, 128}, {60, 60, 60, 255}}), true},
        {"a transparent pixel of another colour",
         picture({{0, 0, 0, 255}, {255, 255, 255, 0}, {0, 0, 0, 40}}), false},
        {"one blue that differs", picture({{10, 20, 30, 9}, {10, 20, 31, 9}}), false},
        {"an empty picture", Image{}, false},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> alpha;
        Color3B colour;
        ASSERT_EQ(alphaPlaneOf(c.image, alpha, colour), c.oneColour) << c.what;
        if (!c.oneColour) continue;
        // The colour and alpha expected here are those of the first row, the only one with an
        // alpha plane; another such row would need expected values of its own.
        EXPECT_EQ(colour, (Color3B{60, 60, 60})) << c.what;
        EXPECT_EQ(alpha, (std::vector<std::uint8_t>{0, 128, 255})) << c.what;
    }
}

}  // namespace
