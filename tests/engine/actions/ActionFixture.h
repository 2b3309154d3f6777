#pragma once
// A running scene with one node on it, stepped frame by frame at 1/60 s like the headless game.
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace engine::testing {

constexpr float kFrame = 1.0f / 60.0f;

class ActionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Director::instance().reset();
        liveAtStart_ = Object::liveCount();
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_);
        Director::instance().tick(kFrame);  // the scene enters at step 4
        node_ = Node::create();
        scene_->addChild(node_);
    }
    void TearDown() override {
        Director::instance().reset();
        EXPECT_EQ(Object::liveCount(), liveAtStart_) << "objects leaked";
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            Director::instance().tick(kFrame);
            AutoreleasePool::drain();
        }
    }

    Scene* scene_ = nullptr;
    Node* node_ = nullptr;
    int liveAtStart_ = 0;
};

}  // namespace engine::testing
