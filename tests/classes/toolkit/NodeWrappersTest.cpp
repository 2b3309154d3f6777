// The node wrappers: factories, the property quirks, menu alignment and the helpers.
#include <cmath>

#include "QelArray.h"
#include "QelButton.h"
#include "QelButtonImage.h"
#include "QelFrameAnimation.h"
#include "QelImage.h"
#include "QelLayer.h"
#include "QelParticle.h"
#include "QelString.h"
#include "ToolkitFixture.h"
#include "engine/ColorLayer.h"
#include "engine/Graphics.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace {

using namespace engine;
using testing_support::LogCapture;
using toolkit_test::ScreenLayer;
using toolkit_test::ToolkitFixture;

// Wrapper calls are checked against the engine's own state, so a quirk shows as a difference
// between the two. The helper makes an item that reports to the screen layer but has no parent
// yet; the two small images give items of known size.
class NodeWrappers : public ToolkitFixture {
protected:
    MenuItem* button(const char* file = "button.png") {
        return QelButtonImage::imageAdd(file, file, screen_, &ScreenLayer::pressed);
    }
    void SetUp() override {
        // The base set-up comes first, since writing the images relies on what it prepares.
        ToolkitFixture::SetUp();
        writeImageAsset("button.png", 40, 20, {200, 40, 40, 255});
        writeImageAsset("tall.png", 20, 40, {40, 200, 40, 255});
    }
};

