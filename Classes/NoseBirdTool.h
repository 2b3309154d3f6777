#pragma once
// The nose-bird: its feather wipes the yellow crusts off both sides. Phase one's last step; its
// release after the last crust ends the phase.
#include "EngineServices.h"
#include "NoseWipe.h"
#include "PhaseOneTool.h"

class SurgeryPhase1;

class NoseBirdTool : public PhaseOneTool {
public:
    explicit NoseBirdTool(SurgeryPhase1& screen) : PhaseOneTool(screen), wipe_(screen) {}

    // Two shadows and two birds, the one taken on top.
    void addToTray();

    engine::Node* handle() const override;
    void drag(engine::Vec2 at) override;
    void release(engine::Vec2 at) override;
    bool done() const override;

private:
    NoseWipe wipe_;

protected:
    void showWork(StepHint& hint) const override;
};
