// The whole playthrough headless (title, a patient, the three treatment screens, back at the
// choice of patients, with its shots), as game seconds per wall second, against the same run
// with drawing off entirely: the share of the wall time that drawing still costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "HeadlessGame.h"

namespace {

struct Run {
    double wall = 0;
    double game = 0;
    bool operator<(const Run& other) const { return wall < other.wall; }
};

Run playThrough(bool drawing) {
    const auto commands = playthroughScript("phase_three");
    HeadlessGame game(drawing);
    const auto start = std::chrono::steady_clock::now();
    game.start();
    game.play(commands);
    Run run;
    run.game = engine::frameClock().seconds;
    game.stop();
    run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

void BM_PlaythroughGameSecondsPerWallSecond(benchmark::State& state) {
    // The quickest of each: a shared machine only ever adds to them.
    Run drawn{1e9, 0}, floor{1e9, 0};
    for (auto _ : state) {
        drawn = std::min(drawn, playThrough(true));
        state.PauseTiming();
        floor = std::min(floor, playThrough(false));
        state.ResumeTiming();
    }
    state.counters["game_s"] = drawn.game;
    state.counters["wall_s"] = drawn.wall;
    state.counters["game_per_wall"] = drawn.game / drawn.wall;
    state.counters["floor_wall_s"] = floor.wall;
    state.counters["floor_game_per_wall"] = floor.game / floor.wall;
    state.counters["vs_floor"] = drawn.wall / floor.wall;
}

}  // namespace

BENCHMARK(BM_PlaythroughGameSecondsPerWallSecond)->Iterations(3)->Unit(benchmark::kMillisecond);
