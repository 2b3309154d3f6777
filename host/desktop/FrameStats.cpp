/*
 * Averages frame work over stretches of at least a second, each starting where the last one ended.
 */
#include "FrameStats.h"

#include <algorithm>

void FrameStats::add(double work, double now) {
    // A negative since_ means no frame yet, so the first stretch opens when that frame's work
    // began.
    if (since_ < 0) since_ = now - work;
    ++frames_;
    total_ += work;
    worst_ = std::max(worst_, work);
    if (now - since_ < 1.0) return;
    report();
    since_ = now;
}

void FrameStats::report() {
    if (frames_ == 0) return;
    std::fprintf(out_, "stats: %ld frames, work mean %.2f ms, worst %.2f ms, driver %s\n", frames_,
                 total_ * 1000 / double(frames_), worst_ * 1000, driver_.c_str());
    std::fflush(out_);
    frames_ = 0;
    total_ = worst_ = 0;
}
