// Start-up to the first title frame (the game started on a 640 × 960 frame, the title built and
// drawn), against decoding the PNGs that frame uses with the same image library: what start-up
// costs beyond the pictures it cannot do without.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "HeadlessGame.h"
#include "engine/Image.h"
#include "engine/TextureCache.h"

namespace {

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The first title frame as a window shows it; the files it loaded come back in `images`.
double startUp(std::vector<std::string>& images) {
    HeadlessGame game(true);
    engine::Director& director = engine::Director::instance();
    director.setRasterizeEveryFrame(true);
    const auto start = std::chrono::steady_clock::now();
    game.start();
    director.mainLoop(1.0f / 60);
    const double seconds = secondsSince(start);
    images.clear();
    engine::Graphics::instance().textureCache().forEach(
        [&](const std::string& name, const engine::Texture&) { images.push_back(name); });
    game.stop();
    return seconds;
}

double decodeAlone(const std::vector<std::string>& images) {
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& name : images) {
        std::vector<std::uint8_t> bytes;
        engine::Image image;
        std::string error;
        engine::FileUtils::instance().readAsset(name, bytes);
        engine::decodeImage(bytes, image, error);
        benchmark::DoNotOptimize(image.rgba.data());
    }
    return secondsSince(start);
}

void BM_StartUpToFirstTitleFrame(benchmark::State& state) {
    std::vector<std::string> images;
    // The quickest of each: a shared machine only ever adds to them.
    double startSeconds = 1e9, decodeSeconds = 1e9;
    for (auto _ : state) {
        startSeconds = std::min(startSeconds, startUp(images));
        state.PauseTiming();
        decodeSeconds = std::min(decodeSeconds, decodeAlone(images));
        state.ResumeTiming();
    }
    state.counters["start_ms"] = startSeconds * 1000;
    state.counters["decode_ms"] = decodeSeconds * 1000;
    state.counters["vs_decode"] = startSeconds / decodeSeconds;
    state.counters["images"] = double(images.size());
}

}  // namespace

BENCHMARK(BM_StartUpToFirstTitleFrame)->Iterations(10)->Unit(benchmark::kMillisecond);
