#pragma once
// Starting the game on a drawing surface, the same way on every host.
#include "engine/Geometry.h"

// The drawing surface exists: set the frame and run the first scene (once).
void startGame(engine::Size framePixels);
// The host is going away: drop every scene and texture while the render device still exists.
void stopGame();
