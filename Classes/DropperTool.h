#pragma once
// The dropper: brought over the nostril it gives the drops, and the swelling fades. Phase two's
// sixth step.
#include "EngineServices.h"
#include "TreatmentTool.h"

class SurgeryPhase2;

class DropperTool : public ToolOf<SurgeryPhase2> {
public:
    explicit DropperTool(SurgeryPhase2& screen) : ToolOf(screen) {}

    // The shadow it casts over the nose, hidden until it is held, and the dropper.
    void addToTray();
    // After the drops it goes down beside its rest and the step is over.
    void putDown();

    engine::Node* handle() const override;
    bool grab(engine::Vec2 at) override;
    void drag(engine::Vec2 at) override;
    void release(engine::Vec2 at) override;
    StepHint hint(int step) override;
    bool done() const override;

private:
    void giveDrops();
};
