// The playthrough's peak live heap against the decoded size (w × h × 4) of the largest set of
// pictures one screen shows. Every library's allocations count (see HeapCount.h).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "HeadlessGame.h"
#include "HeapCount.h"
#include "engine/Graphics.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// Decoded bytes of the pictures the running screen holds now (the cache's own reference aside).
double bytesShown() {
    double bytes = 0;
    engine::Graphics::instance().textureCache().forEach(
        [&](const std::string&, const engine::Texture& texture) {
            if (texture.referenceCount() > 1)
                bytes += double(texture.pixelsWide()) * texture.pixelsHigh() * 4;
        });
    return bytes;
}

void BM_PlaythroughPeakHeap(benchmark::State& state) {
    const auto commands = playthroughScript("phase_three");
    double peak = 0, largestScreen = 0;
    for (auto _ : state) {
        // Not the game's: what the benchmarks run before keep in this process (the actions'
        // memory pool keeps the blocks of the 10 000 eased sequences, about 7 MiB).
        const long long before = liveHeapBytes();
        HeadlessGame game(true);
        restartHeapPeak();
        game.start();
        largestScreen = 0;
        for (const ScriptCommand& command : commands) {
            game.play({command});
            if (!engine::Director::instance().inTransition())
                largestScreen = std::max(largestScreen, bytesShown());
        }
        peak = double(peakHeapBytes() - before);
        game.stop();
    }
    state.counters["peak_MiB"] = peak / kMiB;
    state.counters["screen_MiB"] = largestScreen / kMiB;
    state.counters["vs_screen"] = peak / largestScreen;
}

}  // namespace

BENCHMARK(BM_PlaythroughPeakHeap)->Iterations(1)->Unit(benchmark::kMillisecond);
