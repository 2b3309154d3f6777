#pragma once
// The browser's whole set of services (see Backends.h): pictures through our libpng build, files
// in emscripten's file system (the writable folder kept in IndexedDB by the page), text, sound,
// HTTP, links and questions through the browser. The GL ES 2 render device comes with the
// canvas's WebGL context (jni/HostSurface). The test mode, like the desktop's headless runner,
// has no sound output and opens no links.
#include "WebAudioDevice.h"
#include "WebDialogs.h"
#include "WebFontRasterizer.h"
#include "WebHttpTransport.h"
#include "WebSoundDecoding.h"
#include "engine/Backends.h"
#include "engine/NativeImageCodec.h"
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
    WebChoiceBox choices;

    void install(bool testMode) {
        Backends services = backends();
        services.images = &images;
        services.files = &files;
        services.fonts = &fonts;
        services.sounds = &sounds;
        services.http = &http;
        services.choices = &choices;
        services.audio = testMode ? nullptr : &audio;
        services.links = testMode ? nullptr : &links;
        installBackends(services);
    }
};

}  // namespace engine
