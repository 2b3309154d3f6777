// TrueType labels: wrapping inside a box, centred lines, missing fonts, re-rasterising.
#include <filesystem>

#include "HostileFiles.h"
#include "RenderTestSupport.h"
#include "engine/AssetProbe.h"
#include "engine/FileUtils.h"
#include "engine/Graphics.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"

using namespace engine;
using namespace render_tests;

namespace {

// Draws labels headless and measures the lit pixels of the captured frame, next to what each label
// reports about its own size, text and glyphs. Set-up puts a system font among the assets under
// the name most tests ask for, and a small helper runs one node in a new scene for one frame and
// returns the picture. Placed labels sit at window x 160, so their ink can be measured from there.
// The test of huge texts mainly times label creation and draws just once, at its end.
class LabelTest : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // copy_file fails when the target exists, so a test that needs another font has to copy it
        // under another name.
        std::filesystem::copy_file(kSystemFont, assetDir() / "angrybirdsregular.ttf");
    }
    // The picture is taken after a single frame, so position, colour and text must be set on the
    // node before the call.
    Image show(Node* node) {
        Scene* scene = Scene::create();
        scene->addChild(node);
        director().runWithScene(scene);
        frames(1);
        return capture();
    }
};

TEST_F(LabelTest, WrappedTextStaysInsideItsBoxWithEachLineCentred) {
    struct Case {
        const char* text;
        float box;
        int lines;
        const char* shot;
    } cases[] = {
        {"A long message wraps within the body of the alert and stays centred", 200, 3,
         "wrapped.png"},
        {"Supercalifragilisticexpialidocious", 80, 3, "long_word.png"},
        {"Two lines\nby hand", 0, 2, "newline.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        director().reset();
        // The render device is handed over again after every reset, before the label is made and
        // drawn.
        graphics().setRenderDevice(&display_->device());
        Label* label = Label::create(c.text, "angrybirdsregular", 20, c.box);
        label->setPosition(160, 240);
        // A box of 0 means no wrapping width: the label then takes its width from the text, so
        // there is no given number to compare.
        if (c.box > 0) {
            EXPECT_EQ(label->contentSize().width, c.box);
        }
        const Image frame = show(label);
        saveShot(frame, "label", c.shot);

        const PixelBox all = litBox(frame);
        ASSERT_FALSE(all.empty());
        // For the 200 wide box the ink must lie between 60 and 260. For the text without a box,
        // half comes from the width the label measured itself.
        const float half = label->contentSize().width / 2;
        EXPECT_GE(all.minX, 160 - half);
        EXPECT_LE(all.maxX, 160 + half);
        // Each line is a band of lit rows; its ink is centred on the box's centre (x = 160).
        int bands = 0;
        // Each pass consumes either one dark row or a whole run of lit rows. The run's end is
        // exclusive, so y can jump straight to it and no row is counted twice.
        for (int y = all.minY; y <= all.maxY;) {
            if (litBox(frame, 40, y, y + 1).empty()) {
                ++y;
                continue;
            }
            int end = y;
            while (end <= all.maxY && !litBox(frame, 40, end, end + 1).empty()) ++end;
            // The dots over "ocious", a line without ascenders, are a few rows apart: no line.
            if (end - y > 4) {
                const PixelBox band = litBox(frame, 40, y, end);
                // Dividing by 2.0 keeps the half pixel: ink from 62 to 259 has its middle at
                // 160.5, which is within the 3 allowed for uneven glyph edges.
                EXPECT_NEAR((band.minX + band.maxX) / 2.0, 160, 3) << "line " << bands;
                ++bands;
            }
            y = end;
        }
        // A lower bound, because a tall mark separated from its letters by a dark row would count
        // as a band of its own.
        EXPECT_GE(bands, c.lines);
    }
}

TEST_F(LabelTest, TextChangesResizeTheLabelAndColourTintsIt) {
    Label* label = Label::create("Hi", "angrybirdsregular", 25);
    const float shortWidth = label->contentSize().width;
    label->setString("Hello there");
    EXPECT_GT(label->contentSize().width, shortWidth * 2);
    std::string described;
    label->describeExtra(described);
    EXPECT_EQ(described, " text=\"Hello there\"");
    label->setColor({255, 0, 0});
    label->setPosition(160, 240);
    const Image frame = show(label);
    const PixelBox ink = litBox(frame);
    ASSERT_FALSE(ink.empty());
    int red = 0, other = 0;
    for (int y = ink.minY; y <= ink.maxY; ++y)
        for (int x = ink.minX; x <= ink.maxX; ++x) {
            const auto p = pixel(frame, x, y);
            // A pixel with red above 100 counts as red when green and blue are both under 10, and
            // as other if not: (180, 0, 0) is red, untinted white is other. Dimmer edge pixels are
            // left out of both counts.
            if (p[0] > 100) (p[1] < 10 && p[2] < 10 ? red : other)++;
        }
    EXPECT_GT(red, 50);
    EXPECT_EQ(other, 0);
}

TEST_F(LabelTest, MissingFontIsLoggedOnceAndDrawsNothing) {
    testing_support::LogCapture log;
    Label* first = Label::create("x", "NoSuchFont", 20);
    Label* second = Label::create("y", "NoSuchFont", 20);
    EXPECT_FALSE(first->hasGlyphs());
    EXPECT_EQ(second->contentSize(), (Size{0, 0}));
    // Two labels asked for the same missing font, yet one line is expected, so the failure must be
    // remembered between labels. The capture has to exist before the first of them is created.
    EXPECT_EQ(log.count("NoSuchFont"), 1);
    first->setPosition(160, 240);
    EXPECT_TRUE(litBox(show(first)).empty());
}

TEST_F(LabelTest, FontNamesResolveToTtfOrOtfAmongTheAssets) {
    std::filesystem::copy_file(kSystemFont, assetDir() / "Rounded.otf");
    std::filesystem::copy_file(kSystemFont, assetDir() / "Arial.ttf");
    // This file has the right extension but ten bytes of plain text inside, so it is found by name
    // and must fail when opened as a font.
    std::filesystem::path broken = assetDir() / "Broken.ttf";
    FileUtils::writeFileAtomically(broken.string(),
                                   {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'});
    struct Case {
        const char* name;
        bool usable;
    } cases[] = {{"Arial", true},
                 {"Rounded", true},
                 {"Arial.ttf", true},
                 {"Missing", false},
                 {"Broken", false}};
    for (const Case& c : cases) {
        std::string error;
        // The probe and a real label must agree on each name. Rounded exists as .otf alone, and
        // Arial.ttf shows that a name may already carry its extension.
        EXPECT_EQ(probeFont(c.name, "Ab", error), c.usable) << c.name << ": " << error;
        EXPECT_EQ(Label::create("Ab", c.name, 14)->hasGlyphs(), c.usable) << c.name;
    }
}

}  // namespace

namespace {

// Only what fits the largest texture is rasterised, whatever text arrives: a 300 KB line, a
// 300 KB word in a box, 100 000 short lines. Each costs less than decoding one picture of the
// pack, and the text itself is kept whole.
TEST_F(LabelTest, HugeTextsRasteriseOnlyWhatTheLabelCanShow) {
    // The time limit is measured on the same machine in the same run, so it scales with the
    // machine's speed where a fixed number of seconds would not.
    const double yardstick = testing_support::packDecodeSeconds();
    Label::create("warm", "angrybirdsregular", 30);  // opening the font is not what is timed
    std::string lines;
    for (int i = 0; i < 100000; ++i) lines += "line\n";
    struct Case {
        const char* what;
        std::string text;
        float box;
    };
    const Case cases[] = {
        {"one 300 KB line", std::string(300000, 'a'), 0},
        {"one 300 KB word in a box", std::string(300000, 'w'), 200},
        {"300 KB of words in a box",
         [] {
             std::string words;
             while (words.size() < 300000) words += "word ";
             // Five bytes are added at a time, so the loop ends at exactly 300000 bytes, which is
             // 60000 words.
             return words;
         }(),
         200},
        {"100 000 lines", lines, 0},
    };
    // The font is opened first: a run's first label loads the font library, which is not what a
    // huge text costs.
    Label::create("a", "angrybirdsregular", 30);
    for (const Case& c : cases) {
        // The label is kept outside the lambda so that creation alone is timed and the checks
        // below can still reach it.
        Label* label = nullptr;
        const double seconds = testing_support::secondsOf(
            [&] { label = Label::create(c.text, "angrybirdsregular", 30, c.box); });
        EXPECT_TRUE(label->hasGlyphs()) << c.what;
        EXPECT_LE(label->contentSize().width, kMaxImageSide) << c.what;
        EXPECT_LE(label->contentSize().height, kMaxImageSide) << c.what;
        EXPECT_GT(label->contentSize().height, 0) << c.what;
        EXPECT_EQ(label->string().size(), c.text.size()) << c.what;
        EXPECT_LT(seconds, yardstick) << c.what << ": " << seconds << " s against " << yardstick
                                      << " s to decode BLACKPART.png";
    }
    const Image shown = show(Label::create(std::string(300000, 'a'), "angrybirdsregular", 30));
    EXPECT_GT(litCount(shown), 100) << "the start of the line is still drawn";
}

}  // namespace
