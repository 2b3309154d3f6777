/*
 * Starts a step's hint from the screen's prompt and lets the tool add its hand motion.
 */
#include "PhaseOneTool.h"

#include "DesignSpace.h"
#include "SurgeryPhase1.h"

using namespace engine;

StepHint PhaseOneTool::hint(int step) {
    StepHint hint = screen_.stepHint(step, handle());
    showWork(hint);
    return hint;
}

void PhaseOneTool::rubOn(StepHint& hint, Vec2 at, float seconds) {
    constexpr float kStroke = 0.1f;
    const Vec2 side{DesignSpace::current().x(10), 0};
    hint.then(at, 0.4f);
    // The count is rounded down: 1.5 / 0.2 gives 7.
    hint.rub(at + side, int(seconds / (2 * kStroke)), kStroke);
}
