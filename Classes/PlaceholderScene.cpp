/*
 * Builds a still scene in which four tilted tiles are children of the backdrop layer.
 */
#include "PlaceholderScene.h"

#include "engine/Layer.h"

engine::Scene* createPlaceholderScene() {
    using namespace engine;
    Scene* scene = Scene::create();
    scene->setName("Placeholder");
    Layer* backdrop = ColorLayer::create({255, 214, 160, 255});
    scene->addChild(backdrop);
    const Color4B tiles[] = {{232, 93, 75, 255}, {250, 176, 60, 255}, {90, 170, 120, 255},
                             {70, 140, 210, 255}};
    // Left edges fall at 28, 96, 164 and 232, 12 apart before rotation; the tilts run -12, -4, 4,
    // 12.
    for (int i = 0; i < 4; ++i) {
        ColorLayer* tile = ColorLayer::create(tiles[i], 56, 56);
        tile->setPosition(28.0f + 68.0f * float(i), 212.0f);
        tile->setRotation(float(i * 8 - 12));
        backdrop->addChild(tile);
    }
    return scene;
}
