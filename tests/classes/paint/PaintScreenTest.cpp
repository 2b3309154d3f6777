// Each patient's colouring page, played by touch: the named areas filled, two fingers painting
// at once as one step to undo, a sticker pulled out of the tray; what the screen shows is checked
// at those points. The finished pages are written to /tmp/paint-shots for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "CaseName.h"
#include "Globals.h"
#include "PaintPage.h"
#include "PaintScreen.h"
#include "ScreenFixture.h"
#include "engine/FileUtils.h"
#include "engine/InputDispatcher.h"

using namespace engine;

namespace {

enum Colour {
    Red,
    Orange,
    Yellow,
    LightGreen,
    Green,
    LightBlue,
    Blue,
    Purple,
    Pink,
    Brown,
    Peach,
    Black
};

struct Area {
    const char* name;
    Vec2 onOutlines;  // a point of the area on the outlines' page, y down
    int colour;
};

struct PatientPage {
    const char* name;
    int patient;
    std::array<Area, 6> areas;
};

const PatientPage kPages[] = {
    {"kyla",
     1,
     {{{"background", {20, 20}, LightBlue},
       {"skin", {276, 447}, Peach},
       {"neck", {384, 691}, Peach},
       {"hair", {120, 356}, Orange},
       {"dress", {341, 901}, Pink},
       {"bow", {456, 131}, Red}}}},
    {"brian",
     2,
     {{{"background", {20, 20}, LightBlue},
       {"skin", {276, 447}, Peach},
       {"neck", {384, 691}, Peach},
       {"hair", {590, 162}, Brown},
       {"shirt", {341, 901}, Blue},
       {"collar", {384, 758}, Yellow}}}},
    {"ria",
     3,
     {{{"background", {20, 20}, LightBlue},
       {"skin", {276, 447}, Peach},
       {"neck", {384, 691}, Peach},
       {"hair", {198, 564}, Black},
       {"dress", {341, 901}, Purple},
       {"headband", {208, 201}, Green}}}},
    {"jacob",
     4,
     {{{"background", {20, 20}, LightBlue},
       {"skin", {276, 447}, Peach},
       {"neck", {384, 691}, Peach},
       {"hair", {266, 162}, Yellow},
       {"shirt", {341, 901}, Green},
       {"collar", {384, 758}, Orange}}}},
};

void PrintTo(const PatientPage& page, std::ostream* out) { *out << page.name; }

constexpr int kBucket = 0, kLargeBrush = 3;

class PaintScreenTest : public testing_support::ScreenFixture,
                        public testing::WithParamInterface<PatientPage> {
protected:
    // A tablet's frame: the page's pixels are the picture's own size, as a child sees it.
    PaintScreenTest() : ScreenFixture(768, 1024) {}

    PaintScreen* open() {
        selected_character = GetParam().patient;
        start(PaintScreen::scene());
        seconds(1);
        return screen<PaintScreen>();
    }
    // A point of the outlines' page in window points.
    Vec2 onScreen(PaintScreen* paint, Vec2 onOutlines) const {
        const Rect box = paint->pictureBox();
        return {box.minX() + onOutlines.x / 768 * box.size.width,
                box.maxY() - onOutlines.y / 1024 * box.size.height};
    }
    std::array<int, 3> shown(const Image& frame, Vec2 window) {
        const Vec2 at = director().convertToView(window);
        const auto p = pixel(frame, int(at.x), int(at.y));
        return {p[0], p[1], p[2]};
    }
    static std::array<int, 3> rgb(const PaintScreen* paint, Vec2 onOutlines) {
        const PaintCanvas& c = paint->canvas();
        const CanvasColour colour = c.colourAt(int(onOutlines.x / 768 * float(c.width())),
                                               int(onOutlines.y / 1024 * float(c.height())));
        return {colour.r, colour.g, colour.b};
    }
    void finger(TouchPhase phase, int id, Vec2 window) {
        InputEvent event;
        event.phase = phase;
        event.id = id;
        event.view = director().convertToView(window);
        input().queueInput(event);
    }
};

class PaintFlowTest : public testing_support::ScreenFixture {
public:
    using ScreenFixture::backKey;
    using ScreenFixture::tapNode;
};

TEST_P(PaintScreenTest, AreasFillTwoFingersPaintAsOneStepAndAStickerComesOut) {
    PaintScreen* paint = open();
    ASSERT_NE(paint, nullptr);
    const PatientPage& page = GetParam();
    for (const Area& area : page.areas) {
        tapNode(paint->swatches[std::size_t(area.colour)]);
        tapNode(paint->toolButtons[kBucket]);
        tap(onScreen(paint, area.onOutlines));
    }
    Image frame = capture();
    for (const Area& area : page.areas) {
        const std::array<int, 3> colour = rgb(paint, area.onOutlines);
        EXPECT_EQ(shown(frame, onScreen(paint, area.onOutlines)), colour) << area.name;
        EXPECT_NE(colour, (std::array<int, 3>{255, 255, 255})) << area.name << " not filled";
    }
    // Every pair of areas took its own colour: none leaked into another.
    for (const Area& a : page.areas)
        for (const Area& b : page.areas) {
            if (a.colour == b.colour) continue;
            EXPECT_NE(rgb(paint, a.onOutlines), rgb(paint, b.onOutlines))
                << a.name << " and " << b.name;
        }

    // Two fingers down the two sides of the background at once, moving in the same frames.
    tapNode(paint->swatches[LightGreen]);
    tapNode(paint->toolButtons[kLargeBrush]);
    const Vec2 left0 = onScreen(paint, {40, 560}), right0 = onScreen(paint, {728, 560});
    finger(TouchPhase::Began, 1, left0);
    finger(TouchPhase::Began, 2, right0);
    frames(1);
    for (int step = 1; step <= 6; ++step) {
        finger(TouchPhase::Moved, 1, onScreen(paint, {40, 560 + 60.0f * float(step)}));
        finger(TouchPhase::Moved, 2, onScreen(paint, {728, 560 + 60.0f * float(step)}));
        frames(1);
        // Each stroke shows in the frame of its move.
        const Image now = capture();
        EXPECT_EQ(shown(now, onScreen(paint, {40, 560 + 60.0f * float(step) - 30})),
                  rgb(paint, {40, 560 + 60.0f * float(step) - 30}));
    }
    finger(TouchPhase::Ended, 1, onScreen(paint, {40, 920}));
    finger(TouchPhase::Ended, 2, onScreen(paint, {728, 920}));
    frames(1);
    const std::array<int, 3> background = rgb(paint, {20, 20});
    EXPECT_NE(rgb(paint, {40, 700}), background);
    EXPECT_NE(rgb(paint, {728, 700}), background);
    tapNode(paint->undoButton);
    EXPECT_EQ(rgb(paint, {40, 700}), background) << "both strokes are one step";
    EXPECT_EQ(rgb(paint, {728, 700}), background) << "both strokes are one step";

    // The crown, pulled up out of the tray onto the top of the head.
    const Rect crown = drawnBox(paint->tray().trayNodes()[4]);
    const Vec2 from{crown.midX(), crown.midY()}, to = onScreen(paint, {384, 110});
    touchWindow(TouchPhase::Began, from);
    for (int i = 1; i <= 8; ++i)
        touchWindow(TouchPhase::Moved, from + (to - from) * (float(i) / 8));
    touchWindow(TouchPhase::Ended, to);
    ASSERT_EQ(paint->tray().placed().size(), 1u);
    EXPECT_EQ(paint->tray().placed()[0].kind, 3);
    seconds(0.5);

    frame = capture();
    std::vector<std::uint8_t> png;
    std::string error;
    if (encodePngRgb(frame, png, error)) {
        std::filesystem::create_directories("/tmp/paint-shots");
        FileUtils::writeFileAtomically(std::string("/tmp/paint-shots/paint-") + page.name + ".png",
                                       png);
    }
}

// Each way out keeps the page and goes where it should: the back button and the back key to the
// selection, home to the title.
TEST_F(PaintFlowTest, EveryWayOutKeepsThePage) {
    struct Case {
        const char* name;
        void (*leave)(PaintFlowTest&, PaintScreen*);
        const char* scene;
    };
    const Case cases[] = {
        {"back button", [](PaintFlowTest& t, PaintScreen* p) { t.tapNode(p->backButton); },
         "SelectCharacter"},
        {"back key", [](PaintFlowTest& t, PaintScreen*) { t.backKey(); }, "SelectCharacter"},
        {"home button", [](PaintFlowTest& t, PaintScreen* p) { t.tapNode(p->homeButton); },
         "HelloWorld"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(PaintPage::path(2));
        selected_character = 2;
        director().replaceScene(PaintScreen::scene());
        seconds(1);
        PaintScreen* paint = screen<PaintScreen>();
        ASSERT_NE(paint, nullptr) << c.name;
        tap(paint->pictureBox().origin + Vec2{4, 4});  // the background, red
        c.leave(*this, paint);
        seconds(1);
        EXPECT_EQ(runningSceneName(), c.scene) << c.name;
        PaintPage kept;
        ASSERT_TRUE(PaintPage::read(PaintPage::path(2), PaintStickerTray::kKinds, kept)) << c.name;
        EXPECT_EQ(kept.picture.rgba[0], 230) << c.name << ": the fill is kept";
    }
}

// The strip scrolls under a finger moving sideways to bring the last stickers in, and a sticker
// dragged from the picture back onto the strip is gone.
TEST_F(PaintFlowTest, TheTrayScrollsAndTakesStickersBack) {
    selected_character = 1;
    start(PaintScreen::scene());
    seconds(1);
    PaintScreen* paint = screen<PaintScreen>();
    ASSERT_NE(paint, nullptr);
    const std::vector<Node*> strip = paint->tray().trayNodes();
    const float windowWidth = director().windowSize().width;
    Node* cap = strip.back();
    ASSERT_GT(drawnBox(cap).maxX(), windowWidth) << "the cap starts beyond the edge";
    const Rect heart = drawnBox(strip[2]);
    const Vec2 start{heart.midX(), heart.midY()};
    touchWindow(TouchPhase::Began, start);
    for (int i = 1; i <= 6; ++i) touchWindow(TouchPhase::Moved, start - Vec2{25.0f * float(i), 0});
    touchWindow(TouchPhase::Ended, start - Vec2{150, 0});
    EXPECT_LE(drawnBox(cap).maxX(), windowWidth) << "the cap is in after the scroll";
    EXPECT_TRUE(paint->tray().placed().empty()) << "a sideways drag takes no sticker";

    // The cap, up onto the picture, then back down onto the strip.
    const Rect capBox = drawnBox(cap);
    const Vec2 onStrip{capBox.midX(), capBox.midY()};
    const Vec2 onPicture{paint->pictureBox().midX(), paint->pictureBox().midY()};
    auto drag = [this](Vec2 from, Vec2 to) {
        touchWindow(TouchPhase::Began, from);
        for (int i = 1; i <= 8; ++i)
            touchWindow(TouchPhase::Moved, from + (to - from) * (float(i) / 8));
        touchWindow(TouchPhase::Ended, to);
    };
    drag(onStrip, onPicture);
    ASSERT_EQ(paint->tray().placed().size(), 1u);
    EXPECT_EQ(paint->tray().placed()[0].kind, PaintStickerTray::kKinds - 1);
    drag(onPicture, onStrip);
    EXPECT_TRUE(paint->tray().placed().empty());
    EXPECT_EQ(count("audio", "Paint-Pop.m4a"), 2);
}

INSTANTIATE_TEST_SUITE_P(Patients, PaintScreenTest, testing::ValuesIn(kPages),
                         testing_support::CaseName());

}  // namespace
