#pragma once
// A running scene with one screen-like layer on it, whose member callbacks count their calls,
// on the headless engine.
#include "HeadlessFixture.h"
#include "engine/Layer.h"
#include "engine/Scene.h"

namespace toolkit_test {

// Stands in for a game screen: plain member callbacks of the kinds the screens use.
class ScreenLayer : public engine::Layer {
public:
    static ScreenLayer* create() { return engine::makeAutoreleased<ScreenLayer>(); }
    void tick(float) { ++ticks; }
    void other(float) { ++others; }
    void pressed(engine::Object* sender) {
        ++presses;
        lastSender = sender;
    }
    void reached() { ++reaches; }
    void update(float) override { ++updates; }

    int ticks = 0, others = 0, presses = 0, reaches = 0, updates = 0;
    engine::Object* lastSender = nullptr;
};

// Screens often inherit their callbacks; the toolkit must take a base class's member too.
class DerivedScreen : public ScreenLayer {
public:
    static DerivedScreen* create() { return engine::makeAutoreleased<DerivedScreen>(); }
};

class ToolkitFixture : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        liveAtStart_ = engine::Object::liveCount();
        scene_ = engine::Scene::create();
        screen_ = DerivedScreen::create();
        scene_->addChild(screen_);
        director().runWithScene(scene_);
        frames(1);
    }
    void TearDown() override {
        director().reset();
        EXPECT_EQ(engine::Object::liveCount(), liveAtStart_) << "objects leaked";
        HeadlessFixture::TearDown();
    }
    // Steps without drawing, for sampling animations at chosen times.
    void tick(float dt, int count = 1) {
        for (int i = 0; i < count; ++i) director().tick(dt);
    }

    engine::Scene* scene_ = nullptr;
    DerivedScreen* screen_ = nullptr;
    int liveAtStart_ = 0;
};

}  // namespace toolkit_test
