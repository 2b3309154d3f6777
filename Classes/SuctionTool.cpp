#include "SuctionTool.h"

#include "DesignSpace.h"
#include "QelImage.h"
#include "QelScaleActions.h"
#include "QelSound.h"
#include "QelTimer.h"
#include "SurgeryPhase1.h"

using namespace engine;

namespace {
constexpr Vec2 kRest{15, -280};
// The tool cannot be lifted above this page height.
constexpr float kCeiling = 610;
// Where the target hand shows the left and then the right nostril.
constexpr Vec2 kLeftSpot{300, 450};
constexpr Vec2 kRightSpot{470, 340};
// A side's state: to do, sucked, both sucked and acknowledged.
constexpr int kToDo = 0;
constexpr int kSucked = 1;
constexpr int kAcknowledged = 2;
constexpr int kStep = 2;
}  // namespace

void SuctionTool::addToTray() {
    const DesignSpace d = DesignSpace::current();
    const Vec2 scale{0.9f * d.w, 0.9f * d.h};
    screen_.suckerShadow = TreatmentScreen::addSprite(&screen_, "nose-durt-sucker-shedow.png",
                                                      {80, -90}, scale, kTrayLayer);
    screen_.sucker =
        TreatmentScreen::addSprite(&screen_, "nose-durt-sucker.png", kRest, scale, kTrayLayer);
    const float parked = TreatmentScreen::kParked;
    screen_.suckerTip =
        TreatmentScreen::addSprite(&screen_, "Injury1.png", {parked, parked}, scale);
    QelImage::applyHidden(screen_.suckerTip, true);
}

Node* SuctionTool::handle() const { return screen_.sucker; }
void SuctionTool::drag(Vec2 at) {
    const DesignSpace d = DesignSpace::current();
    SurgeryPhase1& s = screen_;
    if (at.y >= d.y(kCeiling)) return;
    s.beginDragMove("sucksion pipe.m4a", true, &s.suctionLoopId);
    if (s.suckLeftState == kToDo)
        s.targetBob.bobAt(TreatmentScreen::page(kLeftSpot));
    else if (s.suckLeftState == kSucked)
        s.targetBob.bobAt(TreatmentScreen::page(kRightSpot));
    // The tool keeps the height it was grabbed at relative to the finger, and hangs to its left.
    QelImage::applyPosition(s.sucker, at.x - d.x(100), s.suckerStartY - s.touchStart.y + at.y);
    s.reorderChild(s.sucker, kHeldLayer);
    QelImage::applyHidden(s.suckerShadow, true);
    QelImage::applyPosition(s.suckerTip, at.x + d.x(20),
                            QelImage::fetchPositionY(s.sucker) + d.y(420));
    if (!suck(s.suckTargetLeft, s.dirtLeft, s.suckLeftState))
        suck(s.suckTargetRight, s.dirtRight, s.suckRightState);
    if (s.suckLeftState == kSucked && s.suckRightState == kSucked) {
        s.finishDragStep(1.0f);
        s.suckLeftState = s.suckRightState = kAcknowledged;
    }
}

bool SuctionTool::suck(Sprite* target, Sprite* dirt, int& state) {
    if (!TreatmentScreen::overlap(screen_.suckerTip, target)) return false;
    screen_.parkTargetHand();
    if (state == kToDo) {
        QelImage::applyAction(dirt, QelScaleTo::applyScale(0.2f, 0));
        state = kSucked;
    }
    return true;
}

void SuctionTool::release(Vec2) {
    SurgeryPhase1& s = screen_;
    QelSound::stopEffect(s.suctionLoopId);
    TreatmentScreen::place(s.sucker, kRest);
    s.reorderChild(s.sucker, kTrayLayer);
    QelImage::applyHidden(s.suckerShadow, false);
    s.parkTargetHand();
    if (s.suckLeftState != kAcknowledged || s.suckRightState != kAcknowledged) return;
    TreatmentScreen::park(s.suckerTip);
    s.suckLeftState = s.suckRightState = kToDo;
    QelTimer::QelScheduleOnce(&s, &SurgeryPhase1::show_Hint, 0.5f);
    s.currentStep = kStep + 1;
}

bool SuctionTool::done() const { return screen_.currentStep > kStep; }

// The tip hangs right of the finger and high above it, by the height the drag began at: the
// hand puts it on the left dirt, then on the right.
void SuctionTool::showWork(StepHint& hint) const {
    const DesignSpace d = DesignSpace::current();
    const SurgeryPhase1& s = screen_;
    const float lift = d.y(420) + QelImage::fetchPositionY(s.sucker) - hint.point.y;
    const auto fingerFor = [&](const Node* target) {
        const Vec2 tip = TreatmentScreen::boxMiddle(target);
        return Vec2{tip.x - d.x(20), tip.y - lift};
    };
    hint.then(fingerFor(s.suckTargetLeft), 0.6f).then(fingerFor(s.suckTargetLeft), 0.2f);
    hint.then(fingerFor(s.suckTargetRight), 0.4f).then(fingerFor(s.suckTargetRight), 0.2f);
}
