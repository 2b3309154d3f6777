// Advancing 10 000 running actions per frame, against a plain loop that moves the same nodes
// directly (the least any action system has to do).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"

namespace {

using namespace engine;

constexpr int kNodes = 10000;
constexpr float kFrame = 1.0f / 60.0f;

// A running scene holding kNodes nodes.
struct Crowd {
    Crowd() {
        Director::instance().reset();
        scene = Scene::create();
        scene->retain();
        Director::instance().runWithScene(scene);
        Director::instance().tick(kFrame);
        for (int i = 0; i < kNodes; ++i) {
            Node* node = Node::create();
            const int row = i / 320;
            node->setPosition(float(i % 320), float(row));
            scene->addChild(node);
            nodes.push_back(node);
        }
        AutoreleasePool::drain();
    }
    ~Crowd() {
        scene->release();
        Director::instance().reset();
    }
    Scene* scene;
    std::vector<Node*> nodes;
};

void BM_PlainLoopMovingNodes(benchmark::State& state) {
    Crowd crowd;
    std::vector<Vec2> starts;
    for (Node* n : crowd.nodes) starts.push_back(n->position());
    const Vec2 delta{100, 50};
    const double duration = 1000;
    double elapsed = 0;
    for (auto _ : state) {
        elapsed += kFrame;
        const float t = float(elapsed / duration);
        for (std::size_t i = 0; i < crowd.nodes.size(); ++i)
            crowd.nodes[i]->setPosition(starts[i] + delta * t);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_PlainLoopMovingNodes);

// Steps the action manager a frame at a time with one action per node.
template <class MakeAction>
void stepActions(benchmark::State& state, MakeAction make) {
    Crowd crowd;
    for (Node* n : crowd.nodes) n->runAction(make());
    AutoreleasePool::drain();
    ActionManager& actions = Director::instance().actionManager();
    for (auto _ : state) {
        actions.update(kFrame);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}

void BM_MoveActions(benchmark::State& state) {
    stepActions(state, [] { return MoveBy::create(1000, {100, 50}); });
}
BENCHMARK(BM_MoveActions);

// What screens typically run: an eased move inside a sequence.
void BM_EasedMovesInSequences(benchmark::State& state) {
    stepActions(state, [] {
        return Sequence::create({EaseBackOut::create(MoveBy::create(500, {100, 50})),
                                 MoveBy::create(500, {-100, -50})});
    });
}
BENCHMARK(BM_EasedMovesInSequences);

}  // namespace
