// A frame of phase one while the player drags the scissors over the nose (the touch handler's
// hair tests, hiding the buttons, parking the hand), against a frame of the same screen with no
// finger on it. Drawing goes to a device that draws nothing, so the engine's and the screen's
// own work is what is compared.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchStage.h"
#include "DesignSpace.h"
#include "Globals.h"
#include "SurgeryPhase1.h"
#include "engine/FileUtils.h"
#include "engine/InputDispatcher.h"
#include "engine/Log.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

// Phase one at the scissors step, every hair already cut so that each frame does the same work.
SurgeryPhase1* scissorsStep() {
    FileUtils::instance().setAssetRoot(benchAssetPack());
    setLogToStderr(false);  // every touch logs its point
    selected_character = 1;
    Scene* scene = SurgeryPhase1::scene();
    Director::instance().runWithScene(scene);
    Director::instance().mainLoop(kFrame);
    auto* phase = static_cast<SurgeryPhase1*>(scene->children().front());
    phase->currentStep = 3;
    for (int& cut : phase->hairCut) cut = 1;
    phase->hairsCut = 10;
    return phase;
}

void touch(TouchPhase phase, Vec2 point) {
    InputEvent event;
    event.phase = phase;
    event.view = Director::instance().convertToView(point);
    InputDispatcher::instance().queueInput(event);
}

void BM_PhaseOneIdleFrame(benchmark::State& state) {
    BenchStage stage(false);
    scissorsStep();
    for (auto _ : state) Director::instance().mainLoop(kFrame);
}

void BM_PhaseOneScissorsDragFrame(benchmark::State& state) {
    BenchStage stage(false);
    SurgeryPhase1* phase = scissorsStep();
    const Rect grip = phase->cigler->boundingBox();
    touch(TouchPhase::Began, {grip.midX(), grip.midY()});
    Director::instance().mainLoop(kFrame);
    const DesignSpace d = DesignSpace::current();
    int i = 0;
    for (auto _ : state) {
        // Back and forth under the hairs.
        touch(TouchPhase::Moved, {d.x(300 + float(i++ % 200)), d.y(280)});
        Director::instance().mainLoop(kFrame);
    }
    touch(TouchPhase::Ended, {d.x(300), d.y(280)});
    Director::instance().mainLoop(kFrame);
}

}  // namespace

BENCHMARK(BM_PhaseOneIdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhaseOneScissorsDragFrame)->Unit(benchmark::kMicrosecond);
