/*
 * Polls the screen's hint once a frame and adds up the quiet time in idle_. watch has to come
 * first, as it supplies both the hint source and the node that carries the timer and later the
 * hand.
 */
#include "IdleHint.h"

#include "DesignSpace.h"
#include "QelImage.h"
#include "QelMoveActions.h"
#include "QelRepeat.h"
#include "QelSequence.h"
#include "QelShowHide.h"
#include "QelSound.h"
#include "engine/Node.h"

using namespace engine;

namespace {

constexpr int kHandZ = 6;
constexpr unsigned kBobs = 3;

}  // namespace

void IdleHint::watch(Node* screen, Current current) {
    screen_ = screen;
    current_ = std::move(current);
    screen->scheduleKeyed(
        CallbackKey::of(screen, &IdleHint::tick), [this](float dt) { tick(dt); }, 0, kRepeatForever,
        0);
}

void IdleHint::fingerDown() {
    touching_ = true;
    idle_ = 0;
}

void IdleHint::fingerUp() {
    touching_ = false;
    idle_ = 0;
}

void IdleHint::tick(float dt) {
    const StepHint hint = current_();
    // started_ makes the first tick count as a change even when the first step is 0, the initial
    // value of step_.
    if (!started_ || hint.step != step_) {
        started_ = true;
        step_ = hint.step;
        idle_ = 0;
        return;
    }
    // Silent while the child is touching: the wait begins again when the finger lifts.
    if (touching_) return;
    idle_ += dt;
    if (idle_ < kIdleSeconds) return;
    // Cleared even without a voice, so a null voice never reaches playEffect.
    idle_ = 0;
    if (hint.voice) repeat(hint);
}

void IdleHint::repeat(const StepHint& hint) {
    const DesignSpace d = DesignSpace::current();
    QelSound::playEffect(hint.voice);
    if (!hand_) {
        hand_ = QelImage::imageAdd("indication_hand.png");
        hand_->setScale(d.w, d.h);
        screen_->addChild(hand_, kHandZ);
    }
    hand_->stopAllActions();
    hand_->setPosition(hint.point);
    // The previous run ended by hiding the hand, so a reused one must be shown again.
    hand_->setVisible(true);
    // Equal moves down and up bring each bob back to its start; three take 3 s, well inside the 8
    // s wait.
    Sequence* bob = QelSequence::applySequence(QelMoveBy::applyMove(0.5f, 0, -10 * d.h),
                                               QelMoveBy::applyMove(0.5f, 0, 10 * d.h), nullptr);
    QelImage::applyAction(hand_, QelSequence::applySequence(QelRepeat::applyRepeat(bob, kBobs),
                                                            QelHide::create(), nullptr));
}
