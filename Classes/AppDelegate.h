#pragma once
// The application object: launch, background and foreground.
#include "EngineServices.h"

// Posted as the game goes to the background, where the system may end it unasked: a screen with
// the child's work in hand keeps it then.
inline constexpr const char* kEnteringBackground = "game.entering-background";

class AppDelegate : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
