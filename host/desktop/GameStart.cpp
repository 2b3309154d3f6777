#include "GameStart.h"

#include "PlaceholderScene.h"
#include "engine/Director.h"

void startGame(engine::Size framePixels) {
    engine::Director& director = engine::Director::instance();
    director.view().setFrameSize(framePixels);
    director.view().setDesignResolution({320, 480});
    director.setAnimationInterval(1.0 / 60.0);
    if (!director.runningScene()) director.runWithScene(createPlaceholderScene());
}

void stopGame() { engine::Director::instance().reset(); }
