/*
 * Finds the GLX functions at run time through SDL and uses them to copy a box of the back buffer
 * onto the window. forCurrentContext returns an object only when every pointer was found and the
 * screen lists the extension, which is why copy calls them unchecked.
 */
#include "sdl/GlxBufferCopy.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace engine::sdl {

namespace {

constexpr int kGlxScreen = 0x800C;

template <class Function>
bool lookUp(const char* name, Function& into) {
    into = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
    return into != nullptr;
}

// Compares whole words of a space-separated list, since a substring search would also accept a
// longer name containing this one. A null list counts as empty.
bool listed(const char* extensions, std::string_view name) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

}  // namespace

std::optional<GlxBufferCopy> GlxBufferCopy::forCurrentContext() {
    // On X11 SDL's GL goes through GLX unless told to use EGL; under EGL (or another video
    // driver) a glX name may still resolve to a stub that does nothing.
    const char* video = SDL_GetCurrentVideoDriver();
    if (!video || std::strcmp(video, "x11") != 0 ||
        SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE) || !SDL_GL_GetCurrentContext())
        return std::nullopt;
    GlxBufferCopy copy;
    void* (*currentContext)() = nullptr;
    int (*queryContext)(void*, void*, int, int*) = nullptr;
    const char* (*queryExtensions)(void*, int) = nullptr;
    if (!lookUp("glXGetCurrentContext", currentContext) ||
        !lookUp("glXQueryContext", queryContext) ||
        !lookUp("glXQueryExtensionsString", queryExtensions) ||
        !lookUp("glXGetCurrentDisplay", copy.currentDisplay_) ||
        !lookUp("glXGetCurrentDrawable", copy.currentDrawable_) ||
        !lookUp("glXCopySubBufferMESA", copy.copySubBuffer_))
        return std::nullopt;
    void* display = copy.currentDisplay_();
    void* context = currentContext();
    int screen = 0;
    // Extensions are listed per screen, so the context's own screen is asked for first;
    // glXQueryContext returns 0 on success.
    if (!display || !context || copy.currentDrawable_() == 0 ||
        queryContext(display, context, kGlxScreen, &screen) != 0)
        return std::nullopt;
    if (!listed(queryExtensions(display, screen), "GLX_MESA_copy_sub_buffer")) return std::nullopt;
    return copy;
}

// Display and drawable are fetched anew on each call, so the copy goes to whatever is current on
// the calling thread then.
void GlxBufferCopy::copy(int x, int y, int width, int height) const {
    copySubBuffer_(currentDisplay_(), currentDrawable_(), x, y, width, height);
}

}  // namespace engine::sdl
