// Scene transitions on the headless frame: when the switch happens, who runs meanwhile, what is
// released, and what the frames half-way through look like.
#include <filesystem>
#include <fstream>

#include "HeadlessFixture.h"
#include "TraceCapture.h"
#include "engine/ColorLayer.h"
#include "engine/Layer.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Transitions.h"

namespace engine::testing {
namespace {

using testing_support::HeadlessFixture;
using testing_support::TraceCapture;

// Red and blue differ by 180 between the two colours, far more than near() tolerates, so no pixel
// can count as both old and new.
constexpr Color4B kOldColor{220, 40, 40, 255};
constexpr Color4B kNewColor{40, 60, 220, 255};

// A scene that counts how it is entered and left, and tells when it is gone.
class ProbeScene : public Scene {
public:
    // The scene comes back autoreleased, so a caller that does not hand it to the director at once
    // must retain it. The flag behind gone is written by the destructor and has to outlive the
    // scene.
    static ProbeScene* create(const char* name, Color4B color, bool* gone = nullptr) {
        auto* scene = new ProbeScene(gone);
        scene->autorelease();
        scene->setName(name);
        scene->layer = ColorLayer::create(color);
        scene->addChild(scene->layer);
        // A lighter band across the middle, so pictures show which way they moved.
        ColorLayer* band =
            ColorLayer::create({std::uint8_t(color.r / 2 + 120), std::uint8_t(color.g / 2 + 120),
                                std::uint8_t(color.b / 2 + 120), 255},
                               320, 80);
        // The band covers heights 200 to 280. For the old colour it is (230, 140, 140) and for the
        // new one (140, 150, 230), so near() matches its pixels to neither scene colour.
        band->setPosition(0, 200);
        scene->addChild(band);
        return scene;
    }
    ~ProbeScene() override {
        if (gone_) *gone_ = true;
    }
    void onEnter() override {
        ++enters;
        Scene::onEnter();
    }
    void onExit() override {
        ++exits;
        Scene::onExit();
    }
    void onEnterTransitionDidFinish() override {
        ++finishedEntering;
        Scene::onEnterTransitionDidFinish();
    }

