// Particle systems drawn headless from real descriptions, and how they live in the node tree.
#include "RenderTestSupport.h"
#include "engine/Graphics.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Texture.h"

using namespace engine;
using namespace render_tests;

namespace {

// Steps emitters frame by frame and checks how many particles are alive, where they are lit in the
// captured picture and whether the emitter is still active. Set-up copies the descriptions and
// their texture into the assets and fixes the random seed, so runs can be repeated. Most tests
// show one system in a running scene through a shared helper and then advance a set number of
// frames, at 60 to the second. Tests that run several cases reset the director and set the render
// device again before each.
class ParticleSystemTest : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        for (const char* name :
             {"dot.png", "fountain.plist", "swirl_embedded.plist", "burst_tiff.plist"})
            std::filesystem::copy_file(particleFixtures() / name, assetDir() / name);
        ParticleSystem::setRandomSeed(7);
    }
    // The system is placed before the scene runs, so its first particles already start from there.
    // The scene holds the system; the returned pointer is only for looking at it and steering it.
    ParticleSystem* showAt(const std::string& file, float x, float y) {
        Scene* scene = Scene::create();
        ParticleSystem* system = ParticleSystem::create(file);
        system->setPosition(x, y);
        scene->addChild(system);
        director().runWithScene(scene);
        return system;
    }
};

TEST_F(ParticleSystemTest, RealDescriptionsDrawAroundTheEmitter) {
    struct Case {
        const char* file;
        int textureSide;
        int maxAlive;
        const char* shot;
    } cases[] = {
        {"fountain.plist", 16, 200, "fountain_gravity_file_texture.png"},
        {"swirl_embedded.plist", 16, 150, "swirl_radial_embedded_png.png"},
        {"burst_tiff.plist", 16, 80, "burst_gravity_embedded_tiff.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        director().reset();
        graphics().setRenderDevice(&display_->device());
        ParticleSystem* system = showAt(c.file, 160, 200);
        ASSERT_NE(system->texture(), nullptr);
        EXPECT_EQ(system->texture()->pixelsWide(), c.textureSide);
        EXPECT_EQ(system->capacity(), c.maxAlive);
        frames(30);
        EXPECT_GT(system->particleCount(), 0);
        EXPECT_LE(system->particleCount(), c.maxAlive);
        const Image frame = capture();
        saveShot(frame, "particle", c.shot);
        const PixelBox box = litBox(frame);
        ASSERT_FALSE(box.empty());
        // Frame rows run downwards: the emitter at window y 200 is row 280.
        EXPECT_LE(box.minX, 160);
        EXPECT_GE(box.maxX, 160);
        // The topmost lit row must be above row 320, so the picture may begin at most 40 rows
        // below the emitter.
        EXPECT_LT(box.minY, 280 + 40);
        EXPECT_GT(litCount(frame), 100);
    }
}

TEST_F(ParticleSystemTest, PoolFillsToItsCapAndStaysThere) {
    ParticleDescription d;
    d.maxParticles = 50;
    // Lifetimes spread from 0.1 to 0.9 seconds around 0.5, and the rate is 50 / 0.5 = 100 per
    // second.
    d.lifespan = {0.5f, 0.4f};  // some outlive the refill: the pool runs full
    d.startSize = {4, 0};
    d.textureFileName = "dot.png";
    ParticleSystem* system = ParticleSystem::createWithDescription(d, "test");
    Scene* scene = Scene::create();
    scene->addChild(system);
    director().runWithScene(scene);
    int most = 0;
    // 120 frames are 2 seconds, four mean lifetimes, so the cap is tested while particles die and
    // are replaced and not just during the first filling.
    for (int i = 0; i < 120; ++i) {
        frames(1);
        most = std::max(most, system->particleCount());
        ASSERT_LE(system->particleCount(), 50) << "frame " << i;
    }
    EXPECT_EQ(most, 50);
    EXPECT_GE(system->particleCount(), 30) << "dead ones are replaced";
}

TEST_F(ParticleSystemTest, EmitsOnlyWhileInARunningSceneAndStopsAfterItsDuration) {
    ParticleSystem* loose = ParticleSystem::create("burst_tiff.plist");
    // No parent holds this system, so the reference keeps it alive while the frames run.
    RefPtr<ParticleSystem> keep(loose);
    ParticleSystem* burst = showAt("burst_tiff.plist", 160, 240);
    frames(20);
    EXPECT_EQ(loose->particleCount(), 0) << "not in a running scene";
    EXPECT_GT(burst->particleCount(), 0);
    EXPECT_TRUE(burst->isActive());
    frames(10);  // 0.5 s: past the 0.4 s duration
    EXPECT_FALSE(burst->isActive());
    frames(90);  // every particle lives at most 1.3 s
    EXPECT_EQ(burst->particleCount(), 0);
    // A finished emitter starts over after a reset, although its duration had run out and its pool
    // was empty.
    burst->resetSystem();
    frames(5);
    EXPECT_GT(burst->particleCount(), 0);
}

TEST_F(ParticleSystemTest, SameSeedSamePicture) {
    auto run = [&](std::uint64_t seed) {
        director().reset();
        graphics().setRenderDevice(&display_->device());
        // The seed is set before the system is created and stepped, so each run draws its random
        // numbers from the same starting point.
        ParticleSystem::setRandomSeed(seed);
        showAt("fountain.plist", 160, 200);
        frames(40);
        return capture().rgba;
    };
    const auto first = run(11);
    EXPECT_EQ(run(11), first);
    EXPECT_NE(run(12), first);
}

TEST_F(ParticleSystemTest, ParticlesLiveInTheNodesSpace) {
    ParticleSystem* system = showAt("fountain.plist", 100, 200);
    frames(40);
    const PixelBox before = litBox(capture());
    system->setPosition(200, 150);  // the particles already out follow the node
    Scheduler& scheduler = director().scheduler();
    scheduler.pauseTarget(system);  // the same particles, drawn at the new place
    frames(1);
    const PixelBox after = litBox(capture());
    // The node moves 100 to the right and 50 down in the window. Rows run downwards, so both
    // differences are positive: the emitter goes from row 280 to row 330.
    EXPECT_NEAR(after.minX - before.minX, 100, 1);
    EXPECT_NEAR(after.minY - before.minY, 50, 1);
}

}  // namespace
