#pragma once
// Wiping both sides of the nose with a tool that follows the finger: each side is a stain or a
// crust that fades in steps under the tool, with a looping sound while it is rubbed. The tissue
// and the nose-bird both wipe this way.
#include "EngineServices.h"

class SurgeryPhase1;

class NoseWipe {
public:
    // One side: the sprite that fades and the screen's flags that follow it.
    struct Side {
        engine::Sprite* target;
        int* level;
        int* loopPlaying;
        unsigned* loopId;
        // Only stains bleed; the first touch of one stops its drops for good.
        int* bleedingStopped = nullptr;
        void (SurgeryPhase1::*dropTimer)(float) = nullptr;
    };

    explicit NoseWipe(SurgeryPhase1& screen) : screen_(screen) {}

    // Places the target hand at the first side still to wipe, once per drag.
    void pointTargetHandOnce(engine::Sprite* left, engine::Vec2 leftPage, engine::Sprite* right,
                             engine::Vec2 rightPage);
    // Wipes the first side the tool touches, with its looping sound.
    void wipeWith(engine::Sprite* tool, const Side& left, const Side& right, const char* loopSound,
                  const char* dirtyImage);
    // The finger is lifted: the sounds stop and the target hand goes.
    void endDrag();
    static bool bothClean(engine::Sprite* left, engine::Sprite* right);

private:
    void wipe(const Side& side, engine::Sprite* tool, const char* dirtyImage);
    void stopLoops();

    SurgeryPhase1& screen_;
};
