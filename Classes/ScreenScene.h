#pragma once
// Every screen is one layer alone in a scene named after the layer's class.
#include "engine/Scene.h"

template <class Screen>
engine::Scene* sceneWithScreen(const char* name) {
    engine::Scene* scene = engine::Scene::create();
    scene->setName(name);
    Screen* screen = Screen::create();
    scene->addChild(screen);
    scene->setBackdrop(screen->bandBackdrop());
    return scene;
}