    ColorLayer* layer = nullptr;
    int enters = 0, exits = 0, finishedEntering = 0;

private:
    explicit ProbeScene(bool* gone) : gone_(gone) {}
    bool* gone_;
};

// Touches reaching a layer of the new scene.
class TouchCounter : public Layer {
public:
    static TouchCounter* create() {
        auto* layer = new TouchCounter;
        layer->autorelease();
        layer->setTouchEnabled(true);
        return layer;
    }
    void touchesBegan(const TouchSet&) override { ++began; }
    int began = 0;
};

// Each channel is compared by itself and the limit is included: with the default of 24, a red of
// 196 still matches 220 and 195 does not.
bool near(const std::array<int, 4>& pixel, Color4B color, int tolerance = 24) {
    return std::abs(pixel[0] - color.r) <= tolerance && std::abs(pixel[1] - color.g) <= tolerance &&
           std::abs(pixel[2] - color.b) <= tolerance;
}

// Runs an old scene and holds a new one ready. The tests call start() to put a transition between
// them, then step frames and look at the counters, the director and the pixels.
class Transitions : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        liveAtStart_ = Object::liveCount();
        old_ = ProbeScene::create("Old", kOldColor, &oldGone_);
        director().runWithScene(old_);
        frames(1);
        next_ = ProbeScene::create("New", kNewColor);
        // The new scene is not running yet, so without this reference it could be released in a
        // frame before the transition takes it. TearDown gives the reference back before the
        // objects are counted.
        next_->retain();
    }
    void TearDown() override {
        next_->release();
        HeadlessFixture::TearDown();
        EXPECT_EQ(Object::liveCount(), liveAtStart_) << "objects leaked";
    }
    // Starts the transition; it is the running scene after the frame this runs.
    void start(int value, float duration) {
        TransitionScene* transition = createTransition(value, duration, next_);
        ASSERT_NE(transition, nullptr) << value;
        director().replaceScene(transition);
        // This frame makes the transition the running scene. Its time is counted from the next
        // frame on, so a duration of 0.5 s ends 30 frames after start() returns.
        frames(1);
    }
    // Counts pixels near each colour over a coarse raster of the frame.
    std::pair<int, int> oldAndNewPixels(const Image& image) {
        int olds = 0, news = 0;
        // On a 320 by 480 picture this gives 40 by 60 samples, 2400 in all. Band pixels and mixed
        // colours add to neither count.
        for (int y = 4; y < image.height; y += 8)
            for (int x = 4; x < image.width; x += 8) {
                const auto p = pixel(image, x, y);
                olds += near(p, kOldColor);
                news += near(p, kNewColor);
            }
        return {olds, news};
    }
    // Keeps the picture for a person to look at; no test reads it back. The directory is made
    // first because opening a file for writing does not create it.
    void saveShot(const Image& image, const std::string& name) {
        std::vector<std::uint8_t> png;
        std::string error;
        ASSERT_TRUE(encodePngRgb(image, png, error)) << error;
        std::filesystem::create_directories("/tmp/transition-shots");
        std::ofstream("/tmp/transition-shots/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }

    ProbeScene* old_ = nullptr;
    ProbeScene* next_ = nullptr;
    bool oldGone_ = false;
    int liveAtStart_ = 0;
};

TEST_F(Transitions, SwitchesAfterTheDurationAndReleasesTheOldScene) {
    // Has to exist before start(), since the line about the replacement is checked at the end of
    // the test.
    TraceCapture trace;
    Node* mover = Node::create();
    next_->addChild(mover);
    mover->runAction(MoveBy::create(0.25f, {30, 0}));
    start(21, 0.5f);
    EXPECT_TRUE(director().inTransition());
    EXPECT_EQ(next_->enters, 1) << "the new scene enters at the start";
    EXPECT_TRUE(old_->isRunning());
    // 15 frames are 0.25 s, the whole length of the move, while the transition is only half done.
    frames(15);
    EXPECT_EQ(mover->position(), Vec2(30, 0)) << "the new scene's actions run meanwhile";
    frames(14);
    EXPECT_TRUE(director().inTransition()) << "29 frames: not yet";
    EXPECT_FALSE(oldGone_);
    frames(1);
    EXPECT_FALSE(director().inTransition());
    EXPECT_EQ(director().runningScene(), next_);
    EXPECT_TRUE(oldGone_) << "the old scene is released when the transition ends";
    EXPECT_EQ(next_->enters, 1) << "entered once only";
    EXPECT_EQ(next_->finishedEntering, 1);
    // One line is expected for the whole change, and it names the scene being switched to, not the
    // transition scene.
    EXPECT_EQ(trace.lines("scene"),
              (std::vector<std::string>{"scene: replace New transition=21 duration=0.5"}));
}

TEST_F(Transitions, TornDownHalfWayLeavesNothingBehind) {
    start(14, 1.0f);
    frames(10);
    director().reset();
    EXPECT_TRUE(oldGone_);
    // The fixture's own reference keeps the new scene alive through the reset, so it can still be
    // asked.
    EXPECT_FALSE(next_->isRunning());
}

TEST_F(Transitions, TouchesWaitForTheEnd) {
    TouchCounter* counter = TouchCounter::create();
    next_->addChild(counter);
    start(0, 0.25f);
    const auto tap = [this] {
        // Both ends of the touch are queued before the frame, so no finger stays down between
        // taps.
        input().queueInput({InputEvent::Kind::Touch, TouchPhase::Began, 0, {100, 100}});
        input().queueInput({InputEvent::Kind::Touch, TouchPhase::Ended, 0, {100, 100}});
        frames(1);
    };
    tap();
    EXPECT_EQ(counter->began, 0);
    // The first tap used one frame, so 15 more pass the 15 frames of the transition.
    frames(15);
    tap();
    // A count of 1 and not 2 shows that the first tap was dropped, not kept back and delivered
    // later.
    EXPECT_EQ(counter->began, 1);
}

TEST_F(Transitions, UnknownValuesGiveNothing) {
    TraceCapture trace;
    // Valid values run from 0 to 33, so -1 and 34 lie just outside either end.
    for (int value : {-1, 34, 100}) {
        EXPECT_EQ(createTransition(value, 1, next_), nullptr);
        EXPECT_EQ(transitionName(value), nullptr);
    }
    EXPECT_EQ(createTransition(0, 1, nullptr), nullptr);
    EXPECT_TRUE(trace.lines("scene").empty());
    EXPECT_STREQ(transitionName(21), "ProgressVertical");
    EXPECT_STREQ(transitionName(33), "ZoomFlipY");
}

TEST_F(Transitions, EveryTransitionEndsOnTheNewScene) {
    for (int value = 0; value < kTransitionCount; ++value) {
        SCOPED_TRACE(transitionName(value));
        // The new scene is still running from the round before. A fresh old scene takes its place
        // first, so the same new scene can enter again.
        ProbeScene* from = ProbeScene::create("From", kOldColor);
        director().replaceScene(from);
        frames(1);
        start(value, 0.2f);
        // 0.2 s are 12 frames: after 6 the transition must still run, and after 12 it must be
        // over.
        frames(6);
        ASSERT_TRUE(director().inTransition());
        frames(6);
        ASSERT_EQ(director().runningScene(), next_);
        const auto [olds, news] = oldAndNewPixels(capture());
        EXPECT_EQ(olds, 0);
        EXPECT_GT(news, 0);
    }
}

struct Shot {
    int value;
    const char* file;
};

TEST_F(Transitions, HalfWayPicturesShowBothScenes) {
    for (const Shot& shot : {Shot{21, "vertical-wipe-21.png"}, Shot{0, "cross-fade-0.png"},
                             Shot{14, "page-turn-14.png"}, Shot{30, "turn-off-tiles-30.png"}}) {
        SCOPED_TRACE(shot.file);
        ProbeScene* from = ProbeScene::create("From", kOldColor);
        director().replaceScene(from);
        frames(1);
        start(shot.value, 1.0f);
        frames(30);
        const Image image = capture();
        saveShot(image, shot.file);
        const auto [olds, news] = oldAndNewPixels(image);
        // The cross-fade needs its own check because the mixed colour is near neither scene: (220
        // + 40) / 2 is 130 in red, 90 away from both. The two points lie outside the bands, where
        // the mix would differ.
        if (shot.value == 0) {
            // A cross-fade half-way is the mix of the two everywhere.
            const Color4B mix{130, 50, 130, 255};
            EXPECT_TRUE(near(pixel(image, 10, 10), mix, 12));
            EXPECT_TRUE(near(pixel(image, 300, 470), mix, 12));
        } else {
            EXPECT_GT(olds, 100);
            EXPECT_GT(news, 100);
        }
        // 30 and 31 frames pass the 60 of the transition, so the next round starts with none under
        // way.
        frames(31);
    }
}

}  // namespace
}  // namespace engine::testing
