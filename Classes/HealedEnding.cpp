#include "HealedEnding.h"

#include "DesignSpace.h"
#include "Globals.h"
#include "QelAction.h"
#include "QelEase.h"
#include "QelImage.h"
#include "QelMoveActions.h"
#include "QelParticle.h"
#include "QelScaleActions.h"
#include "QelSequence.h"
#include "QelSound.h"
#include "QelString.h"
#include "QelTimer.h"
#include "StickerBook.h"
#include "SurgeryPhase3.h"

using namespace engine;

namespace {

// Far outside the window, where the finish effect is over.
constexpr Vec2 kFinishGone{38400, 51200};
// After the overlay is lifted the healed nose is seen alone for a moment before the thank-you.
constexpr float kThankYouDelay = 0.5f;
// The return to the selection waits at most this long for the thank-you to end.
constexpr float kMostThankYouWait = 2.0f;

// The shine crosses the close-up from beyond its left edge to beyond its right one.
constexpr float kShineFromX = -150;
constexpr float kShineToX = 920;
constexpr float kShineSeconds = 0.9f;
// Where the close-up twinkles once it is healed, on the page.
constexpr Vec2 kTwinkles[] = {{230, 700}, {540, 430}, {420, 240}};
// The happy face stands above the middle, clear of the tray.
constexpr Vec2 kFaceAt = {384, 600};
constexpr float kPopSeconds = 0.45f;

const char* const kThankYous[] = {"kyla thank you.m4a", "brian thank you.m4a", "ria thank you.m4a",
                                  "jacob thank you.m4a"};

}  // namespace

void HealedEnding::begin() {
    SurgeryPhase3& s = screen_;
    s.sceneFinishParticle = s.addBurst("SceneFinish.plist");
    earnSticker();
    TreatmentScreen::park(s.joystickBase);
    TreatmentScreen::park(s.joystickKnob);
    QelTimer::QelScheduleOnce(&s, &SurgeryPhase3::hide_BlackPart, 2.0f);
    QelTimer::QelScheduleOnce(&s, &SurgeryPhase3::navigate, 4.5f);
}

void HealedEnding::earnSticker() {
    StickerBook book = StickerBook::read(StickerBook::path());
    if (book.hasSticker(selected_character)) return;
    book.heal(selected_character);
    if (!book.write(StickerBook::path()))
        engine::logOnce("stickers:write", "stickers: %s not written", StickerBook::path().c_str());
}

void HealedEnding::liftOverlay() {
    SurgeryPhase3& s = screen_;
    QelImage::applyHidden(s.blackOverlay, true);
    QelImage::applyHidden(s.glassImage, true);
    TreatmentScreen::park(s.joystickBase);
    TreatmentScreen::park(s.joystickKnob);
    TreatmentScreen::place(s.sceneFinishParticle, kFinishGone);
    reveal();
    QelTimer::QelScheduleOnce(&s, &SurgeryPhase3::say_Thank_You, kThankYouDelay);
}

void HealedEnding::reveal() {
    const DesignSpace d = DesignSpace::current();
    // Stretched like the close-up it covers, and over the treated problems' last traces.
    healedNose = screen_.addSprite("phs3_healed_nose.png", 384, 512, kTrayLayer);
    QelImage::applyScaleY(healedNose, d.h + 0.4f);
    shine = screen_.addSprite("phs3_shine.png", kShineFromX, 512, kTrayLayer);
    QelImage::applyScaleY(shine, d.h + 0.4f);
    QelImage::applyAction(shine, QelMoveTo::applyMove(kShineSeconds, d.x(kShineToX), d.y(512)));
    for (Vec2 at : kTwinkles) screen_.sparkle(TreatmentScreen::page(at));
}

void HealedEnding::thank() {
    const DesignSpace d = DesignSpace::current();
    thankYouFace = screen_.addSprite(QelString::fetchstring(QelString::stringWithFormat(
                                         "phs3_thank_you_%d.png", selected_character)),
                                     kFaceAt.x, kFaceAt.y, kPopUpLayer);
    QelImage::applyScale(thankYouFace, 0);
    QelImage::applyAction(thankYouFace,
                          QelEaseBackOut::applyAction(QelScaleTo::applyScale(kPopSeconds, d.s)));
    confetti = QelParticle::particleAdd(&screen_, "Confetti.plist", d.x(384), d.y(1000));
    confetti->setScale(d.s);
    screen_.reorderChild(confetti, kPopUpLayer);
    QelSound::playEffect("Confetti.m4a");
    thankYouVoiceId = QelSound::playEffect(kThankYous[selected_character - 1]);
}

bool HealedEnding::thanking() const {
    return thankYouVoiceId != 0 && QelSound::checkEffectPlaying(thankYouVoiceId);
}

void HealedEnding::leaveOnceThanked() {
    if (thanking()) {
        QelTimer::QelSchedule(&screen_, &SurgeryPhase3::wait_For_Thank_You);
        return;
    }
    screen_.leaveForSelection();
}

void HealedEnding::waitForThanks(float dt) {
    screen_.thankYouWait += dt;
    if (thanking() && screen_.thankYouWait < kMostThankYouWait) return;
    QelTimer::QelUnschedule(&screen_, &SurgeryPhase3::wait_For_Thank_You);
    screen_.leaveForSelection();
}
