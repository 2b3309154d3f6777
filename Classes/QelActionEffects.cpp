/*
 * Turns an effect number into an action on the node, with distances and scales taken from the
 * current window size. Entrances take the node's present position as their destination and exits
 * take it as their start, so the node must be placed before the call. Press and jelly finish at
 * the uniform artwork scale, whatever scale the node had before.
 */
#include "QelActionEffects.h"

#include <array>
#include <vector>

#include "engine/Director.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"

namespace {

using engine::FiniteTimeAction;
using engine::Vec2;

constexpr float kShakeStep = 0.03f;

// Offsets of the shake in page units (times w and h); the fourth and sixth are uneven on purpose.
// clang-format off
constexpr std::array<Vec2, 16> kShakePath{{
    {3, 3},  {0, -4}, {-5, 0}, {3, 1},
    {3, 3},  {0, -5}, {-5, 0}, {3, 3},
    {0, -4}, {-5, 0}, {3, 3},  {3, 3},
    {0, -4}, {-5, 0}, {3, 3},  {0, 0}}};
// clang-format on

// The window and the 768 × 1024 page it stands for.
struct Page {
    float width, height;
    float w, h;
    float scale;  // the uniform artwork scale
};

// Measured anew for each effect. A 1536 × 1536 window gives w = 2, h = 1.5 and scale = 1.75.
Page currentPage() {
    const engine::Size window = engine::Director::instance().windowSize();
    const float w = window.width / 768;
    const float h = window.height / 1024;
    return {window.width, window.height, w, h, (w + h) * 0.5f};
}

void runAfterDelay(engine::Node* node, float delay, FiniteTimeAction* motion) {
    node->runAction(engine::Sequence::create({engine::DelayTime::create(delay), motion}));
}

// Jumps off-screen by `offset`, then comes back with the given ease.
template <class Ease>
void enterFrom(engine::Node* node, Vec2 offset, float duration, float delay) {
    // Read before the jump, which happens at once, so the node waits off-screen during the delay.
    // An entrance begun while the node is still moving would take that in-between point as home.
    const Vec2 home = node->position();
    node->setPosition(home + offset);
    runAfterDelay(node, delay, Ease::create(engine::MoveTo::create(duration, home)));
}

// The target is fixed at the call, not after the delay, so moving the node during the wait does
// not shift where it ends.
void leaveBy(engine::Node* node, Vec2 offset, float duration, float delay) {
    runAfterDelay(
        node, delay,
        engine::EaseBackIn::create(engine::MoveTo::create(duration, node->position() + offset)));
}

// Each half takes the full duration: 0.1 s with no delay makes a press of 0.2 s.
void press(engine::Node* node, const Page& page, float duration, float delay) {
    node->runAction(engine::Sequence::create({engine::DelayTime::create(delay),
                                              engine::ScaleTo::create(duration, 0.8f * page.scale),
                                              engine::ScaleTo::create(duration, page.scale)}));
}

void shake(engine::Node* node, const Page& page, float delay) {
    // Ends other motions first, since they would compete with the absolute moves below; wherever
    // the node stands at that moment becomes home.
    node->stopAllActions();
    const Vec2 home = node->position();
    std::vector<FiniteTimeAction*> steps{engine::DelayTime::create(delay)};
    // Offsets are measured from home, not from the previous point, and the last is zero, so the
    // node ends where it began. Sixteen steps of 0.03 s take 0.48 s.
    for (Vec2 offset : kShakePath)
        steps.push_back(engine::MoveTo::create(
            kShakeStep, {home.x + offset.x * page.w, home.y + offset.y * page.h}));
    node->runAction(engine::Sequence::create(steps));
}

// Stretches width and height in turn over five steps, so a duration of 0.1 s gives 0.5 s in all.
void jelly(engine::Node* node, const Page& page, float duration) {
    const float s = page.scale;
    const float big = 1.2f * s;
    node->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(duration, big, s), engine::ScaleTo::create(duration, s, big),
         engine::ScaleTo::create(duration, big, s), engine::ScaleTo::create(duration, s, big),
         engine::ScaleTo::create(duration, s)}));
}

}  // namespace

void QelActionEffects::QelEntryAction(engine::Node* node, float duration, float delay, int effect) {
    const Page page = currentPage();
    switch (effect) {
        case EffectFromTop:
            return enterFrom<engine::EaseBackOut>(node, {0, page.height}, duration, delay);
        case EffectFromBottom:
            return enterFrom<engine::EaseBackOut>(node, {0, -page.height}, duration, delay);
        case EffectFromLeft:
            return enterFrom<engine::EaseBackOut>(node, {-page.width, 0}, duration, delay);
        case EffectFromRight:
            // This entrance bounces on arrival, while the other three overshoot and settle.
            return enterFrom<engine::EaseBounceOut>(node, {page.width, 0}, duration, delay);
        case EffectToTop: return leaveBy(node, {0, page.height}, duration, delay);
        case EffectToBottom: return leaveBy(node, {0, -page.height}, duration, delay);
        case EffectToLeft: return leaveBy(node, {-page.width, 0}, duration, delay);
        case EffectToRight: return leaveBy(node, {page.width, 0}, duration, delay);
        case EffectPress: return press(node, page, duration, delay);
        case EffectShake: return shake(node, page, delay);
        case EffectJelly: return jelly(node, page, duration);
        default: return;
    }
}

void QelActionEffects::QelEntryAction(engine::Node* node, float duration, int effect) {
    QelEntryAction(node, duration, 0, effect);
}

// With zero duration the moves and scalings have no visible course, but the shake keeps its own
// timing.
void QelActionEffects::QelEntryAction(engine::Node* node, int effect) {
    QelEntryAction(node, 0, 0, effect);
}
