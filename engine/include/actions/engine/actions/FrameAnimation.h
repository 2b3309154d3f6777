#pragma once
// Shows a list of image files on a sprite, one after another with a fixed delay per frame.
// Each frame shows its whole image; the last one stays when the animation ends.
#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

class Sprite;

class FrameAnimation : public ActionInterval {
    friend ObjectMaker;

public:
    static FrameAnimation* create(std::vector<std::string> files, float delayPerFrame);
    // Shows the first frame at once: it is due from the start.
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FrameAnimation* clone() const override { return create(files_, delay_); }
    FrameAnimation* reverse() const override;
    const std::vector<std::string>& files() const { return files_; }

private:
    FrameAnimation(std::vector<std::string> files, float delayPerFrame);
    void show(int frame);

    std::vector<std::string> files_;
    float delay_;
    Sprite* sprite_ = nullptr;
    int shown_ = -1;
};

}  // namespace engine
