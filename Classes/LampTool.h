#pragma once
// An examination lamp beside the patient: a tap swings it onto the face. Phase one's first two
// steps, the left lamp then the right one.
#include "EngineServices.h"
#include "PhaseOneTool.h"

class SurgeryPhase1;

class LampTool : public PhaseOneTool {
public:
    enum Side { Left, Right };
    LampTool(SurgeryPhase1& screen, Side side) : PhaseOneTool(screen), side_(side) {}

    // The stand, then the lamp on it.
    void addToScreen();
    // Off the page once the lamps have done their work.
    void putAway();

    engine::Node* handle() const override;
    void drag(engine::Vec2) override {}
    void release(engine::Vec2 at) override;
    bool done() const override;

private:
    engine::Sprite*& lamp() const;
    engine::Sprite*& stand() const;

    const Side side_;
};
