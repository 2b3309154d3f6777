/*
 * Plays a checked script against the game without a window. The script is loaded first, so a bad
 * one stops the run before a display is opened; then network, audio and render device are set up,
 * the game starts and the commands run in order. Game time moves only through `frames`, in fixed
 * steps, so it follows the script and not the machine's speed. Input is queued and then given a
 * frame to take effect. `runHeadless` fills the shared `gTiming` and `frames` reads it; at the end
 * the game stops before the device is detached.
 */
#include "HeadlessRunner.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "FrameStats.h"
#include "GameStart.h"
#include "ShotWriter.h"
#include "engine/Application.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Display.h"
#include "engine/FileUtils.h"
#include "engine/Graphics.h"
#include "engine/HttpClient.h"
#include "engine/Image.h"
#include "engine/InputDispatcher.h"
#include "engine/Log.h"
#include "engine/NodeDump.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/SdlDisplay.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60.0f;

// `--stats` read-out of this run, timed on the display's clock.
struct Timing {
    // Not owned, and read only while `stats` holds a value, so it must be set before `stats` and
    // outlive it.
    Display* display = nullptr;
    std::optional<FrameStats> stats;
} gTiming;

// The clock is read only when statistics are on. A count of 0 runs nothing.
void frames(long count) {
    for (long i = 0; i < count; ++i) {
        if (!gTiming.stats) {
            Director::instance().mainLoop(kStep);
            continue;
        }
        const double start = gTiming.display->seconds();
        Director::instance().mainLoop(kStep);
        const double done = gTiming.display->seconds();
        gTiming.stats->add(done - start, done);
    }
}

// One touch event at a window point, then one frame.
void touch(TouchPhase phase, double x, double y) {
    InputEvent event;
    event.kind = InputEvent::Kind::Touch;
    event.phase = phase;
    event.id = 0;
    event.view = Director::instance().convertToView({float(x), float(y)});
    InputDispatcher::instance().queueInput(event);
    // The frame after each event keeps a press and its release apart: a tap takes two frames.
    frames(1);
}

// The frame is captured now; it is compressed and written while the run goes on.
void shot(Display& display, ShotWriter& writer, const std::string& file) {
    Image image;
    // Frames are normally run without being drawn, so the current one has to be rasterised before
    // `capture` can read it.
    Graphics::instance().rasterizeCurrentFrame();
    if (!display.capture(image)) {
        logAt(LogLevel::Error, "shot %s: cannot write the picture: no frame to capture",
              file.c_str());
        return;
    }
    writer.write(file, std::move(image));
}

void lifecycle(bool background) {
    if (Application* app = Application::instance())
        background ? app->applicationDidEnterBackground() : app->applicationWillEnterForeground();
    frames(1);
}

}  // namespace

int runScript(Display& display, const std::vector<ScriptCommand>& commands, std::FILE* out) {
    using Kind = ScriptCommand::Kind;
    ShotWriter shots;  // every shot is on disk when the script returns
    for (const ScriptCommand& c : commands) {
        const auto& n = c.numbers;
        switch (c.kind) {
            // Rounded to the nearest frame: 0.5 s gives 30 frames, 0.01 s gives 0.6 and so 1,
            // 0.005 s gives 0.3 and so none.
            case Kind::Wait: frames(std::lround(n[0] * 60.0)); break;
            case Kind::Frames: frames(long(n[0])); break;
            case Kind::Down: touch(TouchPhase::Began, n[0], n[1]); break;
            case Kind::Move: touch(TouchPhase::Moved, n[0], n[1]); break;
            case Kind::Up: touch(TouchPhase::Ended, n[0], n[1]); break;
            case Kind::Tap:
                touch(TouchPhase::Began, n[0], n[1]);
                touch(TouchPhase::Ended, n[0], n[1]);
                break;
            case Kind::Drag: {
                // The fifth number is optional; the script parser has already held it to a whole
                // number of at least 1. Press and release add two frames, so the default drag
                // lasts 12.
                const int steps = n.size() > 4 ? int(n[4]) : 10;
                touch(TouchPhase::Began, n[0], n[1]);
                for (int i = 1; i <= steps; ++i) {
                    // t runs from 1/steps to 1, so the last move reaches the end point before the
                    // release there. Dragging x from 0 to 100 in 4 steps moves to 25, 50, 75 and
                    // 100.
                    const double t = double(i) / steps;
                    touch(TouchPhase::Moved, n[0] + (n[2] - n[0]) * t, n[1] + (n[3] - n[1]) * t);
                }
                touch(TouchPhase::Ended, n[2], n[3]);
                break;
            }
            case Kind::KeyBack: {
                InputEvent event;
                event.kind = InputEvent::Kind::BackKey;
                InputDispatcher::instance().queueInput(event);
                frames(1);
                break;
            }
            case Kind::Background: lifecycle(true); break;
            case Kind::Foreground: lifecycle(false); break;
            case Kind::Shot: shot(display, shots, c.file); break;
            case Kind::Dump:
                std::fputs(dumpNodeTree(Director::instance().runningScene()).c_str(), out);
                if (Node* overlay = Director::instance().overlay())
                    std::fputs(dumpNodeTree(overlay).c_str(), out);
                std::fflush(out);
                break;
            case Kind::Quit: return 0;
        }
        // Once the game has ended itself, the remaining commands are dropped and the run still
        // counts as a success.
        if (Director::instance().hasEnded()) break;
    }
    return 0;
}

int runHeadless(const Options& options) {
    std::vector<ScriptCommand> commands;
    std::string error;
    // Exit code 2 stands for a script or sound file that cannot be used, 1 for a display that
    // cannot be opened.
    if (!loadScript(options.script, commands, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    std::unique_ptr<Display> display = openSdlHeadless(options.width, options.height, error);
    if (!display) {
        std::fprintf(stderr, "wendlow: cannot open the headless frame: %s\n", error.c_str());
        return 1;
    }
    // No window and no question box, whatever --open-links says: nobody is there to answer, and
    // the run would wait. Links are still logged and traced.
    Platform::setOpenLinks(false);
    // Headless runs stay on this machine unless a promotion host is named.
    if (options.promoHost.empty())
        HttpClient::instance().setOffline("network off in headless runs");
    if (!options.audioOut.empty() && !AudioEngine::instance().captureTo(options.audioOut, error)) {
        std::fprintf(stderr, "wendlow: cannot write %s: %s\n", options.audioOut.c_str(),
                     error.c_str());
        return 2;
    }
    // Must come before startGame, which runs the first scene, and stay set until stopGame has
    // dropped the textures.
    Graphics::instance().setRenderDevice(&display->device());
    // Only the frames a shot looks at are rasterised, unless asked for every one (to compare).
    const char* everyFrame = std::getenv("WENDLOW_DRAW_EVERY_FRAME");
    // Only the exact value "1" turns this on; unset or anything else leaves it off.
    Director::instance().setRasterizeEveryFrame(everyFrame && std::string_view(everyFrame) == "1");
    startGame(display->pixelSize());
    if (options.stats) {
        gTiming.display = display.get();
        // Created after startGame, so the time spent starting up is not counted as frame work.
        gTiming.stats.emplace(stderr, display->driverName());
    }
    const int code = runScript(*display, commands, stdout);
    // Destroying the statistics prints the last part-second. `gTiming` is global and would
    // otherwise keep them, and its display pointer, in use beyond this function's display.
    gTiming.stats.reset();
    stopGame();
    Director::instance().setRasterizeEveryFrame(true);
    Graphics::instance().setRenderDevice(nullptr);
    return code;
}
