// Grid effects on the headless frame: the grid at rest shows the node as it is, every effect
// changes the picture, the last picture stays, and the random ones repeat.
#include <functional>

#include "HeadlessFixture.h"
#include "engine/ColorLayer.h"
#include "engine/Layer.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/actions/GridEffects.h"
#include "engine/actions/NodeGrid.h"
#include "engine/actions/Sequence.h"

namespace engine::testing {
namespace {

using testing_support::HeadlessFixture;

constexpr Color4B kPaint{230, 30, 30, 255};

// Puts a red block and a green bar on one node and keeps a picture of them without a grid. The
// tests run effects on that node and compare later captures with this picture.
class GridEffects : public HeadlessFixture {
protected:
    explicit GridEffects(int width = 320, int height = 480) : HeadlessFixture(width, height) {}
    void SetUp() override {
        HeadlessFixture::SetUp();
        liveAtStart_ = Object::liveCount();
        Scene* scene = Scene::create();
        // Something lopsided on the node, so a flipped or shifted picture shows.
        node_ = Node::create();
        ColorLayer* block = ColorLayer::create(kPaint, 120, 90);
        block->setPosition(30, 50);
        node_->addChild(block);
        ColorLayer* bar = ColorLayer::create({30, 200, 60, 255}, 40, 300);
        bar->setPosition(220, 150);
        node_->addChild(bar);
        scene->addChild(node_);
        director().runWithScene(scene);
        frames(1);
        plain_ = capture();
    }
    // Nothing here resets the director, so the count is compared after the base teardown; before
    // it the running scene would still be counted.
    void TearDown() override {
        HeadlessFixture::TearDown();
        EXPECT_EQ(Object::liveCount(), liveAtStart_) << "objects leaked";
    }
    // Share of sampled pixels that differ from the plain picture by more than a little.
    double changedShare(const Image& image) {
        int changed = 0, all = 0;
        // On a 320 by 480 picture this takes 64 by 96 samples, 6144 in all. A share below 0.005
        // then allows at most 30 changed samples, and one above 0.01 needs at least 62.
        for (int y = 1; y < image.height; y += 5)
            for (int x = 1; x < image.width; x += 5) {
                const auto a = pixel(image, x, y), b = pixel(plain_, x, y);
                changed +=
                    std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 60;
                ++all;
            }
        return double(changed) / all;
    }
    int paintedPixels(const Image& image) {
        int n = 0;
        for (int y = 0; y < image.height; y += 2)
            for (int x = 0; x < image.width; x += 2) {
                const auto p = pixel(image, x, y);
                // Matches the red of kPaint (230, 30) but not the green bar (30, 200), so only the
                // block is counted.
                n += p[0] > 180 && p[1] < 80;
            }
        return n;
    }

