// One frame of a scene of N sprites (update and draw submission) against the same quads,
// precomputed, submitted straight to the device: the cost of the node tree over raw drawing.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchStage.h"
#include "engine/Director.h"
#include "engine/Display.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/NullRenderDevice.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

using namespace engine;

namespace {

void BM_SceneOfSprites(benchmark::State& state) {
    BenchStage stage(state.range(1) != 0);
    Scene* scene = Scene::create();
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i) {
        Sprite* sprite = Sprite::createWithTexture(stage.texture);
        // Sprites fill rows of 300, one point apart, so they overlap heavily: i = 1000 lands at x
        // = 100 + 10, y = 3 + 10.
        sprite->setPosition(float(i % 300) + 10, float(i / 300 % 460) + 10);
        sprite->setRotation(float(i % 90));
        scene->addChild(sprite, i % 4);
    }
    Director::instance().runWithScene(scene);
    // The first frame of the new scene runs before the timed loop, so its one-off work stays out
    // of the figure.
    Director::instance().mainLoop(1.0f / 60);
    for (auto _ : state) Director::instance().mainLoop(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_PrecomputedQuads(benchmark::State& state) {
    // Takes no device argument and always rasterises, so its times compare with the rows of the
    // sprite benchmark whose second argument is 1.
    BenchStage stage(true);
    const int n = int(state.range(0));
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    const AffineTransform projection = Director::instance().view().pointsToPixels();
    for (int i = 0; i < n; ++i) {
        // Applied right to left: the shift by -4 centres the 8 × 8 quad on the origin so that it
        // turns about its middle, then come the rotation, the same grid position as the sprites',
        // and the scale to pixels.
        const AffineTransform t =
            projection *
            AffineTransform::translation(float(i % 300) + 10, float(i / 300 % 460) + 10) *
            AffineTransform::rotation(float(i % 90)) * AffineTransform::translation(-4, -4);
        const int base = int(vertices.size());
        const Vec2 corners[4] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};
        // v runs against y: the corners at y = 0 take v = 1, those at y = 8 take v = 0.
        const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        for (int k = 0; k < 4; ++k) {
            const Vec2 p = t.apply(corners[k]);
            vertices.push_back({p.x, p.y, {255, 255, 255, 255}, uv[k][0], uv[k][1]});
        }
        // Two triangles share the diagonal from corner 0 to corner 2; the third quad has base 8
        // and adds 8, 9, 10, 8, 10, 11.
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    RenderDevice& device = *Graphics::instance().renderDevice();
    // The geometry is already built, so the loop times just the clear, one draw call for all n
    // quads and the present.
    for (auto _ : state) {
        device.setTarget(0);
        device.clear({0, 0, 0, 255});
        device.drawTriangles(stage.texture->id(), BlendMode::Alpha, vertices.data(),
                             int(vertices.size()), indices.data(), int(indices.size()));
        device.present();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

// Arguments: sprite count, rasterise (1) or null device (0).
BENCHMARK(BM_SceneOfSprites)
    ->ArgsProduct({{100, 1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrecomputedQuads)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
