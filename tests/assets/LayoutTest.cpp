// Rules the art must satisfy for the screens to compose and every step to be playable, checked
// from the images' sizes: the screens place sprites on the 768 x 1024 page at fixed points and
// scales, so sizes decide what overlaps what.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PackFiles.h"

using namespace packtest;

namespace {

// The window the screens see, and their scales (page units to window points).
constexpr double kWindowW = 320, kWindowH = 480;
constexpr double kSx = kWindowW / 768, kSy = kWindowH / 1024;
constexpr double kUniform = (kSx + kSy) / 2;

struct Box {
    double x0, y0, x1, y1;
    bool intersects(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// A sprite's box in window points, centred at page point (x, y), drawn at (sx, sy).
Box boxAt(const std::string& image, double x, double y, double sx, double sy) {
    const Size s = pngSize(image);
    const double hw = s.width * sx / 2, hh = s.height * sy / 2;
    return {x * kSx - hw, y * kSy - hh, x * kSx + hw, y * kSy + hh};
}

}  // namespace

TEST(AssetLayout, ImagesThatReplaceEachOtherShareOneSize) {
    // A sprite keeps its first image's texture rectangle when its image is changed.
    const std::vector<std::vector<std::string>> families = {
        {"Title_English.png", "Title_French.png", "Title_Spanish.png", "Title_Russian.png",
         "Title_Japanese.png", "Title_Arabic.png"},
        {"Main_screen_lamp1.png", "Main_screen_lamp2.png"},
        {"Sound-On-UI.png", "Sound-Off-UI.png"},
        {"nose-durt-sucker-Hint.png", "cigler-Use-Hair-Cut_hint.png", "Paper-clean_blood_hint.png",
         "nose-bird_hint.png"},
        {"Flash-Light-Use-Hint.png", "Pluckr-Use-To-Guams-Dead.png", "Injection-Use-Hint.png",
         "Droper-Use-Hint.png", "Banded-Use-Hint.png"},
        {"phs3-Hint-Drial-To-Clean-Dust.png", "phs3-Hint-cotton-To-Cean-Dust.png",
         "phs3-Hint-Laser-To-Kill-Germs.png", "phs3-hint-Injection-To=Clean-Swell.png",
         "phs3_hint-Tube-To-Cean-Injury.png"},
        {"tissue.png", "tissue_with_blood.png"},
        {"nose-bird1.png", "yellow nose bird.png"},
        {"cotton_1.png", "cotton_2.png"},
        {"Plucker-Open.png", "Plucker-Close.png"},
        {"cigler1.png", "cigler2.png"},
        {"Char1_Eye-Open.png", "Char1_Eye-Close.png", "Char2_Eye-Open.png", "Char2_Eye-Close.png",
         "Char3_Eye-Open.png", "Char3_Eye-Close.png", "Char4_Eye-Open.png", "Char4_Eye-Close.png"},
        {"Char1_Normal_lips.png", "Char1_Happy_lips.png", "Char2_Normal_lips.png",
         "Char2_Happy_lips.png", "Char3_Normal_lips.png", "Char3_Happy_lips.png",
         "Char4_Normal_lips.png", "Char4_Happy_lips.png"},
        {"Germ_1_anim_1.png", "Germ_1_anim_2.png"},
        {"Germ_2_anim_1.png", "Germ_2_anim_2.png"},
        {"Germ_3_anim_1.png", "Germ_3_anim_2.png"},
        {"Germ_4_anim_1.png", "Germ_4_anim_2.png"},
        {"Germ_5_anim_1.png", "Germ_5_anim_2.png"},
    };
    for (const auto& family : families) {
        const Size first = pngSize(family.front());
        ASSERT_GT(first.width, 0) << family.front();
        for (const auto& name : family) {
            const Size s = pngSize(name);
            EXPECT_TRUE(s.width == first.width && s.height == first.height)
                << name << " is " << s.width << "x" << s.height << ", " << family.front() << " is "
                << first.width << "x" << first.height;
        }
    }
}

TEST(AssetLayout, JoystickKnobRestsOffThePadsAndReachesEachOne) {
    const double homeX = 600, homeY = 830;
    struct Pad {
        const char* name;
        double x, y;
    };
    const Pad pads[] = {
        {"up", 600, 905}, {"down", 600, 755}, {"left", 540, 830}, {"right", 660, 830}};
    const Box knobAtHome = boxAt("Round-Part-2.png", homeX, homeY, kSx, kSy);
    for (const auto& pad : pads)
        EXPECT_FALSE(knobAtHome.intersects(boxAt("Injury3.png", pad.x, pad.y, kUniform, kUniform)))
            << "the knob at rest touches the " << pad.name << " pad: the glass would drift";

    // A grabbed knob follows the finger (10 page units above it) while the finger's squared
    // distance from home stays below (half the base width in window points) ^ 1.7.
    const double radius = pngSize("Round-Part-1.png").width / 2.0 * kSx;
    const double limit = std::pow(radius, 1.7);
    ASSERT_GT(pngSize("Round-Part-2.png").height / 2, 10)
        << "the finger must stay on the knob it drags";
    for (const auto& pad : pads) {
        const Box padBox = boxAt("Injury3.png", pad.x, pad.y, kUniform, kUniform);
        const double ux = pad.x - homeX, uy = pad.y - homeY, length = std::hypot(ux, uy);
        bool reached = false;
        for (double t = 0; !reached; t += 0.5) {  // page units along the way to the pad
            const double fx = homeX + ux / length * t, fy = homeY + uy / length * t;
            const double ex = (fx - homeX) * kSx, ey = (fy - homeY) * kSy;
            if (ex * ex + ey * ey >= limit) break;
            reached = boxAt("Round-Part-2.png", fx, fy + 10, kSx, kSy).intersects(padBox);
        }
        EXPECT_TRUE(reached) << "a drag within the limit never reaches the " << pad.name << " pad";
    }
}

TEST(AssetLayout, DarkOverlayCoversTheWindowWhereverTheGlassGoes) {
    const Size overlay = pngSize("BLACKPART.png");
    const Size glass = pngSize("Glass.png");
    const Size lens = pngSize("phs3_dummy_in_glass.png");
    // The treatment layer is squashed to 90 % of its height about the middle, so the window
    // shows page rows from 512 - 512 / 0.9 to 512 + 512 / 0.9.
    const double bottom = 512 - 512 / 0.9, top = 512 + 512 / 0.9;
    for (double cx : {0.0, 384.0, 768.0}) {
        for (double cy : {150.0, 512.0, 1024.0}) {
            EXPECT_LE(cx - overlay.width / 2.0, 0)
                << "left edge uncovered with the glass at " << cx << "," << cy;
            EXPECT_GE(cx + overlay.width / 2.0, 768)
                << "right edge uncovered at " << cx << "," << cy;
            EXPECT_LE(cy - overlay.height / 2.0, bottom)
                << "bottom uncovered at " << cx << "," << cy;
            EXPECT_GE(cy + overlay.height / 2.0, top) << "top uncovered at " << cx << "," << cy;
        }
    }
    // The glass, the clear circle and the reveal box share a centre; the box lies within the glass.
    EXPECT_EQ(glass.width, glass.height);
    EXPECT_EQ(overlay.width % 2, 0);
    EXPECT_EQ(overlay.height % 2, 0);
    EXPECT_LT(lens.width, glass.width);
    EXPECT_LT(lens.height, glass.height);
}

TEST(AssetLayout, ToolsBelowTheTrayShowTheirGripAndReachTheNose) {
    struct Tool {
        const char* name;
        double restY, scale, tipAbove;  // page units; the tip offset is where the screens test hits
    };
    const Tool tools[] = {
        {"nose-durt-sucker.png", -280, 0.9, 420},
        {"Drial-Use.png", -450, 0.8, 570},
        {"Laser.png", -545, 1.0, 720},
    };
    for (const auto& tool : tools) {
        const double half = pngSize(tool.name).height * tool.scale / 2;
        EXPECT_GT(tool.restY + half, 60)
            << tool.name << ": its grip must show above the bottom edge";
        EXPECT_GT(half, tool.tipAbove - 80)
            << tool.name << ": its working end falls short of its tip";
    }
}

TEST(AssetLayout, MarkersAndBandagesHaveUsableSizes) {
    struct Marker {
        const char* name;
        int minSide, maxSide;  // pixels
    };
    const Marker markers[] = {
        {"Injury1.png", 30, 90},
        {"Injury2.png", 30, 90},
        {"Injury3.png", 16, 40},
        {"Injury4.png", 30, 70},
        {"Injury5.png", 50, 140},
        {"Drial-Button.png", 100, 200},
        {"Laser-Button.png", 100, 200},
        {"left-side-yellow-part.png", 36, 120},
        {"phs3_dummy_in_glass.png", 200, 320},
    };
    for (const auto& m : markers) {
        const Size s = pngSize(m.name);
        EXPECT_GE(std::min(s.width, s.height), m.minSide) << m.name << " is too small to hit";
        EXPECT_LE(std::max(s.width, s.height), m.maxSide) << m.name << " is too big for a target";
    }
    // The box's cells are 160 page units apart in a row and 150 between rows.
    const Size injury = pngSize("INJURY_on_nose.png");
    for (int k = 1; k <= 11; ++k) {
        const std::string name = "Bandage" + std::to_string(k) + ".png";
        const Size s = pngSize(name);
        EXPECT_LT(s.width, 160) << name;
        EXPECT_LT(s.height, 150) << name;
        // Laid at 60 degrees over the cut, which runs the same way, the plaster must outreach it.
        EXPECT_GE(s.width, injury.width) << name;
    }
}
