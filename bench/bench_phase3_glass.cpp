// A frame of phase three while the knob holds the glass on a pad (steering, clamping at the edge
// and the seventeen reveal tests), against a frame of the same screen without the magnifier's
// per-frame update. Drawing goes to a device that draws nothing, so the screen's own work is what
// is compared.
#include <benchmark/benchmark.h>

#include "BenchStage.h"
#include "SurgeryPhase3.h"
#include "engine/FileUtils.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

SurgeryPhase3* phaseThree() {
    FileUtils::instance().setAssetRoot(benchAssetPack());
    Scene* scene = SurgeryPhase3::scene();
    Director::instance().runWithScene(scene);
    Director::instance().mainLoop(kFrame);
    return static_cast<SurgeryPhase3*>(scene->children().front());
}

void BM_PhaseThreeFrameWithoutMagnifier(benchmark::State& state) {
    BenchStage stage(false);
    SurgeryPhase3* phase = phaseThree();
    phase->unschedule(&SurgeryPhase3::move_magnifier);
    for (auto _ : state) Director::instance().mainLoop(kFrame);
}

void BM_PhaseThreeSteeringFrame(benchmark::State& state) {
    BenchStage stage(false);
    SurgeryPhase3* phase = phaseThree();
    // The knob left on the right pad: the glass runs to the edge and stays pinned there.
    phase->joystickKnob->setPosition(phase->joystickPads[SurgeryPhase3::PadRight]->position());
    for (auto _ : state) Director::instance().mainLoop(kFrame);
}

}  // namespace

BENCHMARK(BM_PhaseThreeFrameWithoutMagnifier)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhaseThreeSteeringFrame)->Unit(benchmark::kMicrosecond);
