#include "NativeEntries.h"

#include <memory>
#include <string>

#include "AppDelegate.h"
#include "GameFacts.h"
#include "HostSurface.h"
#include "engine/DesktopServices.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Graphics.h"
#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/ScreenShape.h"
#include "engine/Texture.h"

namespace {
// Created on the first surface, alive for the whole process (and deleted at its end).
std::unique_ptr<AppDelegate> gApplication;
}  // namespace

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::JavaBridge::setVM(vm);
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
    engine::Director& director = engine::Director::instance();
    if (!director.hasView()) {
        // What a save killed by an earlier run left goes now, whatever this start reads.
        engine::FileUtils::instance().writablePath();
        ensureHostSurface(width, height);
        director.view().setFrameSize({float(width), float(height)});
        gApplication = std::make_unique<AppDelegate>();
        gApplication->run();
        return;
    }
    // The drawing context was lost and made again: our textures must be uploaded anew. The game
    // itself goes on where it was.
    engine::Graphics::instance().renderer().flush();
    restoreHostSurface(width, height);
    engine::Texture::reloadAll();
    engine::NotificationCenter::instance().post("event_come_to_foreground");
    director.view().setFrameSize({float(width), float(height)});
}
