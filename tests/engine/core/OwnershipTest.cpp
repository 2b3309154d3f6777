/*
 * Checks that reference-counted engine objects are freed when their last owner lets go, and not
 * before. Most tests note Object::liveCount(), build and drop something, and expect the count back
 * where it was; others read reference counts, or ask the action manager, the scheduler and the
 * caches what they still hold. Created objects belong to the autorelease pool at first, so a test
 * must retain what it wants to keep, and must run a frame or drain the pool before a count means
 * anything.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "HeadlessFixture.h"
#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Graphics.h"
#include "engine/HttpRequest.h"
#include "engine/InputDispatcher.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/ObjectArray.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "engine/actions/Transitions.h"

using namespace engine;

namespace {

// An action that never ends and counts its steps.
class Forever : public Action {
public:
    int steps = 0;
    void step(float) override { ++steps; }
    // Never done, so the action manager can lose this action only through a cleanup or a stop,
    // which is what the tests look for.
    bool isDone() const override { return false; }
    // A clone starts at zero steps; the count is not carried over.
    Action* clone() const override { return makeAutoreleased<Forever>(); }
};

// A layer whose callback does nothing: it only gives the scheduler a timer to hold, and later to
// drop.
class Screen : public Layer {
public:
    void tick(float) {}
};

// Builds a screen of at least 43 objects: the scene, the layer, 20 nodes and 21 actions, one per
// node and one on the layer, plus one timer. The tests' figures (more than 40 objects, 21 actions,
// 1 timer) follow from this, so change them together. The caller must give the scene to the
// director or retain it before the pool drains.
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
    // A frame drains the pool, so leftovers of the set-up don't count towards the starting figure.
    frames(1);
    const int before = Object::liveCount();
    director().runWithScene(buildScreen());
    frames(2);
    EXPECT_GT(Object::liveCount(), before + 40);
    EXPECT_EQ(director().actionManager().totalCount(), 21u);
    EXPECT_EQ(director().scheduler().timerCount(), 1u);

    director().replaceScene(Scene::create());
    // The frames let the director make the switch and the pool let go of the old scene's objects;
    // counting straight after the call would be too early.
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
    // Each item keeps a reference to its target, so layer, menu and item form a ring that plain
    // counting would never free. The ring has to be broken by a cleanup when the scene goes.
    for (int i = 0; i < 3; ++i) menu->addChild(MenuItem::create({}, {}, layer, [](Object*) {}));
    layer->addChild(menu);
    // The director never gets this scene, so this reference alone carries it over the next frame's
    // pool drain.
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
    // Removing the node drops its parent's reference; without this one it would be freed while the
    // test still uses it.
    node->retain();
    scene->removeChild(node, false);
    frames(3);
    EXPECT_EQ(action->steps, 3);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    // Entering the scene again resumes the kept action without another runAction: the count goes
    // on from 3 to 4.
    scene->addChild(node);
    frames(1);
    EXPECT_EQ(action->steps, 4);
    // With cleanup the action is dropped at once, with no frame in between. The action may be gone
    // from here on, so only the node is asked.
    scene->removeChild(node, true);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    node->release();
}

// What owns engine objects by the map or by the list is never copied by accident.
template <class... Owners>
constexpr bool noneCopyable = (... && (!std::is_copy_constructible_v<Owners> &&
                                       !std::is_copy_assignable_v<Owners>));
// Checked at compile time: the fold is true only if every listed type has neither copy
// construction nor copy assignment, so a copyable one stops the build.
static_assert(noneCopyable<TextureCache, SpriteFrameCache, ActionManager, InputDispatcher>);

// Gives a new texture at each call, so setting one on a sprite that already has one is a real
// replacement.
Texture* someTexture() { return Texture::createFromImage(testing_support::solidImage(2, 2, {})); }

// Makes something to keep and a holder that keeps it; `letGo` makes the holder drop it.
struct Keeping {
    const char* holder;
    // Returns the kept object first and its holder second. Both must be retained before the pool
    // next drains.
    std::pair<Object*, Object*> (*keep)();
    void (*letGo)(Object* holder);
};

// One row for each kind of holder. A row's second function must make the holder give up the object
// itself, by taking another, by clearing or by cleanup, because the count is read straight
// afterwards, before the pool drains.
const Keeping kKeepings[] = {
    {"sprite texture",
     [] {
         Texture* texture = someTexture();
         return std::pair<Object*, Object*>{texture, Sprite::createWithTexture(texture)};
     },
     [](Object* sprite) { static_cast<Sprite*>(sprite)->setTexture(someTexture()); }},
    {"particle texture",
     [] {
         Texture* texture = someTexture();
         ParticleSystem* particles = ParticleSystem::createWithDescription({}, "none");
         particles->setTexture(texture);
         return std::pair<Object*, Object*>{texture, particles};
     },
     [](Object* particles) { static_cast<ParticleSystem*>(particles)->setTexture(nullptr); }},
    {"menu item image",
     [] {
         Sprite* image = Sprite::create();
         MenuItem* item = MenuItem::create({}, {});
         item->setSelectedImage(image);
         return std::pair<Object*, Object*>{image, item};
     },
     [](Object* item) { static_cast<MenuItem*>(item)->setSelectedImage(Sprite::create()); }},
    {"menu item target",
     [] {
         Node* target = Node::create();
         return std::pair<Object*, Object*>{target,
                                            MenuItem::create({}, {}, target, [](Object*) {})};
     },
     [](Object* item) { static_cast<MenuItem*>(item)->cleanup(); }},
    {"object array",
     [] {
         Node* entry = Node::create();
         ObjectArray* array = ObjectArray::create();
         array->add(entry);
         return std::pair<Object*, Object*>{entry, array};
     },
     [](Object* array) { static_cast<ObjectArray*>(array)->removeAt(0); }},
    {"request target",
     [] {
         Node* target = Node::create();
         auto* request = makeAutoreleased<HttpRequest>();
         request->setResponseCallback(target, [](HttpClient*, HttpResponse*) {});
         return std::pair<Object*, Object*>{target, request};
     },
     [](Object* request) { static_cast<HttpRequest*>(request)->setResponseCallback(nullptr, {}); }},
};

// A holder keeps one reference while it keeps an object, and gives it back when it takes another
// or goes itself: nothing leaks and nothing is freed under it.
TEST_F(OwnershipTest, HoldersKeepOneReferenceAndGiveItBack) {
    for (const Keeping& k : kKeepings) {
        const int before = Object::liveCount();
        auto [held, holder] = k.keep();
        held->retain();
        holder->retain();
        // With the pool's references gone, two remain: the test's own and the holder's.
        AutoreleasePool::drain();
        EXPECT_EQ(held->referenceCount(), 2) << k.holder;
        k.letGo(holder);
        EXPECT_EQ(held->referenceCount(), 1) << k.holder << ", let go";
        // A spare reference: if the holder wrongly gave its reference back a second time on its
        // way out, the count would read 1 here instead of touching a freed object.
        held->retain();
        holder->release();
        // Also frees what letting go made, such as the replacement texture or image, which would
        // otherwise upset the live count.
        AutoreleasePool::drain();
        EXPECT_EQ(held->referenceCount(), 2) << k.holder << ", holder gone";
        held->release();
        held->release();
        EXPECT_EQ(Object::liveCount(), before) << k.holder;
    }
}

TEST_F(OwnershipTest, CachesKeepWhatTheyMapTillRemovedOrReplaced) {
    const int before = Object::liveCount();
    // This local name hides the fixture's frames(), so the pool is drained by hand in this test.
    SpriteFrameCache frames;
    SpriteFrame* first = SpriteFrame::create(someTexture(), {0, 0, 1, 1});
    first->retain();
    frames.add("a", first);
    frames.add("a", first);  // again: still one reference
    AutoreleasePool::drain();
    EXPECT_EQ(first->referenceCount(), 2);
    // Replacing an entry gives the old frame's reference back at once: only the test's own is
    // left, without a drain.
    frames.add("a", SpriteFrame::create(someTexture(), {0, 0, 2, 2}));
    EXPECT_EQ(first->referenceCount(), 1) << "replaced";
    EXPECT_NE(frames.find("a"), first);
    first->release();
    frames.remove("a");
    AutoreleasePool::drain();
    EXPECT_EQ(frames.find("a"), nullptr);
    EXPECT_EQ(Object::liveCount(), before);

    writeImageAsset("kept.png", 4, 4, {1, 2, 3, 255});
    TextureCache& textures = Graphics::instance().textureCache();
    Texture* texture = textures.addImage("kept.png");
    Sprite* user = Sprite::createWithTexture(texture);
    user->retain();
    // Leaves the texture with two owners, the cache and the sprite. Unused means that the cache is
    // the only one left.
    AutoreleasePool::drain();
    textures.removeUnused();
    EXPECT_EQ(textures.find("kept.png"), texture) << "still drawn by a sprite";
    user->release();
    textures.removeUnused();
    EXPECT_EQ(textures.find("kept.png"), nullptr);
}

// A missing file still gives a usable sprite, with zero size and its file name kept; the second
// request for the same name adds no log line.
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
    // Four pictures, one for each scene below, so what the cache finds tells which scenes still
    // count. The test never calls removeUnused itself: the scene changes must do the dropping.
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
        writeImageAsset(name, 4, 4, {10, 20, 30, 255});
    TextureCache& cache = graphics().textureCache();
    director().runWithScene(sceneShowing("a.png"));
    frames(1);
    director().pushScene(sceneShowing("b.png"));
    frames(1);
    EXPECT_TRUE(cache.find("a.png") && cache.find("b.png"));

    // Only the top scene is replaced; the one showing a.png stays below on the stack.
    director().replaceScene(
        createTransition(int(TransitionKind::CrossFade), 0.5f, sceneShowing("c.png")));
    // At 60 frames a second the half-second transition takes 30 frames: 10 are still inside it,
    // and 40 in all are past its end.
    frames(10);
    EXPECT_TRUE(cache.find("b.png") && cache.find("c.png")) << "mid-transition";
    frames(30);
    EXPECT_FALSE(cache.find("b.png"));
    EXPECT_TRUE(cache.find("a.png") && cache.find("c.png"));

    director().replaceScene(sceneShowing("d.png"));
    frames(1);
    EXPECT_FALSE(cache.find("c.png"));
    EXPECT_TRUE(cache.find("a.png") && cache.find("d.png"));
    // Uncovers the first scene, whose picture was kept through the push and both replacements.
    director().popScene();
    frames(1);
    EXPECT_FALSE(cache.find("d.png"));
    EXPECT_TRUE(cache.find("a.png"));
}
