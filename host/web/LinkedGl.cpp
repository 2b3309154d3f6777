/*
 * Answers library and symbol look-ups from what is linked into the program. linkedGlOpen turns a
 * library name into the address of one of two marker variables, and linkedGlSymbol picks by that
 * address where to search: a table for the GL functions, a few fixed names for EGL. A handle that
 * did not come from linkedGlOpen finds nothing.
 */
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

// An entry named Clear becomes {"glClear", &::glClear}, so the name looked up and the function
// linked cannot drift apart.
#define ENGINE_GLES_LINKED(name) {"gl" #name, reinterpret_cast<void*>(&::gl##name)},
const LinkedFunction kLinked[] = {ENGINE_GLES_FUNCTIONS(ENGINE_GLES_LINKED)};
#undef ENGINE_GLES_LINKED

void* currentWebGlContext() {
    return reinterpret_cast<void*>(emscripten_webgl_get_current_context());
}

// EGL's questions about the surface, answered from the canvas's context: it keeps its pixels
// across frames when it was made to preserve its drawing buffer.
void* currentSurface(int) { return currentWebGlContext(); }

unsigned querySurface(void*, void*, int attribute, int* value) {
    constexpr int kSwapBehavior = 0x3093, kPreserved = 0x3094, kDestroyed = 0x3095;
    EmscriptenWebGLContextAttributes attributes;
    const auto context = emscripten_webgl_get_current_context();
    // Zero means failure and leaves *value untouched. A context of 0 or less is none at all, so
    // its attributes are not asked for.
    if (attribute != kSwapBehavior || context <= 0 ||
        emscripten_webgl_get_context_attributes(context, &attributes) != EMSCRIPTEN_RESULT_SUCCESS)
        return 0;
    *value = attributes.preserveDrawingBuffer ? kPreserved : kDestroyed;
    return 1;
}

// Their addresses are the handles of the two libraries there are.
int gGlLibrary = 0;
int gEglLibrary = 0;

}  // namespace

void* linkedGlOpen(const char* library, int) {
    const std::string_view name(library);
    // Only the start of the name counts: "libGLESv2.so" and "libGLESv2.so.2" give the same handle.
    if (name.starts_with("libGLESv2")) return &gGlLibrary;
    return name.starts_with("libEGL") ? &gEglLibrary : nullptr;
}

void* linkedGlSymbol(void* library, const char* name) {
    if (library == &gEglLibrary) {
        const std::string_view wanted(name);
        // One function serves both questions: its result is non-null exactly while a WebGL context
        // is current.
        if (wanted == "eglGetCurrentContext" || wanted == "eglGetCurrentDisplay")
            return reinterpret_cast<void*>(&currentWebGlContext);
        if (wanted == "eglGetCurrentSurface") return reinterpret_cast<void*>(&currentSurface);
        return wanted == "eglQuerySurface" ? reinterpret_cast<void*>(&querySurface) : nullptr;
    }
    if (library != &gGlLibrary) return nullptr;
    for (const LinkedFunction& function : kLinked)
        if (std::strcmp(function.name, name) == 0) return function.address;
    return nullptr;
}
