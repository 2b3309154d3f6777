#pragma once
// A tool of phase three: taken from its box on the panel while it still has work, in any order.
// Its hint names it, makes it glow, and shows a hand taking it from the panel to the problem
// under the glass and doing the work there.
#include "TreatmentTool.h"

class SurgeryPhase3;

class PhaseThreeTool : public ToolOf<SurgeryPhase3> {
public:
    PhaseThreeTool(SurgeryPhase3& screen, const char* voice) : ToolOf(screen), voice_(voice) {}
    // A touch on the tool's box takes it while it can still be used.
    bool grab(engine::Vec2 at) override;
    // Without a problem to show, the hand points at the tool.
    StepHint hint(int step) override;
    // The hand takes the tool to `spot` (where the tool's working end must be, in the screen's
    // space) and works there.
    StepHint lead(int step, engine::Vec2 spot);

protected:
    virtual bool canPick() const = 0;
    // Where the finger must be for the working end to stand on `spot`, in a drag that began at
    // `grabbedAt`: the tools are drawn off the finger.
    virtual engine::Vec2 fingerFor(engine::Vec2 spot, engine::Vec2 grabbedAt) const;
    // The motion the work needs once the tool is there; by default it only stays a moment.
    virtual void work(StepHint& hint) const;
    // The picture that glows while the tool is hinted.
    virtual engine::Node* picture() const { return handle(); }

private:
    const char* const voice_;
};
