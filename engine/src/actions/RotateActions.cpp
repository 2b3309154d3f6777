/*
 * Turns a node by an angle or to an angle, always working from the rotation captured at the start.
 * RotateTo takes the shorter way round.
 */
#include "engine/actions/RotateActions.h"

#include <cmath>

#include "Interpolate.h"
#include "engine/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    return makeAutoreleased<RotateBy>(duration, degrees);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->rotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(lerp(start_, start_ + degrees_, t));
}

RotateTo* RotateTo::create(float duration, float degrees) {
    return makeAutoreleased<RotateTo>(duration, degrees);
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    // The turn between the two angles, folded into [-180, 180).
    float turn = std::fmod(destination_ - start_, 360.0f);
    // fmod keeps the sign of the difference, so both sides need folding: from 350 to 10 gives
    // -340, which becomes a turn of 20.
    if (turn >= 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    degrees_ = turn;
}

void RotateTo::update(float t) {
    if (!target_) return;
    // The end is set outright, since start plus turn may differ by a full circle: 350 + 20 is 370,
    // not 10.
    target_->setRotation(t >= 1.0f ? destination_ : start_ + degrees_ * t);
}

}  // namespace engine
