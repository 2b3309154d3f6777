#pragma once
// The ointment tube: a drop from its nozzle heals each injury it reaches under the glass.
#include "EngineServices.h"
#include "PhaseThreeTool.h"

class TubeTool : public PhaseThreeTool {
public:
    explicit TubeTool(SurgeryPhase3& screen) : PhaseThreeTool(screen, "use the tube.m4a") {}

    void addToTray();
    // Every injury treated so far sparkles, the first one again when the second is done.
    void sparkleTreated();

    engine::Node* handle() const override;
    void drag(engine::Vec2 at) override;
    void release(engine::Vec2 at) override;
    bool done() const override;

protected:
    bool canPick() const override;
    engine::Vec2 fingerFor(engine::Vec2 spot, engine::Vec2 grabbedAt) const override;

private:
    void treatInjury(int injury);
};
