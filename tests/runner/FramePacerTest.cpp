#include <gtest/gtest.h>

#include "FramePacer.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// Each row is one frame: when it began and ended, whether the present waits for the display,
// and how long the loop must then sleep.
TEST(FramePacerTest, SleepsOnlyTheTimeLeftInTheFrame) {
    struct Frame {
        double start, end;
        bool vsync;
        double sleep;
        const char* what;
    };
    const Frame frames[] = {
        {0.000, 0.008, false, kFrame - 0.008, "8 ms of work: the rest of the frame"},
        {kFrame, kFrame + 0.014, false, kFrame - 0.014, "14 ms of work: still on time"},
        {2 * kFrame + 0.001, 2 * kFrame + 0.005, false, kFrame - 0.005,
         "woken late: the next frame is still due on the beat"},
        {3 * kFrame, 3 * kFrame + 0.030, false, 0, "a frame too long: no sleep"},
        {3 * kFrame + 0.030, 3 * kFrame + 0.031, false, 2 * kFrame - 0.031,
         "after it, back on the beat"},
        {1.000, 1.000 + kFrame, true, 0, "a present that waited for vsync paced the frame"},
        {1.100, 1.102, true, kFrame - 0.002, "a vsync present that did not wait"},
    };
    FramePacer pacer;
    for (const Frame& f : frames)
        EXPECT_NEAR(pacer.spareTime(kFrame, f.start, f.end, f.vsync), f.sleep, 1e-6) << f.what;
}

}  // namespace
