#pragma once
// The cotton: rubbed over a dust it wipes it away; a wiped dust goes onto a plate that comes in
// and leaves with the used swab. Taken from its bottle.
#include "EngineServices.h"
#include "PhaseThreeTool.h"

class CottonTool : public PhaseThreeTool {
public:
    explicit CottonTool(SurgeryPhase3& screen) : PhaseThreeTool(screen, "use the cotton.m4a") {}

    // The bottle and the swab beside it.
    void addToTray();
    // A fresh swab back beside the bottle, or off the page once every dust is gone.
    void freshSwab();

    engine::Node* handle() const override;
    void drag(engine::Vec2 at) override;
    void release(engine::Vec2 at) override;
    bool done() const override;

protected:
    bool canPick() const override { return true; }
    void work(StepHint& hint) const override;

private:
    void wipe(int dust);
    void stopSound();
    void dispose(int dust);
    void sendAwayWithPlate();
    bool allDustsAt(int opacity) const;
    bool dustsGone() const;
};
