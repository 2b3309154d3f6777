#pragma once
// The drawing layers of a treatment screen, bottom to top: a child's z-order names one of them.

enum TreatmentLayer : int {
    // The background, the face and nose, and the hidden hit boxes.
    kSceneLayer = 0,
    // The tool panel and the tools at rest on it; what lies over the face (a lit torch, a
    // bandage, phase three's glass).
    kTrayLayer = 1,
    // Over the tray: germs and plates; phase three's panel, over its glass.
    kOverTrayLayer = 2,
    // Phase two's tool in the hand; phase three's tools at rest.
    kLiftedLayer = 3,
    // The frame's buttons; the plunger's box and grip, phase three's plate.
    kFrameLayer = 4,
    // The tool in the hand, the guiding hand, the hint picture, the joystick and the bursts.
    kHeldLayer = 5,
    // The bandage box and phase three's tool tip, above everything else.
    kPopUpLayer = 6,
};