// Each of the three ways to add a button takes further items, yet only the first may end up in the
// menu. Without coordinates the menu goes to the middle of the window.
TEST_F(NodeWrappers, ButtonMenuHoldsOnlyTheFirstItemInEveryForm) {
    const Size window = director().windowSize();
    struct Case {
        const char* form;
        std::function<QelButton*(MenuItem*, MenuItem*)> add;
        Vec2 expected;
    };
    const std::vector<Case> cases = {
        {"item, parent, x, y, more",
         [&](MenuItem* a, MenuItem* b) {
             return QelButton::btnAdd(a, screen_, 100, 50, b, nullptr);
         },
         {100, 50}},
        {"item, parent, more",
         [&](MenuItem* a, MenuItem* b) { return QelButton::btnAdd(a, screen_, b); },
         {window.width / 2, window.height / 2}},
        {"parent, item, more",
         [&](MenuItem* a, MenuItem* b) { return QelButton::btnAdd(screen_, a, b, nullptr); },
         {window.width / 2, window.height / 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // Fresh items for each form, as the first one already has a parent after a round.
        MenuItem* first = button();
        MenuItem* second = button();
        QelButton* menu = c.add(first, second);
        ASSERT_EQ(menu->children().size(), 1u);
        EXPECT_EQ(menu->children()[0], first);
        // The extra item is not merely hidden: it was never attached to anything.
        EXPECT_EQ(second->parent(), nullptr);
        EXPECT_EQ(menu->parent(), screen_);
        EXPECT_EQ(menu->position(), c.expected);
    }
}

TEST_F(NodeWrappers, OnlyTheFirstItemAnswersATap) {
    // Both items would sit on the same spot; a tap there reaches the first one alone.
    MenuItem* first = button();
    MenuItem* ignored = button();
    QelButton::btnAdd(first, screen_, 100, 100, ignored);
    const Vec2 view = director().convertToView({100, 100});
    // Press and release go into separate frames, so the item sees a touch begin and then end. The
    // point is converted first because queued input is in view coordinates.
    input().queueInput({InputEvent::Kind::Touch, TouchPhase::Began, 0, view});
    frames(1);
    input().queueInput({InputEvent::Kind::Touch, TouchPhase::Ended, 0, view});
    frames(1);
    EXPECT_EQ(screen_->presses, 1);
    EXPECT_EQ(screen_->lastSender, first);
}

TEST_F(NodeWrappers, ImageChangeKeepsTheFirstImagesRectangle) {
    // Only the texture changes: the sprite goes on showing a 100 × 50 region (the engine's render
    // tests show that region is the new image's top-left corner).
    writeImageAsset("small.png", 100, 50, {0, 0, 255, 255});
    writeImageAsset("big.png", 200, 100, {255, 0, 0, 255});
    Sprite* sprite = QelImage::imageAdd(screen_, "small.png", 160, 240);
    QelImage::imageChange(sprite, "big.png");
    EXPECT_EQ(sprite->texture(), graphics().textureCache().find("big.png"));
    EXPECT_EQ(sprite->texture()->pixelsWide(), 200);
    // The texture is 200 wide by now, but the rectangle, and with it the width and height the
    // wrapper returns, stays at the first image's 100 x 50.
    EXPECT_EQ(sprite->textureRect(), (Rect{0, 0, 100, 50}));
    EXPECT_EQ(QelImage::fetchWidth(sprite), 100);
    EXPECT_EQ(QelImage::fetchHeight(sprite), 50);
    // The sprite is centred on (160, 240), so its box starts at 160 - 50 = 110 and 240 - 25 = 215.
    EXPECT_EQ(sprite->boundingBox(), (Rect{110, 215, 100, 50}));
}

TEST_F(NodeWrappers, AlphaIsCutTowardZeroAndKeptInRange) {
    Sprite* sprite = QelImage::imageAdd("button.png");
    // Fractions are dropped, not rounded: 250.7 gives 250 and 0.9 gives 0. Values outside the
    // range stop at its ends, so -3 gives 0 and 300 gives 255.
    const std::vector<std::pair<float, float>> cases = {{250.7f, 250}, {0.9f, 0}, {255, 255},
                                                        {128.5f, 128}, {-3, 0},   {300, 255}};
    for (auto [alpha, expected] : cases) {
        QelImage::applyAlpha(sprite, alpha);
        EXPECT_EQ(QelImage::fetchAlpha(sprite), expected) << "alpha " << alpha;
    }
}

// Setter and getter do not agree: what is passed as true is read back as false, by the wrapper and
// by the engine alike. A caller must pass the opposite of the value it wants stored.
TEST_F(NodeWrappers, IgnoreAnchorSetterStoresTheNegation) {
    Sprite* sprite = QelImage::imageAdd("button.png");
    QelImage::applyIgnoreAnchorePoint(sprite, true);
    EXPECT_FALSE(QelImage::fetchIgnoreAnchorePoint(sprite));
    EXPECT_FALSE(sprite->ignoresAnchorPointForPosition());
    QelImage::applyIgnoreAnchorePoint(sprite, false);
    EXPECT_TRUE(QelImage::fetchIgnoreAnchorePoint(sprite));
    EXPECT_TRUE(sprite->ignoresAnchorPointForPosition());
}

// The setters mean the same everywhere, true hides. The getters do not: for images, items and
// layers they return whether the node is visible, and only the particle getter returns whether it
// is hidden.
TEST_F(NodeWrappers, HiddenGettersFollowEachWrappersMeaning) {
    Sprite* sprite = QelImage::imageAdd(screen_, "button.png");
    MenuItem* item = button();
    Layer* layer = QelLayer::layerAdd(screen_);
    ParticleSystem* particle = QelParticle::particleAdd(screen_, "none.plist", 0, 0);
    // Visible: images and items say true, layers' checkHidden says true, particles say false.
    EXPECT_TRUE(QelImage::fetchHidden(sprite));
    EXPECT_TRUE(QelButtonImage::fetchHidden(item));
    EXPECT_TRUE(QelLayer::checkHidden(layer));
    EXPECT_FALSE(QelParticle::fetchHidden(particle));

    QelImage::applyHidden(sprite, true);
    QelButtonImage::applyHidden(item, true);
    QelLayer::applyHidden(layer, true);
    QelParticle::applyHidden(particle, true);
    // The engine's own flag is checked for all four, so the differing answers below come from the
    // getters alone.
    EXPECT_FALSE(sprite->isVisible() || item->isVisible() || layer->isVisible() ||
                 particle->isVisible());
    EXPECT_FALSE(QelImage::fetchHidden(sprite));
    EXPECT_FALSE(QelButtonImage::fetchHidden(item));
    EXPECT_FALSE(QelLayer::checkHidden(layer));
    EXPECT_TRUE(QelParticle::fetchHidden(particle));
}

TEST_F(NodeWrappers, UnknownSpriteFrameNameIsReportedOnceAndGivesNull) {
    LogCapture log;
    EXPECT_EQ(QelImage::imageAddWithSpriteFrameName("nope.png"), nullptr);
    EXPECT_EQ(log.count("Invalid spriteFrameName: nope.png"), 1);
    // Fatal, because the report must exist before its file name is worth checking; the name shows
    // that the message comes from the wrapper's own source file.
    ASSERT_EQ(log.count(" function:imageAddWithSpriteFrameName line:"), 1);
    EXPECT_EQ(log.count("QelImage.cpp function:"), 1);
}

TEST_F(NodeWrappers, KnownSpriteFrameNameShowsTheFrame) {
    Texture* texture = graphics().textureCache().addImage("button.png");
    // The frame is registered under a name that is no file, so the sprite can only have found it
    // in the frame cache.
    graphics().spriteFrameCache().add("half", SpriteFrame::create(texture, {0, 0, 20, 20}));
    // Capture starts after the preparations, so the count of 0 below speaks of the lookup alone.
    LogCapture log;
    Sprite* sprite = QelImage::imageAddWithSpriteFrameName("half");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->textureRect(), (Rect{0, 0, 20, 20}));
    EXPECT_EQ(log.count("function:"), 0);
    // A null frame is answered with null, not with an empty sprite.
    EXPECT_EQ(QelImage::imageAddWithSpriteFrame(nullptr), nullptr);
}

TEST_F(NodeWrappers, ParticleChangeIsReportedAndChangesNothing) {
    ParticleSystem* particle = QelParticle::particleAdd(screen_, "fire.plist", 10, 20);
    // Copied by value before the call, so a change to the particle's own description would show in
    // the comparison.
    const ParticleDescription before = particle->description();
    LogCapture log;
    QelParticle::particleChange(particle, "other.plist");
    EXPECT_EQ(log.count("QelParticle: particle change not implemented."), 1);
    EXPECT_EQ(log.count("QelParticle.cpp function:particleChange line:"), 1);
    EXPECT_EQ(particle->description().maxParticles, before.maxParticles);
    EXPECT_EQ(particle->position(), (Vec2{10, 20}));
}

// Centres are listed in the order the items are added. There must be as many as there are scales,
// since each scale makes one item.
struct AlignCase {
    const char* name;
    bool horizontal;
    float padding;  // negative: the default
    std::vector<float> scales;
    std::vector<float> centres;
};

TEST_F(NodeWrappers, AlignmentCentresTheItemsOnTheMenusOrigin) {
    // button.png is 40 × 20, tall.png 20 × 40.
    const std::vector<AlignCase> cases = {
        {"row, default padding", true, -1, {1, 1, 1}, {-45, 0, 45}},
        {"column, default padding", false, -1, {1, 1, 1}, {45, 0, -45}},
        {"row, scaled middle", true, 5, {1, 2, 1}, {-65, 0, 65}},
        {"column, padding 10", false, 10, {1, 1}, {25, -25}},
        {"row, one item", true, 5, {1}, {0}},
    };
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(c.name);
        QelButton* menu = QelButton::btnAddWithArray(nullptr);
        for (float scale : c.scales) {
            // Either image is 40 long in the direction of alignment, so rows and columns share the
            // same sums.
            MenuItem* item = button(c.horizontal ? "button.png" : "tall.png");
            // The scale must be set before aligning, since the layout works with the scaled size.
            QelButtonImage::applyScale(item, scale);
            menu->addItem(item);
        }
        // Rows go through the menu's own methods and columns through the static helpers, so both
        // kinds of call are covered.
        if (c.horizontal) {
            c.padding < 0 ? menu->alignItemsHorizontally()
                          : menu->alignItemsHorizontallyWithPadding(c.padding);
        } else {
            c.padding < 0 ? QelButton::alignItemsVertically(menu)
                          : QelButton::alignItemsVerticallyWithPadding(menu, c.padding);
        }
        ASSERT_EQ(menu->children().size(), c.centres.size());
        for (std::size_t i = 0; i < c.centres.size(); ++i) {
            const Vec2 p = menu->children()[i]->position();
            EXPECT_FLOAT_EQ(c.horizontal ? p.x : p.y, c.centres[i]) << "item " << i;
            // The other axis stays at 0: alignment moves items in one direction only.
            EXPECT_FLOAT_EQ(c.horizontal ? p.y : p.x, 0) << "item " << i;
        }
    }
}

