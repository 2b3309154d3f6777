// What a game left alone costs in a window: the process's CPU time (every thread, the GL's
// rasteriser threads too) over a few seconds on the title and on phase one, in a 1536 × 2048
// window paced as the window host paces it, against a loop that only clears and presents at
// 60 Hz in a window of the same size. It fails when the window's picture differs from the frame
// drawn whole. Needs an X display: run under
// `xvfb-run -s "-screen 0 1536x2048x24"`; with the software GL, SDL's GL renderer draws on
// llvmpipe.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "FramePacer.h"
#include "HeadlessGame.h"

namespace {

constexpr int kWidth = 1536, kHeight = 2048;
constexpr double kSeconds = 4;
constexpr double kInterval = 1.0 / 60;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Calls `frame` (which answers whether it presented) at 60 Hz for kSeconds, as the window host
// paces; the CPU share of the process over that time, 1.0 = one core.
template <class Frame>
double cpuShareOf(Frame frame, long& presented) {
    FramePacer pacer;
    presented = 0;
    const double cpuStart = cpuSeconds();
    const double wallStart = wallSeconds();
    for (double now = wallStart; now - wallStart < kSeconds; now = wallSeconds()) {
        const bool shown = frame();
        presented += shown ? 1 : 0;
        const double spare = pacer.spareTime(kInterval, now, wallSeconds(), false);
        if (spare > 0) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
    }
    return (cpuSeconds() - cpuStart) / (wallSeconds() - wallStart);
}

// The small program the game is measured against. The machine may be shared: it is measured
// just before and just after each screen, and the two are averaged.
double clearAndPresentShare() {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("clear", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          kWidth, kHeight, 0);
    SDL_Renderer* renderer =
        window
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    if (!renderer) return 0;
    long presented = 0;
    const double share = cpuShareOf(
        [&] {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
            }
            SDL_SetRenderDrawColor(renderer, 20, 30, 40, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
            return true;
        },
        presented);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return share;
}

// Whether the picture on the window, drawn a change at a time, is the one the same frame makes
// drawn whole. The frames it looks at move nothing.
bool showsTheWholeFrame(HeadlessGame& game) {
    engine::Director& director = engine::Director::instance();
    director.mainLoop(0);
    engine::Image composed, whole;
    game.display().capture(composed);
    engine::Graphics::instance().setRenderDevice(&game.display().device());  // forgets the picture
    director.mainLoop(0);
    game.display().capture(whole);
    return !composed.empty() && composed.rgba == whole.rgba;
}

// The commands of a playthrough script up to its first shot: the screen the script looks at.
std::vector<ScriptCommand> untilFirstShot(const std::string& script) {
    std::vector<ScriptCommand> commands = playthroughScript(script);
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (commands[i].kind == ScriptCommand::Kind::Shot) commands.resize(i);
    return commands;
}

struct IdleFigures {
    double share = 0;
    long presented = 0;
    bool samePicture = false;
};

// The game on the screen `reach` leads to, left alone in its window.
IdleFigures idleGame(benchmark::State& state, const std::vector<ScriptCommand>& reach,
                     HeadlessGame::Window window) {
    HeadlessGame game(true, kWidth, kHeight, window);
    game.start();
    game.play(reach);
    engine::Director& director = engine::Director::instance();
    director.setRasterizeEveryFrame(true);
    std::vector<engine::DisplayEvent> events;
    double last = wallSeconds();
    IdleFigures figures;
    for (auto _ : state) {
        figures.share = cpuShareOf(
            [&] {
                events.clear();
                game.display().pollEvents(events);
                const double now = wallSeconds();
                const float dt = float(std::min(0.1, now - last));
                last = now;
                return director.mainLoop(dt);
            },
            figures.presented);
    }
    figures.samePicture = showsTheWholeFrame(game);
    game.stop();
    return figures;
}

void idleScreen(benchmark::State& state, const std::vector<ScriptCommand>& reach,
                HeadlessGame::Window window = HeadlessGame::Window::Sdl) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no X display (run under xvfb-run)");
        return;
    }
    const double before = clearAndPresentShare();
    const IdleFigures game = idleGame(state, reach, window);
    const double baseline = (before + clearAndPresentShare()) / 2;
    if (!game.samePicture) state.SkipWithError("the window's picture is not the frame drawn whole");
    state.counters["cpu_pct"] = game.share * 100;
    state.counters["baseline_pct"] = baseline * 100;
    state.counters["vs_clear_present"] = baseline > 0 ? game.share / baseline : 0;
    state.counters["presented_per_s"] = double(game.presented) / kSeconds;
}

void BM_IdleWindowTitle(benchmark::State& state) {
    idleScreen(state, {{ScriptCommand::Kind::Wait, {2.0}, {}, 0}});
}
void BM_IdleWindowPhaseOne(benchmark::State& state) {
    idleScreen(state, untilFirstShot("phase_one"));
}
// The same two through the GL ES 2 device (`--renderer gles2`).
void BM_IdleWindowTitleGles2(benchmark::State& state) {
    idleScreen(state, {{ScriptCommand::Kind::Wait, {2.0}, {}, 0}}, HeadlessGame::Window::Gles);
}
void BM_IdleWindowPhaseOneGles2(benchmark::State& state) {
    idleScreen(state, untilFirstShot("phase_one"), HeadlessGame::Window::Gles);
}

}  // namespace

BENCHMARK(BM_IdleWindowTitle)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleWindowPhaseOne)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleWindowTitleGles2)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleWindowPhaseOneGles2)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
