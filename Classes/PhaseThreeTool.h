#pragma once
// A tool of phase three: taken from its box on the panel while it still has work, in any order;
// its idle hint names it and points at it.
#include "TreatmentTool.h"

class SurgeryPhase3;

class PhaseThreeTool : public ToolOf<SurgeryPhase3> {
public:
    PhaseThreeTool(SurgeryPhase3& screen, const char* voice) : ToolOf(screen), voice_(voice) {}
    // A touch on the tool's box takes it while it can still be used.
    bool grab(engine::Vec2 at) override;
    StepHint hint(int step) override;

protected:
    virtual bool canPick() const = 0;

private:
    const char* const voice_;
};