// The string in the middle is passed over without leaving a gap, so the items after it move up.
// The menu is returned without a parent, and adding it to one is left to the caller.
TEST_F(NodeWrappers, MenuFromArrayTakesOnlyMenuItems) {
    MenuItem* a = button();
    MenuItem* b = button();
    QelArray* items = QelArray::setObjects(a, QelString::stringWithFormat("not an item"), b);
    ASSERT_NE(items, nullptr);
    QelButton* menu = QelButton::btnAddWithArray(items);
    ASSERT_EQ(menu->children().size(), 2u);
    EXPECT_EQ(menu->children()[0], a);
    EXPECT_EQ(menu->children()[1], b);
    EXPECT_EQ(menu->parent(), nullptr);
}

TEST_F(NodeWrappers, ArrayTakesObjectsUpToTheFirstNull) {
    Object* a = QelString::stringWithFormat("a");
    Object* b = QelString::stringWithFormat("b");
    Object* c = QelString::stringWithFormat("c");
    // The null ends the list even when objects follow it, and the list also ends properly when no
    // null is written.
    struct Case {
        QelArray* array;
        std::vector<Object*> expected;
    };
    const std::vector<Case> cases = {
        {QelArray::setObjects(a, b, nullptr, c), {a, b}},
        {QelArray::setObjects(a, b, c), {a, b, c}},
        {QelArray::setObjects(a, nullptr), {a}},
    };
    for (const Case& cs : cases) {
        ASSERT_NE(cs.array, nullptr);
        ASSERT_EQ(cs.array->fetchObjectCount(), cs.expected.size());
        for (unsigned i = 0; i < cs.expected.size(); ++i)
            EXPECT_EQ(cs.array->fetchObject(i), cs.expected[i]);
        // An index one past the end gives null, so a caller may read until nothing comes back.
        EXPECT_EQ(cs.array->fetchObject(unsigned(cs.expected.size())), nullptr);
    }
    // With null in first place there is no array at all, not an empty one, so a caller has to
    // check the pointer.
    EXPECT_EQ(QelArray::setObjects(nullptr, a, b), nullptr);
}

