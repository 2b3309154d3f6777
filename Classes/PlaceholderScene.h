#pragma once
// What the window shows until the title screen exists: a warm backdrop with a few bright tiles.
#include "engine/Scene.h"

engine::Scene* createPlaceholderScene();
