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
#include "SurgeryPhase3.h"

using namespace engine;

namespace {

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
