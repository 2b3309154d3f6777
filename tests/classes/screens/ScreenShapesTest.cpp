// Every screen at every common shape of screen, reached by touch: each thing a child touches and
// each problem a tool must reach lies wholly on the frame, and the bands beside the fitted window
// show a picture. Prints each touchable's smaller side in millimetres on a 6-inch phone (a 10-inch
// tablet) of that shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "HelloWorld.h"
#include "PaintScreen.h"
#include "ScreenFixture.h"
#include "SelectCharacter.h"
#include "SurgeryPhase1.h"
#include "SurgeryPhase2.h"
#include "SurgeryPhase3.h"
#include "engine/FileUtils.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"

using namespace engine;

namespace {

// Width and height are the frame's pixels, given to the fixture as they stand. The diagonal plays
// no part in the layout; it only turns pixels into millimetres for the printed sizes.
struct Shape {
    const char* name;
    int width, height;
    float inches;  // the diagonal of the device this shape stands for
};

// GoogleTest finds this overload through the argument's namespace, so a failing case is reported
// by its name and not as raw bytes.
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

const Shape kShapes[] = {
    {"tablet 3:4", 768, 1024, 10}, {"phone 2:3", 320, 480, 6},  {"phone 9:16", 360, 640, 6},
    {"phone 9:19.5", 360, 780, 6}, {"phone 9:21", 360, 840, 6}, {"tablet 1024x768", 1024, 768, 10},
};

// The node is borrowed, not retained: a list of these must be used up before the screen that owns
// the nodes is replaced.
struct Named {
    std::string name;
    const Node* node;
    // The tray's tools hang below the window's bottom edge at the design shape too (a grip above
    // the tray, the rest out of sight): for them the part in the window counts.
    bool partlyBelow = false;
};

// The parameter picks the frame size in the constructor, before any scene exists, so each shape
// gets a fixture of its own. The using-declaration makes the fixture's check for parked nodes
// public, because addAll below is a free function and needs it.
class ScreenShapesTest : public testing_support::ScreenFixture,
                         public testing::WithParamInterface<Shape> {
public:
    using ScreenFixture::parked;

protected:
    ScreenShapesTest() : ScreenFixture(GetParam().width, GetParam().height) {}

    // Every menu item a finger can press now: shown, and not parked off the page.
    static void addMenuItems(const Node* node, std::vector<Named>& out) {
        // A hidden node ends the search for its whole branch, so items inside a closed panel that
        // is hidden are not counted. A menu item ends it too: its own images are not touchables.
        if (!node->isVisible()) return;
        if (const auto* item = dynamic_cast<const MenuItem*>(node)) {
            // An item whose drawn box begins at 1000 or beyond, on either axis, counts as parked
            // and is left out.
            if (item->isEnabled() && drawnBox(item).minX() < 1000 && drawnBox(item).minY() < 1000)
                out.push_back({std::string("button ") + item->normalImage()->imageFile(), item});
            return;
        }
        for (const Node* child : node->children()) addMenuItems(child, out);
    }
    // Collected afresh at each call, as the items that are shown and enabled change while a screen
    // runs.
    std::vector<Named> buttons() {
        std::vector<Named> out;
        addMenuItems(director().runningScene(), out);
        return out;
    }

    // The node's drawn box (or the part of it in the window) in frame pixels, origin top left.
    Rect pixels(const Named& n) {
        Rect box = drawnBox(n.node);
        // Cut the box to the window. One reaching from y = -60 to 20 becomes 0 to 20, and one
        // wholly outside gets a side of 0 instead of a negative one, which the check for
        // touchables then reports.
        if (n.partlyBelow) {
            const Size window = director().windowSize();
            const float x0 = std::max(box.minX(), 0.0f), y0 = std::max(box.minY(), 0.0f);
            const float x1 = std::min(box.maxX(), window.width);
            const float y1 = std::min(box.maxY(), window.height);
            box = {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
        }
        // The vertical axis turns over on the way to the frame, so the box's lower corner may come
        // out with the larger y. Taking the smaller coordinate and the absolute difference gives a
        // proper rectangle either way.
        const Vec2 a = director().convertToView({box.minX(), box.minY()});
        const Vec2 b = director().convertToView({box.maxX(), box.maxY()});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
    void expectOnFrame(const std::string& screenName, const std::vector<Named>& nodes,
                       bool touchable) {
        const Shape& shape = GetParam();
        // The diagonal in pixels over the diagonal in millimetres. For 768 x 1024 at 10 inches
        // that is 1280 / 254, about 5.04 pixels per millimetre, so a side of 50 pixels prints as
        // 9.9 mm.
        const float pixelsPerMm =
            std::hypot(float(shape.width), float(shape.height)) / (shape.inches * 25.4f);
        for (const Named& n : nodes) {
            // A fatal assertion leaves only this helper: the remaining nodes of the list go
            // unchecked, but the caller carries on with its next check.
            ASSERT_NE(n.node, nullptr) << screenName << ": " << n.name;
            const Rect r = pixels(n);
            // A problem that has not come out yet (the blood before the hairs are cut) has no box.
            if (!touchable && r.size.width * r.size.height <= 0) continue;
            // A touchable with an empty box fails here, while an empty problem has been skipped
            // above.
            EXPECT_GT(std::min(r.size.width, r.size.height), 0) << screenName << ": " << n.name;
            // Half a pixel of tolerance, so that rounding in the conversion does not count as a
            // cut edge.
            constexpr float slack = 0.5f;
            EXPECT_TRUE(r.minX() >= -slack && r.minY() >= -slack &&
                        r.maxX() <= shape.width + slack && r.maxY() <= shape.height + slack)
                << shape.name << ", " << screenName << ": " << n.name << " at (" << r.minX() << ","
                << r.minY() << " " << r.size.width << "x" << r.size.height << ") is cut";
            // The millimetres are only a report: no size, however small, fails the test.
            if (touchable)
                std::printf("[ shape    ] %s, %s: %s %.1f mm\n", shape.name, screenName.c_str(),
                            n.name.c_str(),
                            double(std::min(r.size.width, r.size.height) / pixelsPerMm));
        }
    }

    // Beside the fitted window: no black, no flat colour.
    void expectPicturedBands(const std::string& screenName) {
        const View& view = director().currentView();
        // A shape that the window fills has nothing beside it to look at, so no frame is captured.
        if (!view.hasBands()) return;
        const Image frame = capture();
        const Rect content = view.contentRect();
        // More than a pixel free at the left means the bands stand at the sides; otherwise they
        // lie above and below.
        const bool sideBands = content.minX() > 1;
        // An 8 x 8 grid over the first band (left, or top).
        const float bandW = sideBands ? content.minX() : float(frame.width);
        // The content rectangle is measured from the bottom, so the top band is what remains above
        // its upper edge: in a frame 840 high with content up to 690, that is 150 pixels.
        const float bandH = sideBands ? float(frame.height) : float(frame.height) - content.maxY();
        std::set<int> colours;
        int dark = 0, samples = 0;
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j) {
                // Samples sit in the middle of each grid cell, clear of the band's edges: a band
                // 80 wide is read at 5, 15 and so on up to 75.
                const auto p = pixel(frame, int((float(i) + 0.5f) * bandW / 8),
                                     int((float(j) + 0.5f) * bandH / 8));
                // The three channels are packed into one number, so the set counts distinct
                // colours.
                colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
                // A sample is dark only if its brightest channel is below 24; a strong pure blue
                // is not.
                dark += std::max({p[0], p[1], p[2]}) < 24 ? 1 : 0;
                ++samples;
            }
        // Of the 64 samples fewer than 16 may be dark, so a picture with some shadow still passes.
        EXPECT_LT(dark, samples / 4) << GetParam().name << ", " << screenName << ": black bands";
        EXPECT_GT(colours.size(), 1u) << GetParam().name << ", " << screenName << ": flat bands";
    }

    // The buttons are found by walking the scene, so callers name only what is not a menu item.
    // Buttons must lie wholly on the frame; touchables marked partlyBelow are judged by their part
    // in the window.
    void checkScreen(const std::string& screenName, const std::vector<Named>& touchables,
                     const std::vector<Named>& problems = {}) {
        std::vector<Named> all = buttons();
        all.insert(all.end(), touchables.begin(), touchables.end());
        expectOnFrame(screenName, all, true);
        expectOnFrame(screenName, problems, false);
        expectPicturedBands(screenName);
    }

    template <class Screen>
    Screen* reached(const char* name) {
        // A fatal assertion cannot be used in a function that returns a value. This one only
        // records the failure, and each caller asserts the pointer before using it.
        EXPECT_EQ(runningSceneName(), name) << GetParam().name << ": not reached by touch";
        return screen<Screen>();
    }
};

// Taking the array by reference lets the compiler supply its length. Numbers follow the place in
// the array, so when the first node is parked the next one is still called 2.
template <class T, std::size_t N>
void addAll(std::vector<Named>& out, const char* name, T* const (&nodes)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (!ScreenShapesTest::parked(nodes[i]))
            out.push_back({std::string(name) + " " + std::to_string(i + 1), nodes[i]});
}

TEST_P(ScreenShapesTest, EveryScreenShowsWhatAChildTouchesWholeWithPicturesInTheBands) {
    // Kyla was healed before: her card carries the badge of her colouring page.
    ASSERT_TRUE(FileUtils::writeFileAtomically(
        FileUtils::instance().writablePath() + "stickers.txt", {'1', '\n'}));
    // From here on it is one walk, each screen opened by a touch or key on the one before. The
    // order of steps matters: a tap that comes too early leaves the walk on the wrong screen.
    start(HelloWorld::scene());
    seconds(1.2);
    HelloWorld* title = reached<HelloWorld>("HelloWorld");
    ASSERT_NE(title, nullptr);
    checkScreen("title", {});
    tapNode(title->playItem);
    seconds(1);

    SelectCharacter* selection = reached<SelectCharacter>("SelectCharacter");
    ASSERT_NE(selection, nullptr);
    checkScreen("selection", {});
    tapNode(selection->paintBadges[0]);
    seconds(1);
    PaintScreen* paint = reached<PaintScreen>("PaintScreen");
    ASSERT_NE(paint, nullptr);
    // The picture, and the tray's stickers a finger reaches before it scrolls.
    std::vector<Named> paintParts = {{"picture", paint->pageSprite}};
    // The loop starts at 1, so tray node 0 is not measured.
    const std::vector<Node*> tray = paint->tray().trayNodes();
    for (std::size_t i = 1; i <= 5; ++i)
        paintParts.push_back({"sticker " + std::to_string(i), tray[i]});
    checkScreen("paint", paintParts);
    backKey();
    seconds(1);
    // The selection was replaced while the colouring page ran, so the old pointer is not used
    // again and the new layer is looked up.
    selection = reached<SelectCharacter>("SelectCharacter");
    ASSERT_NE(selection, nullptr);
    tapNode(selection->cardItems[0]);
    // The patient ignores taps until the introduction is over, so the wait must outlast it.
    seconds(4.3);
    checkScreen("selection with kyla", {{"patient", selection->face}});
    tapNode(selection->face);
    // The scene is replaced 3 seconds after the tap and the wipe takes 0.5 more, so 3.6 lands just
    // after the change.
    seconds(3.6);

    SurgeryPhase1* one = reached<SurgeryPhase1>("SurgeryPhase1");
    ASSERT_NE(one, nullptr);
    // Problems are never cut to the window: one that has a box must lie wholly on the frame.
    std::vector<Named> oneProblems = {
        {"mucus left", one->dirtLeft},   {"mucus right", one->dirtRight},
        {"blood left", one->bloodLeft},  {"blood right", one->bloodRight},
        {"crust left", one->yellowLeft}, {"crust right", one->yellowRight}};
    addAll(oneProblems, "hair", one->noseHairs);
    checkScreen("phase one",
                {{"left lamp", one->lampLeft, true},
                 {"right lamp", one->lampRight, true},
                 {"suction tool", one->sucker, true},
                 {"scissors", one->cigler, true},
                 {"tissue box", one->tissueBox, true},
                 {"nose-bird", one->noseBird, true}},
                oneProblems);
    // The first tap opens the drawer, so its buttons turn up in the scene walk; the second closes
    // it again before the next button is pressed.
    tapNode(one->settingButton);
    seconds(0.7);
    checkScreen("phase one, drawer open", {});
    tapNode(one->settingButton);
    seconds(0.7);
    tapNode(one->nextButton);
    seconds(1.5);

    SurgeryPhase2* two = reached<SurgeryPhase2>("SurgeryPhase2");
    ASSERT_NE(two, nullptr);
    std::vector<Named> twoProblems = {{"nose injury", two->noseInjury}};
    addAll(twoProblems, "germ", two->germs);
    addAll(twoProblems, "injection spot", two->injectionTargets);
    checkScreen("phase two",
                {{"torch", two->torch, true},
                 {"plucker", two->plucker, true},
                 {"syringe", two->syringeLayer, true},
                 {"dropper", two->dropper, true},
                 {"bandage box", two->bandageTool, true}},
                twoProblems);
    // The bandage box's pop-up, its outer plasters too.
    two->currentStep = 6;
    touch(TouchPhase::Began, centre(two->bandageTool));
    touch(TouchPhase::Moved, centre(two->noseInjury));
    touch(TouchPhase::Ended, centre(two->noseInjury));
    seconds(1);
    ASSERT_EQ(two->currentStep, 7) << "the box is open";
    std::vector<Named> plasters;
    // Plasters that are still parked are left out, so only those laid out in the pop-up are
    // measured.
    addAll(plasters, "plaster", two->trayBandages);
    checkScreen("phase two, bandage box", plasters);
    tapNode(two->trayBandages[0]);
    seconds(1.6);
    tapNode(two->nextButton);
    seconds(1.5);

    SurgeryPhase3* three = reached<SurgeryPhase3>("SurgeryPhase3");
    ASSERT_NE(three, nullptr);
    std::vector<Named> threeProblems;
    addAll(threeProblems, "injury", three->injuryTargets);
    addAll(threeProblems, "dust", three->drillDustTargets);
    addAll(threeProblems, "swelling", three->swellTargets);
    addAll(threeProblems, "germ", three->germTargets);
    // The joystick and its knob carry no partlyBelow mark, so unlike the four tools they must be
    // wholly visible.
    std::vector<Named> threeTools = {
        {"joystick", three->joystickBase},   {"joystick knob", three->joystickKnob},
        {"drill", three->drillButton, true}, {"cotton", three->cottonBottle, true},
        {"laser", three->laserButton, true}, {"tube", three->tubeImage, true}};
    checkScreen("phase three", threeTools, threeProblems);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& shape) {
                             // GoogleTest allows only letters, digits and underscores in a case
                             // name, and "phone 9:19.5" has a space, a colon and a dot.
                             return testing_support::testName(shape.param.name);
                         });

}  // namespace
