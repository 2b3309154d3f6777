// What the Java renderer forwards each frame: drawing, touches (pixels, origin top left), the
// back key, pause and resume.
#include "HostSurface.h"
#include "NativeEntries.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/InputDispatcher.h"

namespace {

// Queues the touch for the dispatcher instead of handling it inside the Java call. The kind is
// left at InputEvent's default, and the coordinates go in unconverted, as view positions.
void queueTouch(engine::TouchPhase phase, jint id, jfloat x, jfloat y) {
    engine::InputEvent event;
    event.phase = phase;
    event.id = id;
    event.view = {x, y};
    engine::InputDispatcher::instance().queueInput(event);
}

}  // namespace

JNIEXPORT jboolean JNICALL Java_com_brackvale_wendlow_WendlowRenderer_nativeRender(JNIEnv*,
                                                                                   jclass) {
    // Adopts the framebuffer before mainLoop() can draw into it.
    beginHostFrame();
    // nextFrameStep() restarts its measurement on each call, so call it just once a frame; a
    // second call would take time away from the game.
    return engine::Director::instance().mainLoop(nextFrameStep()) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_brackvale_wendlow_WendlowRenderer_nativeTouchesBegin(
    JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    queueTouch(engine::TouchPhase::Began, id, x, y);
}

// Passes the id on as it came, so a move can be matched to the touch that began with it. Nothing
// here checks that one did.
JNIEXPORT void JNICALL Java_com_brackvale_wendlow_WendlowRenderer_nativeTouchesMove(JNIEnv*, jclass,
                                                                                    jint id,
                                                                                    jfloat x,
                                                                                    jfloat y) {
    queueTouch(engine::TouchPhase::Moved, id, x, y);
}

JNIEXPORT void JNICALL Java_com_brackvale_wendlow_WendlowRenderer_nativeTouchesEnd(JNIEnv*, jclass,
                                                                                   jint id,
                                                                                   jfloat x,
                                                                                   jfloat y) {
    queueTouch(engine::TouchPhase::Ended, id, x, y);
}

JNIEXPORT void JNICALL Java_com_brackvale_wendlow_WendlowRenderer_nativeKeyBack(JNIEnv*, jclass) {
    engine::InputEvent event;
    // Setting the kind is what marks this as the back key; phase, id and position keep their
    // defaults.
    event.kind = engine::InputEvent::Kind::BackKey;
    engine::InputDispatcher::instance().queueInput(event);
}

JNIEXPORT void JNICALL Java_com_brackvale_wendlow_WendlowRenderer_nativeOnPause(JNIEnv*, jclass) {
    // Without an application there is nothing to pause, and the call does nothing.
    if (engine::Application* app = engine::Application::instance())
        app->applicationDidEnterBackground();
}

// Counterpart of nativeOnPause(), with the same check for an application. It uploads no textures:
// that happens in hostSurfaceReady().
JNIEXPORT void JNICALL Java_com_brackvale_wendlow_WendlowRenderer_nativeOnResume(JNIEnv*, jclass) {
    if (engine::Application* app = engine::Application::instance())
        app->applicationWillEnterForeground();
}
