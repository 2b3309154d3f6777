#pragma once
// What the finger holds on phase two, as its `heldTool` flag says.

enum PhaseTwoHeld : int {
    kHoldsNothing = 0,
    kHoldsTorchLeft = 1,
    kHoldsPluckerLeft = 2,
    kHoldsTorchRight = 3,
    kHoldsPluckerRight = 4,
    kHoldsSyringe = 5,
    kHoldsPlunger = 6,
    kHoldsDropper = 7,
    kHoldsBandageTool = 8,
    kHoldsSpareBandageTool = 9,
    kHoldsNoseBandage = 10,
};
