#pragma once
// A desktop's whole set of services: SDL's with the native libraries'. The host adds its display
// and render device when it has them (installRenderDevice).
#include "engine/Backends.h"
#include "engine/NativeServices.h"
#include "engine/SdlServices.h"

namespace engine {

struct DesktopServices {
    NativeServices native;
    SdlServices sdl;

    void install() {
        Backends services = backends();
        native.addTo(services);
        sdl.addTo(services);
        installBackends(services);
    }
};

}  // namespace engine
