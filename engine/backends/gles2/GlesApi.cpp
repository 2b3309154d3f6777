/*
 * Opens the system's GL and EGL libraries with dlopen and turns their symbols into callable
 * pointers. loadGlesApi() fills one table for the whole process and remembers the outcome, while
 * the two EGL questions look up what they need themselves and answer false when something is
 * missing. The libraries stay open, because the pointers taken from them have to stay valid.
 */
#include "gles2/GlesApi.h"

#include <dlfcn.h>

namespace engine::gles2 {

namespace {

void* openFirst(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL)) return handle;
    return nullptr;
}

bool load(GlesApi& api, std::string& error) {
    void* library = openFirst({"libGLESv2.so.2", "libGLESv2.so"});
    if (!library) {
        error = "no libGLESv2";
        return false;
    }
// For ActiveTexture this sets api.ActiveTexture from the symbol glActiveTexture. The first missing
// name ends load() with that name in the error, so loadGlesApi() gives null and not a half-filled
// table.
#define ENGINE_GLES_LOAD(name)                                                   \
    api.name = reinterpret_cast<decltype(api.name)>(dlsym(library, "gl" #name)); \
    if (!api.name) {                                                             \
        error = "libGLESv2 has no gl" #name;                                     \
        return false;                                                            \
    }
    ENGINE_GLES_FUNCTIONS(ENGINE_GLES_LOAD)
#undef ENGINE_GLES_LOAD
    return true;
}

}  // namespace

const GlesApi* loadGlesApi(std::string& error) {
    static GlesApi api;
    static std::string loadError;
    // Runs once, so a failure is remembered too and later calls get the same error text. After a
    // success `error` is emptied. loadError has to be declared before this, as load() writes to
    // it.
    static const bool loaded = load(api, loadError);
    error = loadError;
    return loaded ? &api : nullptr;
}

namespace {
void* eglLibrary() {
    static void* library = openFirst({"libEGL.so.1", "libEGL.so"});
    return library;
}
}  // namespace

bool eglContextIsCurrent() {
    void* library = eglLibrary();
    if (!library) return false;
    using GetCurrentContext = void* (*)();
    static auto current =
        reinterpret_cast<GetCurrentContext>(dlsym(library, "eglGetCurrentContext"));
    return current && current() != nullptr;
}

bool eglKeepsSwappedPixels() {
    // EGL's own numbers, so that no EGL header is needed.
    constexpr int kDraw = 0x3059, kSwapBehavior = 0x3093, kPreserved = 0x3094;
    void* library = eglLibrary();
    if (!library) return false;
    using CurrentDisplay = void* (*)();
    using CurrentSurface = void* (*)(int);
    using QuerySurface = unsigned (*)(void*, void*, int, int*);
    using SurfaceAttrib = unsigned (*)(void*, void*, int, int);
    const auto display = reinterpret_cast<CurrentDisplay>(dlsym(library, "eglGetCurrentDisplay"));
    const auto surface = reinterpret_cast<CurrentSurface>(dlsym(library, "eglGetCurrentSurface"));
    const auto query = reinterpret_cast<QuerySurface>(dlsym(library, "eglQuerySurface"));
    const auto set = reinterpret_cast<SurfaceAttrib>(dlsym(library, "eglSurfaceAttrib"));
    // `set` is not required here: without it, a surface that already preserves its pixels still
    // gives true.
    if (!display || !surface || !query) return false;
    void* const on = display();
    void* const drawn = surface(kDraw);
    if (!on || !drawn) return false;
    int behaviour = 0;
    // A surface that already preserves is left alone. Otherwise the attribute is set and read
    // back, and the value read decides the answer.
    if (query(on, drawn, kSwapBehavior, &behaviour) && behaviour == kPreserved) return true;
    // Refused (EGL_BAD_MATCH) where the surface's configuration cannot preserve.
    return set && set(on, drawn, kSwapBehavior, kPreserved) &&
           query(on, drawn, kSwapBehavior, &behaviour) && behaviour == kPreserved;
}

const char* glErrorName(GLenum error) {
    switch (error) {
        case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
        case GL_INVALID_FRAMEBUFFER_OPERATION: return "GL_INVALID_FRAMEBUFFER_OPERATION";
        case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
        default: return "GL error";
    }
}

}  // namespace engine::gles2
