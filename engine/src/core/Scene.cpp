/*
 * A window-sized root node that cleans up its children when destroyed.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

Scene* Scene::create() { return makeAutoreleased<Scene>(); }

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().windowSize());
}

Scene::~Scene() {
    // Children retained elsewhere live on, but without their actions and timers.
    for (Node* child : children()) child->cleanup();
}

}  // namespace engine
