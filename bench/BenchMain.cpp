// The benchmarks run on the real services of this machine, as the desktop host does.
#include <benchmark/benchmark.h>

#include "GameFacts.h"
#include "engine/DesktopServices.h"

int main(int argc, char** argv) {
    static engine::DesktopServices services;
    services.install();
    engine::setGameFacts(wendlowFacts());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
