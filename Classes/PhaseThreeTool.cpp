#include "PhaseThreeTool.h"

#include "SurgeryPhase3.h"

bool PhaseThreeTool::grab(engine::Vec2 at) { return TreatmentTool::grab(at) && canPick(); }

StepHint PhaseThreeTool::hint(int step) { return {step, voice_, screen_.visibleMiddle(handle())}; }
