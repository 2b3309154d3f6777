#include "NativeEntries.h"

#include <string>

#include "GameFacts.h"
#include "HostSurface.h"
#include "engine/DesktopServices.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "engine/ScreenShape.h"
#include "engine/SdlDisplay.h"

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::JavaBridge::setVM(vm);
    // Without a GL ES 2 context this library draws on SDL's software frame.
    setOffscreenSurfaceMaker(engine::openSdlHeadless);
    if (vm) {
        // Loaded by a virtual machine: this library is the whole host.
        static engine::DesktopServices services;
        services.install();
        engine::setGameFacts(wendlowFacts());
        configureHostFromEnvironment();
    }
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_brackvale_wendlow_WendlowRenderer_nativeInit(JNIEnv*, jclass,
                                                                             jint width,
                                                                             jint height) {
    // A size no screen has would cost gigabytes or seconds a frame: the call is refused, and a
    // running game keeps the surface it had.
    if (std::string reason; !engine::ScreenShape::accepts(width, height, reason)) {
        engine::logAt(engine::LogLevel::Error, "nativeInit refused: %s", reason.c_str());
        return;
    }
    // What a save killed by an earlier run left goes now, whatever this start reads.
    if (!engine::Director::instance().hasView()) engine::FileUtils::instance().writablePath();
    hostSurfaceReady(width, height);
}