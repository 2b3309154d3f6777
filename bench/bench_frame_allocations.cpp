// Allocations per steady frame: the idle title, idle phase one and the scissors dragged over the
// nose. Counted by a hook on the global allocation functions and told apart by the innermost
// frame of our code: the engine's share must be 0 once warm; the game's own is shown beside it.
#include <benchmark/benchmark.h>
#include <execinfo.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "../tests/support/AllocationHook.h"
#include "BenchStage.h"
#include "DesignSpace.h"
#include "Globals.h"
#include "HelloWorld.h"
#include "PaintScreen.h"
#include "SurgeryPhase1.h"
#include "engine/FileUtils.h"
#include "engine/InputDispatcher.h"
#include "engine/Log.h"

namespace {

long gEngineAllocations = 0;
long gGameAllocations = 0;

bool startsWith(const char* text, const char* prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The mangled name in a line of backtrace_symbols ("file(name+0x12) [addr]"), or "".
std::string_view mangledName(const char* line) {
    const char* open = std::strchr(line, '(');
    if (!open) return {};
    const char* end = open + 1;
    while (*end && *end != '+' && *end != ')') ++end;
    return {open + 1, std::size_t(end - open - 1)};
}

// Whose allocation this is: the innermost named frame of our own code decides (the standard
// library's frames and nameless ones are looked through).
bool isEngineAllocation() {
    void* frames[32];
    const int n = backtrace(frames, 32);
    char** lines = backtrace_symbols(frames, n);
    bool engine = false;
    for (int i = 2; lines && i < n; ++i) {
        const std::string name(mangledName(lines[i]));
        if (name.empty() || startsWith(name.c_str(), "_ZNSt") ||
            startsWith(name.c_str(), "_ZNKSt") || startsWith(name.c_str(), "_ZSt") ||
            startsWith(name.c_str(), "_Znw") || startsWith(name.c_str(), "_ZN9__gnu_cxx"))
            continue;
        engine = startsWith(name.c_str(), "_ZN6engine") || startsWith(name.c_str(), "_ZNK6engine");
        break;
    }
    std::free(lines);
    return engine;
}

}  // namespace

// By whose code asked.
void countAllocation() { ++(isEngineAllocation() ? gEngineAllocations : gGameAllocations); }

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kWarmFrames = 600;  // every timer and pulse has come round at least once

void frames(int n) {
    for (int i = 0; i < n; ++i) Director::instance().mainLoop(kFrame);
}

void startOn(Scene* scene) {
    Director::instance().runWithScene(scene);
    frames(kWarmFrames);
}

void prepare() {
    FileUtils::instance().setAssetRoot(benchAssetPack());
    setLogToStderr(false);  // the touch handlers log every point
    tempsound = 0;
    selected_character = 1;
}

void touch(TouchPhase phase, Vec2 point) {
    InputEvent event;
    event.phase = phase;
    event.view = Director::instance().convertToView(point);
    InputDispatcher::instance().queueInput(event);
}

// Counts allocations over the measured frames; `frame` runs one of them.
template <class Frame>
void countAllocations(benchmark::State& state, Frame frame) {
    long frameCount = 0;
    gEngineAllocations = gGameAllocations = 0;
    allocationCounting = true;
    for (auto _ : state) {
        frame(frameCount);
        ++frameCount;
    }
    allocationCounting = false;
    state.counters["engine_allocs_per_frame"] = double(gEngineAllocations) / double(frameCount);
    state.counters["game_allocs_per_frame"] = double(gGameAllocations) / double(frameCount);
    if (gEngineAllocations != 0) state.SkipWithError("the engine allocated in a steady frame");
}

void BM_AllocationsIdleTitle(benchmark::State& state) {
    BenchStage stage(false);
    prepare();
    startOn(HelloWorld::scene());
    countAllocations(state, [](long) { frames(1); });
}

void BM_AllocationsIdlePhaseOne(benchmark::State& state) {
    BenchStage stage(false);
    prepare();
    startOn(SurgeryPhase1::scene());
    countAllocations(state, [](long) { frames(1); });
}

void BM_AllocationsScissorsDrag(benchmark::State& state) {
    BenchStage stage(false);
    prepare();
    Scene* scene = SurgeryPhase1::scene();
    startOn(scene);
    auto* phase = static_cast<SurgeryPhase1*>(scene->children().front());
    // At the scissors step with every hair cut, so each move does the same work.
    phase->currentStep = 3;
    for (int& cut : phase->hairCut) cut = 1;
    phase->hairsCut = 10;
    const Rect grip = phase->cigler->boundingBox();
    touch(TouchPhase::Began, {grip.midX(), grip.midY()});
    frames(1);
    const DesignSpace d = DesignSpace::current();
    auto move = [&](long i) {
        touch(TouchPhase::Moved, {d.x(300 + float(i % 200)), d.y(280)});
        frames(1);
    };
    for (long i = 0; i < 400; ++i) move(i);  // the queues and logs have grown
    countAllocations(state, move);
    touch(TouchPhase::Ended, {d.x(300), d.y(280)});
    frames(1);
}

// A finger painting across the colouring page with the medium brush, a move a frame, each drawn
// by the software rasteriser: neither the engine nor the game allocates per move.
void BM_AllocationsPaintStroke(benchmark::State& state) {
    BenchStage stage(true);
    prepare();
    Scene* scene = PaintScreen::scene();
    startOn(scene);
    auto* paint = static_cast<PaintScreen*>(scene->children().front());
    paint->tool = PaintTool::MediumBrush;
    const Rect box = paint->pictureBox();
    touch(TouchPhase::Began, {box.midX(), box.midY()});
    frames(1);
    auto move = [&](long i) {
        const float across = float(i % 100) / 100, row = float((i / 100) % 5) / 5;
        touch(TouchPhase::Moved, {box.minX() + box.size.width * (0.1f + 0.8f * across),
                                  box.minY() + box.size.height * (0.1f + 0.8f * row)});
        frames(1);
    };
    for (long i = 0; i < 400; ++i) move(i);
    countAllocations(state, move);
    if (gGameAllocations != 0) state.SkipWithError("the paint screen allocated in a move");
    touch(TouchPhase::Ended, {box.midX(), box.midY()});
    frames(1);
}

}  // namespace

BENCHMARK(BM_AllocationsPaintStroke)->Iterations(600);
BENCHMARK(BM_AllocationsIdleTitle)->Iterations(600);
BENCHMARK(BM_AllocationsIdlePhaseOne)->Iterations(600);
BENCHMARK(BM_AllocationsScissorsDrag)->Iterations(600);
