#include "PhaseOneTool.h"

#include "SurgeryPhase1.h"

StepHint PhaseOneTool::hint(int step) { return screen_.stepHint(step, handle()); }
