/*
 * Animates a node's opacity or colour. startWithTarget records the node's present value, and
 * update blends from that to the end value.
 */
#include "engine/actions/FadeActions.h"

#include "Interpolate.h"
#include "engine/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return makeAutoreleased<FadeTo>(duration, opacity);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start rather than at creation, so in a chain the fade continues from whatever
    // the earlier actions left.
    start_ = target->opacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(lerpByte(start_, end_, t));
}

FadeIn* FadeIn::create(float duration) { return makeAutoreleased<FadeIn>(duration); }

// Only the duration carries over; the recorded start opacity does not.
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration()); }

FadeOut* FadeOut::create(float duration) { return makeAutoreleased<FadeOut>(duration); }

TintTo* TintTo::create(float duration, Color3B color) {
    return makeAutoreleased<TintTo>(duration, color);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->color();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor({lerpByte(start_.r, end_.r, t), lerpByte(start_.g, end_.g, t),
                       lerpByte(start_.b, end_.b, t)});
}

}  // namespace engine
