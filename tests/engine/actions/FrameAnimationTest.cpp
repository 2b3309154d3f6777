// Frame animations over image files: each frame in its time slot, the last one stays.
#include <string>
#include <vector>

#include "ActionFixture.h"
#include "engine/Sprite.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/Sequence.h"

namespace engine::testing {
namespace {

class FrameAnimations : public ActionFixture {};

TEST_F(FrameAnimations, ShowsEachFrameInItsSlotAndLeavesTheLast) {
    // The files need not exist: a missing image leaves the sprite empty but named.
    Sprite* sprite = Sprite::create();
    scene_->addChild(sprite);
    sprite->runAction(FrameAnimation::create({"walk1.png", "walk2.png", "walk3.png"}, 0.1f));
    EXPECT_EQ(sprite->imageFile(), "walk1.png");
    const std::pair<int, const char*> slots[] = {{5, "walk1.png"},
                                                 {6, "walk2.png"},
                                                 {11, "walk2.png"},
                                                 {12, "walk3.png"},
                                                 {18, "walk3.png"}};
    int frame = 0;
    for (const auto& [at, file] : slots) {
        frames(at - frame);
        frame = at;
        EXPECT_EQ(sprite->imageFile(), file) << "frame " << at;
    }
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    frames(30);
    EXPECT_EQ(sprite->imageFile(), "walk3.png");
}

TEST_F(FrameAnimations, ReversedAndOnANodeThatIsNoSprite) {
    Sprite* sprite = Sprite::create();
    scene_->addChild(sprite);
    FrameAnimation* forward = FrameAnimation::create({"a.png", "b.png"}, 0.05f);
    sprite->runAction(Sequence::create({forward, forward->reverse()}));
    frames(8);
    EXPECT_EQ(sprite->imageFile(), "b.png");
    frames(1);
    EXPECT_EQ(sprite->imageFile(), "a.png");
    node_->runAction(FrameAnimation::create({"a.png"}, 0.1f));  // nothing to show it on
    sprite->runAction(FrameAnimation::create({}, 0.1f));        // nothing to show
    frames(10);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine::testing
