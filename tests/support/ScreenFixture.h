#pragma once
// A headless engine playing the game's own screens with the built asset pack, fresh globals,
// the trace captured and touches given at window points.
#include <algorithm>
#include <string>

#include "HeadlessFixture.h"
#include "TestServer.h"
#include "TraceCapture.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace testing_support {

class ScreenFixture : public HeadlessFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the scene as the first one and lets it enter.
    void start(engine::Scene* scene);
    void seconds(double s) { frames(int(s * 60 + 0.5)); }
    // One touch event at a window point, then a frame (as the runner does).
    void touch(engine::TouchPhase phase, engine::Vec2 point);
    void tap(engine::Vec2 point);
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
    // A point of the 768 × 1024 page in window points.
    static engine::Vec2 page(float x, float y);
    // The middle of a node's box in its parent's space: what the screens compare touches with,
    // squash or not.
    static engine::Vec2 centre(const engine::Node* node);
    // Whether the sprite shows the image file now (a swapped texture keeps the old file name).
    bool shows(const engine::Sprite* sprite, const char* image);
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
