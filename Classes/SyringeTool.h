#pragma once
// The syringe: its needle is put on one of four injuries, then a drag anywhere pushes the
// plunger until the injury is gone and the syringe is free again. Phase two's fifth step.
#include "EngineServices.h"
#include "TreatmentTool.h"

class SurgeryPhase2;

class SyringeTool : public ToolOf<SurgeryPhase2> {
public:
    explicit SyringeTool(SurgeryPhase2& screen) : ToolOf(screen) {}

    // The syringe's layer with its four parts, the needle's probe and the plunger's box.
    void addToScreen();

    // The syringe, or its plunger once the needle is in.
    engine::Node* handle() const override;
    bool grab(engine::Vec2 at) override;
    void drag(engine::Vec2 at) override;
    void release(engine::Vec2 at) override;
    StepHint hint(int step) override;
    bool done() const override;

private:
    void moveSyringe(engine::Vec2 at);
    void pushPlunger();
    void stopInjectionLoop();

    SurgeryPhase2& s() const { return screen_; }
};
