// What the page calls besides the Android renderer's entries (jni/RendererGlue), which it drives
// the way the Android renderer does: the set-up of the page's choices, the surface (made, lost
// and made again, resized), and the test mode's read-outs.
#include <emscripten.h>
#include <emscripten/html5.h>

#include "GameFacts.h"
#include "GameSettings.h"
#include "HostSurface.h"
#include "WebServices.h"
#include "engine/Director.h"
#include "engine/Display.h"
#include "engine/FileUtils.h"
#include "engine/Graphics.h"
#include "engine/HttpClient.h"
#include "engine/Image.h"
#include "engine/NodeDump.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Texture.h"

namespace {

// The canvas's WebGL 1 context, made current for the GL ES 2 device; false without WebGL.
bool makeCanvasContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    // The picture stays from frame to frame, so a frame draws only what changed over it.
    attributes.preserveDrawingBuffer = true;
    attributes.majorVersion = 1;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context("#canvas", &attributes);
    return context > 0 &&
           emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS;
}

std::string gDump;
engine::Image gShot;

}  // namespace

// Before the library-loaded entry: the page's URL choices. The test mode draws only the frames
// it looks at, plays no sound and, without a promotion host, stays off the network, as the
// desktop's headless runner does.
extern "C" EMSCRIPTEN_KEEPALIVE int wendlow_configure(int captions, int testMode,
                                                      int promoHostGiven, const char* writable) {
    static engine::WebServices services;
    services.install(testMode != 0);
    engine::setGameFacts(wendlowFacts());
    configureHostFromEnvironment();
    GameSettings::captions = captions != 0;
    engine::FileUtils::instance().setWritablePath(writable);
    engine::Director::instance().setRasterizeEveryFrame(!testMode);
    if (testMode && !promoHostGiven)
        engine::HttpClient::instance().setOffline("network off in the test mode");
    // A browser is where links go; a grown-up's answer still comes first.
    engine::Platform::setOpenLinks(!testMode);
    return makeCanvasContext() ? 1 : 0;
}

// The canvas has a drawing context of this size: the first time the game starts; after a lost
// context or a resize the game goes on where it was, with its pictures uploaded anew.
extern "C" EMSCRIPTEN_KEEPALIVE void wendlow_surface(int width, int height) {
    hostSurfaceReady(width, height);
}

// The running scene's node tree, then the captions', in the headless runner's format.
extern "C" EMSCRIPTEN_KEEPALIVE const char* wendlow_dump() {
    gDump = engine::dumpScreen();
    return gDump.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE void wendlow_draw() { engine::Graphics::instance().drawScene(); }

// The current frame, drawn now where it was not yet (the canvas keeps the last picture drawn),
// as RGBA rows top first; its size through the two below.
extern "C" EMSCRIPTEN_KEEPALIVE const std::uint8_t* wendlow_shot() {
    engine::Graphics& graphics = engine::Graphics::instance();
    graphics.drawScene();
    engine::RenderDevice* device = graphics.renderDevice();
    if (!device) return nullptr;
    const engine::TextureId previous = device->target();
    device->setTarget(0);
    const bool read = device->readPixels(gShot.rgba, gShot.width, gShot.height);
    device->setTarget(previous);
    return read ? gShot.rgba.data() : nullptr;
}
extern "C" EMSCRIPTEN_KEEPALIVE int wendlow_shot_width() { return gShot.width; }
extern "C" EMSCRIPTEN_KEEPALIVE int wendlow_shot_height() { return gShot.height; }
