// A caption that stays the same costs no allocation frame after frame.
#include <cstdlib>
#include <filesystem>
#include <new>

#include "CaptionOverlay.h"
#include "HelloWorld.h"
#include "ScreenFixture.h"
#include "engine/Renderer.h"

namespace {
// Only this thread's: the screen's HTTP worker and the test server allocate as they like.
thread_local bool gCounting = false;
long gAllocations = 0;
}  // namespace

// Counts allocations made while gCounting is on; otherwise the plain malloc-based ones.
void* operator new(std::size_t size) {
    if (gCounting) ++gAllocations;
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

using namespace engine;
namespace fs = std::filesystem;

namespace {

using CaptionAllocationTest = testing_support::ScreenFixture;

TEST_F(CaptionAllocationTest, UpdatingAndDrawingAnUnchangedCaptionAllocatesNothing) {
    for (const auto& entry : fs::directory_iterator(WENDLOW_TEST_FIXTURES "/captions"))
        fs::copy(entry.path(), assetDir() / entry.path().filename(),
                 fs::copy_options::copy_symlinks);
    AudioEngine::instance().shutdown();
    director().setOverlay(CaptionOverlay::create());
    start(HelloWorld::scene());
    frames(2);  // the title line is heard and its band drawn
    Node* overlay = director().overlay();
    ASSERT_TRUE(overlay->children()[0]->isVisible());
    gAllocations = 0;
    gCounting = true;
    for (int i = 0; i < 60; ++i) {
        overlay->update(1.0f / 60);
        director().renderer().drawTree(overlay);
    }
    gCounting = false;
    EXPECT_EQ(gAllocations, 0);
    EXPECT_TRUE(overlay->children()[0]->isVisible());
}

}  // namespace
