#include "FramePacer.h"

double FramePacer::spareTime(double interval, double frameStart, double now,
                             bool presentWaitsForVsync) {
    // A frame a little late keeps the beat; after a stall the beat starts again from here.
    if (!started_ || now - due_ > interval) due_ = frameStart;
    started_ = true;
    due_ += interval;
    // A frame shorter than most of an interval did not wait for the display after all.
    if (presentWaitsForVsync && now - frameStart >= 0.75 * interval) {
        due_ = now;
        return 0;
    }
    return due_ > now ? due_ - now : 0;
}
