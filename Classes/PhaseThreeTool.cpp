/*
 * Builds the hints of a phase three tool: hint points at the tool, and lead extends that with the
 * way to the problem and the work motion.
 */
#include "PhaseThreeTool.h"

#include "SurgeryPhase3.h"

using namespace engine;

namespace {
// Seconds the hand takes from the panel to the problem.
constexpr float kCarrySeconds = 0.8f;
}  // namespace

bool PhaseThreeTool::grab(Vec2 at) { return TreatmentTool::grab(at) && canPick(); }

StepHint PhaseThreeTool::hint(int step) {
    StepHint hint{step, voice_, screen_.visibleMiddle(handle())};
    hint.glow = picture();
    return hint;
}

StepHint PhaseThreeTool::lead(int step, Vec2 spot) {
    StepHint hint = this->hint(step);
    // The point where the hand takes the tool serves as the place the drag began.
    hint.then(fingerFor(spot, hint.point), kCarrySeconds);
    work(hint);
    return hint;
}

Vec2 PhaseThreeTool::fingerFor(Vec2 spot, Vec2) const { return spot; }

void PhaseThreeTool::work(StepHint& hint) const { hint.then(hint.lastPoint(), 0.3f); }
