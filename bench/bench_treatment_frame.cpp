// The one-off hitch of the share button: drawing phase one into a picture and writing it as a
// PNG, against one ordinary frame of the same screen (update, draw, present).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchStage.h"
#include "Globals.h"
#include "SurgeryPhase1.h"
#include "engine/FileUtils.h"

using namespace engine;

namespace {

SurgeryPhase1* runPhaseOne() {
    FileUtils::instance().setAssetRoot(benchAssetPack());
    const auto writable = std::filesystem::temp_directory_path() / "wendlow-bench";
    std::filesystem::create_directories(writable);
    FileUtils::instance().setWritablePath(writable.string());
    selected_character = 1;
    tempsound = 0;  // the capture's button sound is not what is measured
    Scene* scene = SurgeryPhase1::scene();
    Director::instance().runWithScene(scene);
    Director::instance().mainLoop(1.0f / 60);
    return static_cast<SurgeryPhase1*>(scene->children().front());
}

void BM_PhaseOneFrame(benchmark::State& state) {
    BenchStage stage(true);
    runPhaseOne();
    for (auto _ : state) Director::instance().mainLoop(1.0f / 60);
}

void BM_PhaseOneCapture(benchmark::State& state) {
    BenchStage stage(true);
    SurgeryPhase1* phase = runPhaseOne();
    for (auto _ : state) {
        phase->drawerActive = 1;
        share_btn_enable = 0;
        phase->share(nullptr);
    }
}

}  // namespace

BENCHMARK(BM_PhaseOneFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhaseOneCapture)->Unit(benchmark::kMillisecond);
