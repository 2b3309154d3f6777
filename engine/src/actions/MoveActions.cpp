/*
 * Moves a node along a line, a row of hops or a cubic curve. The start position is captured in
 * startWithTarget and each update computes the position afresh from it, so frame length adds no
 * drift, but other changes to the position during the run are overwritten. The variants with an
 * absolute destination turn it into an offset once the start is known.
 */
#include "engine/actions/MoveActions.h"

#include <cmath>

#include "Interpolate.h"
#include "engine/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    return makeAutoreleased<MoveBy>(duration, delta);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->position();
}

void MoveBy::update(float t) {
    if (target_) target_->setPosition(lerp(start_, start_ + delta_, t));
}

MoveTo* MoveTo::create(float duration, Vec2 destination) {
    return makeAutoreleased<MoveTo>(duration, destination);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The base call must come first, because it captures start_. A restart from another place gets
    // a new offset.
    delta_ = destination_ - start_;
}

void MoveTo::update(float t) {
    if (target_) target_->setPosition(lerp(start_, destination_, t));
}

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return makeAutoreleased<JumpBy>(duration, delta, height, jumps);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->position();
}

void JumpBy::update(float t) {
    if (!target_) return;
    const float phase = t * float(jumps_);
    const float f = phase - std::floor(phase);
    // Each hop is a parabola that peaks at height_ when f is 0.5. With two jumps, t = 0.25 gives
    // phase 0.5 and the full height, and t = 0.5 gives f = 0, back on the line.
    const float hop = t >= 1.0f ? 0.0f : height_ * 4.0f * f * (1.0f - f);
    const Vec2 along = lerp(start_, start_ + delta_, t);
    target_->setPosition(along.x, along.y + hop);
}

JumpTo* JumpTo::create(float duration, Vec2 destination, float height, int jumps) {
    return makeAutoreleased<JumpTo>(duration, destination, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = destination_ - start_;
}

BezierBy* BezierBy::create(float duration, const BezierPath& path) {
    return makeAutoreleased<BezierBy>(duration, path);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->position();
}

void BezierBy::update(float t) {
    if (!target_) return;
    if (t >= 1.0f) return target_->setPosition(start_ + path_.end);
    const float u = 1.0f - t;
    // The start point's weight is left out because the path is relative to the start, where that
    // point is zero.
    const float w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    target_->setPosition(start_ + path_.control1 * w1 + path_.control2 * w2 + path_.end * w3);
}

BezierBy* BezierBy::reverse() const {
    // The way back is seen from the old end with the control points swapped: controls (20, 50) and
    // (80, 50) with end (100, 0) become (-20, 50), (-80, 50) and (-100, 0).
    const Vec2 back = path_.end * -1;
    return create(duration(), {path_.control2 + back, path_.control1 + back, back});
}

BezierTo* BezierTo::create(float duration, const BezierPath& path) {
    return makeAutoreleased<BezierTo>(duration, path);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    path_ = {absolute_.control1 - start_, absolute_.control2 - start_, absolute_.end - start_};
}

}  // namespace engine
