#pragma once
// How phase three pays the child back once every problem is treated: under the lifted overlay the
// close-up shows the nose healed and shining, then the patient's happy face pops in with confetti
// and says thank you; the way back to the selection waits for those words.
#include "EngineServices.h"

class SurgeryPhase3;

class HealedEnding {
public:
    explicit HealedEnding(SurgeryPhase3& screen) : screen_(screen) {}

    // Every problem treated: the finish burst and the sticker, then, in their time, the overlay
    // lifted and the way back.
    void begin();
    // The overlay and the glass go, the healed close-up shows, the thank-you follows.
    void liftOverlay();

    // The healed close-up over the treated one, a shine swept across it and a few twinkles.
    void reveal();
    // The happy face, the confetti and the patient's thank-you.
    void thank();
    // Whether the thank-you is still to be heard out.
    bool thanking() const;
    // Back to the selection, once the patient is heard out, though never for long past the usual
    // moment; the wait counts the frames' `dt`.
    void leaveOnceThanked();
    void waitForThanks(float dt);

    engine::Sprite* healedNose = nullptr;
    engine::Sprite* shine = nullptr;
    engine::Sprite* thankYouFace = nullptr;
    engine::ParticleSystem* confetti = nullptr;
    unsigned thankYouVoiceId = 0;

private:
    // The healed patient's sticker, kept for the selection screen.
    static void earnSticker();

    SurgeryPhase3& screen_;
};
