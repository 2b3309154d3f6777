#pragma once
// The bandage: the bandage tool brought to the large injury opens a pop-up box of bandages, a
// tap picks one that then lies on the nose, and a drag peels it off onto a plate. Phase two's
// last three steps.
#include "BandageTray.h"
#include "EngineServices.h"
#include "TreatmentTool.h"

class SurgeryPhase2;

class BandageBoxTool : public ToolOf<SurgeryPhase2> {
public:
    explicit BandageBoxTool(SurgeryPhase2& screen) : ToolOf(screen) {}

    // The bandage tool and its hidden twin on the panel.
    void addToTray();

    // The bandage tool; by step, a touch also picks a bandage or takes the one on the nose.
    engine::Node* handle() const override;
    bool grab(engine::Vec2 at) override;
    void drag(engine::Vec2 at) override;
    void release(engine::Vec2 at) override;
    StepHint hint(int step) override;
    bool done() const override;

private:
    void moveBandageTool(engine::Vec2 at);
    bool grabNoseBandage(engine::Vec2 at);
    void peel();
    void putToolBack(engine::Sprite* tool, engine::Vec2 rest);
    engine::Sprite* noseBandage() const;

    BandageTray tray_{screen_};
};
