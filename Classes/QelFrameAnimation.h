#pragma once
// Frame animations from arrays of image names.
#include "engine/ObjectArray.h"
#include "engine/actions/FrameAnimation.h"

class QelFrameAnimation {
public:
    // Plays the images named by the array's string objects once, `delay` seconds each; the last
    // one stays. Entries that are not strings are skipped.
    static engine::FrameAnimation* applyFrame(float delay, engine::ObjectArray* names);
};
