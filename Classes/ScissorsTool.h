#pragma once
// The scissors: their blades cut the nose hairs one by one; two of the hairs cover vessels that
// start to bleed. Phase one's fourth step.
#include "EngineServices.h"
#include "PhaseOneTool.h"

class SurgeryPhase1;

class ScissorsTool : public PhaseOneTool {
public:
    explicit ScissorsTool(SurgeryPhase1& screen) : PhaseOneTool(screen) {}

    // The shadow, the scissors and their hidden blades.
    void addToTray();
    // The snip: its sound and the blades closing once.
    void snip();

    engine::Node* handle() const override;
    void drag(engine::Vec2 at) override;
    void release(engine::Vec2 at) override;
    bool done() const override;

private:
    void cutHair(int hair);
    void startBleeding(engine::Sprite* blood, void (SurgeryPhase1::*dropTimer)(float));

protected:
    void showWork(StepHint& hint) const override;
};
