#pragma once
// The drill: its tip grinds the three dusts away, each after a few passes. Taken by its button.
#include "EngineServices.h"
#include "PhaseThreeTool.h"

class DrillTool : public PhaseThreeTool {
public:
    explicit DrillTool(SurgeryPhase3& screen) : PhaseThreeTool(screen, "use the drill.m4a") {}

    void addToTray();

    engine::Node* handle() const override;
    void drag(engine::Vec2 at) override;
    void release(engine::Vec2 at) override;
    bool done() const override;

protected:
    bool canPick() const override;
    engine::Vec2 fingerFor(engine::Vec2 spot, engine::Vec2 grabbedAt) const override;
    void work(StepHint& hint) const override;
    engine::Node* picture() const override;
};
