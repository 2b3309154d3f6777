#pragma once
// The injection: its needle goes into a swelling and stays there; the plunger then drains it.
// Taken by its holder.
#include "EngineServices.h"
#include "PhaseThreeTool.h"

class InjectionTool : public PhaseThreeTool {
public:
    explicit InjectionTool(SurgeryPhase3& screen)
        : PhaseThreeTool(screen, "use the injection.m4a") {}

    // The holder with the syringe's four parts, the medicine empty.
    void addToTray();

    engine::Node* handle() const override;
    void drag(engine::Vec2 at) override;
    void release(engine::Vec2 at) override;
    bool done() const override;

protected:
    bool canPick() const override;
    engine::Vec2 fingerFor(engine::Vec2 spot, engine::Vec2 grabbedAt) const override;
    engine::Node* picture() const override;

private:
    void insertNeedle(int swelling);
};