    Node* node_ = nullptr;
    Image plain_;
    int liveAtStart_ = 0;
};

TEST_F(GridEffects, AGridAtRestShowsTheNodeAsItIs) {
    // The last argument is 0 here and 40 in the table of effects below, so the grid is in place
    // but does not bend the picture.
    node_->runAction(Waves3D::create(1, 8, 12, 2, 0));
    frames(10);
    // Without a grid the node would be drawn directly and the comparison below would prove
    // nothing.
    EXPECT_NE(node_->grid(), nullptr);
    EXPECT_LT(changedShare(capture()), 0.005);
}

// Repeats the check on a frame of another shape, 1:2 instead of 2:3. The plain picture is captured
// at the same size, so the two can be compared pixel by pixel.
class GridEffectsOnALargerFrame : public GridEffects {
protected:
    GridEffectsOnALargerFrame() : GridEffects(480, 960) {}
};

TEST_F(GridEffectsOnALargerFrame, AGridAtRestShowsTheNodeAsItIs) {
    node_->runAction(Liquid::create(1, 6, 9, 3, 0));
    frames(10);
    EXPECT_LT(changedShare(capture()), 0.005);
}

// The action is made when its turn comes, not when the table is built, because an autoreleased
// action that no node holds yet could be gone after the frames of earlier cases.
struct EffectCase {
    const char* name;
    std::function<Action*()> make;
};

TEST_F(GridEffects, EveryEffectChangesThePicture) {
    const Vec2 middle{160, 240};
    const EffectCase cases[] = {
        {"Shaky3D", [] { return Shaky3D::create(1, 10, 15, 6, true); }},
        {"Waves3D", [] { return Waves3D::create(1, 10, 15, 3, 40); }},
        {"FlipX3D", [] { return FlipX3D::create(1); }},
        {"FlipY3D", [] { return FlipY3D::create(1); }},
        {"Ripple3D", [=] { return Ripple3D::create(1, 16, 24, middle, 240, 4, 160); }},
        {"Liquid", [] { return Liquid::create(1, 10, 15, 3, 20); }},
        {"Waves", [] { return Waves::create(1, 10, 15, 3, 20, true, true); }},
        {"Twirl", [=] { return Twirl::create(1, 12, 18, middle, 1, 2); }},
        {"ShakyTiles3D", [] { return ShakyTiles3D::create(1, 10, 15, 6, false); }},
        {"ShatteredTiles3D", [] { return ShatteredTiles3D::create(1, 10, 15, 8, false); }},
        {"ShuffleTiles", [] { return ShuffleTiles::create(1, 8, 12, 7); }},
        {"FadeOutTRTiles", [] { return FadeOutTRTiles::create(1, 8, 12); }},
        {"FadeOutBLTiles", [] { return FadeOutBLTiles::create(1, 8, 12); }},
        {"FadeOutUpTiles", [] { return FadeOutUpTiles::create(1, 8, 12); }},
        {"FadeOutDownTiles", [] { return FadeOutDownTiles::create(1, 8, 12); }},
        {"TurnOffTiles", [] { return TurnOffTiles::create(1, 8, 12); }},
        {"WavesTiles3D", [] { return WavesTiles3D::create(1, 8, 12, 2, 60); }},
        {"JumpTiles3D", [] { return JumpTiles3D::create(1, 8, 12, 2, 60); }},
        {"SplitRows", [] { return SplitRows::create(1, 6); }},
        {"SplitCols", [] { return SplitCols::create(1, 4); }},
        {"Lens3D",
         [=] {
             return Lens3D::create(1, 16, 24, {90, 95}, 120);
         }},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.name);
        node_->runAction(c.make());
        // The effects last one second, 60 frames. Frame 23 falls inside the run, and the 40 frames
        // after it bring the count to 63, past the end.
        frames(23);
        EXPECT_GT(changedShare(capture()), 0.01);
        frames(40);
        EXPECT_EQ(node_->numberOfRunningActions(), 0u);
        // A finished effect leaves its grid on the node, so it has to be removed here or the next
        // case would start from a changed picture.
        node_->runAction(StopGrid::create());
        frames(1);
        EXPECT_EQ(node_->grid(), nullptr);
        EXPECT_LT(changedShare(capture()), 0.005) << "plain again after StopGrid";
    }
}

TEST_F(GridEffects, TheLastPictureStaysUntilStopGrid) {
    node_->runAction(Sequence::create(
        {FadeOutUpTiles::create(0.5f, 8, 12), DelayTime::create(0.5f), StopGrid::create()}));
    // The fade takes 30 frames and the delay another 30. Frame 31 is just past the fade, and 28
    // more lead to frame 59, the last one before StopGrid.
    frames(31);
    EXPECT_EQ(paintedPixels(capture()), 0) << "faded out";
    frames(28);
    EXPECT_EQ(paintedPixels(capture()), 0) << "still gone after the effect";
    frames(1);  // frame 60: the delay is over and StopGrid runs in the same frame
    EXPECT_EQ(paintedPixels(capture()), paintedPixels(plain_)) << "back after StopGrid";
}

TEST_F(GridEffects, TurningOffRepeatsAndHalfIsHalf) {
    const auto halfWay = [this] {
        node_->runAction(TurnOffTiles::create(1, 16, 24, 5));
        frames(30);
        Image image = capture();
        // 30 and 31 frames make 61, so the first run is over before the second begins. The second
        // starts on a node that still has the first one's grid and must give the same picture all
        // the same.
        frames(31);
        return image;
    };
    const Image first = halfWay(), second = halfWay();
    EXPECT_EQ(first.rgba, second.rgba);
    const double share = double(paintedPixels(first)) / paintedPixels(plain_);
    // The bounds are wide because few tiles decide the result: 16 by 24 tiles on this frame are 20
    // pixels square, so the block of 120 by 90 covers the area of only 27.
    EXPECT_GT(share, 0.25);
    EXPECT_LT(share, 0.75);
}

}  // namespace
}  // namespace engine::testing
