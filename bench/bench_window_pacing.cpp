// The window loop's pacing: frames with a fixed amount of work (8 ms and 14 ms, both within a
// 60 Hz frame) must still start 1/60 s apart. Each iteration is one frame: work, then the
// pacer's sleep; the time per iteration is the frame interval, `vs_60hz` its ratio to 1/60 s.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "FramePacer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kInterval = 1.0 / 60;

double seconds() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

void busyFor(double work) {
    const double end = seconds() + work;
    while (seconds() < end) {
    }
}

void BM_WindowFrameInterval(benchmark::State& state) {
    const double work = double(state.range(0)) / 1000;
    FramePacer pacer;
    const double first = seconds();
    long frames = 0;
    for (auto _ : state) {
        const double start = seconds();
        busyFor(work);
        const double spare = pacer.spareTime(kInterval, start, seconds(), false);
        if (spare > 0) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
        ++frames;
    }
    const double interval = (seconds() - first) / double(frames);
    state.counters["interval_ms"] = interval * 1000;
    state.counters["vs_60hz"] = interval / kInterval;
}

}  // namespace

BENCHMARK(BM_WindowFrameInterval)
    ->Arg(8)
    ->Arg(14)
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
