#pragma once
// The suction tool (the vacuum): its mouth sucks the dirt out of each nostril in turn. Phase
// one's third step.
#include "EngineServices.h"
#include "PhaseOneTool.h"

class SurgeryPhase1;

class SuctionTool : public PhaseOneTool {
public:
    explicit SuctionTool(SurgeryPhase1& screen) : PhaseOneTool(screen) {}

    // The shadow, the tool and its hidden mouth.
    void addToTray();

    engine::Node* handle() const override;
    void drag(engine::Vec2 at) override;
    void release(engine::Vec2 at) override;
    bool done() const override;

private:
    // Whether the mouth covers a side's target, sucking it clean the first time.
    bool suck(engine::Sprite* target, engine::Sprite* dirt, int& state);

protected:
    void showWork(StepHint& hint) const override;
};
