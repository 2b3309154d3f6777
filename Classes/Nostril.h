#pragma once
// What differs between phase two's nostrils: the torch finds the germs of one, the plucker
// carries them onto that side's plate, left first.
#include "PhaseTwoHeld.h"
#include "TreatmentScreen.h"
#include "engine/Geometry.h"

struct Nostril {
    enum Side { Left, Right };
    Side side;
    // The ids phase two gives the torch and the plucker while they work on this side.
    int torchId;
    int pluckerId;
    int firstGerm;
    engine::Vec2 torchAfterFind;
    engine::Vec2 plateIn;
    engine::Vec2 plateOut;
    float germsLeaveBy;
    float dropPointAfter;  // x of the plate's drop point once the nostril is done
    int pluckStep;
    int doneStep;
};

inline constexpr Nostril kLeftNostril{.side = Nostril::Left,
                                      .torchId = kHoldsTorchLeft,
                                      .pluckerId = kHoldsPluckerLeft,
                                      .firstGerm = 0,
                                      .torchAfterFind = {100, 40},
                                      .plateIn = {150, 150},
                                      .plateOut = {-200, 150},
                                      .germsLeaveBy = -200,
                                      .dropPointAfter = 600,
                                      .pluckStep = 1,
                                      .doneStep = 2};
inline constexpr Nostril kRightNostril{.side = Nostril::Right,
                                       .torchId = kHoldsTorchRight,
                                       .pluckerId = kHoldsPluckerRight,
                                       .firstGerm = 3,
                                       .torchAfterFind = {100, 100},
                                       .plateIn = {650, 150},
                                       .plateOut = {1000, 150},
                                       .germsLeaveBy = 1000,
                                       .dropPointAfter = TreatmentScreen::kParked,
                                       .pluckStep = 3,
                                       .doneStep = 4};