TEST_F(NodeWrappers, ArrayKeepsItsObjectsAlive) {
    QelArray* array = QelArray::setObjects(QelString::stringWithFormat("first"));
    // Without this the drain below would free the array, as its only reference belongs to the
    // pool.
    array->retain();
    array->setObject(QelString::stringWithFormat("%s-%d", "second", 2));
    // The strings lose the pool's references here, so from now on the array alone keeps them
    // alive.
    AutoreleasePool::drain();
    ASSERT_EQ(array->fetchObjectCount(), 2u);
    EXPECT_STREQ(QelString::fetchstring(static_cast<StringObject*>(array->fetchObject(1))),
                 "second-2");
    const int live = Object::liveCount();
    array->release();
    // Three objects go at once: the array and the two strings that it held.
    EXPECT_EQ(Object::liveCount(), live - 3);
}

// Unlike the formatted strings above, this one is not left to the pool: after a drain one
// reference remains, and it belongs to the caller, who must release it.
TEST_F(NodeWrappers, PlainStringIsHandedOverRetained) {
    StringObject* text = QelString::string("nose");
    AutoreleasePool::drain();
    EXPECT_EQ(text->referenceCount(), 1);
    EXPECT_STREQ(QelString::fetchstring(text), "nose");
    QelString::applystring(text, "hair");
    EXPECT_STREQ(QelString::fetchstring(text), "hair");
    text->release();
}

TEST_F(NodeWrappers, FrameAnimationPlaysTheNamedImagesOnceAndKeepsTheLast) {
    writeImageAsset("f1.png", 10, 10, {255, 0, 0, 255});
    writeImageAsset("f2.png", 20, 20, {0, 255, 0, 255});
    writeImageAsset("f3.png", 30, 30, {0, 0, 255, 255});
    Sprite* sprite = QelImage::imageAdd(screen_, "button.png", 50, 50);
    // The names are built from a pattern and handed over as string objects in playing order. The
    // images differ in size, so the last one can be told by its width as well.
    QelArray* names = QelArray::setObjects(QelString::stringWithFormat("f%d.png", 1),
                                           QelString::stringWithFormat("f%d.png", 2),
                                           QelString::stringWithFormat("f%d.png", 3));
    QelImage::applyAction(sprite, QelFrameAnimation::applyFrame(0.1f, names));
    EXPECT_EQ(QelImage::fetchRunAction(sprite), 1u);
    // Each image lasts 0.1 s and nine frames of 1/60 s make 0.15 s, which falls within the second
    // image's time.
    frames(9);  // 0.15 s: the second frame
    EXPECT_EQ(sprite->imageFile(), "f2.png");
    // Past the full length of 0.3 s: the action has ended by itself and the last image stays.
    frames(15);  // 0.4 s
    EXPECT_EQ(sprite->imageFile(), "f3.png");
    // The size follows the new image here, unlike with imageChange, which keeps the old rectangle.
    EXPECT_EQ(QelImage::fetchWidth(sprite), 30);
    EXPECT_EQ(QelImage::fetchRunAction(sprite), 0u);
}

// The four numbers after the parent are colour and opacity; the two optional ones are the size,
// and without them the layer takes the window's size.
TEST_F(NodeWrappers, ColourLayersCoverTheWindowUnlessSized) {
    ColorLayer* full = QelLayer::layerAdd(screen_, 10, 20, 30, 128);
    ColorLayer* sized = QelLayer::layerAdd(screen_, 10, 20, 30, 128, 100, 40);
    EXPECT_EQ(full->contentSize(), director().windowSize());
    EXPECT_EQ(sized->contentSize(), (Size{100, 40}));
    EXPECT_EQ(sized->parent(), screen_);
    QelLayer::applyPosition(sized, 30, 40);
    // The layer's corner is at (30, 40), so the point (35, 50) lies 5 across and 10 up inside it.
    EXPECT_EQ(QelLayer::QelconvertToNodeSpace(sized, {35, 50}), (Vec2{5, 10}));
}

TEST_F(NodeWrappers, ButtonImageColourIsCutTo8Bits) {
    MenuItem* item = button();
    // Each channel loses its fraction: 255.9 becomes 255, 127.5 becomes 127 and 0.4 becomes 0.
    QelButtonImage::applyColor(item, 255.9f, 127.5f, 0.4f);
    EXPECT_EQ(item->color(), (Color3B{255, 127, 0}));
}

}  // namespace
