#pragma once
// Holds the display's frame rate: after a frame, waits only the time left until the next frame
// is due. A present that waited for the display's vertical sync has paced the frame already.

class FramePacer {
public:
    // Seconds to sleep after a frame that began at `frameStart` and ended (presented) at `now`.
    double spareTime(double interval, double frameStart, double now, bool presentWaitsForVsync);

private:
    double due_ = 0;  // when the next frame should begin
    bool started_ = false;
};
