/*
 * Connects the host's drawing surface and environment settings to the engine. The first
 * hostSurfaceReady() picks a render device, GL ES if a context is current and otherwise an
 * offscreen frame, and starts the game on it; later calls rebuild what the GL context held and let
 * the game go on. Each frame then takes beginHostFrame() before drawing and nextFrameStep() for
 * its time step. The environment and the offscreen maker have to be set before the first surface
 * to affect how it starts.
 */
#include "HostSurface.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "AppDelegate.h"
#include "GameSettings.h"
#include "engine/Director.h"
#include "engine/Display.h"
#include "engine/FileUtils.h"
#include "engine/GlesRenderDevice.h"
#include "engine/Graphics.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture.h"
#include "engine/Trace.h"

namespace {

// Owns the offscreen frame and the device Graphics draws with, so it must stay alive while that
// device is in use. Null when drawing with GL.
std::unique_ptr<engine::Display> gSurface;
// Lives as long as the process: at exit its context may already be gone.
engine::GlesRenderDevice* gGles = nullptr;
OffscreenSurfaceMaker gOffscreen;
// Made on the first surface, alive for the whole process (and deleted at its end).
std::unique_ptr<AppDelegate> gApplication;
// Size of the last surface passed to restoreHostSurface(), which beginHostFrame() uses again every
// frame.
int gWidth = 0, gHeight = 0;
bool gFixedStep = false;

// Only the exact text "1" counts; "true" or "01" leaves the setting off.
bool envIsOne(const char* name) {
    const char* value = std::getenv(name);
    return value && std::strcmp(value, "1") == 0;
}

double now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void configureHostFromEnvironment() {
    engine::FileUtils& files = engine::FileUtils::instance();
    // A root set earlier beats the built-in default, but a non-empty WENDLOW_ASSETS beats both.
    if (files.assetRoot().empty()) files.setAssetRoot(WENDLOW_DEFAULT_ASSETS);
    if (const char* assets = std::getenv("WENDLOW_ASSETS"); assets && *assets)
        files.setAssetRoot(assets);
    gFixedStep = envIsOne("WENDLOW_FIXED_STEP");
    // Blossoms and stars fall as in the desktop host, so the two can be compared frame by frame.
    engine::ParticleSystem::setRandomSeed(1);
    if (const char* host = std::getenv("WENDLOW_PROMO_HOST"); host && *host)
        GameSettings::promoHost = host;
    if (envIsOne("WENDLOW_TRACE")) {
        engine::Trace::enable(stdout);
        engine::addLogSink([](engine::LogLevel, std::string_view line) {
            // A string_view need not end in a null character, so the length is passed along.
            engine::Trace::write("log", "%.*s", int(line.size()), line.data());
        });
    }
}

void setOffscreenSurfaceMaker(OffscreenSurfaceMaker maker) { gOffscreen = std::move(maker); }

namespace {

// The surface was made again: with GL, every object of the lost context is forgotten.
void restoreHostSurface(int width, int height) {
    gWidth = width;
    gHeight = height;
    if (!gGles) return;
    // On the first start the new device is not yet installed in Graphics, so it keeps the objects
    // it has just made. Later calls find it installed and make it forget them, after a mere resize
    // too.
    if (engine::Graphics::instance().renderDevice() == gGles) gGles->contextLost();
    gGles->adoptCurrentFramebuffer(width, height);
    // A surface that keeps its pixels between frames needs only what changed drawn over it.
    gGles->setScreenKeepsPixels(engine::GlesRenderDevice::surfaceKeepsSwappedPixels());
}

void ensureHostSurface(int width, int height) {
    engine::Graphics& graphics = engine::Graphics::instance();
    if (graphics.renderDevice()) return;
    std::string error;
    if (engine::GlesRenderDevice::contextIsCurrent()) {
        if (auto device = engine::GlesRenderDevice::create(error)) {
            gGles = device.release();
            // Must come before setRenderDevice(), or the fresh device would be told its context
            // was lost.
            restoreHostSurface(width, height);
            graphics.setRenderDevice(gGles);
            engine::log("drawing with %s", gGles->driverName().c_str());
            return;
        }
        engine::logAt(engine::LogLevel::Error, "no GL ES 2 device (%s): drawing offscreen",
                      error.c_str());
    }
    // Also reached when a GL context is current but its device could not be made.
    if (gOffscreen)
        gSurface = gOffscreen(std::max(width, 16), std::max(height, 16), error);
    else
        error = "this host makes no offscreen frame";
    if (!gSurface) {
        engine::logAt(engine::LogLevel::Error, "no drawing surface: %s", error.c_str());
        return;
    }
    graphics.setRenderDevice(&gSurface->device());
}

}  // namespace

void hostSurfaceReady(int width, int height) {
    engine::Director& director = engine::Director::instance();
    const engine::Size frame{float(width), float(height)};
    if (!director.hasView()) {
        ensureHostSurface(width, height);
        director.view().setFrameSize(frame);
        gApplication = std::make_unique<AppDelegate>();
        gApplication->run();
        return;
    }
    // The order matters: pending drawing is flushed while the old objects are still known, the
    // device then forgets them, and only after that are textures uploaded, before listeners hear
    // of the return.
    engine::Graphics::instance().renderer().flush();
    restoreHostSurface(width, height);
    engine::Texture::reloadAll();
    engine::NotificationCenter::instance().post("event_come_to_foreground");
    director.view().setFrameSize(frame);
}

void beginHostFrame() {
    if (gGles) gGles->adoptCurrentFramebuffer(gWidth, gHeight);
}

float nextFrameStep() {
    const float interval = float(engine::Director::instance().animationInterval());
    if (gFixedStep) return interval;
    static double last = now();
    const double current = now();
    // A long gap counts as 0.1 s at most, and the rest is dropped because last still moves to the
    // present: after a 3 s pause the game advances 0.1 s. The first call gives almost 0.
    const float dt = float(std::min(0.1, current - last));
    last = current;
    return dt;
}
