#pragma once
// Phase two's pop-up tray of bandages: the bandage tool brought to the injury opens it, a tap
// picks a bandage, which then lies on the nose, and the tray closes with the hand showing the way
// to the plate.
#include "EngineServices.h"

class SurgeryPhase2;

class BandageTray {
public:
    explicit BandageTray(SurgeryPhase2& screen) : screen_(screen) {}

    // Opened by the tool held now.
    void open();
    // Whether a tap at `at` picked a bandage; the tool put down on the panel goes.
    bool choose(engine::Vec2 at);
    void close();

private:
    SurgeryPhase2& screen_;
};
