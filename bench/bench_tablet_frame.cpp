// The software fallback at tablet size: one frame of phase one on a 1536 × 2048 frame (update,
// draw, present) in the window, whose device keeps sprites pre-scaled to their on-screen size,
// against the headless frame, which stretches every scaled sprite as it draws it.
#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "SurgeryPhase1.h"

using namespace engine;

namespace {

void BM_PhaseOneSoftwareFrame(benchmark::State& state) {
    HeadlessGame game(true, int(state.range(0)), int(state.range(1)),
                      state.range(2) != 0 ? HeadlessGame::Window::Sdl : HeadlessGame::Window::None);
    Director& director = Director::instance();
    director.setRasterizeEveryFrame(true);
    director.view().setFrameSize(game.display().pixelSize());
    director.view().setDesignResolution({320, 480});
    director.runWithScene(SurgeryPhase1::scene());
    for (int i = 0; i < 60; ++i) director.mainLoop(1.0f / 60);
    for (auto _ : state) director.mainLoop(1.0f / 60);
    director.reset();
}

}  // namespace

BENCHMARK(BM_PhaseOneSoftwareFrame)
    ->ArgNames({"w", "h", "window"})
    ->Args({1536, 2048, 0})
    ->Args({1536, 2048, 1})
    ->Args({640, 960, 0})
    ->Args({640, 960, 1})
    ->Unit(benchmark::kMillisecond);
