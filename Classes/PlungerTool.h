#pragma once
// The injection's plunger: once the needle is in a swelling, a drag drains it; when it is gone
// the same drag carries on with the free syringe. Taken by its grip.
#include "EngineServices.h"
#include "TreatmentTool.h"

class SurgeryPhase3;

class PlungerTool : public ToolOf<SurgeryPhase3> {
public:
    explicit PlungerTool(SurgeryPhase3& screen) : ToolOf(screen) {}

    engine::Node* handle() const override;
    bool grab(engine::Vec2 at) override;
    void drag(engine::Vec2 at) override;
    void release(engine::Vec2 at) override;
    // The injection's own hint covers the plunger.
    StepHint hint(int step) override { return StepHint::none(step); }
    bool done() const override;

private:
    void stopSound();
};
