#pragma once
// A tool of phase one: it works on the screen's members, and its hint is the step's prompt with
// a hand that takes the tool and shows the work, ending where the tool's working end must be.
#include "TreatmentTool.h"

class SurgeryPhase1;

class PhaseOneTool : public ToolOf<SurgeryPhase1> {
public:
    explicit PhaseOneTool(SurgeryPhase1& screen) : ToolOf(screen) {}
    StepHint hint(int step) override;

protected:
    // What the hand does after it has taken the tool; by default nothing (a tap on the tool).
    virtual void showWork(StepHint&) const {}
    // A hand rubbing on `at` for `seconds`: enough moves to wipe it clean.
    static void rubOn(StepHint& hint, engine::Vec2 at, float seconds);
};
