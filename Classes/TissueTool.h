#pragma once
// The tissues: a sheet from the box wipes the blood off both sides, then leaves on a plate.
// Phase one's fifth step.
#include "EngineServices.h"
#include "NoseWipe.h"
#include "PhaseOneTool.h"

class SurgeryPhase1;

class TissueTool : public PhaseOneTool {
public:
    explicit TissueTool(SurgeryPhase1& screen) : PhaseOneTool(screen), wipe_(screen) {}

    void addToTray();

    engine::Node* handle() const override;
    void drag(engine::Vec2 at) override;
    void release(engine::Vec2 at) override;
    bool done() const override;

private:
    // Sheet and plate leave to the right together.
    void sendAway();
    // The sheet goes back into the box.
    void putBack();

    NoseWipe wipe_;

protected:
    void showWork(StepHint& hint) const override;
};
