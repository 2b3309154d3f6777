#pragma once
// The torch: held over a nostril its beam finds the germs inside. Phase two's first and third
// steps, one for each nostril.
#include "EngineServices.h"
#include "Nostril.h"
#include "TreatmentTool.h"

class SurgeryPhase2;

class TorchTool : public ToolOf<SurgeryPhase2> {
public:
    TorchTool(SurgeryPhase2& screen, const Nostril& side) : ToolOf(screen), side_(side) {}

    // The shadow and the torch on the panel; one torch serves both nostrils.
    void addToTray();

    engine::Node* handle() const override;
    bool grab(engine::Vec2 at) override;
    void drag(engine::Vec2 at) override;
    void release(engine::Vec2 at) override;
    StepHint hint(int step) override;
    bool done() const override;

private:
    void findGerms();
    engine::Sprite* beam() const;
    engine::Sprite* litTorch() const;

    const Nostril& side_;
};
