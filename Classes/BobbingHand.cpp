/*
 * Keeps an endless bob on a hand sprite and remembers in rest_ where it began. attach must come
 * before any move, as hand_ is used unchecked.
 */
#include "BobbingHand.h"

#include "QelImage.h"
#include "QelMoveActions.h"
#include "QelRepeat.h"
#include "QelSequence.h"
#include "TreatmentScreen.h"

using namespace engine;

namespace {
constexpr float kDip = 10;
}

void BobbingHand::attach(Sprite* hand) {
    hand_ = hand;
    QelImage::applyAction(hand, bobForever(kDip));
    rest_ = hand->position();
}

void BobbingHand::bobAt(Vec2 at) {
    // Compared with rest_, not position(), which the bob shifts by up to 10.
    if (rest_ == at) return;
    rest_ = at;
    hand_->stopAllActions();
    hand_->setPosition(at);
    QelImage::applyAction(hand_, bobForever(kDip));
}

void BobbingHand::park() {
    bobAt(TreatmentScreen::page({TreatmentScreen::kParked, TreatmentScreen::kParked}));
}

void BobbingHand::forgetSpot() {
    hand_->stopAllActions();
    // Stopped 4 points down, say, the hand no longer counts as at its old spot, so bobAt there
    // starts again.
    rest_ = hand_->position();
}

Action* BobbingHand::bobForever(float dip) {
    return QelRepeatForever::applyRepeatForever(QelSequence::applySequence(
        QelMoveBy::applyMove(0.5f, 0, -dip), QelMoveBy::applyMove(0.5f, 0, dip), nullptr));
}
