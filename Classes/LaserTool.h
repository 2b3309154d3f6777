#pragma once
// The laser: its beam blasts every germ it touches under the glass. Taken by its button.
#include "EngineServices.h"
#include "PhaseThreeTool.h"

class LaserTool : public PhaseThreeTool {
public:
    explicit LaserTool(SurgeryPhase3& screen) : PhaseThreeTool(screen, "use the laser.m4a") {}

    // The laser with its hidden beam, and its button.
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

private:
    void shootGerm(int germ);
};
