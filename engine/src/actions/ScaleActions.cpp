/*
 * Scales a node on both axes from the scale captured at the start to an end scale. ScaleBy reuses
 * ScaleTo's update and only works out the end values when it starts.
 */
#include "engine/actions/ScaleActions.h"

#include "Interpolate.h"
#include "engine/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return makeAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
}

void ScaleTo::update(float t) {
    if (target_) target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return makeAutoreleased<ScaleBy>(duration, factorX, factorY);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start scale the base call has just captured: 1.5 with a factor of 2 ends at 3, and
    // a restart multiplies again from the scale found then.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

ScaleBy* ScaleBy::reverse() const {
    // A factor of 0 cannot be undone; keep it rather than divide by zero.
    const float x = factorX_ != 0 ? 1.0f / factorX_ : 0.0f;
    const float y = factorY_ != 0 ? 1.0f / factorY_ : 0.0f;
    return create(duration(), x, y);
}

}  // namespace engine
