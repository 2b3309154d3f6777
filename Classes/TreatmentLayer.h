#pragma once
// The drawing layers of a treatment screen, bottom to top: a child's z-order names one of them.

enum TreatmentLayer : int {
    // The background, the face and nose, and the hidden hit boxes.
    kSceneLayer = 0,
    // The tool panel and the tools resting on it.
    kTrayLayer = 1,
    // What lies over the tray: germs and plates; phase three's panel.
    kOverTrayLayer = 2,
    // Phase two's tool in the hand; phase three's tools at rest.
    kLiftedLayer = 3,
    // The frame's buttons; the syringe's plunger box.
    kFrameLayer = 4,
    // The tool in the hand, the guiding hand, the hint picture and the bursts.
    kHeldLayer = 5,
    // The bandage box and phase three's tool tip, above everything else.
    kPopUpLayer = 6,
};
