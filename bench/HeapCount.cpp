// The live heap of this program: malloc and its kin are replaced, so every library's
// allocations (the image decoder's, SDL's textures, the sound decoder's) count.
#include "HeapCount.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>

extern "C" {
// glibc's own entry points do the real work; calling malloc from its replacement would recurse.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {

std::atomic<long long> gLive{0};
std::atomic<long long> gPeak{0};

// Adds the block's usable size, not the requested one, so uncount can subtract the same figure
// without storing it.
void* counted(void* p) {
    if (!p) return p;
    const long long live = gLive += (long long)malloc_usable_size(p);
    long long peak = gPeak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once another thread has recorded a value at
    // least as high.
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
    // The size must be read while the block still exists.
    uncount(p);
    __libc_free(p);
}
void* realloc(void* p, std::size_t size) {
    const long long before = p ? (long long)malloc_usable_size(p) : 0;
    void* q = __libc_realloc(p, size);
    // A failed resize leaves the old block alive, so its bytes stay counted. Growing 24 usable
    // bytes to 40 subtracts 24, then adds 40.
    if (q || size == 0) gLive -= before;
    return counted(q);
}
void* memalign(std::size_t alignment, std::size_t size) {
    return counted(__libc_memalign(alignment, size));
}
// Counted once, inside memalign.
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    void* p = memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void* valloc(std::size_t size) { return memalign(4096, size); }
}

long long liveHeapBytes() { return gLive.load(); }
long long peakHeapBytes() { return gPeak.load(); }
void restartHeapPeak() { gPeak = gLive.load(); }
