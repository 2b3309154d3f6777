// A caption that stays the same costs no allocation frame after frame.
#include <filesystem>

#include "AllocationHook.h"
#include "CaptionOverlay.h"
#include "HelloWorld.h"
#include "ScreenFixture.h"
#include "engine/Graphics.h"
#include "engine/Renderer.h"

namespace {
// Counts calls of countAllocation; the test sets it to 0 just before the measured stretch.
long gAllocations = 0;
}  // namespace

// Defined outside the unnamed namespace so that the allocation hook can link to it. It must not
// allocate itself, or it would disturb its own count.
void countAllocation() { ++gAllocations; }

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
    allocationCounting = true;
    // Updates and draws only the overlay, so allocations by the title screen are not counted. The
    // test macros stay outside the counted stretch, as they may allocate.
    for (int i = 0; i < 60; ++i) {
        overlay->update(1.0f / 60);
        graphics().renderer().drawTree(overlay);
    }
    allocationCounting = false;
    EXPECT_EQ(gAllocations, 0);
    // Shows that the band was still up after the loop.
    EXPECT_TRUE(overlay->children()[0]->isVisible());
}

}  // namespace
