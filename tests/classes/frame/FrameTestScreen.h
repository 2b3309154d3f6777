#pragma once
// A small treatment screen for the frame and figure tests: a background, the patient, a lamp,
// two bobbing pointing hands and a prompt playing, then the frame.
#include <string>
#include <vector>

#include "PatientFigure.h"
#include "TreatmentScreen.h"

class FrameTestScreen : public TreatmentScreen {
public:
    static engine::Scene* scene(const FrameLayout& layout = FrameLayout::phaseOne(),
                                const std::string& name = "FrameTestScreen");
    explicit FrameTestScreen(const FrameLayout& layout)
        : TreatmentScreen(layout), layout_(layout) {}

    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    PatientFigure figure;
    engine::Sprite* background = nullptr;
    engine::Sprite* lamp = nullptr;
    engine::Sprite* pointingHand = nullptr;
    engine::Sprite* targetHand = nullptr;
    unsigned prompt = 0;

protected:
    engine::Scene* previousScene() override;
    engine::Scene* nextScene() override;
    void stopVoiceLines() override;
    const char* screenName() const override { return "FrameTestScreen"; }
    std::vector<engine::Node*> pointingHands() override { return {pointingHand, targetHand}; }

private:
    void setUp();
    FrameLayout layout_;
};
