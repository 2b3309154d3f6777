// The heap and the resident memory on the title after 20 round trips through the screens against
// the same after the first (goal: at most 1.1 each), and on the fresh title before any. A round
// trip plays phase one, phase two and phase three through their playthrough scripts, each from the
// title and back to it with the back key; the title is then drawn once, as a window would show it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "HeadlessGame.h"
#include "HeapCount.h"
#include "engine/Graphics.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;
constexpr int kRoundTrips = 20;

std::vector<ScriptCommand> roundTrip() {
    std::vector<ScriptCommand> commands, back;
    std::string error;
    parseScript("back", "key back\nwait 2\n", back, error);
    for (const char* name : {"phase_one", "phase_two", "phase_three"}) {
        const auto script = playthroughScript(name);
        commands.insert(commands.end(), script.begin(), script.end());
        commands.insert(commands.end(), back.begin(), back.end());
    }
    return commands;
}

double residentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

struct Footprint {
    double heap = 0;
    double resident = 0;
};

Footprint onTheTitle() {
    engine::Graphics::instance().rasterizeCurrentFrame();
    return {double(liveHeapBytes()), residentBytes()};
}

void BM_TitleMemoryAfterRoundTrips(benchmark::State& state) {
    const auto commands = roundTrip();
    std::vector<ScriptCommand> settle;
    std::string error;
    parseScript("settle", "wait 2\n", settle, error);
    Footprint fresh, first, last;
    for (auto _ : state) {
        HeadlessGame game(true);
        game.start();
        game.play(settle);
        fresh = onTheTitle();
        for (int trip = 1; trip <= kRoundTrips; ++trip) {
            game.play(commands);
            (trip == 1 ? first : last) = onTheTitle();
        }
        game.stop();
    }
    state.counters["heap_0_MiB"] = fresh.heap / kMiB;
    state.counters["heap_1_MiB"] = first.heap / kMiB;
    state.counters["heap_20_MiB"] = last.heap / kMiB;
    state.counters["heap_20_per_1"] = last.heap / first.heap;
    state.counters["rss_1_MiB"] = first.resident / kMiB;
    state.counters["rss_20_MiB"] = last.resident / kMiB;
    state.counters["rss_20_per_1"] = last.resident / first.resident;
}

}  // namespace

BENCHMARK(BM_TitleMemoryAfterRoundTrips)->Iterations(1)->Unit(benchmark::kSecond);
