/*
 * Shows a list of image files on a sprite, each for the same delay. update turns progress into a
 * frame number, and show changes the image only when that number changes.
 */
#include "engine/actions/FrameAnimation.h"

#include <algorithm>

#include "engine/Sprite.h"

namespace engine {

FrameAnimation* FrameAnimation::create(std::vector<std::string> files, float delayPerFrame) {
    return makeAutoreleased<FrameAnimation>(std::move(files), delayPerFrame);
}

// The base is built first, so files.size() is read before the list is moved away.
FrameAnimation::FrameAnimation(std::vector<std::string> files, float delayPerFrame)
    : ActionInterval(delayPerFrame * float(files.size())),
      files_(std::move(files)),
      delay_(delayPerFrame) {}

void FrameAnimation::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Null for a target that is no Sprite; show then does nothing while time still runs.
    sprite_ = dynamic_cast<Sprite*>(target);
    shown_ = -1;
    show(0);
}

// With four files, t = 0.5 gives frame 2.
void FrameAnimation::update(float t) {
    const int count = int(files_.size());
    if (count == 0) return;
    // Frame i is due from i delays on; the tolerance keeps summed frame steps on their frame.
    const int due = t >= 1.0f ? count - 1 : int(double(t) * count + kTimeTolerance);
    show(std::clamp(due, 0, count - 1));
}

void FrameAnimation::show(int frame) {
    if (!sprite_ || frame == shown_ || frame < 0 || frame >= int(files_.size())) return;
    shown_ = frame;
    sprite_->setImageFile(files_[std::size_t(frame)]);
}

FrameAnimation* FrameAnimation::reverse() const {
    return create(std::vector<std::string>(files_.rbegin(), files_.rend()), delay_);
}

}  // namespace engine
