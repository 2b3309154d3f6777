// Menus claim the touches that begin on their items; everything else reaches the layers.
#include <functional>

#include "InputTestSupport.h"
#include "engine/Graphics.h"
#include "engine/Sprite.h"

using namespace engine;
using namespace input_tests;

namespace {

using MenuDispatchTest = InputFixture;

TEST_F(MenuDispatchTest, ItemAtTheMenusOriginSitsAtTheMenusPosition) {
    auto target = ButtonTarget::create();
    Menu* fresh = Menu::create();
    // A menu made without a position starts at the centre of the 320 × 480 window.
    EXPECT_EQ(fresh->position(), (Vec2{160, 240}));
    MenuItem* item = addButton(scene_, 70, 300, target.get());
    run();
    // (20, 20) is the middle of the 40 × 40 item, which therefore spans 50 to 90 across and 280 to
    // 320 up. That puts (51, 281) inside and (49, 300) outside, so just one of the two taps
    // counts.
    EXPECT_EQ(item->convertToWorldSpace({20, 20}), (Vec2{70, 300}));
    tap(51, 281);  // just inside the lower left corner
    tap(49, 300);  // just outside the left edge
    ASSERT_EQ(target->presses.size(), 1u);
    EXPECT_EQ(target->presses[0], item);
}

TEST_F(MenuDispatchTest, TopMostOfOverlappingMenusWins) {
    struct Case {
        const char* name;
        int zFirst, zSecond;
        bool secondWins;
    } cases[] = {
        {"equal z: the later one is drawn last", 0, 0, true},
        {"higher z wins over arrival", 5, 1, false},
        {"negative z is drawn below the scene's other children", 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the scene of the one before, and the render device is set again
        // before the new scene is drawn.
        director().reset();
        graphics().setRenderDevice(&display_->device());
        scene_ = Scene::create();
        auto first = ButtonTarget::create(), second = ButtonTarget::create();
        addButton(scene_, 100, 100, first.get(), c.zFirst);
        addButton(scene_, 110, 110, second.get(), c.zSecond);
        run();
        // The buttons cover 80 to 120 and 90 to 130 both ways, so this point lies on both and only
        // the stacking order decides.
        tap(105, 105);
        EXPECT_EQ(first->presses.size(), c.secondWins ? 0u : 1u);
        EXPECT_EQ(second->presses.size(), c.secondWins ? 1u : 0u);
    }
}

TEST_F(MenuDispatchTest, MenuInsideAHigherLayerBeatsOneInALowerLayer) {
    auto low = ButtonTarget::create(), high = ButtonTarget::create();
    Layer* below = Layer::create();
    Layer* above = Layer::create();
    // The upper layer is added first on purpose: by order of arrival it would lie below, so only
    // its z of 1 can make it win.
    scene_->addChild(above, 1);
    scene_->addChild(below, 0);
    addButton(above, 100, 100, high.get());
    addButton(below, 100, 100, low.get(), 50);  // a high z inside the lower layer does not help
    run();
    tap(100, 100);
    EXPECT_EQ(high->presses.size(), 1u);
    EXPECT_TRUE(low->presses.empty());
}

TEST_F(MenuDispatchTest, ClaimedTouchNeverReachesLayers) {
    auto target = ButtonTarget::create();
    scene_->addChild(RecordingLayer::create(journal_, "back"));
    addButton(scene_, 100, 100, target.get());
    // A layer on each side of the menu: even the one drawn over the button must not see a touch
    // that the menu claims.
    scene_->addChild(RecordingLayer::create(journal_, "front"));
    run();
    touch(TouchPhase::Began, 100, 100);
    touch(TouchPhase::Moved, 200, 200);  // slides off the item: still the menu's touch
    touch(TouchPhase::Ended, 200, 200);
    EXPECT_TRUE(journal_.empty());
    // A tap away from the button shows that both layers do listen, so the empty journal before it
    // was due to the claim.
    tap(250, 50);
    EXPECT_EQ(journal_, (Journal{"front began #0@250,50", "back began #0@250,50",
                                 "front ended #0@250,50", "back ended #0@250,50"}));
    EXPECT_TRUE(target->presses.empty());
}

TEST_F(MenuDispatchTest, ItemsAndMenusThatCannotTakeTouchesAreSkipped) {
    struct Case {
        const char* name;
        std::function<void(Layer* parent, Menu* menu, MenuItem* item)> spoil;
    } cases[] = {
        {"hidden item", [](Layer*, Menu*, MenuItem* item) { item->setVisible(false); }},
        {"disabled item", [](Layer*, Menu*, MenuItem* item) { item->setEnabled(false); }},
        {"disabled menu", [](Layer*, Menu* menu, MenuItem*) { menu->setEnabled(false); }},
        {"menu not registered",
         [](Layer*, Menu* menu, MenuItem*) { menu->setTouchEnabled(false); }},
        {"hidden menu", [](Layer*, Menu* menu, MenuItem*) { menu->setVisible(false); }},
        {"hidden ancestor", [](Layer* parent, Menu*, MenuItem*) { parent->setVisible(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        director().reset();
        graphics().setRenderDevice(&display_->device());
        // The journal belongs to the fixture and lasts through the loop; lines from an earlier
        // case would spoil the count of two.
        journal_.clear();
        scene_ = Scene::create();
        auto target = ButtonTarget::create();
        scene_->addChild(RecordingLayer::create(journal_, "layer"));
        Layer* parent = Layer::create();
        scene_->addChild(parent);
        MenuItem* item = addButton(parent, 100, 100, target.get());
        run();
        // Spoiled only after the scene has run a frame, so the change must be noticed on a live
        // menu and not just when the scene starts. The cast holds because addButton puts the item
        // straight into a menu.
        c.spoil(parent, static_cast<Menu*>(item->parent()), item);
        tap(100, 100);
        EXPECT_TRUE(target->presses.empty());
        // Two lines are the began and the ended of one tap.
        EXPECT_EQ(journal_.size(), 2u) << "the touch falls through to the layer";
    }
}

TEST_F(MenuDispatchTest, SquashedLayersButtonsAreHitWhereTheyAreDrawn) {
    auto target = ButtonTarget::create();
    Layer* squashed = Layer::create();
    squashed->setScale(0.5f, 0.25f);
    squashed->setPosition(40, 60);
    scene_->addChild(squashed);
    MenuItem* item = addButton(squashed, 200, 200, target.get());
    run();
    // Where the item's centre and a point beyond its squashed top edge are drawn.
    const Vec2 centre = item->convertToWorldSpace({20, 20});
    // This is 28 units above the item's centre, drawn 7 window points above it at a scale of 0.25.
    // The top edge is drawn only 5 above, so the tap must miss; a hit test that used the
    // horizontal scale of 0.5 for both axes would reach 10 and wrongly take it.
    const Vec2 aboveTop = item->convertToWorldSpace({20, 48});
    const Image frame = capture();
    // Window points count upwards and image rows downwards, hence 480 minus y.
    const auto drawn = pixel(frame, int(centre.x), 480 - int(centre.y));
    EXPECT_EQ(drawn[0], 200) << "the normal image is drawn at the hit point";
    tap(aboveTop.x, aboveTop.y);
    EXPECT_TRUE(target->presses.empty());
    tap(centre.x, centre.y);
    EXPECT_EQ(target->presses.size(), 1u);
}

TEST_F(MenuDispatchTest, SelectedImageFollowsTheFingerAndOnlyReleaseOnTheItemFires) {
    auto target = ButtonTarget::create();
    MenuItem* item = addButton(scene_, 100, 100, target.get());
    run();
    // Image row 380 is window height 100, the middle of the button. Every call captures a new
    // frame, so it shows the state after the latest touch.
    auto shownRed = [&] { return pixel(capture(), 100, 380)[0]; };
    EXPECT_EQ(shownRed(), 200);
    touch(TouchPhase::Began, 100, 100);
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(shownRed(), 0) << "selected image while the finger is on it";
    // The button ends at 120, so 180 is well off it, though the touch remains the menu's.
    touch(TouchPhase::Moved, 180, 100);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(shownRed(), 200);
    touch(TouchPhase::Ended, 180, 100);
    EXPECT_TRUE(target->presses.empty()) << "released off the item";

    touch(TouchPhase::Began, 100, 100);
    touch(TouchPhase::Moved, 180, 100);
    // Leaving and coming back within one touch selects the item again, and the release there
    // counts as a press.
    touch(TouchPhase::Moved, 110, 95);  // back on it
    EXPECT_TRUE(item->isSelected());
    touch(TouchPhase::Ended, 110, 95);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(target->presses.size(), 1u);

    touch(TouchPhase::Began, 100, 100);
    // Cancelled right on the item, where a release would fire, so only the phase can make the
    // difference.
    touch(TouchPhase::Cancelled, 100, 100);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(target->presses.size(), 1u) << "a cancelled touch fires nothing";
}

TEST_F(MenuDispatchTest, OtherFingersStillReachLayersWhileOneIsClaimed) {
    auto target = ButtonTarget::create();
    addButton(scene_, 100, 100, target.get());
    scene_->addChild(RecordingLayer::create(journal_, "layer"));
    run();
    touch(TouchPhase::Began, 100, 100, 0);
    // The second finger goes down while the first is held and goes up after it, so the two touches
    // overlap and must be told apart by id.
    touch(TouchPhase::Began, 250, 300, 1);
    touch(TouchPhase::Ended, 100, 100, 0);
    touch(TouchPhase::Ended, 250, 300, 1);
    EXPECT_EQ(target->presses.size(), 1u);
    EXPECT_EQ(journal_, (Journal{"layer began #1@250,300", "layer ended #1@250,300"}));
}

// A frame of 480 × 960 pixels shows the 320 × 480 window scaled by 2, its sides cut by 80 pixels.
class WideFrameMenuTest : public InputFixture {
protected:
    WideFrameMenuTest() : InputFixture(480, 960) {}
};

TEST_F(WideFrameMenuTest, TouchesAreConvertedThroughTheViewBeforeHitTesting) {
    auto target = ButtonTarget::create();
    addButton(scene_, 100, 100, target.get());
    run();
    const Image frame = capture();
    EXPECT_EQ(pixel(frame, 2 * 100 - 80, 960 - 2 * 100)[0], 200) << "drawn where expected";
    // The tap is queued as view pixel (120, 760), which would miss the button if it were taken for
    // a window point. The next one, at 125, is 5 points past the right edge and must miss, so one
    // press is expected.
    tap(100, 100);
    tap(125, 100);
    EXPECT_EQ(target->presses.size(), 1u);
}

TEST_F(MenuDispatchTest, DisabledItemShowsItsDisabledImage) {
    MenuItem* item = MenuItem::create("normal.png", "selected.png", "disabled.png");
    Menu* menu = Menu::create(item);
    menu->setPosition(100, 100);
    scene_->addChild(menu);
    // Disabled before the first frame, so the third image has to show without any touch or later
    // change.
    item->setEnabled(false);
    run();
    EXPECT_EQ(pixel(capture(), 100, 380)[0], 90);
    std::string described;
    item->describeExtra(described);
    // The dump names what is drawn.
    EXPECT_EQ(described, " image=\"disabled.png\"");
}

}  // namespace
