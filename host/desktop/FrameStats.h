#pragma once
// `--stats`: once a second, how many frames ran and how long their work took (mean and worst),
// with the render driver's name, on standard error.
#include <cstdio>
#include <string>

class FrameStats {
public:
    FrameStats(std::FILE* out, std::string driver) : out_(out), driver_(std::move(driver)) {}
    // The frames of the last part-second are reported too.
    ~FrameStats() { report(); }
    FrameStats(const FrameStats&) = delete;
    FrameStats& operator=(const FrameStats&) = delete;
    // One frame's work in seconds, ending at `now` (seconds on the display's clock).
    void add(double work, double now);

private:
    void report();

    std::FILE* out_;
    std::string driver_;
    double since_ = -1;
    long frames_ = 0;
    double total_ = 0;
    double worst_ = 0;
};
