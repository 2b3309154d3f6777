// The colouring page's fill of its largest region (the background around the patient) on a
// 1536 x 2048 page, against a plain scanline fill of the same region in the same run: the ratio
// (goal at most 1.5) and the fill's own time (goal at most 1/60 s). The page's fill marks the
// region first and keeps its box for undo; the plain one only paints.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "BenchStage.h"
#include "PaintCanvas.h"
#include "engine/FileUtils.h"

namespace {

constexpr int kWidth = 1536, kHeight = 2048;
constexpr CanvasColour kRed{230, 40, 40}, kBlue{35, 85, 205};

std::uint32_t packed(CanvasColour c) {
    const std::uint8_t bytes[4] = {c.r, c.g, c.b, 255};
    std::uint32_t word = 0;
    std::memcpy(&word, bytes, 4);
    return word;
}

// Kyla's page at the size of a large tablet's picture.
PaintCanvas& page() {
    static PaintCanvas canvas = [] {
        PaintCanvas c(kWidth, kHeight);
        std::vector<std::uint8_t> bytes;
        engine::Image lines;
        std::string error;
        if (engine::FileUtils::readFile(benchAssetPack() + "/Paint-Kyla-Lines.png", bytes) &&
            engine::decodeImage(bytes, lines, error))
            c.setOutlines(lines.rgba.data(), lines.width, lines.height);
        return c;
    }();
    return canvas;
}

// The textbook fill: the run of the old colour through the seed, then a seed for each run of
// it in the rows above and below, pixels written as they are found.
struct PlainPage {
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint8_t> lines;

    PlainPage() : pixels(std::size_t(kWidth) * kHeight, packed(PaintCanvas::kWhite)) {
        lines.resize(pixels.size());
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                lines[std::size_t(y) * kWidth + std::size_t(x)] = page().isOutline(x, y) ? 1 : 0;
    }

    void fill(int x, int y, std::uint32_t colour) {
        const std::uint32_t old = pixels[std::size_t(y) * kWidth + std::size_t(x)];
        auto open = [&](std::size_t i) { return lines[i] == 0 && pixels[i] == old; };
        if (old == colour || !open(std::size_t(y) * kWidth + std::size_t(x))) return;
        std::vector<std::pair<int, int>> stack{{x, y}};
        while (!stack.empty()) {
            const auto [sx, sy] = stack.back();
            stack.pop_back();
            const std::size_t row = std::size_t(sy) * kWidth;
            if (!open(row + std::size_t(sx))) continue;
            int left = sx, right = sx;
            while (left > 0 && open(row + std::size_t(left) - 1)) --left;
            while (right < kWidth - 1 && open(row + std::size_t(right) + 1)) ++right;
            bool above = false, below = false;
            for (int i = left; i <= right; ++i) {
                pixels[row + std::size_t(i)] = colour;
                if (sy > 0) {
                    const bool o = open(row - kWidth + std::size_t(i));
                    if (o && !above) stack.emplace_back(i, sy - 1);
                    above = o;
                }
                if (sy < kHeight - 1) {
                    const bool o = open(row + kWidth + std::size_t(i));
                    if (o && !below) stack.emplace_back(i, sy + 1);
                    below = o;
                }
            }
        }
    }
};

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Both fills alternating in one benchmark, so that the machine's load falls on both alike; each
// fill changes the colour so that every one does the whole work.
void BM_PaintFillLargestRegion(benchmark::State& state) {
    PaintCanvas& canvas = page();
    static PlainPage plain;
    double ours = 0, theirs = 0, worst = 0;
    long fills = 0, filled = 0;
    for (auto _ : state) {
        const CanvasColour colour = fills % 2 ? kBlue : kRed;
        const auto start = std::chrono::steady_clock::now();
        const CanvasBox box = canvas.fill(4, 4, colour);
        const auto middle = std::chrono::steady_clock::now();
        plain.fill(4, 4, packed(colour));
        const auto end = std::chrono::steady_clock::now();
        ours += seconds(middle - start);
        theirs += seconds(end - middle);
        worst = std::max(worst, seconds(middle - start));
        filled = long(box.x1 - box.x0) * (box.y1 - box.y0);
        ++fills;
    }
    long same = 0;
    for (int y = 0; y < kHeight; y += 7)
        for (int x = 0; x < kWidth; x += 7) {
            const CanvasColour c = canvas.colourAt(x, y);
            same += plain.pixels[std::size_t(y) * kWidth + std::size_t(x)] == packed(c);
        }
    state.counters["ours_per_plain"] = ours / theirs;
    state.counters["fill_ms"] = ours / double(fills) * 1e3;
    state.counters["worst_fill_ms"] = worst * 1e3;
    state.counters["box_Mpx"] = double(filled) / 1e6;
    state.counters["canvas_MB"] = double(canvas.bytesUsed()) / double(1 << 20);
    if (same != long((kHeight + 6) / 7) * ((kWidth + 6) / 7))
        state.SkipWithError("the two fills coloured different pixels");
}

}  // namespace

BENCHMARK(BM_PaintFillLargestRegion)->Unit(benchmark::kMillisecond)->Iterations(40);
