#include <gtest/gtest.h>

#include "HeadlessFixture.h"
#include "engine/Action.h"
#include "engine/Graphics.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/actions/Transitions.h"

using namespace engine;

namespace {

// An action that never ends and counts its steps.
class Forever : public Action {
public:
    int steps = 0;
    void step(float) override { ++steps; }
    bool isDone() const override { return false; }
    Action* clone() const override { return makeAutoreleased<Forever>(); }
};

class Screen : public Layer {
public:
    void tick(float) {}
};

Scene* buildScreen() {
    Scene* scene = Scene::create();
    Screen* layer = makeAutoreleased<Screen>();
    scene->addChild(layer);
    for (int i = 0; i < 20; ++i) {
        Node* node = Node::create();
        node->runAction(makeAutoreleased<Forever>());
        layer->addChild(node, i % 3);
    }
    layer->schedule(&Screen::tick, 0.1f);
    layer->runAction(makeAutoreleased<Forever>());
    return scene;
}

class OwnershipTest : public testing_support::HeadlessFixture {};

TEST_F(OwnershipTest, AReplacedSceneFreesAllItsNodesActionsAndTimers) {
    frames(1);
    const int before = Object::liveCount();
    director().runWithScene(buildScreen());
    frames(2);
    EXPECT_GT(Object::liveCount(), before + 40);
    EXPECT_EQ(director().actionManager().totalCount(), 21u);
    EXPECT_EQ(director().scheduler().timerCount(), 1u);

    director().replaceScene(Scene::create());
    frames(2);
    EXPECT_EQ(director().actionManager().totalCount(), 0u);
    EXPECT_EQ(director().scheduler().timerCount(), 0u);
    EXPECT_EQ(Object::liveCount(), before + 1);  // only the new, empty scene
}

// A screen built and let go without ever running (a test's, or one replaced before it showed)
// frees everything, its buttons whose target is the screen included.
TEST_F(OwnershipTest, ASceneThatNeverRanFreesItsButtonsAndTheirTargets) {
    frames(1);
    const int before = Object::liveCount();
    Scene* scene = buildScreen();
    auto* layer = static_cast<Screen*>(scene->children().front());
    Menu* menu = Menu::create();
    for (int i = 0; i < 3; ++i) menu->addChild(MenuItem::create({}, {}, layer, [](Object*) {}));
    layer->addChild(menu);
    scene->retain();
    frames(1);
    EXPECT_GT(Object::liveCount(), before + 40);
    scene->release();
    frames(1);
    EXPECT_EQ(Object::liveCount(), before);
    EXPECT_EQ(director().actionManager().totalCount(), 0u);
    EXPECT_EQ(director().scheduler().timerCount(), 0u);
}

TEST_F(OwnershipTest, RemovingWithCleanupStopsActionsButKeepingThemOnlyPausesThem) {
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    frames(1);
    Node* node = Node::create();
    Forever* action = makeAutoreleased<Forever>();
    node->runAction(action);
    scene->addChild(node);
    frames(3);
    EXPECT_EQ(action->steps, 3);
    node->retain();
    scene->removeChild(node, false);
    frames(3);
    EXPECT_EQ(action->steps, 3);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    scene->addChild(node);
    frames(1);
    EXPECT_EQ(action->steps, 4);
    scene->removeChild(node, true);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    node->release();
}

TEST_F(OwnershipTest, SpritesOfMissingFilesAreEmptyAndLoggedOnce) {
    testing_support::LogCapture log;
    Sprite* a = Sprite::create("nowhere.png");
    Sprite* b = Sprite::create("nowhere.png");
    EXPECT_EQ(a->contentSize(), Size());
    EXPECT_EQ(b->imageFile(), "nowhere.png");
    EXPECT_EQ(log.count("nowhere.png"), 1);
}

}  // namespace

namespace {

Scene* sceneShowing(const std::string& image) {
    Scene* scene = Scene::create();
    scene->addChild(Sprite::create(image));
    return scene;
}

}  // namespace

// Pictures only a left screen used go with it; a screen pushed over another keeps the one below
// its pictures, and so does a transition until it is over.
TEST_F(OwnershipTest, TexturesOfAReplacedSceneAreDroppedWithIt) {
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
        writeImageAsset(name, 4, 4, {10, 20, 30, 255});
    TextureCache& cache = graphics().textureCache();
    director().runWithScene(sceneShowing("a.png"));
    frames(1);
    director().pushScene(sceneShowing("b.png"));
    frames(1);
    EXPECT_TRUE(cache.find("a.png") && cache.find("b.png"));

    director().replaceScene(
        createTransition(int(TransitionKind::CrossFade), 0.5f, sceneShowing("c.png")));
    frames(10);
    EXPECT_TRUE(cache.find("b.png") && cache.find("c.png")) << "mid-transition";
    frames(30);
    EXPECT_FALSE(cache.find("b.png"));
    EXPECT_TRUE(cache.find("a.png") && cache.find("c.png"));

    director().replaceScene(sceneShowing("d.png"));
    frames(1);
    EXPECT_FALSE(cache.find("c.png"));
    EXPECT_TRUE(cache.find("a.png") && cache.find("d.png"));
    director().popScene();
    frames(1);
    EXPECT_FALSE(cache.find("d.png"));
    EXPECT_TRUE(cache.find("a.png"));
}
