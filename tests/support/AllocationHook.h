#pragma once
// Replaces the global allocation functions of the one program file that includes it: while
// `allocationCounting` is on, each allocation first calls the includer's countAllocation()
// (with counting off meanwhile, so it may allocate itself). Only the thread that switched it on
// counts: workers (HTTP, a test server) allocate as they like.
#include <cstdlib>
#include <new>

inline thread_local bool allocationCounting = false;
void countAllocation();

void* operator new(std::size_t size) {
    if (allocationCounting) {
        allocationCounting = false;
        countAllocation();
        allocationCounting = true;
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// These replace the global allocation functions, so malloc and free are the matching pair here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
