/*
 * Wraps an interval action and bends its progress. Start, stop and cancel are passed on, but the
 * inner action is only updated, not stepped, so the wrapper alone keeps time.
 */
#include "engine/actions/EaseActions.h"

namespace engine {

EaseAction* EaseAction::create(ActionInterval* action, EaseCurve curve, float parameter) {
    return action ? makeAutoreleased<EaseAction>(action, curve, parameter) : nullptr;
}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    action_->startWithTarget(target);
}

void EaseAction::update(float t) {
    // The end bypasses the curve, so rounding cannot leave the inner action short of 1.
    action_->update(t >= 1.0f ? 1.0f : ease(curve_, t, parameter_));
}

void EaseAction::stop() {
    action_->stop();
    ActionInterval::stop();
}

void EaseAction::cancel() {
    ActionInterval::cancel();
    action_->cancel();
}

EaseAction* EaseAction::clone() const { return create(action_->clone(), curve_, parameter_); }

EaseAction* EaseAction::reverse() const {
    ActionInterval* back = action_->reverse();
    return back ? create(back, mirroredCurve(curve_), parameter_) : nullptr;
}

}  // namespace engine
