/*
 * Drives a small treatment screen and checks the button frame around it: where its buttons rest,
 * the sliding drawer, the sound switch, the ways out, the saved picture and hiding during a drag.
 * Evidence comes from three sources: node state, the text trace read through count and inOrder,
 * and pixels compared between the saved picture and the window. forgetTrace moves the point from
 * which the trace is read, so a test calls it after its set-up and just before the step it
 * measures. The globals tempsound and share_btn_enable outlive a screen, which is why some tests
 * set them by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "FrameTestScreen.h"
#include "Globals.h"
#include "QelAction.h"
#include "QelRepeat.h"
#include "ScreenFixture.h"
#include "SurgeryPhase1.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

// A page point (768 × 1024) in the layer's own points, before the squash.
Vec2 page(Vec2 p) { return {p.x * 320 / 768, p.y * 480 / 1024}; }

std::string normalImage(const MenuItem* item) { return item->normalImage()->imageFile(); }

// Compares in the layer's own points: page point (384, 512) is expected at (160, 240). The node
// must sit directly in the layer, because position() is relative to the parent.
void expectAt(const Node* node, Vec2 pagePoint, const char* what) {
    const Vec2 expected = page(pagePoint);
    EXPECT_NEAR(node->position().x, expected.x, 0.01f) << what;
    EXPECT_NEAR(node->position().y, expected.y, 0.01f) << what;
}

// Pixels whose colour differs by more than a rounding step, inside a window-point rectangle
// (origin bottom left, cut to the window) or over the whole picture.
int differingPixels(const Image& a, const Image& b,
                    Rect area = {0, 0, kDesignResolution.width, kDesignResolution.height}) {
    // Both pictures must have the window's size, since the index below is worked out from the
    // window and not from the images. Callers check the size first.
    const int width = int(kDesignResolution.width), height = int(kDesignResolution.height);
    int differing = 0;
    // An area wholly outside the window leaves left >= right or bottom >= top, so the loops do not
    // run and the result is 0.
    const int left = std::max(0, int(area.minX())), right = std::min(width, int(area.maxX()));
    const int bottom = std::max(0, int(area.minY())), top = std::min(height, int(area.maxY()));
    for (int y = bottom; y < top; ++y)
        for (int x = left; x < right; ++x) {
            // Rows are stored top first while y counts from the bottom. In a 320 × 480 window, x =
            // 10, y = 0 is in row 479, so its bytes start at (479 * 320 + 10) * 4 = 613160.
            const std::size_t i =
                (std::size_t(height - 1 - y) * std::size_t(width) + std::size_t(x)) * 4;
            // Alpha is not compared, and the break counts a pixel once however many of its
            // channels differ.
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > 2) {
                    ++differing;
                    break;
                }
        }
    return differing;
}

// Goes through the transforms of all parents, so the layer's squash is included and the result is
// in window points, as differingPixels expects.
Rect worldBox(const Node* node) {
    const Size size = node->contentSize();
    return node->nodeToWorldTransform().apply(Rect{0, 0, size.width, size.height});
}

class FrameTest : public testing_support::ScreenFixture {
protected:
    // From here on, count and inOrder look only at what follows.
    void forgetTrace() { mark_ = trace->lines().size(); }
    // The min keeps the start inside the list should the trace be shorter than the mark. The
    // result is a copy, so callers hold it in a local before taking iterators.
    std::vector<std::string> recent() const {
        const auto all = trace->lines();
        return {all.begin() + std::ptrdiff_t(std::min(mark_, all.size())), all.end()};
    }
    // The fragment may stand anywhere after the category, so its width matters: "effect" also
    // matches "effects pause", while "Button.m4a" with its quotes does not match "Setting
    // Button.m4a".
    int count(const std::string& category, const std::string& fragment) const {
        const auto lines = recent();
        return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.starts_with(category + ": ") && l.find(fragment) != std::string::npos;
        }));
    }
    // Takes the first line holding `first` and wants `second` on a later line; one line cannot
    // serve as both. Categories are not checked unless the fragment names one, as in "file:
    // wrote".
    bool inOrder(const std::string& first, const std::string& second) const {
        const auto lines = recent();
        // The inner lambda refers to the caller's string instead of copying it, so it may be used
        // only while first and second exist.
        auto has = [](const std::string& fragment) {
            return
                [&fragment](const std::string& l) { return l.find(fragment) != std::string::npos; };
        };
        auto a = std::find_if(lines.begin(), lines.end(), has(first));
        return a != lines.end() && std::any_of(a + 1, lines.end(), has(second));
    }
    void startScreen(const FrameLayout& layout = FrameLayout::phaseOne()) {
        start(FrameTestScreen::scene(layout));
    }
    // Ask again after a scene change: a pointer kept from before belongs to the screen that was
    // left.
    FrameTestScreen* frame() { return screen<FrameTestScreen>(); }
    // Index of the first trace line that counts. At 0, without a forgetTrace, the whole trace of
    // the test is searched.
    std::size_t mark_ = 0;
    void openDrawer() { openDrawerOf(frame()); }
    // Takes the base class so that a real phase can be opened the same way. The wait of 0.65 s
    // outlasts the slide, after which the drawer takes presses. A failed ASSERT leaves only this
    // helper, not the calling test.
    void openDrawerOf(TreatmentScreen* screen) {
        tapNode(screen->settingButton);
        seconds(0.65);
        ASSERT_EQ(screen->drawerActive, 1);
    }
    // Where the share button is now (beside home while the drawer is open).
    void tapShare() { tapShareOf(frame()); }
    // Aims at the middle of the button's box in window points, worked out at the moment of the
    // tap, so both the slide and the squash are taken into account.
    void tapShareOf(TreatmentScreen* screen) {
        const Size size = screen->shareButton->contentSize();
        const Rect box =
            screen->shareButton->nodeToWorldTransform().apply(Rect{0, 0, size.width, size.height});
        tap({box.midX(), box.midY()});
    }
    // Reads the file back from disk, so it checks what was really written. The EXPECTs do not stop
    // the test, and after a failure the returned picture may be empty.
    Image savedPicture() {
        std::vector<std::uint8_t> bytes;
        Image picture;
        std::string error;
        EXPECT_TRUE(FileUtils::readFile((writableDir() / "Image_Save.png").string(), bytes));
        EXPECT_TRUE(decodeImage(bytes, picture, error)) << error;
        EXPECT_EQ(picture.width, 320);
        EXPECT_EQ(picture.height, 480);
        return picture;
    }
    // The picture is the screen as drawn with `left out` hidden, and each of them shows on screen
    // where the picture has none of it.
    void expectPictureOfScreenWithout(const Image& picture, const std::vector<Node*>& leftOut);
};

void FrameTest::expectPictureOfScreenWithout(const Image& picture,
                                             const std::vector<Node*>& leftOut) {
    // Must come before any pixel is compared: an unread picture has no bytes to index.
    ASSERT_EQ(picture.width, 320);
    // Hiding takes effect in a capture only after a frame has been drawn, hence frames(1) after
    // each change. All nodes are made visible at the end, so pass only nodes that were visible
    // before.
    for (Node* n : leftOut) n->setVisible(false);
    frames(1);
    // Allows at most 19 of the 153,600 pixels to differ. Hands that bob are hidden at this point,
    // so their movement since the picture was taken does not count.
    EXPECT_LT(differingPixels(picture, capture()), 20);
    for (Node* n : leftOut) n->setVisible(true);
    frames(1);
    const Image onScreen = capture();
    for (Node* n : leftOut) {
        // Such a box has no pixel in the window; differingPixels would return 0 and the check
        // below would fail.
        if (worldBox(n).minX() >= 320) continue;  // parked: shown nowhere
        EXPECT_GT(differingPixels(picture, onScreen, worldBox(n)), 50) << n->kindName();
    }
}

// --- the buttons and the three screens' layouts ---

struct PhaseCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    FrameLayout layout;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of PhaseCase.
// Without it a failure would show the raw bytes of the layout.
void PrintTo(const PhaseCase& phase, std::ostream* out) { *out << "phase " << phase.name; }

class FrameLayoutTest : public FrameTest, public testing::WithParamInterface<PhaseCase> {};

// Runs once for each phase's layout and follows one full cycle: at rest, opened, closed again.
TEST_P(FrameLayoutTest, ButtonsRestOpenAndCloseWhereTheScreenPutsThem) {
    const FrameLayout& l = GetParam().layout;
    startScreen(l);
    FrameTestScreen* f = frame();
    const float w = kDesignResolution.width / DesignSpace::kPageWidth;
    // With a 320 × 480 window and a 768 × 1024 page, w is 0.4167, h is 0.46875 and s, their mean,
    // is about 0.4427. Buttons with s are scaled alike in both directions and keep their shape.
    const float h = kDesignResolution.height / DesignSpace::kPageHeight, s = (w + h) / 2;
    struct Button {
        Menu* menu;
        MenuItem* item;
        const char* image;
        Vec2 rest;
        float scaleX, scaleY;
        int z;
    };
    // Menu, home, sound and settings share one resting place. Only next and back take their z from
    // the layout.
    const Button buttons[] = {
        {f->nextMenu, f->nextButton, "Next-UI.png", l.nextRest, w, h, l.nextZ},
        {f->backMenu, f->backButton, "Back-UI.png", l.backRest, w, h, l.backZ},
        {f->shareMenu, f->shareButton, "Share-UI.png", l.shareRest, s, s, 4},
        {f->menuMenu, f->menuButton, "Menu-UI.png", l.drawerRest, w, h, 4},
        {f->homeMenu, f->homeButton, "Home-UI.png", l.drawerRest, w, h, 4},
        {f->soundMenu, f->soundButton, "Sound-On-UI.png", l.drawerRest, w, h, 4},
        {f->settingMenu, f->settingButton, "setting-Ui.png", l.drawerRest, s, s, 4},
    };
    // Children are kept in drawing order, so of two menus the one with the larger index is painted
    // over the other.
    const std::vector<Node*>& drawn = f->children();
    auto drawIndex = [&](Node* n) {
        return std::find(drawn.begin(), drawn.end(), n) - drawn.begin();
    };
    for (const Button& b : buttons) {
        // Stops here on a missing menu, because the checks that follow read through the pointer.
        ASSERT_NE(b.menu, nullptr) << b.image;
        EXPECT_EQ(b.menu->parent(), f) << b.image;
        EXPECT_EQ(b.item->parent(), b.menu) << b.image;
        EXPECT_EQ(normalImage(b.item), b.image);
        // The pressed state uses the same picture as the normal one.
        EXPECT_EQ(b.item->selectedImage()->imageFile(), b.image);
        expectAt(b.menu, b.rest, b.image);
        EXPECT_FLOAT_EQ(b.item->scaleX(), b.scaleX) << b.image;
        EXPECT_FLOAT_EQ(b.item->scaleY(), b.scaleY) << b.image;
        EXPECT_EQ(b.menu->zOrder(), b.z) << b.image;
        // Every button is drawn above all of the screen's own content.
        EXPECT_GT(drawIndex(b.menu), drawIndex(f->targetHand)) << b.image;
    }
    // The settings button covers the drawer buttons that rest under it.
    for (Menu* under : {f->shareMenu, f->menuMenu, f->homeMenu, f->soundMenu})
        EXPECT_LT(drawIndex(under), drawIndex(f->settingMenu));
    // The layer itself is squashed to 0.9 in height. Node positions are inside the layer, so
    // expectAt does not have to allow for it.
    EXPECT_FLOAT_EQ(f->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(f->scaleY(), 0.9f);

    // A closed drawer shows the cog alone; an open one every button whole, the share button
    // beside home once it is on the screen.
    const Menu* drawer[] = {f->shareMenu, f->menuMenu, f->homeMenu, f->soundMenu};
    for (const Menu* m : drawer) EXPECT_FALSE(m->isVisible()) << "closed";
    openDrawer();
    for (const Menu* m : drawer) EXPECT_TRUE(m->isVisible()) << "open";
    expectAt(f->soundMenu, l.soundOpen, "sound open");
    expectAt(f->menuMenu, l.menuOpen, "menu open");
    expectAt(f->homeMenu, l.homeOpen, "home open");
    // A layout that rests the share button at or beyond the page's right edge leaves it there when
    // the drawer opens.
    const bool shareShown = l.shareRest.x < DesignSpace::kPageWidth;
    expectAt(f->shareMenu, shareShown ? l.shareOpen : l.shareRest, "share open");

    tapNode(f->settingButton);
    seconds(0.65);
    EXPECT_EQ(f->drawerSettled, 0);
    for (Menu* closed : {f->soundMenu, f->menuMenu, f->homeMenu})
        expectAt(closed, l.drawerClosed, "closed");
    // The closed place is a value of its own, apart from the resting place. Whether the share
    // button goes there too depends on closeMovesShare.
    expectAt(f->shareMenu, l.closeMovesShare ? l.drawerClosed : l.shareRest, "share after a close");
    for (const Menu* m : drawer) EXPECT_FALSE(m->isVisible()) << "closed again";
    expectAt(f->nextMenu, l.nextRest, "next never moves");
    expectAt(f->backMenu, l.backRest, "back never moves");
}

INSTANTIATE_TEST_SUITE_P(Phases, FrameLayoutTest,
                         testing::Values(PhaseCase{"one", FrameLayout::phaseOne()},
                                         PhaseCase{"two", FrameLayout::phaseTwo()},
                                         PhaseCase{"three", FrameLayout::phaseThree()}),
                         [](const testing::TestParamInfo<PhaseCase>& phase) {
                             return std::string(phase.param.name);
                         });

TEST_F(FrameTest, TheSoundButtonSetsOnlyTheMusicVolumeAsItIsCreated) {
    struct Case {
        int tempsound;
        const char* image;
        const char* musicVolume;
    };
    for (const Case c : {Case{1, "Sound-On-UI.png", "music volume 1"},
                         Case{0, "Sound-Off-UI.png", "music volume 0"}}) {
        // Has to be set before the scene is built, because both the button's picture and the music
        // volume are chosen during creation.
        tempsound = c.tempsound;
        forgetTrace();
        Scene* scene = FrameTestScreen::scene();
        // This scene is never run, so frame() cannot find the screen; it is taken as the scene's
        // first child.
        auto* f = static_cast<FrameTestScreen*>(scene->children().front());
        EXPECT_EQ(normalImage(f->soundButton), c.image);
        EXPECT_EQ(count("audio", c.musicVolume), 1);
        EXPECT_EQ(count("audio", "effects volume"), 0);
    }
}

// --- the drawer ---

TEST_F(FrameTest, ASecondSettingsPressDuringTheSlideIsIgnoredAndTheDrawerGoesLiveAtSixTenths) {
    startScreen();
    FrameTestScreen* f = frame();
    tapNode(f->settingButton);
    EXPECT_EQ(count("audio", "\"Setting Button.m4a\""), 1);
    // drawerOpen changes with the press itself, whereas drawerSettled and drawerActive change only
    // when the slide has ended.
    EXPECT_EQ(f->drawerOpen, 1);
    seconds(0.3);
    tapNode(f->settingButton);
    EXPECT_EQ(count("audio", "\"Setting Button.m4a\""), 1);
    EXPECT_EQ(f->drawerOpen, 1);
    EXPECT_EQ(f->drawerSettled, 0);

    // 0.53 s: the buttons have arrived but are not live yet.
    seconds(0.2);
    expectAt(f->soundMenu, FrameLayout::phaseOne().soundOpen, "sound arrived");
    // Arriving is not enough: until drawerActive is 1 the press changes neither the switch nor the
    // music.
    tapNode(f->soundButton);
    EXPECT_EQ(f->drawerActive, 0);
    EXPECT_EQ(tempsound, 1);
    EXPECT_EQ(count("audio", "music pause"), 0);

    // Carries the time past 0.6 s, so the same tap now works.
    seconds(0.05);
    EXPECT_EQ(f->drawerSettled, 1);
    EXPECT_EQ(f->drawerActive, 1);
    tapNode(f->soundButton);
    EXPECT_EQ(tempsound, 0);
}

TEST_F(FrameTest, TheDrawerButtonsDoNothingUnlessTheDrawerIsFullyOpen) {
    startScreen();
    FrameTestScreen* f = frame();
    using Handler = void (TreatmentScreen::*)(Object*);
    // The handlers are called directly, without a touch. Hidden menus would swallow a tap, and
    // then the check inside each handler would go untested.
    const Handler drawerButtons[] = {&TreatmentScreen::home_Button_Clicked, &TreatmentScreen::menu,
                                     &TreatmentScreen::sound, &TreatmentScreen::share};
    // False once a press has started leaving the screen: nothing may be pressed after that.
    auto pressAll = [&] {
        // Two frames give a scene change started by a press time to appear in the trace before it
        // is counted.
        for (Handler press : drawerButtons) (f->*press)(nullptr);
        frames(2);
        return count("scene", "replace") == 0;
    };
    forgetTrace();
    ASSERT_TRUE(pressAll()) << "closed";
    tapNode(f->settingButton);
    seconds(0.3);
    ASSERT_TRUE(pressAll()) << "opening";
    // 0.3 + 0.4 = 0.7 s since the press, so the drawer is live and this tap closes it.
    seconds(0.4);
    tapNode(f->settingButton);
    ASSERT_TRUE(pressAll()) << "closing";
    seconds(0.7);
    ASSERT_TRUE(pressAll()) << "closed again";

    // Each refused press must be silent as well, so the whole sequence plays two effects.
    EXPECT_EQ(count("audio", "effect play"), 2);  // the two settings presses
    EXPECT_EQ(count("scene", "replace"), 0);
    EXPECT_EQ(count("file", "Image_Save.png"), 0);
    EXPECT_EQ(tempsound, 1);
    EXPECT_EQ(share_btn_enable, 0);
    EXPECT_EQ(runningSceneName(), "FrameTestScreen");
}

// --- the sound switch ---

TEST_F(FrameTest, SoundSwitchedOffStaysOffOnTheNextScreenAndComesBackWithAClick) {
    startScreen();
    openDrawer();
    tapNode(frame()->soundButton);
    EXPECT_EQ(normalImage(frame()->soundButton), "Sound-Off-UI.png");
    EXPECT_EQ(tempsound, 0);
    // The switch is held in tempsound; mainbgsound reads 1 even while the sound is off.
    EXPECT_EQ(mainbgsound, 1);
    EXPECT_EQ(AudioEngine::instance().musicVolume(), 0.0f);
    EXPECT_EQ(AudioEngine::instance().effectsVolume(), 0.0f);
    EXPECT_EQ(count("audio", "music pause"), 1);
    // Switching off makes no click, whereas switching on does, as checked further down.
    EXPECT_EQ(count("audio", "\"Button.m4a\""), 0);

    tapNode(frame()->nextButton);
    EXPECT_EQ(count("audio", "next  button.m4a"), 0);  // button sounds follow the switch
    // Longer than the wipe of 0.5 s, so the next screen is the running one.
    seconds(0.6);
    ASSERT_EQ(runningSceneName(), "NextFrameTestScreen");
    EXPECT_EQ(normalImage(frame()->soundButton), "Sound-Off-UI.png");

    forgetTrace();
    openDrawer();
    tapNode(frame()->soundButton);
    EXPECT_EQ(tempsound, 1);
    EXPECT_EQ(normalImage(frame()->soundButton), "Sound-On-UI.png");
    // The two checks share "music resume" and so fix an order of three: click, music, effects
    // volume.
    EXPECT_TRUE(inOrder("effect play \"Button.m4a\"", "music resume"));
    EXPECT_TRUE(inOrder("music resume", "effects volume 1"));
    EXPECT_EQ(AudioEngine::instance().musicVolume(), 1.0f);
    EXPECT_EQ(AudioEngine::instance().effectsVolume(), 1.0f);
}

// --- leaving the screen ---

TEST_F(FrameTest, EveryLeaveClicksCutsThePromptStopsTheLayerAndWipesToItsTarget) {
    struct Case {
        const char* what;
        // A pointer to member, because each pass builds a new screen and the button has to be
        // looked up on that one.
        MenuItem* FrameTestScreen::*button;
        bool needsDrawer;
        const char* sound;
        const char* target;
    };
    const Case cases[] = {
        {"home", &FrameTestScreen::homeButton, true, "\"Button.m4a\"", "HelloWorld"},
        {"menu", &FrameTestScreen::menuButton, true, "\"Button.m4a\"", "SelectCharacter"},
        {"back", &FrameTestScreen::backButton, false, "\"Previous button.m4a\"", "SelectCharacter"},
        {"next", &FrameTestScreen::nextButton, false, "\"next  button.m4a\"",
         "NextFrameTestScreen"},
    };
    for (const Case& c : cases) {
        director().replaceScene(FrameTestScreen::scene());  // runs it when nothing runs yet
        frames(1);
        FrameTestScreen* f = frame();
        if (c.needsDrawer) openDrawer();
        // An action that never ends by itself, so a count of 0 after the press proves that leaving
        // stopped the layer's actions.
        f->runAction(QelRepeatForever::applyRepeatForever(QelDelayTime::applyDelayTime(1.0f)));
        forgetTrace();
        // Names the prompt by its own id, so stopping another effect would not satisfy the check.
        const std::string stop = "effect stop " + std::to_string(f->prompt);
        tapNode(f->*c.button);
        EXPECT_EQ(count("audio", c.sound), 1) << c.what;
        EXPECT_TRUE(inOrder(c.sound, stop)) << c.what;
        EXPECT_TRUE(
            inOrder(stop, std::string("replace ") + c.target + " transition=21 duration=0.5"))
            << c.what;
        // Read before the wait below: once the wipe is over, f belongs to a screen that has been
        // left.
        EXPECT_EQ(f->numberOfRunningActions(), 0u) << c.what;
        seconds(0.6);
        EXPECT_EQ(runningSceneName(), c.target) << c.what;
    }
}

TEST_F(FrameTest, TheBackKeyIsDeadForASecondThenGoesStraightToTheTitleLeavingThePrompt) {
    startScreen();
    const unsigned prompt = frame()->prompt;
    seconds(0.9);
    backKey();
    frames(1);
    EXPECT_EQ(runningSceneName(), "FrameTestScreen");
    EXPECT_EQ(count("scene", "replace"), 0);

    // Together with the 0.9 s and the frame before, this passes the full second, and the same key
    // now works.
    seconds(0.1);
    backKey();
    EXPECT_EQ(count("scene", "replace HelloWorld"), 1);
    // No wipe is used, so the title is already running without a wait.
    EXPECT_EQ(count("scene", "transition="), 0);
    EXPECT_EQ(runningSceneName(), "HelloWorld");
    // Both wordings are needed: "effects stop" does not contain "effect stop".
    EXPECT_EQ(count("audio", "effect stop"), 0);
    EXPECT_EQ(count("audio", "effects stop"), 0);
    EXPECT_EQ(count("audio", "\"Button.m4a\""), 0);
    EXPECT_TRUE(AudioEngine::instance().isEffectPlaying(prompt));
}

// --- the screen capture ---

TEST_F(FrameTest, ThePictureShowsTheScreenWithoutItsControlsAndOnlyOncePerRun) {
    startScreen();
    openDrawer();
    FrameTestScreen* f = frame();
    // Noted before the press to show that the hands are back in place once the picture has been
    // taken.
    const float handX = f->pointingHand->position().x, targetX = f->targetHand->position().x;
    forgetTrace();
    tapShare();
    EXPECT_EQ(count("file", "wrote Image_Save.png 320x480"), 1);
    EXPECT_TRUE(inOrder("effect play \"Button.m4a\"", "file: wrote Image_Save.png"));
    EXPECT_TRUE(inOrder("file: wrote Image_Save.png", "effects pause"));
    // The camera answers after the pause, so that its shutter is heard.
    EXPECT_TRUE(inOrder("effects pause", "effect play \"Shutter.m4a\""));
    // Marks the picture as taken. Being global, it also holds back the next screen, as the end of
    // this test shows.
    EXPECT_EQ(share_btn_enable, 1);
    EXPECT_EQ(f->pointingHand->position().x, handX);
    EXPECT_EQ(f->targetHand->position().x, targetX);
    for (Menu* m : {f->nextMenu, f->backMenu, f->shareMenu, f->menuMenu, f->homeMenu, f->soundMenu,
                    f->settingMenu})
        EXPECT_TRUE(m->isVisible());

    seconds(0.4);  // the flash has faded
    expectPictureOfScreenWithout(savedPicture(),
                                 {f->nextMenu, f->backMenu, f->shareMenu, f->menuMenu, f->homeMenu,
                                  f->soundMenu, f->settingMenu, f->pointingHand, f->targetHand});

    // Once per run: neither this screen nor the next one captures again.
    forgetTrace();
    tapShare();
    EXPECT_EQ(count("file", "Image_Save.png"), 0);
    EXPECT_EQ(count("audio", "effect"), 0);
    tapNode(f->nextButton);
    seconds(0.6);
    openDrawer();
    // Opening the drawer plays its own sound, so the trace is forgotten only after it.
    forgetTrace();
    tapShare();
    EXPECT_EQ(count("file", "Image_Save.png"), 0);
    EXPECT_EQ(count("audio", "effect"), 0);
}

// Repeats the pixel check on a real phase, which has a hint hand in addition to its pointing hand.
TEST_F(FrameTest, PhaseOnesPictureLeavesOutItsFrameAndItsPointingHand) {
    start(SurgeryPhase1::scene());
    auto* phase = screen<SurgeryPhase1>();
    openDrawerOf(phase);
    tapShareOf(phase);
    EXPECT_EQ(count("file", "wrote Image_Save.png 320x480"), 1);
    seconds(0.4);
    expectPictureOfScreenWithout(
        savedPicture(),
        {phase->nextMenu, phase->backMenu, phase->shareMenu, phase->menuMenu, phase->homeMenu,
         phase->soundMenu, phase->settingMenu, phase->pointingHand, phase->hintHand()});
}

TEST_F(FrameTest, APictureThatCannotBeWrittenShakesTheButtonWithoutAFlash) {
    startScreen();
    openDrawer();
    FrameTestScreen* f = frame();
    // A folder where the picture should go: the write fails.
    std::filesystem::create_directories(writableDir() / "Image_Save.png");
    const Vec2 rest = f->shareButton->position();
    // A flash would be added beside the layer, in the scene, so the scene's number of children
    // gives it away.
    const std::size_t scenery = f->parent()->children().size();
    forgetTrace();
    tapShare();
    EXPECT_EQ(count("file", "wrote Image_Save.png"), 0);
    EXPECT_EQ(count("audio", "Shutter.m4a"), 0);
    EXPECT_EQ(f->parent()->children().size(), scenery) << "no flash over the screen";
    bool shook = false;
    // Looks at every frame, since a shaking button passes through its resting place and a single
    // look could miss the movement.
    for (int i = 0; i < 20; ++i) {
        frames(1);
        shook = shook || f->shareButton->position() != rest;
    }
    EXPECT_TRUE(shook);
    seconds(1);
    // Compared exactly: the shake must not leave the button shifted.
    EXPECT_EQ(f->shareButton->position(), rest);
}

TEST_F(FrameTest, WithSoundOffThePictureIsTakenInSilence) {
    tempsound = 0;
    startScreen();
    openDrawer();
    forgetTrace();
    tapShare();
    EXPECT_EQ(count("file", "wrote Image_Save.png 320x480"), 1);
    // Also rules out "effects pause", which the picture causes when the sound is on.
    EXPECT_EQ(count("audio", "effect"), 0);
    EXPECT_EQ(share_btn_enable, 1);
}

TEST_F(FrameTest, ALeftScreenLeavesNothingBehindEvenAfterAPicture) {
    auto visitAndLeave = [&] {
        director().replaceScene(FrameTestScreen::scene());
        frames(1);
        openDrawer();
        // A picture is taken once per run. Without this reset the second visit would take none and
        // the two visits could not be compared.
        share_btn_enable = 0;
        tapShare();
        director().replaceScene(Scene::create());
        frames(2);
    };
    visitAndLeave();  // the first visit fills the caches
    // The count after the first visit is the baseline, not zero, because cached objects stay
    // alive.
    const auto live = Object::liveCount();
    visitAndLeave();
    EXPECT_EQ(Object::liveCount(), live);
}

// --- buttons during a drag ---

TEST_F(FrameTest, HiddenButtonsIgnoreTouchesUntilShownAgain) {
    startScreen();
    FrameTestScreen* f = frame();
    // Hides the items inside the menus, and a hidden item takes no touch although its menu is
    // still visible.
    f->hide_Setting_Buttons();
    for (MenuItem* b : {f->nextButton, f->backButton, f->shareButton, f->menuButton, f->homeButton,
                        f->soundButton, f->settingButton})
        EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(f->nextMenu->isVisible());  // the menus themselves stay as they are
    tapNode(f->settingButton);
    tapNode(f->nextButton);
    EXPECT_EQ(f->drawerOpen, 0);
    EXPECT_EQ(count("scene", "replace"), 0);

    f->show_Setting_Buttons();
    // The same tap that did nothing while hidden now starts the change of scene.
    tapNode(f->nextButton);
    EXPECT_EQ(count("scene", "replace NextFrameTestScreen"), 1);
}

}  // namespace
