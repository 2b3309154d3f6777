// One frame of a 5 000-particle system (update, then drawing its quads) against the same number
// of precomputed quads handed straight to Renderer::drawQuad: what the simulation and vertex
// building cost on top of plain quad submission. Run with the software rasteriser and with a
// device that draws nothing (the engine's own share alone).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchStage.h"
#include "engine/Director.h"
#include "engine/Display.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/NullRenderDevice.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

using namespace engine;

namespace {

constexpr int kParticles = 5000;

// Long-lived, small, spinning particles in gravity mode: the pool stays full.
ParticleDescription fullPool() {
    ParticleDescription d;
    d.maxParticles = kParticles;
    d.lifespan = {2, 0.5f};
    d.angle = {90, 180};
    d.speed = {20, 10};
    d.gravity = {0, -5};
    d.sourceVariance = {150, 220};
    d.startSize = {3, 1};
    d.finishSize = {1, 0};
    d.startSpin = {0, 90};
    d.finishSpin = {180, 90};
    d.startColor = {1, 0.5f, 0.2f, 1};
    d.finishColor = {0.2f, 0.2f, 1, 0.5f};
    d.blend = BlendMode::Additive;
    return d;
}

void BM_ParticleSystemFrame(benchmark::State& state) {
    BenchStage stage(state.range(0) != 0);
    RefPtr<ParticleSystem> system(ParticleSystem::createWithDescription(fullPool(), "bench"));
    system->setTexture(stage.texture);
    system->setPosition(160, 240);
    for (int i = 0; i < 240; ++i) system->update(1.0f / 60);  // fill the pool
    Renderer& renderer = Graphics::instance().renderer();
    for (auto _ : state) {
        system->update(1.0f / 60);
        renderer.drawTree(system.get());
    }
    state.counters["alive"] = system->particleCount();
    state.SetItemsProcessed(state.iterations() * system->particleCount());
}

void BM_PrecomputedParticleQuads(benchmark::State& state) {
    BenchStage stage(state.range(0) != 0);
    struct Quad {
        Rect rect;
        Color4B color;
    };
    std::vector<Quad> quads;
    quads.reserve(kParticles);
    for (int i = 0; i < kParticles; ++i)
        quads.push_back({Rect{float(10 + i % 300), float(10 + i / 300 * 25 % 460), 3, 3},
                         Color4B{255, 128, 50, 255}});
    Renderer& renderer = Graphics::instance().renderer();
    const AffineTransform world = AffineTransform::identity();
    const Rect uv{0, 0, 1, 1};
    for (auto _ : state) {
        for (const Quad& q : quads)
            renderer.drawQuad(stage.texture->id(), BlendMode::Additive, world, q.rect, uv, q.color);
        renderer.flush();
    }
    state.SetItemsProcessed(state.iterations() * kParticles);
}

}  // namespace

// Argument: 1 = software rasteriser, 0 = a device that draws nothing.
BENCHMARK(BM_ParticleSystemFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrecomputedParticleQuads)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
