#pragma once
// The patient's face on treatment phases one and two, assembled from part images, with the
// nose layer above it on which each phase lays its own nose problems.
#include "EngineServices.h"
#include "engine/ColorLayer.h"

struct PatientFigure {
    engine::Sprite* backHair = nullptr;  // none for patient 2
    engine::Sprite* earLeft = nullptr;
    engine::Sprite* earRight = nullptr;
    engine::Sprite* body = nullptr;
    engine::Sprite* dress = nullptr;
    engine::Sprite* face = nullptr;
    engine::Sprite* eyeWhiteLeft = nullptr;
    engine::Sprite* eyeWhiteRight = nullptr;
    engine::Sprite* eyeballLeft = nullptr;
    engine::Sprite* eyeballRight = nullptr;
    engine::Sprite* eyeLeft = nullptr;
    engine::Sprite* eyeRight = nullptr;
    engine::Sprite* eyebrowLeft = nullptr;
    engine::Sprite* eyebrowRight = nullptr;
    engine::Sprite* lips = nullptr;
    engine::Sprite* frontHair = nullptr;
    engine::ColorLayer* noseLayer = nullptr;
    engine::Sprite* bigNose = nullptr;
    engine::Sprite* noseLeftPart = nullptr;
    engine::Sprite* noseRightPart = nullptr;
    // Window points.
    engine::Vec2 eyeballLeftRest;
    engine::Vec2 eyeballRightRest;

    // Adds every part to `layer` in drawing order, for `selected_character`.
    void build(engine::Layer* layer);
    // The eyeballs drift 4 % of the way toward a finger at a window point.
    void followFinger(engine::Vec2 windowPoint);
    // And snap back when it lifts.
    void restEyes();
};
