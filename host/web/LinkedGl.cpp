#include "LinkedGl.h"

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <cstring>
#include <string_view>

#include "gles2/GlesApi.h"

namespace {

struct LinkedFunction {
    const char* name;
    void* address;
};

#define ENGINE_GLES_LINKED(name) {"gl" #name, reinterpret_cast<void*>(&::gl##name)},
const LinkedFunction kLinked[] = {ENGINE_GLES_FUNCTIONS(ENGINE_GLES_LINKED)};
#undef ENGINE_GLES_LINKED

void* currentWebGlContext() {
    return reinterpret_cast<void*>(emscripten_webgl_get_current_context());
}

// Their addresses are the handles of the two libraries there are.
int gGlLibrary = 0;
int gEglLibrary = 0;

}  // namespace

void* linkedGlOpen(const char* library, int) {
    const std::string_view name(library);
    if (name.starts_with("libGLESv2")) return &gGlLibrary;
    return name.starts_with("libEGL") ? &gEglLibrary : nullptr;
}

void* linkedGlSymbol(void* library, const char* name) {
    if (library == &gEglLibrary)
        return std::strcmp(name, "eglGetCurrentContext") == 0
                   ? reinterpret_cast<void*>(&currentWebGlContext)
                   : nullptr;
    if (library != &gGlLibrary) return nullptr;
    for (const LinkedFunction& function : kLinked)
        if (std::strcmp(function.name, name) == 0) return function.address;
    return nullptr;
}
