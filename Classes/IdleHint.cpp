/*
 * Shows a screen's current hint when the child is stuck. A timer on the screen runs tick, which
 * asks the screen's callback for its StepHint and lets enterStep compare the step number with the
 * last one. Two clocks follow, the short lead-in and the long idle wait, and either ends in give,
 * which plays the voice if asked, moves the hand and makes the tool glow. The finger calls hold
 * both clocks back, and giveNow goes round them. watch has to come first, since it stores the
 * screen and the callback that the rest uses.
 */
#include "IdleHint.h"

#include <cstdio>
#include <span>
#include <string>

#include "DesignSpace.h"
#include "QelImage.h"
#include "QelMoveActions.h"
#include "QelRepeat.h"
#include "QelSequence.h"
#include "QelShowHide.h"
#include "QelSound.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"

using namespace engine;

namespace {

constexpr int kHandZ = 6;
constexpr unsigned kBobs = 3;
// The hand stands still a moment before and after its gesture, so it is seen to begin and end.
constexpr float kHandPause = 0.2f;
// A glowing tool turns this colour and back, three times.
constexpr Color3B kGlowColour{255, 240, 120};
constexpr Color3B kPlainColour{255, 255, 255};
constexpr unsigned kGlows = 3;
constexpr int kGlowTag = 0x6c0;
// Where the fingertip is on the hand's picture, from its lower left corner.
constexpr Vec2 kFingertip{0.41f, 0.03f};

}  // namespace

StepHint& StepHint::then(Vec2 to, float seconds) {
    // Strokes beyond kMaxStrokes are dropped, which cuts the gesture short instead of writing past
    // the array. A rub takes two strokes per round, so 24 rounds fill an empty hint.
    if (strokeCount < kMaxStrokes) strokes[std::size_t(strokeCount++)] = {to, seconds};
    return *this;
}

StepHint& StepHint::rub(Vec2 other, int times, float secondsEach) {
    // Read before the loop, because every added stroke changes lastPoint. From x 10 with other at
    // 18 and times 2 the hand goes 18, 10, 18, 10 and ends where it began.
    const Vec2 from = lastPoint();
    for (int i = 0; i < times; ++i) then(other, secondsEach).then(from, secondsEach);
    return *this;
}

Vec2 StepHint::lastPoint() const {
    return strokeCount == 0 ? point : strokes[std::size_t(strokeCount - 1)].to;
}

void IdleHint::watch(Node* screen, const char* screenName, Current current) {
    screen_ = screen;
    screenName_ = screenName;
    current_ = std::move(current);
    // The timer's callback captures this, so the IdleHint must live as long as the timer can fire.
    screen->scheduleKeyed(
        CallbackKey::of(screen, &IdleHint::tick), [this](float dt) { tick(dt); }, 0, kRepeatForever,
        0);
}

void IdleHint::fingerDown() {
    touching_ = true;
    // The lead-in is not reset by a touch, only paused, because tick returns before counting it
    // down.
    idle_ = 0;
}

void IdleHint::fingerUp() {
    touching_ = false;
    idle_ = 0;
}

bool IdleHint::enterStep(const StepHint& hint) {
    // started_ makes the very first step count as new even when its number is 0, the value step_
    // starts with.
    if (started_ && hint.step == step_) return false;
    started_ = true;
    step_ = hint.step;
    given_ = 0;
    idle_ = 0;
    leadIn_ = leadDelay_;
    // What the hand showed belongs to the step just done.
    if (hand_) {
        // The hand is hidden but kept, and stopping its actions first keeps an unfinished gesture
        // from running on unseen.
        hand_->stopAllActions();
        hand_->setVisible(false);
    }
    return true;
}

void IdleHint::giveNow(bool withVoice) {
    const StepHint hint = current_();
    // Entering the step here resets given_ before give counts, and keeps the next tick from taking
    // the step for a new one and hiding the hand just shown.
    enterStep(hint);
    idle_ = 0;
    // Cancels the lead-in that enterStep may have just started, which would show the hand a second
    // time.
    leadIn_ = -1;
    if (hint.voice) give(hint, withVoice);
}

