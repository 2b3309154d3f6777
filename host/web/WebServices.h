#pragma once
// The browser's whole set of services (see Backends.h): pictures through our libpng build, files
// in emscripten's file system (the writable folder kept in IndexedDB by the page), text, sound,
// HTTP and links through the browser. The GL ES 2 render device comes with the
// canvas's WebGL context (jni/HostSurface). The test mode, like the desktop's headless runner,
// has no sound output and opens no links.
#include "WebAudioDevice.h"
#include "WebFontRasterizer.h"
#include "WebHttpTransport.h"
#include "WebLinkOpener.h"
#include "WebSoundDecoding.h"
#include "engine/Backends.h"
#include "engine/NativeImageCodec.h"
#include "engine/Platform.h"
#include "engine/PosixFileSystem.h"

namespace engine {

struct WebServices {
    NativeImageCodec images;
    PosixFileSystem files;
    WebFontRasterizer fonts;
    WebSoundDecoding sounds;
    WebAudioDevice audio;
    WebHttpTransport http;
    WebLinkOpener links;

    void install(bool testMode) {
        Backends services = backends();
        services.images = &images;
        services.files = &files;
        services.fonts = &fonts;
        services.sounds = &sounds;
        services.http = &http;
        services.audio = testMode ? nullptr : &audio;
        services.links = testMode ? nullptr : &links;
        installBackends(services);
        // The grown-ups' question is the page's, drawn in the canvas; it comes before the new
        // tab, after this call returns (the browser cannot wait for an answer here).
        if (!testMode) Platform::setParentalGate([] { return true; });
    }
};

}  // namespace engine
