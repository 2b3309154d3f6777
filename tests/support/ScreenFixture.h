#pragma once
// A headless engine playing the game's own screens with the built asset pack, fresh globals,
// the trace captured and touches given in the running screen's own space.
#include <algorithm>
#include <string>

#include "HeadlessFixture.h"
#include "TestServer.h"
#include "TraceCapture.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace testing_support {

// A case's description as a test name: letters and digits, the rest underscores.
std::string testName(std::string description);

class ScreenFixture : public HeadlessFixture {
protected:
    ScreenFixture() = default;
    // A frame of another size than the design window's (in pixels).
    ScreenFixture(int frameWidth, int frameHeight) : HeadlessFixture(frameWidth, frameHeight) {}
    void SetUp() override;
    void TearDown() override;

    // Runs the scene as the first one and lets it enter.
    void start(engine::Scene* scene);
    void seconds(double s) { frames(int(s * 60 + 0.5)); }
    // One touch event at a point of the running screen's layer, where its children's boxes are
    // (the treatment layer is drawn squashed), then a frame.
    void touch(engine::TouchPhase phase, engine::Vec2 point);
    void tap(engine::Vec2 point);
    // The same at a window point, as the runner gives them.
    void touchWindow(engine::TouchPhase phase, engine::Vec2 point);
    // Where a point of the running screen's layer is drawn, in window points.
    engine::Vec2 drawnAt(engine::Vec2 layerPoint) const;
    // A node's box as drawn, in window points.
    static engine::Rect drawnBox(const engine::Node* node);
    // Taps the middle of the node's box as drawn.
    void tapNode(const engine::Node* node);
    void backKey();
    // The layer of the running scene, as the screen's class.
    template <class T>
    T* screen() const {
        engine::Scene* scene = engine::Director::instance().runningScene();
        return scene && !scene->children().empty() ? dynamic_cast<T*>(scene->children().front())
                                                   : nullptr;
    }
    std::string runningSceneName() const;
    // A point of the design page in window points.
    static engine::Vec2 page(float x, float y);
    // Whether a node waits off the page, where the treatment screens park what is out of play.
    static bool parked(const engine::Node* node);
    // The middle of a node's box in its parent's space (for a child of the screen's layer, what
    // the screen compares touches with).
    static engine::Vec2 centre(const engine::Node* node);
    // Whether the sprite shows the image file now (a swapped texture keeps the old file name).
    bool shows(const engine::Sprite* sprite, const char* image);
    // Whether two points are the same but for float rounding (a touch goes through the squash
    // and back).
    static ::testing::AssertionResult near(engine::Vec2 a, engine::Vec2 b);
    // The number of a touch's log line ("moved=12.5"), for the same comparison.
    static float loggedNumber(const std::string& line);
    // Trace texts of one category containing `fragment`.
    int count(const std::string& category, const std::string& fragment) const;
    // Whether `first` appears before `second` in the trace.
    bool inOrder(const std::string& first, const std::string& second) const;

    // Runs frames (with short real pauses, for answers from the network) until `done` or
    // about five seconds of real time.
    template <class Done>
    bool framesUntil(Done done) {
        for (int i = 0; i < 500 && !done(); ++i) {
            frames(1);
            pauseBriefly();
        }
        return done();
    }

    TraceCapture* trace = nullptr;
    // The promotion service of every title screen in the tests.
    net_test::TestServer* server = nullptr;

private:
    static void pauseBriefly();
};

}  // namespace testing_support
