// The colouring page's pixels: fills stop at the outlines, strokes leave no gaps however fast the
// finger, the eraser paints white, and one step can be taken back.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PaintCanvas.h"

namespace {

constexpr CanvasColour kRed{230, 30, 40}, kBlue{20, 60, 220};

// An RGBA picture of `scale` pixels per page pixel, whose outline is a one-pixel square ring
// (in picture pixels) around the page's box [10, 30) × [5, 25).
std::vector<std::uint8_t> ringOutline(int width, int height, int scale) {
    std::vector<std::uint8_t> rgba(std::size_t(width * scale) * std::size_t(height * scale) * 4, 0);
    const int x0 = 10 * scale, x1 = 30 * scale - 1, y0 = 5 * scale, y1 = 25 * scale - 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (x == x0 || x == x1 || y == y0 || y == y1)
                rgba[(std::size_t(y) * std::size_t(width * scale) + std::size_t(x)) * 4 + 3] = 255;
    return rgba;
}

PaintCanvas ringPage(int outlineScale = 1) {
    PaintCanvas canvas(40, 30);
    const std::vector<std::uint8_t> outline = ringOutline(40, 30, outlineScale);
    canvas.setOutlines(outline.data(), 40 * outlineScale, 30 * outlineScale);
    return canvas;
}

TEST(PaintCanvasTest, AFillTakesItsRegionUpToTheOutlinesAndNoFurther) {
    struct Case {
        const char* name;
        int outlineScale;  // outline picture pixels per page pixel
        int x, y;          // the tap
        bool insideFilled, outsideFilled;
    };
    const Case cases[] = {
        {"inside the ring", 1, 20, 15, true, false},
        {"outside the ring", 1, 2, 2, false, true},
        {"on the outline", 1, 10, 15, false, false},
        // A one-pixel line drawn on a picture four times larger still closes the ring.
        {"inside a ring from a larger picture", 4, 20, 15, true, false},
        {"outside the page", 1, 40, 15, false, false},
    };
    for (const Case& c : cases) {
        PaintCanvas canvas = ringPage(c.outlineScale);
        const CanvasBox changed = canvas.fill(c.x, c.y, kRed);
        EXPECT_EQ(canvas.colourAt(20, 15) == kRed, c.insideFilled) << c.name;
        EXPECT_EQ(canvas.colourAt(12, 7) == kRed, c.insideFilled) << c.name;
        EXPECT_EQ(canvas.colourAt(2, 2) == kRed, c.outsideFilled) << c.name;
        EXPECT_EQ(canvas.colourAt(39, 29) == kRed, c.outsideFilled) << c.name;
        EXPECT_EQ(canvas.colourAt(10, 15), PaintCanvas::kWhite) << c.name << ": the outline";
        EXPECT_EQ(changed.empty(), !c.insideFilled && !c.outsideFilled) << c.name;
        if (c.insideFilled) {
            EXPECT_EQ(changed.x0, 11) << c.name;
            EXPECT_EQ(changed.x1, 29) << c.name;
        }
    }
}

TEST(PaintCanvasTest, EveryFillOfALongSessionTakesTheWholeRegion) {
    // More fills than the page's marks can tell apart before they start again.
    PaintCanvas canvas = ringPage();
    for (int i = 0; i < 300; ++i) {
        const CanvasColour colour = i % 2 ? kRed : kBlue;
        ASSERT_FALSE(canvas.fill(i % 3 == 0 ? 20 : 2, 15, colour).empty()) << "fill " << i;
        ASSERT_EQ(canvas.colourAt(i % 3 == 0 ? 28 : 0, i % 3 == 0 ? 23 : 29), colour)
            << "fill " << i;
    }
}

TEST(PaintCanvasTest, AFastStrokeLeavesNoGapsAndTheEraserPaintsWhite) {
    PaintCanvas canvas(200, 100);
    canvas.beginStroke();
    canvas.stamp(5, 5, 2, kBlue);
    // One move across most of the page, as a finger flicked in one frame.
    const CanvasBox changed = canvas.strokeTo(5, 5, 190, 90, 2, kBlue);
    EXPECT_TRUE(changed.contains({5, 5, 190, 90}));
    for (float t = 0; t <= 1; t += 0.002f) {
        const int x = int(5 + 185 * t), y = int(5 + 85 * t);
        ASSERT_EQ(canvas.colourAt(x, y), kBlue) << "a gap at " << x << "," << y;
    }
    EXPECT_EQ(canvas.colourAt(190, 10), PaintCanvas::kWhite);

    canvas.beginStroke();
    canvas.strokeTo(60, 0, 60, 99, 3, PaintCanvas::kWhite);
    const int crossing = int(5 + 85 * (55.0f / 185));
    EXPECT_EQ(canvas.colourAt(60, crossing), PaintCanvas::kWhite);
    EXPECT_EQ(canvas.colourAt(100, int(5 + 85 * (95.0f / 185))), kBlue);
}

TEST(PaintCanvasTest, UndoTakesBackTheLastFillOrStrokeOnly) {
    PaintCanvas canvas = ringPage();
    canvas.fill(2, 2, kRed);
    canvas.fill(20, 15, kBlue);
    // Two fingers at once make one stroke, across the ring and beyond the page's edge.
    canvas.beginStroke();
    canvas.strokeTo(0, 15, 39, 15, 2, kRed);
    canvas.strokeTo(20, -5, 20, 35, 2, kRed);
    EXPECT_EQ(canvas.colourAt(20, 15), kRed);

    const CanvasBox undone = canvas.undo();
    EXPECT_TRUE(undone.contains({0, 0, 40, 30}));
    EXPECT_EQ(canvas.colourAt(20, 15), kBlue);
    EXPECT_EQ(canvas.colourAt(15, 15), kBlue);
    EXPECT_EQ(canvas.colourAt(2, 15), kRed);
    EXPECT_EQ(canvas.colourAt(10, 15), PaintCanvas::kWhite);
    // One step only.
    EXPECT_FALSE(canvas.canUndo());
    EXPECT_TRUE(canvas.undo().empty());
    EXPECT_EQ(canvas.colourAt(20, 15), kBlue);

    // A fill taken back leaves its region as it was before, strokes included.
    canvas.beginStroke();
    canvas.stamp(20.5f, 10.5f, 1, kRed);
    canvas.fill(20, 15, kRed);
    canvas.undo();
    EXPECT_EQ(canvas.colourAt(20, 15), kBlue);
    EXPECT_EQ(canvas.colourAt(20, 10), kRed);
}

TEST(PaintCanvasTest, ThePageKeepsTwoPicturesAndAByteAPixel) {
    PaintCanvas canvas(1536, 2048);
    const std::size_t picture = std::size_t(1536) * 2048 * 4;
    EXPECT_LE(canvas.bytesUsed(), 2 * picture + picture / 4 + 1536 * 2048 / 8);
}

}  // namespace
