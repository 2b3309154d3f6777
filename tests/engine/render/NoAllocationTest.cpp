// Drawing particles and labels frame after frame, and logging touch lines, allocates nothing once
// they are set up.
#include "AllocationHook.h"
#include "RenderTestSupport.h"
#include "engine/Graphics.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

namespace {
long gAllocations = 0;
}  // namespace

void countAllocation() { ++gAllocations; }

using namespace engine;
using namespace render_tests;

namespace {

using NoAllocationTest = testing_support::HeadlessFixture;

TEST_F(NoAllocationTest, ParticleAndLabelFramesAllocateNothing) {
    std::filesystem::copy_file(particleFixtures() / "dot.png", assetDir() / "dot.png");
    std::filesystem::copy_file(particleFixtures() / "fountain.plist",
                               assetDir() / "fountain.plist");
    std::filesystem::copy_file(kSystemFont, assetDir() / "Arial.ttf");
    Scene* scene = Scene::create();
    ParticleSystem* particles = ParticleSystem::create("fountain.plist");
    particles->setPosition(160, 200);
    scene->addChild(particles);
    Label* label = Label::create("Steady", "Arial", 20);
    label->setPosition(160, 400);
    scene->addChild(label);
    director().runWithScene(scene);
    frames(120);  // the pool is full and every buffer has grown
    ASSERT_GT(particles->particleCount(), 100);

    Renderer& renderer = graphics().renderer();
    gAllocations = 0;
    allocationCounting = true;
    for (int i = 0; i < 60; ++i) {
        particles->update(1.0f / 60);
        renderer.drawTree(scene);
    }
    allocationCounting = false;
    EXPECT_EQ(gAllocations, 0);
}

}  // namespace

namespace {

// The touch handlers log every move; with the trace's kind of sink attached that must not cost
// an allocation per line either.
TEST(LogAllocationTest, LogLinesAllocateNothingOnceWarm) {
    long seen = 0;
    const int sink = engine::addLogSink(
        [&](engine::LogLevel, std::string_view line) { seen += long(line.size()); });
    engine::setLogToStderr(false);
    engine::log("Moved=%f", 1.0);  // warm
    gAllocations = 0;
    allocationCounting = true;
    for (int i = 0; i < 100; ++i) engine::log("Moved=%f", 41.666668 + i);
    allocationCounting = false;
    engine::setLogToStderr(true);
    engine::removeLogSink(sink);
    EXPECT_EQ(gAllocations, 0);
    EXPECT_GT(seen, 0);
}

}  // namespace
