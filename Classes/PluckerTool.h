#pragma once
// The plucker: its tip catches a germ and carries it onto the nostril's plate; when all three
// germs of the nostril are out, plate and germs leave. Phase two's second and fourth steps.
#include "EngineServices.h"
#include "Nostril.h"
#include "TreatmentTool.h"

class SurgeryPhase2;

class PluckerTool : public ToolOf<SurgeryPhase2> {
public:
    PluckerTool(SurgeryPhase2& screen, const Nostril& side) : ToolOf(screen), side_(side) {}

    // The open plucker and its hidden tip.
    void addToTray();

    engine::Node* handle() const override;
    bool grab(engine::Vec2 at) override;
    void drag(engine::Vec2 at) override;
    void release(engine::Vec2 at) override;
    StepHint hint(int step) override;
    bool done() const override;

private:
    void catchGerm(int germ);
    void carryGerm(engine::Vec2 at);
    void endNostrilDuringMove();
    void sendPlateAway();
    void sendGermAway(int germ);
    void putBack();
    void nostrilDone();
    engine::Sprite* plate() const;
    int caughtCount() const;

    const Nostril& side_;
};