void IdleHint::tick(float dt) {
    const StepHint hint = current_();
    if (enterStep(hint)) return;
    // Silent while the child is touching: the wait begins again when the finger lifts. While
    // the screen slides in, touches do not reach it yet.
    if (touching_ || Director::instance().inTransition()) return;
    // The idle clock runs alongside the lead-in. With a delay of 2 the hand shows alone after
    // about 2 s, then hand and voice come at about 8 s and 16 s.
    if (leadIn_ >= 0) {
        leadIn_ -= dt;
        if (leadIn_ < 0 && hint.voice) give(hint, false);
    }
    idle_ += dt;
    if (idle_ < kIdleSeconds) return;
    // Reset even when there is no voice, so a hint that appears later within the same step waits
    // for the next full round.
    idle_ = 0;
    if (hint.voice) give(hint, true);
}

void IdleHint::give(const StepHint& hint, bool withVoice) {
    ++given_;
    if (withVoice) {
        engine::log("hint %s step=%d voice \"%s\"", screenName_, hint.step, hint.voice);
        QelSound::playEffect(hint.voice);
    }
    showHand(hint);
    if (hint.glow) {
        Sequence* glow = QelSequence::applySequence(TintTo::create(0.3f, kGlowColour),
                                                    TintTo::create(0.3f, kPlainColour), nullptr);
        // Two tints on one node would fight over its colour, so a running glow is stopped first;
        // the tag leaves the node's other actions alone. The new glow takes 3 times 0.6 s and ends
        // on kPlainColour.
        hint.glow->stopActionByTag(kGlowTag);
        Action* glowing = QelRepeat::applyRepeat(glow, kGlows);
        glowing->setTag(kGlowTag);
        hint.glow->runAction(glowing);
    }
}

void IdleHint::showHand(const StepHint& hint) {
    const DesignSpace d = DesignSpace::current();
    if (!hand_) {
        hand_ = QelImage::imageAdd("indication_hand.png");
        // The name tells this hand from the screens' own in a dump.
        hand_->setName("hint hand");
        // The fingertip stands on the point shown.
        QelImage::applyAnchorPoint(hand_, kFingertip.x, kFingertip.y);
        hand_->setScale(d.w, d.h);
        screen_->addChild(hand_, kHandZ);
    }
    // A gesture still under way ends in a hide, which would otherwise take away the hand being
    // shown now.
    hand_->stopAllActions();
    hand_->setPosition(hint.point);
    hand_->setVisible(true);
    logHand(hint);
    // The bob's two moves cancel out, so the hand stays around its point and hides after three
    // bobs of 1 s.
    if (hint.strokeCount == 0) {
        Sequence* bob =
            QelSequence::applySequence(QelMoveBy::applyMove(0.5f, 0, -10 * d.h),
                                       QelMoveBy::applyMove(0.5f, 0, 10 * d.h), nullptr);
        QelImage::applyAction(hand_, QelSequence::applySequence(QelRepeat::applyRepeat(bob, kBobs),
                                                                QelHide::create(), nullptr));
        return;
    }
    // The three extra places hold the pause at either end and the final hide.
    std::array<FiniteTimeAction*, StepHint::kMaxStrokes + 3> gesture{};
    std::size_t count = 0;
    gesture[count++] = DelayTime::create(kHandPause);
    for (int i = 0; i < hint.strokeCount; ++i) {
        const HandStroke& stroke = hint.strokes[std::size_t(i)];
        gesture[count++] = QelMoveTo::applyMove(stroke.seconds, stroke.to.x, stroke.to.y);
    }
    gesture[count++] = DelayTime::create(kHandPause);
    gesture[count++] = QelHide::create();
    // Passes on just the filled entries, as the rest of the array is null. Two strokes of 0.5 s
    // give five actions lasting 1.4 s.
    QelImage::applyAction(hand_, Sequence::create(std::span(gesture.data(), count)));
}

void IdleHint::logHand(const StepHint& hint) const {
    // Window points, as a finger would touch them.
    std::string text;
    char point[48];
    const Vec2 start = screen_->convertToWorldSpace(hint.point);
    std::snprintf(point, sizeof point, "(%.1f,%.1f)", double(start.x), double(start.y));
    text += point;
    for (int i = 0; i < hint.strokeCount; ++i) {
        const HandStroke& stroke = hint.strokes[std::size_t(i)];
        const Vec2 to = screen_->convertToWorldSpace(stroke.to);
        std::snprintf(point, sizeof point, " -> (%.1f,%.1f) %.2fs", double(to.x), double(to.y),
                      double(stroke.seconds));
        text += point;
    }
    engine::log("hint %s step=%d hand %s", screenName_, hint.step, text.c_str());
}
