#include "LampTool.h"

#include "DesignSpace.h"
#include "QelImage.h"
#include "QelLayer.h"
#include "QelScaleActions.h"
#include "QelSound.h"
#include "QelTimer.h"
#include "SurgeryPhase1.h"

using namespace engine;

namespace {
// The step each lamp is taken at.
constexpr int kLeftLampStep = 0;
constexpr int kRightLampStep = 1;
constexpr int kFirstToolStep = 2;
constexpr float kLeftX = 100;
constexpr float kRightX = 650;
// The swing brings the lamp this far down, onto the patient.
constexpr float kSwingDrop = 100;
// The nose, lit by both lamps, grows to this scale.
constexpr float kLitNoseScale = 1.1f;
}  // namespace

Sprite*& LampTool::lamp() const { return side_ == Left ? screen_.lampLeft : screen_.lampRight; }

Sprite*& LampTool::stand() const {
    return side_ == Left ? screen_.lampStandLeft : screen_.lampStandRight;
}

void LampTool::addToScreen() {
    const DesignSpace d = DesignSpace::current();
    const float x = side_ == Left ? kLeftX : kRightX;
    stand() = TreatmentScreen::addSprite(&screen_, "lamp_stand.png", {x, 225}, {d.w, d.h});
    lamp() = TreatmentScreen::addSprite(&screen_, "lamp.png", {x, 270}, {d.w, d.h});
}

void LampTool::putAway() {
    TreatmentScreen::park(lamp());
    TreatmentScreen::park(stand());
}

Node* LampTool::handle() const { return lamp(); }
void LampTool::release(Vec2) {
    const DesignSpace d = DesignSpace::current();
    QelSound::playEffect("for selcting tool.m4a");
    // The lamp swings onto the patient.
    QelImage::applyFlipY(lamp(), true);
    QelImage::applyPositionY(lamp(), QelImage::fetchPositionY(lamp()) - d.y(kSwingDrop));
    BobbingHand& hand = screen_.pointingBob;
    if (side_ == Left) {
        // The two lamps are one look at the nose: the first is praised, the second makes the
        // patient giggle.
        screen_.praiseDoneStep();
        hand.bobAt({d.x(kRightX), hand.spot().y});
        screen_.currentStep = kRightLampStep;
        return;
    }
    QelSound::playEffect("nose stretch.m4a");
    QelSound::playEffect("eeeeeee.m4a");
    screen_.figure.relieve();
    QelLayer::applyAction(screen_.figure.noseLayer, QelScaleTo::applyScale(1.0f, kLitNoseScale));
    hand.bobAt({d.x(TreatmentScreen::kParked), hand.spot().y});
    QelTimer::QelScheduleOnce(&screen_, &SurgeryPhase1::show_Hint, 1.5f);
    screen_.currentStep = kFirstToolStep;
}

bool LampTool::done() const {
    return screen_.currentStep > (side_ == Left ? kLeftLampStep : kRightLampStep);
}
