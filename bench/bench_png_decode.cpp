// Decoding every picture of the pack, one after the other on one thread: libpng's reader (the
// yardstick) against ours. CPU time is what counts; the ratio is the figure (goal at most 0.5).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchStage.h"
#include "engine/FileUtils.h"
#include "native/ImageCodecs.h"

namespace {

using Reader = bool (*)(const std::vector<std::uint8_t>&, engine::Image&, std::string&);

const std::vector<std::vector<std::uint8_t>>& packPictures() {
    static const auto pictures = [] {
        std::vector<std::vector<std::uint8_t>> files;
        for (const auto& entry : std::filesystem::directory_iterator(benchAssetPack())) {
            if (entry.path().extension() != ".png") continue;
            files.emplace_back();
            engine::FileUtils::readFile(entry.path().string(), files.back());
        }
        return files;
    }();
    return pictures;
}

double decodeAll(Reader read) {
    double pixels = 0;
    engine::Image image;
    std::string error;
    for (const auto& bytes : packPictures()) {
        if (!read(bytes, image, error)) continue;
        pixels += double(image.width) * image.height;
        benchmark::DoNotOptimize(image.rgba.data());
    }
    return pixels;
}

void decodePack(benchmark::State& state, Reader read) {
    double pixels = 0;
    for (auto _ : state) pixels = decodeAll(read);
    state.counters["pictures"] = double(packPictures().size());
    state.counters["Mpx"] = pixels / 1e6;
    state.SetItemsProcessed(state.iterations() * std::int64_t(pixels));
}

void BM_DecodePackLibpng(benchmark::State& state) { decodePack(state, engine::decodePng); }
void BM_DecodePackOurs(benchmark::State& state) { decodePack(state, engine::readPng); }

// Both in one benchmark, alternating, so that the machine's load falls on both alike.
void BM_DecodePackRatio(benchmark::State& state) {
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        const auto start = std::clock();
        decodeAll(engine::decodePng);
        const auto middle = std::clock();
        decodeAll(engine::readPng);
        theirs += double(middle - start);
        ours += double(std::clock() - middle);
    }
    state.counters["ours_per_libpng"] = ours / theirs;
}

}  // namespace

BENCHMARK(BM_DecodePackLibpng)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_DecodePackOurs)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_DecodePackRatio)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->MeasureProcessCPUTime();
