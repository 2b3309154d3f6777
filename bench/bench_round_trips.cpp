// The heap and the resident memory on the title after 20 round trips through the screens against
// the same after the first (goal: at most 1.1 each), and on the fresh title before any. A round
// trip plays phase one, phase two and phase three through their playthrough scripts, each from the
// title and back to it with the back key.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "HeadlessGame.h"
#include "HeapCount.h"
#include "engine/Graphics.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;
constexpr int kRoundTrips = 20;

std::vector<ScriptCommand> commandsOf(const char* text) {
    std::vector<ScriptCommand> commands;
    std::string error;
    parseScript("bench", text, commands, error);
    return commands;
}

// The screens play headless (drawn only for their shots); each return to the title is drawn
// frame by frame, as in a window, so the title's pictures decode as it comes.
void playRoundTrip(HeadlessGame& game) {
    static const auto back = commandsOf("key back\nwait 2\n");
    for (const char* name : {"phase_one", "phase_two", "phase_three"}) {
        game.play(playthroughScript(name));
        engine::Director::instance().setRasterizeEveryFrame(true);
        game.play(back);
        engine::Director::instance().setRasterizeEveryFrame(false);
    }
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

Footprint onTheTitle() { return {double(liveHeapBytes()), residentBytes()}; }

void BM_TitleMemoryAfterRoundTrips(benchmark::State& state) {
    Footprint fresh, first, last;
    for (auto _ : state) {
        HeadlessGame game(true);
        game.start();
        engine::Director::instance().setRasterizeEveryFrame(true);
        game.play(commandsOf("wait 2\n"));
        engine::Director::instance().setRasterizeEveryFrame(false);
        fresh = onTheTitle();
        for (int trip = 1; trip <= kRoundTrips; ++trip) {
            playRoundTrip(game);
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
