// A frame of phase one drawn through the GL ES 2 device, against the same frame drawn by SDL's
// own opengles2 renderer, both in a window of SDL's offscreen driver on the same GL (Mesa's
// llvmpipe here). Each frame waits for the GL to finish, so the drawing itself is measured;
// "device_calls" counts the batches the engine hands to the device in one frame, "gl_draws" the
// GL draws the GL ES 2 device makes of them.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "BenchStage.h"
#include "Globals.h"
#include "SurgeryPhase1.h"
#include "engine/Director.h"
#include "engine/Display.h"
#include "engine/FileUtils.h"
#include "engine/GlesRenderDevice.h"
#include "engine/Graphics.h"
#include "engine/Log.h"
#include "engine/SdlDisplay.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

std::unique_ptr<Display> openOffscreen(bool gles2, std::string& error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // One rasteriser thread: on a shared machine the figures then measure work, not contention.
    setenv("LP_NUM_THREADS", "1", 0);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    return gles2 ? openSdlGlesWindow(640, 960, false, error)
                 : openSdlWindow(640, 960, false, error);
}

void phaseOneFrames(benchmark::State& state, bool gles2) {
    std::string error;
    std::unique_ptr<Display> display = openOffscreen(gles2, error);
    if (!display) {
        state.SkipWithError(("no GL window: " + error).c_str());
        return;
    }
    Director& director = Director::instance();
    director.reset();
    Graphics::instance().setRenderDevice(&display->device());
    director.view().setFrameSize(display->pixelSize());
    FileUtils::instance().setAssetRoot(benchAssetPack());
    setLogToStderr(false);
    selected_character = 1;
    director.runWithScene(SurgeryPhase1::scene());
    for (int i = 0; i < 30; ++i) director.mainLoop(kFrame);
    std::vector<DisplayEvent> events;
    auto* gles = dynamic_cast<GlesRenderDevice*>(&display->device());
    const long long drawsBefore = gles ? gles->drawCalls() : 0;
    long long calls = 0, frames = 0;
    for (auto _ : state) {
        events.clear();
        display->pollEvents(events);
        Graphics::instance().renderer().resetCounters();
        director.mainLoop(kFrame);
        glFinish();
        calls += Graphics::instance().renderer().drawCalls();
        ++frames;
    }
    if (frames == 0) return;
    state.counters["device_calls"] = double(calls) / double(frames);
    if (gles) state.counters["gl_draws"] = double(gles->drawCalls() - drawsBefore) / double(frames);
    director.reset();
    Graphics::instance().setRenderDevice(nullptr);
}

void BM_PhaseOneFrameGles2Device(benchmark::State& state) { phaseOneFrames(state, true); }
void BM_PhaseOneFrameSdlOpenGles2Renderer(benchmark::State& state) { phaseOneFrames(state, false); }

}  // namespace

BENCHMARK(BM_PhaseOneFrameSdlOpenGles2Renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhaseOneFrameGles2Device)->Unit(benchmark::kMillisecond);
