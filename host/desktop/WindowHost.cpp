/*
 * Runs the game in a desktop window. Each pass of the loop polls the display's events, passes them
 * through forward to the input queue, the application or the view, steps the director by the time
 * elapsed and sleeps for what is left of the frame. The display is owned here and lends its device
 * to Graphics, so the device has to be set before startGame and taken out again after stopGame,
 * while the display still exists. The loop ends on a Quit event or when the director has ended.
 */
#include "WindowHost.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "FramePacer.h"
#include "FrameStats.h"
#include "GameStart.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Display.h"
#include "engine/Graphics.h"
#include "engine/InputDispatcher.h"
#include "engine/SdlDisplay.h"

using namespace engine;

namespace {

// quit is set here but not cleared, so a later event of the same batch cannot undo it. The rest of
// the batch is still forwarded, and one more frame runs before the loop sees the flag.
void forward(const DisplayEvent& e, bool& quit) {
    InputDispatcher& input = InputDispatcher::instance();
    using K = DisplayEvent::Kind;
    auto touch = [&](TouchPhase phase) {
        InputEvent event;
        event.phase = phase;
        event.id = e.id;
        event.view = e.pixel;
        input.queueInput(event);
    };
    switch (e.kind) {
        case K::TouchBegan: touch(TouchPhase::Began); break;
        case K::TouchMoved: touch(TouchPhase::Moved); break;
        case K::TouchEnded: touch(TouchPhase::Ended); break;
        case K::TouchCancelled: touch(TouchPhase::Cancelled); break;
        case K::BackKey: {
            InputEvent event;
            event.kind = InputEvent::Kind::BackKey;
            input.queueInput(event);
            break;
        }
        case K::Background:
            if (Application* app = Application::instance()) app->applicationDidEnterBackground();
            break;
        case K::Foreground:
            if (Application* app = Application::instance()) app->applicationWillEnterForeground();
            break;
        case K::Resized: Director::instance().view().setFrameSize(e.size); break;
        // A frame that draws nothing new is not presented: an uncovered window would stay blank.
        case K::Exposed: Graphics::instance().redrawWhole(); break;
        case K::Quit: quit = true; break;
    }
}

}  // namespace

int runWindow(const Options& options) {
    std::string error;
    // A renderer name other than "gles2" gets the plain SDL window, unknown names included.
    std::unique_ptr<Display> display =
        options.renderer == "gles2"
            ? openSdlGlesWindow(options.width, options.height, options.fullscreen, error)
            : openSdlWindow(options.width, options.height, options.fullscreen, error);
    if (!display) {
        std::fprintf(stderr, "wendlow: cannot open a window: %s\n", error.c_str());
        return 1;
    }
    Director& director = Director::instance();
    Graphics::instance().setRenderDevice(&display->device());
    startGame(display->pixelSize());

    std::vector<DisplayEvent> events;
    std::optional<FrameStats> stats;
    if (options.stats) stats.emplace(stderr, display->driverName());
    const bool vsync = display->presentWaitsForVsync();
    FramePacer pacer;
    // Read after startGame, so the time spent starting is not counted in the first frame's step.
    double last = display->seconds();
    bool quit = false;
    while (!quit && !director.hasEnded()) {
        events.clear();
        display->pollEvents(events);
        for (const DisplayEvent& e : events) forward(e, quit);
        const double now = display->seconds();
        // A long stall (a dragged window, a debugger) must not make the game leap ahead.
        const float dt = float(std::min(0.1, now - last));
        // The time cut off above is dropped, not made up later: after a stall of 0.5 s the game
        // moves on by 0.1 s and the next step is measured from here.
        last = now;
        const bool presented = director.mainLoop(dt);
        const double done = display->seconds();
        if (stats) stats->add(done - now, done);
        // A minimised game draws nothing and has nothing to hurry for; a frame that showed
        // nothing new did not wait for the display.
        const double spare = director.isAnimating() ? pacer.spareTime(director.animationInterval(),
                                                                      now, done, vsync && presented)
                                                    : director.animationInterval();
        // A frame that used up its time leaves zero or less to spare, and the next one starts at
        // once.
        if (spare > 0) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
    }
    stopGame();
    Graphics::instance().setRenderDevice(nullptr);
    return 0;
}
