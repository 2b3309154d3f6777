#pragma once
// A tool of phase one: it works on the screen's members, and its idle hint is the step's prompt
// with a hand on the tool.
#include "TreatmentTool.h"

class SurgeryPhase1;

class PhaseOneTool : public ToolOf<SurgeryPhase1> {
public:
    explicit PhaseOneTool(SurgeryPhase1& screen) : ToolOf(screen) {}
    StepHint hint(int step) override;
};
