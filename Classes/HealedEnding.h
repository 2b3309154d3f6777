#pragma once
// How phase three pays the child back once every problem is treated: under the lifted overlay the
// close-up shows the nose healed and shining, then the patient's happy face pops in with confetti
// and says thank you; the way back to the selection waits for those words.
#include "EngineServices.h"

class SurgeryPhase3;

class HealedEnding {
public:
    explicit HealedEnding(SurgeryPhase3& screen) : screen_(screen) {}

    // The healed close-up over the treated one, a shine swept across it and a few twinkles.
    void reveal();
    // The happy face, the confetti and the patient's thank-you.
    void thank();
    // Whether the thank-you is still to be heard out.
    bool thanking() const;

    engine::Sprite* healedNose = nullptr;
    engine::Sprite* shine = nullptr;
    engine::Sprite* thankYouFace = nullptr;
    engine::ParticleSystem* confetti = nullptr;
    unsigned thankYouVoiceId = 0;

private:
    SurgeryPhase3& screen_;
};
