// The playthrough's peak live heap against the decoded size (w × h × 4) of the largest set of
// pictures one screen shows. malloc and its kin are replaced for this program, so every
// library's allocations (the image decoder's, SDL's textures) count.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include "HeadlessGame.h"
#include "engine/Graphics.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {

std::atomic<long long> gLive{0};
std::atomic<long long> gPeak{0};

void* counted(void* p) {
    if (!p) return p;
    const long long live = gLive += (long long)malloc_usable_size(p);
    long long peak = gPeak.load(std::memory_order_relaxed);
    while (live > peak && !gPeak.compare_exchange_weak(peak, live)) {
    }
    return p;
}

void uncount(void* p) {
    if (p) gLive -= (long long)malloc_usable_size(p);
}

}  // namespace

extern "C" {
void* malloc(std::size_t size) { return counted(__libc_malloc(size)); }
void* calloc(std::size_t n, std::size_t size) { return counted(__libc_calloc(n, size)); }
void free(void* p) {
    uncount(p);
    __libc_free(p);
}
void* realloc(void* p, std::size_t size) {
    const long long before = p ? (long long)malloc_usable_size(p) : 0;
    void* q = __libc_realloc(p, size);
    if (q || size == 0) gLive -= before;
    return counted(q);
}
void* memalign(std::size_t alignment, std::size_t size) {
    return counted(__libc_memalign(alignment, size));
}
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    void* p = memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void* valloc(std::size_t size) { return memalign(4096, size); }
}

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
        const long long before = gLive.load();
        HeadlessGame game(true);
        gPeak = gLive.load();
        game.start();
        largestScreen = 0;
        for (const ScriptCommand& command : commands) {
            game.play({command});
            if (!engine::Director::instance().inTransition())
                largestScreen = std::max(largestScreen, bytesShown());
        }
        peak = double(gPeak.load() - before);
        game.stop();
    }
    state.counters["peak_MiB"] = peak / kMiB;
    state.counters["screen_MiB"] = largestScreen / kMiB;
    state.counters["vs_screen"] = peak / largestScreen;
}

}  // namespace

BENCHMARK(BM_PlaythroughPeakHeap)->Iterations(1)->Unit(benchmark::kMillisecond);
